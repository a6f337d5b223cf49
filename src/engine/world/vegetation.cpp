#include "engine/world/vegetation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/noise.h"
#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/world_materials.h"

namespace ostov {

OSTOV_DESCRIBE(PlantScatter) {
  type.Extends<RenderSource>();
  type.Field("Count", &PlantScatter::Count).Field("Seed", &PlantScatter::Seed).Field("Area", &PlantScatter::Area);
  type.Field("Scale", &PlantScatter::Scale).Field("MaxSlope", &PlantScatter::MaxSlope);
  type.Field("MinHeight", &PlantScatter::MinHeight).Field("MaxHeight", &PlantScatter::MaxHeight);
  type.Field("Clumping", &PlantScatter::Clumping).Field("Cover", &PlantScatter::Cover);
  type.Field("AvoidPaint", &PlantScatter::AvoidPaint).Field("Clear", &PlantScatter::Clear);
  type.Field("Range", &PlantScatter::Range).Field("Layer", &PlantScatter::Layer);
  type.Method("Scatter", &PlantScatter::Scatter);
}

OSTOV_DESCRIBE(Forest) {
  type.Extends<PlantScatter>();
  type.Field("Height", &Forest::Height).Field("NearDistance", &Forest::NearDistance);
  type.Field("MiddleDistance", &Forest::MiddleDistance);
}

OSTOV_DESCRIBE(Meadow) {
  type.Extends<PlantScatter>();
  type.Field("Eye", &Meadow::Eye).Field("Thinning", &Meadow::Thinning).Field("Heights", &Meadow::Heights);
  type.Field("Fringe", &Meadow::Fringe);
}

Terrain* PlantScatter::Ground() const {
  for (Terrain* t : GetWorld().FindAll<Terrain>())
    if (t->ActiveAndEnabled()) return t;
  return nullptr;
}

void PlantScatter::Scatter() {
  _placed.clear();
  ++_revision;
  Terrain* ground = Ground();
  Random random(std::uint64_t(Seed) * 7919 + 13);
  const FractalNoise groves{.octaves = 3, .seed = std::uint32_t(Seed) + 101};
  const bool forest = dynamic_cast<const Forest*>(this) != nullptr;
  const auto* meadow = dynamic_cast<const Meadow*>(this);
  const Vec2 height = forest ? static_cast<const Forest*>(this)->Height : Vec2(1);
  // Trees are tried at random points until enough stand. A meadow's clumps are tried once in
  // each cell of a grid of about Count cells, taken in a shuffled order.
  const Vec2 span(Area.z - Area.x, Area.w - Area.y);
  std::vector<int> cells;
  int columns = 1;
  int rows = 1;
  if (meadow != nullptr && Count > 0) {
    columns = std::max(1, int(std::ceil(std::sqrt(float(Count) * span.x / std::max(span.y, 1e-3F)))));
    rows = std::max(1, (Count + columns - 1) / columns);
    cells.resize(std::size_t(columns * rows));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = int(i);
    for (std::size_t i = cells.size(); i > 1; --i)
      std::swap(cells[i - 1], cells[std::size_t(random.Value() * float(i)) % i]);
    cells.resize(std::size_t(Count));
  }
  const Vec2 cell = span / Vec2(float(columns), float(rows));
  const int tries = cells.empty() ? Count * 6 : int(cells.size());
  for (int t = 0; t < tries && int(_placed.size()) < Count; ++t) {
    float x = random.Value();
    float z = random.Value();
    if (cells.empty()) {
      x = Area.x + span.x * x;
      z = Area.y + span.y * z;
    } else {
      x = Area.x + (float(cells[std::size_t(t)] % columns) + x) * cell.x;
      z = Area.y + (float(cells[std::size_t(t)] / columns) + z) * cell.y;
    }
    const float turn = random.Value() * 6.2831853F;
    const float size = Scale.x + (Scale.y - Scale.x) * random.Value();
    const float shade = 0.8F + 0.35F * random.Value();
    const float pick = random.Value();
    bool blocked = false;
    for (const Vec4& r : Clear) blocked = blocked || (x >= r.x && x <= r.z && z >= r.y && z <= r.w);
    if (blocked) continue;
    const float share = Share(x, z);
    if (Clumping > 0) {
      const float g = 0.5F + 0.5F * groves.At(Vec2(x, z) / Clumping);
      if (pick > std::clamp((g - (1 - Cover)) * 3.0F, 0.0F, 1.0F) * share) continue;
    } else if (pick > Cover * share) {
      continue;
    }
    float y = 0;
    if (ground != nullptr) {
      y = ground->HeightAt(x, z);
      if (y < MinHeight || y > MaxHeight) continue;
      const Vec3 n = ground->NormalAt(x, z);
      if (std::acos(std::clamp(n.y, -1.0F, 1.0F)) * 57.29578F > MaxSlope) continue;
      if (AvoidPaint && ground->PaintAt(x, z) > 0.05F) continue;
    }
    float tall = size;
    float wide = size;
    if (forest) {
      tall = (height.x + (height.y - height.x) * random.Value()) * size;
      wide = tall * (0.85F + 0.3F * random.Value());
    } else if (meadow != nullptr) {
      tall = size * (meadow->Heights.x + (meadow->Heights.y - meadow->Heights.x) * random.Value());
      tall *= 0.4F + 0.6F * meadow->Edge(x, z);
    }
    Mat4 m = glm::translate(Mat4(1), Vec3(x, y - 0.05F * tall, z));
    m = glm::rotate(m, turn, Vec3(0, 1, 0));
    m = glm::scale(m, Vec3(wide, tall, wide));
    _placed.push_back({m, Tint(shade)});
  }
}

float Meadow::Share(float x, float z) const {
  const float edge = Edge(x, z);
  if (Thinning <= 0) return edge;
  const float dx = std::max({Eye.x - x, x - Eye.z, 0.0F});
  const float dz = std::max({Eye.y - z, z - Eye.w, 0.0F});
  return edge * Thinning / (Thinning + std::sqrt(dx * dx + dz * dz));
}

float Meadow::Edge(float x, float z) const {
  if (Fringe <= 0 || Clear.empty()) return 1;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Vec4& r : Clear) {
    const float dx = std::max({r.x - x, x - r.z, 0.0F});
    const float dz = std::max({r.y - z, z - r.w, 0.0F});
    nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
  }
  // The fringe is wider in some places than others, so that its edge wanders.
  static const FractalNoise wander{.octaves = 2, .seed = 77};
  const float width = Fringe * (0.6F + 0.8F * (0.5F + 0.5F * wander.At(Vec2(x, z) * 0.6F)));
  return glm::smoothstep(0.0F, width, nearest);
}

namespace {
std::shared_ptr<const Mesh> GpuMesh(const std::shared_ptr<MeshAsset>& asset) {
  return std::shared_ptr<const Mesh>(asset, &asset->Gpu());
}

// How white the season and weather make plants, and how far toward straw; autumn's grass
// goes the tawny of the ground it stands in.
Vec4 SeasonTint(const World& world, bool grass) {
  const SkySystem* sky = SkySystem::Find(world);
  if (sky == nullptr) return Vec4(1);
  const SkySystem::GroundLook g = sky->Ground();
  Vec4 tint(1);
  if (g.autumn > 0) tint = glm::mix(tint, grass ? Vec4(1.3F, 1.13F, 0.92F, 1) : Vec4(0.95F, 0.95F, 0.85F, 1), g.autumn);
  if (g.autumn < 0) tint = glm::mix(tint, Vec4(0.95F, 1.15F, 0.9F, 1), -g.autumn);
  if (g.snow > 0) tint = glm::mix(tint, Vec4(1.6F, 1.7F, 1.85F, 1), g.snow * (grass ? 1.0F : 0.55F));
  return tint;
}
}  // namespace

void Forest::Submit(RenderScene& scene) {
  if (_placed.empty()) return;
  const PlantArt mesh = PineArt();
  const PlantArt middle = PineMiddleArt();
  const PlantArt picture = PineImpostorArt();
  if (_filled != _revision) {
    // One grid for every level: a cell is drawn at one level only, never at two or none.
    _near = std::make_unique<InstanceBuffer>(GpuMesh(mesh.mesh), kCellSize);
    _middle = std::make_unique<InstanceBuffer>(GpuMesh(middle.mesh), kCellSize);
    _far = std::make_unique<InstanceBuffer>(GpuMesh(picture.mesh), kCellSize);
    _near->Set(_placed);
    _middle->Set(_placed);
    _far->Set(_placed);
    _filled = _revision;
  }
  const Vec4 tint = SeasonTint(GetWorld(), false);
  const SkySystem* sky = SkySystem::Find(GetWorld());
  const float snow = sky != nullptr ? sky->Ground().snow : 0.0F;
  Material& shaded = *PineImpostorShadedMaterial();
  for (Material* m : {mesh.material.get(), mesh.solid.get(), middle.material.get(), picture.material.get(), &shaded}) {
    m->SetVector("BaseColor", tint);
    m->SetFloat("Snow", snow);
  }
  const float nearEnd = std::min(NearDistance, Range);
  const float middleEnd = std::min(std::max(MiddleDistance, nearEnd), Range);
  RenderItem item;
  item.layer = Layer;
  // Near trees in full; their shadows come from the lighter mesh, which no one tells apart on
  // the ground and which keeps the sun's map cheap when a scope stretches it far down the view.
  // Their boughs are drawn solid, before the rim of needle tips that is cut by its alpha: what
  // they hide, of their own tiers and of the trees behind, is then rejected by depth unshaded.
  item.instances = _near.get();
  item.material = mesh.solid.get();
  item.part = 0;
  item.castShadows = false;
  item.detailMax = nearEnd;
  if (item.detailMax > 0) scene.items.push_back(item);
  item.material = mesh.material.get();
  item.part = 1;
  if (item.detailMax > 0) scene.items.push_back(item);
  item.part = -1;
  item.instances = _middle.get();
  item.material = middle.material.get();
  item.castShadows = true;
  item.castsOnly = true;
  item.maxMagnification = kMagnified;
  if (item.detailMax > 0) scene.items.push_back(item);
  // Through the scope the sun's map reaches far down the view and holds hundreds of these: their
  // pictures turned to the sun throw the same outlines for two triangles each.
  item.instances = _far.get();
  item.material = &shaded;
  item.maxMagnification = std::numeric_limits<float>::infinity();
  item.minMagnification = kMagnified;
  if (item.detailMax > 0) scene.items.push_back(item);
  item.minMagnification = 0;
  // Beside the scope the lighter meshes stand between the two, where one walks past trees and
  // would see a picture turn; through it, where the view holds still, the picture (the near
  // tree's own likeness) takes over from the full mesh and the hillsides cost two triangles a tree.
  item.instances = _middle.get();
  item.material = middle.material.get();
  item.castsOnly = false;
  item.detailMin = nearEnd;
  item.detailMax = middleEnd;
  item.maxMagnification = kMagnified;
  if (item.detailMax > item.detailMin) scene.items.push_back(item);
  // A picture throws its shadow too, turned to the sun. Beside the scope the pictures begin
  // where the sun's map has ended; through it they lie in shadows as far as the map reaches.
  item.instances = _far.get();
  item.material = picture.material.get();
  item.detailMin = middleEnd;
  item.detailMax = Range;
  if (item.detailMax > item.detailMin) scene.items.push_back(item);
  item.material = &shaded;
  item.farMaterials[0] = {.from = kShadowReach, .material = picture.material.get()};
  item.detailMin = nearEnd;
  item.maxMagnification = std::numeric_limits<float>::infinity();
  item.minMagnification = kMagnified;
  if (item.detailMax > item.detailMin) scene.items.push_back(item);
}

void Meadow::Prepare(Renderer& renderer) {
  // Grass may first show in play, when the snow melts off or the player walks into a meadow.
  const PlantArt art = GrassArt();
  GpuMesh(art.mesh);
  renderer.Prepare(*art.material, false, false, true, true);
}

void Meadow::Submit(RenderScene& scene) {
  if (_placed.empty() || Range <= 0) return;
  const PlantArt art = GrassArt();
  const SkySystem* sky = SkySystem::Find(GetWorld());
  if (sky != nullptr && sky->Ground().snow > 0.6F) return;  // under the snow
  if (_filled != _revision) {
    _clumps = std::make_unique<InstanceBuffer>(GpuMesh(art.mesh), 6.0F);
    // Where the eye is known to stand, the blades before it are drawn first and hide those behind.
    const bool eye = Eye.z > Eye.x || Eye.w > Eye.y;
    _clumps->Set(_placed, eye ? std::optional<Vec4>(Eye) : std::nullopt);
    _filled = _revision;
  }
  if (_material == nullptr) _material = std::make_shared<Material>(*art.material);
  // Wet blades darken as the wet ground between them does.
  Vec4 tint = SeasonTint(GetWorld(), true);
  if (sky != nullptr) tint = Vec4(Vec3(tint) * (1 - 0.35F * sky->Ground().wetness), tint.a);
  _material->SetVector("BaseColor", tint);
  _material->SetFloat("FadeRange", Range);
  RenderItem item;
  item.instances = _clumps.get();
  item.material = _material.get();
  item.layer = Layer;
  item.castShadows = false;
  // Cells are judged by their centres: half a cell more keeps the nearest edge filled.
  item.detailMax = Range + 4;
  item.maxMagnification = 2;
  scene.items.push_back(item);
}

}  // namespace ostov
