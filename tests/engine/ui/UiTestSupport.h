// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

// A fresh world and a 1920x1080 screen, with helpers that build canvases and rects.
class UiTest : public ::testing::Test {
 protected:
  // These systems are global, so each test clears what an earlier one left. A fixture that
  // overrides this must call it before building objects, as the World reset would discard them.
  void SetUp() override {
    engine::Debug::SetQuiet(true);
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Screen::Reset();
    engine::EventSystem::Reset();
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    engine::World::Get().Reset();
    engine::Screen::Reset();
  }

  // The default name matters to tests that look objects up by path, such as "Canvas/T0". The
  // canvas gets no size here; it takes the screen's.
  static engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<engine::RectTransform>();
    auto& c = go.AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }
  // A child rect anchored and pivoted at its lower-left corner, so (x, y) is its corner inside the
  // parent's lower-left corner.
  static engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name, float x,
                                         float y, float w, float h) {
    auto& go = engine::GameObject::Create(name, &parent.transform);
    auto& rt = go.AddComponent<engine::RectTransform>();
    // The first argument serves as both anchor and pivot. Growing such a rect later keeps this
    // corner in place.
    rt.Place({0, 0}, {x, y}, {w, h});
    return rt;
  }
  static engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, float x, float y,
                                  float w, float h) {
    return MakeRect(parent, name, x, y, w, h).gameObject().AddComponent<engine::Image>();
  }
  // Button and Image share one object, so the Image can be reached through the button's
  // gameObject.
  static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, float x, float y,
                                    float w, float h) {
    auto& img = MakeImage(parent, name, x, y, w, h);
    return img.gameObject().AddComponent<engine::Button>();
  }
  // Press and release come at the same point with no frame between them, so this cannot stand for
  // a drag or a long press.
  static void Tap(int id, engine::Vector2 p) {
    engine::EventSystem::PointerDown(id, p);
    engine::EventSystem::PointerUp(id, p);
  }
};

// EXPECT, not ASSERT, so one call reports all the sides that are off. A failure names a line in
// this function, so loops need SCOPED_TRACE to tell which case it was.
inline void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}
