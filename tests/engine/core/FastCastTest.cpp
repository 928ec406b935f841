// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"

using namespace engine;

namespace {

struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Sized {
  virtual ~Sized() = default;
  double size = 0;
};
struct Base : Component {};
struct Leaf : Base {};
// Its Listener part sits past the Component part: a cross cast with an offset.
struct Both : Base, Sized, Listener {};
struct Lone : Component, Listener {};

// Many kinds, more than one table holds: the ones past its room take the general cast.
template <int N>
struct Many : Component {
  int n = N;
};
template <int... N>
void AddMany(std::vector<std::unique_ptr<Component>>& out, std::integer_sequence<int, N...>) {
  (out.push_back(std::make_unique<Many<N>>()), ...);
}

template <class T>
void ExpectAsDynamicCast(const std::vector<std::unique_ptr<Component>>& objects, const char* what) {
  // Twice: the first cast of each kind fills the table, the second reads it.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < objects.size(); ++i)
      EXPECT_EQ(FastCast<T>(objects[i].get()), dynamic_cast<T*>(objects[i].get()))
          << what << ", object " << i << ", pass " << pass;
}

}  // namespace

// Every cast answers as dynamic_cast does: down, across to a second base at an offset, to a kind
// the object is not, to the object's own base, and for null.
TEST(FastCast, AnswersAsDynamicCast) {
  std::vector<std::unique_ptr<Component>> objects;
  objects.push_back(std::make_unique<Base>());
  objects.push_back(std::make_unique<Leaf>());
  objects.push_back(std::make_unique<Both>());
  objects.push_back(std::make_unique<Lone>());
  objects.push_back(std::make_unique<Component>());
  AddMany(objects, std::make_integer_sequence<int, 80>{});
  ExpectAsDynamicCast<Base>(objects, "Base");
  ExpectAsDynamicCast<Leaf>(objects, "Leaf");
  ExpectAsDynamicCast<Both>(objects, "Both");
  ExpectAsDynamicCast<Listener>(objects, "Listener");
  ExpectAsDynamicCast<Sized>(objects, "Sized");
  ExpectAsDynamicCast<Many<3>>(objects, "Many<3>");
  ExpectAsDynamicCast<Many<79>>(objects, "Many<79>");
  ExpectAsDynamicCast<Component>(objects, "Component");

  Listener* heard = FastCast<Listener>(objects[2].get());
  ASSERT_NE(heard, nullptr);
  heard->heard = 7;
  EXPECT_EQ(static_cast<Both*>(objects[2].get())->heard, 7) << "the cast points into the object itself";
  EXPECT_NE(static_cast<void*>(heard), static_cast<void*>(objects[2].get()))
      << "the fixture casts at an offset";
  EXPECT_EQ(FastCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
}
