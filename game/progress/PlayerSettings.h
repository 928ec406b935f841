// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/EventAction.h"
#include "game/foundation/Singleton.h"

namespace game {

// The keyboard actions a player may rebind.
enum class KeyAction { MoveLeft, MoveRight, MoveUp, MoveDown, Throw, Pause, Count };
inline constexpr size_t kKeyActionCount = static_cast<size_t>(KeyAction::Count);

// The player's own settings: volumes, text size, screen shake and hit-stop, the joystick's size and
// opacity, vibration, network time and the key bindings. They live in "settings.json" in the data
// folder, apart from the preferences, and are read on first use.
//
// The file is read with the care of a save file: a missing file means the defaults; a file that is
// there and cannot be read is logged and never written in this run; a file that is not one JSON
// object is kept aside ("settings.json.corrupt-<UTC time>"), logged, and the defaults hold. An
// object with unknown keys, wrong types or values out of range keeps every good entry, clamps the
// numbers that are out of range, drops what cannot be read (that entry keeps its default), and says
// so in one log line; the original is copied aside and the file rewritten with what was kept.
//
// Keys are stored by scan code (the USB usage number SDL uses), so a binding keeps its place on
// any keyboard layout. No action is ever left without a key: binding a key another action holds
// swaps the two.
class PlayerSettings : public Singleton<PlayerSettings> {
 public:
  static constexpr const char* kFileName = "settings.json";
  static constexpr size_t kMaxFileBytes = 64 * 1024;

  static constexpr int kVolumeMax = 100;  // volumes are 0..100 %
  static constexpr std::array<int, 3> kTextSizes = {100, 125, 150};
  // The joystick's size scales its dead zone and handle reach (100 % = 10 and 120 canvas units);
  // its opacity is the idle stick's (20 % = 0.2).
  static constexpr int kJoystickSizeMin = 50, kJoystickSizeMax = 200, kJoystickSizeDefault = 100;
  static constexpr int kJoystickOpacityMin = 10, kJoystickOpacityMax = 100, kJoystickOpacityDefault = 20;
  static constexpr float kDeadZone = 10.f, kHandleReach = 120.f;

  // Scan codes (USB usage ids, as SDL_Scancode numbers them) of the default bindings.
  static constexpr int kScanA = 4, kScanD = 7, kScanS = 22, kScanW = 26, kScanEscape = 41, kScanSpace = 44;
  static constexpr std::array<int, kKeyActionCount> kDefaultKeys = {kScanA, kScanD,     kScanW,
                                                                    kScanS, kScanSpace, kScanEscape};
  static constexpr int kScanMin = 4, kScanMax = 511;  // the range SDL gives scan codes in

  PlayerSettings();
  ~PlayerSettings();

  // Raised after every change that was stored (the audio gains and the HUD follow it).
  EventAction Changed;

  int MusicVolume() const { return _musicVolume; }
  int EffectsVolume() const { return _effectsVolume; }
  int TextSize() const { return _textSize; }  // 100, 125 or 150
  float TextScale() const { return static_cast<float>(_textSize) / 100.f; }
  bool ScreenShake() const { return _screenShake; }
  bool HitStop() const { return _hitStop; }
  int JoystickSize() const { return _joystickSize; }
  int JoystickOpacity() const { return _joystickOpacity; }
  float JoystickDeadZone() const { return kDeadZone * static_cast<float>(_joystickSize) / 100.f; }
  float JoystickHandleReach() const { return kHandleReach * static_cast<float>(_joystickSize) / 100.f; }
  float JoystickIdleAlpha() const { return static_cast<float>(_joystickOpacity) / 100.f; }
  bool Vibration() const { return _vibration; }
  bool NetworkTime() const { return _networkTime; }
  int Key(KeyAction a) const { return _keys[static_cast<size_t>(a)]; }
  const std::array<int, kKeyActionCount>& Keys() const { return _keys; }
  // The action bound to `scanCode`, if any.
  std::optional<KeyAction> ActionOf(int scanCode) const;

  // Each setter clamps to the setting's range (the text size to the nearest of its three steps),
  // stores the file when the value changed, and raises Changed.
  void SetMusicVolume(int v);
  void SetEffectsVolume(int v);
  void SetTextSize(int v);
  void SetScreenShake(bool on);
  void SetHitStop(bool on);
  void SetJoystickSize(int v);
  void SetJoystickOpacity(int v);
  void SetVibration(bool on);
  void SetNetworkTime(bool on);
  // Binds `scanCode` to `a`; the action that held it takes `a`'s old key. False (nothing changes)
  // for a scan code outside the keyboard's range.
  bool BindKey(KeyAction a, int scanCode);
  void ResetKeys();

  // Reads the file again (the data folder may have changed) and applies the text size to every label.
  void Load();
  std::filesystem::path FilePath() const;

  // The file's text for the current values, and the action's name in it ("MoveLeft").
  std::string Serialize() const;
  static std::string_view ActionName(KeyAction a);

 private:
  void SetDefaults();
  void LoadFile();
  void Store();
  void Apply(std::string_view text, std::string* dropped);
  static int NearestTextSize(int v);

  int _musicVolume = kVolumeMax;
  int _effectsVolume = kVolumeMax;
  int _textSize = 100;
  bool _screenShake = true;
  bool _hitStop = true;
  int _joystickSize = kJoystickSizeDefault;
  int _joystickOpacity = kJoystickOpacityDefault;
  bool _vibration = true;
  bool _networkTime = true;
  std::array<int, kKeyActionCount> _keys = kDefaultKeys;

  bool _writeBlocked = false;          // the file could not be read: this run never replaces it
  std::optional<std::string> _onDisk;  // the file's text as last read or written
};

}  // namespace game
