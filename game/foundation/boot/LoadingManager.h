// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The loading screen: loads the home scene in the background with its activation held, runs the
// boot, shows a timed bar to 99 % and lets the home scene in on a tap of the background ("Bg", a
// child of this object, whose button is live only once the bar is done).
class LoadingManager : public engine::Component {
 public:
  static constexpr int kHomeScene = 1;

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> proText;
  engine::Ref<engine::GameObject> loadingObj;  // the bar and its label
  engine::Ref<engine::Text> startText;         // "tap to start", hidden while loading
  engine::Ref<engine::Button> bg;              // the child "Bg": the whole screen, live once loaded
  // The game's name, hidden while the sign-in panel stands over the screen: the panel's ribbon
  // would cover it only in part.
  engine::Ref<engine::GameObject> logo;
  // The bar and the tap label, hidden with the logo: the panel's lower edge would cut through them.
  engine::Ref<engine::GameObject> footer;
  std::shared_ptr<engine::AsyncOperation> op;

  void Start() override;
  void Update() override;

  engine::Routine StartLoading_1();
  void LoadGame();
  void SetLoadingPercentage(int displayProgress);
  void GameReadyStart();
  engine::Routine ChangeScale();
  void EnterGame();

  bool ready() const { return _ready; }

 private:
  bool _ready = false;
};

}  // namespace game
