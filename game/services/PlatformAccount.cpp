// SPDX-License-Identifier: MIT
#include "game/services/PlatformAccount.h"

#include <fmt/format.h>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/OpenUrl.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationManager.h"
#include "game/progress/PrefKeys.h"
#include "game/services/AccountService.h"

namespace game {

namespace {
// Runs the sign-in panel from consent to removal. Start wires the controls and runs Init when
// consent is remembered; otherwise FixedUpdate runs it once the toggle is on. Init configures the
// SDK, registers the play-time callback and asks for a stored user. LoginGame signs in and then
// starts play time, whose verdict comes back through OnPlayTime: success removes the panel, and a
// refusal with no panel left makes BlockPlay put one up and hold the game.
constexpr int kBlockSortingOrder = 900;

// The service's toasts as they stand, with the player's language under them when that is not
// Chinese. The toast manager is made on first use: the play-time messages come before the home
// screen.
std::string ToastText(std::string_view id, const char* chinese) {
  std::string text = chinese;
  if (IsEnglish()) text += "\n" + Local(id, chinese);
  return text;
}
void Toast(std::string_view id, const char* chinese) {
  ToastManager::Instance().Show(ToastText(id, chinese));
}
// Over the panel that holds the game: the refusal, and under it the service's word on what to do.
void ToastOnTop(std::string_view id, const char* chinese, const std::string& next) {
  std::string text = ToastText(id, chinese);
  // An empty `next` adds no line break, so the toast does not end in a blank line.
  ToastManager::Instance().ShowOnTop(next.empty() ? text : text + "\n" + next);
}
}  // namespace

void PlatformAccount::Start() {
  // The settings are read before anything else because Init, which may run at the end of this
  // method, hands them to the SDK.
  _clientId = engine::Settings::Get(engine::ServiceKeys::kAccountClientId);
  _clientToken = engine::Settings::Get(engine::ServiceKeys::kAccountClientToken);
  _serverURL = engine::Settings::Get(engine::ServiceKeys::kAccountServerUrl);
  AccountService::EnsureDispatcher();
  if (loginBtn) loginBtn->onClick.AddListener([this] { LoginGame(); });
  if (privacyBtn) privacyBtn->onClick.AddListener([this] { OpenPrivacy(); });
  if (policyClose) policyClose->onClick.AddListener([this] { HidePolicy(); });
  if (toggle)
    toggle->onValueChanged.AddListener([this](bool check) {
      SetPrivacy(check);
      if (check) HideToast();  // its ask is answered; left up, the account form would open over it
    });
  if (LocalizationManager* m = LocalizationManager::Registered()) {
    // The listener holds a Ref and tests it, so a language change after the panel is gone does
    // nothing.
    engine::Ref<PlatformAccount> self(*this);
    _languageListener = m->languageChanged.AddListener([self] {
      if (self) self->ShowPlayerLine();
    });
  }
  // Consent remembered from an earlier run starts the services at once; setting isInit then keeps
  // FixedUpdate from starting them a second time.
  if (engine::PlayerPrefs::GetInt(PrefKeys::SetPrivacy) == 1) {
    if (toggle) toggle->SetIsOn(true);
    engine::Debug::Log("自动登录");
    Init();
    isInit = true;
  }
}

void PlatformAccount::Update() {
  if (!policy || !policy->activeSelf()) return;
  // Runs on each frame the window is open, since the label's text can still change; it returns
  // early while the text is the one last fitted.
  FitPolicyText();
  // The back key closes the policy first; the panel itself stays until the player is signed in.
  if (engine::Time::frameCount != _policyShownFrame && engine::Input::GetKeyDown(engine::KeyCode::Escape))
    HidePolicy();
}

void PlatformAccount::FixedUpdate() {
  // The toggle is polled here, so consent given by hand takes effect at the next fixed step.
  // isInit is never cleared: unticking does not stop the services, and ticking again does not
  // start them twice.
  if (toggle && toggle->isOn() && !isInit) {
    Init();
    isInit = true;
  }
}

void PlatformAccount::OnDestroy() {
  // Gives back the Cover that BlockPlay took. Doing it here and not in Remove keeps the two paired
  // however the panel is destroyed; otherwise the game would stay held.
  if (_blocking) TimeScale::Uncover();
  if (LocalizationManager* m = LocalizationManager::Registered(); m && _languageListener)
    m->languageChanged.RemoveListener(_languageListener);
}

void PlatformAccount::SetPrivacy(bool check) {
  if (check) {
    // Consent that is already stored is not written again, so ticking the toggle for a remembered
    // consent leaves the preferences untouched.
    if (engine::PlayerPrefs::GetInt(PrefKeys::SetPrivacy) != 0) return;
    engine::PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  } else {
    engine::PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 0);
    engine::Debug::Log("取消");
  }
  engine::PlayerPrefs::Save();
}

void PlatformAccount::Init() {
  // The SDK gets its configuration before the other two steps call on it. AutoLogin comes last, as
  // it may remove the panel.
  InitSdk();
  FangChenMi();
  AutoLogin();
}

void PlatformAccount::InitSdk() {
  AccountConfig config;
  config.clientId = _clientId;
  config.clientToken = _clientToken;
  config.serverUrl = _serverURL;
  AccountService::Sdk().Init(config);
  // The log keeps the SDK's own words; the player reads them in the chosen language.
  engine::Debug::Log("Sdk初始化成功");
  Status("Sdk初始化成功", [] { return Local("Login_SdkReady", "登录服务已就绪"); });
}

void PlatformAccount::FangChenMi() {
  PlayTimeConfig config;
  config.gameId = _clientId;
  // The callback can outlive the panel, so it carries a Ref and calls a static method: a report
  // that comes after the panel went is still handled.
  engine::Ref<PlatformAccount> self(*this);
  AccountService::Sdk().InitPlayTime(
      config, [self](int code, std::string message) { OnPlayTime(self, code, message); });
}

void PlatformAccount::OnPlayTime(engine::Ref<PlatformAccount> panel, int code, const std::string& message) {
  std::string line = fmt::format("code: {0} error Message: {1}", code, message);
  engine::Debug::Log(line);
  if (panel)
    panel->Status(line, [code] {
      // `code` is captured by value because this function runs again on a language change, long
      // after OnPlayTime has returned.
      switch (code) {
        case PlayTimeCode::kLoginSuccess:
          return Local("Toast_LoginOk", "登录成功，实名认证成功");
        case PlayTimeCode::kTimeLimited:
          return Local("Toast_MinorBlocked", "未成年玩家当前无法进行游戏");
        case PlayTimeCode::kDurationLimit:
          return Local("Toast_MinorLimit", "未成年玩家游戏时长限制");
        default:
          return LocalFormat("Login_PlayTimeOther", "实名认证未完成（代码{0}）", code);
      }
    });
  switch (code) {
    case PlayTimeCode::kLoginSuccess:
      Toast("Toast_LoginOk", "登录成功，实名认证成功");
      // With no panel left, a success only shows its toast.
      if (panel) panel->Remove();
      break;
    case PlayTimeCode::kTimeLimited:
      // A standing panel already keeps the player at the sign-in, so a new one is needed only when
      // none is left. It goes up before the toast, which is then shown over it.
      if (!panel) BlockPlay();
      ToastOnTop("Toast_MinorBlocked", "未成年玩家当前无法进行游戏", message);
      break;
    case PlayTimeCode::kDurationLimit:
      if (!panel) BlockPlay();
      ToastOnTop("Toast_MinorLimit", "未成年玩家游戏时长限制", message);
      break;
    // Any other code leaves the panel as it is, with the code in its status line.
    default:
      break;
  }
}

void PlatformAccount::BlockPlay() {
  // Repeated refusals must not stack panels, as each blocking panel takes its own Cover on the
  // time scale.
  if (!engine::FindObjectsOfType<PlatformAccount>().empty()) return;  // a panel already holds the game
  engine::Prefab panel = engine::Prefabs::Get(kTemplate);
  if (!panel) return;
  engine::GameObject& canvas = engine::GameObject::Create("SignInCanvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortingOrder = kBlockSortingOrder;
  // The canvas has to survive a scene change, or loading another scene would lift the block.
  engine::DontDestroyOnLoad(canvas);
  engine::GameObject& copy = engine::Instantiate(panel, &canvas.transform);
  // The flag and the Cover are set together, since OnDestroy uncovers only a panel that carries
  // the flag.
  if (auto* account = copy.GetComponent<PlatformAccount>()) {
    account->_blocking = true;
    TimeScale::Cover();
  }
}

void PlatformAccount::AutoLogin() {
  engine::Ref<PlatformAccount> self(*this);
  AccountService::Sdk().GetCurrentUser([self](std::optional<AccountUser> user) {
    // The answer may arrive after the panel was destroyed; there is then nothing left to remove.
    if (!self) return;
    if (user) {
      engine::Debug::Log("已登录" + user->objectId);
      self->Remove();
    } else {
      engine::Debug::Log("当前未登录");
    }
  });
}

void PlatformAccount::LoginGame() {
  if (!toggle || !toggle->isOn()) {
    // A press while the hint is up starts no second timer: pressing again after 2 seconds still
    // lets it go at 3.
    if (toast && toast->activeSelf()) {
      engine::Debug::Log("已经打开了");
    } else if (toast) {
      toast->SetActive(true);
      StartCoroutine(HideToastLater());
    }
    return;
  }
  engine::Ref<PlatformAccount> self(*this);
  AccountService::Sdk().LoginWithPlatform(
      [self](std::optional<AccountUser> user, std::optional<AccountError> error) {
        if (!self) return;
        // Signing in does not remove the panel. It stays, showing that verification is under way,
        // until OnPlayTime receives the success code for the user passed to StartPlayTime.
        if (user) {
          self->Status(fmt::format("login sucess:{0}", user->Describe()),
                       [] { return Local("Login_Checking", "已登录，正在实名认证"); });
          engine::Debug::Log(fmt::format("login sucess:{0}", user->Describe()));
          AccountSdk& sdk = AccountService::Sdk();
          sdk.GetUserField(*user, "nickname");
          sdk.GetUserField(*user, "avatar");
          self->userIdentifier = user->objectId;
          sdk.StartPlayTime(self->userIdentifier);
          return;
        }
        if (error) {
          std::string line = fmt::format("encounter exception:{0} message:{1}", error->code, error->message);
          engine::Debug::Log(line);
          // The code is copied out because the status function outlives `error`.
          const int code = error->code;
          self->Status(line, [code] { return LocalFormat("Login_Failed", "登录失败（代码{0}）", code); });
          // A cancel first gets the general failure line above, then this one replaces it, so the
          // player reads a plain cancel without a code.
          if (code == kLoginCancelled) {
            engine::Debug::Log("登录取消");
            self->Status("登录取消", [] { return Local("Login_Cancelled", "登录取消"); });
          }
        }
      });
}

void PlatformAccount::Logout() {
  AccountService::Sdk().Logout();
}

void PlatformAccount::OpenPrivacy() {
  std::string url = engine::Settings::Get(engine::ServiceKeys::kPrivacyUrl);
  // Only a page that really opened returns early; a missing address and a failed open both fall
  // through to the shipped policy.
  if (url.empty()) {
    engine::Debug::Log("Account: no privacy policy address is set; showing the policy shipped with the game");
  } else if (engine::OpenUrl::Open(url)) {
    return;
  } else {
    engine::Debug::LogWarning(
        "Account: the privacy policy page could not be opened; showing the shipped one");
  }
  ShowPolicy();
}

void PlatformAccount::ShowPolicy() {
  if (!policy) {
    engine::Debug::LogWarning("Account: this panel has no privacy policy window");
    return;
  }
  policy->SetActive(true);
  _policyShownFrame = engine::Time::frameCount;
  FitPolicyText();
}

void PlatformAccount::FitPolicyText() {
  // The words' own height, so the list scrolls through all of them and no further. Their label
  // takes its language row when it starts, after the window shows, so this follows the text.
  engine::Text* words = policyText.get();
  if (!words || words->text == _fittedPolicy) return;
  float h = words->WrappedHeight();
  // Returning before _fittedPolicy is set means the next frame tries again.
  if (h <= 0) return;  // no renderer: nothing to scroll
  // The slack goes under the text: words 1000 high give a label of 1024.
  words->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                   h + kPolicyTextSlack);
  _fittedPolicy = words->text;
}

void PlatformAccount::HidePolicy() {
  if (policy) policy->SetActive(false);
}

void PlatformAccount::HideToast() {
  if (toast) toast->SetActive(false);
}

engine::Routine PlatformAccount::HideToastLater() {
  // Real time: a panel that holds the game stands over a time scale of 0.
  co_await engine::WaitForSecondsRealtime(kToastSeconds);
  HideToast();
}

void PlatformAccount::Status(const std::string& line, std::function<std::string()> forPlayer) {
  // The service's line is written first because ShowPlayerLine compares the player's line with it.
  if (text) text->text = line;
  _playerLine = std::move(forPlayer);
  ShowPlayerLine();
}

void PlatformAccount::ShowPlayerLine() {
  if (!playerText) return;
  std::string line = _playerLine ? _playerLine() : std::string();
  // When both lines read the same, as a cancel does if the player's text is also "登录取消", the
  // second is left blank so the words are not shown twice.
  playerText->text = (text && line == text->text) ? std::string() : line;
}

void PlatformAccount::Remove() {
  // For a blocking panel the canvas has to go too, or it would stay behind empty across scenes.
  // The name check keeps any other parent from being destroyed with the panel.
  engine::GameObject* root = &gameObject();
  // A panel put up over the game goes with its own canvas.
  if (engine::Transform* parent = root->transform.parent();
      _blocking && parent && parent->gameObject().name == "SignInCanvas")
    root = &parent->gameObject();
  engine::Destroy(*root);
}

}  // namespace game
