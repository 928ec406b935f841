// SPDX-License-Identifier: MIT
// The character's animations, the chain-and-ball set and the seven ball skins' glows.
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeRenderer.h"
#include "game/player/BallTrail.h"
#include "game/player/ChainBall.h"
#include "game/player/ChainRenderer.h"

namespace {

using engine::GameObject;
using engine::Resources;

// Two looping states share one bool: setting "Walk" leads from Idle to Walk and clearing it leads
// back. "Walk" names both a state and the parameter, so a rename must keep the conditions in step
// with AddBool. Skin "21" reads its frames from "Art/Player/Skin21/".
std::shared_ptr<engine::AnimatorController> SkinController(const std::string& skin) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "PlayerSkin" + skin;
  std::string base = "Art/Player/Skin" + skin + "/";
  c->AddState("Idle", engine::AnimationClip::FromFrames(base + "idle", 4, 6, true));
  c->AddState("Walk", engine::AnimationClip::FromFrames(base + "walk", 6, 12, true));
  c->AddBool("Walk");
  c->AddTransition("Idle", "Walk", {{"Walk", true}});
  c->AddTransition("Walk", "Idle", {{"Walk", false}});
  return c;
}

// The work is done by the constructor of the one global object, so the four skins are registered
// during static initialisation. Each factory keeps its own std::string copy of the skin id and
// builds the controller when it is called.
struct SkinControllers {
  SkinControllers() {
    for (const char* skin : {"21", "22", "23", "24"})
      engine::AnimatorControllers::Register(std::string("Anim/PlayerSkin") + skin,
                                            [s = std::string(skin)] { return SkinController(s); });
  }
} skinControllers;

// One chain-ball set: root, "RopeSolver/Chain" with the rope, and "Ball".
engine::PrefabRegistration newBall("Prefabs/Player/NewBall", [](GameObject& root) {
  root.name = "NewBall";
  // The ball is made before the chain because the rope's far end and ChainBall both need it.
  GameObject& ballObj = GameObject::Create("Ball", &root.transform);
  // The ball starts 2.0 below the root while the rope's rest length is 2.2, so the chain begins
  // with 0.2 to spare.
  ballObj.transform.localPosition = {0, -2.0f};
  auto& sr = ballObj.AddComponent<engine::SpriteRenderer>();
  sr.sprite = Resources::Load<engine::Sprite>("Art/Player/11");
  sr.sortingOrder = playercontent::kSortBall;
  auto& rb = ballObj.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Dynamic;
  // The floor is seen from above, so neither the ball nor the rope may fall; the rope's
  // gravityScale is 0 for the same reason.
  rb.gravityScale = 0;
  rb.mass = 1.5f;
  rb.linearDrag = 0.6f;  // a thrown ball slows down and comes to rest on the floor
  rb.freezeRotation = true;
  // Continuous collision detection, so that a fast ball does not pass through a thin collider
  // between two physics steps.
  rb.isBullet = true;
  auto& col = ballObj.AddComponent<engine::CircleCollider2D>();
  col.radius = 0.4f;
  col.bounciness = 0.5f;

  GameObject& solver = GameObject::Create("RopeSolver", &root.transform);
  GameObject& chain = GameObject::Create("Chain", &solver.transform);
  // The rope, its cursor and its renderer are handed on by address while more components are added
  // to the same object, so AddComponent must not move the components already there.
  auto& rope = chain.AddComponent<engine::Rope>();
  rope.particleCount = 14;
  rope.restLength = 2.2f;
  rope.damping = 1.2f;
  rope.gravityScale = 0;
  // A thumb circling the stick runs the character round a circle smaller than the chain; the
  // slack chain's grip drags the ball after it until the chain is taut and the ball orbits.
  rope.slackGrip = 6;
  rope.slackGripSpeed = 3;
  rope.slackFrom = 0.8f;
  // The near end gets no target in this template; only the far end is bound here, to the ball.
  auto& nearEnd = chain.AddComponent<engine::RopeAttachment>();
  nearEnd.end = engine::RopeAttachment::End::Near;
  nearEnd.type = engine::RopeAttachment::Type::Static;
  auto& farEnd = chain.AddComponent<engine::RopeAttachment>();
  farEnd.end = engine::RopeAttachment::End::Far;
  farEnd.type = engine::RopeAttachment::Type::Dynamic;
  farEnd.SetTarget(ballObj);
  auto& cursor = chain.AddComponent<engine::RopeCursor>();
  cursor.rope = &rope;
  auto& links = chain.AddComponent<engine::RopeRenderer>();
  links.rope = &rope;
  links.linkSpacing = 0.2f;
  auto& draw = chain.AddComponent<game::ChainRenderer>();
  // Despite its name this field takes the RopeRenderer, not the Rope itself.
  draw.rope = &links;
  draw.linkSprite = Resources::Load<engine::Sprite>("Art/Player/chain_link");
  // The chain's order 29 is below the player's 30 and the ball's 32, so the links pass under both.
  draw.sortingOrder = playercontent::kSortChain;

  auto& ball = ballObj.AddComponent<game::ChainBall>();
  ball.rope = &rope;
  ball.cursor = &cursor;
  // These three effects are looked up by name, so they must be registered by the time this builder
  // runs.
  ball.attackEffect = engine::Prefabs::Get("Prefabs/Effect/BallHitEffect");
  ball.firePathEffect = engine::Prefabs::Get("Prefabs/Effect/FirePath");
  ball.ballBomb = engine::Prefabs::Get("Prefabs/Effect/BallBomb");
  ball.attackClip = Resources::Load<engine::AudioClip>("Music/BallHit");
  ball.throwClip = Resources::Load<engine::AudioClip>("Music/Throw");
});

// Glow and trail of each ball skin, tinted to the skin's colour.
struct BallEffects {
  BallEffects() {
    static const std::pair<const char*, unsigned> kSkins[] = {
        {"11", 0xffd36b}, {"12", 0x7fe3ff}, {"13", 0xff7b6b}, {"14", 0xa8ff7f},
        {"15", 0xd79bff}, {"16", 0xffa64a}, {"17", 0xfff4a8}};
    // Each row becomes one prefab: "11" gives "Prefabs/BallEffect/11" with the picture
    // "Art/BallEffect/11". The builder captures skin and tint by value because both are locals of
    // a single loop pass.
    for (auto [id, rgb] : kSkins) {
      std::string skin = id;
      engine::Color tint = engine::Color::Hex(rgb);
      engine::Prefabs::Register("Prefabs/BallEffect/" + skin, [skin, tint](GameObject& root) {
        root.name = "BallEffect" + skin;
        auto& glow = root.AddComponent<engine::SpriteRenderer>();
        glow.sprite = Resources::Load<engine::Sprite>("Art/BallEffect/" + skin);
        // White keeps the picture's own colours and only thins it to 85 %; the skin's tint goes to
        // the trail alone.
        glow.color = engine::Color::White().WithAlpha(0.85f);
        // Both layers hang off kSortBall: the glow at 31 is just under the ball, and the trail at
        // 30 is under the glow, level with kSortPlayer.
        glow.sortingOrder = playercontent::kSortBall - 1;
        auto& trail = root.AddComponent<game::BallTrail>();
        trail.sprite = Resources::Load<engine::Sprite>("Art/BallEffect/" + skin);
        trail.color = tint;
        trail.sortingOrder = playercontent::kSortBall - 2;
      });
    }
  }
} ballEffects;

}  // namespace
