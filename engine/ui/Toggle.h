// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click flips it, `graphic` (the check mark) shows only while it is on, and
// onValueChanged hears every change. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Joins `g` (null: leaves its group).
  void SetGroup(ToggleGroup* g);
  ToggleGroup* group() const { return _group.get(); }

  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& e) override;
  void RefreshLook() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool _isOn = false;
  Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on. Unless allowSwitchOff, the one that is on cannot be turned
// off by itself (clicking it again keeps it on).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> toggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyToggleOn(Toggle& t, bool notify);
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
