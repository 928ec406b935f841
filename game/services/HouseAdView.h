// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

// The house advert on screen: a full-screen rewarded video of the game's own art. It counts its
// seconds in real time; closing early asks first and earns nothing; at the end it reports the
// reward, shows so for a moment and closes by itself. While it shows, the game is in the
// background as under a store advert: game time and music stand still, and the time scale and
// music it found come back when it closes. The back key (Escape) is the close button while it
// shows, and takes the player back to the video from the close-early question; no window under it
// takes that key meanwhile.
class HouseAdView : public engine::Component {
 public:
  struct Slide {
    std::string caption;
    std::vector<std::shared_ptr<engine::Sprite>> frames;  // the hero's animation
    float fps = 8;
  };

  // Set by the template.
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Image> hero;
  engine::Ref<engine::RectTransform> heroRect;
  engine::Ref<engine::Slider> progress;  // 0 to 1 over the advert's seconds
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> showcaseButton;  // a tap on the video is the advert's click
  engine::Ref<engine::GameObject> confirm;
  engine::Ref<engine::Button> confirmYes;  // close and lose the reward
  engine::Ref<engine::Button> confirmNo;   // keep watching
  engine::Ref<engine::GameObject> rewardBanner;
  engine::Ref<engine::AudioSource> jingle;
  std::vector<Slide> slides;
  float duration = 15;
  float endCardSeconds = 1.5f;

  // Set by the SDK when it shows the advert; each is called once at the most.
  std::function<void()> onCompleted;  // watched to the end: the reward is earned
  std::function<void()> onClosed;     // gone from the screen, rewarded or not
  std::function<void()> onClicked;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CloseClicked();
  void ConfirmClose();
  void KeepWatching();
  float elapsed() const { return _elapsed; }
  // An advert is on screen: the back key is its alone.
  static bool OnScreen();
  bool finished() const { return _finished; }

 private:
  void Close();
  void Restore();
  void ShowSlide(float t);

  float _elapsed = 0;
  float _endCard = 0;
  bool _finished = false;
  bool _closed = false;
  bool _restored = false;
  bool _musicPaused = false;
  bool _counted = false;
  int _openedFrame = -1;
};

}  // namespace game
