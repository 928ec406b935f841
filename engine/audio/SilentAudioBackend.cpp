// SPDX-License-Identifier: MIT
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <atomic>

#include "engine/time/Time.h"

namespace engine {

// Simulates playback without a device: a voice is a map entry with its clip and start time, and
// whether it still sounds is worked out from the clock on demand. Play stores the entry under an
// id from a shared atomic counter that starts at 1, so 0 can stand for no voice. Nothing removes a
// voice at the moment it ends; it stays in the map until IsPlaying or Playing finds it finished
// and erases it.
VoiceId AudioBackend::NextId() {
  static std::atomic<VoiceId> next{1};
  return next++;
}

SilentAudioBackend::SilentAudioBackend(std::function<double()> clock) : _clock(std::move(clock)) {
  if (!_clock) _clock = [] { return Time::realtimeSinceStartup; };
}

std::shared_ptr<AudioClip> SilentAudioBackend::LoadClip(const std::filesystem::path& file, std::string name,
                                                        std::string* error) {
  auto length = AudioClip::ReadLength(file, error);
  if (!length) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), file, *length);
}

VoiceId SilentAudioBackend::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, int) {
  if (!clip) return 0;
  VoiceId id = NextId();
  _voices[id] = Voice{std::move(clip), _clock(), std::clamp(volume, 0.f, 1.f), loop};
  return id;
}

// A paused voice is measured at its pause time, so it cannot run out while paused. A loop ends
// only through Stop or StopAll, unless its clip has no length.
bool SilentAudioBackend::Live(const Voice& v) const {
  double now = v.pausedAt >= 0 ? v.pausedAt : _clock();
  return (v.loop && v.clip->length() > 0) || now - v.start < v.clip->length();
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (!IsPlaying(voice)) return;
  // IsPlaying has just confirmed the entry, so operator[] finds it and does not insert an empty
  // one.
  Voice& v = _voices[voice];
  if (paused && v.pausedAt < 0) {
    v.pausedAt = _clock();
  } else if (!paused && v.pausedAt >= 0) {
    // Started at 10, paused at 11 and resumed at 15, start becomes 14, which leaves 1 second
    // played.
    v.start += _clock() - v.pausedAt;  // the paused stretch does not count as played
    v.pausedAt = -1;
  }
}

bool SilentAudioBackend::IsPaused(VoiceId voice) {
  return IsPlaying(voice) && _voices[voice].pausedAt >= 0;
}

void SilentAudioBackend::Stop(VoiceId voice, int) {
  _voices.erase(voice);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  auto it = _voices.find(voice);
  if (it != _voices.end()) it->second.volume = std::clamp(volume, 0.f, 1.f);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return false;
  if (Live(it->second)) return true;
  _voices.erase(it);
  return false;
}

float SilentAudioBackend::Volume(VoiceId voice) {
  return IsPlaying(voice) ? _voices[voice].volume : 0.f;
}

std::vector<VoiceId> SilentAudioBackend::Playing() {
  std::erase_if(_voices, [&](const auto& kv) { return !Live(kv.second); });
  std::vector<VoiceId> out;
  for (const auto& kv : _voices) out.push_back(kv.first);
  // The map has no order of its own; sorted ids list the voices in the order they were started.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
