// SPDX-License-Identifier: MIT
#include "content/ui/UiKit.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/BtnAudioPlay.h"
#include "game/battle_ui/pop/PopCloseMask.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/localization/DeviceHint.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationText.h"

namespace content::ui {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Toggle;
using engine::Transform;

namespace {
// Builds widgets in layers: small factories make a placed or stretched rect, the picture helpers
// put an Image on it, and buttons, switches, text fields, pop-up frames and lists are composed
// from those. Pictures start with pointer hits off, and the pieces that must take taps switch them
// on again. Words carry both a text and a row id from Tr into Label, which attaches the language
// component when there is an id. Creation order matters throughout, because later siblings draw
// over earlier ones. Some children are found again by name, so names are part of the contract.
const char* ButtonSprite(ButtonColor c) {
  switch (c) {
    case ButtonColor::Green:
      return "Art/UI/Kit/btn_green";
    case ButtonColor::Blue:
      return "Art/UI/Kit/btn_blue";
    case ButtonColor::Orange:
      return "Art/UI/Kit/btn_orange";
    case ButtonColor::Red:
      return "Art/UI/Kit/btn_red";
    case ButtonColor::Gray:
      return "Art/UI/Kit/btn_gray";
  }
  // The switch covers the whole enum, so this is reached just for a value cast from outside it;
  // without it the function would end with no return value.
  return "Art/UI/Kit/btn_blue";
}
}  // namespace

std::shared_ptr<engine::Sprite> Art(const std::string& path) {
  // An empty path stops here and does not reach Resources, so a picture can be built without a
  // sprite.
  if (path.empty()) return nullptr;
  return engine::Resources::Load<engine::Sprite>(path);
}

GameObject& Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  // The anchor doubles as the pivot: kTopRight with pos {-24, -24} puts the new rect's top right
  // corner 24 left of and 24 below the parent's.
  go.AddComponent<RectTransform>().Place(anchor, pos, size);
  return go;
}

GameObject& StretchNode(const std::string& name, Transform& parent) {
  GameObject& go = GameObject::Create(name, &parent);
  go.AddComponent<RectTransform>().SetStretch();
  return go;
}

GameObject& RootCanvas(const std::string& name, int sortingOrder) {
  // No parent is passed, which is what makes this object a root.
  GameObject& go = GameObject::Create(name);
  go.AddComponent<RectTransform>();
  go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return go;
}

Image& Picture(const std::string& name, Transform& parent, const std::string& sprite, Vector2 anchor,
               Vector2 pos, Vector2 size, bool preserveAspect) {
  Image& img = Node(name, parent, anchor, pos, size).AddComponent<Image>();
  img.sprite = Art(sprite);
  img.preserveAspect = preserveAspect;
  img.raycastTarget = false;
  return img;
}

Image& FullPicture(const std::string& name, Transform& parent, const std::string& sprite) {
  Image& img = StretchNode(name, parent).AddComponent<Image>();
  img.sprite = Art(sprite);
  img.raycastTarget = false;
  return img;
}

Image& SlicedPicture(const std::string& name, Transform& parent, const std::string& sprite, Vector2 anchor,
                     Vector2 pos, Vector2 size) {
  Image& img = Node(name, parent, anchor, pos, size).AddComponent<Image>();
  img.sprite = Art(sprite);
  img.type = Image::Type::Sliced;
  img.raycastTarget = false;
  return img;
}

Image& Dim(Transform& parent, float alpha) {
  GameObject& layer = StretchNode("Mask", parent);
  Image& img = layer.AddComponent<Image>();
  // No sprite is set, so the layer is a flat colour. The given alpha replaces the one in kDim, and
  // pointer hits are not switched off as they are for pictures.
  img.color = palette::kDim.WithAlpha(alpha);
  layer.AddComponent<engine::ModalLayer>();  // the window below takes no pointer while this one is up
  return img;
}

Image& Panel(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
             PanelKind kind) {
  Image& img =
      SlicedPicture(name, parent, kind == PanelKind::Dark ? "Art/UI/Kit/panel_dark" : "Art/UI/Kit/panel",
                    anchor, pos, size);
  // SlicedPicture has just turned this off; without turning it on again, taps on the panel would
  // reach the mask behind it and could close the pop-up.
  img.raycastTarget = true;
  return img;
}

namespace {
// Bold outlined text that shrinks to fit.
TextStyle Outlined(float size, engine::Color color, float outline, engine::Color outlineColor) {
  // Alignment and bestFit keep the struct's defaults, centred and shrinking; Banner switches the
  // shrinking off afterwards.
  TextStyle s;
  s.size = size;
  s.color = color;
  s.bold = true;
  s.outline = outline;
  s.outlineColor = outlineColor;
  return s;
}
}  // namespace

TextStyle TextStyle::Body() {
  return TextStyle{};
}
TextStyle TextStyle::Caption() {
  return Outlined(28, palette::kWhite, 3, palette::kButtonOutline);
}
TextStyle TextStyle::ButtonText() {
  return Outlined(40, palette::kWhite, 3, palette::kButtonOutline);
}
TextStyle TextStyle::Title() {
  return Outlined(52, palette::kWhite, 4, palette::kTitleOutline);
}
TextStyle TextStyle::Headline() {
  return Outlined(110, palette::kGold, 8, palette::kTitleOutline);
}
TextStyle TextStyle::Number() {
  return Outlined(38, palette::kWhite, 3, palette::kButtonOutline);
}

TextStyle TextStyle::Fixed(float size, engine::Color color) {
  // Bold and outline stay at their defaults, so this text is plain; only the shrinking is turned
  // off.
  TextStyle s;
  s.size = size;
  s.color = color;
  s.bestFit = false;
  return s;
}

TextStyle TextStyle::Banner(float size, engine::Color outline) {
  // The outline steps at 60: size 60 gets 5, size 59 gets 3.
  TextStyle s = Outlined(size, palette::kWhite, size >= 60 ? 5 : 3, outline);
  s.bestFit = false;
  return s;
}

Words Tr(std::string id) {
  Words w;
  // Until the label starts (a hidden one starts only when shown) it says the row in the language of
  // the moment the template is copied.
  w.text = game::Local(id, game::LanguageDataManager::Instance().GetChineseValue(id).value_or(id));
  // The move comes last because the line above still reads id.
  w.id = std::move(id);
  return w;
}

Text& Label(const std::string& name, Transform& parent, const Words& text, Vector2 anchor, Vector2 pos,
            Vector2 size, const TextStyle& style) {
  Text& t = Node(name, parent, anchor, pos, size).AddComponent<Text>();
  t.text = text.text;
  // The text must be assigned before this call, since Localize hands the label's current text to
  // game::Local along with the id.
  if (!text.id.empty()) Localize(t, text.id);
  t.fontSize = style.size;
  t.color = style.color;
  t.bold = style.bold;
  t.outlineWidth = style.outline;
  t.outlineColor = style.outlineColor;
  t.alignment = style.align;
  t.resizeTextForBestFit = style.bestFit;
  t.resizeTextMaxSize = style.size;
  // The lower limit never exceeds the upper one: a 52 title may shrink to 20, while a style of
  // size 16 gets 16 for both.
  t.resizeTextMinSize = std::min(style.size, 20.f);
  return t;
}

void PadWords(Text& label, const std::string& touchId, const std::string& padId) {
  // The label's text is not touched here; it keeps the words it was built with until the component
  // changes them.
  auto& hint = label.gameObject().AddComponent<game::DeviceHint>();
  hint.label = label;
  hint.touchId = touchId;
  hint.padId = padId;
}

void Localize(Text& label, const std::string& languageId) {
  // Until it starts, the label says the row in the language of the moment.
  label.text = game::Local(languageId, label.text);
  // Each call adds another component, so call this once per label, and not for one that Label
  // built from a Tr row.
  auto& loc = label.gameObject().AddComponent<game::LocalizationText>();
  loc.Text = label;
  loc.LanguageID = languageId;
}

void AddClickSound(Button& button) {
  // This adds a component on each call, so a button that was built with its click sound needs no
  // second call.
  auto& sound = button.gameObject().AddComponent<game::BtnAudioPlay>();
  sound.clip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
}

Button& TextButton(const std::string& name, Transform& parent, const Words& label, ButtonColor color,
                   Vector2 anchor, Vector2 pos, Vector2 size, const TextStyle& labelStyle, bool clickSound) {
  Image& img = SlicedPicture(name, parent, ButtonSprite(color), anchor, pos, size);
  img.raycastTarget = true;
  Button& b = img.gameObject().AddComponent<Button>();
  // The pressed sprite is found by name, btn_green giving btn_green_pressed, so a new colour needs
  // both pictures. The label below is inset by 24 and 20: a 300 by 112 button leaves it 276 by 92.
  b.pressedSprite = Art(std::string(ButtonSprite(color)) + "_pressed");
  // The label sits a little high: the button's lower lip is its shadow.
  Label("Text", img.transform(), label, kCenter, {0, 4}, {size.x - 24, size.y - 20}, labelStyle);
  if (clickSound) AddClickSound(b);
  return b;
}

Text* ButtonLabel(Button& button) {
  // The lookup relies on the child name that TextButton gives its label. A button from
  // RoundIconButton has "Icon" and perhaps "Caption" instead, so it yields null.
  Transform* t = button.gameObject().transform.Find("Text");
  return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

Button& ImageButton(const std::string& name, Transform& parent, const std::string& sprite, Vector2 anchor,
                    Vector2 pos, Vector2 size) {
  Image& img = Picture(name, parent, sprite, anchor, pos, size);
  // Picture leaves hits off, and the button needs its image to receive the tap.
  img.raycastTarget = true;
  return img.gameObject().AddComponent<Button>();
}

Button& RoundIconButton(const std::string& name, Transform& parent, const std::string& icon,
                        const Words& caption, Vector2 anchor, Vector2 pos, float diameter) {
  Button& b = ImageButton(name, parent, "Art/UI/Kit/btn_round_blue", anchor, pos, {diameter, diameter});
  GameObject& go = b.gameObject();
  b.pressedSprite = Art("Art/UI/Kit/btn_round_blue_pressed");
  // The icon takes 0.66 of the diameter, about 87 of the default 132. As a Picture it takes no
  // hits, so a tap on it lands on the round button.
  Picture("Icon", go.transform, icon, kCenter, {0, 4}, {diameter * 0.66f, diameter * 0.66f});
  // Either part is enough, so a language row whose text is still empty gets its label too. The
  // caption's bottom edge lies 40 below the button's, and with a height of 44 its top overlaps the
  // button by 4.
  if (!caption.text.empty() || !caption.id.empty())
    Label("Caption", go.transform, caption, kBottom, {0, -40}, {diameter + 60, 44}, TextStyle::Caption());
  AddClickSound(b);
  return b;
}

Button& CloseButton(Transform& panel, Vector2 anchor, Vector2 pos) {
  // With the default corner and pos {14, 14}, the button sticks out 14 beyond the panel on both
  // sides.
  Button& b = ImageButton("Close", panel, "Art/UI/Kit/close", anchor, pos, {kMinTouch, kMinTouch});
  AddClickSound(b);
  return b;
}

engine::Slider& ProgressBar(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos,
                            Vector2 size, const std::string& fill) {
  Image& track = SlicedPicture(name, parent, "Art/UI/Kit/progress_bg", anchor, pos, size);
  // The fill is a child of the track and starts out covering it; the slider then drives this rect
  // through fillRect.
  Image& bar = StretchNode("Fill", track.transform()).AddComponent<Image>();
  bar.sprite = Art(fill);
  bar.type = Image::Type::Sliced;
  bar.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.interactable = false;  // it shows a count; it is not a control
  // The slider is permanently disabled, so its disabled tint must be white to leave the art in its
  // own colours.
  slider.disabledColor = engine::Color::White();
  slider.fillRect = bar.GetComponent<RectTransform>();
  // Sets the starting value without calling listeners.
  slider.SetValueWithoutNotify(0);
  return slider;
}

Toggle& SwitchRow(const std::string& name, Transform& parent, const Words& label, Vector2 anchor, Vector2 pos,
                  float width) {
  constexpr float kHeight = 110, kSwitchW = 150, kSwitchH = 84;
  GameObject& row = Node(name, parent, anchor, pos, {width, kHeight});
  TextStyle style = TextStyle::Body();
  style.size = 40;
  style.bold = true;
  style.align = engine::TextAnchor::MiddleLeft;
  // The words get what the switch leaves over, less a gap of 30: a 640 row gives 640 - 150 - 30 =
  // 460.
  Label("Label", row.transform, label, kLeft, {0, 0}, {width - kSwitchW - 30, kHeight}, style);
  // The row's background is the tap target, so a thumb on the words flips the switch too.
  Image& hit = StretchNode("Hit", row.transform).AddComponent<Image>();
  // Alpha 0 hides the image, yet it remains the hit area, as hits are not switched off for it.
  hit.color = engine::Color::White().WithAlpha(0);
  Image& off =
      Picture("Switch", row.transform, "Art/UI/Kit/toggle_off", kRight, {0, 0}, {kSwitchW, kSwitchH});
  // The "on" picture is a child of the same size lying over the "off" one. The toggle shows or
  // hides just this child, so the "off" picture needs no switching.
  Image& on = Picture("On", off.transform(), "Art/UI/Kit/toggle_on", kCenter, {0, 0}, {kSwitchW, kSwitchH});
  Toggle& toggle = row.AddComponent<Toggle>();
  toggle.targetGraphic = hit;
  toggle.graphic = on;
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

Toggle& CheckRow(const std::string& name, Transform& parent, const Words& label, Vector2 anchor, Vector2 pos,
                 float width, const TextStyle& style) {
  constexpr float kHeight = 96, kBox = 72;
  GameObject& row = Node(name, parent, anchor, pos, {width, kHeight});
  Image& hit = StretchNode("Hit", row.transform).AddComponent<Image>();
  hit.color = engine::Color::White().WithAlpha(0);
  Image& box = SlicedPicture("Box", row.transform, "Art/UI/Kit/panel", kLeft, {0, 0}, {kBox, kBox});
  Image& mark = Picture("Check", box.transform(), "Art/UI/Kit/checkmark", kCenter, {0, 4}, {kBox, kBox});
  // The caller's style is copied because its alignment is overridden: the words must start next to
  // the box.
  TextStyle left = style;
  left.align = engine::TextAnchor::MiddleLeft;
  // The label starts 20 after the 72 box, at 92, and in a 760 row is 668 wide.
  Label("Label", row.transform, label, kLeft, {kBox + 20, 0}, {width - kBox - 20, kHeight}, left);
  Toggle& toggle = row.AddComponent<Toggle>();
  toggle.targetGraphic = hit;
  toggle.graphic = mark;
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

engine::InputField& TextField(const std::string& name, Transform& parent, const Words& placeholder,
                              Vector2 anchor, Vector2 pos, Vector2 size) {
  Image& well = SlicedPicture(name, parent, "Art/UI/Kit/panel", anchor, pos, size);
  well.color = engine::Color::Hex(0xfff8e8);
  well.raycastTarget = true;
  // Typed text keeps its size, so it does not shrink while the player types.
  TextStyle style = TextStyle::Fixed(38);
  style.align = engine::TextAnchor::MiddleLeft;
  // The words stand clear of the well's rim and its inner ring on either side.
  const Vector2 area{size.x - 2 * kFieldPadding, size.y - 16};
  // Plain empty text, without a language row, because the field fills this label.
  Text& text = Label("Text", well.transform(), "", kCenter, {0, 0}, area, style);
  TextStyle hint = style;
  hint.color = palette::kInk.WithAlpha(0.45f);
  // The placeholder may be a long translation, so unlike the typed text it is allowed to shrink.
  hint.bestFit = true;
  Text& ph = Label("Placeholder", well.transform(), placeholder, kCenter, {0, 0}, area, hint);
  auto& field = well.gameObject().AddComponent<engine::InputField>();
  field.textComponent = text;
  field.placeholder = ph;
  return field;
}

CoinBar MakeCoinBar(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, float width) {
  CoinBar bar;
  Image& bg = SlicedPicture(name, parent, "Art/UI/Opendlg/coin_bar", anchor, pos, {width, 80});
  bar.root = &bg.gameObject();
  TextStyle style = TextStyle::Number();
  style.align = engine::TextAnchor::MiddleCenter;
  // Plain text, since code writes the balance. The label starts at 84, clear of the coin, and ends
  // 16 before the right edge: in a 320 bar it runs from 84 to 304.
  bar.text = &Label("Text", bg.transform(), "0", kLeft, {84, 2}, {width - 100, 60}, style);
  return bar;
}

Text& TitleRibbon(const std::string& name, Transform& parent, const Words& title, Vector2 anchor, Vector2 pos,
                  float width) {
  Image& ribbon = SlicedPicture(name, parent, "Art/UI/Kit/panel_title", anchor, pos, {width, 130});
  // The words keep 80 clear on either side, so a 680 ribbon leaves them 520.
  return Label("Text", ribbon.transform(), title, kCenter, {0, 10}, {width - 160, 90}, TextStyle::Title());
}

PopFrame BuildPopFrame(GameObject& root, Vector2 panelSize, const Words& title, const PopOptions& options) {
  PopFrame f;
  f.root = &root;
  // A root that already has a rect keeps it, so both a bare object and one made by Node can be
  // passed in.
  RectTransform* rt = root.GetComponent<RectTransform>();
  if (!rt) rt = &root.AddComponent<RectTransform>();
  rt->SetStretch();

  // The mask is made before the panel so that it draws and takes taps behind it.
  GameObject& mask = Dim(root.transform).gameObject();
  // The button is added even when maskCloses is off, so f.mask is not null in either case.
  f.mask = &mask.AddComponent<Button>();
  f.mask->pressedScale = 1;  // a full-screen layer must not visibly shrink when tapped
  f.mask->pressedColor = engine::Color::White();
  if (options.maskCloses) mask.AddComponent<game::PopCloseMask>();

  f.panel = &Panel("Panel", root.transform, kCenter, {0, -20}, panelSize, options.panel);
  f.body = &f.panel->transform();
  // The ribbon is 130 high and its top lies 60 above the panel's, so 70 of it overlaps the panel.
  // It is at most 680 wide: a 1100 panel gets 680, a 600 panel gets 600.
  if (!title.text.empty() || !title.id.empty())
    f.title = &TitleRibbon("Title", *f.body, title, kTop, {0, 60}, std::min(panelSize.x, 680.f));
  // Made after the title, so the button draws over the ribbon where the two meet. Without it
  // f.close stays null.
  if (options.closeButton) f.close = &CloseButton(*f.body);
  return f;
}

ScrollList MakeScrollList(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos,
                          Vector2 size, ListDirection direction, float spacing, float padding) {
  ScrollList list;
  GameObject& view = Node(name, parent, anchor, pos, size);
  // An invisible target, so a drag that starts between two entries still scrolls.
  Image& catcher = view.AddComponent<Image>();
  catcher.color = engine::Color{1, 1, 1, 0};
  // Pinned by its top left corner, the content grows to the right and downwards as entries come
  // in. The viewport's size is just its starting size.
  GameObject& content = Node("Content", view.transform, kTopLeft, {0, 0}, size);
  auto& row = content.AddComponent<engine::LayoutRow>();
  bool vertical = direction == ListDirection::Vertical;
  row.direction =
      vertical ? engine::LayoutRow::Direction::Vertical : engine::LayoutRow::Direction::Horizontal;
  row.spacing = spacing;
  row.padding = {padding, padding, padding, padding};
  row.childAlignment = vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleLeft;
  // The content's rect follows its entries, which gives the scroll view its range; with a fixed
  // size, a long list would have nothing to scroll.
  row.fitContent = true;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = content.GetComponent<RectTransform>();
  // Exactly one axis is enabled, the one the entries are laid out along.
  scroll.vertical = vertical;
  scroll.horizontal = !vertical;
  list.viewport = &view;
  list.content = &content.transform;
  list.scroll = &scroll;
  return list;
}

}  // namespace content::ui
