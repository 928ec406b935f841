// SPDX-License-Identifier: MIT
#include "engine/core/Registry.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {
// Checks that asking a registry for the first active instance agrees with a scan at each stage of
// the objects' lives. Instances enter Registry<Counter> in their constructor and leave it in their
// destructor, so the registry also holds hidden ones and ones waiting to be destroyed, and the
// lookup has to pass over them.
struct Counter : Component {
  Counter() { Registry<Counter>::Add(this); }
  ~Counter() override { Registry<Counter>::Remove(this); }
};
struct BigCounter : Counter {};
}  // namespace

// FirstActive finds what FindObjectOfType finds, as instances are made, hidden, destroyed and
// made again: the first made of those that live on an active object and are not being destroyed.
TEST_F(CoreTest, FirstActiveFindsWhatTheScanFinds) {
  auto expectSame = [](const char* when) {
    EXPECT_EQ(FirstActive<Counter>(), FindObjectOfType<Counter>()) << when;
  };
  expectSame("none yet");
  EXPECT_EQ(FirstActive<Counter>(), nullptr);

  auto& a = GameObject::Create("A");
  auto& b = GameObject::Create("B");
  auto& child = GameObject::Create("Child", &b.transform);
  // Made in the order B, child, A although object A is the oldest, so the order of the components
  // decides, not that of the objects.
  Counter& onB = b.AddComponent<Counter>();
  BigCounter& onChild = child.AddComponent<BigCounter>();
  Counter& onA = a.AddComponent<Counter>();
  expectSame("three, the one on B made first");
  EXPECT_EQ(FirstActive<Counter>(), &onB);

  b.SetActive(false);
  expectSame("B hidden, with its child");
  EXPECT_EQ(FirstActive<Counter>(), &onA);
  b.SetActive(true);
  // The child is hidden because its counter, made second, would otherwise be found before the one
  // on A.
  child.SetActive(false);
  Destroy(onB);
  expectSame("the first one being destroyed");
  EXPECT_EQ(FirstActive<Counter>(), &onA);
  Frame();
  expectSame("the first one gone");
  child.SetActive(true);
  expectSame("the child shown again: a subclass counts");
  EXPECT_EQ(FirstActive<Counter>(), &onChild);

  Destroy(child);
  Destroy(a);
  Frame();
  expectSame("all gone");
  EXPECT_EQ(FirstActive<Counter>(), nullptr);
  EXPECT_TRUE(Registry<Counter>::All().empty()) << "each instance leaves the registry with its object";
  Counter& again = GameObject::Create("C").AddComponent<Counter>();
  expectSame("one made again");
  EXPECT_EQ(FirstActive<Counter>(), &again);
}
