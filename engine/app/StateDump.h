// SPDX-License-Identifier: MIT
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// One JSON document with the active scene, every live object (path, active, tag, layer,
// components, texts shown, world position), the preferences and the save files of the data folder.
struct StateDump {
  static nlohmann::ordered_json Build();
  static bool Write(const std::string& file);
};

}  // namespace engine
