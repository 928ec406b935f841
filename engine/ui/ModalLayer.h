#pragma once
#include "engine/core/Component.h"

namespace engine {

// Put on the full-screen layer behind a modal window: when it appears, every pointer held on
// something below lets go of it (no click) and is held by this layer instead, so a thumb on the
// joystick stops steering under a result window. When the layer goes, a pointer still held passes
// to whatever is then under it (see EventSystem).
class ModalLayer : public Component {
 public:
  void OnEnable() override;
};

}  // namespace engine
