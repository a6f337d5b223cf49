#pragma once
// Builds objects from resolved specs through the type registry: objects, then components,
// then every field (so references may point at objects written later), all inside one batch so
// that nothing wakes before the whole tree is there. Objects that stand on the ground are set on
// it after their components woke and before they start.

#include <functional>
#include <vector>

#include "engine/content/spec.h"
#include "engine/scene/value_traits.h"
#include "engine/scene/world.h"

namespace ostov {

class Resources;

// Height of the ground in metres at a world x and z.
using GroundHeight = std::function<float(float x, float z)>;

class Builder {
 public:
  // `ground` is read when the objects are set on it, after their components woke: a component
  // that provides the ground may install it from its Awake.
  Builder(World& world, Resources& resources, const GroundHeight& ground)
      : _world(&world), _resources(&resources), _ground(&ground) {}

  // Builds the specs as roots of `scene`, or under `parent`; returns the objects made for them.
  // Throws ContentError naming file and line, and then leaves nothing behind.
  std::vector<Object*> Build(Scene& scene, Object* parent, const std::vector<ObjectSpec>& specs);
  // The same without waking anything: every object is gone again when it returns. For checks.
  void Try(Scene& scene, const std::vector<ObjectSpec>& specs);

 private:
  struct Pending {
    Component* Made;
    const ComponentSpec* Spec;
    Object* Owner;
    Object* Scope;  // the template instance it belongs to, or null
  };

  void Fill(Object& object, const ObjectSpec& spec, Object* scope);
  void SetFields();
  Value Convert(const DataNode& node, const ValueType& type, const Pending& at);
  Value ConvertCall(const DataNode& node, const Pending& at);
  Object& Resolve(const DataNode& node, const Pending& at);
  void MakeAll(Scene& scene, Object* parent, const std::vector<ObjectSpec>& specs);

  World* _world;
  Resources* _resources;
  const GroundHeight* _ground;
  std::vector<Pending> _pending;
  std::vector<Object*> _roots;
  std::vector<std::pair<Handle<Object>, const ObjectSpec*>> _grounded;
};

}  // namespace ostov
