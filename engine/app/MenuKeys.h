// SPDX-License-Identifier: MIT
#pragma once

namespace engine::MenuKeys {

// The keys that walk the menus (see FocusNavigator): the arrows, which a pad's d-pad and left stick
// hold too, move the focus (a held one moves it again after 0.4 s, then every 0.12 s, in real
// time); Return, which a pad's A holds too, clicks the focused control. The
// application calls it once a frame, after the frame's input is in.
void Feed();

}  // namespace engine::MenuKeys
