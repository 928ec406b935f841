// SPDX-License-Identifier: MIT
#pragma once
// What the progression windows' slots and buttons share: the text on a button (the label its
// builder handed over) and the picture behind it.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::SlotLook {

// Sets a button's label; a button without one is left as it is.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
// The button's own picture (the Image on its object), when the sprite is set.
void SetSprite(engine::Button& button, const std::shared_ptr<engine::Sprite>& sprite);
// Loads "Art/..." or gives null (logged by the resource layer) for a missing picture.
std::shared_ptr<engine::Sprite> Load(const std::string& path);

}  // namespace game::SlotLook
