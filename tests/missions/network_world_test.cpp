// The open world's tiles, its activity points and the showcase scripts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/engine.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/virtual_input.h"
#include "engine/world/register.h"
#include "missions/maps.h"
#include "missions/network/demo_scripts.h"
#include "missions/network/world_menu.h"
#include "missions/register.h"
#include "missions/scratch_content.h"
#include "missions/world/show_info.h"

namespace talvorek {
namespace {

// Tiles are counted from -2048, upward along x and downward along z, so z = 0 lies outside the
// ground although x = 0 is within it.
TEST(WorldTiles, APositionFallsInItsTileAndATileKeepsItsNeighbours) {
  ostov::World world;
  world.CreateScene("Test");
  auto& maps = world.CreateObject("Maps").AddComponent<Maps>();
  EXPECT_EQ(maps.FindMapByPosition({-2047, 0, -2049}), (XZMap{0, 0}));
  EXPECT_THROW(maps.FindMapByPosition({-2048, 0, -2049}), std::out_of_range) << "the edge is outside";
  EXPECT_THROW(maps.FindMapByPosition({0, 0, 0}), std::out_of_range);
  maps.X_LENGTH = maps.Z_LENGTH = 2;
  // Both coordinates are 5096.1 away from -2048, x above it and z below it, which puts each in its
  // second tile.
  EXPECT_EQ(maps.FindMapByPosition({3048.1F, 0, -7144.1F}), (XZMap{1, 1}));
  maps.X_LENGTH = maps.Z_LENGTH = 3;
  // A tile keeps the block of three by three around it, cut off at the edges of the ground: the
  // corner has 4 left of 9, the middle all 9. The order is by x and then by z, which is why the
  // block of (2, 1) begins at (1, 0).
  EXPECT_EQ(maps.GetLevelsByMap({0, 0}), (std::vector<XZMap>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(maps.GetLevelsByMap({1, 1}).size(), 9U);
  EXPECT_EQ(maps.GetLevelsByMap({2, 1}).front(), (XZMap{1, 0}));
  maps.X_LENGTH = 1;
  // With a single column there are no neighbours along x, and z = 3 is past the end, so two tiles
  // remain.
  EXPECT_EQ(maps.GetLevelsByMap({0, 2}), (std::vector<XZMap>{{0, 1}, {0, 2}}));
}

// A ground of three by three tiles: the character's tile and its neighbours come in beside the map
// while he is held, the ones he has left go, and a move while tiles are still coming is ignored.
TEST(WorldTiles, TheTilesRoundTheCharacterAreLoadedBesideTheMapWhileHeIsHeld) {
  namespace fs = std::filesystem;
  const fs::path root = testing::ScratchContent("tiles");
  // Nine scenes of one object each, named by x and z as the test later looks them up.
  for (int x = 0; x < 3; ++x)
    for (int z = 0; z < 3; ++z)
      std::ofstream(root / "scenes" / fmt::format("Ter_{}_{}.yaml", x, z)) << "objects:\n  - name: Ground\n";
  {
    // The engine lives in this inner block so that it is destroyed before its content folder is
    // removed.
    ostov::Engine engine(root);
    ostov::World& world = engine.GetWorld();
    world.CreateScene("Map");
    ostov::Object& character = world.CreateObject("Character");
    // The enabled flag of this component is how the test sees whether the character is held.
    auto& held = character.AddComponent<ShowInfo>();
    auto& maps = world.CreateObject("World").AddComponent<Maps>();
    maps.X_LENGTH = maps.Z_LENGTH = 3;
    maps.Character = &character;
    maps.InitPositionForNetworkWait = {0, 0, -3000};  // tile (0, 0)
    // The first step starts Maps, which disables the character's component and begins the loads
    // for the tile at its initial position.
    engine.Step(0.02F);
    EXPECT_FALSE(held.Enabled()) << "held while his tiles come";
    const auto loaded = [&](std::initializer_list<const char*> names) {
      return std::all_of(names.begin(), names.end(), [&](const char* n) { return world.FindScene(n) != nullptr; });
    };
    // _numberLoad is the count of tiles still coming. The limit of 200 steps turns a load that
    // never ends into failed checks instead of an endless loop.
    for (int i = 0; i < 200 && maps._numberLoad > 0; ++i) engine.Step(0.02F);
    EXPECT_TRUE(loaded({"Ter_0_0", "Ter_0_1", "Ter_1_0", "Ter_1_1"}));
    EXPECT_EQ(world.FindScene("Ter_2_0"), nullptr);
    EXPECT_TRUE(held.Enabled()) << "free once the last has come";

    // 100 past the start of the third column; z is unchanged, so the move is along x alone.
    const ostov::Vec3 east{-2048 + 2 * Maps::TERRAIN_SIZE + 100, 0, -3000};  // tile (2, 0)
    maps.ChangePosition(east);
    // Asked for at once, with the loads of the first move still pending, so CurrentMap must stay
    // at (2, 0).
    maps.ChangePosition({0, 0, -3000});
    EXPECT_EQ(maps.CurrentMap, (XZMap{2, 0})) << "a move while tiles are coming is ignored";
    for (int i = 0; i < 200 && maps._numberLoad > 0; ++i) engine.Step(0.02F);
    // One more step after the count has reached zero, before the scenes left behind are looked up.
    // The block is now x 1 to 2 and z 0 to 1: Ter_1_0 and Ter_1_1 belong to both blocks and stay,
    // while the column x = 0 goes.
    engine.Step(0.02F);
    EXPECT_TRUE(loaded({"Ter_1_0", "Ter_1_1", "Ter_2_0", "Ter_2_1"}));
    EXPECT_EQ(world.FindScene("Ter_0_0"), nullptr) << "the tiles left behind go";
    EXPECT_EQ(world.FindScene("Ter_0_1"), nullptr);
    EXPECT_TRUE(held.Enabled());
  }
  fs::remove_all(root);
}

// Content loaded by key into a list: each result as its load finishes, in order; a failed load
// ends the routine before the keys after it are asked for.
TEST(WorldTiles, ContentByKeyIsAddedToTheListInOrderAndAFailedLoadEndsTheRun) {
  auto owned = std::make_unique<testing::FakeSceneBackend>();
  // Taken before the move, because owned is null afterwards. The reference may be used until
  // Install is called again at the end of the test.
  testing::FakeSceneBackend& backend = *owned;
  SceneBackend::Install(std::move(owned));
  const std::filesystem::path root = testing::ScratchContent("tile-list");
  ostov::Engine engine{root};
  engine.GetWorld().CreateScene("Test");
  auto& maps = engine.GetWorld().CreateObject("Maps").AddComponent<Maps>();
  auto crate = std::make_shared<ostov::Template>(ostov::Template{"Props/Crate", std::make_shared<ostov::ObjectSpec>()});
  // A load of the crate that has finished, or failed.
  auto finished = [&](const std::string& key, bool failed) {
    auto load = backend.Script("content " + key);
    load->Result = failed ? nullptr : crate;
    load->Done = true;
    load->Failed = failed;
    load->Progress = 1;
  };
  // Left unfinished on purpose: the test completes this load by hand later, to see that Crate,
  // which is ready from the start, waits for its turn.
  auto slow = backend.Script("content Tower");
  finished("Crate", false);
  finished("Lost", true);

  // Shared with the routine, which goes on filling the list over later steps.
  auto templates = std::make_shared<std::vector<TemplateRef>>();
  maps.StartRoutine(maps.LoadAssetAddToList({"Tower", "Crate", "Lost", "Never"}, templates));
  engine.Run(0.2);
  EXPECT_TRUE(templates->empty()) << "the first load is still running";
  slow->Result = crate;
  slow->Done = true;
  slow->Progress = 1;
  engine.Run(0.2);
  // Tower and Crate have been added in one go, Lost has failed. Both loads yield the same
  // template, so the size is what counts here.
  EXPECT_EQ(templates->size(), 2U);
  EXPECT_EQ(std::count(backend.Journal.begin(), backend.Journal.end(), "content Never"), 0) << "ended at the failure";

  finished("Crate", false);
  auto objects = std::make_shared<std::vector<ostov::Handle<ostov::Object>>>();
  // The second routine creates objects from what it loads, where the first one stored the
  // templates themselves.
  maps.StartRoutine(maps.CreateAssetsAddToList({"Crate"}, objects));
  engine.Run(0.2);
  ASSERT_EQ(objects->size(), 1U);
  ASSERT_NE((*objects)[0].Get(), nullptr);
  EXPECT_EQ((*objects)[0]->Parent(), &maps.GetObject()) << "brought in under the world object";
  SceneBackend::Install(nullptr);
  std::filesystem::remove_all(root);
}

// The point reads the rifle's state and widens the rifles offered: both are the process's own, so
// each test starts from a ready rifle and leaves them as it found them.
class WorldMenuTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so _state already holds the state found when
  // Ready is written here.
  WorldMenuTest() { WeaponState::RifleState = RifleState::Ready; }
  // The destructor runs after a failed test too, so the changed statics do not leak into the next
  // one.
  ~WorldMenuTest() override {
    GameSettings::AllowingRifles = _rifles;
    WeaponState::RifleState = _state;
  }

 private:
  AllowingRifles _rifles = GameSettings::AllowingRifles;
  RifleState _state = WeaponState::RifleState;
};

TEST_F(WorldMenuTest, ThePointOpensOnceAsTheEyeArrivesAndAgainOnlyAfterItLeft) {
  ostov::World world;
  world.CreateScene("Test");
  ostov::Object& eye = world.CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  eye.SetPosition({0, 1.6F, -10});
  ostov::Object& point = world.CreateObject("Point");
  point.SetPosition({0, 1, 0});
  auto& menu = point.AddComponent<WorldMenu>();
  // Makes the point widen the offer; the setting below begins with a single rifle so that the
  // widening can be seen.
  menu.IsAllWeapon = true;
  GameSettings::AllowingRifles = AllowingRifles::SVD;
  world.Step(0.02F);
  EXPECT_FALSE(menu._isClickActive);

  eye.SetPosition({0, 1.6F, 2.4F});  // 2.47 m from the point
  // Several steps with the eye at rest: the menu must still be open after them.
  for (int i = 0; i < 5; ++i) world.Step(0.02F);
  EXPECT_TRUE(menu._isClickActive);
  EXPECT_EQ(static_cast<int>(GameSettings::AllowingRifles), 0x3ff) << "every rifle is offered";
  // Closes the menu with the eye still in range, so the step that follows would open it again if
  // nearness alone were enough.
  menu.Click();
  world.Step(0.02F);
  EXPECT_FALSE(menu._isClickActive) << "closed, and not opened again while the eye stays";

  WeaponState::RifleState = RifleState::Reload;
  eye.SetPosition({0, 1.6F, -10});
  // The step between the two moves is needed: without it the point would never see the eye away,
  // and the next arrival would not count as a new one.
  world.Step(0.02F);
  eye.SetPosition({0, 1.6F, 1});
  world.Step(0.02F);
  EXPECT_FALSE(menu._isClickActive) << "nothing opens while the rifle is busy";
  WeaponState::RifleState = RifleState::Ready;
  // Becoming ready is not tested on its own: the eye leaves and arrives once more, and this time
  // the menu opens.
  eye.SetPosition({0, 1.6F, -10});
  world.Step(0.02F);
  eye.SetPosition({0, 1.6F, 1});
  world.Step(0.02F);
  EXPECT_TRUE(menu._isClickActive);
}

TEST(DemoScripts, TheDesignIsCopiedToEveryFlagAndTheCamerasFollowTheKeys) {
  ostov::World world;
  world.CreateScene("Test");
  ostov::Object& designer = world.CreateObject("Designer");
  ostov::Object& designed = world.CreateObject("Designed");
  auto& cloth = designed.AddComponent<ostov::SkinnedMeshRenderer>();
  for (int i = 0; i < 4; ++i) cloth.Materials.push_back(std::make_shared<ostov::Material>());
  // The designer's SymbolController names the object whose materials CreateNewMaterial, on the
  // same object, hands to the flags.
  designer.AddComponent<SymbolController>().GameObj = {ostov::Handle<ostov::Object>(&designed)};
  auto& copy = designer.AddComponent<CreateNewMaterial>();
  for (int i = 0; i < 3; ++i) {
    ostov::Object& flag = world.CreateObject("Flag");
    // A flag starts with no materials, so the later equality can come from the copy alone. Shared
    // pointers compare by address, which means the flags hold the very same materials as the cloth
    // and not duplicates.
    flag.AddComponent<ostov::SkinnedMeshRenderer>();
    copy.MyFlags.emplace_back(&flag);
  }
  copy.CreateMat();
  for (auto& flag : copy.MyFlags)
    EXPECT_EQ(flag->GetComponent<ostov::SkinnedMeshRenderer>()->Materials, cloth.Materials);

  auto& one = world.CreateObject("One").AddComponent<ostov::Camera>();
  auto& two = world.CreateObject("Two").AddComponent<ostov::Camera>();
  ostov::Object& canvas = world.CreateObject("Canvas");
  auto& cameras = world.CreateObject("Switch").AddComponent<SwitchCamera>();
  cameras.camera1 = &one;
  cameras.camera2 = &two;
  cameras.MyCanvas = &canvas;
  // The first step starts SwitchCamera, which turns the second camera off.
  world.Step(0.02F);
  EXPECT_FALSE(two.Enabled());
  auto& keys = ostov::VirtualInput::Shared();
  keys.KeyEvent("2", true);
  world.Step(0.02F);
  // The key goes up and the frame is ended before the next press, since the input is shared by the
  // process and a held key would reach the steps that follow.
  keys.KeyEvent("2", false);
  keys.EndFrame();
  EXPECT_TRUE(two.Enabled());
  EXPECT_FALSE(one.Enabled());
  EXPECT_FALSE(canvas.ActiveSelf());
  // With both keys down in one step the first camera must win, and the canvas, hidden with the
  // second camera, comes back with it.
  keys.KeyEvent("1", true);
  keys.KeyEvent("2", true);
  world.Step(0.02F);
  keys.KeyEvent("1", false);
  keys.KeyEvent("2", false);
  keys.EndFrame();
  EXPECT_TRUE(one.Enabled()) << "both keys: the first camera";
  EXPECT_TRUE(canvas.ActiveSelf());
}

TEST(DemoScripts, TheWalkTestJumpsOnlyWhileRunningAndTakesItsSpeedFromBothAxes) {
  ostov::World world;
  world.CreateScene("Test");
  auto controller = std::make_shared<ostov::AnimatorController>();
  for (const char* name : {"Jump", "Speed", "Direction"})
    controller->Parameters.push_back(
        {name, std::string(name) == "Jump" ? ostov::ParameterType::Bool : ostov::ParameterType::Float, 0});
  ostov::AnimatorLayer layer;
  layer.Name = "Base";
  // No transitions are given, so the figure stays in Idle until the test calls Play.
  layer.States.push_back({.Name = "Idle"});
  layer.States.push_back({.Name = "RunBT"});
  controller->Layers.push_back(layer);
  ostov::Object& figure = world.CreateObject("Figure");
  auto& animator = figure.AddComponent<ostov::Animator>();
  animator.SetController(controller);
  figure.AddComponent<InputWalk>();
  auto& input = ostov::VirtualInput::Shared();
  input.RegisterAxis("Horizontal");
  input.RegisterAxis("Vertical");
  // Held down for the whole test, so each change of Jump below comes from the animator's state and
  // not from the button.
  input.SetButton("Fire1", true);
  input.SetAxis("Horizontal", 1);
  input.SetAxis("Vertical", 1);
  world.Step(0.02F);
  EXPECT_FALSE(animator.GetBool("Jump")) << "standing, the button does nothing";
  // Both axes at 1 give 2, not 1.41, the length of the two taken together.
  EXPECT_EQ(animator.GetFloat("Speed"), 2);
  animator.Play("RunBT");
  // InputWalk sees the new state in a step, so each Play is followed by one before Jump is read.
  world.Step(0.02F);
  EXPECT_TRUE(animator.GetBool("Jump"));
  animator.Play("Idle");
  world.Step(0.02F);
  EXPECT_FALSE(animator.GetBool("Jump")) << "leaving the run clears it";
  // The button and the axes live in the shared input and would otherwise still be there for later
  // tests.
  input.SetButton("Fire1", false);
  input.UnregisterAxis("Horizontal");
  input.UnregisterAxis("Vertical");
}

}  // namespace
}  // namespace talvorek
