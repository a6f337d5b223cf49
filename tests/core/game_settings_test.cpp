/*
 * Checks the global game settings: their starting values, the scope display switch, the numeric
 * values of combined flags and the hiding of the player's model. The settings are static and
 * shared by all tests in the process, while the model tests build a small object tree of their own
 * for each case.
 */
#include "core/game_settings.h"

#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace talvorek {

// Has to run before the tests that change these values: the next one leaves the scope display
// switched on, and nothing resets it.
TEST(GameSettings, FirstUseDefaults) {
  EXPECT_TRUE(GameSettings::ContentKeys.empty());
  EXPECT_TRUE(GameSettings::ScenarioPrefabs.empty());
  EXPECT_TRUE(GameSettings::ServerAddress.empty());
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
  EXPECT_EQ(GameSettings::CartridgesOrder, CartridgesOrderType::Sniper);
  EXPECT_EQ(GameSettings::AllowingRifles, AllowingRifles::None);
  EXPECT_EQ(GameSettings::TreeRange, 2000);
  EXPECT_EQ(GameSettings::GrassRange, 20);
  EXPECT_EQ(GameSettings::ResolutionWidth, 800);
  EXPECT_EQ(GameSettings::WorldBasePosition, -1);
  EXPECT_EQ(GameSettings::KelmorName, "Kelmor1");
  EXPECT_TRUE(GameSettings::IsEnbaleAutoReload);
  EXPECT_FALSE(GameSettings::IsEnableScopeDisplay());
}

TEST(GameSettings, ScopeDisplayReadsFalseWhileTheWeaponModelIsHidden) {
  GameSettings::SetIsEnableScopeDisplay(true);
  GameSettings::IsFullRifleDraw = false;
  EXPECT_FALSE(GameSettings::IsEnableScopeDisplay());
  // The stored switch survives while the model is hidden, so showing the model again is enough to
  // bring the display back.
  GameSettings::IsFullRifleDraw = true;
  EXPECT_TRUE(GameSettings::IsEnableScopeDisplay());
}

TEST(GameSettings, RifleFlagsCombineAsTheMenusUseThem) {
  const auto orsis =
      AllowingRifles::ORSIS300 | AllowingRifles::ORSIS308 | AllowingRifles::ORSIS338 | AllowingRifles::ORSIS254;
  // Four separate bits, 128 + 256 + 512 + 1024 = 1920; the pair below takes 128 + 512 = 640.
  EXPECT_EQ(static_cast<int>(orsis), 1920);
  EXPECT_EQ(static_cast<int>(AllowingRifles::ORSIS300 | AllowingRifles::ORSIS338), 640);
  EXPECT_EQ(static_cast<int>(AllowingMeteo::Simple | AllowingMeteo::Zero | AllowingMeteo::Ballistic), 7);
}

// The player's model: a body with the rifle and its eyepiece, the weather station and the
// binocular reticle, each with a renderer.
class HiddenModelTest : public testing::Test {
 protected:
  // Parts are built alike, so only their names and places in the tree can decide which of them
  // stay drawn. The spelling of the names below therefore matters.
  ostov::Object& Part(const std::string& name, ostov::Object* parent) {
    ostov::Object& part = scene.CreateObject(name, parent);
    part.AddComponent<ostov::MeshRenderer>();
    return part;
  }
  // Reads the part's own switch and ignores its parents, so a lens can count as drawn under a
  // hidden eyepiece. The part must have a renderer, which the arrow lacks.
  static bool Drawn(const ostov::Object& part) { return part.GetComponent<ostov::MeshRenderer>()->Enabled(); }

  // Members are initialised in the order they are declared: the world before its scene, and each
  // parent before its children.
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Test");
  ostov::Object& character = Part("Character", nullptr);
  ostov::Object& rifle = Part("Rifle", &character);
  ostov::Object& eyepiece = Part("OkularSphere", &rifle);
  ostov::Object& lens = Part("Lens", &eyepiece);
  ostov::Object& station = Part("Weathrstation", &character);
  ostov::Object& display = Part("Display", &station);
  ostov::Object& reticle = Part("ReticleBinocularis", &character);
  ostov::Object& arrow = scene.CreateObject("HorArrow");
};

TEST_F(HiddenModelTest, HidesTheModelButNotWhatTheViewsNeed) {
  // Starts switched off, so that the check below proves the call turned it on.
  arrow.SetActive(false);
  auto& frame = scene.CreateObject("Frame").AddComponent<ostov::UiImage>();
  // The views left null are simply absent; the call has to cope with that.
  GameSettings::DisableDrawInstansin(&character, false, &frame, nullptr, nullptr, nullptr, nullptr, nullptr, &arrow,
                                     nullptr);
  EXPECT_TRUE(Drawn(character));  // the root itself is not touched
  EXPECT_FALSE(Drawn(rifle));
  EXPECT_FALSE(Drawn(eyepiece));
  EXPECT_TRUE(Drawn(lens));
  EXPECT_TRUE(Drawn(station));
  EXPECT_TRUE(Drawn(display));
  EXPECT_TRUE(Drawn(reticle));
  EXPECT_TRUE(arrow.ActiveSelf());
  EXPECT_FALSE(frame.Enabled());
}

// Asking for the model to be drawn is no reverse of hiding it: the arrow, switched off beforehand,
// stays off.
TEST_F(HiddenModelTest, DrawingChangesNothing) {
  arrow.SetActive(false);
  GameSettings::DisableDrawInstansin(&character, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &arrow,
                                     nullptr);
  EXPECT_TRUE(Drawn(rifle));
  EXPECT_FALSE(arrow.ActiveSelf());
}

}  // namespace talvorek
