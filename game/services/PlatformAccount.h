// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/AccountSdk.h"

namespace game {

// The sign-in panel before play: consent to the privacy policy (remembered in "SetPrivacy"), the
// account SDK and its minors' play-time service started once consent is given, an automatic
// sign-in when the SDK still holds a user, and the sign-in button otherwise. The panel removes
// itself when the play-time service reports a verified sign-in (500) or a stored sign-in is found;
// that removal is all the rest of the game sees.
class PlatformAccount : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dlg/SignInPanel";
  static constexpr float kToastSeconds = 3;
  static constexpr float kPolicyTextSlack = 24;  // below the policy's last line

  engine::Ref<engine::Button> loginBtn;
  std::string userIdentifier;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Button> privacyBtn;
  engine::Ref<engine::GameObject> toast;
  engine::Ref<engine::Text> text;  // the status line, in the sign-in service's own words
  // The status for the player, in the chosen language, beside `text` (hidden when it says the same).
  engine::Ref<engine::Text> playerText;
  bool isInit = false;
  // The privacy policy shipped with the game, in a scrolling window over the panel: shown when no
  // policy page is set up (or the browser cannot open it). Hidden until then.
  engine::Ref<engine::GameObject> policy;
  engine::Ref<engine::Text> policyText;  // its words, in the list; sized to them when shown
  engine::Ref<engine::Button> policyClose;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void SetPrivacy(bool check);
  void Init();
  void InitSdk();
  void FangChenMi();
  void AutoLogin();
  void LoginGame();
  void Logout();
  void OpenPrivacy();
  void ShowPolicy();
  void HidePolicy();
  void HideToast();

  // The play-time service's report, whether or not a panel still stands: a minor whose time ends
  // after the panel went gets the toast and a new panel over whatever is on the screen.
  static void OnPlayTime(engine::Ref<PlatformAccount> panel, int code, const std::string& message);
  // Puts a sign-in panel on a canvas of its own above everything and holds the game until it goes.
  static void BlockPlay();

 private:
  // `line` as the service words it, and what it means for the player, made again on a change of
  // language.
  void Status(const std::string& line, std::function<std::string()> forPlayer);
  void ShowPlayerLine();
  void FitPolicyText();
  void Remove();
  engine::Routine HideToastLater();

  std::string _clientId;
  std::string _clientToken;
  std::string _serverURL;
  bool _blocking = false;      // a panel put up by BlockPlay: time stands still while it stays
  int _policyShownFrame = -1;  // the back key of that frame does not also close it
  std::string _fittedPolicy;   // the policy text its label was last sized to
  std::function<std::string()> _playerLine;
  uint64_t _languageListener = 0;
};

}  // namespace game
