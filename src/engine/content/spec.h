#pragma once
// What a scene or template file describes, with templates and generated rows and scatters
// already resolved: the objects to build, their components and the fields to set.
//
// An object entry (a template file is one, a scene file lists them under `objects`):
//
//   name: Gate
//   use: Props/Fence          # a template to start from (`extends` says the same)
//   tags: [Target]
//   layer: 8
//   active: false
//   position: [0, 0, 12]      # metres, in the parent's space
//   rotation: [0, 90, 0]      # Euler degrees
//   scale: 2                  # or [x, y, z]
//   ground: true              # y is a height above the ground under the object
//   components:
//     Door: {Speed: 2}        # or a list of one-key maps when a type repeats;
//                             # `enabled: false` starts a component disabled
//   children:
//     - name: Lid             # a child of the template of that name is changed, not added
//   row: {count: 10, spacing: [2, 0, 0]}
//   scatter: {count: 200, area: [100, 80], seed: 7, gap: 3, turn: true, scale: [0.8, 1.2]}

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/data.h"

namespace ostov {

class Resources;

struct ComponentSpec {
  std::string Type;
  DataNode Fields;  // a map from field name to its value as written
  DataNode At;      // where the component was written
};

struct ObjectSpec {
  std::string Name;
  DataNode At;
  std::vector<std::string> Tags;
  int Layer = 0;
  bool Active = true;
  Vec3 Position{0, 0, 0};
  Quat Rotation{1, 0, 0, 0};
  Vec3 Scale{1, 1, 1};
  bool Ground = false;
  bool InstanceRoot = false;  // made from a template: its own references resolve inside it first
  std::vector<ComponentSpec> Components;
  std::vector<ObjectSpec> Children;
};

struct SceneSpec {
  std::string Name;
  std::string File;
  std::vector<ObjectSpec> Objects;
};

// Reads template and scene files through the resources (kinds "template" and "scene").
class SpecReader {
 public:
  explicit SpecReader(Resources& resources) : _resources(&resources) {}

  // A template by resource path, resolved and cached.
  std::shared_ptr<const ObjectSpec> Template(const std::string& path, const DataNode& usedAt);
  // The objects one entry makes: one, or many for a row or a scatter.
  std::vector<ObjectSpec> Entry(const DataNode& entry);
  SceneSpec Scene(const DataNode& file, const std::string& name);
  // Whether a file holds a scene (a list of objects) rather than a template.
  static bool IsScene(const DataNode& file) { return file.Has("objects"); }
  void Clear() { _templates.clear(); }

 private:
  ObjectSpec Single(const DataNode& entry);
  void Apply(ObjectSpec& spec, const DataNode& entry);
  std::vector<ObjectSpec> Generate(const ObjectSpec& prototype, const DataNode& rule, bool scatter);

  Resources* _resources;
  std::vector<std::pair<std::string, std::shared_ptr<const ObjectSpec>>> _templates;
  std::vector<std::string> _reading;  // the chain of templates being read, to catch a loop
};

}  // namespace ostov
