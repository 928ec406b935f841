#pragma once
// Building blocks of the battle's HUD and pop-ups: rounded panels, chunky buttons with a pressed
// look, outlined labels, a screen-covering dim. Sizes are canvas units.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battleui {

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline const engine::Color kInk = engine::Color::Hex(0x3b2a1a);
inline const engine::Color kGold = engine::Color::Hex(0xffd54a);

std::shared_ptr<engine::Sprite> Art(const std::string& path);

// An object with a RectTransform placed at `anchor` (anchors and pivot), `pos` from there.
engine::GameObject& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size);
// Fills the parent.
engine::GameObject& Stretch(const std::string& name, engine::Transform& parent);

engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                       engine::Vector2 pos, engine::Vector2 size, const std::string& sprite, bool sliced = false);

engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, const std::string& text, float fontSize, engine::Color color = kInk);
// White bold text with a dark outline, for banners and buttons.
engine::Text& Banner(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 pos,
                     engine::Vector2 size, const std::string& text, float fontSize,
                     engine::Color outline = engine::Color::Hex(0x1d2a3a));

// kind: "green", "blue", "orange", "red" or "gray" (the kit's button colours).
engine::Button& KitButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size, const std::string& kind,
                          const std::string& label, float fontSize = 42);

// A translucent full-screen layer that takes the taps behind a window.
engine::Image& Dim(engine::Transform& parent, float alpha = 0.55f);

// A rounded window with a ribbon title; returns the panel's object.
engine::GameObject& Window(engine::Transform& parent, engine::Vector2 size, const std::string& title,
                           engine::Vector2 pos = {0, 0});

}  // namespace battleui
