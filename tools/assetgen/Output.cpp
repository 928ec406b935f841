// SPDX-License-Identifier: MIT
#include "Output.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

// Handed to posix_spawnp in sound(), so the encoder runs with this process's environment. POSIX
// leaves the declaration to the program.
extern char** environ;

namespace art {

// An error making the folders is dropped here; the caller's write into the absent folder then
// fails and is counted by written().
std::filesystem::path Output::prepare(const std::string& rel) {
  std::filesystem::path p = root_ / rel;
  std::error_code ec;
  std::filesystem::create_directories(p.parent_path(), ec);
  return p;
}

// Called once the file has been written, from jobs on several threads, hence the lock. m_ is not
// recursive, so don't call this while holding it.
void Output::record(const std::string& rel) {
  std::lock_guard<std::mutex> lk(m_);
  files_.push_back(rel);
}

bool Output::written(bool ok, const std::filesystem::path& p) {
  if (ok) return true;
  std::fprintf(stderr, "assetgen: cannot write %s\n", p.string().c_str());
  std::lock_guard<std::mutex> lk(m_);
  ++failures_;
  return false;
}

void Output::png(const std::string& rel, const Canvas& c, const SpriteMeta* meta) {
  auto p = prepare(rel + ".png");
  if (!written(c.savePng(p.string()), p)) return;
  record(rel + ".png");
  if (meta) {
    nlohmann::json j = nlohmann::json::object();
    // The order is left, bottom, right, top, not the clockwise order of CSS.
    if (meta->nine)
      j["border"] = {meta->border.left, meta->border.bottom, meta->border.right, meta->border.top};
    if (meta->hasPivot) j["pivot"] = {meta->pivot.x, meta->pivot.y};
    if (meta->ppu > 0) j["ppu"] = meta->ppu;
    std::ofstream f(root_ / (rel + ".sprite.json"));
    f << j.dump(2) << "\n";
    record(rel + ".sprite.json");
  }
}

void Output::picture(const std::string& rel, const Canvas& c) {
  auto p = prepare(rel + ".qoi");
  if (!written(c.saveQoi(p.string()), p)) return;
  std::error_code ec;
  std::filesystem::remove(root_ / (rel + ".png"), ec);  // an earlier build's copy would be found first
  record(rel + ".qoi");
}

// Low byte first, as RIFF wants, whatever the host's byte order: 0x1234 goes out as 34 12.
static void put16(std::ofstream& f, uint16_t v) {
  f.put(char(v & 255)).put(char(v >> 8));
}
static void put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 255));
}

bool Output::writeWav(const std::filesystem::path& p, const std::vector<float>& s, int rate) {
  std::ofstream f(p, std::ios::binary);
  uint32_t bytes = uint32_t(s.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes, a size of 236
  // and a file of 244.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, uint32_t(rate));
  put32(f, uint32_t(rate * 2));
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (float v : s) {
    // Without the clamp a sample of 1.5 would scale to 49151 and wrap to -16385, a loud click.
    float c = std::clamp(v, -1.f, 1.f);
    put16(f, uint16_t(int16_t(std::lround(c * 32767.f))));
  }
  // Closing flushes the buffer, so a late write error still shows in the stream state tested next.
  f.close();
  return written(bool(f), p);
}

void Output::wav(const std::string& rel, const std::vector<float>& s, int rate) {
  auto p = prepare(rel + ".wav");
  if (!writeWav(p, s, rate)) return;
  std::error_code ec;
  std::filesystem::remove(root_ / (rel + ".ogg"), ec);  // an earlier build's encoding of it
  record(rel + ".wav");
}

void Output::sound(const std::string& rel, const std::vector<float>& s, int rate) {
  // At 44100 Hz the limit is 66150 samples; a sound of exactly that length stays WAV.
  if (oggenc_.empty() || s.size() <= size_t(kLongSound * rate)) return wav(rel, s, rate);
  auto p = prepare(rel + ".ogg");
  auto pcm = p;
  pcm += ".pcm.wav";
  if (!writeWav(pcm, s, rate)) return;
  // The stream's serial number comes from its name, so the same sound encodes to the same bytes.
  std::string serial = std::to_string(hashStr(rel) & 0x7fffffff);
  std::string out = p.string(), in = pcm.string();
  std::vector<std::string> args = {oggenc_, "-Q", "-q", "3", "--serial", serial, "-o", out, in};
  // These pointers reach into args, which must stay unchanged until the spawn. The list ends with
  // a null, and no shell splits paths at spaces.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  bool ok = posix_spawnp(&pid, oggenc_.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
            waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::error_code ec;
  std::filesystem::remove(pcm, ec);
  if (!ok) std::fprintf(stderr, "assetgen: %s could not encode %s\n", oggenc_.c_str(), rel.c_str());
  if (!written(ok, p)) return;
  std::filesystem::remove(root_ / (rel + ".wav"), ec);  // it would be found before the Ogg file
  record(rel + ".ogg");
}

void Output::writeManifest() {
  std::vector<std::string> v;
  {
    std::lock_guard<std::mutex> lk(m_);
    v = files_;
  }
  // Jobs finish in varying order; sorting makes the list repeatable and puts duplicates side by
  // side, as unique needs.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  nlohmann::json j;
  j["files"] = v;
  std::ofstream f(root_ / "manifest.json");
  f << j.dump(1) << "\n";
}

}  // namespace art
