#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A debug holder of a card id, a level and an enemy id; nothing reads them.
class Test : public engine::Component {
 public:
  std::string id = "HpAdd";
  std::string lv = "1";
  std::string enemy = "1";
};

}  // namespace game
