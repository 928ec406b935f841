// SPDX-License-Identifier: MIT
#include "game/foundation/boot/MenuAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/boot/LoadingManager.h"
#include "game/screens/LvSlot.h"

namespace game {

namespace {

// A pointer id of its own, clear of the mouse (0, -1) and of fingers counted from 1.
constexpr int kBotPointer = 90;

engine::GameObject* Live(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go) return nullptr;
  auto* b = go->GetComponent<engine::Button>();
  return b && b->isActiveAndEnabled() && b->IsInteractable() ? go : nullptr;
}

}  // namespace

void MenuAutoPlayer::Awake() {
  engine::DontDestroyOnLoad(gameObject());
}

engine::GameObject* MenuAutoPlayer::Target() const {
  switch (engine::SceneManager::GetActiveScene().buildIndex) {
    case 0: {
      auto* loading = engine::FindObjectOfType<LoadingManager>();
      return loading && loading->ready() ? Live("Canvas/Loading/Bg") : nullptr;
    }
    case 1: {
      // A slot that lacks a repair tool asks first: start anyway.
      if (engine::GameObject* start = Live("Canvas/Pop/ItemGetPop(Clone)/Panel/Start")) return start;
      LvSlot* best = nullptr;
      for (LvSlot* slot : engine::FindObjectsOfType<LvSlot>())
        if (slot->btn && slot->btn->IsInteractable() && (!best || slot->difficulty > best->difficulty))
          best = slot;
      return best ? &best->btn->gameObject() : nullptr;
    }
    case 2:
      // The battle's bot plays; the result windows lead home.
      if (engine::GameObject* home = Live("Canvas/Pop/WinPop(Clone)/Panel/Home")) return home;
      return Live("Canvas/Pop/EndPop(Clone)/Panel/Next");
    default:
      return nullptr;
  }
}

void MenuAutoPlayer::Update() {
  engine::GameObject* target = Target();
  // A screen is looked at for a moment before its button is pressed; a new target starts the look
  // again (the fader's black layer, a window still opening).
  if (!target || target != _lastTarget) {
    _lastTarget = target;
    _look = 0;
    return;
  }
  _look += engine::Time::unscaledDeltaTime;
  if (_look < lookSeconds) return;
  _look = 0;
  _lastTarget = nullptr;
  engine::UISystem::Layout();
  auto centre = engine::UISystem::CanvasCenterOf(*target);
  if (!centre) return;
  engine::Debug::Log("自动游戏: 点击 " + target->name);
  engine::EventSystem::PointerDown(kBotPointer, *centre);
  engine::EventSystem::PointerUp(kBotPointer, *centre);
}

}  // namespace game
