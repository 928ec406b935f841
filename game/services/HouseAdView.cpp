// SPDX-License-Identifier: MIT
#include "game/services/HouseAdView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/app/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"

namespace game {

namespace {
int g_onScreen = 0;  // adverts between their Awake and OnDestroy

// Empties the member before the call, so the callback runs at most once even if it leads back here
// through Close or OnDestroy. An unset callback is skipped.
void Call(std::function<void()>& fn) {
  auto f = std::move(fn);
  fn = nullptr;
  if (f) f();
}
}  // namespace

void HouseAdView::Awake() {
  _openedFrame = engine::Time::frameCount;
  // Records that this Awake raised the count, so OnDestroy lowers it only for an advert that was
  // counted.
  _counted = true;
  ++g_onScreen;
  // Into the background: whatever ran stands still until the advert is gone.
  TimeScale::Cover();
  if (AudioManager* audio = AudioManager::Registered())
    if (engine::AudioSource* music = audio->audioBg.get())
      if (music->isPlaying() && !music->isPaused()) {
        music->Pause();
        // Remembered only when this advert did the pausing, so Restore does not resume music that
        // was already paused.
        _musicPaused = true;
      }
}

bool HouseAdView::OnScreen() {
  return g_onScreen > 0;
}

void HouseAdView::Start() {
  if (closeButton) closeButton->onClick.AddListener([this] { CloseClicked(); });
  if (confirmYes) confirmYes->onClick.AddListener([this] { ConfirmClose(); });
  if (confirmNo) confirmNo->onClick.AddListener([this] { KeepWatching(); });
  if (showcaseButton)
    showcaseButton->onClick.AddListener([this] {
      if (onClicked) onClicked();
    });
  if (confirm) confirm->SetActive(false);
  if (rewardBanner) rewardBanner->SetActive(false);
  ShowSlide(0);
}

void HouseAdView::ShowSlide(float t) {
  if (slides.empty()) return;
  float per = duration / static_cast<float>(slides.size());
  // With 15 seconds and three slides each gets 5: t = 7 gives index 1. At t = 15 the division
  // gives 3, which the minimum brings back to the last slide, 2.
  size_t i = std::min(slides.size() - 1, static_cast<size_t>(t / per));
  const Slide& s = slides[i];
  if (caption) caption->text = s.caption;
  if (hero && !s.frames.empty()) {
    // The frames loop: at 8 fps with four frames, t = 1.3 gives 10, and 10 % 4 shows frame 2.
    size_t f = static_cast<size_t>(t * s.fps) % s.frames.size();
    hero->sprite = s.frames[f];
  }
  if (heroRect) {
    // A gentle bob and a pop-in at the start of every slide.
    float local = t - per * static_cast<float>(i);
    // The pop takes a quarter of a second, growing the hero from 0.6 to full size, while the sine
    // adds a swing of 4 percent either way.
    float pop = std::min(1.f, local * 4);
    float scale = (0.6f + 0.4f * pop) * (1 + 0.04f * std::sin(t * 5));
    heroRect->transform().localScale = {scale, scale};
    heroRect->SetAnchoredPosition({0, 40 + 18 * std::sin(t * 2.4f)});
  }
}

void HouseAdView::Update() {
  // The press that opened the advert (a window's back-key button) does not also close it.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount != _openedFrame) {
    if (confirm && confirm->activeSelf())
      KeepWatching();
    else
      CloseClicked();
  }
  // Unscaled time, because the advert itself holds the game's time still.
  float dt = engine::Time::unscaledDeltaTime;
  if (_finished) {
    _endCard += dt;
    if (_endCard >= endCardSeconds) Close();
    return;
  }
  if (confirm && confirm->activeSelf()) return;  // the video holds while the player decides
  // Capped at the duration, so the last step lands exactly on it: the countdown reaches 0 and the
  // bar 1.
  _elapsed = std::min(duration, _elapsed + dt);
  ShowSlide(_elapsed);
  // Rounded up, so 14.2 seconds left reads 15 and 0 appears only at the very end.
  int left = static_cast<int>(std::ceil(duration - _elapsed));
  if (countdown) countdown->text = LocalFormat("Ad_Seconds", "{0}秒", left);
  if (progress) progress->SetValueWithoutNotify(duration > 0 ? _elapsed / duration : 1);
  if (_elapsed >= duration) {
    _finished = true;
    if (countdown) countdown->text = "";
    if (rewardBanner) rewardBanner->SetActive(true);
    Call(onCompleted);
  }
}

// After the end it closes without asking; before it, the question opens, and Update holds the
// video while that is active.
void HouseAdView::CloseClicked() {
  if (_finished) {
    Close();
    return;
  }
  if (confirm) confirm->SetActive(true);
}

void HouseAdView::ConfirmClose() {
  engine::Debug::Log("广告未看完就关闭了，没有奖励");
  Close();
}

void HouseAdView::KeepWatching() {
  if (confirm) confirm->SetActive(false);
}

// _closed is set first so that OnDestroy does not report the close again. Restore comes before
// onClosed, so the listener finds game time and music already given back.
void HouseAdView::Close() {
  if (_closed) return;
  _closed = true;
  Restore();
  Call(onClosed);
  engine::Destroy(gameObject());
}

// Reached from Close and from OnDestroy; the flag keeps one Uncover to the one Cover made in
// Awake.
void HouseAdView::Restore() {
  if (_restored) return;
  _restored = true;
  TimeScale::Uncover();
  if (_musicPaused)
    if (AudioManager* audio = AudioManager::Registered())
      if (engine::AudioSource* music = audio->audioBg.get()) music->UnPause();
}

void HouseAdView::OnDestroy() {
  if (_counted) {
    _counted = false;
    --g_onScreen;
  }
  // Destroyed from outside (the application closing): the advert still ends as a close.
  if (!_closed) {
    _closed = true;
    Restore();
    Call(onClosed);
  }
}

}  // namespace game
