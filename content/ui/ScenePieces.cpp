// SPDX-License-Identifier: MIT
#include "content/ui/ScenePieces.h"

#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/screens/SceneFadeInOut.h"

namespace content::ui {

using engine::GameObject;

// Assembles a scene's standing objects in code: the camera, the audio sources with their manager,
// the layered canvas and the fade overlay. The builders share no state with one another; the
// canvas and the fader get their rects from the UiKit helpers. What comes back refers to objects
// just created in the scene, so callers can go on adding to them.
GameObject& BuildMenuCamera() {
  GameObject& go = GameObject::Create("Main Camera");
  go.tag = "MainCamera";
  auto& cam = go.AddComponent<engine::Camera>();
  cam.orthographicSize = 5;
  cam.backgroundColor = engine::Color::Hex(0x1b2233);
  return go;
}

GameObject& BuildAudioManager(const std::string& music) {
  GameObject& go = GameObject::Create("AudioManager");
  GameObject& musicGo = GameObject::Create("Music", &go.transform);
  auto& bg = musicGo.AddComponent<engine::AudioSource>();
  bg.clip = engine::Resources::Load<engine::AudioClip>(music);
  bg.loop = true;
  bg.playOnAwake = false;                 // the registered manager starts it; a duplicate must stay silent
  bg.bus = engine::MixStage::Bus::Music;  // ducked under the effects, on the music volume
  // No clip is given to this source, and its bus stays at the component's default, unlike the
  // music source above.
  GameObject& fxGo = GameObject::Create("Effects", &go.transform);
  auto& fx = fxGo.AddComponent<engine::AudioSource>();
  fx.playOnAwake = false;
  auto& manager = go.AddComponent<game::AudioManager>();
  manager.audioBg = bg;
  manager.audioClip = fx;
  return go;
}

SceneCanvas BuildSceneCanvas(bool withHud) {
  SceneCanvas c;
  c.canvas = &RootCanvas("Canvas", 0);
  // Siblings draw in creation order, so this sequence puts dialogs over the HUD and pop-ups over
  // both. Without a HUD, c.hud stays null.
  if (withHud) c.hud = &StretchNode("Hud", c.canvas->transform);
  c.dlg = &StretchNode("Dlg", c.canvas->transform);
  c.pop = &StretchNode("Pop", c.canvas->transform);
  return c;
}

GameObject& BuildFader() {
  // 1000 sorts above the 0 of the scene's canvas, so the image covers dialogs and pop-ups too.
  GameObject& canvas = RootCanvas("Fader", 1000);
  GameObject& go = StretchNode("Image", canvas.transform);
  auto& img = go.AddComponent<engine::RawImage>();
  img.color = engine::Color::Black();  // opaque at first: every scene fades in
  auto& fader = go.AddComponent<game::SceneFadeInOut>();
  fader.bgm = engine::Resources::Load<engine::AudioClip>("Music/HomeBgm");
  fader.bgm1 = engine::Resources::Load<engine::AudioClip>("Music/BattleBgm");
  return go;
}

}  // namespace content::ui
