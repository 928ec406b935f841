// SPDX-License-Identifier: MIT
#include "game/screens/EvaluatePop.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/services/AccountService.h"

namespace game {

// Wires the two buttons of a review prompt: one asks the account SDK to open the store's review
// page, adds kReward to the coins and closes the window, the other only closes it.
void EvaluatePop::Start() {
  if (go) go->onClick.AddListener([this] { GoEvaluate(); });
  if (close) close->onClick.AddListener([this] { Close(); });
}

void EvaluatePop::GoEvaluate() {
  // Has to come before the SDK is used on the next line.
  AccountService::EnsureDispatcher();
  AccountService::Sdk().OpenReviewPage(engine::Settings::Get(engine::ServiceKeys::kStoreAppId),
                                       [](bool opened) {
                                         if (opened) engine::Debug::Log("打开游戏评论区成功");
                                       });
  GameBaseModel& model = GameBaseModel::Instance();
  model.SetCion(SaturatingAdd(model.Cion(), kReward));
  // The coins are already added here, so a missing toast manager costs only the message.
  if (ToastManager::HasInstance()) ToastManager::Instance().Show(Local("Toast_CoinGot", "金币获得成功！"));
  engine::Destroy(gameObject());
}

void EvaluatePop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game
