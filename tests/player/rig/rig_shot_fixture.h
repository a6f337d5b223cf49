#pragma once
// Aimed shots through the rig the game builds: a rig lying with a rifle through its scope, boards
// that note where a bullet met them, and where a shot landed against the reticle's line.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <optional>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/hits/hit_info.h"
#include "player/shot/shot_init.h"
#include "rig_fixture.h"

namespace talvorek {

// A board that notes where the bullet met it.
class BoardNote : public ostov::Component {
 public:
  OSTOV_COMPONENT(BoardNote)
  std::optional<ostov::Vec3> Hit;
  void TargetDestroy(const HitInfo& hit) { Hit = ostov::Vec3(hit.RaycastHit.Ray.Point); }
};
inline OSTOV_DESCRIBE(BoardNote) { type.Method("TargetDestroy", &BoardNote::TargetDestroy); }

struct HeldRifle {
  RiflesEnum Kind;
  int Range;  // m, one it is made for
};

// Where the shot landed against where the reticle was, in metres across the line of sight.
struct Landing {
  double Up = 0, Right = 0;
};

class RigShotTest : public RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    static const bool registered = [] {
      ostov::TypeRegistry::Shared().Add<BoardNote>();
      return true;
    }();
    (void)registered;
  }

  IConcreteRifle& Rifle() { return *WeaponState::Rifle; }

  // Turns a turret one click at a time until `reached` says so; the ORSIS turrets run backwards.
  template <typename Reached>
  void Turn(bool vertical, int towards, Reached reached) {
    int sign = towards >= 0 ? 1 : -1;
    for (int i = 0; i < 400 && !reached(); ++i) {
      const int before = vertical ? Rifle().VerticalClickCount : Rifle().HorizontalClickCount;
      vertical ? Rifle().VerticalClick(sign) : Rifle().HorizontalClick(sign);
      const int after = vertical ? Rifle().VerticalClickCount : Rifle().HorizontalClickCount;
      if (after == before) sign = -sign;
    }
    ASSERT_TRUE(reached()) << (vertical ? "elevation" : "windage");
  }

  // What the table says to dial at this range: the drum's mark of the range on a drum sight,
  // else the clicks.
  void DialFromTable(int range) {
    const BulletSegementPath& row = Rifle().DropDownTable.at(static_cast<size_t>(range - 1));
    if (Rifle().IsMapedVerticalCorrection) {
      Turn(true, 1, [&] {
        const auto mark = Rifle().VerticalCorrectionMap.find(Rifle().VerticalClickCountReal);
        return mark != Rifle().VerticalCorrectionMap.end() && mark->second == row.VClick;
      });
    } else {
      Turn(true, row.VClick, [&] { return Rifle().VerticalClickCountReal == row.VClick; });
    }
    // The table gives the drift, right positive; the turret is turned against it.
    Turn(false, -row.HClick, [&] { return Rifle().HorizontalClickCountReal == -row.HClick; });
  }

  // A rig with this rifle, two rounds in its magazine, looking through the scope.
  FirstPersonSniper& Aimed(RiflesEnum kind) {
    WeaponState::CurrentRifleType = kind;
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    ostov::Object& ground = World().CreateObject("Ground");
    ground.SetPosition({0, -0.5F, 0});
    ground.AddComponent<ostov::BoxCollider>().SetSize({4000, 1, 4000});
    FirstPersonSniper& rig = Rig();
    EXPECT_EQ(rig.CurrentRifle(), kind);
    auto& pack = WeaponState::Ammunition->Ammo()[1];
    for (int i = 0; i < 2; ++i) pack.push(Rifle().Bullet);
    WeaponState::Ammunition->SetCurrentPack(1);
    WeaponState::RifleState = RifleState::Ready;
    // Lying down, as one shoots far: the view trembles least.
    rig.SetWalkModeClick(SniperState::Lay);
    Step(60);
    rig.ButtonSkopeClick();
    for (int i = 0; i < 240 && !WeaponState::IsAiming(); ++i) Step(1);
    EXPECT_TRUE(WeaponState::IsAiming());
    return rig;
  }

  // One aimed shot at a board `range` metres down the reticle's line.
  Landing Fire(int range) {
    ostov::Object* eye = ShotInit::RifleCamera ? &ShotInit::RifleCamera->GetObject() : nullptr;
    if (eye == nullptr) {
      ADD_FAILURE() << "no scope camera";
      return {};
    }
    const ostov::Vec3 forward = glm::normalize(eye->Forward());
    ostov::Object& board = World().CreateObject("Board");
    board.Layer = 24;
    board.SetPosition(eye->Position() + forward * float(range));
    board.SetRotation(ostov::LookRotation(forward));
    board.AddComponent<ostov::BoxCollider>().SetSize({12, 12, 0.2F});
    BoardNote& note = board.AddComponent<BoardNote>();
    Step(2);

    const int shots = Level::ShotCount;
    ShotInit& button = *World().FindFirst<FirstPersonSniper>()->FireInit();
    button.ClickDown();
    Step(1);
    button.ClickUp();
    for (int i = 0; i < 60 && Level::ShotCount == shots; ++i) Step(1);
    EXPECT_EQ(Level::ShotCount, shots + 1) << "one shot";
    const ostov::Vec3 from = eye->Position();  // where the eye was when the rifle went off
    for (int i = 0; i < 60 * 8 && !note.Hit; ++i) Step(1);
    // The note goes with its board: keep what it heard first.
    const auto hit = note.Hit;
    World().DestroyNow(board);
    if (!hit) {
      ADD_FAILURE() << "the bullet missed a 12 m board";
      return {};
    }
    // The reticle's line at the moment of the shot, met with the board's face.
    const ostov::Vec3 line = glm::normalize(Level::LastShotDirection);
    const ostov::Vec3 aim = from + line * (float(range) / glm::dot(line, forward));
    const ostov::Vec3 right = glm::normalize(glm::cross(ostov::Vec3(0, 1, 0), forward));
    const ostov::Vec3 up = glm::cross(forward, right);
    const ostov::Vec3 off = *hit - aim;
    WeaponState::RifleState = RifleState::Ready;
    Step(300);  // the bolt is worked
    return {glm::dot(off, up), glm::dot(off, right)};
  }
};

}  // namespace talvorek
