// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/SelfRegistered.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonResets.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace {
// Counts its own constructions; the counter is atomic because constructions on several threads
// could overlap if the singleton did not prevent it.
struct Counted : game::Singleton<Counted> {
  static inline std::atomic<int> made{0};
  Counted() { ++made; }
};
struct ServiceA : game::MonoSingleton<ServiceA> {
  int value = 0;
};
struct ServiceB : game::MonoSingleton<ServiceB> {};
struct Plain : game::Singleton<Plain> {
  int value = 0;
};
// The kShippedData mark makes ResetAll leave this instance alone; Plain is the same without the
// mark and is made anew.
struct Shipped : game::Singleton<Shipped> {
  static constexpr bool kShippedData = true;
  int value = 0;
};
// Registers itself in Awake with the default handling of a duplicate, by which the later
// component's whole object is destroyed.
struct Model : game::SelfRegistered<Model> {
  int value = 0;
  void Awake() override { Register(); }
};
// Asks for the milder handling: a duplicate loses only its component and the object stays.
struct LoneModel : game::SelfRegistered<LoneModel> {
  void Awake() override { Register(Duplicate::DestroysComponent); }
};
}  // namespace

TEST(Singleton, FirstCallersOnSeveralThreadsAgreeOnOneInstance) {
  // One slot per thread, sized beforehand, lets the threads write without a lock; the vector must
  // not grow while they run.
  std::vector<Counted*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = &Counted::Instance(); });
  // Joining comes before the reads, so all the slots are written by then.
  for (auto& t : threads) t.join();
  for (Counted* p : seen) EXPECT_EQ(p, &Counted::Instance());
  EXPECT_EQ(Counted::made.load(), 1);
}

class MonoSingletonTest : public datatest::DataTest {};

TEST_F(MonoSingletonTest, TwoSingletonsShareTheKeptObjectAcrossSceneLoads) {
  engine::SceneManager::Register(1, "OpenScene", [] { engine::GameObject::Create("HomeThing"); });
  ServiceA& a = ServiceA::Instance();
  ServiceB& b = ServiceB::Instance();
  EXPECT_EQ(&a.gameObject(), &b.gameObject());
  EXPECT_EQ(a.gameObject().name, "SingletonMono");
  // The value shows that the instance itself came through the load, and not a fresh one at the
  // same address.
  a.value = 7;

  engine::SceneManager::LoadScene(1);
  Frame();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "OpenScene");
  EXPECT_EQ(&ServiceA::Instance(), &a);
  EXPECT_EQ(ServiceA::Instance().value, 7);
  EXPECT_EQ(&ServiceB::Instance(), &b);
  EXPECT_NE(engine::GameObject::Find("SingletonMono"), nullptr);
}

TEST_F(MonoSingletonTest, HandPlacedComponentIsIgnored) {
  engine::GameObject& placed = engine::GameObject::Create("Canvas");
  ServiceA& byHand = placed.AddComponent<ServiceA>();
  ServiceA& inst = ServiceA::Instance();
  // Instance() does not adopt a component placed by hand but makes its own on the shared object.
  EXPECT_NE(&inst, &byHand);
  EXPECT_EQ(inst.gameObject().name, "SingletonMono");
}

TEST_F(MonoSingletonTest, UsesAnExistingSingletonMonoObject) {
  engine::GameObject& existing = engine::GameObject::Create("SingletonMono");
  // The shared object is found by its name, so one that already exists is used and no second is
  // created.
  EXPECT_EQ(&ServiceB::Instance().gameObject(), &existing);
}

TEST_F(MonoSingletonTest, ASelfRegisteredDuplicateGoesAndLeavesTheFirstInPlace) {
  engine::GameObject& first = engine::GameObject::Create("First");
  Model& kept = first.AddComponent<Model>();
  engine::GameObject& second = engine::GameObject::Create("Second");
  second.AddComponent<Model>();
  engine::GameObject& third = engine::GameObject::Create("Third");
  third.AddComponent<LoneModel>();
  engine::GameObject& fourth = engine::GameObject::Create("Fourth");
  fourth.AddComponent<LoneModel>();
  // After this frame the second object is gone and its reference must not be used; fourth stays
  // usable because only its component was removed.
  Frame();
  EXPECT_EQ(&Model::Instance(), &kept);
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "a duplicate takes its object along";
  ASSERT_NE(engine::GameObject::Find("Fourth"), nullptr) << "or, when it says so, only itself";
  EXPECT_EQ(fourth.GetComponent<LoneModel>(), nullptr);
  EXPECT_EQ(LoneModel::Registered(), third.GetComponent<LoneModel>());

  engine::Destroy(first);
  Frame();
  EXPECT_FALSE(Model::HasInstance());
  // Once the registered component is destroyed, Instance() throws and creates no replacement,
  // unlike the MonoSingleton kind, which makes its instance on demand.
  EXPECT_THROW(Model::Instance(), engine::NullRefError);
}

// What a test leaves in any kind of singleton is gone for the next one; only the shipped tables stay.
TEST_F(MonoSingletonTest, ResetAllLeavesEveryKindAsNeverMadeButTheShippedTables) {
  Plain::Instance().value = 3;
  Shipped::Instance().value = 4;
  ServiceA::Instance().value = 5;
  engine::GameObject& old = engine::GameObject::Create("Old");
  old.AddComponent<Model>().value = 6;

  // Only the singletons are reset, not the world, so the registration that the old Model took has
  // to be cleared here for the new one to be accepted.
  game::SingletonResets::ResetAll();
  engine::GameObject::Create("New").AddComponent<Model>();
  Frame();

  EXPECT_EQ(Plain::Instance().value, 0);
  EXPECT_EQ(Shipped::Instance().value, 4);
  EXPECT_EQ(ServiceA::Instance().value, 0);
  ASSERT_TRUE(Model::HasInstance()) << "the next one registers instead of going as a duplicate";
  EXPECT_EQ(Model::Instance().value, 0);
  EXPECT_EQ(Model::Instance().gameObject().name, "New");
}
