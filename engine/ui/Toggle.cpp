// SPDX-License-Identifier: MIT
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

// Flips a toggle's state and keeps its group to one toggle on. Changes run through Set, which may
// refuse to switch off, then updates the look, has the group turn the others off, and calls its
// own listeners last. With A on, switching B on reports A's false before B's true.
void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = _group.get();
  // Switching off is refused only when no other toggle in the group is on.
  if (!on && _isOn && g && !g->allowSwitchOff) {
    bool other = false;
    for (Toggle* t : g->toggles()) other = other || (t != this && t->_isOn);
    if (!other) return;  // the group needs one on
  }
  if (on == _isOn) return;
  _isOn = on;
  RefreshLook();
  if (on && g) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = _group.get()) old->Unregister(*this);
  _group = g;
  if (g) {
    g->Register(*this);
    // A toggle that joins while on wins over the one already on, without calling any listeners.
    if (_isOn) g->NotifyToggleOn(*this, false);
  }
}

void Toggle::Start() {
  RefreshLook();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _group.get()) g->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::RefreshLook() {
  Selectable::RefreshLook();
  if (Graphic* g = graphic.get()) g->SetStateAlpha(_isOn ? 1.f : 0.f);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : _toggles)
    if (Toggle* t = r.get()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, as Set would otherwise refuse to turn off the last one; the caller's
  // setting is put back afterwards.
  allowSwitchOff = true;
  for (Toggle* t : toggles()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle& t) {
  // Drops references to toggles that no longer exist, then adds this one unless it is already
  // listed.
  std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
  for (const Ref<Toggle>& r : _toggles)
    if (r.get() == &t) return;
  _toggles.push_back(Ref<Toggle>(t));
}

void ToggleGroup::Unregister(Toggle& t) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  for (Toggle* t : toggles())
    if (t != &on && t->isOn()) {
      t->_isOn = false;
      t->RefreshLook();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
