#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

class LvSlot;

// Holds every pop-up template (loaded once at boot) and the current scenes' canvases, and copies a
// template onto a canvas on request. Pop-ups close themselves by destroying their own copy; nothing
// here tracks what is open. Lives on "SingletonMono".
class UIManager : public MonoSingleton<UIManager> {
 public:
  // Keeps the object across scene loads and loads the templates. Called once during boot.
  void Init();
  // Home scene: finds "Canvas/Dlg" and "Canvas/Pop".
  void InitOpenScene();
  // Battle scene: finds "Canvas/Dlg", "Canvas/Pop" and "Canvas/Hud".
  void InitSimpleScene();

  void HangPopShow();
  void SharePopShow();
  void WinPopShow();
  void GuidePopShow();
  void AdsPopShow();
  void LevelInfoPopShow();
  void LevelSelectDlgShow();
  void PausePopShow();
  void SetPopShow();
  void ShopPopShow();   // home canvas
  void ShopPopShow2();  // battle canvas
  void SkillPopShow();
  void ItemUsePopShow();
  void EndPopShow();
  void SkinPopShow();
  void LoadHud();

  // The repair-tool (or power potion) prompt of a level slot, on the home canvas.
  void ItemUseGetShow(const std::string& itemName, LvSlot& script);
  // 0: the home canvas; anything else: the battle canvas.
  void ChestPopShow(int sceneNum);
  // Battle canvas, by template name; an unknown name shows nothing.
  void LoadPop(const std::string& pop);
  // Home canvas: "EvaluatePop", "EquipPop", "SevenDayPop"; an unknown name shows nothing.
  void LoadPopOnCanvas0(const std::string& pop);

  // The canvases as last found (null once their scene is gone).
  engine::GameObject* canvasDlg0() const { return _canvasDlg0.get(); }
  engine::GameObject* canvasPop0() const { return _canvasPop0.get(); }
  engine::GameObject* canvasDlg() const { return _canvasDlg.get(); }
  engine::GameObject* canvasPop() const { return _canvasPop.get(); }
  engine::GameObject* canvasHud() const { return _canvasHud.get(); }
  bool initialized() const { return _initialized; }

  // Template paths in the order Init loads them.
  static const char* const kTemplatePaths[29];

 private:
  // Copies `prefab` as the last child of `canvas`; logs and shows nothing when either is missing.
  engine::GameObject* Show(const engine::Prefab& prefab, const char* path,
                           const engine::Ref<engine::GameObject>& canvas, const char* canvasName);

  engine::Ref<engine::GameObject> _canvasDlg0;
  engine::Ref<engine::GameObject> _canvasPop0;
  engine::Ref<engine::GameObject> _canvasDlg;
  engine::Ref<engine::GameObject> _canvasPop;
  engine::Prefab _losePop;
  engine::Prefab _sharePop;
  engine::Prefab _aimPop;
  engine::Prefab _winPop;
  engine::Prefab _guidePop;
  engine::Prefab _adsPop;
  engine::Prefab _levelInfoPop;
  engine::Prefab _levelSelectDlg;
  engine::Prefab _pausePop;
  engine::Prefab _setPop;
  engine::Prefab _shopPop;
  engine::Prefab _skillPop;
  engine::Prefab _itemUsePop;
  engine::Prefab _itemGetPop;
  engine::Prefab _endPop;
  engine::Prefab _hud;
  engine::Ref<engine::GameObject> _canvasHud;
  engine::Prefab _chooseCardPop;
  engine::Prefab _gameStartPop;
  engine::Prefab _nextLayerStartPop;
  engine::Prefab _warningPop;
  engine::Prefab _skinPop;
  engine::Prefab _beginStartPop;
  engine::Prefab _smallInfoPop;
  engine::Prefab _hangPop;
  engine::Prefab _resurrectionGetPop;
  engine::Prefab _evaluatePop;
  engine::Prefab _equipPop;
  engine::Prefab _chestPop;
  engine::Prefab _sevenDayPop;
  bool _initialized = false;
};

}  // namespace game
