// SPDX-License-Identifier: MIT
// Where generated files go, and the list of everything written (the manifest).
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Raster.h"

namespace art {

struct NineSlice {
  int left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteMeta {
  bool nine = false;
  NineSlice border;
  bool hasPivot = false;
  V2 pivot{0.5f, 0.5f};
  float ppu = 0;  // 0: leave the default
};

class Output {
 public:
  explicit Output(std::filesystem::path root, std::string oggenc = {})
      : root_(std::move(root)), oggenc_(std::move(oggenc)) {}
  const std::filesystem::path& root() const { return root_; }

  // `rel` has no extension: "Art/UI/Kit/panel" -> Art/UI/Kit/panel.png
  void png(const std::string& rel, const Canvas& c, const SpriteMeta* meta = nullptr);
  void nine(const std::string& rel, const Canvas& c, NineSlice b) {
    SpriteMeta m;
    m.nine = true;
    m.border = b;
    png(rel, c, &m);
  }
  // A full-screen picture: Art/... .qoi, which loads faster than a PNG of the same pixels.
  void picture(const std::string& rel, const Canvas& c);
  void wav(const std::string& rel, const std::vector<float>& samples, int rate);
  // A sound: Ogg Vorbis through the oggenc program when it is given and the sound lasts longer than
  // kLongSound seconds (music, jingles), else WAV, which a short effect decodes from faster. The game
  // finds either by the path without extension.
  void sound(const std::string& rel, const std::vector<float>& samples, int rate);
  static constexpr float kLongSound = 1.5f;
  void writeManifest();
  int failures() const { return failures_; }

 private:
  void record(const std::string& rel);
  std::filesystem::path prepare(const std::string& rel);
  // False, with the failure counted and told, when the file could not be written.
  bool written(bool ok, const std::filesystem::path& p);
  bool writeWav(const std::filesystem::path& p, const std::vector<float>& s, int rate);
  std::filesystem::path root_;
  std::string oggenc_;
  std::mutex m_;
  std::vector<std::string> files_;
  int failures_ = 0;
};

using Job = std::function<void(Output&)>;
// Families add their jobs here; main runs them on a few threads.
void addUiJobs(std::vector<Job>& jobs);
void addCharacterJobs(std::vector<Job>& jobs);
void addEnemyJobs(std::vector<Job>& jobs);
void addFxJobs(std::vector<Job>& jobs);
void addIconJobs(std::vector<Job>& jobs, const std::filesystem::path& root);
void addSoundJobs(std::vector<Job>& jobs);
void addProgressJobs(std::vector<Job>& jobs);
void addRewardJobs(std::vector<Job>& jobs);  // shop, idle reward, sign-in

}  // namespace art
