#include "engine/ui/ModalLayer.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void ModalLayer::OnEnable() {
  EventSystem::CaptureAll(gameObject());
}

}  // namespace engine
