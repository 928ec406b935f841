// SPDX-License-Identifier: MIT
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Invoker.h"
#include "engine/time/Routine.h"

namespace engine {

// Passes a component's requests on to the shared services that carry them out: enabling to World,
// routines to Scheduler, delayed calls to Invoker. Only the table of named methods is kept in the
// component itself. transform, CompareTag and StartCoroutine dereference _go, which starts as
// null, so they need a component that is already attached to an object.
Component::~Component() = default;

Transform& Component::transform() const {
  return _go->transform;
}

void Component::SetEnabled(bool on) {
  World::Get().SetEnabled(*this, on);
}

bool Component::CompareTag(std::string_view tag) const {
  return _go->tag == tag;
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!_go->activeInHierarchy()) {
    // As the common engines do: an inactive object cannot run routines.
    auto s = std::make_shared<RoutineState>();
    // The caller still gets a usable handle, already marked done, and the routine never reaches
    // the scheduler.
    s->done = true;
    return s;
  }
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& c) {
  // This only sets a flag in the shared state; a null handle is ignored.
  if (c) c->stopRequested = true;
}

void Component::StopAllCoroutines() {
  Scheduler::Get().StopOwner(*this);
}

void Component::RegisterMethod(std::string name, std::function<void()> fn) {
  // The table is allocated at the first registration, so components without named methods carry
  // just a null pointer. Registering a name again replaces its function.
  if (!_methods) _methods = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  (*_methods)[std::move(name)] = std::move(fn);
}

bool Component::HasMethod(std::string_view name) const {
  return _methods && _methods->count(std::string(name));
}

bool Component::CallMethod(std::string_view name) {
  if (!_methods) return false;
  auto it = _methods->find(std::string(name));
  if (it == _methods->end()) return false;
  auto fn = it->second;  // the call may register or replace methods
  fn();
  return true;
}

void Component::Invoke(std::string_view name, float seconds) {
  Invoker::Get().Add(*this, name, seconds, 0);
}

void Component::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
  Invoker::Get().Add(*this, name, seconds, repeatRate);
}

void Component::CancelInvoke() {
  Invoker::Get().Cancel(*this, {});
}
void Component::CancelInvoke(std::string_view name) {
  Invoker::Get().Cancel(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
  return Invoker::Get().IsPending(*this, name);
}

}  // namespace engine
