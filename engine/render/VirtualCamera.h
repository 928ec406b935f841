// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class GameObject;

// A camera rig that drives the main Camera: the live rig (the highest priority among the active,
// enabled ones; on a tie the one enabled last) gives the camera its position and orthographic size
// each frame. The rig follows `follow` (plus `followOffset`), keeps its view inside `bounds`, and
// the game animates `lensOrthoSize` (the zoom of injuries and layer changes).
class VirtualCamera : public Component {
 public:
  int priority = 10;
  float lensOrthoSize = 5;
  Ref<GameObject> follow;
  Vector2 followOffset;
  // World rectangle the view stays inside; when the view is larger than it on an axis, the view is
  // centred on it along that axis.
  std::optional<Rect> bounds;
  // Seconds to close about 95 % of the distance to the target (game time); 0 snaps.
  float damping = 0;

  VirtualCamera();
  ~VirtualCamera() override;
  void OnEnable() override;
  void LateUpdate() override;

  // Shakes the view's position (never its lens) by up to `amplitude` world units, dying away over
  // `seconds` of real time; a stronger shake replaces a weaker one.
  void Shake(float amplitude, float seconds);
  Vector2 shakeOffset() const { return _shake; }

  // Moves straight onto the target (no damping), clamped into the bounds.
  void SnapToTarget();
  // Where the view centre may sit for this lens size and aspect.
  Vector2 ClampToBounds(Vector2 centre, float aspect) const;

  static VirtualCamera* live();
  // Copies the live rig's position and lens size to Camera::main(); false if either is missing.
  static bool ApplyToMain();

 private:
  Vector2 Target() const;
  unsigned long _enableSerial = 0;
  float _shakeAmplitude = 0, _shakeSeconds = 0, _shakeLeft = 0;
  Vector2 _shake;               // the offset given to the view in the last frame
  uint32_t _shakeSeed = 12345;  // its own numbers: a shake draws nothing from the game's randomness
};

}  // namespace engine
