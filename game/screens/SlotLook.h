#pragma once
// What the progression windows' slots and buttons share: the text on a button (its child "Text")
// and the picture behind it.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace game::SlotLook {

// Sets the label child "Text" of `button`; a button without one is left as it is.
void SetText(engine::Button& button, const std::string& text);
std::string GetText(engine::Button& button);
// The button's own picture (the Image on its object), when the sprite is set.
void SetSprite(engine::Button& button, const std::shared_ptr<engine::Sprite>& sprite);
// Loads "Art/..." or gives null (logged by the resource layer) for a missing picture.
std::shared_ptr<engine::Sprite> Load(const std::string& path);

}  // namespace game::SlotLook
