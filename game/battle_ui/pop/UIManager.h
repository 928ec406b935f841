// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

class LvSlot;

// The scene canvases a window can be copied onto.
enum class UICanvas { HomePop, HomeDlg, BattlePop, BattleHud };

// Which name dispatcher opens a window: none, LoadPop (onto the battle's "Canvas/Pop") or
// LoadPopOnCanvas0 (onto the home scene's "Canvas/Pop").
enum class ByName { No, LoadPop, LoadPopOnCanvas0 };

// One window: its template (the last segment of the path is the window's name), the canvas its show
// operation puts it on, and the name dispatcher that accepts it.
struct WindowRow {
  std::string_view path;
  UICanvas canvas;
  ByName byName = ByName::No;
  // Nothing in the game opens it (no button binds its show operation): a missing template is no
  // fault then, and is only noted at debug level.
  bool openedByGame = true;

  constexpr std::string_view name() const { return path.substr(path.rfind('/') + 1); }
};

// Holds every pop-up template (loaded once at boot) and the current scenes' canvases, and copies a
// template onto a canvas on request. Pop-ups close themselves by destroying their own copy; nothing
// here tracks what is open. Lives on "SingletonMono".
class UIManager : public MonoSingleton<UIManager> {
 public:
  // Every window, in the order Init loads them. Adding a window is adding a row here (and, when
  // code opens it by an operation of its own, a one-line wrapper below).
  static constexpr WindowRow kWindows[] = {
      {"Prefabs/Pop/LosePop", UICanvas::BattlePop, ByName::No, false},
      {"Prefabs/Pop/SharePop", UICanvas::BattlePop, ByName::No, false},
      {"Prefabs/Pop/aimPop", UICanvas::BattlePop, ByName::No, false},
      {"Prefabs/Pop/WinPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/GuidePop", UICanvas::BattlePop},
      {"Prefabs/Pop/AdsPop", UICanvas::BattlePop, ByName::No, false},
      {"Prefabs/Pop/LevelInfoPop", UICanvas::HomePop, ByName::No, false},
      {"Prefabs/Dlg/LevelSelectPanel", UICanvas::HomeDlg, ByName::No, false},
      {"Prefabs/Pop/PausePop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/SetPop", UICanvas::HomePop},
      {"Prefabs/Pop/ShopPop", UICanvas::HomePop, ByName::LoadPop},  // ShopPopShow2: battle canvas
      {"Prefabs/Pop/SkillPop", UICanvas::HomePop},
      {"Prefabs/Pop/ItemUsePop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/ItemGetPop", UICanvas::HomePop},
      {"Prefabs/Pop/EndPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/GameStartPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/NextLayerStartPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Hud/Hud", UICanvas::BattleHud},
      {"Prefabs/Pop/ChooseCardPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/WarningPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/SkinPop", UICanvas::HomePop},
      {"Prefabs/Pop/BeginStartPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/SmallInfoPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/HangPop", UICanvas::HomePop},
      {"Prefabs/Pop/ResurrectionGetPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/EvaluatePop", UICanvas::HomePop, ByName::LoadPopOnCanvas0},
      {"Prefabs/Pop/EquipPop", UICanvas::HomePop, ByName::LoadPopOnCanvas0},
      {"Prefabs/Pop/ChestOpenPop", UICanvas::HomePop},  // ChestPopShow picks the canvas
      {"Prefabs/Pop/SevenDayPop", UICanvas::HomePop, ByName::LoadPopOnCanvas0},
      {"Prefabs/Pop/QuitPop", UICanvas::HomePop},
      {"Prefabs/Pop/ModesPop", UICanvas::HomePop, ByName::LoadPopOnCanvas0},
      {"Prefabs/Pop/ModeResultPop", UICanvas::BattlePop, ByName::LoadPop},
      {"Prefabs/Pop/PlayerSetPop", UICanvas::HomePop},
  };
  static constexpr std::size_t kWindowCount = std::size(kWindows);

  // The row of the window named `name`; a name that is not in the table does not compile.
  static consteval std::size_t Row(std::string_view name) {
    for (std::size_t i = 0; i < kWindowCount; ++i)
      if (kWindows[i].name() == name) return i;
    throw "UIManager: no window of that name in kWindows";
  }

  // Keeps the object across scene loads and loads the templates. Called once during boot.
  void Init();
  // Home scene: finds "Canvas/Dlg" and "Canvas/Pop".
  void InitOpenScene();
  // Battle scene: finds "Canvas/Dlg", "Canvas/Pop" and "Canvas/Hud".
  void InitSimpleScene();

  void HangPopShow() { Show(Row("HangPop")); }
  void SharePopShow() { Show(Row("SharePop")); }
  void QuitPopShow() { Show(Row("QuitPop")); }
  void WinPopShow() { Show(Row("WinPop")); }
  void GuidePopShow() { Show(Row("GuidePop")); }
  void AdsPopShow() { Show(Row("AdsPop")); }
  void LevelInfoPopShow() { Show(Row("LevelInfoPop")); }
  void LevelSelectDlgShow() { Show(Row("LevelSelectPanel")); }
  void PausePopShow() { Show(Row("PausePop")); }
  void SetPopShow() { Show(Row("SetPop")); }
  void PlayerSetPopShow() { Show(Row("PlayerSetPop")); }
  void ShopPopShow() { Show(Row("ShopPop")); }                        // home canvas
  void ShopPopShow2() { Show(Row("ShopPop"), UICanvas::BattlePop); }  // battle canvas
  void SkillPopShow() { Show(Row("SkillPop")); }
  void ItemUsePopShow() { Show(Row("ItemUsePop")); }
  void EndPopShow() { Show(Row("EndPop")); }
  void SkinPopShow() { Show(Row("SkinPop")); }
  void LoadHud() { Show(Row("Hud")); }
  // 0: the home canvas; anything else: the battle canvas.
  void ChestPopShow(int sceneNum) {
    Show(Row("ChestOpenPop"), sceneNum != 0 ? UICanvas::BattlePop : UICanvas::HomePop);
  }

  // The repair-tool (or power potion) prompt of a level slot, on the home canvas.
  void ItemUseGetShow(const std::string& itemName, LvSlot& script);
  // Battle canvas, by template name; a name not marked ByName::LoadPop shows nothing.
  void LoadPop(const std::string& pop);
  // Home canvas, by template name; a name not marked ByName::LoadPopOnCanvas0 shows nothing.
  void LoadPopOnCanvas0(const std::string& pop);

  // The canvases as last found (null once their scene is gone).
  engine::GameObject* canvasDlg0() const { return _canvasDlg0.get(); }
  engine::GameObject* canvasPop0() const { return _canvasPop0.get(); }
  engine::GameObject* canvasDlg() const { return _canvasDlg.get(); }
  engine::GameObject* canvasPop() const { return _canvasPop.get(); }
  engine::GameObject* canvasHud() const { return _canvasHud.get(); }
  bool initialized() const { return _initialized; }

  // Copies the window of `row` as the last child of its canvas (or of `canvas`); logs and shows
  // nothing when the template or the canvas is missing.
  engine::GameObject* Show(std::size_t row);
  engine::GameObject* Show(std::size_t row, UICanvas canvas);

 private:
  const engine::Ref<engine::GameObject>& CanvasRef(UICanvas canvas) const;
  void ShowByName(const std::string& pop, ByName dispatcher, UICanvas canvas);

  engine::Ref<engine::GameObject> _canvasDlg0;
  engine::Ref<engine::GameObject> _canvasPop0;
  engine::Ref<engine::GameObject> _canvasDlg;
  engine::Ref<engine::GameObject> _canvasPop;
  engine::Ref<engine::GameObject> _canvasHud;
  std::array<engine::Prefab, kWindowCount> _templates;
  bool _initialized = false;
};

}  // namespace game
