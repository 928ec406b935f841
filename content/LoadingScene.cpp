// SPDX-License-Identifier: MIT
// The loading scene (build index 0, where the game starts): the boot's objects (GameBaseModel,
// GameStart, TimeManager, the audio manager) and the loading screen with its timed bar and the
// full-screen "Bg" that becomes the tap-to-start button.
#include "content/GameScenes.h"
#include "content/ui/ScenePieces.h"
#include "content/ui/UiKit.h"
#include "engine/app/Application.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/foundation/DontDestroy.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/boot/GameStart.h"
#include "game/foundation/boot/LoadingManager.h"
#include "game/foundation/boot/MenuAutoPlayer.h"
#include "game/localization/LocalizationManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/TimeManager.h"
#include "game/services/PlatformAccount.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;

void BuildLoadingScreen(GameObject& canvas) {
  GameObject& root = StretchNode("Loading", canvas.transform);
  auto& manager = root.AddComponent<game::LoadingManager>();

  // The background is the whole screen's button; everything above it lets taps through.
  engine::Image& bg = FullPicture("Bg", root.transform, "Art/UI/Loading/bg");
  bg.envelopeAspect = true;  // the arena keeps its shape on every aspect
  bg.raycastTarget = true;
  auto& enter = bg.gameObject().AddComponent<engine::Button>();
  enter.pressedScale = 1;
  enter.pressedColor = engine::Color::White();
  enter.SetEnabled(false);  // live only once the bar is done

  GameObject& logo = StretchNode("Logo", root.transform);
  Label("Title", logo.transform, "流星锤竞技场", kTop, {0, -150}, {1400, 170}, TextStyle::Headline());
  TextStyle sub = TextStyle::Title();
  sub.size = 56;
  Label("Subtitle", logo.transform, "Flail Arena", kTop, {0, -296}, {900, 80}, sub);

  GameObject& footer = StretchNode("Footer", root.transform);
  GameObject& group = Node("LoadingObj", footer.transform, kBottom, {0, 120}, {1040, 120});
  engine::Image& track =
      Picture("Bar", group.transform, "Art/UI/Loading/bar_bg", kBottom, {0, 0}, {1000, 56}, false);
  track.type = engine::Image::Type::Sliced;
  GameObject& fillGo = StretchNode("Fill", track.transform());
  engine::Image& fill = fillGo.AddComponent<engine::Image>();
  fill.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Loading/bar_fill");
  fill.type = engine::Image::Type::Sliced;
  fill.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.interactable = false;  // a progress bar, not a control
  slider.disabledColor = engine::Color::White();
  slider.fillRect = fillGo.GetComponent<engine::RectTransform>();
  slider.SetValueWithoutNotify(0);
  TextStyle pct = TextStyle::Number();
  pct.size = 36;
  engine::Text& pro = Label("ProText", group.transform, "0%", kBottom, {0, 64}, {300, 52}, pct);
  Label("Hint", group.transform, Tr("Loading_Loading"), kBottom, {-420, 64}, {300, 52}, TextStyle::Caption());

  TextStyle tap = TextStyle::Title();
  tap.size = 60;
  engine::Text& start =
      Label("StartText", footer.transform, Tr("Loading_Tap"), kBottom, {0, 150}, {1100, 100}, tap);
  PadWords(start, "Loading_Tap", "Loading_TapPad");
  start.gameObject().SetActive(false);

  manager.slider = slider;
  manager.proText = pro;
  manager.loadingObj = group;
  manager.startText = start;
  manager.bg = enter;
  manager.logo = logo;
  manager.footer = footer;
}

}  // namespace

void BuildLoadingScene() {
  BuildMenuCamera();
  // Before the labels, so the language default is in place when they start.
  GameObject::Create("LocalizationManager").AddComponent<game::LocalizationManager>();
  GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();
  GameObject::Create("GameStart").AddComponent<game::GameStart>();
  // Kept for the whole run: its midnight timer brings the daily gift back while the game is open.
  GameObject& timeManager = GameObject::Create("TimeManager");
  timeManager.AddComponent<game::DontDestroy>();
  timeManager.AddComponent<game::TimeManager>();
  // `--autoplay` alone plays from the first screen: the bot taps through the menus too. A script
  // drives the menus itself.
  if (engine::Application* app = engine::Application::current();
      app && app->options().autoplay && app->options().script.empty())
    GameObject::Create("MenuAutoPlayer").AddComponent<game::MenuAutoPlayer>();
  BuildAudioManager("Music/HomeBgm");
  GameObject& canvas = RootCanvas("Canvas", 0);
  BuildLoadingScreen(canvas);
  // Before play, over the loading screen: it goes once the player is signed in.
  engine::Instantiate(engine::Prefabs::Get(game::PlatformAccount::kTemplate), &canvas.transform);
}

void RunBootIfSkipped() {
  if (game::GameBaseModel::HasInstance()) return;
  engine::Debug::LogWarning("Started without the loading scene: running the boot's set-up first");
  // Components made while a scene builds wake after it; the set-up below needs the model now.
  auto& model = GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();
  if (!game::GameBaseModel::HasInstance()) model.Awake();
  GameObject::Create("GameStart").AddComponent<game::GameStart>().StartInit();
  GameObject::Create("TimeManager").AddComponent<game::TimeManager>().Init();
  for (const auto& e : game::GameLvDataManager::Instance().GameLvDataDic)
    if (e.second.Difficult == model.currentDiff) model.currentDiffDic.Add(e.first, e.second);
}

}  // namespace content
