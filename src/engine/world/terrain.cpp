#include "engine/world/terrain.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/physics/colliders.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/world/sky.h"
#include "engine/world/world_materials.h"

namespace ostov {

namespace {
constexpr int kPatchCells = 16;  // cells per side of every patch, at the patch's own stride
// Cells of a block of a patch, along x and z: as many triangles as the renderer takes together,
// so that each of its runs of triangles covers one block, and two sides' skirt one run.
// Small patches let the fine ones end close round the eye: a patch is split as a whole, so
// wherever the eye needs every sample, the whole patch that holds it, out to its far edge,
// takes them; farther off, the thin rows of ground seen edge on stay few.
constexpr int kBlockColumns = 8;
constexpr int kBlockRows = 4;
constexpr float kTuftsFade = 60;   // apparent metres at which the ground shader's tufts are gone
constexpr float kBladesFade = 30;  // apparent metres at which its single blades are gone
}  // namespace

OSTOV_DESCRIBE(TerrainFlat) {
  type.Field("Size", &TerrainFlat::Size).Field("Falloff", &TerrainFlat::Falloff).Field("Paint", &TerrainFlat::Paint);
}

OSTOV_DESCRIBE(TerrainHeight) {
  type.Field("Radius", &TerrainHeight::Radius).Field("Falloff", &TerrainHeight::Falloff);
}

OSTOV_DESCRIBE(TerrainRoad) {
  type.Field("Points", &TerrainRoad::Points)
      .Field("Width", &TerrainRoad::Width)
      .Field("Falloff", &TerrainRoad::Falloff);
}

OSTOV_DESCRIBE(Terrain) {
  type.Extends<RenderSource>();
  type.Field("Samples", &Terrain::Samples).Field("Size", &Terrain::Size).Field("Origin", &Terrain::Origin);
  type.Field("Seed", &Terrain::Seed);
  type.Field("HeightScale", &Terrain::HeightScale).Field("BaseHeight", &Terrain::BaseHeight);
  type.Field("HillHeight", &Terrain::HillHeight).Field("HillScale", &Terrain::HillScale);
  type.Field("MountainHeight", &Terrain::MountainHeight).Field("MountainScale", &Terrain::MountainScale);
  type.Field("ValleyCentre", &Terrain::ValleyCentre).Field("ValleyAxis", &Terrain::ValleyAxis);
  type.Field("ValleyHalfSize", &Terrain::ValleyHalfSize).Field("ValleyShoulder", &Terrain::ValleyShoulder);
  type.Field("DetailDistance", &Terrain::DetailDistance).Field("Layer", &Terrain::Layer);
  type.Field("PixelError", &Terrain::PixelError).Field("BaseMapDistance", &Terrain::BaseMapDistance);
  type.Field("ClosePixelError", &Terrain::ClosePixelError)
      .Field("CloseBaseMapDistance", &Terrain::CloseBaseMapDistance)
      .Field("CloseDetailDistance", &Terrain::CloseDetailDistance);
  type.Field("Sward", &Terrain::Sward);
  type.Method("Rebuild", &Terrain::Rebuild);
}

Vec3 Terrain::Corner() const { return GetObject().Position() + Vec3(Origin.x, 0, Origin.y); }

TerrainRecipe Terrain::Recipe() const {
  const Vec3 corner = Corner();
  TerrainRecipe r;
  r.samples = std::clamp(Samples, 2, 4097);
  r.size = std::max(Size, 1.0F);
  r.origin = Vec2(corner.x, corner.z);
  r.seed = std::uint32_t(Seed);
  r.baseHeight = BaseHeight;
  r.hillHeight = HillHeight;
  r.hillScale = HillScale;
  r.mountainHeight = MountainHeight;
  r.mountainScale = MountainScale;
  r.valleyCentre = ValleyCentre;
  r.valleyAxis = ValleyAxis;
  r.valleyHalfSize = ValleyHalfSize;
  r.valleyShoulder = ValleyShoulder;
  auto flat = [](const Object& o) { return Vec2(o.Position().x, o.Position().z); };
  for (const TerrainFlat* f : GetObject().GetComponentsInChildren<TerrainFlat>(true)) {
    const Object& o = f->GetObject();
    r.flats.push_back({.centre = flat(o),
                       .halfSize = f->Size * 0.5F,
                       .rotation = o.EulerAngles().y,
                       .height = o.Position().y - corner.y,
                       .falloff = f->Falloff,
                       .paint = f->Paint});
  }
  for (const TerrainHeight* h : GetObject().GetComponentsInChildren<TerrainHeight>(true)) {
    const Object& o = h->GetObject();
    r.points.push_back(
        {.centre = flat(o), .radius = h->Radius, .height = o.Position().y - corner.y, .falloff = h->Falloff});
  }
  for (const TerrainRoad* road : GetObject().GetComponentsInChildren<TerrainRoad>(true)) {
    std::vector<Vec2> points;
    for (const Vec3& p : road->Points) points.emplace_back(p.x, p.z);
    r.roads.push_back({.points = points, .width = road->Width, .falloff = road->Falloff});
  }
  return r;
}

void Terrain::Awake() {
  Rebuild();
  // Things placed on the ground stand on this terrain from now on.
  if (Content* content = Content::For(GetWorld())) {
    std::weak_ptr<Heightmap> heights = _heights;
    const Vec3 corner = Corner();
    content->SetGroundHeight([heights, corner](float x, float z) {
      const auto map = heights.lock();
      return map ? corner.y + map->HeightAt(x - corner.x, z - corner.z) : 0.0F;
    });
  }
}

void Terrain::OnDestroy() {
  if (Content* content = Content::For(GetWorld())) content->SetGroundHeight({});
}

void Terrain::Rebuild() {
  TerrainRecipe::Result built = Recipe().Build();
  *_heights = std::move(built.heights);
  _paintImage = built.paint;
  _paint = std::make_shared<TextureAsset>(std::move(built.paint), TextureOptions{.filter = TextureFilter::Linear});
  _materials = {};
  Apply();
}

void Terrain::SetHeightmap(Heightmap heights) {
  *_heights = std::move(heights);
  if (_paint == nullptr || _paint->Width() != _heights->Samples()) {
    const int n = _heights->Samples();
    _paintImage = Image(n, n, Rgba8{0, 0, 0, 255});
    _paint = std::make_shared<TextureAsset>(_paintImage);
    _materials = {};
  }
  Apply();
}

void Terrain::Apply() {
  _meshesStale = true;
  _colliderStale = true;
  UpdateCollider();
}

float Terrain::HeightAt(float x, float z) const {
  const Vec3 corner = Corner();
  return corner.y + _heights->HeightAt(x - corner.x, z - corner.z);
}

Vec3 Terrain::NormalAt(float x, float z) const {
  const Vec3 corner = Corner();
  return _heights->NormalAt(x - corner.x, z - corner.z);
}

float Terrain::PaintAt(float x, float z) const {
  if (_paintImage.Empty()) return 0;
  const Vec3 corner = Corner();
  const float size = std::max(_heights->Size(), 1e-3F);
  const Vec4 p = _paintImage.Sample((x - corner.x) / size, (z - corner.z) / size);
  return std::max(p.r, p.g);
}

std::vector<float> Terrain::GetHeights(int x, int y, int width, int height) const {
  std::vector<float> block;
  block.reserve(std::size_t(std::max(width, 0) * std::max(height, 0)));
  const float scale = HeightScale > 0 ? 1 / HeightScale : 0;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) block.push_back(_heights->Clamped(x + i, y + j) * scale);
  return block;
}

void Terrain::SetHeights(int x, int y, int width, const std::vector<float>& heights) {
  if (width <= 0) return;
  const int n = _heights->Samples();
  for (std::size_t k = 0; k < heights.size(); ++k) {
    const int i = x + int(k) % width;
    const int j = y + int(k) / width;
    if (i < 0 || j < 0 || i >= n || j >= n) continue;
    _heights->At(i, j) = heights[k] * HeightScale;
  }
  _meshesStale = true;
  _colliderStale = true;
}

void Terrain::FixedUpdate() {
  if (_colliderStale) UpdateCollider();
}

void Terrain::UpdateCollider() {
  _colliderStale = false;
  TerrainCollider* collider = GetObject().GetComponent<TerrainCollider>();
  if (collider == nullptr) collider = &GetObject().AddComponent<TerrainCollider>();
  const Heightmap& map = *_heights;
  collider->SetHeightfield(
      {.Columns = map.Samples(), .Rows = map.Samples(), .Spacing = double(map.Spacing()), .Heights = map.Heights()},
      Vec3(Origin.x, 0, Origin.y));
}

float Terrain::LevelDistance(int level, float error, float pixelError, float detailDistance) const {
  if (level == 0) return 0.0F;
  const float smooth = detailDistance * float(1 << (level - 1));
  return std::max(smooth, error * kPixelsPerRadian / std::max(pixelError, 1e-3F));
}

namespace {

// The farthest the true ground stands off a patch drawn from every `stride`-th sample of the
// block [x0, x1] x [z0, z1], metres: the cells of the coarse mesh are split along the same
// diagonal as the fine ones, and every sample inside them is compared with the plane it falls on.
float CoarseError(const Heightmap& map, int x0, int z0, int x1, int z1, int stride) {
  float worst = 0;
  for (int za = z0; za < z1; za += stride) {
    const int zb = std::min(za + stride, z1);
    for (int xa = x0; xa < x1; xa += stride) {
      const int xb = std::min(xa + stride, x1);
      const float a = map.At(xa, za), b = map.At(xb, za), c = map.At(xa, zb), d = map.At(xb, zb);
      const float w = float(xb - xa), h = float(zb - za);
      for (int z = za; z <= zb; ++z) {
        const float v = float(z - za) / h;
        for (int x = xa; x <= xb; ++x) {
          const float u = float(x - xa) / w;
          const float plane = u + v <= 1 ? a + u * (b - a) + v * (c - a) : d + (1 - u) * (c - d) + (1 - v) * (b - d);
          worst = std::max(worst, std::abs(map.At(x, z) - plane));
        }
      }
    }
  }
  return worst;
}

}  // namespace

void Terrain::BuildPatches() {
  _meshesStale = false;
  _patches.clear();
  const Heightmap& map = *_heights;
  const int cells = map.Samples() - 1;
  int top = 0;
  while ((kPatchCells << top) < cells) ++top;
  // Each level's errors on a grid of its patches, a parent's never below its children's, so that
  // a patch fine enough at some distance has children fine enough there too.
  _errors.assign(std::size_t(top + 1), {});
  for (int level = 0; level <= top; ++level) {
    const int span = kPatchCells << level;
    const int n = (cells + span - 1) / span;
    std::vector<float>& grid = _errors[std::size_t(level)];
    grid.assign(std::size_t(n * n), 0.0F);
    if (level == 0) continue;
    const std::vector<float>& below = _errors[std::size_t(level - 1)];
    const int nb = (cells + span / 2 - 1) / (span / 2);
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        const int x0 = i * span, z0 = j * span;
        const int x1 = std::min(x0 + span, cells), z1 = std::min(z0 + span, cells);
        const int stride = std::min(1 << level, std::max(std::max(x1 - x0, z1 - z0), 1));
        float e = CoarseError(map, x0, z0, x1, z1, stride);
        for (int dj = 0; dj < 2; ++dj)
          for (int di = 0; di < 2; ++di)
            if (2 * i + di < nb && 2 * j + dj < nb) e = std::max(e, below[std::size_t((2 * j + dj) * nb + 2 * i + di)]);
        grid[std::size_t(j * n + i)] = e;
      }
    }
  }
  const int samples = map.Samples();
  _keptCounts.assign(std::size_t(samples + 1) * std::size_t(samples + 1), 0);
  const bool painted = _paintImage.Width() == samples && _paintImage.Height() == samples;
  const auto count = [&](int i, int j) -> std::uint32_t& {
    return _keptCounts[std::size_t(j) * std::size_t(samples + 1) + std::size_t(i)];
  };
  for (int z = 0; z < samples; ++z) {
    for (int x = 0; x < samples; ++x) {
      const std::uint32_t here = !painted || _paintImage.At(x, z).g > 0 ? 1 : 0;
      count(x + 1, z + 1) = here + count(x, z + 1) + count(x + 1, z) - count(x, z);
    }
  }
  AddPatch(top, 0, 0, -1);
  _shapes.clear();
  _keptCounts = {};
  Image normals(samples, samples);
  auto unit = [](float v) { return std::uint8_t(std::lround(std::clamp(v * 0.5F + 0.5F, 0.0F, 1.0F) * 255)); };
  for (int z = 0; z < samples; ++z) {
    for (int x = 0; x < samples; ++x) {
      const Vec3 n = map.SampleNormal(x, z);
      normals.Set(x, z, {unit(n.x), unit(n.y), unit(n.z), 255});
    }
  }
  _normals = std::make_shared<TextureAsset>(std::move(normals), TextureOptions{.filter = TextureFilter::Linear});
}

bool Terrain::KeptGrassWithin(int x0, int z0, int x1, int z1) const {
  const int samples = _heights->Samples();
  const int lx = std::clamp(x0 - 1, 0, samples - 1), hx = std::clamp(x1 + 1, 0, samples - 1);
  const int lz = std::clamp(z0 - 1, 0, samples - 1), hz = std::clamp(z1 + 1, 0, samples - 1);
  const auto at = [&](int i, int j) { return _keptCounts[std::size_t(j) * std::size_t(samples + 1) + std::size_t(i)]; };
  return at(hx + 1, hz + 1) - at(lx, hz + 1) - at(hx + 1, lz) + at(lx, lz) > 0;
}

float Terrain::EdgeGap(int level, int x, int z, int x0, int z0, int x1, int z1) const {
  // A coarser neighbour's edge runs straight between every (1 << m)-th sample of the shared
  // border; the crack at a sample is how far that line passes from it.
  const Heightmap& map = *_heights;
  const int top = int(_errors.size()) - 1;
  const int cells = map.Samples() - 1;
  auto along = [&](int at, int step, bool alongZ) {
    const int a = at / step * step;
    const int b = std::min(a + step, cells);
    const float ha = alongZ ? map.At(x, a) : map.At(a, z);
    const float hb = alongZ ? map.At(x, b) : map.At(b, z);
    return b == a ? ha : ha + (hb - ha) * float(at - a) / float(b - a);
  };
  float worst = 0;
  for (int m = level + 1; m <= top; ++m) {
    const int step = 1 << m;
    if (x == x0 || x == x1) worst = std::max(worst, std::abs(map.At(x, z) - along(z, step, true)));
    if (z == z0 || z == z1) worst = std::max(worst, std::abs(map.At(x, z) - along(x, step, false)));
  }
  return worst;
}

float Terrain::EdgeDip(int x, int z, int stride, int x0, int z0, int x1, int z1) const {
  // A finer neighbour's edge passes through the true heights between this patch's own edge
  // samples: this patch's skirt must reach below the deepest of them on either side of (x, z).
  const Heightmap& map = *_heights;
  float worst = 0;
  auto segment = [&](int a, int b, bool alongZ) {
    const float ha = alongZ ? map.At(x, a) : map.At(a, z);
    const float hb = alongZ ? map.At(x, b) : map.At(b, z);
    for (int s = a + 1; s < b; ++s) {
      const float line = ha + (hb - ha) * float(s - a) / float(b - a);
      worst = std::max(worst, line - (alongZ ? map.At(x, s) : map.At(s, z)));
    }
  };
  if (z == z0 || z == z1) {
    if (x > x0) segment(std::max(x - stride, x0), x, false);
    if (x < x1) segment(x, std::min(x + stride, x1), false);
  }
  if (x == x0 || x == x1) {
    if (z > z0) segment(std::max(z - stride, z0), z, true);
    if (z < z1) segment(z, std::min(z + stride, z1), true);
  }
  return worst;
}

void Terrain::AddPatch(int level, int x0, int z0, int parent) {
  const Heightmap& map = *_heights;
  const Vec3 corner = Corner();
  const int cells = map.Samples() - 1;
  const int span = kPatchCells << level;
  const int x1 = std::min(x0 + span, cells);
  const int z1 = std::min(z0 + span, cells);
  const int stride = std::min(1 << level, std::max(std::max(x1 - x0, z1 - z0), 1));
  std::vector<int> xs;
  std::vector<int> zs;
  for (int x = x0; x < x1; x += stride) xs.push_back(x);
  xs.push_back(x1);
  for (int z = z0; z < z1; z += stride) zs.push_back(z);
  zs.push_back(z1);
  const int nx = int(xs.size());
  const int nz = int(zs.size());
  // Positions alone: the ground's shader reads its light from the map of slopes. Every patch of
  // one shape has the same triangles between its points: the first one made keeps their list.
  std::shared_ptr<const MeshAsset>& shape = _shapes[{nx, nz}];
  const bool ownIndices = shape == nullptr;
  MeshData mesh;
  const std::size_t ringSize = std::size_t(2 * (nx + nz) - 3);
  mesh.positions.reserve(std::size_t(nx * nz) + ringSize);
  if (ownIndices) mesh.indices.reserve(std::size_t(6 * (nx - 1) * (nz - 1)) + 6 * ringSize);
  auto vertex = [&](int x, int z, float drop) {
    mesh.positions.push_back(corner + Vec3(float(x) * map.Spacing(), map.At(x, z) - drop, float(z) * map.Spacing()));
    return std::uint32_t(mesh.positions.size() - 1);
  };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) vertex(xs[std::size_t(i)], zs[std::size_t(j)], 0);
  auto at = [&](int i, int j) { return std::uint32_t(j * nx + i); };
  // Block by block, each block's triangles together: the renderer sends only the blocks a view
  // or a depth slice takes in.
  for (int bj = 0; ownIndices && bj + 1 < nz; bj += kBlockRows) {
    for (int bi = 0; bi + 1 < nx; bi += kBlockColumns) {
      for (int j = bj; j < std::min(bj + kBlockRows, nz - 1); ++j) {
        for (int i = bi; i < std::min(bi + kBlockColumns, nx - 1); ++i) {
          const auto a = at(i, j), b = at(i + 1, j), c = at(i, j + 1), d = at(i + 1, j + 1);
          mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
      }
    }
  }
  const int n = (cells + span - 1) / span;
  const float error = _errors[std::size_t(level)][std::size_t((z0 / span) * n + x0 / span)];
  // A skirt round the edge hides the cracks where a neighbour is drawn coarser or finer: at each
  // sample it hangs a little below where the edge of any coarser neighbour would pass, and below
  // the true ground that a finer neighbour's edge follows beside it. It faces outward
  // only: from over the patch its own ground hides the skirt, and from anywhere else the outer
  // face is the one turned to the eye, so an inner face would only be culled, triangle by triangle.
  constexpr float kSkirtMargin = 1.5F;  // metres
  std::vector<std::pair<int, int>> ring;
  for (int i = 0; i < nx; ++i) ring.emplace_back(i, 0);
  for (int j = 1; j < nz; ++j) ring.emplace_back(nx - 1, j);
  for (int i = nx - 2; i >= 0; --i) ring.emplace_back(i, nz - 1);
  for (int j = nz - 2; j >= 0; --j) ring.emplace_back(0, j);
  std::vector<std::uint32_t> lower;
  for (const auto& [i, j] : ring) {
    const int x = xs[std::size_t(i)], z = zs[std::size_t(j)];
    const float drop = std::max(EdgeGap(level, x, z, x0, z0, x1, z1), EdgeDip(x, z, stride, x0, z0, x1, z1));
    lower.push_back(vertex(x, z, kSkirtMargin + drop));
  }
  for (std::size_t k = 0; ownIndices && k + 1 < ring.size(); ++k) {
    const auto top0 = at(ring[k].first, ring[k].second);
    const auto top1 = at(ring[k + 1].first, ring[k + 1].second);
    const auto low0 = lower[k], low1 = lower[k + 1];
    mesh.indices.insert(mesh.indices.end(), {top0, top1, low0, top1, low1, low0});
  }
  Patch patch;
  patch.mesh = std::make_shared<MeshAsset>(
      std::move(mesh), fmt::format("ground of {}, level {} at {},{}", GetObject().Name, level, x0, z0));
  patch.mesh->keepData = false;  // the collider and decals read the height map, not these
  patch.mesh->indicesOf = shape;
  // Uploaded at once, so that the CPU copies of the whole tree are never held together.
  patch.mesh->Gpu();
  if (ownIndices) shape = patch.mesh;
  patch.bounds = patch.mesh->LocalBounds();
  patch.level = level;
  patch.parent = parent;
  patch.error = error;
  patch.mown = KeptGrassWithin(x0, z0, x1, z1);
  const int index = int(_patches.size());
  _patches.push_back(std::move(patch));
  if (level == 0) return;
  const int half = span / 2;
  for (int dz = 0; dz < 2; ++dz)
    for (int dx = 0; dx < 2; ++dx)
      if (x0 + dx * half < cells && z0 + dz * half < cells) AddPatch(level - 1, x0 + dx * half, z0 + dz * half, index);
}

void Terrain::MakeMaterials() {
  if (_materials[0][0][0] != nullptr) return;
  for (std::size_t close = 0; close < _materials.size(); ++close) {
    auto& look = _materials[close];
    for (std::size_t wild = 0; wild < look.size(); ++wild) {
      for (std::size_t stage = 0; stage < look[wild].size(); ++stage) {
        // Past the grain no kept grass is drawn either.
        if (wild == 1 && stage == 3) {
          look[wild][stage] = look[0][stage];
          continue;
        }
        auto material = MakeTerrainMaterial(_paint, _heights->Size());
        // The sight's own set: rough grass stands in it as the mown grass does.
        if (close == 1) material->SetKeyword("SIGHT", true);
        if (wild == 1) material->SetKeyword("NO_MOWN", true);
        if (stage == 1) material->SetKeyword("NO_BLADES", true);
        if (stage >= 2) material->SetKeyword("NO_TUFTS", true);
        if (stage == 3) material->SetKeyword("NO_GRAIN", true);
        look[wild][stage] = std::move(material);
      }
    }
  }
}

void Terrain::Prepare(Renderer& renderer) {
  // Any patch may come to be drawn by any of them as the view turns and the scope zooms: all are
  // built before play.
  MakeMaterials();
  for (const auto& look : _materials)
    for (const auto& set : look)
      for (const auto& material : set) renderer.PrepareSingle(*material);
}

void Terrain::Submit(RenderScene& scene) {
  if (_meshesStale) BuildPatches();
  MakeMaterials();
  const Vec3 corner = Corner();
  if (const SkySystem* sky = SkySystem::Find(GetWorld())) {
    const SkySystem::GroundLook look = sky->Ground();
    Surface = {look.snow, look.autumn, look.wetness};
  }
  // The views that pass over the ground and those that look closely each draw it to their own
  // tolerance; where the two ask the same, one tree serves them all.
  struct Look {
    float pixelError;
    float baseMapDistance;
    float detailDistance;
  };
  const std::array<Look, 2> looks = {
      {{PixelError, BaseMapDistance, DetailDistance}, {ClosePixelError, CloseBaseMapDistance, CloseDetailDistance}}};
  const bool shared =
      ClosePixelError == PixelError && CloseBaseMapDistance == BaseMapDistance && CloseDetailDistance == DetailDistance;
  for (std::size_t close = 0; close < (shared ? 1 : 2); ++close) {
    const Look& look = looks[close];
    for (const auto& set : _materials[close]) {
      for (const auto& material : set) {
        material->SetVector("TerrainArea", Vec4(corner.x, corner.z, _heights->Size(), float(_heights->Samples())));
        material->SetVector("Season", Vec4(Surface.snow, Surface.autumn, Surface.wetness, 0));
        material->SetTexture("Normals", _normals);
        material->SetFloat("BaseMapDistance", look.baseMapDistance);
        material->SetVector("Sward", Sward);
      }
    }
    // Each patch is drawn where its parent is split and it is not: one layer of the tree covers
    // the ground, and its patches are culled in each depth slice on their own.
    for (const Patch& patch : _patches) {
      const auto& materials = _materials[close][patch.mown ? 0 : 1];
      RenderItem item;
      item.mesh = &patch.mesh->Gpu();
      item.material = materials[0].get();
      // Apparent metres past which the shader's single blades, then its tufts, then its grain
      // have faded out.
      item.farMaterials = {{{kBladesFade, materials[1].get()},
                            {kTuftsFade, materials[2].get()},
                            {std::max(look.baseMapDistance, kTuftsFade), materials[3].get()}}};
      item.layer = Layer;
      item.castShadows = false;
      item.alone = true;
      if (!shared) item.closeLook = close == 1;
      item.bounds = patch.bounds;
      item.detailMin = LevelDistance(patch.level, patch.error, look.pixelError, look.detailDistance);
      if (patch.parent >= 0) {
        const Patch& parent = _patches[std::size_t(patch.parent)];
        item.detailMax = LevelDistance(parent.level, parent.error, look.pixelError, look.detailDistance);
        item.detailParent = parent.bounds;
      } else {
        item.detailParent = patch.bounds;
      }
      scene.items.push_back(item);
    }
  }
}

}  // namespace ostov
