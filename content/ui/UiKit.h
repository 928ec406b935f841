// SPDX-License-Identifier: MIT
#pragma once
// The game's UI kit: the building blocks every screen and pop-up template is made of, so they all
// share one look (rounded panels, chunky buttons with a pressed state and a click sound, outlined
// titles, the gold coin bar). Positions and sizes are canvas units (1080 high, y up); `anchor` is
// both the anchor point in the parent and the pivot of the new rect, so {0.5, 1} with pos {0, -40}
// means "centred, 40 below the parent's top edge".
//
//   using namespace content::ui;
//   PopFrame f = BuildPopFrame(root, {1100, 720}, Tr("Pop_Shop"));
//   Button& buy = TextButton("Buy", *f.body, Tr("Btn_Buy"), ButtonColor::Green, kBottom, {0, 40});
//   CoinBar coins = MakeCoinBar("Coins", *f.body, kTopLeft, {30, -30});
//
// Every label the kit makes says `Words`: a language row, `Tr("Btn_Buy")`, which the label shows in
// the player's language (its LocalizationText looks the row up when it starts, so the scene needs
// a LocalizationManager created before its labels), or plain text for what reads the same in every
// language (numbers, the game's name) and for labels that code fills in (written through
// game/localization/LocalText.h, in the template too). Never give a row to a label that code fills:
// the row would overwrite the code's text when the label starts. A test walks every template in English and
// fails on Chinese left in a label, so a window with plain Chinese text does not pass.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content::ui {

using engine::Vector2;

// Anchor points (and pivots) of a parent rect.
inline constexpr Vector2 kCenter{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1.f};
inline constexpr Vector2 kBottom{0.5f, 0.f};
inline constexpr Vector2 kLeft{0.f, 0.5f};
inline constexpr Vector2 kRight{1.f, 0.5f};
inline constexpr Vector2 kTopLeft{0.f, 1.f};
inline constexpr Vector2 kTopRight{1.f, 1.f};
inline constexpr Vector2 kBottomLeft{0.f, 0.f};
inline constexpr Vector2 kBottomRight{1.f, 0.f};

// Interactive controls stay this far from the screen's edges; touch targets are at least kMinTouch.
inline constexpr float kSafeMargin = 24;
inline constexpr float kMinTouch = 96;
// A text field's words start this far inside its well, past the rounded rim and the inner ring.
inline constexpr float kFieldPadding = 44;

namespace palette {
inline constexpr engine::Color kInk = engine::Color::Hex(0x3b2a1a);  // body text on light panels
inline constexpr engine::Color kWhite = engine::Color::White();
inline constexpr engine::Color kGold = engine::Color::Hex(0xffd54a);
inline constexpr engine::Color kButtonOutline = engine::Color::Hex(0x1d2a3a, 0.85f);
inline constexpr engine::Color kTitleOutline = engine::Color::Hex(0x5a1e12);
inline constexpr engine::Color kBannerOutline = engine::Color::Hex(0x1d2a3a);  // big type over the battle
inline constexpr engine::Color kDim = engine::Color::Hex(0x0b1020, 0.6f);      // behind pop-ups
}  // namespace palette

// ---- bare layout -------------------------------------------------------------------------------

// An empty UI object placed in `parent`.
engine::GameObject& Node(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pos,
                         Vector2 size);
// An empty UI object that fills its parent.
engine::GameObject& StretchNode(const std::string& name, engine::Transform& parent);
// A root canvas object (RectTransform + Canvas) filling the screen.
engine::GameObject& RootCanvas(const std::string& name, int sortingOrder = 0);

// ---- pictures and panels -----------------------------------------------------------------------

// The sprite at `path` ("Art/UI/Kit/panel"), or null for an empty path.
std::shared_ptr<engine::Sprite> Art(const std::string& path);

// A sprite; not a pointer target (decoration never eats taps).
engine::Image& Picture(const std::string& name, engine::Transform& parent, const std::string& sprite,
                       Vector2 anchor, Vector2 pos, Vector2 size, bool preserveAspect = true);
// A sprite stretched over the whole parent (backgrounds).
engine::Image& FullPicture(const std::string& name, engine::Transform& parent, const std::string& sprite);
// A nine-sliced sprite stretched over its rect (strips, wells, bars, ribbons); not a pointer target.
engine::Image& SlicedPicture(const std::string& name, engine::Transform& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 pos, Vector2 size);
// A translucent full-screen layer "Mask" that takes the taps behind a window.
engine::Image& Dim(engine::Transform& parent, float alpha = palette::kDim.a);

enum class PanelKind { Light, Dark };
// A rounded nine-sliced panel; a pointer target, so taps on it do not fall through.
engine::Image& Panel(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pos,
                     Vector2 size, PanelKind kind = PanelKind::Light);

// ---- text ----

// What a kit label says: a language row or plain text.
struct Words {
  Words() = default;
  Words(const char* literal) : text(literal) {}
  Words(std::string literal) : text(std::move(literal)) {}
  std::string text;  // plain text; for a row, its text in the language of the moment
  std::string id;    // the language row; empty for plain text
};
// The language row `id` ("Btn_Buy").
Words Tr(std::string id);

// --------------------------------------------------------------------------------------

struct TextStyle {
  float size = 32;
  engine::Color color = palette::kInk;
  bool bold = false;
  float outline = 0;
  engine::Color outlineColor = engine::Color::Black();
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
  bool bestFit = true;  // shrink to fit the rect (long English labels)

  static TextStyle Body();        // 32, dark ink
  static TextStyle Caption();     // 28, white with an outline: under icons, over pictures
  static TextStyle ButtonText();  // 40 bold white, outlined
  static TextStyle Title();       // 52 bold white, warm outline: ribbons
  static TextStyle Headline();    // 110 bold gold, thick outline: the game's name
  static TextStyle Number();      // 38 bold white, outlined: coin counts
  // Plain text that keeps its size.
  static TextStyle Fixed(float size, engine::Color color = palette::kInk);
  // Bold white text that keeps its size, outlined (thicker from 60 up): banners, battle windows.
  static TextStyle Banner(float size, engine::Color outline = palette::kBannerOutline);
};

engine::Text& Label(const std::string& name, engine::Transform& parent, const Words& text, Vector2 anchor,
                    Vector2 pos, Vector2 size, const TextStyle& style = TextStyle::Body());

// Makes a label follow the chosen language: its text comes from the language table row
// `languageId` when it starts. The kit's labels do this themselves for a `Tr` row.
void Localize(engine::Text& label, const std::string& languageId);
// The label says `padId`'s words instead of `touchId`'s while a pad is the last device used.
void PadWords(engine::Text& label, const std::string& touchId, const std::string& padId);

// ---- buttons -----------------------------------------------------------------------------------

enum class ButtonColor { Green, Blue, Orange, Red, Gray };  // confirm, neutral, advert, close/danger, off

// Plays "Music/BtnClick" on a click (through BtnAudioPlay, so it respects the effects switch).
void AddClickSound(engine::Button& button);

// A chunky button with a centred label child "Text", a pressed sprite and the click sound (leave
// the sound out where the owner plays its own).
engine::Button& TextButton(const std::string& name, engine::Transform& parent, const Words& label,
                           ButtonColor color, Vector2 anchor, Vector2 pos, Vector2 size = {300, 112},
                           const TextStyle& labelStyle = TextStyle::ButtonText(), bool clickSound = true);
// The label of a TextButton (its child "Text"), or null.
engine::Text* ButtonLabel(engine::Button& button);

// A sprite that is a button, keeping the sprite's aspect; silent (see AddClickSound).
engine::Button& ImageButton(const std::string& name, engine::Transform& parent, const std::string& sprite,
                            Vector2 anchor, Vector2 pos, Vector2 size);

// A round blue button with an icon on it and a caption child "Caption" under it (none when the
// caption is empty).
engine::Button& RoundIconButton(const std::string& name, engine::Transform& parent, const std::string& icon,
                                const Words& caption, Vector2 anchor, Vector2 pos, float diameter = 132);

// The red round close button (96 units) in a panel's corner. It only looks the part: the pop-up
// wires it to its own Close.
engine::Button& CloseButton(engine::Transform& panel, Vector2 anchor = kTopRight, Vector2 pos = {14, 14});

// A bar that shows progress (not a control): a dark pill "NAME" with its fill "NAME/Fill".
engine::Slider& ProgressBar(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pos,
                            Vector2 size, const std::string& fill = "Art/UI/Kit/progress_fill");

// ---- switches ---------------------------------------------------------------------------------

// A settings row: the label at the left, an on/off switch (the Toggle, in the child "Switch") at the
// right. The whole row takes the tap. Starts off; nothing listens yet.
engine::Toggle& SwitchRow(const std::string& name, engine::Transform& parent, const Words& label,
                          Vector2 anchor, Vector2 pos, float width = 640);
// A tick box (the Toggle, with its check mark) and its label to the right; the box and the label
// take the tap. Starts unticked.
engine::Toggle& CheckRow(const std::string& name, engine::Transform& parent, const Words& label,
                         Vector2 anchor, Vector2 pos, float width = 760,
                         const TextStyle& style = TextStyle::Body());

// A one-line text entry on a light well: the typed text in "Text", the placeholder in
// "Placeholder" while empty. A tap gives it the focus (and the phone its keyboard).
engine::InputField& TextField(const std::string& name, engine::Transform& parent, const Words& placeholder,
                              Vector2 anchor, Vector2 pos, Vector2 size = {640, 100});

// ---- composite pieces --------------------------------------------------------------------------

// The gold coin bar: a dark pill with the coin icon at its left and the balance in "Text".
struct CoinBar {
  engine::GameObject* root = nullptr;
  engine::Text* text = nullptr;
};
CoinBar MakeCoinBar(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pos,
                    float width = 320);

// A red ribbon with an outlined title in its child "Text".
engine::Text& TitleRibbon(const std::string& name, engine::Transform& parent, const Words& title,
                          Vector2 anchor, Vector2 pos, float width = 640);

// The common pop-up scaffold on a template root: the root fills the screen; "Mask" is a dim
// full-screen button behind the panel (with PopCloseMask when `maskCloses`, so a tap outside
// closes the pop-up; otherwise it just swallows taps); "Panel" is centred; a ribbon title sits on
// the panel's top edge when `title` is not empty; "Close" is the corner button when `closeButton`.
struct PopOptions {
  bool maskCloses = true;
  bool closeButton = true;
  PanelKind panel = PanelKind::Light;
};
struct PopFrame {
  engine::GameObject* root = nullptr;
  engine::Button* mask = nullptr;
  engine::Image* panel = nullptr;
  engine::Transform* body = nullptr;  // the panel's transform: where the content goes
  engine::Text* title = nullptr;      // null without a title
  engine::Button* close = nullptr;    // null without a close button
};
PopFrame BuildPopFrame(engine::GameObject& root, Vector2 panelSize, const Words& title,
                       const PopOptions& options = {});

// A list that scrolls when it is longer than its place, by a finger's drag and by the mouse
// wheel: "NAME" is the clipped viewport (it also takes drags that start between the entries),
// "NAME/Content" the row (or column) the entries go into, which grows with them.
struct ScrollList {
  engine::GameObject* viewport = nullptr;
  engine::Transform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};
enum class ListDirection { Vertical, Horizontal };
ScrollList MakeScrollList(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pos,
                          Vector2 size, ListDirection direction, float spacing, float padding = 0);

}  // namespace content::ui
