// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/ItemDataContainer.h"
#include "game/progress/SaveManagerBase.h"

namespace game {

// Reads and writes "ItemData.json" for ItemDataContainer.
class ItemDataSaveManager : public SaveManagerBase<ItemDataSaveManager, ItemDataSave> {
 public:
  static constexpr const char* kFileName = "ItemData.json";
  using SaveManagerBase::SaveDataJson;
  // Merges the first entry of `map` into the container (replacing a record with its key, else
  // appending it), then writes the whole file.
  void SaveDataJson(const OrderedMap<std::string, ItemDataSave>& map) { SaveMerged(map); }

 protected:
  const char* FileName() const override { return kFileName; }
  Map& ContainerMap() override { return ItemDataContainer::Instance().dataSavesDic; }
  void OnEmptyFile() override {}  // the item file starts empty without a word
};

}  // namespace game
