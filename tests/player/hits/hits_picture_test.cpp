// Hits as a player sees them: dust off the ground, splinters off a board, sparks off steel,
// chips off stone, blood off a body, and the marks each leaves. Set OSTOV_SHOTS to a folder to
// keep the pictures for looking at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/mesh_recipes.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/world.h"
#include "hit_stage.h"
#include "player/hits/decal_script.h"
#include "player/hits/player_death_collider.h"

namespace talvorek {
namespace {

using testing::HitStage;

// The plain mean of the channels, from 0 to 255, so the margins in the tests are in those steps.
float Brightness(const ostov::Rgba8& c) { return (float(c.r) + float(c.g) + float(c.b)) / 3; }

// Renders the stage off screen and reads the pixels back, so the tests can compare colours at
// places given in world coordinates.
class HitsPicture : public ostov::GlTest {
 protected:
  std::shared_ptr<ostov::Material> Paint(ostov::Color colour, float smoothness) {
    auto m = std::make_shared<ostov::Material>();
    m->SetColor("BaseColor", colour);
    m->SetFloat("Smoothness", smoothness);
    return m;
  }

  // Draws the stage from its camera and keeps the picture under `name` when asked.
  ostov::Image Shot(HitStage& stage, const std::string& name) {
    // The shader library and renderer are made anew for each shot and go when it returns; only the
    // copied picture outlives them.
    ostov::ShaderLibrary shaders;
    ostov::Renderer renderer(*device, shaders);
    renderer.SetQuality(ostov::QualitySettings::ForLevel(1));
    ostov::SceneRenderer painter(renderer);
    // Without fog, colours do not fade with distance, which matters for comparisons at different
    // depths and for the view at 300 m.
    painter.environment.fogDensity = 0;
    ostov::RenderTarget& t = Target(kWidth, kHeight);
    painter.Render(stage.World(), ostov::Screen{&t}, 0);
    ostov::Image picture = device->ReadTarget(t);
    if (const char* folder = std::getenv("OSTOV_SHOTS")) picture.SavePng(std::string(folder) + "/" + name + ".png");
    return picture;
  }

  // Where a world point shows in the picture, top-left origin.
  glm::ivec2 PixelOf(const ostov::Object& eye, const ostov::Vec3& world) {
    const auto& camera = *eye.GetComponent<ostov::Camera>();
    // The inverse of the eye's world matrix takes the point into view space, and dividing by w
    // gives coordinates from -1 to 1. Y is turned over because picture rows count downwards:
    // (-0.5, 0.5) lands on column 200, row 112. The camera is read as it is now, so ask before it
    // is turned or zoomed away from the shot being examined.
    const ostov::Vec4 clip = camera.Projection() * glm::inverse(eye.WorldMatrix()) * ostov::Vec4(world, 1);
    const ostov::Vec2 ndc = ostov::Vec2(clip) / clip.w;
    return {int((ndc.x * 0.5F + 0.5F) * kWidth), int((0.5F - ndc.y * 0.5F) * kHeight)};
  }

  // An eye, the sun, the scene's decal holder and a grassy floor: the range the pictures are taken on.
  ostov::Object& Range(HitStage& stage, const ostov::Vec3& eyeAt, float fieldOfView) {
    ostov::Object& eye = stage.Camera(eyeAt);
    auto& camera = *eye.GetComponent<ostov::Camera>();
    camera.FieldOfView = fieldOfView;
    camera.Clear = ostov::ClearMode::SolidColor;
    camera.Background = ostov::Color(0.55F, 0.65F, 0.78F);
    ostov::Object& sun = stage.World().CreateObject("Sun");
    sun.AddComponent<ostov::Light>().Intensity = 1.6F;
    sun.SetEulerAngles({45, 30, 0});
    stage.Holder();
    // The box is 1 m high and centred at -0.5, which puts its top at y = 0, the height the ground
    // shots aim for.
    ostov::Object& ground = stage.Box("Ground", {0, -0.5F, 10}, {30, 1, 30}, CollisionObjectType::Terrain);
    ground.GetComponent<ostov::MeshRenderer>()->Materials = {Paint(ostov::Color(0.36F, 0.4F, 0.22F), 0.05F)};
    return eye;
  }

  static constexpr int kWidth = 800;
  static constexpr int kHeight = 450;
};

TEST_F(HitsPicture, EverySurfaceShowsItsHitAndKeepsItsMark) {
  HitStage stage;
  ostov::Object& eye = Range(stage, {0, 1.5F, 0}, 40);
  // A drop of 0.12 for each metre forward tilts the view about 7° down, to take in the near ground
  // as well as the targets.
  eye.SetRotation(ostov::LookRotation({0, -0.12F, 1}));
  auto& camera = *eye.GetComponent<ostov::Camera>();

  auto dress = [&](ostov::Object& o, std::shared_ptr<ostov::Material> m) {
    o.GetComponent<ostov::MeshRenderer>()->Materials = {std::move(m)};
    return &o;
  };
  ostov::Object& board = stage.Box("Board", {-1.5F, 1, 6}, {0.9F, 1.4F, 0.06F}, CollisionObjectType::Wood);
  board.GetComponent<ostov::MeshRenderer>()->MaterialPath = "materials/range/board";
  dress(stage.Box("Plate", {-0.3F, 1.1F, 6}, {0.6F, 0.6F, 0.02F}, CollisionObjectType::Metall),
        Paint(ostov::Color(0.45F, 0.47F, 0.5F), 0.5F));
  dress(stage.Box("Stone", {0.8F, 0.5F, 6}, {0.8F, 1, 0.6F}, CollisionObjectType::Stone),
        Paint(ostov::Color(0.6F, 0.57F, 0.52F), 0.1F));
  // A body: one bone, its skin a box, a limb of an enemy.
  ostov::Object& soldier = stage.World().CreateObject("Soldier");
  soldier.Tags.push_back("EnemySoldier");
  ostov::Object& torso = stage.World().CreateObject("Torso", &soldier);
  torso.SetPosition({2, 1.2F, 6.2F});
  torso.Layer = 24;
  ostov::MeshData skinMesh = ostov::BoxMesh({0.45F, 0.7F, 0.3F}, 0.05F);
  // Every vertex hangs on bone 0 with full weight. With the torso as that bone and an identity
  // bind pose, the skin moves as one rigid box and matches the collider of the same size.
  skinMesh.boneIndices.assign(skinMesh.VertexCount(), {0, 0, 0, 0});
  skinMesh.boneWeights.assign(skinMesh.VertexCount(), ostov::Vec4(1, 0, 0, 0));
  auto& skin = torso.AddComponent<ostov::SkinnedMeshRenderer>();
  skin.Geometry = std::make_shared<ostov::MeshAsset>(std::move(skinMesh));
  skin.Bones = {&torso};
  skin.BindPoses = {ostov::Mat4(1)};
  skin.Materials = {Paint(ostov::Color(0.33F, 0.36F, 0.26F), 0.05F)};
  torso.AddComponent<ostov::BoxCollider>().SetSize({0.45F, 0.7F, 0.3F});
  torso.AddComponent<CollisionDetectorScript>().SetCollisionType(CollisionObjectType::Ragdoll);
  stage.Step();

  const ostov::Vec3 muzzle = eye.Position();
  // The order matters, because later checks pick hits by index: 0 is the ground, 1 and 2 the
  // board, 3 and 4 the plate, 5 the stone and 6 the body.
  const ostov::Vec3 aims[] = {{0.3F, 0, 4.2F},    {-1.6F, 1.2F, 6}, {-1.35F, 0.8F, 6}, {-0.3F, 1.15F, 6},
                              {-0.45F, 0.95F, 6}, {0.7F, 0.7F, 6},  {2.0F, 1.3F, 6.2F}};
  std::vector<HitInfo> hits;
  for (const ostov::Vec3& aim : aims) {
    hits.push_back(stage.Fire(muzzle, aim));
    // A shot that met nothing stops the test here, before its empty hit point could be used to
    // look for a mark.
    ASSERT_NE(hits.back().RaycastHit.Transform.Get(), nullptr) << aim.x;
  }
  // A hole is cut into the face where the bullet went in.
  const auto holeAt = [](const HitInfo& hit) { return ostov::Vec3(hit.RaycastHit.Ray.Point); };
  // Five frames are a twelfth of a second, soon enough to catch the effects in the air.
  stage.Step(5, 1.0F / 60);
  const ostov::Image flying = Shot(stage, "hits_flying");

  // Sparks off the plate shine; the blood mist before the body is red; dust rises off the ground.
  const auto near = [&](const ostov::Image& picture, glm::ivec2 at, int reach, auto better) {
    // Searches a square around the pixel for the best match, since particles do not land on an
    // exact spot; a reach of 12 covers 25 × 25 pixels. Nothing clips the square, so the centre
    // must lie at least `reach` pixels inside the picture.
    ostov::Rgba8 best = picture.At(at.x, at.y);
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (better(picture.At(at.x + dx, at.y + dy), best)) best = picture.At(at.x + dx, at.y + dy);
    return best;
  };
  const auto brighter = [](ostov::Rgba8 a, ostov::Rgba8 b) { return Brightness(a) > Brightness(b); };
  // Red is measured against green, so a bright grey or white pixel does not pass for a red one.
  const auto redder = [](ostov::Rgba8 a, ostov::Rgba8 b) { return int(a.r) - int(a.g) > int(b.r) - int(b.g); };
  // A spot on the plate away from both hits gives the steel's own brightness, and the sparks must
  // beat it by more than 50.
  const ostov::Rgba8 plate = flying.At(PixelOf(eye, {-0.1F, 1.3F, 5.98F}).x, PixelOf(eye, {-0.1F, 1.3F, 5.98F}).y);
  EXPECT_GT(Brightness(near(flying, PixelOf(eye, {-0.3F, 1.15F, 5.95F}), 12, brighter)), Brightness(plate) + 50)
      << "sparks";
  const ostov::Rgba8 blood = near(flying, PixelOf(eye, {2.0F, 1.3F, 6.0F}), 14, redder);
  EXPECT_GT(int(blood.r) - int(blood.g), 40) << "blood";
  // Bare grass at the same distance as the ground hit, 1.2 m to its right, is what the dust has to
  // differ from.
  const ostov::Rgba8 grass = flying.At(PixelOf(eye, {1.5F, 0, 4.2F}).x, PixelOf(eye, {1.5F, 0, 4.2F}).y);
  // The dust is looked for a quarter of a metre above the hit, where it has risen clear of the
  // mark on the ground.
  const ostov::Rgba8 dust = near(flying, PixelOf(eye, {0.3F, 0.25F, 4.2F}), 10, redder);
  EXPECT_GT(int(dust.r) - int(dust.g), int(grass.r) - int(grass.g) + 15) << "dust";

  // Four seconds outlast the effects, so what the next pictures show at the hit points is the
  // marks alone.
  stage.Step(4 * 60, 1.0F / 60);
  EXPECT_EQ(stage.Count("SoftBodyShotEffect") + stage.Count("WoodShotEffect") + stage.Count("MetallShotEffect") +
                stage.Count("BloodSplat"),
            0)
      << "every effect has gone";
  Shot(stage, "hits_marks");
  // Close up, as through a scope: the holes stay dark in the board and the stone, the lead bright on the steel.
  camera.FieldOfView = 8;
  // The view turns to a point between the board and the plate, so that the marks on both fit into
  // the narrow field. PixelOf follows the new rotation and field of view, so from here on it suits
  // the close picture and no longer the earlier ones.
  eye.SetRotation(ostov::LookRotation(ostov::Vec3(-1.1F, 1.0F, 6) - muzzle));
  const ostov::Image close = Shot(stage, "hits_marks_close");
  const auto at = [&](const ostov::Vec3& p) { return close.At(PixelOf(eye, p).x, PixelOf(eye, p).y); };
  // An unhit spot on the board's front face is the measure for its holes. With a plank brightness
  // of 120, a hole needs a pixel darker than 72.
  const float plank = Brightness(at({-1.5F, 1.3F, 5.97F}));
  const auto darker = [](ostov::Rgba8 a, ostov::Rgba8 b) { return Brightness(a) < Brightness(b); };
  for (const HitInfo* hit : {&hits[1], &hits[2]})
    EXPECT_LT(Brightness(near(close, PixelOf(eye, holeAt(*hit)), 2, darker)), plank * 0.6F) << "a hole in the board";
  // The mark of the second plate shot is compared with bare steel near the plate's right edge, and
  // must be more than 40 brighter.
  EXPECT_GT(Brightness(near(close, PixelOf(eye, holeAt(hits[4])), 3, brighter)),
            Brightness(at({-0.2F, 1.0F, 5.99F})) + 40)
      << "lead on the plate";
}

TEST_F(HitsPicture, TheRangeGongRingsSwingsBackAndKeepsItsMark) {
  HitStage stage;
  ostov::Object& eye = Range(stage, {0, 1.3F, 0}, 20);
  ostov::Object& gong = stage.Engine().GetContent().Instantiate("Range/Gong");
  gong.SetPosition({0.3F, 0, 8});
  // Half a second lets the gong settle, so the check that follows sees it at rest and a later
  // swing can only come from the shot.
  stage.Step(30, 1.0F / 60);
  ostov::Object& disc = *gong.Find("Plate");
  // The disc's own origin is its pivot, 1.9 m above the gong's foot, so its position should hardly
  // change while it turns.
  const ostov::Vec3 pivot = disc.Position();
  EXPECT_NEAR(glm::distance(pivot, ostov::Vec3(0.3F, 1.9F, 8)), 0, 0.01) << "the gong hangs still";

  // The shot lands half a metre below the pivot, which gives it the leverage to turn the disc.
  stage.Fire(eye.Position(), disc.TransformPoint({0.05F, -0.5F, 0}), 3500);
  // No frame has passed since the shot, so the sound has to start while the hit message is being
  // handled.
  EXPECT_EQ(disc.GetComponent<ostov::AudioSource>()->OneShotCount(), 1);
  stage.Step(12, 1.0F / 60);
  Shot(stage, "gong_hit");
  // The length of the three angles taken together catches a turn about any axis; 0.05 radians is
  // about 3°. The same limit is used below to tell that the disc has come to rest.
  EXPECT_GT(glm::length(glm::eulerAngles(disc.Rotation())), 0.05F) << "it swings";
  EXPECT_NEAR(glm::distance(disc.Position(), pivot), 0, 0.02) << "about its pivot";
  stage.Step(6 * 60, 1.0F / 60);
  Shot(stage, "gong_after");
  EXPECT_LT(glm::length(glm::eulerAngles(disc.Rotation())), 0.05F) << "and comes to rest";
  // The disc carries a decal script of its own, and the hole is counted there rather than on the
  // stage's holder.
  EXPECT_EQ(disc.GetComponent<DecalScript>()->HoleCount(), 1) << "with its mark";
}

TEST_F(HitsPicture, APlayersDeathBloodiesTheView) {
  HitStage stage;
  ostov::Object& eye = Range(stage, {0, 1.6F, 0}, 55);
  // The blood appears less than a metre from the eye, so the near plane has to be close enough not
  // to cut it away.
  eye.GetComponent<ostov::Camera>()->NearClip = 0.1F;
  stage.Box("Board", {0, 1, 6}, {2, 2, 0.1F}, CollisionObjectType::Wood)
      .GetComponent<ostov::MeshRenderer>()
      ->MaterialPath = "materials/range/board";
  ostov::Object& trigger = stage.World().CreateObject("PlayerTrigger");
  trigger.AddComponent<PlayerDeathCollider>();
  stage.Step();
  // The picture before the death supplies the count of reddish samples the scene has anyway, such
  // as those of the board.
  const ostov::Image before = Shot(stage, "death_before");
  trigger.GetComponent<PlayerDeathCollider>()->Dead(false);
  stage.Step(6, 1.0F / 60);
  const ostov::Image after = Shot(stage, "death_blood");
  // Blood flies before the eye, in the lower part of the view, and leaves the aim clear.
  const auto redness = [](const ostov::Image& p, int top, int bottom) {
    // Looks at one pixel in ten each way and counts those whose red is over 60 above green. The
    // lower half has 23 rows of 80 samples, 1840 in all, of which more than 40 must turn red.
    int red = 0;
    for (int y = top; y < bottom; y += 10)
      for (int x = 0; x < kWidth; x += 10) red += int(p.At(x, y).r) - int(p.At(x, y).g) > 60;
    return red;
  };
  EXPECT_GT(redness(after, kHeight / 2, kHeight), redness(before, kHeight / 2, kHeight) + 40);
  // The band from row 150 to 225, just above the middle, has 640 samples, and at most 2 more may
  // turn red, so the aim stays clear.
  EXPECT_LE(redness(after, kHeight / 3, kHeight / 2), redness(before, kHeight / 3, kHeight / 2) + 2);
  stage.Step(4 * 60, 1.0F / 60);
  EXPECT_LT(redness(Shot(stage, "death_after"), 0, kHeight), redness(before, 0, kHeight) + 20) << "and clears again";
}

TEST_F(HitsPicture, AMissShowsThroughTheScopeAtThreeHundredMetres) {
  HitStage stage;
  // The floor reaches 300 m out; the eye looks there as through a scope of about 20 times.
  ostov::Object& eye = Range(stage, {0, 1.2F, 0}, 3);
  // This second floor runs from 270 to 330 m with its top at y = 0. The near one ends at 25 m, and
  // the shot passes over it more than a metre up.
  stage.Box("Far", {0, -0.5F, 300}, {60, 1, 60}, CollisionObjectType::Terrain)
      .GetComponent<ostov::MeshRenderer>()
      ->Materials = {Paint(ostov::Color(0.36F, 0.4F, 0.22F), 0.05F)};
  eye.SetRotation(ostov::LookRotation(ostov::Vec3(0, 0.3F, 300) - eye.Position()));
  stage.Step();
  const ostov::Image before = Shot(stage, "far_before");
  // The ray drops only 1.2 m in 300, so a small change in the eye's height or the aim moves the
  // landing point by many metres.
  ASSERT_NE(stage.Fire(eye.Position(), {0.4F, 0, 300}).RaycastHit.Transform.Get(), nullptr);
  stage.Step(15, 1.0F / 60);
  const ostov::Image after = Shot(stage, "far_dust");
  // The puff covers a patch of the view big enough to be seen.
  int changed = 0;
  // The camera does not move between the pictures, so they can be compared pixel by pixel. A
  // difference of 12 or less is ignored, and more than 150 changed pixels make a patch of roughly
  // 12 × 12.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) changed += std::abs(Brightness(after.At(x, y)) - Brightness(before.At(x, y))) > 12;
  EXPECT_GT(changed, 150);
}

}  // namespace
}  // namespace talvorek
