// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CanvasGroup;

// Put on the full-screen layer behind a modal window (a direct child of the window's root, which
// sits on a canvas). When it appears, every pointer held on something below lets go of it (no
// click) and is held by this layer instead, so a thumb on the joystick stops steering under a
// result window; when the layer goes, a pointer still held passes to whatever is then under it
// (see EventSystem). Of several modal windows open on one canvas only the topmost shows: the ones
// below are hidden until it closes, so their frames and titles never peek out around it.
class ModalLayer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool covered() const { return _covered; }

 private:
  void SetCovered(bool covered);
  // Shows the topmost modal window of the canvas that holds this one and hides the rest; `leaving`
  // no longer counts.
  void RefreshSiblings(const ModalLayer* leaving);

  Ref<CanvasGroup> _group;  // on the window's root, made on first need
  bool _covered = false;
};

}  // namespace engine
