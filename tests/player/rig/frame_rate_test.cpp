// The frame rate changes nothing that is shot: the same shot lands on the same spot at 15, 60
// and 144 frames a second and when the rate drops and recovers while the bullet flies, a frame
// that stalls for a second loses no hit and no event of the weapon's clips, and a window resized
// while aiming keeps the HUD in its corners and the reticle true.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/render/components.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "player/shot/arms_contract.h"
#include "rig_shot_fixture.h"

namespace talvorek {
namespace {

// Sits beside the arms' own script and counts each event of the clips as it fires; at the shot
// it notes the muzzle and the line the bullet left along, before anything else moves.
class EventTally : public ostov::Component {
 public:
  OSTOV_COMPONENT(EventTally)
  std::map<std::string, int> Heard;
  std::optional<ostov::Vec3> Muzzle, Line;

  void Shot() {
    Count("Shot");
    if (const auto& rifle = WeaponState::Rifle;
        rifle && !rifle->LastShoting.empty() && !rifle->LastShoting.back().empty())
      Muzzle = rifle->LastShoting.back().front().Point;
    Line = glm::normalize(Level::LastShotDirection);
  }
  void ShotEnd() { Count("ShotEnd"); }
  void BulletEject() { Count("BulletEject"); }
  void Eject() { Count("Eject"); }
  void Zatvor() { Count("Zatvor"); }
  void ZatvorClick1() { Count("ZatvorClick1"); }
  void ZatvorClick2() { Count("ZatvorClick2"); }
  void ZatvorClick3() { Count("ZatvorClick3"); }
  void ZatvorClick4() { Count("ZatvorClick4"); }

 private:
  void Count(const std::string& name) { ++Heard[name]; }
};
OSTOV_DESCRIBE(EventTally) {
  type.Method("Shot", &EventTally::Shot)
      .Method("ShotEnd", &EventTally::ShotEnd)
      .Method("BulletEject", &EventTally::BulletEject)
      .Method("Eject", &EventTally::Eject)
      .Method("Zatvor", &EventTally::Zatvor)
      .Method("ZatvorClick1", &EventTally::ZatvorClick1)
      .Method("ZatvorClick2", &EventTally::ZatvorClick2)
      .Method("ZatvorClick3", &EventTally::ZatvorClick3)
      .Method("ZatvorClick4", &EventTally::ZatvorClick4);
}

// What one shot did: where it met the board against its own line, and the clips' events.
struct Outcome {
  std::optional<Landing> At;
  std::map<std::string, int> Events;
};

constexpr int kRange = 600;  // m

class FrameRateTest : public RigShotTest {
 protected:
  void SetUp() override {
    RigShotTest::SetUp();
    _drop = nullptr;
    static const bool registered = [] {
      ostov::TypeRegistry::Shared().Add<EventTally>();
      return true;
    }();
    (void)registered;
  }

  // Frames of `frame` seconds, or of what `_uneven` says once it is set, until `done` or
  // `seconds` of game time have passed.
  bool RunFor(float frame, double seconds, const std::function<bool()>& done = {}) {
    for (double t = 0; t < seconds;) {
      if (done && done()) return true;
      const float step = _uneven ? _uneven() : frame;
      _engine.Step(step);
      t += step;
    }
    return done && done();
  }

  std::function<float()> _uneven;
  // Frame lengths for the time after the rifle has fired, when set: the device's rate drops.
  std::function<float()> _drop;

  // An SV-98 through its scope, zeroed at 100 m and undialled, with no spread of its own, in a
  // 5 m/s cross wind: where a bullet goes is the solver's alone, a long drop and a long drift.
  void AimedStill() {
    Aimed(RiflesEnum::SV98);
    ASSERT_TRUE(WeaponState::Rifle);
    Rifle().RifleAccuracy = 0;
    WeaponState::Ammunition->SetAddRifleAccuracy(0);
    WeaponState::Environment->SetSpeedWindVector({5, 0, 0});
    WeaponState::Environment->SetSpeedWind(5);
    for (int i = 0; i < 3; ++i) WeaponState::Ammunition->Ammo()[1].push(Rifle().Bullet);
  }

  // One shot at a board `kRange` down the view, stepped at `frame` seconds; `stall` runs once
  // when the shot has been counted (or at once, before the rifle fires, when `early`).
  Outcome Shoot(float frame, const std::function<void()>& stall = {}, bool early = false) {
    Outcome out;
    ostov::Object* arms = World().Find("Arms");
    ostov::Object* eye = ShotInit::RifleCamera ? &ShotInit::RifleCamera->GetObject() : nullptr;
    if (arms == nullptr || eye == nullptr) {
      ADD_FAILURE() << "no arms or no scope camera";
      return out;
    }
    EventTally& tally = arms->AddComponent<EventTally>();
    const ostov::Vec3 normal = glm::normalize(eye->Forward());
    ostov::Object& board = World().CreateObject("Board");
    board.Layer = 24;
    board.SetPosition(eye->Position() + normal * float(kRange));
    board.SetRotation(ostov::LookRotation(normal));
    board.AddComponent<ostov::BoxCollider>().SetSize({12, 12, 0.2F});
    BoardNote& note = board.AddComponent<BoardNote>();
    RunFor(frame, 0.1);

    const int shots = Level::ShotCount;
    ShotInit& button = *World().FindFirst<FirstPersonSniper>()->FireInit();
    button.ClickDown();
    _engine.Step(frame);
    button.ClickUp();
    if (stall && early) stall();
    EXPECT_TRUE(RunFor(frame, 2, [&] { return Level::ShotCount != shots; })) << "the rifle fires";
    if (stall && !early) stall();
    if (_drop) _uneven = _drop;
    RunFor(frame, 6, [&] { return note.Hit.has_value(); });
    // The rest of the clip: the bolt is worked and the shot clip ends.
    RunFor(frame, 4);
    const std::optional<ostov::Vec3> hit = note.Hit;
    const ostov::Vec3 centre = board.Position();
    World().DestroyNow(board);
    _uneven = nullptr;
    out.Events = tally.Heard;
    if (!hit || !tally.Muzzle || !tally.Line) {
      ADD_FAILURE() << "the bullet missed a 12 m board, or the shot went unseen";
      return out;
    }
    // The bullet's own line met with the board's face, and the hit against it.
    const ostov::Vec3 line = *tally.Line;
    const float along = glm::dot(centre - *tally.Muzzle, normal) / glm::dot(line, normal);
    const ostov::Vec3 off = *hit - (*tally.Muzzle + line * along);
    const ostov::Vec3 right = glm::normalize(glm::cross(ostov::Vec3(0, 1, 0), line));
    const ostov::Vec3 up = glm::cross(line, right);
    out.At = Landing{glm::dot(off, up), glm::dot(off, right)};
    return out;
  }
};

TEST_F(FrameRateTest, TheSameShotLandsOnTheSameSpotAt15And60And144FramesASecond) {
  AimedStill();
  std::map<int, Outcome> by;
  for (int fps : {60, 15, 144}) {
    by[fps] = Shoot(1.0F / float(fps));
    WeaponState::RifleState = RifleState::Ready;
  }
  ASSERT_TRUE(by[60].At && by[15].At && by[144].At);
  EXPECT_LT(by[60].At->Up, -0.5);
  EXPECT_GT(by[60].At->Right, 0.3);
  for (int fps : {15, 144}) {
    EXPECT_NEAR(by[fps].At->Up, by[60].At->Up, 0.001) << fps << " frames a second";
    EXPECT_NEAR(by[fps].At->Right, by[60].At->Right, 0.001) << fps << " frames a second";
    EXPECT_EQ(by[fps].Events, by[60].Events) << fps << " frames a second";
  }
}

TEST_F(FrameRateTest, ARateThatDropsAndRecoversWhileTheBulletFliesChangesNothing) {
  AimedStill();
  const Outcome smooth = Shoot(1.0F / 60);
  WeaponState::RifleState = RifleState::Ready;
  // After the shot: a few frames a second for a while, then a rate that wanders between 6 and
  // 144, each frame of its own length.
  std::mt19937 random(15);
  int frame = 0;
  _drop = [&] {
    if (++frame < 20) return 1.0F / 5;
    return std::uniform_real_distribution<float>(1.0F / 144, 1.0F / 6)(random);
  };
  const Outcome dropped = Shoot(1.0F / 60);
  ASSERT_TRUE(smooth.At && dropped.At);
  EXPECT_GT(frame, 20) << "the drop lasted past the bullet's flight";
  EXPECT_NEAR(dropped.At->Up, smooth.At->Up, 0.001);
  EXPECT_NEAR(dropped.At->Right, smooth.At->Right, 0.001);
  EXPECT_EQ(dropped.Events, smooth.Events);
}

TEST_F(FrameRateTest, AStallOfASecondLosesNoHitAndNoEventOfTheClips) {
  AimedStill();
  const Outcome smooth = Shoot(1.0F / 60);
  WeaponState::RifleState = RifleState::Ready;
  auto stall = [&] { _engine.Step(1.0F); };
  // Between the press and the rifle going off, the shot frame of the clip inside the stall.
  const Outcome beforeShot = Shoot(1.0F / 60, stall, true);
  WeaponState::RifleState = RifleState::Ready;
  // While the bullet is in the air.
  const Outcome inFlight = Shoot(1.0F / 60, stall);
  ASSERT_TRUE(smooth.At && beforeShot.At && inFlight.At);
  EXPECT_GE(smooth.Events.at("Shot"), 1);
  EXPECT_GE(smooth.Events.at("ShotEnd"), 1);
  for (const Outcome* o : {&beforeShot, &inFlight}) {
    EXPECT_NEAR(o->At->Up, smooth.At->Up, 0.001);
    EXPECT_NEAR(o->At->Right, smooth.At->Right, 0.001);
    EXPECT_EQ(o->Events, smooth.Events);
  }
}

TEST_F(FrameRateTest, AWindowResizedWhileAimingKeepsTheHudInItsCornersAndTheReticleTrue) {
  ostov::UiSystem ui(World());
  ui.SetScreenSize({1280, 720});
  AimedStill();
  ostov::Camera* scope = ShotInit::RifleCamera.Get();
  ostov::Object* fire = World().Find("FireButton");
  ostov::Object* exit = World().Find("ButtonExit");
  ASSERT_TRUE(scope && fire && exit);
  auto rectOf = [](ostov::Object* o) { return o->GetComponent<ostov::UiRect>()->ScreenRect(); };
  const ostov::Rect fireBefore = rectOf(fire), exitBefore = rectOf(exit);
  const float k = scope->Projection()[1][1];

  for (const ostov::Vec2 size : {ostov::Vec2(1024, 768), ostov::Vec2(2400, 1080), ostov::Vec2(1280, 720)}) {
    // What the window does on a resize: the screen and every camera's picture take its shape.
    ui.SetScreenSize(size);
    for (ostov::Camera* c : World().FindAll<ostov::Camera>()) c->SetAspect(size.x / size.y);
    RunFor(1.0F / 60, 0.2);
    const float scale = size.y / 720 < size.x / 1280 ? size.y / 720 : size.x / 1280;
    SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
    // One mil takes the same share of the picture's height, and as many pixels across as up.
    EXPECT_FLOAT_EQ(scope->Projection()[1][1], k);
    EXPECT_NEAR(scope->Projection()[0][0] * size.x / size.y, k, 1e-4F * k);
    // The fire button keeps its bottom-right corner and the exit its top-right, at the canvas's scale.
    const ostov::Rect f = rectOf(fire), e = rectOf(exit);
    EXPECT_NEAR(size.x - (f.x + f.w), scale * (1280 - (fireBefore.x + fireBefore.w)), 1.5F);
    EXPECT_NEAR(size.y - (f.y + f.h), scale * (720 - (fireBefore.y + fireBefore.h)), 1.5F);
    EXPECT_NEAR(f.w, scale * fireBefore.w, 1.5F);
    EXPECT_NEAR(size.x - (e.x + e.w), scale * (1280 - (exitBefore.x + exitBefore.w)), 1.5F);
    EXPECT_NEAR(e.y, scale * exitBefore.y, 1.5F);
  }
}

}  // namespace
}  // namespace talvorek
