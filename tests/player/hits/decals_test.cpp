// The decal holder: which sets it makes, how many marks it keeps, which atlas cells it picks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/mesh_recipes.h"
#include "engine/base/log.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/world.h"
#include "hit_stage.h"
#include "player/hits/decal_script.h"

namespace talvorek {
namespace {

using testing::HitStage;
using Style = DecalScript::DecalStyle;

// Shots at boxes, sloping and level ground and a skinned body give hits that are handed to the
// decal holder, and its counts, atlas cells and cut geometry are then checked. Holes go to a
// terrain set or a lightmap set and blood to a skinned set, while the holder itself keeps the
// order of age and drops the oldest mark at its limit. Shots come only after the stage has been
// stepped, so that the holder has made its sets and the colliders are in place.
TEST(DecalHolder, KeepsFiftyHolesOverWallsAndGroundTogether) {
  HitStage stage;
  stage.Camera().SetRotation(ostov::LookRotation({0, -1, 1}));
  DecalScript& holder = stage.Holder();
  stage.Ground();
  stage.Box("Wall", {0, 1, 4}, {6, 2, 0.2F}, CollisionObjectType::SoftBody);
  stage.Step();

  // The first hole in the ground, the next 49 in the wall.
  const HitInfo ground = stage.Shoot({0, 1.6F, 0}, {0, 0, 1.5F});
  holder.BulletDecalGen(ground, Style::Common, 0);
  for (int i = 0; i < 49; ++i) {
    // The aim moves from x = -2.5 to 2.4, inside the wall's -3 to 3, so all 49 shots strike it.
    const float x = -2.5F + 0.1F * float(i);
    holder.BulletDecalGen(stage.Shoot({x, 1.6F, 0}, {x, 1.0F, 4}), Style::Common, 0);
  }
  EXPECT_EQ(holder.HoleCount(), 50);
  EXPECT_EQ(holder.TerrainSet()->Count(), 1);
  EXPECT_EQ(holder.LightmapSet()->Count(), 49);

  // The 51st drops the oldest, whichever set holds it.
  holder.BulletDecalGen(stage.Shoot({0, 1.6F, 0}, {0, 0.5F, 4}), Style::Common, 0);
  EXPECT_EQ(holder.HoleCount(), 50);
  // The limit is shared: one hole and 49 become none and 50. A separate limit for each set would
  // have kept 51 holes here.
  EXPECT_EQ(holder.TerrainSet()->Count(), 0);
  EXPECT_EQ(holder.LightmapSet()->Count(), 50);

  holder.Clear();
  EXPECT_EQ(holder.HoleCount(), 0);
  EXPECT_EQ(holder.LightmapSet()->Count(), 0);
}

TEST(DecalHolder, AHoleInSlopingGroundLiesWhereTheBulletStruck) {
  HitStage stage;
  stage.Camera().SetRotation(ostov::LookRotation({0, -1, 1}));
  DecalScript& holder = stage.Holder();
  // A field that starts at its corner, as a scene's terrain does, rising a quarter metre a metre
  // along x: at world x its height is x / 4.
  ostov::HeightfieldShape field;
  field.Columns = field.Rows = 21;
  field.Spacing = 1;
  for (int z = 0; z < 21; ++z)
    for (int x = 0; x < 21; ++x) field.Heights.push_back(0.25F * float(x));
  // The origin is the field's corner, so world x falls on column x + 10 and the height is 0.25 (x
  // + 10) - 2.5 = x / 4. That gives -1.5 at x = -6 and 1.25 at x = 5, the heights aimed at below.
  // A corner mistaken for the centre would put the mark far from the hit.
  stage.Ground().GetComponent<ostov::TerrainCollider>()->SetHeightfield(field, {-10, -2.5F, -10});
  stage.Step();

  for (const ostov::Vec3& aim : {ostov::Vec3(-6, -1.5F, -4), ostov::Vec3(5, 1.25F, 3)}) {
    // Each shot starts 1.6 m above and 2 m before its aim point, so it comes down on the slope at
    // an angle.
    const HitInfo hit = stage.Shoot(aim + ostov::Vec3(0, 1.6F, -2), aim);
    ASSERT_NE(hit.RaycastHit.Collider.Get(), nullptr);
    holder.BulletDecalGen(hit, Style::Common, 0);
    const ostov::MeshData piece = holder.TerrainSet()->StaticGeometry();
    // Checked first, because the loop over the points would pass without testing anything if no
    // piece had been cut.
    ASSERT_FALSE(piece.positions.empty()) << aim.x;
    for (const ostov::Vec3& p : piece.positions)
      EXPECT_LT(glm::distance(p, ostov::Vec3(hit.RaycastHit.Ray.Point)), 0.1F) << aim.x;
    holder.Clear();
  }
}

TEST(DecalHolder, AHoleKeepsItsSizeOnAWallSeenSlantwiseAndOnGroundSeenLyingDown) {
  HitStage stage;
  ostov::Object& eye = stage.Camera({0, 0.4F, 0});
  DecalScript& holder = stage.Holder();
  stage.Ground();
  ostov::Object& wall = stage.Box("Wall", {3, 1.5F, 6}, {6, 3, 0.2F}, CollisionObjectType::Stone);
  wall.SetRotation(ostov::QuatFromEuler({0, 70, 0}));
  stage.Step();
  // The mark is spun about its axis, so the largest extent it can have is the diagonal of its
  // square, side times the root of two; 5 mm are allowed on top.
  const float width = holder.m_DecalProjectorScale2.x * std::sqrt(2.0F) + 0.005F;  // its diagonal, spun any way

  // The wall turned 70 degrees from the line of sight, and the ground 10 m off, seen from 0.4 m.
  eye.SetRotation(ostov::LookRotation({3, 1.1F, 6}));
  const HitInfo onWall = stage.Shoot({0, 0.4F, 0}, {3, 1.5F, 6});
  // Makes sure that the turned wall was struck, and not the ground, before its mark is measured.
  ASSERT_EQ(onWall.RaycastHit.Collider.Get(), wall.GetComponent<ostov::Collider>());
  holder.BulletDecalGen(onWall, Style::Glass, 0);
  ASSERT_EQ(holder.LightmapSet()->Count(), 1);
  // Measures the box around all the cut geometry in a set, so each set must hold a single mark
  // when this is called.
  const auto size = [](const ostov::DecalSet& set) {
    const ostov::Bounds b = set.StaticGeometry().ComputeBounds();
    return b.max - b.min;
  };
  const ostov::Vec3 chip = size(*holder.LightmapSet());
  EXPECT_LT(std::max({chip.x, chip.y, chip.z}), width) << "the chip in the wall";

  eye.SetRotation(ostov::LookRotation({0, -0.4F, 10}));
  holder.BulletDecalGen(stage.Shoot({0, 0.4F, 0}, {0, 0, 10}), Style::Common, 0);
  ASSERT_EQ(holder.TerrainSet()->Count(), 1) << "the hole in the ground";
  const ostov::Vec3 hole = size(*holder.TerrainSet());
  // From 0.4 m up, the sight meets the ground 10 m off at about 2.3 degrees. A mark cast along it
  // would be drawn out some 25 times, far over the limit.
  EXPECT_LT(std::max(hole.x, hole.z), width);
}

TEST(DecalHolder, StylesTakeTheirCellsAndFallBackToTheFirstOnASmallAtlas) {
  HitStage stage;
  stage.Camera();
  DecalScript& holder = stage.Holder();
  stage.Box("Wall", {0, 1.6F, 5}, {20, 4, 0.2F}, CollisionObjectType::Empty);
  stage.Step();
  const HitInfo hit = stage.Shoot({0, 1.6F, 0}, {0, 1.6F, 5});
  for (const Style style : {Style::Common, Style::Wood, Style::Glass, Style::Metall}) {
    // The range is half open: `first` may be picked, `end` may not.
    const auto [first, end] = DecalScript::CellsOf(style);
    // Twenty marks for each style give a pick outside the range many chances to show up.
    for (int i = 0; i < 20; ++i) {
      holder.BulletDecalGen(hit, style, 0);
      EXPECT_GE(holder.LastHoleCell(), first);
      EXPECT_LT(holder.LastHoleCell(), end);
    }
  }
  // A value that is no known style gets the range 0 to 1, which is cell 0 alone.
  EXPECT_EQ(DecalScript::CellsOf(Style(9)), std::make_pair(0, 1));

  // Four by four leaves 16 cells, 0 to 15. The style that had its own range on the larger atlas
  // now gets cell 0.
  holder.LightmapSet()->AtlasColumns = 4;
  holder.LightmapSet()->AtlasRows = 4;
  holder.BulletDecalGen(hit, Style::Wood, 0);
  EXPECT_EQ(holder.LastHoleCell(), 0);
}

TEST(DecalHolder, PlacesTheHoleBackAlongTheBulletAndOnPastAPositiveOffset) {
  HitStage stage;
  stage.Camera();
  DecalScript& holder = stage.Holder();
  stage.Box("Wall", {0, 1.6F, 5}, {2, 2, 0.2F}, CollisionObjectType::Empty);
  stage.Step();
  HitInfo hit = stage.Shoot({0, 1.6F, 0}, {0, 1.6F, 5});
  // The projector stands 0.2 m back and reaches 0.3 m: 0.15 m past the hit still cuts, 0.35 m no longer.
  holder.BulletDecalGen(hit, Style::Common, 0.05F);
  EXPECT_EQ(holder.HoleCount(), 1);
  holder.BulletDecalGen(hit, Style::Common, 0.35F);
  // The same hit is used twice, so only the offset differs. The second call adds no hole and does
  // not cost the first one, hence still 1.
  EXPECT_EQ(holder.HoleCount(), 1);
}

TEST(DecalHolder, OnAMovingTargetHasOnlyHolesAndTheyRideWithIt) {
  HitStage stage;
  stage.Camera();
  ostov::Object& target = stage.Box("Target", {0, 1.6F, 5}, {1, 1, 0.05F}, CollisionObjectType::Empty);
  auto& holder = target.AddComponent<DecalScript>();
  // Set before the first step, when the holder makes its sets: a dynamic one gets the lightmap set
  // alone, as a child of the target.
  holder.IsDynamicDecal = true;
  stage.Step();
  EXPECT_EQ(holder.SkinnedSet(), nullptr);
  EXPECT_EQ(holder.TerrainSet(), nullptr);
  ASSERT_NE(holder.LightmapSet(), nullptr);
  EXPECT_EQ(holder.LightmapSet()->GetObject().Parent(), &target);

  holder.BulletDecalGen(stage.Shoot({0, 1.6F, 0}, {0, 1.6F, 5}), Style::Common, 0);
  ASSERT_EQ(holder.HoleCount(), 1);
  const ostov::Bounds before = holder.LightmapSet()->StaticGeometry().ComputeBounds();
  target.SetPosition({3, 1.6F, 5});
  // The hole's geometry is kept in the target's own space: it moves with it unchanged.
  const ostov::Bounds after = holder.LightmapSet()->StaticGeometry().ComputeBounds();
  EXPECT_EQ(before.min, after.min);
  // The geometry is unchanged while its object has moved to x = 3 with the parent, so the hole is
  // drawn at the new place without being cut again.
  EXPECT_NEAR(holder.LightmapSet()->GetObject().Position().x, 3, 1e-5);
}

TEST(DecalHolder, ClearingATargetsHolesMakesItsSetAnew) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  ostov::Object& target = stage.Box("Target", {0, 1.6F, 5}, {1, 1, 0.05F}, CollisionObjectType::WitePapareTarget);
  auto& holder = target.AddComponent<DecalScript>();
  holder.IsDynamicDecal = true;
  target.GetComponent<CollisionDetectorScript>()->IsDrawHitTargetPointPrefab = false;
  stage.Step();
  // Unlike a bare shot, this one goes through the target's own detector, which places the hole
  // without a call from here.
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 5});
  ASSERT_EQ(holder.LightmapSet()->Count(), 1);
  // The number is kept rather than the pointer, since the old set is gone after clearing.
  const int old = holder.LightmapSet()->GetObject().InstanceId();
  target.GetComponent<CollisionDetectorScript>()->ClearDecals();
  EXPECT_EQ(holder.HoleCount(), 0);
  // The new set must be there at once, with no step in between, so that the next hole finds it.
  ASSERT_NE(holder.LightmapSet(), nullptr);
  EXPECT_NE(holder.LightmapSet()->GetObject().InstanceId(), old);
  EXPECT_EQ(holder.LightmapSet()->Count(), 0);
  // An old set left behind would make five.
  EXPECT_EQ(stage.World().FindAll<ostov::DecalSet>().size(), 4U) << "scene's three and the target's one";
}

TEST(DecalHolder, SceneHolderIsTheOneOnThePlayerLayerElseTheLast) {
  struct Case {
    std::vector<int> layers;
    int chosen;
  };
  // In the first case the chosen holder is neither first nor last, so only its layer can single it
  // out. The second has no such layer, and the last of the three, index 2, is taken.
  for (const Case& c : {Case{{0, Layers::Player, 0}, 1}, Case{{0, 3, 5}, 2}}) {
    HitStage stage;
    std::vector<DecalScript*> holders;
    for (std::size_t i = 0; i < c.layers.size(); ++i)
      holders.push_back(&stage.Holder(c.layers[i], "Decals" + std::to_string(i)));
    ostov::Object& wall = stage.Box("Wall", {0, 1.6F, 5}, {1, 1, 0.05F}, CollisionObjectType::SoftBody);
    stage.Step();
    // No shot is needed: the wall's detector has already looked up its holder during the step.
    EXPECT_EQ(wall.GetComponent<CollisionDetectorScript>()->CachedDecals(), holders[std::size_t(c.chosen)]);
  }
}

TEST(DecalHolder, GroundWithoutHeightsMakesNoHoleAndSaysSo) {
  HitStage stage;
  stage.Camera().SetRotation(ostov::LookRotation({0, -1, 1}));
  DecalScript& holder = stage.Holder();
  ostov::Object& ground = stage.Ground();
  stage.Step();
  const HitInfo hit = stage.Shoot({0, 1.6F, 0}, {0, 0, 1.5F});
  // The heights go only after the shot, so the hit still names the ground while there is no
  // surface left to cut.
  ground.GetComponent<ostov::TerrainCollider>()->SetHeightfield({});
  std::vector<std::string> said;
  ostov::Log::SetListener([&](ostov::LogLevel, const std::string& text) { said.push_back(text); });
  holder.BulletDecalGen(hit, Style::Common, 0);
  // The listener holds a reference to `said`, so it has to be removed before that local goes out
  // of scope.
  ostov::Log::SetListener(nullptr);
  EXPECT_EQ(holder.HoleCount(), 0);
  EXPECT_NE(std::find(said.begin(), said.end(), "Terrain is null!"), said.end());
}

// A body of one bone whose skin is a box.
ostov::Object& SkinnedBody(HitStage& stage) {
  ostov::Object& body = stage.World().CreateObject("Body");
  body.SetPosition({0, 1.2F, 5});
  ostov::MeshData mesh = ostov::BoxMesh({0.4F, 0.6F, 0.3F});
  // Every corner follows bone 0 with full weight. As that bone is the body itself and the bind
  // pose is the identity, the skin lies exactly where the body stands.
  mesh.boneIndices.assign(mesh.VertexCount(), {0, 0, 0, 0});
  mesh.boneWeights.assign(mesh.VertexCount(), ostov::Vec4(1, 0, 0, 0));
  auto& skin = body.AddComponent<ostov::SkinnedMeshRenderer>();
  skin.Geometry = std::make_shared<ostov::MeshAsset>(std::move(mesh));
  skin.Bones = {&body};
  skin.BindPoses = {ostov::Mat4(1)};
  // The same size as the skin, so a ray stops right on the surface that is to be stained.
  body.AddComponent<ostov::BoxCollider>().SetSize({0.4F, 0.6F, 0.3F});
  body.Layer = 24;
  return body;
}

TEST(DecalHolder, KeepsTenBloodStainsOnBodies) {
  HitStage stage;
  stage.Camera({0, 1.2F, 0});
  DecalScript& holder = stage.Holder();
  ostov::Object& body = SkinnedBody(stage);
  stage.Step();
  const HitInfo hit = stage.Shoot({0, 1.2F, 0}, {0, 1.2F, 5});
  ASSERT_EQ(hit.RaycastHit.Transform.Get(), &body);
  // Eleven stains against a limit of ten: the last one pushes out the oldest, and the holder's
  // count and the set's count must both end at ten.
  for (int i = 0; i < 11; ++i) {
    holder.BloodDecaleGen(hit, body);
    EXPECT_LT(holder.LastBloodCell(), 2);
  }
  EXPECT_EQ(holder.BloodCount(), 10);
  EXPECT_EQ(holder.SkinnedSet()->Count(), 10);

  // Something with no skin takes no stain.
  ostov::Object& rock = stage.Box("Rock", {0, 0, 9}, {1, 1, 1}, CollisionObjectType::Stone);
  holder.BloodDecaleGen(hit, rock);
  // Room is made before the skin is looked for, so this call removes the oldest stain and adds
  // none: ten become nine.
  EXPECT_EQ(holder.SkinnedSet()->Count(), 9);
}

}  // namespace
}  // namespace talvorek
