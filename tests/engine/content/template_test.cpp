/*
 * Checks how templates and scenes written in YAML become objects: extending and nesting templates,
 * placing rows and scatters, resolving references, and reporting faults with file and line. The
 * text is written into a temporary folder, loaded through the engine's Content, and the resulting
 * objects are inspected. The last test goes on to bound calls, Clone and CopyComponent, which have
 * to treat references inside an object differently from those that lead out of it.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/fixture.h"
#include "engine/scene/clone.h"

namespace ostov {
namespace {

using testing::Lamp;

class Templates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::RegisterTestTypes(); }
  void SetUp() override {
    Write("templates/Props/Lamp.yaml", R"(
name: Lamp
tags: [Light]
components:
  Lamp: {Power: 60, Mode: Dim, Aim: Bulb}
children:
  - name: Bulb
    position: [0, 2, 0]
)");
    // Uses Props/Lamp in two ways, as the base it extends and as the child Sign, so overriding and
    // nesting are tested together.
    Write("templates/Props/StreetLamp.yaml", R"(
extends: Props/Lamp
layer: 4
components:
  Lamp: {Power: 150}
children:
  - name: Bulb
    position: [0, 5, 0]
  - name: Sign
    use: Props/Lamp
    position: [1, 0, 0]
)");
    Write("sounds/hum.wav", "hum");
  }
  void Write(const std::string& path, const std::string& text) {
    folder.Write(path, text);
    // Sets the root again after each write, so a test can add a file and load it straight away.
    engine.GetResources().SetRoot(folder.Root());
  }
  testing::ContentFolder folder;
  Engine engine{folder.Root()};
  // A reference into the engine's world, so it must be declared after the engine, as the engine is
  // after the folder.
  Scene& scene = engine.GetWorld().CreateScene("Test");
};

TEST_F(Templates, ExtendAndNestOtherTemplates) {
  Object& o = engine.GetContent().Instantiate("props/streetlamp");
  EXPECT_EQ(o.Name, "StreetLamp");  // a template without a name of its own takes its file's
  EXPECT_EQ(o.Layer, 4);
  EXPECT_EQ(o.Tags, std::vector<std::string>{"Light"});
  // Two and not three: the Bulb written here merges by name with the one from the base, and Sign
  // is added.
  ASSERT_EQ(o.ChildCount(), 2);
  auto* lamp = o.GetComponent<Lamp>();
  EXPECT_FLOAT_EQ(lamp->Power, 150);           // overridden
  EXPECT_EQ(lamp->Mode, testing::Light::Dim);  // kept from the base
  EXPECT_EQ(o.Find("Bulb")->LocalPosition, Vec3(0, 5, 0));
  // Each instance's references point into itself.
  EXPECT_EQ(lamp->Aim.Get(), o.Find("Bulb"));
  Object* sign = o.Find("Sign");
  ASSERT_NE(sign, nullptr);
  // The nested lamp has a Bulb of its own, and its Aim must find that one and not the street
  // lamp's.
  EXPECT_EQ(sign->GetComponent<Lamp>()->Aim.Get(), sign->Find("Bulb"));
  // The override to 150 belongs to the outer lamp; the nested one keeps the template's 60.
  EXPECT_EQ(sign->GetComponent<Lamp>()->Power, 60);
}

TEST_F(Templates, RowsAndScattersStandOnTheGround) {
  Write("scenes/Field.yaml", R"(
objects:
  - use: Props/Lamp
    name: Post
    position: [0, 0, 10]
    row: {count: 3, spacing: [2, 0, 0]}
  - use: Props/Lamp
    name: Tree
    position: [0, 0.5, 0]
    scatter: {count: 20, area: [40, 40], seed: 7, gap: 2, scale: [0.5, 1.5]}
)");
  engine.GetContent().SetGroundHeight([](float x, float z) { return x * 0.1F + z; });
  Scene& s = engine.GetContent().LoadScene("field", LoadMode::Additive);
  // The row makes 3 and the scatter 20, all of them roots, in the order the file lists them.
  ASSERT_EQ(s.RootCount(), 23);
  EXPECT_EQ(s.Root(2).Name, "Post 3");
  // The third copy stands two spacings along, at x = 4. It keeps its written height of 0, though
  // the ground there is at 10.4.
  EXPECT_EQ(s.Root(2).Position(), Vec3(4, 0, 10));
  std::vector<Vec3> first;
  for (int i = 3; i < 23; ++i) {
    const Object& tree = s.Root(i);
    const Vec3 p = tree.Position();
    // The written 0.5 counts from the ground: at x = 10 and z = 5 the ground is 6 and the tree
    // stands at 6.5.
    EXPECT_NEAR(p.y, p.x * 0.1F + p.z + 0.5F, 1e-4);
    // The area is centred on the position, so a width of 40 reaches 20 to either side.
    EXPECT_LE(std::abs(p.x), 20);
    EXPECT_GE(tree.LocalScale.x, 0.5F);
    EXPECT_LE(tree.LocalScale.x, 1.5F);
    // Components woke before the ground was under them, and start after it.
    EXPECT_NEAR(tree.GetComponent<Lamp>()->AwakePosition.y, 0.5F, 1e-4);
    first.push_back(p);
  }
  // Compares each pair once. The gap of 2 is measured on the plane, without the height that the
  // slope adds.
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = i + 1; j < first.size(); ++j)
      EXPECT_GE(glm::length(Vec2(first[i].x, first[i].z) - Vec2(first[j].x, first[j].z)), 2.0F);
  // The same seed makes the same scatter.
  Scene& again = engine.GetContent().LoadScene("Field", LoadMode::Additive);
  // Root 10 is one of the scattered trees, the row taking up the first three places.
  EXPECT_EQ(again.Root(10).Position(), s.Root(10).Position());
  // A terrain in the scene itself lays the ground from its Awake, before anything stands on it.
  Write("scenes/Hill.yaml", R"(
objects:
  - name: Post
    position: [10, 1, 0]
    ground: true
  - name: Terrain
    components: {Slope: {Rise: 0.5}}
)");
  Scene& hill = engine.GetContent().LoadScene("Hill", LoadMode::Additive);
  // The slope gives 0.5 * 10 = 5 and the post adds its own 1. Post is listed before Terrain, so
  // this holds only if the ground is asked for after every Awake; the ground set earlier would
  // give 2.
  EXPECT_FLOAT_EQ(hill.Find("Post")->Position().y, 6);
}

TEST_F(Templates, EveryFaultNamesFileAndLine) {
  struct Case {
    const char* Body;
    const char* Message;
  };
  const Case cases[] = {
      {"  - name: A\n    components:\n      Nothing: {}\n", "scenes/Bad.yaml:4: unknown component Nothing"},
      {"  - name: A\n    components:\n      Lamp: {Watts: 3}\n", "scenes/Bad.yaml:4: Lamp has no field Watts"},
      {"  - name: A\n    components:\n      Lamp: {Aim: Nowhere}\n", "scenes/Bad.yaml:4: no object Nowhere"},
      {"  - name: A\n    components:\n      Lamp: {Sound: quiet}\n", "scenes/Bad.yaml:4: no sound resource quiet"},
      {"  - name: A\n    components:\n      Lamp: {Mode: Blinding}\n", "scenes/Bad.yaml:4: unknown value Blinding"},
      {"  - name: A\n    components:\n      Lamp: {Power: lots}\n", "scenes/Bad.yaml:4: expected a number"},
      {"  - name: A\n    components:\n      Lamp:\n        OnClick:\n          - {method: Explode}\n",
       "scenes/Bad.yaml:6: A has no method Explode"},
      {"  - name: A\n    colour: red\n", "scenes/Bad.yaml:3: unknown key colour"},
      {"  - use: Props/Missing\n", "scenes/Bad.yaml:2: no template Props/Missing"},
  };
  for (const Case& c : cases) {
    Write("scenes/Bad.yaml", std::string("objects:\n") + c.Body);
    try {
      engine.GetContent().LoadScene("Bad", LoadMode::Additive);
      // Records the failure and goes on, so one case that loads does not hide the others.
      ADD_FAILURE() << "loaded: " << c.Body;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
  // Destroyed objects go at the end of a frame, so one is stepped before looking for leftovers.
  engine.Step(0.01F);
  EXPECT_EQ(engine.GetWorld().FindAll<Lamp>(true).size(), 0U);  // nothing left half made
}

TEST_F(Templates, BoundCallsAndCloningKeepReferencesInside) {
  // Holds one reference that stays inside Panel, Twin, and one that leaves it, Inner's Aim. The
  // leading slash makes that path start at the scene and not at the object.
  Write("scenes/Panel.yaml", R"(
objects:
  - name: Panel
    components:
      Lamp:
        Tint: "#FF800080"
        Sound: Hum
        Twin: Panel/Inner
        OnClick:
          - {target: Panel/Inner, method: Lamp.Switch, args: [2, "Ok"]}
    children:
      - name: Inner
        components:
          Lamp: {Aim: /Outside}
  - name: Outside
    components: {Lamp: {enabled: false}}
)");
  Scene& s = engine.GetContent().LoadScene("panel", LoadMode::Additive);
  Object& panel = *s.Find("Panel");
  auto* lamp = panel.GetComponent<Lamp>();
  // The colour reads as red, green, blue, alpha, so 80 in the second and fourth pair is 128 of
  // 255.
  EXPECT_NEAR(lamp->Tint.g, 128.0F / 255.0F, 1e-6);
  EXPECT_NEAR(lamp->Tint.a, 128.0F / 255.0F, 1e-6);
  InvokeAll(lamp->OnClick);
  Lamp* inner = panel.Find("Inner")->GetComponent<Lamp>();
  EXPECT_EQ(inner->Heard, std::vector<std::string>{"2 Ok"});
  // A call bound without arguments passes the event's own.
  const BoundCall bare{Handle<Object>(panel.Find("Inner")), "Lamp", "Switch", {}};
  const Value event[] = {7, "slider"};
  EXPECT_TRUE(bare.Invoke(event));
  EXPECT_EQ(inner->Heard.back(), "7 slider");
  // Inner has no Slope, so nothing is called and Invoke says so by returning false.
  EXPECT_FALSE(BoundCall({Handle<Object>(panel.Find("Inner")), "Slope", "Switch", {}}).Invoke());
  // Takes out the slider entry, so Inner has heard one call again and the count at the end shows
  // whether the copy's click reached it.
  inner->Heard.erase(inner->Heard.begin() + 1);

  Object& copy = Clone(panel);
  Lamp* copyLamp = copy.GetComponent<Lamp>();
  Lamp* copyInner = copy.Find("Inner")->GetComponent<Lamp>();
  // Twin pointed inside the panel, so in the copy it points to the copied Inner.
  EXPECT_EQ(copyLamp->Twin.Get(), copyInner);
  EXPECT_EQ(copyLamp->Sound, "Hum");
  // Outside was not cloned, so the copy keeps aiming at the same object as the original.
  EXPECT_EQ(copyInner->Aim.Get(), s.Find("Outside"));
  InvokeAll(copyLamp->OnClick);
  // The copy starts with nothing heard, so the one entry comes from its own click; the call's
  // target moved into the copy as well.
  EXPECT_EQ(copyInner->Heard.size(), 1U);
  EXPECT_EQ(inner->Heard.size(), 1U);

  // Copying one component overwrites the one already there rather than adding a second.
  Object& outside = *s.Find("Outside");
  EXPECT_FALSE(outside.GetComponent<Lamp>()->Enabled());
  outside.GetComponent<Lamp>()->Power = 9;
  lamp->Power = 42;
  // Returns the component that was already there, now holding the copied fields.
  EXPECT_EQ(CopyComponent(*lamp, outside), outside.GetComponent<Lamp>());
  EXPECT_EQ(outside.GetComponents<Lamp>().size(), 1U);
  EXPECT_FLOAT_EQ(outside.GetComponent<Lamp>()->Power, 42);
  // Only the component is copied; the object around it keeps its name.
  EXPECT_EQ(outside.Name, "Outside");
}

}  // namespace
}  // namespace ostov
