// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"

struct Mix_Chunk;

namespace engine {

// A decoded sound. Loaded through Resources::Load<AudioClip>("Music/Fire"), which finds
// Music/Fire.wav or Music/Fire.ogg and keeps the clip cached by path until Audio::Shutdown or a
// back-end switch. With the SDL_mixer back-end it owns its Mix_Chunk; with the silent back-end it
// only knows its length.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, float length, Mix_Chunk* chunk = nullptr);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return _name; }  // the last path element, "Fire"
  const std::filesystem::path& file() const { return _file; }
  float length() const { return _length; }  // seconds
  Mix_Chunk* chunk() const { return _chunk; }

  // Length in seconds read from a file's header without a sound device: WAV (decoded by SDL) and
  // Ogg Vorbis (sample rate and last granule position). nullopt with a reason if unreadable.
  static std::optional<float> ReadLength(const std::filesystem::path& file, std::string* error = nullptr);

 private:
  std::string _name;
  std::filesystem::path _file;
  float _length;
  Mix_Chunk* _chunk;
};

template <>
struct ResourceLoader<AudioClip> {
  // Null (with an error line) if the file is missing or cannot be decoded.
  static std::shared_ptr<AudioClip> Load(std::string_view resPath);
};

}  // namespace engine
