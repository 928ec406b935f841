// SPDX-License-Identifier: MIT
#include "game/battle_ui/pop/ToastManager.h"

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Puts short messages on screen by copying one toast template, loaded in Awake, under a canvas
// object that is looked up by name at each call. The three show methods differ in parent and
// placement; all of them go through Make, which checks the template and the parent, hides older
// toasts and sets the lifetime, and then through SetText. Awake has to run before the first of
// them, or Make reports a missing template.
void ToastManager::Awake() {
  _toastObj = engine::Resources::Load<engine::GameObject>(kTemplate);
}

// Returns null after logging when the template or the parent is missing, so callers test the
// result before they place or label the toast.
engine::GameObject* ToastManager::Make(engine::GameObject* parent, const char* parentName) {
  if (!_toastObj) {
    engine::Debug::LogError(std::string("ToastManager: missing template ") + kTemplate);
    return nullptr;
  }
  if (!parent) {
    engine::Debug::LogWarning(std::string("ToastManager: no ") + parentName + " in this scene");
    return nullptr;
  }
  // Toasts share one place on screen: a newer one hides those still showing, whose words would
  // otherwise show through its translucent strip. Each still goes at the end of its own time.
  for (engine::Transform* t : parent->transform.children())
    if (t->gameObject().name == "Toast(Clone)") t->gameObject().SetActive(false);
  engine::GameObject& toast = engine::Instantiate(_toastObj, &parent->transform);
  // Booked at creation, so the toast still goes after kLifetime when SetText finds no label.
  engine::Destroy(toast, kLifetime);
  return &toast;
}

void ToastManager::SetText(engine::GameObject& toast, const std::string& text) {
  // The toast template's one label.
  if (engine::Text* t = toast.GetComponentInChildren<engine::Text>(true)) {
    t->text = text;
  } else {
    engine::Debug::LogError("ToastManager: the toast has no \"Text\" label");
  }
}

void ToastManager::Show(const std::string& text) {
  engine::GameObject* pop = engine::GameObject::Find("Canvas/Pop");
  engine::GameObject* toast = Make(pop, "Canvas/Pop");
  if (!toast) return;
  // pop cannot be null here: Make returns null for a null parent, and that case has already
  // returned.
  if (const ToastPlace* place = pop->GetComponent<ToastPlace>())
    if (auto* rt = toast->GetComponent<engine::RectTransform>())
      rt->Place(place->anchor, place->position, rt->sizeDelta());
  SetText(*toast, text);
}

void ToastManager::ShowOnTop(const std::string& text) {
  // Looked up by name, so the canvas made by the first call serves the later ones too.
  engine::GameObject* top = engine::GameObject::Find("ToastCanvas");
  if (!top) {
    top = &engine::GameObject::Create("ToastCanvas");
    top->AddComponent<engine::RectTransform>();
    top->AddComponent<engine::Canvas>().sortingOrder = kTopSortingOrder;
    engine::DontDestroyOnLoad(*top);
  }
  if (engine::GameObject* toast = Make(top, "ToastCanvas")) SetText(*toast, text);
}

void ToastManager::ShowDragToast(const std::string& text) {
  engine::GameObject* toast = Make(engine::GameObject::Find("Canvas"), "Canvas");
  if (!toast) return;
  engine::Vector2 p = toast->transform.position();
  // Relative to where the copy was created: a toast that starts at y = 960 ends at y = 260, with x
  // unchanged.
  toast->transform.SetPosition({p.x, p.y - 700});
  SetText(*toast, text);
}

}  // namespace game
