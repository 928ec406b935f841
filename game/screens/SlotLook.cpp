// SPDX-License-Identifier: MIT
#include "game/screens/SlotLook.h"

#include "engine/io/Resources.h"
#include "engine/ui/Image.h"

namespace game::SlotLook {

// Helpers that write a button's label and picture and load sprites, leaving things unchanged when
// the target is missing.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}

void SetSprite(engine::Button& button, const std::shared_ptr<engine::Sprite>& sprite) {
  // A null sprite, as from a failed Load, keeps the current picture.
  if (!sprite) return;
  if (auto* img = button.GetComponent<engine::Image>()) img->sprite = sprite;
}

std::shared_ptr<engine::Sprite> Load(const std::string& path) {
  return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace game::SlotLook
