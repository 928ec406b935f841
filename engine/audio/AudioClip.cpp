// SPDX-License-Identifier: MIT
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Measures sound files without a device and frees the chunk a clip owns. ReadLength picks a reader
// by the lower-cased extension: SDL decodes a WAV completely, while an Ogg file is read into
// memory and measured from its first header and last page. Failures return nullopt, with a reason
// if the caller passed an error string. ReadU32 and ReadU64 build little-endian values byte by
// byte, whatever the host's order; they check no bounds, so callers test the size first.
uint32_t ReadU32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

uint64_t ReadU64(const std::string& s, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

std::optional<float> WavLength(const std::filesystem::path& file, std::string* error) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The 1 makes SDL close rw, on failure too, so no path here closes it.
  if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buf);
  // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame; 176400 bytes at 44100 Hz then last 1 second.
  double frameBytes = wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8.0);
  if (wav.freq <= 0 || frameBytes <= 0) {
    if (error) *error = "bad format";
    return std::nullopt;
  }
  return static_cast<float>(len / frameBytes / wav.freq);
}

// Ogg pages start with "OggS"; the first packet is the Vorbis identification header
// ("\x01vorbis", version, channels, rate), and the last page's granule position is the sample count.
std::optional<float> OggLength(const std::filesystem::path& file, std::string* error) {
  auto data = Files::ReadAll(file);
  auto fail = [&](const char* why) -> std::optional<float> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!data) return fail("cannot read the file");
  const std::string& s = *data;
  if (s.size() < 27 || s.compare(0, 4, "OggS") != 0) return fail("not an Ogg file");
  size_t segments = static_cast<unsigned char>(s[26]);
  size_t body = 27 + segments;
  // The 16 bytes cover the rate read below, at body + 12 to body + 15. With one segment, body is
  // 28 and the rate starts at byte 40.
  if (s.size() < body + 16 || s.compare(body, 7, "\x01vorbis") != 0) return fail("not Ogg Vorbis");
  uint32_t rate = ReadU32(s, body + 12);
  if (rate == 0) return fail("no sample rate");
  size_t last = s.rfind("OggS");
  // The granule position fills bytes 6 to 13 of the page, hence the 14.
  if (last == std::string::npos || last + 14 > s.size()) return fail("no final page");
  uint64_t granule = ReadU64(s, last + 6);
  // All bits set marks a page on which no packet ends, so it holds no sample count.
  if (granule == UINT64_MAX) return fail("no final granule position");
  return static_cast<float>(static_cast<double>(granule) / rate);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length, Mix_Chunk* chunk)
    : _name(std::move(name)), _file(std::move(file)), _length(length), _chunk(chunk) {}

AudioClip::~AudioClip() {
  // Halts any channel still playing it; safe after the device is closed.
  if (_chunk) Mix_FreeChunk(_chunk);
}

std::optional<float> AudioClip::ReadLength(const std::filesystem::path& file, std::string* error) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".wav") return WavLength(file, error);
  if (ext == ".ogg") return OggLength(file, error);
  if (error) *error = "unknown sound format";
  return std::nullopt;
}

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(std::string_view resPath) {
  return Audio::LoadClip(resPath);
}

}  // namespace engine
