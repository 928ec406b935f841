// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonResets.h"

namespace game {

// Base of the self-registering components (GameBaseModel, GameManager, GameStateManager, the audio
// and localization managers, Ads): the first one to wake registers itself; a later one, while that
// one lives, destroys itself and leaves the registered one in place. A scene's own managers go with
// their scene and the next load registers their successors; the ones that keep their object across
// loads say so in their own Awake.
//   class GameManager : public SelfRegistered<GameManager> {
//     void Awake() override { if (!Register()) return; ... }
//   };
// Main thread only.
template <class T>
class SelfRegistered : public engine::Component {
 public:
  // The registered instance; throws engine::NullRefError when none is alive.
  static T& Instance() { return *_registered; }
  // The registered instance, or null.
  static T* Registered() { return _registered.get(); }
  static bool HasInstance() { return static_cast<bool>(_registered); }

  // Forgets the registered instance (its object stays where it is).
  static void ResetInstance() { _registered.reset(); }

  void OnDestroy() override {
    if (IsRegistered()) _registered.reset();
  }

 protected:
  enum class Duplicate { DestroysObject, DestroysComponent };

  // For Awake: true when this one is (now) the registered instance; otherwise it destroys its
  // object (or only itself) and returns false.
  bool Register(Duplicate duplicate = Duplicate::DestroysObject) {
    if (_registered && _registered.get() != this) {
      if (duplicate == Duplicate::DestroysObject)
        engine::Destroy(gameObject());
      else
        engine::Destroy(*this);
      return false;
    }
    _registered = static_cast<T*>(this);
    if (!_resetAdded) {
      _resetAdded = true;
      SingletonResets::Add(&T::ResetInstance);  // T may add statics of its own
    }
    return true;
  }
  bool IsRegistered() const { return _registered.get() == this; }

 private:
  static inline engine::Ref<T> _registered;
  static inline bool _resetAdded = false;
};

}  // namespace game
