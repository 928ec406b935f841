// SPDX-License-Identifier: MIT
#include "game/localization/DeviceHint.h"

#include "game/localization/LocalizationManager.h"

namespace game {

void DeviceHint::Start() {
  Show(engine::Input::LastDevice() == engine::Input::Device::Pad);
}

void DeviceHint::Update() {
  using Device = engine::Input::Device;
  const Device last = engine::Input::LastDevice();
  // A relabel (a change of language) put the touch words back: show the right ones again.
  if (label && label->text != _text) _shown = -1;
  if (last == Device::Pad || last == Device::Touch)
    Show(last == Device::Pad);
  else if (_shown < 0)
    Show(false);
}

void DeviceHint::Show(bool pad) {
  if (_shown == static_cast<int>(pad) || !label) return;
  LocalizationManager* m = LocalizationManager::Registered();
  std::optional<std::string> text = m ? m->GetLocalText(pad ? padId : touchId) : std::nullopt;
  if (!text || text->empty()) return;
  label->text = *text;
  _text = *text;
  _shown = static_cast<int>(pad);
}

}  // namespace game
