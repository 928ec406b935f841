// SPDX-License-Identifier: MIT
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/io/Debug.h"

namespace engine {
namespace {

// Plays clips on SDL_mixer channels, with a table indexed by channel number that holds each one's
// voice id, clip and volume. Play takes a free channel and gives out a new id; later calls turn
// that id back into a channel through ChannelOf, so an id whose sound has ended acts on nothing.
// On a 16-bit device, a callback on each channel feeds the voice through the mix stage, and a
// post-mix callback does the same for the finished mix.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's whole steps up to MIX_MAX_VOLUME, which is 128: 0.5 gives 64.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Runs on the audio thread. len counts bytes, so it is halved to count 16-bit samples: 4096 bytes
// are 2048 samples.
void EffectsVoice(int, void* stream, int len, void* stage) {
  static_cast<MixStage*>(stage)->ProcessVoice(MixStage::Bus::Effects, static_cast<int16_t*>(stream), len / 2);
}

void MusicVoice(int, void* stream, int len, void* stage) {
  static_cast<MixStage*>(stage)->ProcessVoice(MixStage::Bus::Music, static_cast<int16_t*>(stream), len / 2);
}

void Master(void* stage, Uint8* stream, int len) {
  static_cast<MixStage*>(stage)->ProcessMaster(reinterpret_cast<int16_t*>(stream), len / 2);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Ogg support is optional: WAV works without it.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Debug::LogWarning(std::string("Audio: no Ogg support: ") + Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
  Uint16 format = 0;
  int channels = 0;
  // Asks what was really opened; the stage and the clip lengths depend on these values, not on the
  // ones requested.
  Mix_QuerySpec(&b->_frequency, &format, &channels);
  b->_frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
  if (format == AUDIO_S16SYS) {
    b->_stage = std::make_unique<MixStage>(b->_frequency, channels);
    // The audio thread may call Master from here on, so the stage is built first and must outlive
    // the hook.
    Mix_SetPostMix(Master, b->_stage.get());
  } else {
    Debug::LogWarning("Audio: the device's format is not 16-bit; playing without the mix stage");
  }
  Mix_AllocateChannels(kInitialChannels);
  b->_channels.resize(kInitialChannels);
  return b;
}

MixerAudioBackend::~MixerAudioBackend() {
  // The order matters: channels and the post-mix hook stop before the stage they point to is freed
  // with the members, and the table lets go of its clips while the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  _channels.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioBackend::LoadClip(const std::filesystem::path& file, std::string name,
                                                       std::string* error) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    // The load call has closed rw by now, even on failure; the pointer is only tested to tell
    // which library holds the error.
    if (error) *error = rw ? Mix_GetError() : SDL_GetError();
    return nullptr;
  }
  // The chunk is already converted to the device's format, so the device's frame size and rate
  // apply, not the file's: 176400 / 4 / 44100 = 1 second.
  float length = (_frequency > 0 && _frameBytes > 0)
                     ? static_cast<float>(static_cast<double>(chunk->alen) / _frameBytes / _frequency)
                     : 0.f;
  return std::make_shared<AudioClip>(std::move(name), file, length, chunk);
}

int MixerAudioBackend::ChannelOf(VoiceId voice) {
  // Unused and fading entries also hold 0, so searching for it would match a channel nobody owns.
  if (voice == 0) return -1;
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].voice != voice) continue;
    if (Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    _channels[i] = Channel{};  // finished on its own
    return -1;
  }
  return -1;
}

int MixerAudioBackend::FreeChannel() {
  int ch = Mix_GroupAvailable(-1);
  if (ch >= 0) return ch;
  int n = static_cast<int>(_channels.size());
  if (n >= kMaxChannels) return -1;
  // Doubles the channels when all are busy, 32, 64, 128, 256, and keeps the table the same size as
  // the mixer's channel count.
  n = std::min(n * 2, kMaxChannels);
  Mix_AllocateChannels(n);
  _channels.resize(static_cast<size_t>(n));
  return Mix_GroupAvailable(-1);
}

VoiceId MixerAudioBackend::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, int fadeInMs) {
  if (!clip || !clip->chunk()) return 0;
  int same = 0;
  // Counts the live voices of this clip; one that is fading out has id 0 and does not count
  // towards the limit.
  for (size_t i = 0; i < _channels.size(); ++i)
    if (_channels[i].clip == clip && _channels[i].voice != 0 && Mix_Playing(static_cast<int>(i))) ++same;
  if (same >= kSameClipMax) return 0;
  int ch = FreeChannel();
  if (ch < 0) {
    Debug::LogWarning("Audio: all channels busy; " + clip->name() + " dropped");
    return 0;
  }
  // Volume and route first, so the first mixed buffer is not at the previous sound's level.
  Mix_Volume(ch, MixVolume(volume));
  Route(ch, MixStage::Bus::Effects);
  int loops = loop ? -1 : 0;
  int got = fadeInMs > 0 ? Mix_FadeInChannel(ch, clip->chunk(), loops, fadeInMs)
                         : Mix_PlayChannel(ch, clip->chunk(), loops);
  if (got < 0) {
    Debug::LogWarning("Audio: cannot play " + clip->name() + ": " + Mix_GetError());
    return 0;
  }
  VoiceId id = NextId();
  // The table's reference keeps the clip alive while it plays; if the last one went, freeing the
  // chunk would cut the sound off.
  _channels[static_cast<size_t>(got)] = Channel{id, std::move(clip), std::clamp(volume, 0.f, 1.f)};
  return id;
}

void MixerAudioBackend::Route(int channel, MixStage::Bus bus) {
  if (!_stage) return;
  // Effects on a channel add up, so the old one goes first; otherwise a voice moved to Music would
  // pass through both buses.
  Mix_UnregisterAllEffects(channel);
  Mix_RegisterEffect(channel, bus == MixStage::Bus::Music ? MusicVoice : EffectsVoice, nullptr, _stage.get());
}

void MixerAudioBackend::SetVoiceBus(VoiceId voice, MixStage::Bus bus) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Route(ch, bus);
}

void MixerAudioBackend::SetBusGain(MixStage::Bus bus, float gain) {
  if (_stage) _stage->SetBusGain(bus, gain);
}

void MixerAudioBackend::SetMasterGain(float gain) {
  if (_stage) _stage->SetMasterGain(gain);
}

void MixerAudioBackend::Stop(VoiceId voice, int fadeOutMs) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  if (fadeOutMs > 0) {
    // Only the id is cleared after this. The entry keeps its clip so that the chunk lasts through
    // the fade, until Play reuses the channel or StopAll clears it.
    Mix_FadeOutChannel(ch, fadeOutMs);
    _channels[static_cast<size_t>(ch)].voice = 0;  // the fade belongs to nobody now
  } else {
    Mix_HaltChannel(ch);
    _channels[static_cast<size_t>(ch)] = Channel{};
  }
}

void MixerAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  for (auto& c : _channels) c = Channel{};
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  volume = std::clamp(volume, 0.f, 1.f);
  // AudioSource sends its volume on every Update, so an unchanged value stops here without a mixer
  // call.
  if (_channels[static_cast<size_t>(ch)].volume == volume) return;
  _channels[static_cast<size_t>(ch)].volume = volume;
  Mix_Volume(ch, MixVolume(volume));
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  if (paused)
    Mix_Pause(ch);
  else
    Mix_Resume(ch);
}

bool MixerAudioBackend::IsPaused(VoiceId voice) {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Paused(ch);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) {
  return ChannelOf(voice) >= 0;
}

float MixerAudioBackend::Volume(VoiceId voice) {
  int ch = ChannelOf(voice);
  // Gives the clamped value as it was set, not the mixer's rounded step.
  return ch < 0 ? 0.f : _channels[static_cast<size_t>(ch)].volume;
}

std::vector<VoiceId> MixerAudioBackend::Playing() {
  std::vector<VoiceId> out;
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].voice == 0) continue;
    if (Mix_Playing(static_cast<int>(i)))
      out.push_back(_channels[i].voice);
    else
      _channels[i] = Channel{};
  }
  // Channel order says nothing about age, since channels are reused; sorting gives oldest first as
  // long as NextId hands out rising ids.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
