#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/routine_runner.h"

namespace ostov {

World::World()
    : routines_(std::make_unique<RoutineRunner>(*this)), persistent_(std::make_unique<Scene>(*this, "Persistent")) {}

World::~World() {
  tearingDown_ = true;
  // Every object gets its disable and destroy hooks, then goes while the world is whole.
  auto tearDown = [this](Scene& scene) {
    while (scene.RootCount() > 0) DestroyNow(scene.Root(scene.RootCount() - 1));
  };
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) tearDown(**it);
  tearDown(*persistent_);
  scenes_.clear();
  persistent_.reset();
}

// Scenes.

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  if (active_ == nullptr) active_ = scenes_.back().get();
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->Name() == name && !s->Unloading()) return s.get();
  return nullptr;
}

Scene& World::ActiveScene() const {
  if (active_ == nullptr) throw std::logic_error("no scene is loaded");
  return *active_;
}

void World::SetActiveScene(Scene& scene) {
  if (&scene == persistent_.get()) throw std::invalid_argument("the persistent scene cannot be the active one");
  active_ = &scene;
}

void World::UnloadScene(Scene& scene) {
  if (&scene == persistent_.get()) throw std::invalid_argument("the persistent scene is never unloaded");
  if (scene.unloading_) return;
  scene.unloading_ = true;
  if (active_ == &scene) {
    active_ = nullptr;
    for (const auto& s : scenes_)
      if (!s->Unloading()) {
        active_ = s.get();
        break;
      }
  }
}

void World::MakePersistent(Object& object) {
  Object* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  Scene& from = root->GetScene();
  if (&from == persistent_.get()) return;
  auto it = std::find_if(from.roots_.begin(), from.roots_.end(), [&](const auto& p) { return p.get() == root; });
  persistent_->roots_.push_back(std::move(*it));
  from.roots_.erase(it);
  root->SetSceneRecursive(*persistent_);
}

std::vector<const Scene*> World::SearchOrder() const {
  std::vector<const Scene*> out;
  for (const auto& s : scenes_)
    if (!s->Unloading()) out.push_back(s.get());
  out.push_back(persistent_.get());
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

World::Batch::Batch(World& world) : world_(&world) { ++world_->batchDepth_; }

World::Batch::~Batch() {
  if (--world_->batchDepth_ > 0) return;
  // Awakes may open batches of their own and queue more.
  while (!world_->pendingAwake_.empty()) {
    std::vector<Handle<Component>> pending;
    pending.swap(world_->pendingAwake_);
    for (const auto& h : pending)
      if (Component* c = h.Get()) world_->Refresh(*c);
  }
}

void World::Register(Component& component) {
  component.world_ = this;
  component.slot_ = static_cast<int>(components_.size());
  components_.push_back(&component);
  Refresh(component);
}

void World::Release(Component& component) {
  routines_->StopAll(component);
  if (component.slot_ >= 0 && component.slot_ < static_cast<int>(components_.size()))
    components_[static_cast<size_t>(component.slot_)] = nullptr;
  component.slot_ = -1;
}

void World::Refresh(Component& c) {
  const Object& object = *c.object_;
  if (c.destroying_ || object.destroyed_) return;
  const bool active = object.ActiveInHierarchy();
  if (active && !c.awake_) {
    if (batchDepth_ > 0) {
      pendingAwake_.emplace_back(&c);
      return;
    }
    c.awake_ = true;
    const Handle<Component> alive(&c);
    Invoke(c, &Component::Awake, "Awake");
    if (!alive) return;
  }
  // Routines live while their object is active; disabling the component alone leaves them.
  if (!active) routines_->StopAll(c);
  const bool want = active && c.enabled_ && c.awake_;
  if (want && !c.enableNotified_) {
    c.enableNotified_ = true;
    if (!c.started_) pendingStart_.emplace_back(&c);
    Invoke(c, &Component::OnEnable, "OnEnable");
  } else if (!want && c.enableNotified_) {
    c.enableNotified_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
}

void World::RefreshTree(Object& object) {
  std::vector<Handle<Component>> components;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components_) components.emplace_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (const auto& h : components)
    if (Component* c = h.Get()) Refresh(*c);
}

namespace {

// Inside a catch block: logs what was thrown, with where and what was running.
void ReportFailure(const Object* where, std::string_view what) {
  const std::string path = where != nullptr ? where->Path() : std::string("(no object)");
  try {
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
    ReportFailure(component.object_, component.TypeName() + " " + name);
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
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  destroyComponents_.emplace_back(&component);
}

void World::TearDown(Object& object) {
  // Every object below first learns it is going, and only then does anything go.
  std::vector<Handle<Object>> tree;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    o->destroying_ = true;
    o->destroyed_ = true;
    tree.emplace_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (const auto& h : tree) {
    if (Object* o = h.Get()) {
      std::vector<Handle<Component>> list;
      for (const auto& c : o->components_) list.emplace_back(c.get());
      for (const auto& hc : list) {
        Component* c = hc.Get();
        if (c == nullptr || !c->enableNotified_) continue;
        c->enableNotified_ = false;
        Invoke(*c, &Component::OnDisable, "OnDisable");
      }
    }
  }
  for (const auto& h : tree) {
    if (Object* o = h.Get()) {
      std::vector<Handle<Component>> list;
      for (const auto& c : o->components_) list.emplace_back(c.get());
      for (const auto& hc : list) {
        Component* c = hc.Get();
        if (c == nullptr || c->destroying_) continue;
        c->destroying_ = true;
        routines_->StopAll(*c);
        if (c->awake_) Invoke(*c, &Component::OnDestroy, "OnDestroy");
      }
    }
  }
}

void World::DestroyNow(Object& object) {
  const Handle<Object> alive(&object);
  TearDown(object);
  if (!alive) return;
  // A hook may have moved the object; take it from wherever it is now.
  auto& list = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  std::unique_ptr<Object> owned = std::move(*it);
  list.erase(it);
}

void World::DestroyNow(Component& component) {
  const Handle<Component> alive(&component);
  if (component.enableNotified_) {
    component.enableNotified_ = false;
    Invoke(component, &Component::OnDisable, "OnDisable");
    if (!alive) return;
  }
  if (!component.destroying_) {
    component.destroying_ = true;
    routines_->StopAll(component);
    if (component.awake_) Invoke(component, &Component::OnDestroy, "OnDestroy");
    if (!alive) return;
  }
  auto& list = component.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
}

void World::FlushDestruction() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty() ||
         std::any_of(scenes_.begin(), scenes_.end(), [](const auto& s) { return s->Unloading(); })) {
    std::vector<Handle<Component>> components;
    components.swap(destroyComponents_);
    for (const auto& h : components)
      if (Component* c = h.Get()) DestroyNow(*c);
    std::vector<Handle<Object>> objects;
    objects.swap(destroyObjects_);
    for (const auto& h : objects)
      if (Object* o = h.Get()) DestroyNow(*o);
    for (size_t i = 0; i < scenes_.size();) {
      Scene& s = *scenes_[i];
      if (!s.Unloading()) {
        ++i;
        continue;
      }
      while (s.RootCount() > 0) DestroyNow(s.Root(s.RootCount() - 1));
      scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void World::Compact() {
  size_t out = 0;
  for (Component* c : components_) {
    if (c == nullptr) continue;
    c->slot_ = static_cast<int>(out);
    components_[out++] = c;
  }
  components_.resize(out);
}

}  // namespace ostov
