/*
 * Builds a tiled Detour navigation mesh from plain triangles with Recast. NavMesh::Bake checks the
 * input, turns the triangles upward, converts the settings from metres to cells and sorts the
 * triangles into square tiles. Several threads then run BakeTile, which takes a tile from
 * heightfield to regions, contours, polygons and finally one block of Detour data. The calling
 * thread waits for them, adds the blocks to the mesh in index order and prepares the query and
 * filter used for path searches.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/base/log.h"
#include "engine/navigation/nav_internal.h"

namespace ostov {

namespace {

// Lets unique_ptr release Recast objects with their own free functions, so the many early returns
// in BakeTile leak nothing.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Set on walkable polygons and required by the query filter; a polygon without it is not walked
// on.
constexpr unsigned short kWalkFlag = 1;

// The smallest power of two not below v: 5 gives 8, 8 gives 8, and anything up to 1 gives 1.
int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds down: 8 and 9 both give 3, and values below 2 give 0.
int Log2(int v) {
  int r = 0;
  while ((1 << (r + 1)) <= v) ++r;
  return r;
}

struct TileInput {
  // One flat x, y, z list shared by all tiles and not owned; the triangle indices count into this
  // whole list.
  const std::vector<float>* Vertices;
  std::vector<int> Triangles;  // three indices each, those touching the tile
};

struct TileData {
  struct Free {
    // Detour allocated the block, so Detour's own function has to free it.
    void operator()(unsigned char* p) const { dtFree(p); }
  };
  std::unique_ptr<unsigned char, Free> Bytes;
  int Size = 0;
  bool TooLarge = false;  // left out: more vertices than a tile can hold
};

// Bakes one tile; empty when nothing walkable lies in it.
TileData BakeTile(rcContext& ctx, const rcConfig& base, const TileInput& input, int tx, int tz, const float* origin,
                  const NavBakeSettings& s) {
  // A copy for this tile, since the worker threads share the base configuration.
  rcConfig cfg = base;
  const float tileWidth = cfg.tileSize * cfg.cs;
  // The bounds reach past the tile by the border on each side, so that erosion and regions near
  // the edge see the neighbouring ground. With 64 cells of 0.25 and a border of 5, tile 1 spans 16
  // to 32 from the origin and is baked from 14.75 to 33.25.
  cfg.bmin[0] = origin[0] + tx * tileWidth - cfg.borderSize * cfg.cs;
  cfg.bmin[2] = origin[2] + tz * tileWidth - cfg.borderSize * cfg.cs;
  cfg.bmax[0] = origin[0] + (tx + 1) * tileWidth + cfg.borderSize * cfg.cs;
  cfg.bmax[2] = origin[2] + (tz + 1) * tileWidth + cfg.borderSize * cfg.cs;
  const int triangles = static_cast<int>(input.Triangles.size() / 3);
  if (triangles == 0) return TileData{};
  const float* verts = input.Vertices->data();
  const int vertexCount = static_cast<int>(input.Vertices->size() / 3);

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return TileData{};
  // Triangles start as not walkable, and those within the slope limit are marked. Steep ones are
  // still rasterized, so they stand as obstacles.
  std::vector<unsigned char> areas(triangles, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, input.Triangles.data(), triangles,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, vertexCount, input.Triangles.data(), areas.data(), triangles, *solid,
                            cfg.walkableClimb))
    return TileData{};
  // The first filter can make spans walkable and the next two only take that away. In another
  // order, spans ruled out as ledges or as too low could become walkable again.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return TileData{};
  // The compact field replaces it from here on; freeing it early keeps memory down while several
  // tiles bake at once.
  solid.reset();
  // Pulls the walkable area back from walls by the agent's radius, so that path searches can treat
  // the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return TileData{};
  // The region step works on this distance field and needs it built first.
  if (!rcBuildDistanceField(&ctx, *chf)) return TileData{};
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return TileData{};

  Contours contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return TileData{};
  if (contours->nconts == 0) return TileData{};
  PolyMesh poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return TileData{};
  Detail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return TileData{};
  if (poly->nverts == 0 || poly->npolys == 0) return TileData{};
  // Vertex indices are 16 bits wide and 0xffff is reserved to mean none. The mark lets the caller
  // warn about the tile instead of taking it for empty.
  if (poly->nverts >= 0xffff) {
    TileData out;
    out.TooLarge = true;
    return out;
  }
  for (int i = 0; i < poly->npolys; ++i)
    if (poly->areas[i] == RC_WALKABLE_AREA) poly->flags[i] = kWalkFlag;

  dtNavMeshCreateParams params;
  // The zeros also say that the tile has no off-mesh connections.
  std::memset(&params, 0, sizeof(params));
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units here, while the Recast configuration holds them in cells.
  params.walkableHeight = s.AgentHeight;
  params.walkableRadius = s.AgentRadius;
  params.walkableClimb = s.AgentMaxClimb;
  params.tileX = tx;
  // Detour calls the second grid axis y; in the world it is z.
  params.tileY = tz;
  params.tileLayer = 0;
  // Taken from the polygon mesh, whose bounds no longer include the border. The wider bounds in
  // cfg would make neighbouring tiles overlap instead of meeting at their edges.
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return TileData{};
  TileData out;
  out.Bytes.reset(data);
  out.Size = size;
  return out;
}

}  // namespace

// Returns null for empty input, an index out of range, too many tiles, or when no tile yields
// walkable ground.
std::unique_ptr<NavMesh> NavMesh::Bake(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                       const NavBakeSettings& s) {
  const int triangleCount = static_cast<int>(indices.size() / 3);
  if (vertices.empty() || triangleCount == 0) return nullptr;
  // Checked once here, because the code below and Recast use the indices unchecked.
  for (int index : indices)
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
      Log::Error("navigation bake: a triangle names vertex {} of {}", index, vertices.size());
      return nullptr;
    }
  // Ground may come wound either way round: face every triangle up, as the bake expects.
  std::vector<int> upward(indices);
  for (int t = 0; t < triangleCount; ++t) {
    const Vec3& a = vertices[upward[t * 3]];
    // For corners (0,0,0), (1,0,0), (0,0,1) the normal is (0,-1,0), so the last two are swapped
    // and the triangle faces up. Upright triangles have a y of 0 and stay as they are.
    const Vec3 n = glm::cross(vertices[upward[t * 3 + 1]] - a, vertices[upward[t * 3 + 2]] - a);
    if (n.y < 0) std::swap(upward[t * 3 + 1], upward[t * 3 + 2]);
  }
  std::vector<float> flat;
  flat.reserve(vertices.size() * 3);
  for (const Vec3& v : vertices) flat.insert(flat.end(), {v.x, v.y, v.z});
  float bmin[3];
  float bmax[3];
  rcCalcBounds(flat.data(), static_cast<int>(vertices.size()), bmin, bmax);

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  // The lower limit of 1 cm keeps the divisions below from dividing by zero.
  cfg.cs = std::max(s.CellSize, 0.01F);
  cfg.ch = std::max(s.CellHeight, 0.01F);
  cfg.walkableSlopeAngle = s.AgentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding never makes the agent smaller or
  // more agile. With cells 0.3 wide and 0.2 high, a height of 1.9 gives 10 cells, a climb of 0.5
  // gives 2 and a radius of 0.4 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.MaxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = s.MaxSimplificationError;
  // Areas are divided by the area of a cell: 2 square metres at a cell size of 0.25 make 32 cells.
  cfg.minRegionArea = static_cast<int>(s.MinRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(s.MergeRegionArea / (cfg.cs * cfg.cs));
  // The most vertices Detour accepts in a polygon by default.
  cfg.maxVertsPerPoly = 6;
  // A tile is a whole number of cells, so its real width can be a little less than asked: 10 at a
  // cell size of 0.3 gives 33 cells, or 9.9.
  cfg.tileSize = std::max(8, static_cast<int>(s.TileSize / cfg.cs));
  // Room for the erosion by the agent's radius, plus three spare cells.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // A distance of 0 turns off height sampling inside the polygons.
  cfg.detailSampleDist = s.DetailSampleDistance < 0.9F ? 0 : cfg.cs * s.DetailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.DetailSampleMaxError;
  // Height bounds are the same for every tile; BakeTile fills in x and z.
  cfg.bmin[1] = bmin[1];
  cfg.bmax[1] = bmax[1];

  const float tileWidth = cfg.tileSize * cfg.cs;
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWidth)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWidth)));
  // Tile and polygon numbers share 22 bits, and tiles may take 14 of them at most. A grid of 5 by
  // 4 rounds up to 32 tiles, so 5 bits, which leaves 17 bits or 131072 polygons per tile.
  const int tileBits = std::min(Log2(NextPowerOfTwo(tilesX * tilesZ)), 14);
  if ((1 << tileBits) < tilesX * tilesZ) {
    Log::Error("navigation bake: {} by {} tiles is too many; use larger tiles", tilesX, tilesZ);
    return nullptr;
  }

  // Each triangle goes to the tiles its bounds touch, with the border the bake needs around a tile.
  std::vector<TileInput> tiles(static_cast<size_t>(tilesX) * tilesZ, TileInput{&flat, {}});
  const float border = cfg.borderSize * cfg.cs;
  for (int t = 0; t < triangleCount; ++t) {
    float lo[2] = {1e30F, 1e30F};
    float hi[2] = {-1e30F, -1e30F};
    for (int k = 0; k < 3; ++k) {
      const Vec3& v = vertices[upward[t * 3 + k]];
      lo[0] = std::min(lo[0], v.x);
      lo[1] = std::min(lo[1], v.z);
      hi[0] = std::max(hi[0], v.x);
      hi[1] = std::max(hi[1], v.z);
    }
    // With tiles 16 wide, a border of 1.25 and bounds starting at 0, a triangle from 16.5 to 20
    // goes to tiles 0 and 1: it lies in tile 1, but tile 0's border reaches it. Clamping keeps the
    // border from naming tiles outside the grid.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - border - bmin[0]) / tileWidth)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi[0] + border - bmin[0]) / tileWidth)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - border - bmin[2]) / tileWidth)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi[1] + border - bmin[2]) / tileWidth)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        auto& list = tiles[static_cast<size_t>(z) * tilesX + x].Triangles;
        list.insert(list.end(), {upward[t * 3], upward[t * 3 + 1], upward[t * 3 + 2]});
      }
  }

  auto impl = std::make_unique<Impl>();
  impl->Mesh.reset(dtAllocNavMesh());
  dtNavMeshParams params;
  std::memset(&params, 0, sizeof(params));
  // The same origin and tile width that BakeTile works with; otherwise the tiles would not line up
  // with the grid.
  rcVcopy(params.orig, bmin);
  params.tileWidth = tileWidth;
  params.tileHeight = tileWidth;
  params.maxTiles = 1 << tileBits;
  // The remaining 10 bits of a 32-bit polygon reference are the fewest Detour accepts for its
  // salt, which tells a reused tile slot from its former tile.
  params.maxPolys = 1 << (22 - tileBits);
  if (!impl->Mesh || dtStatusFailed(impl->Mesh->init(&params))) return nullptr;

  // Tiles bake on their own, side by side; they join the mesh in order, so the result is the same.
  std::vector<TileData> baked(tiles.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    rcContext ctx(false);
    // The counter hands out an index once, so no two threads write the same element and no lock is
    // needed. The index unfolds to x and z: with 3 tiles across, 7 is tile 1,2.
    for (size_t i = next++; i < tiles.size(); i = next++)
      baked[i] = BakeTile(ctx, cfg, tiles[i], static_cast<int>(i % tilesX), static_cast<int>(i / tilesX), bmin, s);
  };
  // An unknown core count is reported as 0 and ends up as one worker. The calling thread is a
  // worker too, so 6 cores give 3 workers and two extra threads.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
  std::vector<std::thread> threads;
  for (unsigned i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < baked.size(); ++i) {
    TileData& data = baked[i];
    if (data.TooLarge)
      Log::Warning("navigation tile {},{} has too many vertices and is left out", i % tilesX, i / tilesX);
    if (!data.Bytes) continue;
    // The mesh takes the bytes over once it has accepted them.
    if (dtStatusSucceed(impl->Mesh->addTile(data.Bytes.get(), data.Size, DT_TILE_FREE_DATA, 0, nullptr))) {
      // Released only after success, since the mesh then frees the bytes itself. A refused tile
      // keeps its owner here and is freed with the list.
      static_cast<void>(data.Bytes.release());
      ++impl->Tiles;
    }
  }
  if (impl->Tiles == 0) return nullptr;
  const dtNavMesh& mesh = *impl->Mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // The loop visits tile slots, and a slot that holds no tile has no header.
    if (tile != nullptr && tile->header != nullptr) impl->Polygons += tile->header->polyCount;
  }
  impl->Query.reset(dtAllocNavMeshQuery());
  // The query keeps a pointer to the mesh, which must outlive it. 4096 is the number of nodes one
  // search can use; a search that runs out ends with a partial path.
  if (!impl->Query || dtStatusFailed(impl->Query->init(impl->Mesh.get(), 4096))) return nullptr;
  impl->Filter.setIncludeFlags(kWalkFlag);
  impl->Filter.setExcludeFlags(0);
  return std::make_unique<NavMesh>(std::move(impl), s);
}

}  // namespace ostov
