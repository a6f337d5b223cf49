// The shooting screen's own controls over the range, drawn: the pads shown and faded, and the
// arrows toward soldiers out of view. The pictures are written beside the test for a look.

#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <memory>
#include <string>

#include "core/weapon_state.h"
#include "engine/content/content.h"
#include "engine/host/host.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspector.h"
#include "engine/ui/widget.h"
#include "player/body/mini_map.h"

namespace talvorek {
namespace {

class HudPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    std::string error;
    host = ostov::Host::Create({.Headless = true, .Size = {1280, 720}}, error);
    // Where no host can be made the test is skipped, not failed. A skip in SetUp also keeps the
    // test body from running, so the body never meets a null host.
    if (host == nullptr) GTEST_SKIP() << error;
    // The aiming flag is static and may be left over from an earlier test.
    WeaponState::SetIsAiming(false);
    host->GetContent().LoadScene("RangeValley");
    host->Frame(1.0F / 60);
  }
  void Run(float seconds) {
    // Steps at 30 frames a second, so Run(0.2F) is about six frames. The sum of steps is a rounded
    // float, so the count may be off by one.
    for (float t = 0; t < seconds; t += 1.0F / 30) host->Frame(1.0F / 30);
  }
  ostov::Object& Enemy(const ostov::Vec3& at) {
    ostov::Object& enemy = host->GetWorld().CreateObject("Soldier");
    // The tag is all that marks this bare object as a soldier for the arrows.
    enemy.Tags.push_back("EnemySoldier");
    enemy.LocalPosition = at;
    return enemy;
  }
  // Gives the centre of the soldier's arrow on the screen, (-1, -1) if the arrow is hidden, or
  // (-2, -2) if the map holds none for him. Both marks are negative, so they also fail the range
  // checks on x.
  ostov::Vec2 ArrowAt(const MiniMap& map, const ostov::Object& enemy) {
    for (const MiniMap::ArrowInfo& a : map.Arrows()) {
      if (a.Object.Get() != &enemy) continue;
      if (!a.Image.Get()->Enabled()) return ostov::Vec2(-1);
      return a.Image.Get()->GetObject().GetComponent<ostov::UiRect>()->ScreenRect().Center();
    }
    return ostov::Vec2(-2);
  }

  std::unique_ptr<ostov::Host> host;
};

TEST_F(HudPictureTest, PadsFadeAndArrowsPointAtSoldiersOutOfView) {
  ostov::World& world = host->GetWorld();
  const ostov::Camera* camera = ostov::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  const ostov::Object& eye = camera->GetObject();
  ostov::Vec3 forward = eye.Forward();
  // Flattened and brought back to length 1, so a tilted camera neither shortens the distances
  // below nor lifts the soldiers.
  forward.y = 0;
  forward = glm::normalize(forward);
  // A quarter turn on the ground: forward (0, 0, 1) gives right (1, 0, 0).
  const ostov::Vec3 right(forward.z, 0, -forward.x);
  const ostov::Object& ahead = Enemy(eye.Position() + forward * 300.0F);
  // 80 to the side and 5 ahead is about 86 degrees off the line of sight: in front of the camera,
  // yet far out of the picture.
  const ostov::Object& onRight = Enemy(eye.Position() + right * 80.0F + forward * 5.0F);
  // A point behind the camera comes out mirrored when it is projected, so this soldier shows
  // whether left stays left.
  const ostov::Object& behindLeft = Enemy(eye.Position() - forward * 100.0F - right * 40.0F);

  ostov::Object& hud = world.CreateObject("Hud");
  hud.AddComponent<ostov::UiCanvas>();
  hud.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  ostov::Content& content = host->GetContent();
  content.Instantiate("Hud/LookPad", &hud);
  ostov::Object& movePad = content.Instantiate("Hud/MovePad", &hud);
  ostov::Object& arrows = content.Instantiate("Hud/TargetDirection", &hud);
  const MiniMap& map = *arrows.GetComponent<MiniMap>();

  Run(1);
  ASSERT_EQ(map.Arrows().size(), 3U);
  EXPECT_EQ(ArrowAt(map, ahead), ostov::Vec2(-1)) << "a soldier in the picture has no arrow";
  const ostov::Vec2 r = ArrowAt(map, onRight);
  // The screen is 1280 by 720, so this is close to the right edge and about half way down.
  EXPECT_GT(r.x, 1150);
  EXPECT_NEAR(r.y, 360, 40);
  const ostov::Vec2 l = ArrowAt(map, behindLeft);
  // With the drum check below, the centre has to lie between 143 (120 + 23) and 200.
  EXPECT_GT(l.x, 0);
  EXPECT_LT(l.x, 200) << "behind and to the left shows on the left";
  // The windage drum stands 36 to 120 units from the left edge, about the middle of the height.
  EXPECT_GE(l.x - 23, 120) << "an arrow on the left stays clear of the windage drum: " << l.y;
  const auto* pad = movePad.Find("Stick")->GetComponent<ostov::UiImage>();
  EXPECT_FLOAT_EQ(pad->Color.a, 1);
  EXPECT_TRUE(host->Screenshot("hud_shown.png"));

  // Six seconds in all without a touch: the fade must have ended by now, not just begun.
  Run(5);
  EXPECT_NEAR(pad->Color.a, 0.5F, 0.01F) << "left alone, the move pad's stick fades to half";
  EXPECT_TRUE(host->Screenshot("hud_faded.png"));
}

}  // namespace
}  // namespace talvorek

namespace talvorek {
namespace {

TEST_F(HudPictureTest, KeyListFitsItsBoxInTheGameFont) {
  ostov::World& world = host->GetWorld();
  ostov::Object& help = world.CreateObject("Help");
  help.AddComponent<ostov::UiCanvas>();
  help.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  ostov::Object& panel = world.CreateObject("Panel", &help);
  panel.AddComponent<ostov::UiRect>().Size = ostov::Vec2(620, 580);
  panel.AddComponent<ostov::UiImage>().Style = "Panel";
  host->GetContent().Instantiate("Hud/KeyList", &panel);
  Run(0.2F);
  const ostov::UiInspector inspector(host->Ui());
  EXPECT_TRUE(inspector.Problems().empty()) << inspector.Dump();
  // Looks for the Space row with the key's Russian name, so an empty list cannot pass as one that
  // fits.
  EXPECT_NE(inspector.Dump().find("Пробел  —  Огонь"), std::string::npos);
  EXPECT_TRUE(host->Screenshot("hud_keys.png"));
}

}  // namespace
}  // namespace talvorek
