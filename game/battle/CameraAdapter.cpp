// SPDX-License-Identifier: MIT
#include "game/battle/CameraAdapter.h"

#include <string>

#include "engine/io/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace game {

using engine::Debug;

// Enlarges the orthographic size when the visible world width falls short of devWidth. Start
// measures the width and leaves the camera untouched if it suffices, otherwise it takes the size
// from FittedSize.
float CameraAdapter::FittedSize(float size, float screenWidth, float screenHeight, float devWidth) {
  float aspect = screenWidth / screenHeight;
  // The size is half the visible height: size 5 at aspect 0.45 shows 4.5 units, so a devWidth of 5
  // needs about 5.56.
  float width = 2 * size * aspect;
  return width < devWidth ? devWidth / (aspect * 2) : size;
}

void CameraAdapter::Start() {
  auto* cam = GetComponent<engine::Camera>();
  if (!cam) return;
  float w = static_cast<float>(engine::Screen::pixelWidth());
  float h = static_cast<float>(engine::Screen::pixelHeight());
  Debug::Log("screenHeight = " + std::to_string(engine::Screen::pixelHeight()));
  float width = 2 * cam->orthographicSize * (w / h);
  Debug::Log("cameraWidth = " + std::to_string(width));
  if (width < devWidth) {
    float size = FittedSize(cam->orthographicSize, w, h, devWidth);
    Debug::Log("new orthographicSize = " + std::to_string(size));
    cam->orthographicSize = size;
  }
}

}  // namespace game
