// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {

// What makes written files last beyond what the file system gives by itself. On the desktop a file
// flushed and renamed is on disk: nothing more to do. In a browser the data folder lives in memory
// and is mirrored into the page's IndexedDB: after each group of writes the mirror is brought up to
// date (one sync at a time, the next coalesced), and where the browser refuses storage or it is
// full, the folder reports that it cannot be written, and every save fails with that reason.
struct Durability {
  // "" while files may be written; otherwise the reason a save reports.
  static std::string Refusal();
  // After a group of files was written.
  static void Written();
};

}  // namespace engine
