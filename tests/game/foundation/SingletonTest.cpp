#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/Singleton.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace {
struct Counted : game::Singleton<Counted> {
  static inline std::atomic<int> made{0};
  Counted() { ++made; }
};
struct ServiceA : game::MonoSingleton<ServiceA> {
  int value = 0;
};
struct ServiceB : game::MonoSingleton<ServiceB> {};
}  // namespace

TEST(Singleton, FirstCallersOnSeveralThreadsAgreeOnOneInstance) {
  std::vector<Counted*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = &Counted::Instance(); });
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
  EXPECT_NE(&inst, &byHand);
  EXPECT_EQ(inst.gameObject().name, "SingletonMono");
}

TEST_F(MonoSingletonTest, UsesAnExistingSingletonMonoObject) {
  engine::GameObject& existing = engine::GameObject::Create("SingletonMono");
  EXPECT_EQ(&ServiceB::Instance().gameObject(), &existing);
}
