#pragma once
// The world: the loaded scenes and the frame loop. Time is injected: the caller steps frames
// with the real or a virtual frame time, and subsystems (physics, rendering, the preferences
// commit) plug into the loop through hooks without the world knowing them.
//
// One frame: FrameStart hooks; starts; physics steps (FixedUpdate, then PhysicsStep hooks) as the
// accumulated scaled time allows; Update; routines; LateUpdate; BeforeRender, Render, AfterRender
// hooks; end-of-frame routines; deferred destruction and unloading; FrameEnd hooks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/frame_clock.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace ostov {

class RoutineRunner;

enum class FramePhase { FrameStart, PhysicsStep, BeforeRender, Render, AfterRender, FrameEnd };

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Scenes. The first scene created becomes the active one; new objects go to the active scene.
  Scene& CreateScene(std::string name);
  Scene* FindScene(std::string_view name) const;
  Scene& ActiveScene() const;
  // The active scene, or null when no scene is loaded.
  Scene* ActiveSceneIfAny() const { return _active; }
  void SetActiveScene(Scene& scene);
  int SceneCount() const { return static_cast<int>(_scenes.size()); }
  Scene& SceneAt(int index) const { return *_scenes.at(static_cast<size_t>(index)); }
  // Destroys the scene's objects at the end of the frame, then drops the scene.
  void UnloadScene(Scene& scene);
  // Objects that survive every unload live here.
  Scene& PersistentScene() const { return *_persistent; }
  // Moves a root object (or the root above it) into the persistent scene.
  void MakePersistent(Object& object);

  Object& CreateObject(std::string name, Object* parent = nullptr);

  // Destruction waits for the end of the frame; the Now forms act at once (not from inside a
  // callback of the object being destroyed).
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);

  // Searches over every loaded scene in load order, the persistent scene last.
  Object* Find(std::string_view path, bool includeInactive = false) const;
  std::vector<Object*> FindWithTag(std::string_view tag, bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Scene* s : SearchOrder())
      for (T* t : s->FindAll<T>(includeInactive)) out.push_back(t);
    return out;
  }
  template <typename T>
  T* FindFirst(bool includeInactive = false) const {
    for (const Scene* s : SearchOrder())
      if (T* t = s->FindFirst<T>(includeInactive)) return t;
    return nullptr;
  }

  // While a batch is open, new components are not awoken; closing the last batch wakes them in
  // creation order. Loading and cloning build whole trees and set their fields inside one.
  class Batch {
   public:
    explicit Batch(World& world);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    World* _world;
  };

  // The frame loop.
  void Step(float deltaTime);
  const FrameClock& Clock() const { return _clock; }
  void SetTimeScale(float scale);
  // s of scaled time per physics step, at least kMinFixedDeltaTime.
  void SetFixedDeltaTime(float seconds);
  static constexpr float kMinFixedDeltaTime = 1e-6F;
  void SetMaximumDeltaTime(float seconds);

  // A hook receives the frame's scaled delta (the fixed step for PhysicsStep). Returns an id
  // for RemoveHook.
  int AddHook(FramePhase phase, std::function<void(float)> hook);
  void RemoveHook(int id);
  RoutineRunner& Routines() { return *_routines; }

  // Runs once at the end of the current frame (or of the next one, outside a frame).
  void AtEndOfFrame(std::function<void()> action);

  // Runs a callback on behalf of `where` (may be null); an exception leaving it is logged with
  // the object's path and what was running, and swallowed. False when it threw.
  static bool Guarded(const Object* where, std::string_view what, const std::function<void()>& callback);

 private:
  friend class Object;
  friend class Component;

  struct Hook {
    int Id;
    FramePhase Phase;
    std::function<void(float)> Callback;
  };

  std::vector<const Scene*> SearchOrder() const;
  void Register(Component& component);
  void Release(Component& component);
  // Brings a component's awake and enabled state in line with its object.
  void Refresh(Component& component);
  void RefreshTree(Object& object);
  void RunStarts();
  void RunPhase(void (Component::*hook)(), const char* name);
  void RunHooks(FramePhase phase, float dt);
  void FlushDestruction();
  void TearDown(Object& object);
  void Invoke(Component& component, void (Component::*hook)(), const char* name);
  void Compact();

  FrameClock _clock;
  std::unique_ptr<RoutineRunner> _routines;
  double _accumulator = 0;
  std::vector<Component*> _components;  // creation order; a destroyed one leaves a null
  std::vector<Handle<Component>> _pendingAwake;
  std::vector<Handle<Component>> _pendingStart;
  std::vector<Handle<Object>> _destroyObjects;
  std::vector<Handle<Component>> _destroyComponents;
  std::vector<std::function<void()>> _endOfFrame;
  std::vector<Hook> _hooks;
  int _nextHook = 1;
  int _batchDepth = 0;
  bool _tearingDown = false;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  Scene* _active = nullptr;
};

}  // namespace ostov
