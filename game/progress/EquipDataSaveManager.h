// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/EquipDataContainer.h"
#include "game/progress/SaveManagerBase.h"

namespace game {

// Reads and writes "EquipData.json" for EquipDataContainer.
class EquipDataSaveManager : public SaveManagerBase<EquipDataSaveManager, EquipDataSave> {
 public:
  // Gives the shared save base its file name and the live map inside the EquipDataContainer
  // singleton, returned by reference so the base works on that map, not a copy.
  static constexpr const char* kFileName = "EquipData.json";
  using SaveManagerBase::SaveDataJson;

 protected:
  const char* FileName() const override { return kFileName; }
  Map& ContainerMap() override { return EquipDataContainer::Instance().DataSavesDic; }
};

}  // namespace game
