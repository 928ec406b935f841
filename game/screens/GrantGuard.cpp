// SPDX-License-Identifier: MIT
#include "game/screens/GrantGuard.h"

#include "engine/io/Debug.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/localization/LocalText.h"

namespace game {

// Turns SaveGuard's answer into a yes or no that callers get before taking coins or playing an
// advert, since a refusal here undoes nothing; `what` must not be null.
bool GrantGuard::Allow(unsigned goods, const char* what) {
  if (SaveGuard::CanKeep(goods)) return true;
  engine::Debug::LogWarning(std::string("Save: ") + what + " refused: its files cannot be written now");
  ToastManager::Instance().Show(Local("Toast_CannotSave", "存档无法写入，暂时不能领取或购买"));
  return false;
}

}  // namespace game
