// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// Base of every behaviour. The engine calls, in the usual order: Awake when the component first
// lives on an active object; OnEnable/OnDisable as it becomes active and enabled or stops being so;
// Start once, before its first Update or FixedUpdate; then Update, FixedUpdate, LateUpdate each
// frame or step; OnTriggerEnter2D when a trigger contact begins; OnDestroy at its destruction.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *_go; }
  Transform& transform() const;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return _enableCalled; }
  // Destroy was called on this component; it goes at the end of the frame.
  bool destroyRequested() const { return _destroyRequested; }
  bool CompareTag(std::string_view tag) const;
  // The hooks this component's kind overrides (GameObject::HooksOf), set when it is added.
  uint8_t hooks() const { return _hooks; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Routines run on this component and stop when it or its object is destroyed or deactivated.
  // The routine runs at once up to its first wait, as the common engines do.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& c);
  void StopAllCoroutines();

  // Named methods, for delayed calls (Invoke), SendMessage and animation events.
  void RegisterMethod(std::string name, std::function<void()> fn);
  bool CallMethod(std::string_view name);
  bool HasMethod(std::string_view name) const;
  void Invoke(std::string_view name, float seconds);
  void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* _go = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableCalled = false;
  bool _started = false;
  bool _destroyRequested = false;
  size_t _worldIndex = 0;
  uint8_t _hooks = 0;
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> _methods;
};

using MonoBehaviour = Component;

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return _go->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _go->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
