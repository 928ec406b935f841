// SPDX-License-Identifier: MIT
// The preference reader, through the real file: any prefs.json loads (good entries kept, a damaged
// file kept aside), and what loaded saves and loads back to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace {

const std::filesystem::path& Folder() {
  // On tmpfs the fsync of every save costs nothing. Never destroyed: the exit handler still needs it.
  static const std::filesystem::path& dir = *new std::filesystem::path([] {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto d = base / ("flail-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Folder(), ec);
    });
    return d;
  }());
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetQuiet(true);
  engine::DataFolder::SetPath(Folder());
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove(e.path(), ec);
  std::ofstream(Folder() / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  engine::PlayerPrefs::Load();
  const std::string loaded = engine::PlayerPrefs::Snapshot();
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Load();
  FUZZ_CHECK(engine::PlayerPrefs::Snapshot() == loaded);
  return 0;
}
