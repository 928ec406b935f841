// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The audio layer's entry: chooses the back-end, caches clips, and plays one music track.
// Without Init or InitSilent the first use starts the silent back-end, so tests and tools need no
// device. Switching back-ends stops every sound and empties the clip cache (clips of one back-end
// do not play on the other), so choose it at start-up, before loading clips. Main thread only.
struct Audio {
  // Opens a device through SDL_mixer; on failure logs a warning, uses the silent back-end and
  // returns false.
  static bool Init();
  static void InitSilent();
  static void Shutdown();  // stops everything, closes the device; the next use is silent again
  static bool IsSilent();
  static AudioBackend& Backend();

  // The cached clip for a resource path ("Music/Fire" -> Music/Fire.wav or .ogg); null with an
  // error line if missing or undecodable (a failure is not cached, so a later file is found).
  static std::shared_ptr<AudioClip> LoadClip(std::string_view resPath);

  // Music: one track at a time. A new track fades the old one out and itself in over `fadeMs`.
  // Asking for the track already playing does nothing.
  static void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop = true, int fadeMs = 0);
  static void PlayMusic(std::string_view resPath, bool loop = true, int fadeMs = 0);
  static void StopMusic(int fadeMs = 0);
  static void SetMusicVolume(float volume);  // 0..1, applies to the playing track at once
  static float MusicVolume();
  static bool IsMusicPlaying();
  static std::shared_ptr<AudioClip> CurrentMusic();  // null when no track plays
  static VoiceId MusicVoice();                       // 0 when no track plays

  // The player's volume settings, on the mix stage's buses (0..1, 1 at start): they scale every
  // voice of the bus on top of the volume the game gave it, and outlive a change of back-end.
  static void SetBusGain(MixStage::Bus bus, float gain);
  static float BusGain(MixStage::Bus bus);

 private:
  static void Use(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
