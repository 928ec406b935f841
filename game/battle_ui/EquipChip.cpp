// SPDX-License-Identifier: MIT
#include "game/battle_ui/EquipChip.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// Shows the sprite that belongs to the given id, using the Image on its own object if none was
// set.
void EquipChip::Init(const std::string& id) {
  _id = id;
  if (!img) img = GetComponent<engine::Image>();
  if (img) img->sprite = engine::Resources::Load<engine::Sprite>("Art/EquipChip/" + id);
}

}  // namespace game
