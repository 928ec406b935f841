// SPDX-License-Identifier: MIT
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {
struct Marker : Component {
  int id = 0;
};
struct Other : Component {};
}  // namespace

// The look-ups that fill a kept list answer as the ones that return a fresh list: the list is
// cleared first, found objects come parents first, inactive branches and destroyed parts are left out.
TEST_F(CoreTest, LookUpsIntoKeptListsMatchTheFreshLists) {
  auto& a = GameObject::Create("A");
  a.tag = "Enemy";
  auto& a1 = GameObject::Create("A1", &a.transform);
  a1.tag = "Enemy";
  auto& hidden = GameObject::Create("Hidden", &a.transform);
  hidden.tag = "Enemy";
  hidden.SetActive(false);
  auto& b = GameObject::Create("B");
  b.tag = "Player";
  a.AddComponent<Marker>().id = 1;
  a.AddComponent<Other>();
  auto& dropped = a.AddComponent<Marker>();
  dropped.id = 2;
  a.AddComponent<Marker>().id = 3;
  Frame();
  DestroyImmediate(a1);  // a child goes at once

  struct Case {
    const char* tag;
    std::vector<std::string> names;
  };
  const Case cases[] = {{"Enemy", {"A"}}, {"Player", {"B"}}, {"Nobody", {}}};
  std::vector<GameObject*> kept{&b, &b, &b};  // stale entries from an earlier call
  for (const Case& c : cases) {
    GameObject::FindGameObjectsWithTag(c.tag, kept);
    std::vector<std::string> names;
    for (GameObject* g : kept) names.push_back(g->name);
    EXPECT_EQ(names, c.names) << c.tag;
    EXPECT_EQ(kept, GameObject::FindGameObjectsWithTag(c.tag)) << c.tag;
    GameObject* first = GameObject::FindWithTag(c.tag);
    EXPECT_EQ(first, kept.empty() ? nullptr : kept.front()) << c.tag;
  }

  Destroy(dropped);
  std::vector<int> ids;
  a.ForEachComponent<Marker>([&](Marker& m) { ids.push_back(m.id); });
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "a destroyed component stays until the frame ends";
  Frame();
  ids.clear();
  a.ForEachComponent<Marker>([&](Marker& m) { ids.push_back(m.id); });
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  EXPECT_EQ(a.GetComponents<Marker>().size(), 2u);

  std::vector<Marker*> markers{nullptr};
  FindObjectsOfType<Marker>(markers);
  EXPECT_EQ(markers, FindObjectsOfType<Marker>());
  EXPECT_EQ(markers.size(), 2u);
  a.GetComponentsInChildren<Marker>(markers);
  EXPECT_EQ(markers, a.GetComponentsInChildren<Marker>());
}
