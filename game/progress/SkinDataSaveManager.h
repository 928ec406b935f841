// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/progress/SaveManagerBase.h"
#include "game/progress/SkinDataContainer.h"

namespace game {

// Reads and writes "SkinData.json" for SkinDataContainer.
class SkinDataSaveManager : public SaveManagerBase<SkinDataSaveManager, SkinDataSave> {
 public:
  static constexpr const char* kFileName = "SkinData.json";
  // The starting skins of the two types: the ball (1) and the character (2).
  static constexpr const char* kStartingBall = "11";
  static constexpr const char* kStartingRole = "21";
  using SaveManagerBase::SaveDataJson;
  // Merges the first entry of `map` into the container (replacing a record with its key, else
  // appending it), then writes the whole file.
  void SaveDataJson(const OrderedMap<std::string, SkinDataSave>& map) { SaveMerged(map); }
  // Gives the skin an item or a gift names ("Skin13": the digits are the skin's identifier), not in
  // use, with its type from the skin table, and writes the file. A skin already owned keeps its
  // record: a second copy must not take it off (one skin of each type stays in use). Gives whether
  // the skin is owned now (false for a name without a skin-table row).
  bool AddSkin(const std::string& itemId);
  // The skin identifier in an item or gift name: its digits ("Skin13" -> "13").
  static std::string SkinId(const std::string& itemId);
  // The two starting skins, 11 (ball) and 21 (character), both worn; then the file is written.
  void InitData();

 protected:
  const char* FileName() const override { return kFileName; }
  Map& ContainerMap() override { return SkinDataContainer::Instance().DataSavesDic; }
  void OnEmptyFile() override;
};

}  // namespace game
