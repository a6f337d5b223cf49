/*
 * Builds small object trees in a World and checks what holds across parents and scenes: composed
 * transforms, lookups by type, path and tag, and which objects survive when scenes unload.
 * Listener carries a number, so a search result can be compared as a list of numbers. The tests
 * change one tree step by step, so later checks depend on the earlier edits.
 */
#include <gtest/gtest.h>

#include "engine/scene/dump.h"
#include "engine/scene/recorder.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

using testing::Recorder;

// Not derived from Component, so the searches must also work for a plain interface that a
// component implements.
struct IListener {
  virtual ~IListener() = default;
  virtual int Number() const = 0;
};

class Listener : public Component, public IListener {
 public:
  explicit Listener(int n = 0) : _n(n) {}
  int Number() const override { return _n; }

 private:
  int _n;
};

// Compares by distance, as rotation leaves small rounding errors that exact equality would reject.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_LT(glm::length(a - b), 1e-4F) << a.x << " " << a.y << " " << a.z;
}

TEST(Tree, WorldTransformComposesDownTheTree) {
  World world;
  Scene& scene = world.CreateScene("S");
  Object& parent = scene.CreateObject("Parent");
  parent.LocalPosition = Vec3(10, 0, 0);
  parent.SetLocalEulerAngles(Vec3(0, 90, 0));  // turned right: its forward is world +x
  parent.LocalScale = Vec3(2);
  Object& child = scene.CreateObject("Child", &parent);
  child.LocalPosition = Vec3(0, 0, 1);
  // Scale applies first, then rotation, then offset: (0, 0, 1) doubles to (0, 0, 2), turns to (2,
  // 0, 0) and moves by 10 to (12, 0, 0).
  ExpectNear(child.Position(), Vec3(12, 0, 0));
  ExpectNear(child.Forward(), Vec3(1, 0, 0));
  ExpectNear(child.LossyScale(), Vec3(2));
  ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition);

  // The setter works backwards through the parent: 4 above it, halved by its scale of 2, gives a
  // local height of 2.
  child.SetPosition(Vec3(10, 4, 0));
  ExpectNear(child.LocalPosition, Vec3(0, 2, 0));

  // Moving under another parent keeps the world pose.
  Object& other = scene.CreateObject("Other");
  other.LocalPosition = Vec3(0, 0, 5);
  const Vec3 before = child.Position();
  const Vec3 forward = child.Forward();
  child.SetParent(&other);
  ExpectNear(child.Position(), before);
  ExpectNear(child.Forward(), forward);
  ExpectNear(child.LossyScale(), Vec3(2));
  EXPECT_EQ(child.Path(), "Other/Child");
  // The child is already below this object, so the move would close a loop in the tree.
  EXPECT_THROW(other.SetParent(&child), std::invalid_argument);
}

TEST(Tree, SearchesAreStableAndSkipInactive) {
  World world;
  Scene& scene = world.CreateScene("S");
  Object& a = scene.CreateObject("A");
  a.AddComponent<Listener>(1);
  Object& a1 = scene.CreateObject("Item", &a);
  a1.AddComponent<Listener>(2);
  a1.AddComponent<Listener>(3);
  // Two objects share the name "Item" and the tag, so the lookups below have to choose by order
  // and path.
  a1.Tags = {"Target"};
  Object& hidden = scene.CreateObject("Hidden", &a);
  hidden.AddComponent<Listener>(99);
  hidden.Tags = {"Target"};
  hidden.SetActive(false);
  Object& b = scene.CreateObject("B");
  Object& b1 = scene.CreateObject("Item", &b);
  b1.AddComponent<Listener>(4);
  b1.Tags = {"Target"};

  std::vector<int> numbers;
  // Results follow the tree, and on one object the order in which components were added. The
  // inactive 99 is left out unless the argument is true.
  for (IListener* l : world.FindAll<IListener>()) numbers.push_back(l->Number());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(world.FindAll<IListener>(true).size(), 5U);
  EXPECT_EQ(world.FindFirst<Listener>()->Number(), 1);

  EXPECT_EQ(world.Find("Item"), &a1);
  EXPECT_EQ(world.Find("B/Item"), &b1);
  // A leading slash ties the path to a root object, and no root is called "Item"; without it a
  // name matches at any depth.
  EXPECT_EQ(world.Find("/Item"), nullptr);
  EXPECT_EQ(world.Find("/A"), &a);
  EXPECT_EQ(world.Find("Hidden"), nullptr);
  EXPECT_EQ(world.Find("Hidden", true), &hidden);
  // Searching from an object finds an inactive child without the extra argument that the world's
  // search needs.
  EXPECT_EQ(a.Find("Hidden"), &hidden);
  EXPECT_EQ(world.FindWithTag("Target"), (std::vector<Object*>{&a1, &b1}));
  // The search begins at the object itself, so it returns 2 and not the 1 on its parent.
  EXPECT_EQ(a1.GetComponentInParent<Listener>()->Number(), 2);
  EXPECT_EQ(hidden.GetComponentInParent<IListener>()->Number(), 99);
  // Counts the object's own component as well: 1, 2 and 3, without the inactive 99.
  EXPECT_EQ(a.GetComponentsInChildren<IListener>().size(), 3U);

  // A handle to an interface empties with its component.
  const Handle<IListener> h(b1.GetComponent<IListener>());
  // Takes the child down with its parent at once, with no Step needed. The references b and b1
  // must not be used after this.
  world.DestroyNow(b);
  EXPECT_FALSE(h);
  EXPECT_EQ(world.Find("B/Item"), nullptr);
}

TEST(Tree, ScenesLoadSideBySideAndPersistentObjectsOutliveThem) {
  World world;
  Scene& menu = world.CreateScene("Menu");
  Scene& level = world.CreateScene("Level");
  // The first scene created becomes the active one; creating another does not change that.
  EXPECT_EQ(&world.ActiveScene(), &menu);
  world.SetActiveScene(level);
  Object& made = world.CreateObject("Made");
  EXPECT_EQ(&made.GetScene(), &level);
  Object& service = menu.CreateObject("Service");
  Object& part = menu.CreateObject("Part", &service);
  // Called on the child, yet its root moves too, so the whole tree changes scene and stays
  // together.
  world.MakePersistent(part);
  EXPECT_EQ(&part.GetScene(), &world.PersistentScene());
  EXPECT_EQ(&service.GetScene(), &world.PersistentScene());
  part.AddComponent<Recorder>().SetEnabled(false);
  part.Tags = {"Service"};
  made.SetActive(false);
  // Compares the exact text, so indentation, markers and scene order are all part of what is
  // checked.
  EXPECT_EQ(DumpWorld(world),
            "scene Menu\n"
            "scene Level (active)\n"
            "  Made [inactive]\n"
            "persistent\n"
            "  Service\n"
            "    Part #Service: component (disabled)\n");
  world.UnloadScene(menu);
  world.UnloadScene(level);
  world.Step(0.01F);
  // The persistent scene is not counted, though Find still reaches into it.
  EXPECT_EQ(world.SceneCount(), 0);
  EXPECT_EQ(world.Find("Service/Part"), &part);
  EXPECT_THROW(world.ActiveScene(), std::logic_error);
}

}  // namespace
}  // namespace ostov
