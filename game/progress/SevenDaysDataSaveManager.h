// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/SaveManagerBase.h"
#include "game/progress/SevenDaysDataContainer.h"

namespace game {

// Reads and writes "SevenDaysData.json" for SevenDaysDataContainer.
class SevenDaysDataSaveManager : public SaveManagerBase<SevenDaysDataSaveManager, SevenDaysDataSave> {
 public:
  static constexpr const char* kFileName = "SevenDaysData.json";
  using SaveManagerBase::SaveDataJson;

 protected:
  const char* FileName() const override { return kFileName; }
  // The singleton's own map, so a load fills it directly.
  Map& ContainerMap() override { return SevenDaysDataContainer::Instance().DataSavesDic; }
};

}  // namespace game
