// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/SaveManagerBase.h"

namespace game {

// Reads and writes "EquipChipData.json" for EquipChipDataContainer.
class EquipChipDataSaveManager : public SaveManagerBase<EquipChipDataSaveManager, EquipChipDataSave> {
 public:
  // Ties the shared save base to the chip records by giving it the file name and the map to work
  // on.
  static constexpr const char* kFileName = "EquipChipData.json";
  using SaveManagerBase::SaveDataJson;

 protected:
  const char* FileName() const override { return kFileName; }
  // Returned by reference, so the base works on the live container, not a copy.
  Map& ContainerMap() override { return EquipChipDataContainer::Instance().DataSavesDic; }
};

}  // namespace game
