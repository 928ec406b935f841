// SPDX-License-Identifier: MIT
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named physics layers, 0..31. A GameObject's `layer` selects its row in the collision matrix and
// the bit it answers to in query masks.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;  // every bit set

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Of(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }
};

}  // namespace engine
