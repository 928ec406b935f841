// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The one owner of the battle clock's speed (engine::Time::timeScale). Play runs at a scale in
// force: 1, or the 0.2 slow motion of the injury and camera routines. Time is stopped by the
// pause (from its button to the end of the resume countdown), by the death and the revive offer,
// and by the defeat window. While it is stopped, a routine's request for 0.2 or 1 does not undo the
// stop: it is held and applied when time is given back (the countdown's end, the revive, the
// fader, the guide's close, the defeat window's end), so a slow-motion routine that ends under the
// pause window cannot set the battle running behind it.
//
// A cover (a full-screen advert, the account panel over the game) stops time too, and ends by
// putting back exactly what was in force under it, stopped or not, with the requests made
// meanwhile applied.
class TimeScale {
 public:
  // Time stands still until GiveBack().
  static void Stop();
  // Time runs again at the request held during the stop, or at 1 when none was made.
  static void GiveBack();
  // A routine's scale (0.2 slow motion, 1 normal): applied now, or held while time is stopped or
  // covered.
  static void Request(float scale);
  // Stopped by Stop() (not by a cover alone).
  static bool Stopped();
  // Covers nest; each Cover() is ended by one Uncover().
  static void Cover();
  static void Uncover();
  static bool Covered();
  // The scale play runs at when nothing stops it.
  static float InForce();
  // Back to running at 1 with nothing held (a fresh start, a test).
  static void Reset();

 private:
  static void Apply();
};

}  // namespace game
