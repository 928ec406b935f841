// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Base of the controls. Tracks the pointers holding it and gives the target graphic its look:
// a darker tint and a slight shrink while held, the pressed sprite if one is given, a grey tint
// when not interactable. The look is applied when the canvas is drawn.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // Whether the arrow keys and a pad's d-pad may move the focus onto it (see FocusNavigator).
  bool navigable = true;
  // A window's focus starts here (its safe or main choice: resume, stay, cancel) rather than on the
  // control nearest the middle of the screen.
  bool focusFirst = false;
  Ref<Graphic> targetGraphic;  // if unset, the Graphic on the same object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.94f;
  std::shared_ptr<Sprite> pressedSprite;  // swapped in while held, when the target is an Image

  // interactable, and every CanvasGroup above allows it.
  bool IsInteractable() const;
  bool isPressed() const { return !_holders.empty(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

  Graphic* lookGraphic() const;
  // Pushes the current state to the target graphic.
  virtual void RefreshLook();

 private:
  std::vector<int> _holders;  // pointer ids holding the control
};

}  // namespace engine
