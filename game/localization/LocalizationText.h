// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A label whose text comes from the language table when it starts.
class LocalizationText : public engine::Component {
 public:
  static constexpr const char* kNotFound = "没有找到";

  engine::Ref<engine::Text> Text;  // the label (the Text on the same object when unset)
  std::string LanguageID;

  void Start() override;
  void OnModifiedProperties();

  // The first localized label under `root` (itself included, inactive ones too) says the row `id`.
  static void Relabel(engine::GameObject& root, const std::string& id);
};

}  // namespace game
