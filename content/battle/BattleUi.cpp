/*
 * Builds UI objects in layers, each helper adding one thing to what a simpler one made. Node
 * creates the placed object, Picture and Label put an image or text on it, and Banner, KitButton
 * and Window combine those. Stretch takes Node's place where an object must fill its parent, as in
 * Dim. Nothing is kept between calls: callers get references to components or objects owned by the
 * scene tree under the given parent.
 */
#include "content/battle/BattleUi.h"

#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace battleui {

using namespace engine;

std::shared_ptr<Sprite> Art(const std::string& path) { return Resources::Load<Sprite>(path); }

GameObject& Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  go.AddComponent<RectTransform>().Place(anchor, pos, size);
  return go;
}

GameObject& Stretch(const std::string& name, Transform& parent) {
  GameObject& go = GameObject::Create(name, &parent);
  go.AddComponent<RectTransform>().SetStretch();
  return go;
}

Image& Picture(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
               const std::string& sprite, bool sliced) {
  GameObject& go = Node(name, parent, anchor, pos, size);
  Image& img = go.AddComponent<Image>();
  img.sprite = Art(sprite);
  img.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  // A sliced image must fill its whole box, so the aspect is kept just for simple ones.
  if (!sliced) img.preserveAspect = true;
  return img;
}

Text& Label(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
            const std::string& text, float fontSize, Color color) {
  GameObject& go = Node(name, parent, anchor, pos, size);
  Text& t = go.AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

Text& Banner(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
             const std::string& text, float fontSize, Color outline) {
  Text& t = Label(name, parent, anchor, pos, size, text, fontSize, Color::White());
  t.bold = true;
  // The outline steps up with size: a 96 banner gets 5, a 42 button label 3.
  t.outlineWidth = fontSize >= 60 ? 5 : 3;
  t.outlineColor = outline;
  return t;
}

Button& KitButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
                  const std::string& kind, const std::string& label, float fontSize) {
  // The kind is part of the resource path, so "green" needs both btn_green and btn_green_pressed.
  std::string sprite = "Art/UI/Kit/btn_" + kind;
  Image& img = Picture(name, parent, anchor, pos, size, sprite, true);
  Button& b = img.gameObject().AddComponent<Button>();
  b.pressedSprite = Art(sprite + "_pressed");
  // The label is inset from the button's size: 280 by 116 leaves 256 by 104, raised by 4.
  Banner("Text", img.transform(), kCenter, {0, 4}, {size.x - 24, size.y - 12}, label, fontSize,
         Color::Hex(0x1d2a3a, 0.85f));
  return b;
}

Image& Dim(Transform& parent, float alpha) {
  GameObject& go = Stretch("Mask", parent);
  Image& img = go.AddComponent<Image>();
  img.color = Color::Hex(0x0b1020, alpha);
  return img;
}

GameObject& Window(Transform& parent, Vector2 size, const std::string& title, Vector2 pos) {
  Image& panel = Picture("Panel", parent, kCenter, pos, size, "Art/UI/Kit/panel", true);
  // The anchor is also the pivot, so the ribbon's top edge stands 40 above the panel's. Its width
  // is capped: a 600 panel gets 520, a 760 one 620.
  Image& ribbon = Picture("Title", panel.transform(), {0.5f, 1.f}, {0, 40}, {std::min(size.x - 80, 620.f), 120},
                          "Art/UI/Kit/panel_title", true);
  ribbon.raycastTarget = false;
  Banner("Text", ribbon.transform(), kCenter, {0, 8}, {560, 96}, title, 50, Color::Hex(0x5a1e12));
  return panel.gameObject();
}

}  // namespace battleui
