// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct LifeToken;

// Delayed calls by name (Component::Invoke), in game time; a call whose owner is gone is dropped.
class Invoker {
 public:
  static Invoker& Get();
  void Add(Component& owner, std::string_view method, float delay, float repeat);
  void Cancel(const Component& owner, std::string_view method);  // empty: all of the owner's
  bool IsPending(const Component& owner, std::string_view method) const;
  void Run();
  void Clear() { _calls.clear(); }

 private:
  struct Call {
    Component* owner;
    std::shared_ptr<LifeToken> life;
    std::string method;
    double due;
    float repeat;
    bool cancelled = false;
  };
  std::vector<Call> _calls;
};

}  // namespace engine
