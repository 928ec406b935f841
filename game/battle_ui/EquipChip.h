// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// One chip icon: the sprite "Art/EquipChip/<id>".
class EquipChip : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  void Init(const std::string& id);
  const std::string& chipId() const { return _id; }

 private:
  std::string _id;
};

}  // namespace game
