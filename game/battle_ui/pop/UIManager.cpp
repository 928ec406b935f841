// SPDX-License-Identifier: MIT
#include "game/battle_ui/pop/UIManager.h"

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "game/battle_ui/pop/ItemOffer.h"

namespace game {

namespace {
// Loads one template per row of kWindows and copies them onto scene canvases on request. Init
// fills _templates by row index and the two scene initialisers look up the canvases; Show needs
// both and logs an error when either is missing. LoadPop and LoadPopOnCanvas0 reach Show by
// searching the table for a name, while ItemUseGetShow uses a row index fixed at compile time.
const char* CanvasName(UICanvas canvas) {
  switch (canvas) {
    case UICanvas::HomePop:
      return "home Canvas/Pop";
    case UICanvas::HomeDlg:
      return "home Canvas/Dlg";
    case UICanvas::BattlePop:
      return "battle Canvas/Pop";
    case UICanvas::BattleHud:
      return "battle Canvas/Hud";
  }
  return "?";
}

// A template that is not registered yet is reported once here and again by the show that needs it,
// so a button wired before its pop-up exists says what is missing instead of doing nothing.
engine::Prefab LoadTemplate(const WindowRow& row) {
  const std::string path(row.path);
  if (!engine::Prefabs::Has(path)) {
    if (row.openedByGame)
      engine::Debug::LogWarning("UIManager: missing template " + path);
    else
      engine::Debug::Log("UIManager: no template " + path + " (nothing opens it)");
    // The slot stays empty, which Show reads as a missing template. A template registered later is
    // picked up only if Init runs again.
    return {};
  }
  return engine::Resources::Load<engine::GameObject>(path);
}
}  // namespace

void UIManager::Init() {
  // Only a root object is marked here; with a parent, surviving a scene load is left to that
  // parent.
  if (!gameObject().transform.parent()) engine::DontDestroyOnLoad(gameObject());
  for (std::size_t i = 0; i < kWindowCount; ++i) _templates[i] = LoadTemplate(kWindows[i]);
  _initialized = true;
}

// Both scene initialisers search the same paths, so this one has to run while the home scene's
// canvases are the ones to be found; otherwise battle objects would land in the home fields. The
// battle fields are left as they were.
void UIManager::InitOpenScene() {
  engine::Debug::Log("初始化open场景UI");
  _canvasDlg0 = engine::GameObject::Find("Canvas/Dlg");
  _canvasPop0 = engine::GameObject::Find("Canvas/Pop");
}

void UIManager::InitSimpleScene() {
  engine::Debug::Log("初始化战斗场景UI");
  _canvasDlg = engine::GameObject::Find("Canvas/Dlg");
  _canvasPop = engine::GameObject::Find("Canvas/Pop");
  _canvasHud = engine::GameObject::Find("Canvas/Hud");
}

const engine::Ref<engine::GameObject>& UIManager::CanvasRef(UICanvas canvas) const {
  switch (canvas) {
    case UICanvas::HomePop:
      return _canvasPop0;
    case UICanvas::HomeDlg:
      return _canvasDlg0;
    case UICanvas::BattleHud:
      return _canvasHud;
    // BattlePop shares the final return, so a value outside the enum also gets the battle pop-up
    // canvas.
    case UICanvas::BattlePop:
      break;
  }
  return _canvasPop;
}

engine::GameObject* UIManager::Show(std::size_t row) {
  return Show(row, kWindows[row].canvas);
}

engine::GameObject* UIManager::Show(std::size_t row, UICanvas canvas) {
  const std::string path(kWindows[row].path);
  const engine::Prefab& prefab = _templates[row];
  if (!prefab) {
    engine::Debug::LogError("UIManager: missing template " + path + ", nothing shown");
    return nullptr;
  }
  engine::GameObject* parent = CanvasRef(canvas).get();
  if (!parent) {
    // The canvas of another scene (or of none yet): parenting to it would lose the copy.
    engine::Debug::LogError(std::string("UIManager: no ") + CanvasName(canvas) + " for " + path);
    return nullptr;
  }
  engine::GameObject& copy = engine::Instantiate(prefab, &parent->transform);
  copy.transform.SetAsLastSibling();
  return &copy;
}

void UIManager::ItemUseGetShow(const std::string& itemName, LvSlot& script) {
  engine::GameObject* copy = Show(Row("ItemGetPop"));
  if (!copy) return;
  // The ItemOffer may sit on a child of the copy. When there is none, the window stays open
  // without its item and slot, and only the error tells of it.
  if (auto* pop = copy->GetComponentInChildren<ItemOffer>(true)) {
    pop->Init(itemName, script);
  } else {
    engine::Debug::LogError("UIManager: the ItemGetPop template carries no ItemGetPop");
  }
}

// Name and dispatcher must both match, and the canvas passed in overrides the row's own.
// LoadPop("ShopPop") therefore shows the shop on the battle canvas although its row says HomePop,
// while LoadPop("SetPop") matches no row and returns without a log.
void UIManager::ShowByName(const std::string& pop, ByName dispatcher, UICanvas canvas) {
  for (std::size_t i = 0; i < kWindowCount; ++i) {
    if (kWindows[i].byName == dispatcher && kWindows[i].name() == pop) {
      Show(i, canvas);
      return;
    }
  }
}

void UIManager::LoadPop(const std::string& pop) {
  ShowByName(pop, ByName::LoadPop, UICanvas::BattlePop);
}

void UIManager::LoadPopOnCanvas0(const std::string& pop) {
  ShowByName(pop, ByName::LoadPopOnCanvas0, UICanvas::HomePop);
}

}  // namespace game
