// Targets that fall, swing, score or go limp when a bullet hits them.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "hit_stage.h"

namespace talvorek {
namespace {

using testing::HitListener;
using testing::HitStage;

// The pointers own nothing: they refer to an object made through the stage and to its components,
// so a Plate is of use only while its HitStage lives.
struct Plate {
  ostov::Object* object;
  CollisionDetectorScript* script;
  ostov::Rigidbody* body;
  ostov::ConstantForce* push;
  HitListener* heard;
};

// Builds a plate at rest: kinematic, without gravity and with its push switched off, the reverse
// of what a hit must leave behind. The y of `force` picks the case under test: (0, 5, 0) is
// replaced when the bullet lands, (0, 0, 40) is kept.
Plate SteelPlate(HitStage& stage, const ostov::Vec3& force) {
  ostov::Object& o = stage.Box("Plate", {0, 1.6F, 10}, {0.5F, 0.5F, 0.02F}, CollisionObjectType::MetallTarget);
  auto& body = o.AddComponent<ostov::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& push = o.AddComponent<ostov::ConstantForce>();
  push.RelativeForce = force;
  push.SetEnabled(false);
  o.AddComponent<ostov::AudioSource>().SetClip(ostov::LoadSound("sounds/impact/steel"));
  stage.Step();
  return {&o, o.GetComponent<CollisionDetectorScript>(), &body, &push, &o.AddComponent<HitListener>()};
}

TEST(SteelPlate, FallsOnItsFirstHitOnlyAndStopsPushingAfterASecondAndAHalf) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const Plate plate = SteelPlate(stage, {0, 5, 0});

  // The last argument is the bullet's energy in joules. 3200 J must turn the upward push of 5 into
  // 320, a tenth of the energy.
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10}, 3200);
  EXPECT_EQ(stage.Count("MetallShotEffect"), 1);
  EXPECT_EQ(plate.heard->Names, std::vector<std::string>{"Plate"});
  EXPECT_FALSE(plate.body->IsKinematic());
  EXPECT_TRUE(plate.body->UseGravity());
  EXPECT_TRUE(plate.push->Enabled());
  // An upward push becomes one that grows with the bullet's energy, with a tumble backwards.
  EXPECT_EQ(plate.push->RelativeForce, ostov::Vec3(0, 320, 0));
  EXPECT_EQ(plate.push->RelativeTorque.y, 0);
  // The tumble is not one fixed number: any whole value from -6 to -3 passes, and the comparison
  // with its own floor rules out fractions.
  EXPECT_GE(plate.push->RelativeTorque.x, -6);
  EXPECT_LE(plate.push->RelativeTorque.x, -3);
  EXPECT_EQ(plate.push->RelativeTorque.x, std::floor(plate.push->RelativeTorque.x));
  EXPECT_EQ(plate.script->CollisionType(), CollisionObjectType::Empty);

  // It is falling now; a second bullet at it makes nothing.
  plate.body->SetIsKinematic(true);
  // Being kinematic again, the plate stays in the line of the next bullet. The sound count is
  // taken before that shot, so the check does not depend on how many sounds the first hit played.
  const int rung = plate.object->GetComponent<ostov::AudioSource>()->OneShotCount();
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(stage.Count("MetallShotEffect"), 1);
  EXPECT_EQ(plate.heard->Names.size(), 1U);
  EXPECT_EQ(plate.object->GetComponent<ostov::AudioSource>()->OneShotCount(), rung);

  stage.Step(84, 1.0F / 60);  // 1.4 s
  EXPECT_TRUE(plate.push->Enabled());
  // 12 more frames make 96, or 1.6 s. The push is still on at 1.4 s and off here, which brackets
  // the switch-off around 1.5 s without relying on the exact frame.
  stage.Step(12, 1.0F / 60);
  EXPECT_FALSE(plate.push->Enabled());
}

// With y at 0 the force must come through the hit unchanged, yet the push is still switched on.
TEST(SteelPlate, KeepsAPushThatIsNotUpward) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const Plate plate = SteelPlate(stage, {0, 0, 40});
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(plate.push->RelativeForce, ostov::Vec3(0, 0, 40));
  EXPECT_TRUE(plate.push->Enabled());
}

// Unlike the plate, the gong is never made kinematic, so a hit shows up as velocity, and with
// gravity off nothing else adds to it.
TEST(Gong, RingsAndSwingsAtEveryHitButReportsOnlyTheFirst) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  ostov::Object& gong = stage.Box("Gong", {0, 1.6F, 10}, {0.6F, 0.6F, 0.03F}, CollisionObjectType::MetallGong);
  auto& body = gong.AddComponent<ostov::Rigidbody>();
  body.SetMass(20);
  body.SetUseGravity(false);
  auto& ring = gong.AddComponent<ostov::AudioSource>();
  ring.SetClip(ostov::LoadSound("sounds/impact/gong"));
  auto& heard = gong.AddComponent<HitListener>();
  stage.Step();

  // 100 J on 20 kg would be a push of 0.1: the swing is never weaker than 1.
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10}, 100);
  // An impulse of 1 on 20 kg gives 0.05 m/s. It is read before the second shot, which pushes the
  // gong again.
  EXPECT_NEAR(body.Velocity().z, -1.0F / 20, 1e-4);
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10}, 100);
  // Two hits give two effects and two sounds but one report. The script's send flag, checked last,
  // is down by then.
  EXPECT_EQ(heard.Names.size(), 1U);
  EXPECT_EQ(stage.Count("MetallShotEffect"), 2);
  EXPECT_EQ(ring.OneShotCount(), 2);
  EXPECT_EQ(gong.GetComponent<CollisionDetectorScript>()->IsSendHitEnable(), false);
}

TEST(WoodenFigure, FallsReportsAndGoesQuiet) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  ostov::Object& figure = stage.Box("Figure", {0, 1.6F, 10}, {0.5F, 1.5F, 0.05F}, CollisionObjectType::WoodTarget);
  auto& body = figure.AddComponent<ostov::Rigidbody>();
  body.SetIsKinematic(true);
  auto& heard = figure.AddComponent<HitListener>();
  auto* script = figure.GetComponent<CollisionDetectorScript>();
  std::vector<std::string> told;
  // A second route for the same report: the script calls this function with the object's name,
  // while HitListener hears of the hit by itself. Both must get it exactly once from the first
  // shot.
  script->SetHit([&](const std::string& name) { told.push_back(name); });
  stage.Step();

  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_EQ(heard.Names, std::vector<std::string>{"Figure"});
  EXPECT_EQ(told, std::vector<std::string>{"Figure"});
  EXPECT_FALSE(script->Enabled());
  EXPECT_EQ(stage.Count("WoodShotEffect"), 1);

  // Stops the fall so that the second bullet meets the figure in the same place. Without this, a
  // miss could also leave the score at one.
  body.SetIsKinematic(true);
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(heard.Names.size(), 1U) << "a fallen figure scores once";
}

// The first hit only changes the type from WoodTarget to Wood and leaves no hole. From the second
// hit on, the figure takes holes in the scene's holder as plain wood does.
TEST(WoodenFigure, TurnsToPlainWoodWhenTheModeAsks) {
  HitStage stage;
  stage.Camera();
  DecalScript& holder = stage.Holder();
  ostov::Object& figure = stage.Box("Figure", {0, 1.6F, 10}, {0.5F, 1.5F, 0.05F}, CollisionObjectType::WoodTarget);
  auto* script = figure.GetComponent<CollisionDetectorScript>();
  script->IsChangeWoodTargetToWood = true;
  stage.Step();
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(script->CollisionType(), CollisionObjectType::Wood);
  EXPECT_EQ(holder.HoleCount(), 0);
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(holder.HoleCount(), 1);
  // Only a lower bound is checked, so any cell from 16 up will do.
  EXPECT_GE(holder.LastHoleCell(), 16);
}

TEST(WoodenBoard, HolesGoToItsOwnHolderAndItReports) {
  HitStage stage;
  stage.Camera();
  DecalScript& scene = stage.Holder();
  // The board gets no DecalScript itself; the one on its parent frame must be chosen over the
  // scene's. Both counts are checked, since a hole in the wrong holder would otherwise pass
  // unseen.
  ostov::Object& frame = stage.World().CreateObject("Frame");
  DecalScript& own = frame.AddComponent<DecalScript>();
  own.IsDynamicDecal = true;
  ostov::Object& board = stage.Box("Board", {0, 1.6F, 10}, {1, 1, 0.05F}, CollisionObjectType::WoodWithMessage, &frame);
  auto& heard = board.AddComponent<HitListener>();
  stage.Step();
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_EQ(own.HoleCount(), 1);
  EXPECT_EQ(scene.HoleCount(), 0);
  EXPECT_EQ(heard.Names, std::vector<std::string>{"Board"});
}

// A paper target: the face with the holes, and the paper in front of it that the bullet meets first.
struct PaperTarget {
  // The objects are nested root, face, paper, from the outside in. `holder` sits on the face or on
  // the paper, as the test chose, while `script` and `heard` are on the paper in both cases.
  ostov::Object* root;
  ostov::Object* face;
  ostov::Object* paper;
  DecalScript* holder;
  CollisionDetectorScript* script;
  HitListener* heard;
};

// `holderOnPaper` is the one difference between the two layouts: it decides which sheet carries
// the DecalScript, and so where the hole and its marker should appear.
PaperTarget Paper(HitStage& stage, bool holderOnPaper) {
  ostov::Object& root = stage.World().CreateObject("Target");
  // The face is a thin sheet: the probe starts a millimetre before its middle.
  ostov::Object& face = stage.Box("Face", {0, 1.6F, 10.2F}, {1, 1, 0.0008F}, CollisionObjectType::Empty, &root);
  ostov::Object& paper =
      stage.Box("Paper", {0, 1.6F, 10}, {1, 1, 0.002F}, CollisionObjectType::WitePapareTarget, &face);
  // Just one of the two sheets gets a holder, so `HoleCount` on it tells whether the hole went to
  // the right sheet.
  auto& holder = (holderOnPaper ? paper : face).AddComponent<DecalScript>();
  holder.IsDynamicDecal = true;
  auto* script = paper.GetComponent<CollisionDetectorScript>();
  script->HitTargetPointPrefab = "Prefabs/Effects/HitPoint";
  auto& heard = paper.AddComponent<HitListener>();
  stage.Step();
  return {&root, &face, &paper, &holder, script, &heard};
}

TEST(PaperTarget, HoleLandsOnTheFaceThatCarriesTheHolder) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const PaperTarget t = Paper(stage, false);
  const HitInfo hit = stage.Fire({0.1F, 1.7F, 0}, {0.1F, 1.7F, 10});
  // The bullet itself still stops at the paper; it is the hole and the marker that are carried on
  // to the face.
  ASSERT_EQ(hit.RaycastHit.Transform.Get(), t.paper);
  EXPECT_EQ(t.holder->HoleCount(), 1);
  ASSERT_EQ(t.script->HitPoints.size(), 1U);
  const ostov::Object* marker = t.script->HitPoints.front().Get();
  ASSERT_NE(marker, nullptr);
  // The probe met the face 0.2 m behind the paper, and the marker hangs with the face's parent.
  EXPECT_NEAR(marker->Position().z, 10.1996F, 2e-4);
  EXPECT_EQ(marker->Parent(), t.root);
  // The mode hears where the bullet met the paper itself.
  ASSERT_EQ(t.heard->RayHits.size(), 1U);
  // The paper is 0.002 m thick with its middle at z = 10, so its near side is at 10 - 0.001 =
  // 9.999. The reported point must not move to the face along with the marker.
  EXPECT_NEAR(t.heard->RayHits.front().Ray.Point.z, 9.999, 1e-3);
}

TEST(PaperTarget, HoleOnThePaperItselfWhenItCarriesTheHolder) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const PaperTarget t = Paper(stage, true);
  stage.Fire({0.1F, 1.7F, 0}, {0.1F, 1.7F, 10});
  ASSERT_EQ(t.script->HitPoints.size(), 1U);
  EXPECT_NEAR(t.script->HitPoints.front()->Position().z, 9.999F, 1e-3);
  // The rule is the same as with the holder on the face: the marker hangs with the parent of
  // whatever carries the holder. That was the root there and is the face here.
  EXPECT_EQ(t.script->HitPoints.front()->Parent(), t.face);
}

TEST(PaperTarget, WithoutMarkersStillGetsAHoleAndScores) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const PaperTarget t = Paper(stage, false);
  // The switch governs the marker alone; the hole and the report must not depend on it.
  t.script->IsDrawHitTargetPointPrefab = false;
  stage.Fire({0.1F, 1.7F, 0}, {0.1F, 1.7F, 10});
  EXPECT_EQ(t.holder->HoleCount(), 1);
  EXPECT_TRUE(t.script->HitPoints.empty());
  EXPECT_EQ(t.heard->RayHits.size(), 1U);

  // Markers are switched on again so that ClearHitPoint has something to remove.
  t.script->IsDrawHitTargetPointPrefab = true;
  stage.Fire({0.2F, 1.7F, 0}, {0.2F, 1.7F, 10});
  t.script->ClearHitPoint();
  EXPECT_TRUE(t.script->HitPoints.empty());
  // The list is empty at once, but the marker objects are counted only after a frame has let their
  // removal take effect.
  stage.Step();
  EXPECT_EQ(stage.Count("HitPoint"), 0);
}

// An enemy: a body root tagged "EnemySoldier" with a limb below it.
struct Enemy {
  // `limb` is what the bullet strikes and `heard` listens on the root, so a stop heard there has
  // travelled up from the limb.
  ostov::Object* root;
  ostov::Object* limb;
  HitListener* heard;
};

// The hips stand between the root and the chest, so the tagged root is not the limb's direct
// parent and has to be found further up. The capsule, rigidbody and animator sit on the root,
// where the tests can see each one switched off or removed.
Enemy Soldier(HitStage& stage) {
  ostov::Object& root = stage.World().CreateObject("Soldier");
  root.Tags.push_back("EnemySoldier");
  root.SetPosition({0, 0, 10});
  auto& capsule = root.AddComponent<ostov::CapsuleCollider>();
  capsule.SetCenter({0, 0.9F, 0});
  root.AddComponent<ostov::Rigidbody>().SetIsKinematic(true);
  root.AddComponent<ostov::Animator>();
  ostov::Object& hips = stage.World().CreateObject("Hips", &root);
  ostov::Object& chest = stage.Box("Chest", {0, 1.3F, 10}, {0.4F, 0.5F, 0.25F}, CollisionObjectType::Ragdoll, &hips);
  chest.Layer = 24;
  stage.Step();
  return {&root, &chest, &root.AddComponent<HitListener>()};
}

TEST(EnemyLimb, StopsTheSoldierAndBleeds) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const Enemy enemy = Soldier(stage);
  const HitInfo hit = stage.Fire({0, 1.3F, 0}, {0, 1.3F, 10});
  ASSERT_EQ(hit.RaycastHit.Transform.Get(), enemy.limb);
  ASSERT_EQ(enemy.heard->Stops.size(), 1U);
  EXPECT_EQ(enemy.heard->Stops.front().Eneregy, hit.Eneregy);
  EXPECT_FALSE(enemy.root->GetComponent<ostov::Animator>()->Enabled());
  EXPECT_FALSE(enemy.root->GetComponent<ostov::Collider>()->Enabled());
  // The animator and the collider are off straight after the hit; the rigidbody is looked for only
  // after a frame has passed.
  stage.Step();
  EXPECT_EQ(enemy.root->GetComponent<ostov::Rigidbody>(), nullptr);
  // No skin to stain on this body, but the splat shows.
  EXPECT_EQ(stage.Count("BloodSplat"), 1);
  EXPECT_EQ(stage.Count("SoftBodyShotEffect"), 0);
}

TEST(EnemyLimb, BloodAlreadyShownByTheBulletCameraIsNotShownTwice) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  const Enemy enemy = Soldier(stage);
  // Shoot hands back the hit and the test sends the messages itself, which lets it put the blood
  // message ahead of the destroying one.
  HitInfo hit = stage.Shoot({0, 1.3F, 0}, {0, 1.3F, 10});
  ostov::SendMessage(*enemy.limb, "TargetBloodStart", hit);
  EXPECT_EQ(stage.Count("BloodSplat"), 1);
  // The flag is raised only after the first splat exists. It must hold back a second splat without
  // holding back the stop, hence both checks after TargetDestroy.
  hit.IsHideBlood = true;
  ostov::SendMessage(*enemy.limb, "TargetDestroy", hit);
  EXPECT_EQ(enemy.heard->Stops.size(), 1U);
  EXPECT_EQ(stage.Count("BloodSplat"), 1);
}

}  // namespace
}  // namespace talvorek
