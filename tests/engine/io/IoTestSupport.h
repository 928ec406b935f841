// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace iotest {

// A fresh data folder and assets root per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "flail-io-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    engine::Debug::SetQuiet(true);
    engine::DataFolder::SetPath(dir / "data");
    engine::Resources::SetRoot(dir / "assets");
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "assets");
    engine::PlayerPrefs::Load();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir;
};

// The ways a player's file can be there and still not be readable that a test can make.
enum class Unreadable { SymlinkLoop, Folder, NoPermission };
inline const char* Name(Unreadable k) {
  return k == Unreadable::SymlinkLoop ? "symlink loop" : k == Unreadable::Folder ? "folder" : "no permission";
}
constexpr Unreadable kUnreadableKinds[] = {Unreadable::SymlinkLoop, Unreadable::Folder,
                                           Unreadable::NoPermission};

// Puts an unreadable `kind` at `p` holding `text` where it can; false when this kind cannot be made
// here (permissions do not bind root).
inline bool MakeUnreadable(const std::filesystem::path& p, Unreadable kind, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  switch (kind) {
    case Unreadable::SymlinkLoop:
      std::filesystem::create_symlink(p.filename(), p);
      return true;
    case Unreadable::Folder:
      std::filesystem::create_directories(p / "inside");
      return true;
    case Unreadable::NoPermission:
      if (::geteuid() == 0) return false;
      std::ofstream(p, std::ios::binary) << text;
      std::filesystem::permissions(p, std::filesystem::perms::none);
      return true;
  }
  return false;
}

// Whether what MakeUnreadable put at `p` is still there, untouched.
inline bool StillThere(const std::filesystem::path& p, Unreadable kind, const std::string& text) {
  std::error_code ec;
  switch (kind) {
    case Unreadable::SymlinkLoop:
      return std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)) &&
             std::filesystem::read_symlink(p, ec) == p.filename();
    case Unreadable::Folder:
      return std::filesystem::is_directory(p / "inside", ec);
    case Unreadable::NoPermission:
      std::filesystem::permissions(p, std::filesystem::perms::owner_read, ec);
      std::ifstream in(p, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {}) == text;
  }
  return false;
}

}  // namespace iotest
