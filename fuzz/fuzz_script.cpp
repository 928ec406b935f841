// SPDX-License-Identifier: MIT
// The script parser: any text is taken or refused with a message naming the line.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/io/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetQuiet(true);
  static engine::Application* app = [] {
    engine::AppOptions o;
    o.headless = true;
    return new engine::Application(o);
  }();
  engine::ScriptRunner runner(*app);
  std::string error;
  const bool ok = runner.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", error);
  FUZZ_CHECK(ok == error.empty());
  FUZZ_CHECK(ok || error.rfind("fuzz:", 0) == 0);
  return 0;
}
