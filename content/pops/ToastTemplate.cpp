// SPDX-License-Identifier: MIT
// "Prefabs/Pop/Toast": a dark rounded strip across the middle of the screen with a white label
// "Text". It never takes taps, so play goes on under it. In battle it stands in the band between
// the tutorial's hints (above the joystick and the fire button) and the next-level banner, so it
// covers no control and no hint.
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using namespace content::ui;

engine::PrefabRegistration toast("Prefabs/Pop/Toast", [](engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kCenter, {0, 28}, {960, 112});
  engine::Image& bg = root.AddComponent<engine::Image>();
  bg.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Kit/toast_bg");
  bg.type = engine::Image::Type::Sliced;
  bg.color = engine::Color::White().WithAlpha(0.92f);
  bg.raycastTarget = false;
  TextStyle style = TextStyle::Caption();
  style.size = 36;
  Label("Text", root.transform, "", kCenter, {0, 0}, {900, 90}, style);
});

}  // namespace

}  // namespace content
