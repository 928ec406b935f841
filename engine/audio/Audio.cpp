// SPDX-License-Identifier: MIT
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/io/Debug.h"

namespace engine {
namespace {

// Keeps one process-wide state behind static calls: the current back-end, a clip cache keyed by
// resource path, and the one music track. Init, InitSilent and Shutdown change the back-end
// through Use, which drops voices and clips of the old one first. Music volume and bus gains are
// held here, not only in the back-end, so they outlast a switch. Playback calls go through
// Backend, which creates a silent back-end if there is none.
struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::shared_ptr<AudioClip> music;
  // Can still name a track that has ended by itself, so IsMusicPlaying also asks the back-end.
  VoiceId musicVoice = 0;
  float musicVolume = 1.f;
  float musicBus = 1.f, effectsBus = 1.f;
};

// Never destroyed: components holding voices may be torn down after other statics at exit.
AudioState& State() {
  static AudioState* s = new AudioState();
  return *s;
}

std::string LastElement(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Audio::Use(std::unique_ptr<AudioBackend> backend) {
  AudioState& s = State();
  if (s.backend) s.backend->StopAll();
  s.music.reset();
  s.musicVoice = 0;
  s.clips.clear();
  s.backend = std::move(backend);
  if (s.backend) {
    // A new mix stage starts with both gains at 1, so the stored settings must be handed over
    // again.
    s.backend->SetBusGain(MixStage::Bus::Music, s.musicBus);
    s.backend->SetBusGain(MixStage::Bus::Effects, s.effectsBus);
  }
}

bool Audio::Init() {
  AudioState& s = State();
  // A silent back-end does not count as done, so a later Init tries the device again.
  if (s.backend && !s.backend->silent()) return true;
  std::string error;
  auto mixer = MixerAudioBackend::Open(&error);
  if (!mixer) {
    Debug::LogWarning("Audio: no sound device (" + error + "); running silent");
    InitSilent();
    return false;
  }
  Use(std::move(mixer));
  return true;
}

void Audio::InitSilent() {
  AudioState& s = State();
  if (s.backend && s.backend->silent()) return;
  Use(std::make_unique<SilentAudioBackend>());
}

void Audio::Shutdown() {
  Use(nullptr);
}

bool Audio::IsSilent() {
  return Backend().silent();
}

AudioBackend& Audio::Backend() {
  AudioState& s = State();
  if (!s.backend) s.backend = std::make_unique<SilentAudioBackend>();
  return *s.backend;
}

std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view resPath) {
  AudioState& s = State();
  if (auto it = s.clips.find(resPath); it != s.clips.end()) return it->second;
  auto file = Resources::Find(resPath, {".wav", ".ogg"});
  if (!file) return nullptr;
  std::string error;
  auto clip = Backend().LoadClip(*file, LastElement(resPath), &error);
  if (!clip) {
    Debug::LogError("Audio: cannot decode " + std::string(resPath) + ": " + error);
    return nullptr;
  }
  s.clips.emplace(std::string(resPath), clip);
  return clip;
}

void Audio::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, int fadeMs) {
  AudioState& s = State();
  if (!clip) return;
  // A track that has ended fails the IsPlaying test, so asking for it again restarts it.
  if (clip == s.music && Backend().IsPlaying(s.musicVoice)) return;
  if (s.musicVoice) Backend().Stop(s.musicVoice, fadeMs);
  s.music = clip;
  // If Play gives 0, music stays set but CurrentMusic returns null, and the next request for the
  // same clip tries again.
  s.musicVoice = Backend().Play(clip, s.musicVolume, loop, fadeMs);
  if (s.musicVoice) Backend().SetVoiceBus(s.musicVoice, MixStage::Bus::Music);
}

void Audio::PlayMusic(std::string_view resPath, bool loop, int fadeMs) {
  if (auto clip = LoadClip(resPath)) PlayMusic(clip, loop, fadeMs);
}

void Audio::StopMusic(int fadeMs) {
  AudioState& s = State();
  if (s.musicVoice) Backend().Stop(s.musicVoice, fadeMs);
  // The id is forgotten at once, so IsMusicPlaying is false even while the old track is still
  // fading out.
  s.musicVoice = 0;
  s.music.reset();
}

void Audio::SetMusicVolume(float volume) {
  AudioState& s = State();
  s.musicVolume = std::clamp(volume, 0.f, 1.f);
  if (s.musicVoice) Backend().SetVolume(s.musicVoice, s.musicVolume);
}

float Audio::MusicVolume() {
  return State().musicVolume;
}

bool Audio::IsMusicPlaying() {
  AudioState& s = State();
  return s.musicVoice && Backend().IsPlaying(s.musicVoice);
}

VoiceId Audio::MusicVoice() {
  return IsMusicPlaying() ? State().musicVoice : 0;
}

void Audio::SetBusGain(MixStage::Bus bus, float gain) {
  AudioState& s = State();
  // std::clamp would let NaN through, so non-finite gains become 0: 1.5 gives 1, while NaN and
  // infinity give 0.
  gain = std::isfinite(gain) ? std::clamp(gain, 0.f, 1.f) : 0.f;
  (bus == MixStage::Bus::Music ? s.musicBus : s.effectsBus) = gain;
  Backend().SetBusGain(bus, gain);
}

float Audio::BusGain(MixStage::Bus bus) {
  AudioState& s = State();
  return bus == MixStage::Bus::Music ? s.musicBus : s.effectsBus;
}

std::shared_ptr<AudioClip> Audio::CurrentMusic() {
  return IsMusicPlaying() ? State().music : nullptr;
}

}  // namespace engine
