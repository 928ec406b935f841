// SPDX-License-Identifier: MIT
// A measuring program, run by hand: the real game headless, played by the bot (the menu bot taps
// through the screens, the battle bot fights) as a returning player, through level after level.
// It prints the worst frames (first frames, scene loads and level ends included), the allocations
// of the steady battle frames (operator new and every malloc, calloc and realloc on the main
// thread, SDL's and the libraries' own included), and with --render the drawing
// time of every battle frame with SDL's software renderer at 1920x1080.
//
//   BattleFrames [--frames N] [--render] [--trace N]
//
// A steady battle frame is one of the battle scene, two seconds after its load, in which no object
// or component was made or destroyed, no routine started (its coroutine frame is allocated), no
// picture decoded (the next scene's, during the fade out) or first shown (its upload, or its first
// kept stretch at a size) and no log line was written (a throw, a
// level's end, a save), nor in the frame before (whose new components start in this one). Any allocation in
// one is a fault: the program says so and ends with status 1. --trace N prints the call stacks of the first N
// of them.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureMemory.h"
#include "engine/time/Routine.h"
#include "engine/ui/UISystem.h"

// glibc's own allocator, under the counting malloc below.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {
thread_local bool t_counting = false;
thread_local bool t_inside = false;  // taking a stack, which may allocate itself
size_t g_allocs = 0;

// The call stacks of the frame's first allocations, printed once the frame turns out steady.
constexpr int kKeptStacks = 64, kDepth = 24;
struct Stack {
  void* frames[kDepth];
  int depth;
  size_t bytes;
};
Stack g_stacks[kKeptStacks];
int g_kept = 0;
bool g_keep = false;

void Count(std::size_t n) {
  if (!t_counting || t_inside) return;
  t_inside = true;
  ++g_allocs;
  if (g_keep && g_kept < kKeptStacks) {
    Stack& s = g_stacks[g_kept++];
    s.depth = backtrace(s.frames, kDepth);
    s.bytes = n;
  }
  t_inside = false;
}

void* Allocate(std::size_t n) {
  Count(n);
  if (void* p = __libc_malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every C allocation of the process goes through these (the executable's definitions come before
// the C library's), so SDL's surfaces and the libraries' buffers are counted as well.
extern "C" {
void* malloc(std::size_t n) {
  Count(n);
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  Count(n * size);
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  Count(n);
  return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) {
  Count(n);
  return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) {
  Count(n);
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) {
  Count(n);
  void* p = __libc_memalign(align, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

struct FrameRecord {
  int index;
  double ms;        // the whole frame: events, simulation, end of frame (and drawing with --render)
  double renderMs;  // drawing alone (--render)
  size_t allocs;
  bool objectsChanged;  // an event (objects made or destroyed, a routine started, a picture decoded, a line
                        // logged), in this frame or the one before
  std::string scene;
  int framesInScene;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 7200;
  bool render = false;
  int trace = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (a == "--render")
      render = true;
    else if (a == "--trace" && i + 1 < argc)
      trace = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: BattleFrames [--frames N] [--render] [--trace N]\n");
      return 2;
    }
  }
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / ("battle-frames-" + std::to_string(getpid()));
  fs::remove_all(data);
  // A returning player: privacy consent given and a sign-in stored, so the bot goes from the
  // loading screen straight home and into the battles.
  fs::create_directories(data / "Account");
  std::ofstream(data / "prefs.json") << R"({"SetPrivacy": {"t": "i", "v": 1}})";
  std::ofstream(data / "Account" / "account.json")
      << R"({"objectId": "0123456789abcdef01234567", "nickname": "Bench", "birth": "1990-03-07",)"
      << R"( "idNumber": "110*************39"})";

  engine::AppOptions o;
  o.headless = true;
  o.autoplay = true;
  o.seed = 1;
  o.width = 1920;
  o.height = 1080;
  o.dataDir = data.string();
  o.assetsDir = FLAIL_ASSETS_DIR;
  engine::Application app(o);
  if (!app.Init()) return 1;

  using Clock = std::chrono::steady_clock;
  std::vector<FrameRecord> rec;
  rec.reserve(size_t(std::max(frames, 0)));
  std::string scene;
  int inScene = 0;
  bool changedBefore = false;
  constexpr int kSettle = 120;  // frames after a scene load before a battle frame can count as steady
  for (int f = 0; f < frames && app.running(); ++f) {
    std::string now = engine::SceneManager::GetActiveScene().name;
    inScene = now == scene ? inScene + 1 : 0;
    scene = now;
    const bool settledBattle = scene == "SampleScene" && inScene >= kSettle;
    g_allocs = 0;
    g_kept = 0;
    g_keep = settledBattle && trace > 0;
    const uint64_t made = engine::Object::createdCount(), gone = engine::Object::destroyedCount(),
                   lines = engine::Debug::linesWritten(), routines = engine::Scheduler::Get().startedCount(),
                   textures = engine::TextureMemory::madeCount(),
                   copies = engine::TextureMemory::rendererCopiesMade();
    t_counting = true;
    auto t0 = Clock::now();
    app.Frame();
    double renderMs = 0;
    if (render) {
      // The frame is drawn as a window would draw it (headless frames skip drawing otherwise).
      auto r0 = Clock::now();
      engine::Graphics::BeginFrame(engine::Color::Hex(0x1b2233));
      engine::RenderSystem::RenderWorld();
      engine::UISystem::Render();
      renderMs = std::chrono::duration<double, std::milli>(Clock::now() - r0).count();
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    t_counting = false;
    const bool changedNow =
        engine::Object::createdCount() != made || engine::Object::destroyedCount() != gone ||
        engine::Debug::linesWritten() != lines || engine::Scheduler::Get().startedCount() != routines ||
        engine::TextureMemory::madeCount() != textures ||
        engine::TextureMemory::rendererCopiesMade() != copies;
    const bool changed = changedNow || changedBefore;
    changedBefore = changedNow;
    if (settledBattle && !changed && g_allocs > 0 && trace > 0) {
      for (int i = 0; i < g_kept && trace > 0; ++i, --trace) {
        std::fprintf(stderr, "--- allocation of %zu bytes in frame %d\n", g_stacks[i].bytes, f);
        backtrace_symbols_fd(g_stacks[i].frames, g_stacks[i].depth, STDERR_FILENO);
      }
    }
    rec.push_back({f, ms, renderMs, g_allocs, changed, scene, inScene});
  }
  fs::remove_all(data);

  std::vector<FrameRecord> worst = rec;
  std::sort(worst.begin(), worst.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
  int over = int(std::count_if(rec.begin(), rec.end(), [](auto& r) { return r.ms > 1000.0 / 60; }));
  int loads = int(std::count_if(rec.begin(), rec.end(), [](auto& r) { return r.framesInScene == 0; }));
  std::printf("%zu frames (%d scene loads), %d over 16.7 ms; the worst:\n", rec.size(), loads, over);
  for (size_t i = 0; i < std::min<size_t>(10, worst.size()); ++i)
    std::printf("  frame %5d  %7.2f ms  %s (frame %d of the scene)%s\n", worst[i].index, worst[i].ms,
                worst[i].scene.c_str(), worst[i].framesInScene,
                worst[i].objectsChanged ? ", an event (objects made or destroyed, a routine started, a "
                                          "picture decoded or first shown, a line logged)"
                                        : "");

  // Each scene load: the frame that built the scene (its last frame of the scene before) and the new
  // scene's first frame (its components' starts).
  std::printf("scene loads (the frame that builds the scene + its first frame):");
  for (size_t i = 1; i < rec.size(); ++i)
    if (rec[i].framesInScene == 0)
      std::printf(" %s %.1f + %.1f ms;", rec[i].scene.c_str(), rec[i - 1].ms, rec[i].ms);
  std::printf("\n");

  std::vector<double> steadyAllocs, busyAllocs, fms, rms;
  size_t allocating = 0;
  for (auto& r : rec) {
    if (r.scene != "SampleScene" || r.framesInScene < kSettle) continue;
    fms.push_back(r.ms);
    rms.push_back(r.renderMs);
    if (r.objectsChanged) {
      busyAllocs.push_back(double(r.allocs));
    } else {
      steadyAllocs.push_back(double(r.allocs));
      allocating += r.allocs > 0;
    }
  }
  std::printf("%zu steady battle frames: %zu allocate (max %.0f per frame)\n", steadyAllocs.size(),
              allocating, Percentile(steadyAllocs, 1.0));
  std::printf("%zu battle frames with events: allocations per frame median %.0f, max %.0f\n",
              busyAllocs.size(), Percentile(busyAllocs, 0.5), Percentile(busyAllocs, 1.0));
  std::printf("battle frame time median %.3f ms, 99%% %.3f ms\n", Percentile(fms, 0.5),
              Percentile(fms, 0.99));
  if (render) {
    std::printf("battle drawing (SDL software renderer, %dx%d) median %.2f ms (%.0f fps), 99%% %.2f ms\n",
                engine::Graphics::pixelWidth(), engine::Graphics::pixelHeight(), Percentile(rms, 0.5),
                1000.0 / std::max(Percentile(rms, 0.5), 1e-6), Percentile(rms, 0.99));
    std::printf("copies left out under the opaque floor: %.1f a frame\n",
                double(engine::Graphics::hiddenCopies()) / double(std::max<size_t>(rec.size(), 1)));
  }
  if (render) {
    std::vector<FrameRecord> slow = rec;
    std::sort(slow.begin(), slow.end(), [](auto& a, auto& b) { return a.renderMs > b.renderMs; });
    std::printf("the slowest drawn frames:\n");
    for (size_t i = 0; i < std::min<size_t>(8, slow.size()); ++i)
      std::printf("  frame %5d  %7.2f ms  %s (frame %d of the scene)\n", slow[i].index, slow[i].renderMs,
                  slow[i].scene.c_str(), slow[i].framesInScene);
  }
  if (steadyAllocs.empty()) {
    std::printf("FAIL: no steady battle frame was seen\n");
    return 1;
  }
  if (allocating > 0) {
    std::printf("FAIL: steady battle frames allocate (run with --trace N to see where)\n");
    return 1;
  }
  return 0;
}
