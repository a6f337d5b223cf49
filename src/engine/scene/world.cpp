/*
 * Keeps the scenes and a flat table of components, and moves components through awake, enable,
 * disable and destroy. Register enters a component in the table and hands it to Refresh, which
 * compares its object's state with flags on the component and calls the hooks that are due.
 * Destroy only queues; FlushDestruction drains the queues through DestroyNow, which runs the hooks
 * first and frees the memory last. Hooks can create or destroy other objects, so lists of handles
 * are copied before hooks run and each handle is looked up again before use.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/routine_runner.h"

namespace ostov {

World::World()
    : _routines(std::make_unique<RoutineRunner>(*this)), _persistent(std::make_unique<Scene>(*this, "Persistent")) {}

// Scenes go newest first and the persistent scene last, so hooks of ordinary objects still find
// the persistent ones in place.
World::~World() {
  _tearingDown = true;
  // Every object gets its disable and destroy hooks, then goes while the world is whole.
  auto tearDown = [this](Scene& scene) {
    while (scene.RootCount() > 0) DestroyNow(scene.Root(scene.RootCount() - 1));
  };
  for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) tearDown(**it);
  tearDown(*_persistent);
  _scenes.clear();
  _persistent.reset();
}

// Scenes.

Scene& World::CreateScene(std::string name) {
  _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
  if (_active == nullptr) _active = _scenes.back().get();
  return *_scenes.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : _scenes)
    if (s->Name() == name && !s->Unloading()) return s.get();
  return nullptr;
}

Scene& World::ActiveScene() const {
  if (_active == nullptr) throw std::logic_error("no scene is loaded");
  return *_active;
}

void World::SetActiveScene(Scene& scene) {
  if (&scene == _persistent.get()) throw std::invalid_argument("the persistent scene cannot be the active one");
  _active = &scene;
}

void World::UnloadScene(Scene& scene) {
  if (&scene == _persistent.get()) throw std::invalid_argument("the persistent scene is never unloaded");
  if (scene._unloading) return;
  // Only a mark: FlushDestruction does the work. It is set before the search below so that this
  // scene cannot be picked as its own successor.
  scene._unloading = true;
  if (_active == &scene) {
    _active = nullptr;
    for (const auto& s : _scenes)
      if (!s->Unloading()) {
        _active = s.get();
        break;
      }
  }
}

void World::MakePersistent(Object& object) {
  Object* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  Scene& from = root->GetScene();
  if (&from == _persistent.get()) return;
  auto it = std::find_if(from._roots.begin(), from._roots.end(), [&](const auto& p) { return p.get() == root; });
  // Only the owning pointer moves, so plain pointers to the object stay good. The early return
  // above ensures two different lists, so this push_back cannot invalidate the iterator erased
  // next.
  _persistent->_roots.push_back(std::move(*it));
  from._roots.erase(it);
  root->SetSceneRecursive(*_persistent);
}

std::vector<const Scene*> World::SearchOrder() const {
  std::vector<const Scene*> out;
  for (const auto& s : _scenes)
    if (!s->Unloading()) out.push_back(s.get());
  out.push_back(_persistent.get());
  return out;
}

Object& World::CreateObject(std::string name, Object* parent) {
  if (parent != nullptr) return parent->GetScene().CreateObject(std::move(name), parent);
  return ActiveScene().CreateObject(std::move(name));
}

Object* World::Find(std::string_view path, bool includeInactive) const {
  for (const Scene* s : SearchOrder())
    if (Object* o = s->Find(path, includeInactive)) return o;
  return nullptr;
}

std::vector<Object*> World::FindWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Object*> out;
  for (const Scene* s : SearchOrder())
    for (Object* o : s->FindWithTag(tag, includeInactive)) out.push_back(o);
  return out;
}

// Components' lives.

World::Batch::Batch(World& world) : _world(&world) { ++_world->_batchDepth; }

World::Batch::~Batch() {
  if (--_world->_batchDepth > 0) return;
  // Awakes may open batches of their own and queue more.
  while (!_world->_pendingAwake.empty()) {
    std::vector<Handle<Component>> pending;
    pending.swap(_world->_pendingAwake);
    for (const auto& h : pending)
      if (Component* c = h.Get()) _world->Refresh(*c);
  }
}

void World::Register(Component& component) {
  component._world = this;
  component._slot = static_cast<int>(_components.size());
  _components.push_back(&component);
  Refresh(component);
}

void World::Release(Component& component) {
  _routines->StopAll(component);
  // The entry becomes null rather than being erased, so the slots of later components stay right
  // until Compact renumbers them. A second call finds slot -1 and touches nothing.
  if (component._slot >= 0 && component._slot < static_cast<int>(_components.size()))
    _components[static_cast<size_t>(component._slot)] = nullptr;
  component._slot = -1;
}

void World::Refresh(Component& c) {
  const Object& object = *c._object;
  // TearDown marks the whole tree destroyed before it runs a hook, so a hook that causes a Refresh
  // cannot wake or enable something on its way out.
  if (c._destroying || object._destroyed) return;
  const bool active = object.ActiveInHierarchy();
  if (active && !c._awake) {
    if (_batchDepth > 0) {
      _pendingAwake.emplace_back(&c);
      return;
    }
    // Set before the call, so a Refresh from inside Awake does not call it again. An Awake that
    // throws still counts: Invoke logs it and the steps below go on.
    c._awake = true;
    const Handle<Component> alive(&c);
    Invoke(c, &Component::Awake, "Awake");
    if (!alive) return;
  }
  // Routines live while their object is active; disabling the component alone leaves them.
  if (!active) _routines->StopAll(c);
  const bool want = active && c._enabled && c._awake;
  if (want && !c._enableNotified) {
    // The flag remembers which hook was called last, which keeps OnEnable and OnDisable
    // alternating however often Refresh is called.
    c._enableNotified = true;
    if (!c._started) _pendingStart.emplace_back(&c);
    Invoke(c, &Component::OnEnable, "OnEnable");
  } else if (!want && c._enableNotified) {
    c._enableNotified = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
}

void World::RefreshTree(Object& object) {
  std::vector<Handle<Component>> components;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->_components) components.emplace_back(c.get());
    // Children are pushed in reverse so that they pop in order, parents first: a root A with
    // children B and C, where B has D, gives A, B, D, C.
    for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
  }
  for (const auto& h : components)
    if (Component* c = h.Get()) Refresh(*c);
}

namespace {

// Inside a catch block: logs what was thrown, with where and what was running.
void ReportFailure(const Object* where, std::string_view what) {
  const std::string path = where != nullptr ? where->Path() : std::string("(no object)");
  try {
    // Rethrows the exception being handled to sort it by type; it is caught again just below. With
    // no exception in flight a bare throw ends the program.
    throw;
  } catch (const std::exception& e) {
    Log::Error("{}: {} failed: {}", path, what, e.what());
  } catch (...) {
    Log::Error("{}: {} failed", path, what);
  }
}

}  // namespace

void World::Invoke(Component& component, void (Component::*hook)(), const char* name) {
  try {
    (component.*hook)();
  } catch (...) {
    ReportFailure(component._object, component.TypeName() + " " + name);
  }
}

bool World::Guarded(const Object* where, std::string_view what, const std::function<void()>& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    ReportFailure(where, what);
  }
  return false;
}

// Destruction.

void World::Destroy(Object& object) {
  if (object._destroying) return;
  object._destroying = true;
  _destroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component._destroying) return;
  // _destroying stays unset here because DestroyNow would take it as a sign that OnDestroy has
  // been dealt with. A component queued twice still goes once: after its removal the second handle
  // is empty.
  _destroyComponents.emplace_back(&component);
}

void World::TearDown(Object& object) {
  // Every object below first learns it is going, and only then does anything go.
  std::vector<Handle<Object>> tree;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // An object whose teardown has begun is left out with its subtree, so a DestroyNow from inside
    // a hook does not run the hooks twice.
    if (o->_destroyed) continue;
    o->_destroying = true;
    o->_destroyed = true;
    tree.emplace_back(o);
    for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
  }
  for (const auto& h : tree) {
    if (Object* o = h.Get()) {
      std::vector<Handle<Component>> list;
      for (const auto& c : o->_components) list.emplace_back(c.get());
      for (const auto& hc : list) {
        Component* c = hc.Get();
        if (c == nullptr || !c->_enableNotified) continue;
        c->_enableNotified = false;
        Invoke(*c, &Component::OnDisable, "OnDisable");
      }
    }
  }
  for (const auto& h : tree) {
    if (Object* o = h.Get()) {
      std::vector<Handle<Component>> list;
      for (const auto& c : o->_components) list.emplace_back(c.get());
      for (const auto& hc : list) {
        Component* c = hc.Get();
        if (c == nullptr || c->_destroying) continue;
        c->_destroying = true;
        _routines->StopAll(*c);
        if (c->_awake) Invoke(*c, &Component::OnDestroy, "OnDestroy");
      }
    }
  }
}

void World::DestroyNow(Object& object) {
  const Handle<Object> alive(&object);
  TearDown(object);
  if (!alive) return;
  // A hook may have moved the object; take it from wherever it is now.
  auto& list = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  // The pointer is taken out before the erase, so the object's destructor runs when this function
  // returns, with the list already in order.
  std::unique_ptr<Object> owned = std::move(*it);
  list.erase(it);
}

void World::DestroyNow(Component& component) {
  const Handle<Component> alive(&component);
  if (component._enableNotified) {
    component._enableNotified = false;
    Invoke(component, &Component::OnDisable, "OnDisable");
    if (!alive) return;
  }
  if (!component._destroying) {
    component._destroying = true;
    _routines->StopAll(component);
    if (component._awake) Invoke(component, &Component::OnDestroy, "OnDestroy");
    if (!alive) return;
  }
  auto& list = component._object->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
}

void World::FlushDestruction() {
  while (!_destroyObjects.empty() || !_destroyComponents.empty() ||
         std::any_of(_scenes.begin(), _scenes.end(), [](const auto& s) { return s->Unloading(); })) {
    std::vector<Handle<Component>> components;
    components.swap(_destroyComponents);
    for (const auto& h : components)
      if (Component* c = h.Get()) DestroyNow(*c);
    std::vector<Handle<Object>> objects;
    objects.swap(_destroyObjects);
    for (const auto& h : objects)
      if (Object* o = h.Get()) DestroyNow(*o);
    // No step forward after an erase: with A, B, C and B unloading at index 1, C slides into index
    // 1 and is looked at next. An index also survives a hook that creates a scene and makes the
    // vector grow.
    for (size_t i = 0; i < _scenes.size();) {
      Scene& s = *_scenes[i];
      if (!s.Unloading()) {
        ++i;
        continue;
      }
      while (s.RootCount() > 0) DestroyNow(s.Root(s.RootCount() - 1));
      _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void World::Compact() {
  size_t out = 0;
  for (Component* c : _components) {
    if (c == nullptr) continue;
    // Creation order is kept: a, null, b becomes a, b, and b's slot goes from 2 to 1. Writing
    // never overtakes reading, so no unread entry is lost.
    c->_slot = static_cast<int>(out);
    _components[out++] = c;
  }
  _components.resize(out);
}

}  // namespace ostov
