/*
 * Checks the search for components by interface and the copying of a component between objects.
 * Board is the subject of both: it implements a plain interface for the search, and its described
 * members are what the copy test compares. Each test builds its own world, but the type registry
 * is shared.
 */
#include "core/scenes/find_interfaces.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {
// Not itself a component, so the search has to recognise it on objects whose components are of
// unrelated types.
class IShowsText {
 public:
  virtual ~IShowsText() = default;
  virtual std::string Label() const = 0;
};

class Board : public ostov::Component, public IShowsText {
 public:
  OSTOV_COMPONENT(Board)
  explicit Board(std::string label = "") : Text(std::move(label)) {}
  std::string Label() const override { return Text; }
  std::string Text;
  int Lines = 1;
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }

 private:
  float _size = 12;
};
// The size is private and therefore described through its getter and setter, while the other two
// are plain fields.
OSTOV_DESCRIBE(Board) {
  type.Field("Text", &Board::Text).Field("Lines", &Board::Lines).Property("Size", &Board::Size, &Board::SetSize);
}

class Plain : public ostov::Component {};

std::string Labels(const std::vector<IShowsText*>& found) {
  std::string out;
  for (auto* f : found) out += f->Label() + " ";
  return out;
}
}  // namespace

TEST(FindInterfacesTest, ActiveComponentsInTreeOrder) {
  ostov::World world;
  // Having no scene at all is a valid case and gives an empty result, as does an empty scene.
  EXPECT_TRUE(FindInterfaces::Find<IShowsText>(world).empty());
  world.CreateScene("Kelmor0");
  EXPECT_TRUE(FindInterfaces::Find<IShowsText>(world).empty());

  auto& first = world.CreateObject("First");
  first.AddComponent<Board>("a");
  first.AddComponent<Plain>();
  first.AddComponent<Board>("b");
  auto& child = world.CreateObject("Child", &first);
  child.AddComponent<Board>("c");
  auto& hidden = world.CreateObject("Hidden", &first);
  hidden.AddComponent<Board>("hidden");
  // This object is active itself and is left out only because its parent is switched off.
  world.CreateObject("BelowHidden", &hidden).AddComponent<Board>("below hidden");
  hidden.SetActive(false);
  world.CreateObject("Second").AddComponent<Board>("d");
  // Only the active scene counts.
  world.CreateScene("Ter_0_0").CreateObject("Tile").AddComponent<Board>("tile");

  // An object's own boards come first, in the order they were added, then its children's, then the
  // next root's.
  EXPECT_EQ(Labels(FindInterfaces::Find<IShowsText>(world)), "a b c d ");
}

TEST(FindInterfacesTest, CopyComponentOverwritesFieldsWithoutAddingASecond) {
  ostov::TypeRegistry::Shared().Add<Board>();
  ostov::World world;
  world.CreateScene("Main");
  auto& from = world.CreateObject("From");
  auto& source = from.AddComponent<Board>("copied");
  source.Lines = 3;
  source.SetSize(20);
  auto& to = world.CreateObject("To");
  auto& existing = to.AddComponent<Board>("old");

  Board* copy = ComponentHelper::CopyComponent(source, to);
  // The board already there is reused, so references to it stay valid.
  EXPECT_EQ(copy, &existing);
  EXPECT_EQ(to.ComponentCount(), 1);
  EXPECT_EQ(copy->Text, "copied");
  EXPECT_EQ(copy->Lines, 3);
  EXPECT_EQ(copy->Size(), 20);
  EXPECT_EQ(to.Name, "To");

  auto& empty = world.CreateObject("Empty");
  // With no board to overwrite, the copy adds one.
  Board* added = ComponentHelper::CopyComponent(source, empty);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Lines, 3);
}

}  // namespace talvorek
