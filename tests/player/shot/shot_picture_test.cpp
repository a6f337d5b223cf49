// The shot as the renderer draws it: a tracer down a 600 m range, the muzzle flash, a spent case
// in the air, and the bullet camera on its way to the target and at the impact. Set OSTOV_SHOTS
// to a folder to keep the pictures for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../../engine/render/gl_test.h"
#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/ballistic.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/world.h"
#include "player/shot/animation_script.h"
#include "player/shot/arms_contract.h"
#include "player/shot/bullet_camera.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_init.h"
#include "shot_stage.h"

namespace talvorek::testing {
namespace {

using ostov::Color;
using ostov::Rgba8;
using ostov::Vec3;

// Renders scenes of a shot off screen and judges the pictures by the colour of the pixels where
// something ought to be. Range lays out the ground and the target, Eye sets the view, and the test
// steps the world to the moment it wants. Picture then draws it, Project turns a world point into
// a pixel, and Best searches round that pixel for the strongest score, which makes up for small
// shifts. The picture size set here is shared by drawing, projection and search, so the three stay
// in agreement.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Turned into floats first, so the division keeps its fraction. The result runs from 0 to 255.
float Brightness(const Rgba8& c) { return (float(c.r) + float(c.g) + float(c.b)) / 3; }
// Zero for any grey, 255 for pure red and negative where green and blue outweigh it. For example
// (200, 80, 60) gives 200 - 70 = 130.
float Redness(const Rgba8& c) { return float(c.r) - (float(c.g) + float(c.b)) / 2; }

// Range has to run before a test looks at the target, since the pointer kept here is null until
// then.
class ShotPicture : public ostov::GlTest {
 protected:
  // The range: ground, sun, and at 600 m a paper target whose root is a slow-motion target.
  void Range(ShotStage& stage) {
    ostov::World& world = stage.World();
    ostov::Object& sun = world.CreateObject("Sun");
    sun.AddComponent<ostov::Light>().Intensity = 2.2F;
    sun.SetEulerAngles({35, 40, 0});
    ostov::Object& ground = world.CreateObject("Ground");
    auto& grass = ground.AddComponent<ostov::MeshRenderer>();
    grass.Geometry = std::make_shared<ostov::MeshAsset>(ostov::PlaneMesh({400, 1400}, 8, 24));
    grass.MaterialPath = "materials/menu/grass";
    ground.SetPosition({0, 0, 600});
    ostov::Object& enemy = world.CreateObject("Target");
    enemy.Layer = 31;
    enemy.SetPosition({0, 0, 600});
    ostov::Content::For(world)->Instantiate("Range/TargetBoard", &enemy);
    // The board is what the camera sees; this wall is what the bullet meets, and it records the
    // hit. Both hang under the root on layer 31, and the wall goes on layer 25, as a slow-motion
    // target needs.
    HitRecorder& paper = stage.Wall("Spine", {0, 1.2F, 600}, {1.2F, 1.2F, 0.05F}, true, &enemy);
    paper.GetObject().Layer = 25;
    _target = &paper;
  }

  ostov::Camera& Eye(ShotStage& stage, const Vec3& at, const Vec3& lookAt, float fov) {
    ostov::Object& eye = stage.World().CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    eye.SetPosition(at);
    // The view direction is the difference of the two points, so they must not coincide.
    eye.SetRotation(ostov::LookRotation(lookAt - at));
    auto& camera = eye.AddComponent<ostov::Camera>();
    camera.FieldOfView = fov;
    return camera;
  }

  ostov::Image Picture(ShotStage& stage, const std::string& name) {
    ostov::ShaderLibrary shaders;
    ostov::Renderer renderer(*device, shaders);
    renderer.SetQuality(ostov::QualitySettings::ForLevel(1));
    ostov::SceneRenderer painter(renderer);
    ostov::RenderTarget& t = Target(kWidth, kHeight);
    // Drawing reads the world's clock and does not advance it, so the picture shows the moment at
    // which the last step ended.
    painter.Render(stage.World(), ostov::Screen{&t, kWidth, kHeight}, static_cast<float>(stage.World().Clock().Time));
    ostov::Image picture = device->ReadTarget(t);
    // getenv gives null when the variable is not set, and the picture is then returned without
    // being written anywhere.
    if (const char* folder = std::getenv("OSTOV_SHOTS")) picture.SavePng(std::string(folder) + "/" + name + ".png");
    return picture;
  }

  // For looking at: the pixels round `at`, eight times as large.
  static void SaveZoom(const ostov::Image& picture, ostov::Vec2 at, const std::string& name) {
    const char* folder = std::getenv("OSTOV_SHOTS");
    if (folder == nullptr) return;
    constexpr int kHalfWidth = 40, kHalfHeight = 24, kZoom = 8;
    // 640 by 384 pixels: twice the half width and half height, times eight.
    ostov::Image zoom(2 * kHalfWidth * kZoom, 2 * kHalfHeight * kZoom);
    for (int y = 0; y < zoom.Height(); ++y)
      for (int x = 0; x < zoom.Width(); ++x) {
        // The integer division repeats each source pixel eight times, and x from 0 to 639 covers
        // the offsets -40 to 39. Near the border the clamp repeats the edge pixel.
        const int sx = std::clamp(int(at.x) - kHalfWidth + x / kZoom, 0, kWidth - 1);
        const int sy = std::clamp(int(at.y) - kHalfHeight + y / kZoom, 0, kHeight - 1);
        zoom.Set(x, y, picture.At(sx, sy));
      }
    zoom.SavePng(std::string(folder) + "/" + name + ".png");
  }

  // The pixel of the picture that `camera` shows `point` at, top-left origin.
  static ostov::Vec2 Project(const ostov::Camera& camera, const Vec3& point) {
    // The inverse of the camera's world matrix takes world points into camera space, and the
    // projection is applied after it.
    const ostov::Mat4 viewProjection = camera.Projection() * glm::inverse(camera.GetObject().WorldMatrix());
    const ostov::Vec4 clip = viewProjection * ostov::Vec4(point, 1);
    // The division by w needs a point in front of the camera; one behind it would land on a
    // misleading pixel.
    const ostov::Vec2 ndc = ostov::Vec2(clip) / clip.w;
    // Maps -1 to 1 onto the width and the height. The sign of y is turned because rows count
    // downwards; the centre (0, 0) becomes pixel (480, 270).
    return {(ndc.x * 0.5F + 0.5F) * kWidth, (0.5F - ndc.y * 0.5F) * kHeight};
  }

  // The pixel within `reach` of `at` that scores highest.
  template <typename Score>
  static Rgba8 Best(const ostov::Image& picture, ostov::Vec2 at, int reach, Score score) {
    // The search starts from the centre pixel, which has to lie inside the picture. A later pixel
    // replaces it only with a strictly higher score, so the first of equals is kept.
    Rgba8 best = picture.At(int(at.x), int(at.y));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        // Clamped, so a search near the border looks at edge pixels again and does not leave the
        // picture.
        const int x = std::clamp(int(at.x) + dx, 0, kWidth - 1);
        const int y = std::clamp(int(at.y) + dy, 0, kHeight - 1);
        if (score(picture.At(x, y)) > score(best)) best = picture.At(x, y);
      }
    return best;
  }

  // A tracer's real flight to the middle of the target, from a rifle at the shooter's shoulder,
  // held over by the drop.
  static Trajectory AimedFlight(ShotStage& stage) {
    RifleBase& rifle = stage.Rifle(RiflesEnum::SVD, {5}, 1, true);
    auto bullet = WeaponState::Ammunition->Ammo()[1].top();
    BaseEnvironment weather;
    const Vec3 start(0.1F, 1.45F, 0);
    const Vec3 aim(0, 1.2F, 600);
    Vec3 hold = aim;
    Trajectory path;
    // Each pass shoots at the hold point and moves it by the miss: a flight that arrives 3 m low
    // raises the hold by 3 m. A raised barrel changes the flight a little, so it is repeated. The
    // path of the last pass is the one returned.
    for (int pass = 0; pass < 3; ++pass) {
      path = Ballistic::CalculateBallisticForHipShot(*bullet, rifle, weather, start, glm::normalize(hold - start), 1);
      // The first point at or beyond the target's distance stands for the arrival.
      const auto there = std::find_if(path.begin(), path.end(), [](const auto& p) { return p.Point.z >= 600; });
      // A flight that ends short of 600 m gives no miss to correct by, so the last path is kept as
      // it is.
      if (there == path.end()) break;
      hold += aim - there->Point;
    }
    // Put on after the loop, because each pass replaces the whole path.
    path.front().Bullet = bullet;
    return path;
  }

  HitRecorder* _target = nullptr;
};

TEST_F(ShotPicture, ATracerShinesAllTheWayDownTheRange) {
  ShotStage stage;
  Range(stage);
  ostov::Camera& eye = Eye(stage, {0.35F, 1.7F, -1.5F}, {0, 1.2F, 600}, 24);
  Trajectory flight = AimedFlight(stage);
  ShotInit& button = stage.FireButton();
  stage.Fire(flight);
  stage.Step();
  for (const float range : {150.0F, 560.0F}) {
    // Small steps, so that the bullet is stopped only a little past the wanted distance. The loop
    // also ends if the flight does, and the assertion after it catches that.
    while (!button.Shoting().empty() && button.Shoting().front().CurrentBulletPoistion.z < range)
      stage.Step(1, 1.0F / 120);
    ASSERT_FALSE(button.Shoting().empty());
    const Vec3 at = button.Shoting().front().CurrentBulletPoistion;
    const ostov::Image picture = Picture(stage, "tracer_" + std::to_string(int(range)));
    SaveZoom(picture, Project(eye, at), "tracer_" + std::to_string(int(range)) + "_zoom");
    // Looks at nine by nine pixels round the projected place.
    const Rgba8 tracer = Best(picture, Project(eye, at), 4, Redness);
    EXPECT_GT(Redness(tracer), 60) << "a red tracer at " << at.z << " m";
    EXPECT_GT(tracer.r, 150) << at.z;
  }
  // At this point the tracer is still short of the paper. The next 40 steps are a third of a
  // second, for the last few dozen metres.
  EXPECT_TRUE(_target->Destroyed.empty());
  stage.Step(40, 1.0F / 120);
  EXPECT_EQ(_target->Destroyed.size(), 1U) << "the held-over tracer hits the paper";
}

TEST_F(ShotPicture, TheMuzzleFlashBurnsAndLeavesSmoke) {
  ShotStage stage;
  Range(stage);
  ostov::Object& muzzle = ostov::Content::For(stage.World())->Instantiate("Prefabs/GunShot");
  muzzle.SetPosition({0, 1.4F, 0});
  ostov::Camera& eye = Eye(stage, {1.0F, 1.55F, -0.5F}, {0, 1.4F, 0.25F}, 50);
  stage.Step();
  auto* flash = muzzle.GetComponent<GunShot>();
  // Taken from the same eye before the flash starts, so the comparison below measures the flash
  // and not the background.
  const ostov::Image before = Picture(stage, "flash_before");
  flash->ChangeState(true);
  stage.Step(1, 0.012F);
  const ostov::Image burning = Picture(stage, "flash");
  // Twelve centimetres in front of the muzzle, where the flame should stand.
  const ostov::Vec2 at = Project(eye, {0, 1.4F, 0.12F});
  EXPECT_GT(Brightness(Best(burning, at, 12, Brightness)), Brightness(Best(before, at, 12, Brightness)) + 60);
  // Half a second, well past the fifth of a second the flash burns. The picture of the smoke is
  // for looking at; the check is on the state.
  stage.Step(30, 1.0F / 60);
  Picture(stage, "flash_smoke");
  EXPECT_FALSE(flash->cState);
}

TEST_F(ShotPicture, ASpentCaseFliesOutToTheRight) {
  ShotStage stage;
  Range(stage);
  ostov::Camera& eye = Eye(stage, {0.1F, 1.62F, -0.55F}, {0.25F, 1.45F, 0.1F}, 45);
  ostov::Object& bolt = stage.World().CreateObject("Bolt");
  bolt.Tags.push_back(std::string(arms::kBoltTag));
  bolt.SetPosition({0.05F, 1.45F, 0});
  stage.Rifle(RiflesEnum::SVD, {5});
  AnimationScript& arms = stage.Arms();
  stage.FireButton();
  arms.BulletEject();
  // Four steps are about 0.07 s, so the case needs some 1.5 m/s to the right to pass the 0.1 m
  // asked for below.
  stage.Step(4, 1.0F / 60);
  ostov::Object* box = nullptr;
  for (ostov::Rigidbody* body : stage.World().FindAll<ostov::Rigidbody>())
    if (body->GetObject().Name == "Gilza") box = &body->GetObject();
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->Position().x, bolt.Position().x + 0.1F);
  const ostov::Image picture = Picture(stage, "case");
  // Twice blue is taken from red plus green, so any grey scores 0 and pure yellow 510. This picks
  // out brass whether it is lit brightly or not.
  const Rgba8 brass = Best(picture, Project(eye, box->Position()), 6, [](const Rgba8& c) {
    return float(c.r) + float(c.g) - 2 * float(c.b);  // yellow
  });
  EXPECT_GT(float(brass.r) + float(brass.g) - 2 * float(brass.b), 120);
}

TEST_F(ShotPicture, TheBulletCameraRidesToTheTargetAndWatchesTheImpact) {
  ShotStage stage;
  Range(stage);
  GameSettings::IsShowFlyBullet = true;
  Eye(stage, {0, 1.6F, 0}, {0, 1.2F, 600}, 30);
  ostov::Object& cameraObject = stage.World().CreateObject("BulletCamera");
  auto& own = cameraObject.AddComponent<ostov::Camera>();
  own.FieldOfView = 40;
  // The bullet flies just ahead of this camera, so the near plane is drawn in to a centimetre to
  // keep from cutting it away.
  own.NearClip = 0.01F;
  own.Depth = 5;
  BulletCamera& camera = cameraObject.AddComponent<BulletCamera>();
  Trajectory flight = AimedFlight(stage);
  ShotInit& button = stage.FireButton();
  button.CurrentBulletCamera = &cameraObject;
  stage.Fire(flight);
  while (!cameraObject.ActiveSelf() && stage.World().Clock().UnscaledTime < 5) stage.Step();
  // The wait before this gives up after five seconds of real time, so a camera that never wakes
  // fails here.
  ASSERT_TRUE(cameraObject.ActiveSelf()) << "the camera takes the bullet over";
  // Two and a half seconds of real time, in which the slowed bullet must still be on its way.
  stage.Step(150);
  ASSERT_FALSE(camera.IsTarget());
  // The search below is centred on the bullet if the camera still has one, and on the middle of
  // the picture if not.
  const ostov::Image riding = Picture(stage, "bullet_camera_follow");
  // The bullet is just ahead of the camera: copper near the middle of the picture.
  const Rgba8 copper =
      Best(riding,
           camera.TargetLookAt ? Project(own, camera.TargetLookAt->Position()) : ostov::Vec2(kWidth / 2, kHeight / 2),
           40, [](const Rgba8& c) { return float(c.r) - float(c.b); });
  // Red less blue is zero for grey, so a colourless sky or road of light cannot pass for copper.
  EXPECT_GT(float(copper.r) - float(copper.b), 60);
  while (!camera.IsTarget() && stage.World().Clock().UnscaledTime < 30) stage.Step();
  ASSERT_TRUE(camera.IsTarget()) << "the bullet reaches the target";
  // Half a second into the three that the camera spends on the impact, so it is still watching.
  stage.Step(30);
  const ostov::Image impact = Picture(stage, "bullet_camera_impact");
  // Projected through the bullet camera's own lens, since that is the one now drawing.
  const Rgba8 paper = Best(impact, Project(own, {0, 1.2F, 600}), 30, Brightness);
  EXPECT_GT(Brightness(paper), 150) << "the paper fills the view";
  // The impact is reported to the target once, however long the camera watches it.
  EXPECT_EQ(_target->Blood.size(), 1U);
}

}  // namespace
}  // namespace talvorek::testing
