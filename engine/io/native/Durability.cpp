// SPDX-License-Identifier: MIT
#include "engine/io/Durability.h"

namespace engine {

std::string Durability::Refusal() {
  return {};
}

void Durability::Written() {}

}  // namespace engine
