// SPDX-License-Identifier: MIT
#include "engine/core/Object.h"

namespace engine {

namespace {
// Numbers objects from 1 upward and counts destructions; the destructor clears the shared life
// token, so surviving Refs read as null.
uint64_t g_nextId = 1;
uint64_t g_destroyed = 0;
}  // namespace

Object::Object() : _life(std::make_shared<LifeToken>()), _id(g_nextId++) {}

Object::~Object() {
  _life->alive = false;
  ++g_destroyed;
}

uint64_t Object::createdCount() {
  return g_nextId - 1;
}
uint64_t Object::destroyedCount() {
  return g_destroyed;
}

}  // namespace engine
