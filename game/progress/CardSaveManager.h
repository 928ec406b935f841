// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/CardContainer.h"
#include "game/progress/SaveManagerBase.h"

namespace game {

// Reads and writes "CardSave.json" for CardContainer.
class CardSaveManager : public SaveManagerBase<CardSaveManager, CardSave> {
 public:
  static constexpr const char* kFileName = "CardSave.json";
  using SaveManagerBase::SaveDataJson;
  // Merges the first entry of `map` into the container (replacing a record with its key, else
  // appending it), then writes the whole file.
  void SaveDataJson(const OrderedMap<std::string, CardSave>& map) { SaveMerged(map); }

 protected:
  const char* FileName() const override { return kFileName; }
  Map& ContainerMap() override { return CardContainer::Instance().DataSavesDic; }
};

}  // namespace game
