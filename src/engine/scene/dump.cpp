/*
 * Builds the listing by walking each scene's roots and their children depth first, appending to
 * one shared string. The persistent scene comes last, after the ordinary ones.
 */
#include "engine/scene/dump.h"

#include "engine/scene/world.h"

namespace ostov {

namespace {

// Depth sets the indent at two spaces a level: a root is at depth 1 and its child, at depth 2,
// starts after four spaces. Layer 0 is left out, so a plain object shows only its name and
// components.
void DumpObject(const Object& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o.Name;
  if (!o.ActiveSelf()) out += " [inactive]";
  if (o.Layer != 0) out += " [layer " + std::to_string(o.Layer) + "]";
  for (const std::string& tag : o.Tags) out += " #" + tag;
  for (int i = 0; i < o.ComponentCount(); ++i) {
    const Component& c = o.ComponentAt(i);
    out += i == 0 ? ": " : ", ";
    out += c.TypeName();
    if (!c.Enabled()) out += " (disabled)";
  }
  out += '\n';
  for (int i = 0; i < o.ChildCount(); ++i) DumpObject(o.Child(i), depth + 1, out);
}

void DumpScene(const Scene& scene, const std::string& title, std::string& out) {
  out += title + '\n';
  for (int i = 0; i < scene.RootCount(); ++i) DumpObject(scene.Root(i), 1, out);
}

}  // namespace

std::string DumpWorld(const World& world) {
  std::string out;
  for (int i = 0; i < world.SceneCount(); ++i) {
    const Scene& s = world.SceneAt(i);
    // With no active scene the pointer is null and no scene is marked.
    const bool active = &s == world.ActiveSceneIfAny();
    DumpScene(s, "scene " + s.Name() + (active ? " (active)" : "") + (s.Unloading() ? " (unloading)" : ""), out);
  }
  DumpScene(world.PersistentScene(), "persistent", out);
  return out;
}

}  // namespace ostov
