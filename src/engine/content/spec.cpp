/*
 * Turns parsed YAML nodes into object and scene specs, with templates, overrides and generated
 * copies all resolved into plain values. Scene passes each listed object to Entry, which gets one
 * spec from Single and hands it to Generate when a row or scatter is asked for. Single starts from
 * a copy of the base template, if there is one, and Apply writes the entry's own keys over it.
 * Apply returns to Entry for new children and Template returns to Single for the file it reads, so
 * templates can nest. Finished templates and the keys still being read are kept in the reader
 * across these calls.
 */
#include "engine/content/spec.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/base/random.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

// Apply rejects a key that is not listed here, so a new key has to be added to this list as well
// as read. Some are read elsewhere: Base takes "use" and "extends", Entry takes "row" and
// "scatter".
constexpr std::array kEntryKeys = {"name",     "use",   "extends", "tags",       "layer",    "active", "position",
                                   "rotation", "scale", "ground",  "components", "children", "row",    "scatter"};

Vec3 ReadVec3(const DataNode& node) {
  if (!node.IsList() || node.Items.size() != 3) throw ContentError(node, "expected three numbers [x, y, z]");
  return Vec3(node.Items[0].Float(), node.Items[1].Float(), node.Items[2].Float());
}

Vec2 ReadVec2(const DataNode& node) {
  if (!node.IsList() || node.Items.size() != 2) throw ContentError(node, "expected two numbers");
  return Vec2(node.Items[0].Float(), node.Items[1].Float());
}

// (type, fields) pairs in the order written, from the map form or the list-of-maps form.
std::vector<std::pair<std::string, const DataNode*>> ComponentEntries(const DataNode& node) {
  // The pointers lead into `node`, which must outlive the result. A type with nothing after it has
  // a null node for its fields, which is accepted and sets none.
  std::vector<std::pair<std::string, const DataNode*>> out;
  auto take = [&](const DataNode& map) {
    for (const auto& [type, fields] : map.Entries) {
      if (!fields.IsNull() && !fields.IsMap()) throw ContentError(fields, "the fields of " + type + " must be a map");
      out.emplace_back(type, &fields);
    }
  };
  if (node.IsMap()) {
    take(node);
  } else if (node.IsList()) {
    for (const DataNode& item : node.Items) {
      if (!item.IsMap() || item.Entries.size() != 1)
        throw ContentError(item, "each component in a list is a map of one type to its fields");
      take(item);
    }
  } else if (!node.IsNull()) {
    throw ContentError(node, "components are a map of type to fields");
  }
  return out;
}

// Where a node was written, without its contents.
DataNode Location(const DataNode& node) {
  DataNode out;
  out.File = node.File;
  out.Line = node.Line;
  return out;
}

// When an entry has both keys, "use" wins and "extends" is not looked at. Null means the object
// starts from an empty spec.
const DataNode* Base(const DataNode& entry) {
  const DataNode* use = entry.Find("use");
  return use != nullptr ? use : entry.Find("extends");
}

}  // namespace

// Reads a template once and keeps it under its normalised path, so "Props\Crate" and "props/crate"
// share one spec. Errors about finding the template are placed at `usedAt`, the line that asked
// for it; errors inside it name the template's own file.
std::shared_ptr<const ObjectSpec> SpecReader::Template(const std::string& path, const DataNode& usedAt) {
  const std::string key = Resources::Normalize(path);
  for (const auto& [k, spec] : _templates)
    if (k == key) return spec;
  // If a uses b and b has a child using a, the keys being read are a, b when a is asked for again.
  // Throwing here stops what would be endless recursion.
  if (std::find(_reading.begin(), _reading.end(), key) != _reading.end())
    throw ContentError(usedAt, "the template " + path + " uses itself");
  const auto file = _resources->Resolve(path, "template");
  if (!file) throw ContentError(usedAt, "no template " + path);
  const std::string shown = std::filesystem::relative(*file, _resources->Root()).generic_string();
  const DataNode data = LoadData(*file, "content/" + shown);
  if (!data.IsMap()) throw ContentError(data, "a template is a map");
  _reading.push_back(key);
  ObjectSpec spec;
  try {
    spec = Single(data);
  } catch (...) {
    // A key left behind by a failed read would make the next request for this template report that
    // it uses itself, hiding the real error.
    _reading.pop_back();
    throw;
  }
  _reading.pop_back();
  // Only a name written in this file counts. One inherited from a base template gives way to the
  // file's own name.
  if (!data.Has("name")) spec.Name = file->stem().string();
  spec.InstanceRoot = true;
  _templates.emplace_back(key, std::make_shared<const ObjectSpec>(std::move(spec)));
  return _templates.back().second;
}

ObjectSpec SpecReader::Single(const DataNode& entry) {
  if (!entry.IsMap()) throw ContentError(entry, "an object is a map");
  ObjectSpec spec;
  if (const DataNode* base = Base(entry)) {
    // This is a copy, so the overrides applied below never reach the shared template.
    spec = *Template(base->String(), *base);
    spec.InstanceRoot = true;
  }
  // The copied spec still carries the template's place; from here on it names the entry that used
  // it.
  spec.At = Location(entry);
  Apply(spec, entry);
  return spec;
}

std::vector<ObjectSpec> SpecReader::Entry(const DataNode& entry) {
  // The entry is resolved in full first, so each copy in a row or scatter carries the same
  // overrides, components and children.
  ObjectSpec spec = Single(entry);
  const DataNode* row = entry.Find("row");
  const DataNode* scatter = entry.Find("scatter");
  if (row != nullptr && scatter != nullptr) throw ContentError(entry, "an object is a row or a scatter, not both");
  if (row != nullptr) return Generate(spec, *row, false);
  if (scatter != nullptr) return Generate(spec, *scatter, true);
  std::vector<ObjectSpec> out;
  out.push_back(std::move(spec));
  return out;
}

// Writes only the keys the entry has; the rest keep what the base gave. It also runs on inherited
// children, so it must not reset a field whose key is absent.
void SpecReader::Apply(ObjectSpec& spec, const DataNode& entry) {
  for (const auto& [key, value] : entry.Entries)
    if (std::find(kEntryKeys.begin(), kEntryKeys.end(), key) == kEntryKeys.end())
      throw ContentError(value, "unknown key " + key);
  if (const DataNode* n = entry.Find("name")) spec.Name = n->String();
  if (const DataNode* n = entry.Find("tags")) {
    // Tags replace the inherited list rather than add to it, so an empty list removes them all.
    spec.Tags.clear();
    if (n->IsScalar())
      spec.Tags.push_back(n->String());
    else
      for (const DataNode& t : n->Items) spec.Tags.push_back(t.String());
  }
  if (const DataNode* n = entry.Find("layer")) {
    spec.Layer = n->Int();
    if (spec.Layer < 0 || spec.Layer > 31) throw ContentError(*n, "a layer is 0 to 31");
  }
  if (const DataNode* n = entry.Find("active")) spec.Active = n->Bool();
  if (const DataNode* n = entry.Find("position")) spec.Position = ReadVec3(*n);
  if (const DataNode* n = entry.Find("rotation")) spec.Rotation = QuatFromEuler(ReadVec3(*n));
  // A single number scales evenly: 2 becomes (2, 2, 2).
  if (const DataNode* n = entry.Find("scale")) spec.Scale = n->IsScalar() ? Vec3(n->Float()) : ReadVec3(*n);
  if (const DataNode* n = entry.Find("ground")) spec.Ground = n->Bool();

  if (const DataNode* n = entry.Find("components")) {
    std::vector<std::pair<std::string, int>> seen;  // occurrences of each type in this entry
    for (const auto& [type, fields] : ComponentEntries(*n)) {
      // Repeated types are paired by order. With two inherited Light components and two Light
      // items here, the first item has occurrence 0 and edits the first, the second has occurrence
      // 1 and edits the second; a third finds no match and is added.
      int occurrence = 0;
      for (auto& [t, count] : seen)
        if (t == type) occurrence = ++count;
      if (occurrence == 0) seen.emplace_back(type, 0);
      ComponentSpec* existing = nullptr;
      int found = 0;
      for (ComponentSpec& c : spec.Components)
        if (c.Type == type && found++ == occurrence) {
          existing = &c;
          break;
        }
      if (existing == nullptr) {
        spec.Components.push_back(ComponentSpec{type, DataNode(), Location(*fields)});
        existing = &spec.Components.back();
      }
      // Merging goes field by field: a field given here replaces the inherited value whole, and
      // the others stay.
      for (const auto& [field, value] : fields->Entries) existing->Fields.Set(field, value);
    }
  }

  if (const DataNode* n = entry.Find("children")) {
    if (!n->IsList()) throw ContentError(*n, "children are a list of objects");
    for (const DataNode& child : n->Items) {
      ObjectSpec* existing = nullptr;
      // A plain child, with a name but no base, row or scatter, edits the child already bearing
      // that name, including one added earlier in this list. Where several share the name, the
      // last is taken. Any other child is added as new.
      if (child.IsMap() && Base(child) == nullptr && !child.Has("row") && !child.Has("scatter") && child.Has("name"))
        for (ObjectSpec& c : spec.Children)
          if (c.Name == child["name"].String()) existing = &c;
      if (existing != nullptr) {
        Apply(*existing, child);
      } else {
        for (ObjectSpec& made : Entry(child)) spec.Children.push_back(std::move(made));
      }
    }
  }
}

std::vector<ObjectSpec> SpecReader::Generate(const ObjectSpec& prototype, const DataNode& rule, bool scatter) {
  static constexpr std::array kRowKeys = {"count", "spacing"};
  static constexpr std::array kScatterKeys = {"count", "area", "seed", "gap", "turn", "scale", "ground"};
  for (const auto& [key, value] : rule.Entries) {
    const bool known = scatter ? std::find(kScatterKeys.begin(), kScatterKeys.end(), key) != kScatterKeys.end()
                               : std::find(kRowKeys.begin(), kRowKeys.end(), key) != kRowKeys.end();
    if (!known) throw ContentError(value, "unknown key " + key);
  }
  // The count is required: a missing one reads as a null node, and Int throws. Zero is allowed and
  // gives no objects.
  const int count = rule["count"].Int();
  if (count < 0 || count > 100000) throw ContentError(rule["count"], "a count is 0 to 100000");
  std::vector<ObjectSpec> out;
  auto item = [&](int i) {
    ObjectSpec copy = prototype;
    // A lone copy keeps the plain name; three copies of Post become "Post 1", "Post 2" and "Post
    // 3".
    if (count > 1) copy.Name = prototype.Name + " " + std::to_string(i + 1);
    return copy;
  };
  if (!scatter) {
    const Vec3 spacing = rule.Has("spacing") ? ReadVec3(rule["spacing"]) : Vec3(1, 0, 0);
    for (int i = 0; i < count; ++i) {
      ObjectSpec copy = item(i);
      // The first copy stands at the prototype's position. From x = 1 with spacing [2, 0, 0],
      // three copies stand at x = 1, 3 and 5.
      copy.Position = prototype.Position + spacing * static_cast<float>(i);
      out.push_back(std::move(copy));
    }
    return out;
  }
  const Vec2 area = ReadVec2(rule["area"]);
  // One generator serves positions, turns and scales in sequence, so adding, dropping or
  // reordering a draw moves the objects of existing scenes.
  Random random(static_cast<uint64_t>(rule["seed"].Int(1)));
  const float gap = static_cast<float>(rule["gap"].Double(0));
  const bool turn = rule["turn"].Bool(true);
  const bool ground = rule["ground"].Bool(true);
  const Vec2 scale = rule.Has("scale") ? ReadVec2(rule["scale"]) : Vec2(1, 1);
  std::vector<Vec2> placed;
  for (int i = 0; i < count; ++i) {
    Vec2 at(0);
    // A few tries to keep the gap; a crowded area takes the last try.
    for (int attempt = 0; attempt < 30; ++attempt) {
      // The area is centred on the prototype: [10, 4] gives x from -5 to 5 and z from -2 to 2.
      // With a gap of 0 no distance is too small, so the first try is kept.
      at = Vec2(random.Range(-area.x / 2, area.x / 2), random.Range(-area.y / 2, area.y / 2));
      const bool clear =
          std::none_of(placed.begin(), placed.end(), [&](const Vec2& p) { return glm::length(p - at) < gap; });
      if (clear) break;
    }
    placed.push_back(at);
    ObjectSpec copy = item(i);
    copy.Position = prototype.Position + Vec3(at.x, 0, at.y);
    // The random turn is about the vertical and comes after the prototype's own rotation, so a
    // tilted prototype keeps its tilt.
    if (turn) copy.Rotation = QuatFromEuler(Vec3(0, random.Range(0.0F, 360.0F), 0)) * prototype.Rotation;
    copy.Scale = prototype.Scale * random.Range(scale.x, scale.y);
    // The rule's own ground value, true when left out, replaces the one set on the entry.
    copy.Ground = ground;
    out.push_back(std::move(copy));
  }
  return out;
}

SceneSpec SpecReader::Scene(const DataNode& file, const std::string& name) {
  if (!file.IsMap()) throw ContentError(file, "a scene file is a map with a list of objects");
  for (const auto& [key, value] : file.Entries)
    if (key != "objects" && key != "name") throw ContentError(value, "unknown key " + key);
  SceneSpec scene;
  // The name passed in serves only when the file gives none.
  scene.Name = file["name"].String(name);
  scene.File = file.File;
  const DataNode& objects = file["objects"];
  // A missing or empty list is allowed and gives a scene without objects.
  if (!objects.IsList() && !objects.IsNull()) throw ContentError(objects, "objects are a list");
  for (const DataNode& entry : objects.Items)
    for (ObjectSpec& spec : Entry(entry)) scene.Objects.push_back(std::move(spec));
  return scene;
}

}  // namespace ostov
