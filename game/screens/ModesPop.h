// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/WebTime.h"

namespace engine {
class AudioClip;
}

namespace game {

enum class RunKind;

// The modes window of the home screen: the endless arena, the boss rush (normal or hard, hard once
// it is unlocked) and the daily challenge on one page, the player's records on the other. Starting
// a mode records the choice for the battle scene and fades to it, as a level slot does. The daily
// challenge waits for the network's day (no challenge without it, as the sign-in enables nothing
// without it) and is offered once a day: a day with a counted attempt shows its result instead.
class ModesPop : public WebTimePop {
 public:
  engine::Ref<engine::Button> close, modesTab, recordsTab;
  engine::Ref<engine::GameObject> modesPage, recordsPage;
  engine::Ref<engine::Button> endlessStart, rushNormal, rushHard, dailyStart;
  engine::Ref<engine::Text> endlessBest, rushBest, dailyInfo;
  engine::Ref<engine::GameObject> dailyNoNet;  // "needs the network time", shown when it cannot be had
  // The records page, one line each.
  std::vector<engine::Ref<engine::Text>> recordLines;
  std::shared_ptr<engine::AudioClip> startClip;

  void Start() override;
  void OnDestroy() override;

  void ShowPage(bool records);
  void StartMode(RunKind kind, int difficulty);
  void Close();
  // The records as the records page shows them.
  static std::vector<std::string> RecordLines();
  // "2027-01-04": the day's key in the records and the seed of its challenge.
  static std::string DayKey(const DateTime& day);
  // The network day, once an answer came ("" before).
  const std::string& day() const { return _day; }

 private:
  void FillModes();
  void DayKnown();
  std::string _day;
};

// The modes entry of the home screen: a round button beside the level slots that opens the modes
// window, locked (with its lock badge) until the tutorial is won.
class ModesEntry : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockBadge;
  static constexpr int kUnlockDiffMax = 1;  // "DiffMax" once the tutorial is won

  void Start() override;
  static bool Unlocked();
};

}  // namespace game
