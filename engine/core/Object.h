// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is really destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  std::string name;

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return _id; }
  // How many objects (game objects and components) were ever made and destroyed: a frame where
  // neither moves creates and frees nothing in the object model.
  static uint64_t createdCount();
  static uint64_t destroyedCount();
  const std::shared_ptr<LifeToken>& life() const { return _life; }
  bool IsAlive() const { return _life->alive; }

 protected:
  void MarkDead() { _life->alive = false; }

 private:
  friend class World;
  std::shared_ptr<LifeToken> _life;
  uint64_t _id;
};

}  // namespace engine
