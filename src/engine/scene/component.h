#pragma once
// The base of every behaviour attached to an object. The world calls the hooks:
//   Awake      once, when the component exists and its object is first active
//   OnEnable   each time it becomes enabled and active
//   Start      once, after every Awake of its batch and before its first frame
//   FixedUpdate, Update, LateUpdate   each physics step, frame and late frame while enabled
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, before it goes (only if it was awake)

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace ostov {

class Object;
class World;
struct TypeInfo;
struct FrameClock;

class Component : public Trackable {
 public:
  ~Component() override;

  Object& GetObject() const { return *_object; }
  World& GetWorld() const { return *_world; }
  // The registered description of this component's type; null for an unregistered type.
  const TypeInfo* Type() const { return _type; }
  // The registered type name, or "component" for an unregistered type.
  std::string TypeName() const;
  const FrameClock& Clock() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool ActiveAndEnabled() const;
  bool Started() const { return _started; }

  // Runs the routine's first step at once; it then steps with the frames until it ends, is
  // stopped, or this component goes or its object turns inactive. Refused on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // The templates this component may make in play (an impact's dust, a hit marker), named by
  // path, so that a scene's load can build what drawing them needs before the first shot.
  virtual void TemplatesMadeInPlay(std::vector<std::string>& /*paths*/) const {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;
  friend class RoutineRunner;

  Object* _object = nullptr;
  World* _world = nullptr;
  const TypeInfo* _type = nullptr;
  int _slot = -1;  // index in the world's component list
  bool _enabled = true;
  bool _awake = false;
  bool _enableNotified = false;  // OnEnable called and OnDisable not yet
  bool _started = false;
  bool _destroying = false;
  int _routines = 0;  // routines running on it
};

}  // namespace ostov
