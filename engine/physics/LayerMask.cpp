// SPDX-License-Identifier: MIT
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsInternals.h"

namespace engine {

// The names live with the collision matrix in the physics state, set by Physics2D::SetLayerName.
int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  auto& s = PhysicsInternals::S();
  for (int i = 0; i < kLayerCount; ++i)
    if (s.names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return PhysicsInternals::S().names[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) mask |= Of(NameToLayer(n));
  return mask;
}

}  // namespace engine
