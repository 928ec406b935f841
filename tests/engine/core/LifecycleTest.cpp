// SPDX-License-Identifier: MIT
#include "engine/core/Prefabs.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

// Checks the object lifecycle, destruction, scene loads, look-ups, transforms and frame hooks by
// running whole frames through the CoreTest fixture. Recorder's shared log shows the order of
// calls, while Ref shows when an object is really gone. Destruction and requested scene loads take
// effect at the end of a frame, so several tests look once before Frame and again after it. The
// component kinds near the end override different hooks; their hook masks are checked at compile
// time and their call order at run time.
TEST_F(CoreTest, LifecycleOrderForAnActiveObject) {
  Recorder::log.clear();
  auto& go = GameObject::Create("A");
  auto& r = go.AddComponent<Recorder>();
  EXPECT_EQ(Recorder::log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Frame();
  EXPECT_EQ(Recorder::log.size(), 4u);
  EXPECT_EQ(Recorder::log[2], "r:Start");
  EXPECT_EQ(Recorder::log[3], "r:Update");
  Destroy(go);
  EXPECT_TRUE(Ref<Recorder>(r));  // still there until the end of the frame
  Frame();
  EXPECT_EQ(Recorder::log.back(), "r:OnDestroy");
  EXPECT_EQ(Recorder::log[Recorder::log.size() - 2], "r:OnDisable");
}

TEST_F(CoreTest, TemplateFieldsSetAfterInstantiateAreSeenByStart) {
  // The builder names the recorders after AddComponent returns. If Awake ran at once, the log
  // would show the default name "r" instead of "tpl" and "child".
  Prefabs::Register("Prefabs/Test/Rec", [](GameObject& root) {
    auto& r = root.AddComponent<Recorder>();
    r.tagName = "tpl";
    r.field = 1;
    auto& child = GameObject::Create("Child", &root.transform);
    child.AddComponent<Recorder>().tagName = "child";
  });
  Recorder::log.clear();
  GameObject& go = Instantiate(Resources::Load<GameObject>("Prefabs/Test/Rec"));
  EXPECT_EQ(go.name, "Rec(Clone)");
  // Awake ran after the builder finished: parents first, with the builder's values.
  ASSERT_GE(Recorder::log.size(), 4u);
  // Each object logs Awake and then OnEnable, so the parent fills entries 0 and 1 and the child
  // begins at 2.
  EXPECT_EQ(Recorder::log[0], "tpl:Awake");
  EXPECT_EQ(Recorder::log[2], "child:Awake");
  // Start waits for the next frame, so it sees 42 and not the builder's 1.
  go.GetComponent<Recorder>()->field = 42;  // the creator sets a field in the same frame
  Frame();
  EXPECT_EQ(go.GetComponent<Recorder>()->fieldSeenInStart, 42);
  EXPECT_EQ(go.GetComponent<Recorder>()->updates, 1);
  ASSERT_NE(go.transform.Find("Child"), nullptr);
}

TEST_F(CoreTest, UnknownTemplateLogsAndYieldsNull) {
  Debug::Capture cap;
  Prefab p = Resources::Load<GameObject>("Prefabs/Nope");
  EXPECT_FALSE(p);
  EXPECT_TRUE(cap.Contains("Prefabs/Nope"));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivation) {
  Recorder::log.clear();
  auto& parent = GameObject::Create("P");
  parent.SetActive(false);
  auto& child = GameObject::Create("C", &parent.transform);
  // The child itself was never switched off; its inactive parent alone holds back Awake.
  auto& r = child.AddComponent<Recorder>();
  Frame();
  EXPECT_TRUE(Recorder::log.empty());
  EXPECT_EQ(r.updates, 0);
  parent.SetActive(true);
  EXPECT_EQ(Recorder::log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Frame();
  EXPECT_EQ(r.updates, 1);
  parent.SetActive(false);
  EXPECT_EQ(Recorder::log.back(), "r:OnDisable");
  Frame();
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(GameObject::Find("P/C"), nullptr);  // inactive objects are not found by path
  parent.SetActive(true);
  EXPECT_EQ(GameObject::Find("P/C"), &child);
}

TEST_F(CoreTest, RefIsNullAfterDeferredDestroyAndChecksDereference) {
  auto& parent = GameObject::Create("P");
  auto& child = GameObject::Create("C", &parent.transform);
  auto& comp = child.AddComponent<Recorder>();
  Ref<GameObject> pr(parent), cr(child);
  Ref<Recorder> rr(comp);
  // Destroying the parent takes the child and the child's component with it, so all three
  // references must turn null together.
  Destroy(parent);
  EXPECT_TRUE(pr && cr && rr);
  Frame();
  EXPECT_FALSE(pr);
  EXPECT_FALSE(cr);
  EXPECT_FALSE(rr);
  EXPECT_THROW((void)rr->field, NullRefError);
}

TEST_F(CoreTest, DestroyWithDelayUsesGameTime) {
  auto& go = GameObject::Create("D");
  Ref<GameObject> r(go);
  Destroy(go, 0.5f);
  // Sixty frames are one real second, twice the delay, but with the time scale at zero no game
  // time passes.
  Time::timeScale = 0;
  Frames(60);
  EXPECT_TRUE(r);
  Time::timeScale = 1;
  // 29 frames make 0.483 s, just short of the delay, and three more make 0.533 s. The margin keeps
  // the test clear of rounding at frame 30.
  Frames(29);
  EXPECT_TRUE(r);
  Frames(3);
  EXPECT_FALSE(r);
}

TEST_F(CoreTest, DestroyDuringUpdateAndOnDestroySpawningAreSafe) {
  // Creates an object while destroyed ones are being removed, so the world must cope with growing
  // in the middle of its own flush.
  struct Spawner : Component {
    void OnDestroy() override { GameObject::Create("Spawned"); }
  };
  struct Killer : Component {
    Ref<GameObject> victim;
    // Destroys another object and then its own from inside the update loop. Both are only marked,
    // so this component stays valid until the call returns.
    void Update() override {
      if (victim) Destroy(*victim);
      Destroy(gameObject());
    }
  };
  auto& victim = GameObject::Create("V");
  victim.AddComponent<Spawner>();
  auto& k = GameObject::Create("K");
  k.AddComponent<Killer>().victim = Ref<GameObject>(victim);
  Frame();
  EXPECT_EQ(GameObject::Find("V"), nullptr);
  EXPECT_EQ(GameObject::Find("K"), nullptr);
  EXPECT_NE(GameObject::Find("Spawned"), nullptr);
}

TEST_F(CoreTest, DontDestroyOnLoadSurvivesSceneLoads) {
  SceneManager::Register(0, "A", [] { GameObject::Create("InA"); });
  SceneManager::Register(1, "B", [] { GameObject::Create("InB"); });
  SceneManager::LoadNow(0);
  auto& keeper = GameObject::Create("Keeper");
  GameObject::Create("KeeperChild", &keeper.transform);
  // Only the root is marked; the child survives because it hangs below it.
  DontDestroyOnLoad(keeper);
  SceneManager::LoadScene(1);
  EXPECT_NE(GameObject::Find("InA"), nullptr);  // deferred to the end of the frame
  Frame();
  EXPECT_EQ(GameObject::Find("InA"), nullptr);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper/KeeperChild"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(CoreTest, HeldAsyncLoadActivatesOnlyWhenAllowed) {
  SceneManager::Register(0, "Loading", [] {});
  SceneManager::Register(1, "Home", [] { GameObject::Create("HomeRoot"); });
  SceneManager::LoadNow(0);
  auto op = SceneManager::LoadSceneAsync(1);
  // While activation is held, progress stops at 0.9 and the old scene stays active, however many
  // frames pass. Once it is allowed, a single frame finishes the load.
  op->allowSceneActivation = false;
  Frames(30);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(CoreTest, FindByPathTagAndType) {
  auto& canvas = GameObject::Create("Canvas");
  auto& pop = GameObject::Create("Pop", &canvas.transform);
  pop.tag = "Enemy";
  pop.AddComponent<Recorder>();
  EXPECT_EQ(GameObject::Find("Canvas/Pop"), &pop);
  EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), &pop);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), pop.GetComponent<Recorder>());
}

TEST_F(CoreTest, WorldTransformsFollowParents) {
  auto& a = GameObject::Create("A");
  a.transform.localPosition = {10, 0};
  a.transform.localRotation = 90;
  a.transform.localScale = {2, 2};
  auto& b = GameObject::Create("B", &a.transform);
  b.transform.localPosition = {1, 0};
  // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's (10, 0) to (10, 2).
  Vector2 p = b.transform.position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // Takes a world position, so the parent's transform must be undone: the offset (-10, 0) turns
  // back to (0, 10) and halves to a local (0, 5).
  b.transform.SetPosition({0, 0});
  EXPECT_NEAR(b.transform.position().x, 0, 1e-4);
  EXPECT_NEAR(b.transform.position().y, 0, 1e-4);
  // Passing true keeps the world placement: the local position becomes the world one, and the
  // parent's scale of 2 moves into the object's own.
  b.transform.SetParent(nullptr, true);
  EXPECT_NEAR(b.transform.localPosition.x, 0, 1e-4);
  EXPECT_NEAR(b.transform.lossyScale().x, 2, 1e-4);
}

TEST_F(CoreTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Debug::Capture cap;
  // Made before the recorder, so its exception comes first and the recorder's count shows that the
  // loop went on.
  GameObject::Create("T").AddComponent<Thrower>();
  auto& r = GameObject::Create("R").AddComponent<Recorder>();
  Frame();
  EXPECT_TRUE(cap.Contains("boom"));
  EXPECT_EQ(r.updates, 1);
}

namespace {
struct Ticks : Component {
  static inline std::vector<std::string> log;
  std::string who;
};
struct Updates : Ticks {
  void Update() override { log.push_back(who + ":Update"); }
};
struct UpdatesToo : Updates {};  // inherits the override
struct LateOnly : Ticks {
  void LateUpdate() override { log.push_back(who + ":LateUpdate"); }
};
// Adds a hook of its own to the inherited LateUpdate, so its mask must hold both bits.
struct FixedAndLate : LateOnly {
  void FixedUpdate() override { log.push_back(who + ":FixedUpdate"); }
};
// The empty body still counts: the mask records that a hook is overridden, not what it does.
struct Hears : Ticks {
  void OnTriggerEnter2D(Collider2D&) override {}
};
using Hooks = GameObject;
static_assert(Hooks::HooksOf<Component>() == 0);
static_assert(Hooks::HooksOf<Ticks>() == 0);
static_assert(Hooks::HooksOf<UpdatesToo>() == Hooks::kUpdateHook);
static_assert(Hooks::HooksOf<FixedAndLate>() == (Hooks::kFixedUpdateHook | Hooks::kLateUpdateHook));
static_assert(Hooks::HooksOf<Hears>() == Hooks::kTriggerEnterHook);
}  // namespace

// The frame phases call each hook a kind overrides, its own or inherited, in the order the
// components were made, across destruction and the world's compaction, and skip the rest.
TEST_F(CoreTest, FramePhasesCallTheHooksEachKindOverrides) {
  Ticks::log.clear();
  auto& go = GameObject::Create("A");
  go.AddComponent<Ticks>().who = "plain";
  go.AddComponent<UpdatesToo>().who = "inherited";
  auto& gone = go.AddComponent<Updates>();
  gone.who = "gone";
  go.AddComponent<FixedAndLate>().who = "both";
  go.AddComponent<LateOnly>().who = "late";
  // A frame of exactly one fixed step gives one FixedUpdate each time and leaves nothing in the
  // accumulator.
  const double step = Time::fixedDeltaTime;
  Frame(step);
  // Entries group by phase first and by creation order within a phase. "plain" is absent because
  // it overrides no hook.
  const std::vector<std::string> frame = {"both:FixedUpdate", "inherited:Update", "gone:Update",
                                          "both:LateUpdate", "late:LateUpdate"};
  EXPECT_EQ(Ticks::log, frame);
  Destroy(gone);
  Frame(step);  // the destroyed one still runs in the frame it is destroyed in
  Ticks::log.clear();
  // Added after the destroyed component has been removed, so it must run behind the older
  // "inherited" although a place before it in the list was freed.
  go.AddComponent<Updates>().who = "new";
  Frame(step);
  EXPECT_EQ(Ticks::log, (std::vector<std::string>{"both:FixedUpdate", "inherited:Update", "new:Update",
                                                  "both:LateUpdate", "late:LateUpdate"}));
}
