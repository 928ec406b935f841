/*
 * Turns pop-up requests into copies of prefabs loaded in advance. Init fills the template fields
 * once, then each scene's own init call looks up the canvases, and from then on the show methods
 * pair a template with a canvas and pass both to Show. Home and battle canvases sit in separate
 * fields, so the method chosen decides where a window appears. A missing template or canvas ends
 * in a log line and no window.
 */
#include "game/battle_ui/UIManager.h"

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "game/screens/ItemGetPop.h"
#include "game/screens/LvSlot.h"

namespace game {

namespace {
constexpr const char* kLose = "Prefabs/Pop/LosePop";
constexpr const char* kShare = "Prefabs/Pop/SharePop";
constexpr const char* kAim = "Prefabs/Pop/aimPop";
constexpr const char* kWin = "Prefabs/Pop/WinPop";
constexpr const char* kGuide = "Prefabs/Pop/GuidePop";
constexpr const char* kAds = "Prefabs/Pop/AdsPop";
constexpr const char* kLevelInfo = "Prefabs/Pop/LevelInfoPop";
constexpr const char* kLevelSelect = "Prefabs/Dlg/LevelSelectPanel";
constexpr const char* kPause = "Prefabs/Pop/PausePop";
constexpr const char* kSet = "Prefabs/Pop/SetPop";
constexpr const char* kShop = "Prefabs/Pop/ShopPop";
constexpr const char* kSkill = "Prefabs/Pop/SkillPop";
constexpr const char* kItemUse = "Prefabs/Pop/ItemUsePop";
constexpr const char* kItemGet = "Prefabs/Pop/ItemGetPop";
constexpr const char* kEnd = "Prefabs/Pop/EndPop";
constexpr const char* kGameStart = "Prefabs/Pop/GameStartPop";
constexpr const char* kNextLayer = "Prefabs/Pop/NextLayerStartPop";
constexpr const char* kHud = "Prefabs/Hud/Hud";
constexpr const char* kChooseCard = "Prefabs/Pop/ChooseCardPop";
constexpr const char* kWarning = "Prefabs/Pop/WarningPop";
constexpr const char* kSkin = "Prefabs/Pop/SkinPop";
constexpr const char* kBeginStart = "Prefabs/Pop/BeginStartPop";
constexpr const char* kSmallInfo = "Prefabs/Pop/SmallInfoPop";
constexpr const char* kHang = "Prefabs/Pop/HangPop";
constexpr const char* kResurrection = "Prefabs/Pop/ResurrectionGetPop";
constexpr const char* kEvaluate = "Prefabs/Pop/EvaluatePop";
constexpr const char* kEquip = "Prefabs/Pop/EquipPop";
constexpr const char* kChest = "Prefabs/Pop/ChestOpenPop";
constexpr const char* kSevenDay = "Prefabs/Pop/SevenDayPop";

// These four names only word the error in Show. The lookups use plain "Canvas/..." paths, which
// are the same in both scenes, so the prefix tells a reader of the log which scene's canvas was
// absent.
constexpr const char* kHome = "home Canvas/Pop";
constexpr const char* kHomeDlg = "home Canvas/Dlg";
constexpr const char* kBattle = "battle Canvas/Pop";
constexpr const char* kBattleHud = "battle Canvas/Hud";

// A template that is not registered yet is reported once here and again by the show that needs it,
// so a button wired before its pop-up exists says what is missing instead of doing nothing.
engine::Prefab LoadTemplate(const char* path) {
  if (!engine::Prefabs::Has(path)) {
    engine::Debug::LogWarning(std::string("UIManager: missing template ") + path);
    // The empty prefab tests false, which is how Show later recognises the gap; boot carries on
    // with the other templates.
    return {};
  }
  return engine::Resources::Load<engine::GameObject>(path);
}
}  // namespace

// The order is tied to the slots array in Init, which pairs the two by index. Adding a template
// means extending both at the same position and raising the 29 here, in the header and in Init.
const char* const UIManager::kTemplatePaths[29] = {
    kLose,         kShare,    kAim,        kWin,     kGuide,   kAds,        kLevelInfo, kLevelSelect,
    kPause,        kSet,      kShop,       kSkill,   kItemUse, kItemGet,    kEnd,       kGameStart,
    kNextLayer,    kHud,      kChooseCard, kWarning, kSkin,    kBeginStart, kSmallInfo, kHang,
    kResurrection, kEvaluate, kEquip,      kChest,   kSevenDay};

void UIManager::Init() {
  // Only a root object is marked to survive scene loads; under a parent, this object lives as long
  // as that parent does.
  if (!gameObject().transform.parent()) engine::DontDestroyOnLoad(gameObject());
  engine::Prefab* slots[29] = {&_losePop,
                               &_sharePop,
                               &_aimPop,
                               &_winPop,
                               &_guidePop,
                               &_adsPop,
                               &_levelInfoPop,
                               &_levelSelectDlg,
                               &_pausePop,
                               &_setPop,
                               &_shopPop,
                               &_skillPop,
                               &_itemUsePop,
                               &_itemGetPop,
                               &_endPop,
                               &_gameStartPop,
                               &_nextLayerStartPop,
                               &_hud,
                               &_chooseCardPop,
                               &_warningPop,
                               &_skinPop,
                               &_beginStartPop,
                               &_smallInfoPop,
                               &_hangPop,
                               &_resurrectionGetPop,
                               &_evaluatePop,
                               &_equipPop,
                               &_chestPop,
                               &_sevenDayPop};
  // Entry i of the paths fills entry i of the slots: index 17 loads "Prefabs/Hud/Hud" into _hud.
  // Swapping two entries in just one list would open the wrong window without any error.
  for (int i = 0; i < 29; ++i) *slots[i] = LoadTemplate(kTemplatePaths[i]);
  _initialized = true;
}

// Call this once the home scene is loaded, and again after each return to it, since the references
// go null with their scene. A canvas that is not found is not reported here but at the first show
// that needs it.
void UIManager::InitOpenScene() {
  engine::Debug::Log("初始化open场景UI");
  _canvasDlg0 = engine::GameObject::Find("Canvas/Dlg");
  _canvasPop0 = engine::GameObject::Find("Canvas/Pop");
}

// The battle counterpart of InitOpenScene, with the same timing. It fills its own fields, and it
// alone looks up the canvas that LoadHud needs.
void UIManager::InitSimpleScene() {
  engine::Debug::Log("初始化战斗场景UI");
  _canvasDlg = engine::GameObject::Find("Canvas/Dlg");
  _canvasPop = engine::GameObject::Find("Canvas/Pop");
  _canvasHud = engine::GameObject::Find("Canvas/Hud");
}

// All show methods end here. The path and canvas name serve the log messages only; the prefab and
// canvas decide what is made. The result is null when nothing was shown, so a caller that goes on
// to use the copy must check it.
engine::GameObject* UIManager::Show(const engine::Prefab& prefab, const char* path,
                                    const engine::Ref<engine::GameObject>& canvas, const char* canvasName) {
  if (!prefab) {
    engine::Debug::LogError(std::string("UIManager: missing template ") + path + ", nothing shown");
    return nullptr;
  }
  engine::GameObject* parent = canvas.get();
  if (!parent) {
    // The canvas of another scene (or of none yet): parenting to it would lose the copy.
    engine::Debug::LogError(std::string("UIManager: no ") + canvasName + " for " + path);
    return nullptr;
  }
  engine::GameObject& copy = engine::Instantiate(prefab, &parent->transform);
  // The last sibling draws above the others, so the newest window covers older ones. PausePop also
  // reads this order to tell whether another window stands above it.
  copy.transform.SetAsLastSibling();
  return &copy;
}

void UIManager::HangPopShow() {
  Show(_hangPop, kHang, _canvasPop0, kHome);
}
void UIManager::SharePopShow() {
  Show(_sharePop, kShare, _canvasPop, kBattle);
}
void UIManager::WinPopShow() {
  Show(_winPop, kWin, _canvasPop, kBattle);
}
void UIManager::GuidePopShow() {
  Show(_guidePop, kGuide, _canvasPop, kBattle);
}
void UIManager::AdsPopShow() {
  Show(_adsPop, kAds, _canvasPop, kBattle);
}
void UIManager::LevelInfoPopShow() {
  Show(_levelInfoPop, kLevelInfo, _canvasPop0, kHome);
}
void UIManager::LevelSelectDlgShow() {
  Show(_levelSelectDlg, kLevelSelect, _canvasDlg0, kHomeDlg);
}
void UIManager::PausePopShow() {
  Show(_pausePop, kPause, _canvasPop, kBattle);
}
void UIManager::SetPopShow() {
  Show(_setPop, kSet, _canvasPop0, kHome);
}
void UIManager::ShopPopShow() {
  Show(_shopPop, kShop, _canvasPop0, kHome);
}
// The same shop template as ShopPopShow, but for the battle: the home canvas is gone there, and
// Show would refuse it.
void UIManager::ShopPopShow2() {
  Show(_shopPop, kShop, _canvasPop, kBattle);
}
void UIManager::SkillPopShow() {
  Show(_skillPop, kSkill, _canvasPop0, kHome);
}
void UIManager::ItemUsePopShow() {
  Show(_itemUsePop, kItemUse, _canvasPop, kBattle);
}
void UIManager::EndPopShow() {
  Show(_endPop, kEnd, _canvasPop, kBattle);
}
void UIManager::SkinPopShow() {
  Show(_skinPop, kSkin, _canvasPop0, kHome);
}
void UIManager::LoadHud() {
  Show(_hud, kHud, _canvasHud, kBattleHud);
}

// The copy comes up without its item, so Init must follow at once to hand over the item name and
// the slot that asked. The component is searched for below the copy's root as well, so the
// template may nest it.
void UIManager::ItemUseGetShow(const std::string& itemName, LvSlot& script) {
  engine::GameObject* copy = Show(_itemGetPop, kItemGet, _canvasPop0, kHome);
  if (!copy) return;
  if (auto* pop = copy->GetComponentInChildren<ItemGetPop>(true)) {
    pop->Init(itemName, script);
  } else {
    engine::Debug::LogError("UIManager: the ItemGetPop template carries no ItemGetPop");
  }
}

void UIManager::ChestPopShow(int sceneNum) {
  if (sceneNum != 0) {
    Show(_chestPop, kChest, _canvasPop, kBattle);
  } else {
    Show(_chestPop, kChest, _canvasPop0, kHome);
  }
}

// Names must match exactly, including case. The table covers only some of the loaded templates:
// "PausePop" opens, while "SharePop" is loaded but not listed here, so it shows nothing and logs
// nothing.
void UIManager::LoadPop(const std::string& pop) {
  struct Entry {
    const char* name;
    const engine::Prefab UIManager::*prefab;
    const char* path;
  };
  // Built once and shared by all calls, so it holds pointers to members rather than to prefabs;
  // they are resolved against this object at the moment of the show. A new pop-up needs a row here
  // to be reachable by name.
  static const Entry kEntries[] = {
      {"WinPop", &UIManager::_winPop, kWin},
      {"ChooseCardPop", &UIManager::_chooseCardPop, kChooseCard},
      {"PausePop", &UIManager::_pausePop, kPause},
      {"ResurrectionGetPop", &UIManager::_resurrectionGetPop, kResurrection},
      {"ShopPop", &UIManager::_shopPop, kShop},
      {"ItemUsePop", &UIManager::_itemUsePop, kItemUse},
      {"EndPop", &UIManager::_endPop, kEnd},
      {"NextLayerStartPop", &UIManager::_nextLayerStartPop, kNextLayer},
      {"WarningPop", &UIManager::_warningPop, kWarning},
      {"BeginStartPop", &UIManager::_beginStartPop, kBeginStart},
      {"GameStartPop", &UIManager::_gameStartPop, kGameStart},
      {"SmallInfoPop", &UIManager::_smallInfoPop, kSmallInfo},
  };
  for (const Entry& e : kEntries) {
    if (pop == e.name) {
      Show(this->*e.prefab, e.path, _canvasPop, kBattle);
      return;
    }
  }
}

// Kept apart from LoadPop because the canvas differs: a name known to one is not looked up in the
// other.
void UIManager::LoadPopOnCanvas0(const std::string& pop) {
  if (pop == "EvaluatePop") {
    Show(_evaluatePop, kEvaluate, _canvasPop0, kHome);
  } else if (pop == "EquipPop") {
    Show(_equipPop, kEquip, _canvasPop0, kHome);
  } else if (pop == "SevenDayPop") {
    Show(_sevenDayPop, kSevenDay, _canvasPop0, kHome);
  }
}

}  // namespace game
