// SPDX-License-Identifier: MIT
// The engine showcase: the UI kit, Chinese and English text, an animated sprite and a moving
// object, with a button whose press changes a label. Reachable with --scene 100; the tests use it
// to check the engine end to end without the game's data.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Registers a scene that is built wholly in code, at static initialisation, under a fixed index.
// When the scene's builder runs it creates the world objects first and then the canvas. The small
// helpers stack on each other: a button is a panel with a label, and both rest on one function
// that creates a placed UI object. Two components carry the behaviour written here: one moves the
// ball by the clock, the other turns button presses into label text.
constexpr int kShowcaseIndex = 100;

// Moves its object round a circle, so a running frame loop is visible at a glance.
struct Orbit : Component {
  // Taken from the object's position in Start, so whatever is set here beforehand is overwritten.
  Vector2 centre;
  float radius = 2.5f;
  float speed = 1.2f;
  void Start() override { centre = transform().position(); }
  void Update() override {
    // The angle comes from the total time, not from adding up frame steps, so the path does not
    // drift with the frame rate. At 1.2 radians a second one round takes about 5.2 seconds.
    float t = static_cast<float>(Time::time) * speed;
    // With the ball's centre at (6, -1) and radius 2.5, angle 0 gives (8.5, -1), and x stays
    // between 3.5 and 8.5.
    transform().SetPosition(centre + Vector2{std::cos(t), std::sin(t)} * radius);
    // The minus sign spins the object against its travel, and the 2 makes it turn twice for each
    // round.
    transform().localRotation = -t * Mathf::Rad2Deg * 2;
  }
};

// Counts the presses of its button on its label.
struct PressCounter : Component {
  Ref<Text> label;
  int presses = 0;
  // Call this after each change to presses, since nothing else updates the text. With no label it
  // does nothing, while the count itself is kept.
  void Refresh() {
    if (label) label->text = "按下次数 Presses: " + std::to_string(presses);
  }
};

std::shared_ptr<Sprite> Art(const char* path) {
  return Resources::Load<Sprite>(path);
}

// Places the object before returning it, so callers add only their graphic or control. The
// position is relative to the parent and the anchor given.
GameObject& UiObject(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  go.AddComponent<RectTransform>().Place(anchor, pos, size);
  return go;
}

Text& Label(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
            const std::string& text, float fontSize, Color color = Color::Hex(0x3b2a1a)) {
  GameObject& go = UiObject(name, parent, anchor, pos, size);
  Text& t = go.AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

// Starts out Sliced so one sprite can serve many sizes. A caller may change the type afterwards,
// as the progress fill does.
Image& Panel(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size,
             const char* sprite) {
  GameObject& go = UiObject(name, parent, anchor, pos, size);
  Image& img = go.AddComponent<Image>();
  img.sprite = Art(sprite);
  img.type = Image::Type::Sliced;
  return img;
}

Button& ChunkyButton(const std::string& name, Transform& parent, Vector2 pos, Vector2 size,
                     const char* sprite, const std::string& label) {
  Image& img = Panel(name, parent, {0.5f, 0.5f}, pos, size, sprite);
  Button& b = img.gameObject().AddComponent<Button>();
  // The pressed art is found by name: "Art/UI/Kit/btn_green" leads to
  // "Art/UI/Kit/btn_green_pressed". A sprite passed to this helper therefore needs a partner with
  // that suffix.
  std::string pressed = std::string(sprite) + "_pressed";
  b.pressedSprite = Art(pressed.c_str());
  Text& t = Label("Text", img.transform(), {0.5f, 0.5f}, {0, 4}, size, label, 40, Color::White());
  t.bold = true;
  t.outlineWidth = 3;
  t.outlineColor = Color::Hex(0x1d2a3a, 0.8f);
  return b;
}

void BuildWorld() {
  GameObject& camGo = GameObject::Create("Main Camera");
  Camera& cam = camGo.AddComponent<Camera>();
  cam.orthographicSize = 5;
  cam.backgroundColor = Color::Hex(0x24304a);

  GameObject& floor = GameObject::Create("Floor");
  auto& fr = floor.AddComponent<SpriteRenderer>();
  fr.sprite = Art("Art/Field/floor");
  fr.drawMode = SpriteRenderer::DrawMode::Tiled;
  fr.size = {22, 12};
  // Sorting orders set the layers: floor at -10, hero at 5, ball at 6, so the ball passes in front
  // of the hero.
  fr.sortingOrder = -10;

  GameObject& hero = GameObject::Create("Hero");
  hero.transform.localPosition = {-6.5f, -1.5f};
  hero.transform.localScale = {1.6f, 1.6f};
  // No sprite is assigned to this renderer; the frames come from the Walk clip set up below.
  hero.AddComponent<SpriteRenderer>().sortingOrder = 5;
  Animator& anim = hero.AddComponent<Animator>();
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->AddState("Walk", AnimationClip::FromFrames("Art/Player/Skin21/walk", 6, 10, true));
  // Must match the name given to AddState, as it is the link to the controller's single state.
  ctrl->defaultState = "Walk";
  anim.SetController(ctrl);

  GameObject& ball = GameObject::Create("Ball");
  ball.transform.localPosition = {6.f, -1.f};
  auto& br = ball.AddComponent<SpriteRenderer>();
  br.sprite = Art("Art/Player/11");
  br.sortingOrder = 6;
  // Added once the position is set, because Orbit takes its centre from it.
  ball.AddComponent<Orbit>();
}

// Apart from the panel itself, every element hangs directly or indirectly from that panel, so
// moving it moves the whole display.
void BuildCanvas() {
  GameObject& canvasGo = GameObject::Create("Canvas");
  canvasGo.AddComponent<RectTransform>();
  canvasGo.AddComponent<Canvas>();
  Transform& root = canvasGo.transform;

  Image& panel = Panel("Panel", root, {0.5f, 0.5f}, {0, 40}, {900, 760}, "Art/UI/Kit/panel");
  Transform& p = panel.transform();
  Image& ribbon = Panel("Title", p, {0.5f, 1.f}, {0, -10}, {760, 130}, "Art/UI/Kit/panel_title");
  Text& title = Label("Text", ribbon.transform(), {0.5f, 0.5f}, {0, 10}, {740, 100},
                      "流星锤竞技场  Flail Arena", 52, Color::White());
  title.bold = true;
  title.outlineWidth = 4;
  title.outlineColor = Color::Hex(0x5a1e12);

  Label("Intro", p, {0.5f, 1.f}, {0, -175}, {800, 100},
        "拖动摇杆移动，按下按钮投掷流星锤！\nDrag to move, tap to throw the ball!", 32);

  // Created empty; the first Refresh below writes the zero count.
  Text& counter = Label("Counter", p, {0.5f, 0.5f}, {0, 75}, {800, 60}, "", 40);
  counter.bold = true;
  Button& press =
      ChunkyButton("PressButton", p, {-180, -10}, {320, 120}, "Art/UI/Kit/btn_green", "按我 Press");
  auto& pc = press.gameObject().AddComponent<PressCounter>();
  pc.label = Ref<Text>(counter);
  // Has to follow the label assignment, or the counter would stay blank until the first press.
  pc.Refresh();
  // The listener keeps a Ref instead of a plain reference, so it can test whether the component is
  // still there before touching it. The first press takes presses from 0 to 1 and then rewrites
  // the label.
  Ref<PressCounter> pcr(pc);
  press.onClick.AddListener([pcr] {
    if (!pcr) return;
    ++pcr->presses;
    pcr->Refresh();
  });
  // The leading spaces in the text leave room for the play icon at the left edge.
  Button& ad = ChunkyButton("AdButton", p, {180, -10}, {320, 120}, "Art/UI/Kit/btn_orange", "   看广告 Ad");
  Image& play = UiObject("Play", ad.transform(), {0, 0.5f}, {22, 6}, {48, 48}).AddComponent<Image>();
  play.sprite = Art("Art/UI/Kit/ad_play");
  // Lets a tap on the icon reach the button beneath it.
  play.raycastTarget = false;

  // Toggle with its label.
  GameObject& toggleGo = UiObject("Toggle", p, {0.5f, 0.5f}, {-250, -150}, {150, 80});
  // The off picture sits on the toggle's own object and stays as the background, while the on
  // picture is laid over it and is the one the toggle controls.
  Image& off = toggleGo.AddComponent<Image>();
  off.sprite = Art("Art/UI/Kit/toggle_off");
  off.preserveAspect = true;
  GameObject& onGo = UiObject("On", toggleGo.transform, {0.5f, 0.5f}, {0, 0}, {150, 80});
  Image& on = onGo.AddComponent<Image>();
  on.sprite = Art("Art/UI/Kit/toggle_on");
  on.preserveAspect = true;
  on.raycastTarget = false;
  Toggle& toggle = toggleGo.AddComponent<Toggle>();
  toggle.graphic = Ref<Graphic>(on);
  // Sets the starting state without telling listeners, after the graphic is bound so that it can
  // follow.
  toggle.SetIsOnWithoutNotify(true);
  Label("ToggleLabel", p, {0.5f, 0.5f}, {-60, -150}, {220, 60}, "音乐 Music", 32);

  // Slider.
  Image& sbg = Panel("Slider", p, {0.5f, 0.5f}, {180, -150}, {320, 44}, "Art/UI/Kit/slider_bg");
  Image& fill = Panel("Fill", sbg.transform(), {0.f, 0.5f}, {0, 0}, {200, 44}, "Art/UI/Kit/slider_fill");
  fill.raycastTarget = false;
  // With the pivot on the left edge, a change of width moves only the right end.
  fill.gameObject().GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  GameObject& handle = UiObject("Handle", sbg.transform(), {0.f, 0.5f}, {0, 0}, {76, 76});
  Image& hImg = handle.AddComponent<Image>();
  hImg.sprite = Art("Art/UI/Kit/slider_handle");
  hImg.raycastTarget = false;
  Slider& slider = sbg.gameObject().AddComponent<Slider>();
  slider.fillRect = Ref<RectTransform>(fill.gameObject().GetComponent<RectTransform>());
  slider.handleRect = Ref<RectTransform>(handle.GetComponent<RectTransform>());
  // Comes after both rects are bound, so the fill and the handle can take up the starting value.
  slider.SetValueWithoutNotify(0.6f);

  // Progress bar and coins.
  Image& bar = Panel("Progress", p, {0.5f, 0.f}, {-120, 90}, {520, 50}, "Art/UI/Kit/progress_bg");
  Image& barFill =
      Panel("Fill", bar.transform(), {0.5f, 0.5f}, {0, 0}, {520, 50}, "Art/UI/Kit/progress_fill");
  // Replaces the Sliced type set by Panel, since fillAmount applies to a Filled image.
  barFill.type = Image::Type::Filled;
  barFill.fillAmount = 0.72f;
  // Fixed text that is not derived from fillAmount, so change 0.72 and "72%" together.
  Label("Percent", bar.transform(), {0.5f, 0.5f}, {0, 2}, {200, 50}, "72%", 30, Color::White()).bold = true;
  GameObject& coin = UiObject("Coin", p, {0.5f, 0.f}, {250, 90}, {64, 64});
  coin.AddComponent<Image>().sprite = Art("Art/UI/Kit/coin");
  Label("Coins", p, {0.5f, 0.f}, {350, 90}, {140, 60}, "1280", 36).bold = true;

  GameObject& close = UiObject("Close", p, {1.f, 1.f}, {-20, -20}, {96, 96});
  close.AddComponent<Image>().sprite = Art("Art/UI/Kit/close");
  close.AddComponent<Button>();
}

struct ShowcaseRegistration {
  ShowcaseRegistration() {
    // Only stores the builder: the objects are created when the scene manager calls it, not while
    // static objects are being constructed.
    SceneManager::Register(kShowcaseIndex, "Showcase", [] {
      BuildWorld();
      BuildCanvas();
    });
  }
} g_showcase;

}  // namespace
