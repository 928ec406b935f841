#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : _life(std::make_shared<LifeToken>()), _id(g_nextId++) {}

Object::~Object() {
  _life->alive = false;
}

}  // namespace engine
