/*
 * Checks that components can be built, filled in and called by name through the type registry.
 * Gate and LockedGate describe their fields and methods under string names; the tests then pass
 * loosely typed values, which are converted to the member's type or refused. Called methods leave
 * a line in Calls, which shows what was reached and with which arguments. The types must be
 * registered before their names are looked up.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

enum class Mode { Walk, Crouch, Lie };

// Sent as a message's argument, to show that a plain struct can travel in a Value.
struct HitRecord {
  float Energy = 0;
};

// Has a member for each kind of value under test: flags, numbers, text, vectors, colours, enums,
// handles and lists.
class Gate : public Component {
 public:
  OSTOV_COMPONENT(Gate)
  bool Open = false;
  int Count = 0;
  float Speed = 1;
  std::string Label;
  Vec3 Offset{0};
  Color Tint;
  Mode Stance = Mode::Walk;
  Handle<Object> Target;
  Handle<Gate> Partner;
  std::vector<int> Steps;
  std::vector<Handle<Object>> Marks;

  // Left out of the description, so it is not reachable by name; tests read it directly.
  std::vector<std::string> Calls;
  void Toggle() { Calls.push_back("Toggle"); }
  void Push(float force, const std::string& who) {
    Calls.push_back(Label + " Push " + std::to_string(force) + " " + who);
  }
  void Hit(const HitRecord& hit) { Calls.push_back("Hit " + std::to_string(hit.Energy)); }
  void Fail() { throw std::runtime_error("jammed"); }
  int Scale() const { return _scale; }
  // Raises negative values to 0, which lets a test tell a call of the setter from a plain write.
  void SetScale(int s) { _scale = std::max(0, s); }

 private:
  int _scale = 1;
};

// These strings are what FindField and CallMethod look up. Scale goes through its getter and
// setter instead of a member pointer.
OSTOV_DESCRIBE(Gate) {
  type.Field("Open", &Gate::Open)
      .Field("Count", &Gate::Count)
      .Field("Speed", &Gate::Speed)
      .Field("Label", &Gate::Label)
      .Field("Offset", &Gate::Offset)
      .Field("Tint", &Gate::Tint)
      .Field("Stance", &Gate::Stance)
      .Field("Target", &Gate::Target)
      .Field("Partner", &Gate::Partner)
      .Field("Steps", &Gate::Steps)
      .Field("Marks", &Gate::Marks)
      .Property("Scale", &Gate::Scale, &Gate::SetScale);
  type.Method("Toggle", &Gate::Toggle)
      .Method("Push", &Gate::Push)
      .Method("Hit", &Gate::Hit)
      .Method("Fail", &Gate::Fail);
}

class LockedGate : public Gate {
 public:
  OSTOV_COMPONENT(LockedGate)
  std::string Key;
  // Hit is not virtual, so this hides the base's version; a call by name gets here through the
  // entry that LockedGate describes itself.
  void Hit(const HitRecord&) { Calls.push_back("Locked"); }
};

// Extends brings in what Gate describes, and the second Hit takes the place of the inherited one.
OSTOV_DESCRIBE(LockedGate) { type.Extends<Gate>().Field("Key", &LockedGate::Key).Method("Hit", &LockedGate::Hit); }

class Registry : public ::testing::Test {
 protected:
  // Runs once, before the first fixture is built, because the registry is shared while the world
  // and gate are new for each test.
  static void SetUpTestSuite() {
    TypeRegistry::Shared().Add<Gate>();
    TypeRegistry::Shared().Add<LockedGate>();
    TypeRegistry::Shared().AddEnum<Mode>({{"Walk", Mode::Walk}, {"Crouch", Mode::Crouch}, {"Lie", Mode::Lie}});
  }
  World world;
  Scene& scene = world.CreateScene("S");
  Object& object = scene.CreateObject("Door");
  Gate& gate = object.AddComponent<Gate>();

  // The field must be one that Gate describes, since the lookup's result is used at once.
  void Set(const std::string& field, const Value& v) { gate.Type()->FindField(field)->Set(gate, v); }
};

TEST_F(Registry, FieldsTakeTheirTypedValues) {
  Object& other = scene.CreateObject("Other");
  Gate& partner = other.AddComponent<Gate>();
  Set("Open", true);
  Set("Count", 3);
  Set("Speed", 2.5);
  Set("Label", "Восток");
  Set("Offset", Value::List{1, 2, 3.5});
  // Three numbers are enough for a colour; alpha becomes 1.
  Set("Tint", Value::List{1, 0.5, 0});
  Set("Stance", "Crouch");
  Set("Target", Handle<Object>(other));
  // A handle to the base type is accepted because the component it points to is a Gate.
  Set("Partner", Handle<Component>(partner));
  Set("Steps", Value::List{1, 2});
  Set("Marks", Value::List{Handle<Object>(other), Handle<Object>(object)});
  Set("Scale", -4);
  EXPECT_TRUE(gate.Open);
  EXPECT_EQ(gate.Count, 3);
  EXPECT_FLOAT_EQ(gate.Speed, 2.5F);
  EXPECT_EQ(gate.Label, "Восток");
  EXPECT_EQ(gate.Offset, Vec3(1, 2, 3.5F));
  EXPECT_EQ(gate.Tint, (Color{1, 0.5F, 0, 1}));
  EXPECT_EQ(gate.Stance, Mode::Crouch);
  EXPECT_EQ(gate.Target.Get(), &other);
  EXPECT_EQ(gate.Partner.Get(), &partner);
  EXPECT_EQ(gate.Steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(gate.Marks.size(), 2U);
  EXPECT_EQ(gate.Scale(), 0);  // through the setter
  // An enum reads back as its name, not as its number.
  EXPECT_EQ(gate.Type()->FindField("Stance")->Get(gate).As<std::string>(), "Crouch");
  // An object given for a component field stands for its first component of that type.
  Set("Partner", Handle<Object>(object));
  EXPECT_EQ(gate.Partner.Get(), &gate);

  // Each is wrong in its own way: a fraction for an int, text for a bool, an unknown enum name,
  // two numbers for three axes, a number for text. All must throw rather than be rounded or
  // converted.
  const std::pair<const char*, Value> wrong[] = {
      {"Count", 2.5}, {"Open", "yes"}, {"Stance", "Fly"}, {"Offset", Value::List{1, 2}}, {"Label", 3},
  };
  for (const auto& [field, value] : wrong) EXPECT_THROW(Set(field, value), std::invalid_argument) << field;
}

TEST_F(Registry, MethodsAreCalledByNameWithConvertedArguments) {
  gate.Label = "g";
  const Value args[] = {2, "me"};
  EXPECT_TRUE(CallMethod(gate, "Push", args));
  // The force becomes 0 and the name empty, which is why the expected line ends in a space.
  EXPECT_TRUE(CallMethod(gate, "Push"));  // missing arguments take defaults
  EXPECT_FALSE(CallMethod(gate, "Nothing"));
  EXPECT_EQ(gate.Calls, (std::vector<std::string>{"g Push 2.000000 me", "g Push 0.000000 "}));
  const int errors = Log::ErrorCount();
  // True says that the method was found. Its exception does not reach the caller but adds one
  // error to the log.
  EXPECT_TRUE(CallMethod(gate, "Fail"));
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Registry, MessagesReachEveryReceiverOfTheObject) {
  auto& locked = object.AddComponent<LockedGate>();
  object.AddComponent<Component>();  // an unregistered component hears nothing
  SendMessage(object, "Hit", HitRecord{5});
  SendMessage(object, "Toggle");
  // No receiver has this method, and the message passes without an exception.
  SendMessage(object, "Nobody", 1);
  EXPECT_EQ(gate.Calls, (std::vector<std::string>{"Hit 5.000000", "Toggle"}));
  EXPECT_EQ(locked.Calls, (std::vector<std::string>{"Locked", "Toggle"}));
  // The derived type takes over its base's fields.
  ASSERT_NE(locked.Type()->FindField("Speed"), nullptr);
  EXPECT_EQ(locked.Type()->Base, "Gate");
  object.SetActive(false);
  SendMessage(object, "Toggle");
  // Still the two calls from before: an inactive object does not pass messages on.
  EXPECT_EQ(gate.Calls.size(), 2U);
}

TEST_F(Registry, TypesAreFoundByNameAndBuildComponents) {
  const TypeInfo* info = TypeRegistry::Shared().Find("LockedGate");
  ASSERT_NE(info, nullptr);
  // The type is known only at run time, so a base pointer comes back and the cast below checks
  // what was really built.
  Component* c = scene.CreateObject("New").AddComponent(*info);
  ASSERT_NE(dynamic_cast<LockedGate*>(c), nullptr);
  // A type also matches components of the types that extend it.
  EXPECT_TRUE(TypeRegistry::Shared().Find("Gate")->Matches(*c));
  EXPECT_EQ(c->TypeName(), "LockedGate");
  EXPECT_EQ(TypeRegistry::Shared().Find("Missing"), nullptr);
}

}  // namespace
}  // namespace ostov
