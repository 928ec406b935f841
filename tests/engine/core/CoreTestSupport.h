// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/time/Invoker.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

// Drives the world's phases in frame order with a fixed real delta, as the application does.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetQuiet(true);
    engine::World::Get().Reset();
    engine::SceneManager::Reset();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Time::Reset();
  }
  void Frame(double dt = 1.0 / 60) {
    using namespace engine;
    Time::BeginFrame(dt);
    World& w = World::Get();
    w.RunStarts();
    // Left-over time carries into the next frame, so a short frame may run no fixed step and a
    // long one several. The fixture is new for each test, so the sum starts at zero.
    fixedAcc += Time::deltaTime;
    while (fixedAcc >= Time::fixedDeltaTime) {
      fixedAcc -= Time::fixedDeltaTime;
      w.RunFixedUpdate();
      Scheduler::Get().Resume(Scheduler::Phase::FixedUpdate);
    }
    // Components made during the fixed steps get their Start here, before their first Update.
    w.RunStarts();
    w.RunUpdate();
    Scheduler::Get().Resume(Scheduler::Phase::Update);
    Invoker::Get().Run();
    Timers::Run();
    w.RunLateUpdate();
    Scheduler::Get().Resume(Scheduler::Phase::EndOfFrame);
    // Runs before the flush, so an object whose delay ends in this frame also goes in this frame.
    w.RunDelayedDestroys();
    w.FlushDestroyed();
    SceneManager::Tick();
    // Scene changes come last, so the old scene's objects live through the whole frame in which a
    // load was requested.
    SceneManager::ProcessPendingLoad();
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  double fixedAcc = 0;
};

// Records the lifecycle calls of every instance into one shared log.
struct Recorder : engine::Component {
  // Static, so entries outlive a test; clear it before comparing.
  static inline std::vector<std::string> log;
  std::string tagName = "r";
  int field = 0;
  // Tells a Start that never ran from one that saw the default field of 0.
  int fieldSeenInStart = -1;
  int updates = 0;
  void Awake() override { log.push_back(tagName + ":Awake"); }
  void OnEnable() override { log.push_back(tagName + ":OnEnable"); }
  void Start() override {
    fieldSeenInStart = field;
    log.push_back(tagName + ":Start");
  }
  void Update() override {
    // Only the first update is logged, which keeps the log short over many frames; the counter
    // goes on.
    if (updates++ == 0) log.push_back(tagName + ":Update");
  }
  void OnDisable() override { log.push_back(tagName + ":OnDisable"); }
  void OnDestroy() override { log.push_back(tagName + ":OnDestroy"); }
};
