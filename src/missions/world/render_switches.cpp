#include "missions/world/render_switches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "core/game_settings.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"

namespace talvorek {

namespace {

// A merge spread over a works is cut into blocks of about this size (metres), so that the
// renderer culls the blocks out of view and draws the ones that lie wholly on one side of a depth
// split only once: a fence round a whole site in one mesh would be drawn whole from inside it.
constexpr float kBlockSize = 120;
// A block holds at least about this many triangles: fewer would cost more in calls than culling
// them saves.
constexpr std::size_t kBlockTriangles = 1500;

// One part of a mesh below the merging object, placed in that object's space.
struct Piece {
  std::shared_ptr<const ostov::MeshAsset> source;
  std::size_t part = 0;
  ostov::Mat4 placed{1};
  ostov::Vec3 middle{0};  // of its bounds
  ostov::Vec2 centre;     // the same, x and z
  std::size_t triangles = 0;
  // Metres off (in the merging object's space) from which its model's plain level may stand in
  // for it; 0 where it has none, being the same at every distance.
  float plainFrom = 0;
};

// Part `part` of `mesh` alone, with the vertices its triangles use.
ostov::MeshData PartOf(const ostov::MeshData& mesh, std::size_t part) {
  std::size_t first = 0, count = mesh.indices.size();
  if (!mesh.parts.empty()) {
    if (part >= mesh.parts.size()) return {};
    first = mesh.parts[part].firstIndex;
    count = mesh.parts[part].indexCount;
  }
  ostov::MeshData one;
  std::vector<std::uint32_t> renumbered(mesh.positions.size(), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = first; i < first + count; ++i) {
    const std::uint32_t v = mesh.indices[i];
    if (renumbered[v] == std::numeric_limits<std::uint32_t>::max()) {
      renumbered[v] = std::uint32_t(one.positions.size());
      one.positions.push_back(mesh.positions[v]);
      one.normals.push_back(mesh.normals[v]);
      if (!mesh.uvs.empty()) one.uvs.push_back(mesh.uvs[v]);
      if (!mesh.colors.empty()) one.colors.push_back(mesh.colors[v]);
    }
    one.indices.push_back(renumbered[v]);
  }
  return one;
}

// How many blocks a material's pieces spread over `bounds` are cut into along x and z.
std::pair<int, int> BlockGrid(const ostov::Bounds& bounds, std::size_t triangles) {
  const ostov::Vec3 size = bounds.max - bounds.min;
  int nx = std::max(1, int(std::ceil(size.x / kBlockSize)));
  int nz = std::max(1, int(std::ceil(size.z / kBlockSize)));
  const int most = int(std::max<std::size_t>(1, triangles / kBlockTriangles));
  while (nx * nz > most) {
    if (nx >= nz) {
      --nx;
    } else {
      --nz;
    }
  }
  return {nx, nz};
}

}  // namespace

void CombineScript::Start() {
  ostov::Object& self = GetObject();
  const ostov::Mat4 toLocal = glm::inverse(self.WorldMatrix());
  // Materials in the order they were first met, each with the pieces drawn in it.
  std::vector<std::shared_ptr<ostov::Material>> order;
  std::map<const ostov::Material*, std::vector<Piece>> pieces;
  for (ostov::MeshRenderer* renderer : self.GetComponentsInChildren<ostov::MeshRenderer>()) {
    if (dynamic_cast<ostov::SkinnedMeshRenderer*>(renderer) != nullptr || !renderer->Enabled()) continue;
    renderer->LoadFromContent();
    if (!renderer->Geometry || renderer->Materials.empty()) continue;
    const ostov::MeshData& mesh = renderer->Geometry->Data();
    const ostov::Mat4 placed = toLocal * renderer->GetObject().WorldMatrix();
    const ostov::Bounds bounds = mesh.ComputeBounds().Transformed(placed);
    const size_t parts = std::max<size_t>(mesh.parts.size(), 1);
    const ostov::Vec3 scale = glm::abs(renderer->GetObject().LossyScale() / self.LossyScale());
    const float plainFrom = renderer->Geometry->plain != nullptr
                                ? renderer->Geometry->plainFrom * std::max({scale.x, scale.y, scale.z})
                                : 0.0F;
    // Every part goes with its own material, so that a model of several materials keeps them all.
    for (size_t p = 0; p < parts; ++p) {
      const auto& material = renderer->Materials[std::min(p, renderer->Materials.size() - 1)];
      if (!material) continue;
      Piece piece{.source = renderer->Geometry,
                  .part = p,
                  .placed = placed,
                  .middle = bounds.Center(),
                  .centre = {bounds.Center().x, bounds.Center().z},
                  .triangles = (mesh.parts.empty() ? mesh.indices.size() : mesh.parts[p].indexCount) / 3,
                  .plainFrom = plainFrom};
      auto [at, fresh] = pieces.try_emplace(material.get());
      if (fresh) order.push_back(material);
      at->second.push_back(std::move(piece));
    }
    renderer->SetEnabled(false);
  }
  const bool shadows = GameSettings::IsShadow && IsShadowUse;
  for (const auto& material : order) {
    const std::vector<Piece>& list = pieces[material.get()];
    ostov::Bounds spread;
    std::size_t triangles = 0;
    for (const Piece& piece : list) {
      spread.Add(ostov::Vec3(piece.centre.x, 0, piece.centre.y));
      triangles += piece.triangles;
    }
    const auto [nx, nz] = BlockGrid(spread, triangles);
    auto block = [&, nx = nx, nz = nz](const Piece& piece) {
      const ostov::Vec3 size = glm::max(spread.max - spread.min, ostov::Vec3(1e-3F));
      const int i = std::clamp(int((piece.centre.x - spread.min.x) / size.x * float(nx)), 0, nx - 1);
      const int j = std::clamp(int((piece.centre.y - spread.min.z) / size.z * float(nz)), 0, nz - 1);
      return j * nx + i;
    };
    // Each block has its plain level too, of its pieces' own plain levels (or of them as they
    // are, for those that have none).
    std::map<int, ostov::MeshData> blocks;
    std::map<int, ostov::MeshData> plainBlocks;
    std::map<int, std::vector<const Piece*>> members;
    for (const Piece& piece : list) {
      const int at = block(piece);
      blocks[at].Append(PartOf(piece.source->Data(), piece.part), piece.placed);
      blocks[at].parts.clear();  // one part for the whole merge of a block
      const ostov::MeshAsset& plain = piece.source->plain != nullptr ? *piece.source->plain : *piece.source;
      plainBlocks[at].Append(PartOf(plain.Data(), piece.part), piece.placed);
      plainBlocks[at].parts.clear();
      members[at].push_back(&piece);
    }
    for (auto& [index, merged] : blocks) {
      ostov::Object& child = GetWorld().CreateObject(CombinedName, &self);
      child.Layer = self.Layer;
      auto& renderer = child.AddComponent<ostov::MeshRenderer>();
      const ostov::Vec3 middle = merged.ComputeBounds().Center();
      ostov::MeshData& plain = plainBlocks[index];
      auto asset = std::make_shared<ostov::MeshAsset>(std::move(merged), self.Name + " merged, " + material->name);
      // The block's distance is measured to its middle: its plain level stands in only where
      // every piece of it lies at least as far off as its own would.
      float plainFrom = 0;
      for (const Piece* piece : members[index])
        plainFrom = std::max(plainFrom, piece->plainFrom + glm::length(piece->middle - middle));
      if (plain.TriangleCount() < asset->Data().TriangleCount()) {
        asset->plain = std::make_shared<ostov::MeshAsset>(std::move(plain), asset->name + " (plain)");
        asset->plainFrom = plainFrom;
      }
      renderer.Geometry = std::move(asset);
      renderer.Materials = {material};
      renderer.CastShadows = renderer.ReceiveShadows = shadows;
    }
  }
}

void DetailSwitch::Start() {
  if (!GameSettings::IsDrawInstansing) GetObject().SetActive(false);
}

ostov::Camera* FogLayer::OwnCamera() const { return GetObject().GetComponent<ostov::Camera>(); }

void FogLayer::OnEnable() {
  if (ostov::Camera* camera = OwnCamera()) camera->Fog = enableFog;
}

void FogLayer::LateUpdate() { OnEnable(); }

void FogLayer::OnDisable() {
  if (ostov::Camera* camera = OwnCamera()) camera->Fog.reset();
}

void FonarNigthActivate::FixedUpdate() {
  if (VerifyDelay <= 0) return;
  VerifyDelay -= GetWorld().Clock().DeltaTime;
  if (VerifyDelay > 0) return;
  const ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  const int hour = sky != nullptr ? sky->WholeHour() : 12;
  if (hour >= HoursEnable || hour <= HoursDisable)
    for (const auto& l : Lights)
      if (ostov::Light* light = l.Get()) {
        // The renderer has one kind of shadow: the options only say whether there are any.
        light->Shadows = GameSettings::IsShadow;
        light->GetObject().SetActive(true);
      }
  SetEnabled(false);
}

OSTOV_DESCRIBE(CombineScript) { type.Field("IsShadowUse", &CombineScript::IsShadowUse); }
OSTOV_DESCRIBE(DetailSwitch) {}
OSTOV_DESCRIBE(FogLayer) { type.Field("enableFog", &FogLayer::enableFog); }
OSTOV_DESCRIBE(FonarNigthActivate) {
  type.Field("Lights", &FonarNigthActivate::Lights)
      .Field("VerifyDelay", &FonarNigthActivate::VerifyDelay)
      .Field("HoursEnable", &FonarNigthActivate::HoursEnable)
      .Field("HoursDisable", &FonarNigthActivate::HoursDisable);
}

}  // namespace talvorek
