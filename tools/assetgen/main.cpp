// SPDX-License-Identifier: MIT
// assetgen <out> [--oggenc oggenc]: draws every sprite and synthesizes every sound of the game into
// <out>, the music and long sounds encoded as Ogg Vorbis by the given encoder.
// Re-running with an unchanged generator and unchanged tables does nothing.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Output.h"

namespace fs = std::filesystem;

namespace {

// A fingerprint of everything the output depends on: the generator itself and the tables
// that name icons.
std::string fingerprint(const fs::path& root, const char* argv0) {
  std::ostringstream k;
  std::error_code ec;
  // On Linux this link names the running binary however it was started; elsewhere the read fails
  // and argv0 stands in.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = argv0;
  auto sz = fs::file_size(exe, ec);
  auto tm = fs::last_write_time(exe, ec);
  // Size and modification time stand for the generator, so a rebuild changes the stamp even if the
  // drawing code did not change.
  k << sz << ":" << tm.time_since_epoch().count();
  for (const char* t : {"Card", "Item", "Skin", "Skill", "Equip", "EquipChip"}) {
    // A table that can't be opened reads as an empty body and is hashed as such, so adding it
    // later changes the stamp.
    std::ifstream f(root / "Jsons" / (std::string(t) + ".json"), std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    k << ":" << std::hex << art::hashStr(body) << std::dec;
  }
  return k.str();
}

bool upToDate(const fs::path& root, const std::string& stamp) {
  std::ifstream f(root / "manifest.json");
  if (!f) return false;
  // With exceptions turned off, a damaged manifest comes back as discarded and simply counts as
  // out of date.
  auto j = nlohmann::json::parse(f, nullptr, false);
  if (j.is_discarded() || !j.contains("stamp") || j["stamp"] != stamp || !j.contains("files")) return false;
  // Only the existence of each listed file is checked, not its contents; one deleted picture is
  // enough to run everything again.
  for (const auto& p : j["files"])
    if (!p.is_string() || !fs::exists(root / p.get<std::string>())) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: assetgen <output-folder> [--force] [--only <family>] [--oggenc <program>]\n");
    return 2;
  }
  fs::path root = argv[1];
  bool force = false;
  std::string only, oggenc;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--force"))
      force = true;
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only = argv[++i];
    else if (!std::strcmp(argv[i], "--oggenc") && i + 1 < argc)
      oggenc = argv[++i];
  }
  std::error_code ec;
  fs::create_directories(root, ec);
  // Music and long sounds become Ogg Vorbis when an encoder is given; a change of encoder regenerates.
  std::string stamp = fingerprint(root, argv[0]) + ":" + oggenc;
  if (!force && only.empty() && upToDate(root, stamp)) {
    std::printf("assetgen: assets are up to date\n");
    return 0;
  }

  auto t0 = std::chrono::steady_clock::now();
  std::vector<art::Job> jobs;
  auto want = [&](const char* f) { return only.empty() || only == f; };
  if (want("ui")) art::addUiJobs(jobs);
  if (want("progress")) art::addProgressJobs(jobs);
  if (want("rewards")) art::addRewardJobs(jobs);
  if (want("characters")) art::addCharacterJobs(jobs);
  if (want("enemies")) art::addEnemyJobs(jobs);
  if (want("fx")) art::addFxJobs(jobs);
  if (want("icons")) art::addIconJobs(jobs, root);
  if (want("sounds")) art::addSoundJobs(jobs);

  art::Output out(root, oggenc);
  std::atomic<size_t> next{0};
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < jobs.size();) jobs[i](out);
    });
  for (auto& t : pool) t.join();

  if (only.empty()) {
    out.writeManifest();
    // Stamp the manifest only after a clean run, so a failure regenerates next time.
    if (out.failures() == 0) {
      std::ifstream f(root / "manifest.json");
      auto j = nlohmann::json::parse(f);
      j["stamp"] = stamp;
      f.close();
      std::ofstream(root / "manifest.json") << j.dump(1) << "\n";
    }
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("assetgen: %zu jobs on %u threads in %.1f s\n", jobs.size(), n, secs);
  return out.failures() == 0 ? 0 : 1;
}
