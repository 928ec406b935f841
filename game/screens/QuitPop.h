#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// "Quit the game?" on the home screen, opened by Escape (Android's back key): yes ends the game
// (the preferences are saved on the way out), no or a second Escape closes the question.
class QuitPop : public engine::Component {
 public:
  engine::Ref<engine::Button> yes;
  engine::Ref<engine::Button> no;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Yes();
  void No();

 private:
  int _openedFrame = -1;
};

}  // namespace game
