/*
 * Packs mesh data into one of three vertex layouts, cuts wide meshes into runs of triangles with
 * boxes, and sorts instances into ground cells. UploadVertices picks the layout and BindAttributes
 * describes it to a vertex array, so these two and the packed structs must change together. Meshes
 * may share an index list and a vertex array; use counts and a flag on each mesh keep one from
 * disturbing another. An InstanceBuffer joins a mesh's inputs with its own instance data in a
 * separate array.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ostov {

namespace {

// Colours and weights are bytes that the shader reads as 0..1, while bone numbers are passed
// without that scaling.
struct PackedVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  std::uint8_t color[4];
  std::uint8_t bones[4];
  std::uint8_t weights[4];
};

struct CompactVertex {
  Vec3 position;
  Vec3 normal;
};

// Only the top three rows of the world matrix are kept, so it must be affine, with a last row of
// 0, 0, 0, 1.
struct PackedInstance {
  Vec4 rows[3];
  Vec4 tint;
};

// Triangles per cluster, and the least that a mesh has and the metres it spans before it is
// cut: below them it is seen or left out whole.
constexpr std::uint32_t kClusterTriangles = 64;
// 256 triangles, so a mesh of one part that is just large enough gives four clusters.
constexpr std::size_t kFewestClusteredTriangles = 4 * kClusterTriangles;
constexpr float kClusteredSpan = 16;

// Clamps first, so that values out of range cannot wrap round: 1.7 gives 255, and 0.5 gives 127.5,
// rounded to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

// An array of the mesh's own was bound in Update and needs nothing more; a shared one may still
// point at the other mesh's vertices.
const VertexArray& Mesh::Vertices() const {
  if (_sharedArray) BindAttributes(*_array);
  return *_array;
}

// The offsets must match what the last UploadVertices wrote, since nothing here checks the buffer
// against the layout.
void Mesh::BindAttributes(VertexArray& array) const {
  if (_layout == Layout::Positions) {
    const std::array<VertexAttribute, 1> attributes = {{{kAttributePosition, 3, AttributeType::Float, 0}}};
    array.AddBuffer(_vertices, sizeof(Vec3), attributes);
    return;
  }
  if (_layout == Layout::Compact) {
    const std::array<VertexAttribute, 2> attributes = {{
        {kAttributePosition, 3, AttributeType::Float, offsetof(CompactVertex, position)},
        {kAttributeNormal, 3, AttributeType::Float, offsetof(CompactVertex, normal)},
    }};
    array.AddBuffer(_vertices, sizeof(CompactVertex), attributes);
    return;
  }
  const std::array<VertexAttribute, 6> attributes = {{
      {kAttributePosition, 3, AttributeType::Float, offsetof(PackedVertex, position)},
      {kAttributeNormal, 3, AttributeType::Float, offsetof(PackedVertex, normal)},
      {kAttributeUv, 2, AttributeType::Float, offsetof(PackedVertex, uv)},
      {kAttributeColor, 4, AttributeType::UnsignedByteNormalized, offsetof(PackedVertex, color)},
      {kAttributeBoneIndices, 4, AttributeType::UnsignedByte, offsetof(PackedVertex, bones)},
      {kAttributeBoneWeights, 4, AttributeType::UnsignedByteNormalized, offsetof(PackedVertex, weights)},
  }};
  array.AddBuffer(_vertices, sizeof(PackedVertex), attributes);
}

Mesh::Mesh(const MeshData& data)
    : _vertices(BufferKind::Vertex, BufferUsage::Static), _array(std::make_shared<VertexArray>()) {
  Update(data);
  const Vec3 size = _bounds.max - _bounds.min;
  // Cut only after Update, which empties the clusters. Both limits must be met, the span along any
  // one axis.
  if (!_skinned && data.TriangleCount() >= kFewestClusteredTriangles &&
      std::max({size.x, size.y, size.z}) >= kClusteredSpan) {
    auto indices = std::make_shared<const std::vector<std::uint32_t>>(data.indices);
    MakeClusters(*indices, data.positions);
    _clusterIndices = std::move(indices);
  }
}

// Follows the order of the index list, so boxes are tight only where triangles close in the list
// are close in space. A part of 150 triangles has 450 indices and gives runs of 192, 192 and 66.
void Mesh::MakeClusters(std::span<const std::uint32_t> indices, std::span<const Vec3> positions) {
  _clusters.clear();
  for (const MeshPart& part : _parts) {
    const std::uint32_t end = std::min<std::uint32_t>(part.firstIndex + part.indexCount, std::uint32_t(indices.size()));
    for (std::uint32_t first = part.firstIndex; first < end; first += 3 * kClusterTriangles) {
      MeshCluster cluster{first, std::min(3 * kClusterTriangles, end - first), {}};
      // An index past the last position is left out of the box rather than read.
      for (std::uint32_t i = first; i < first + cluster.indexCount; ++i)
        if (indices[i] < positions.size()) cluster.bounds.Add(positions[indices[i]]);
      _clusters.push_back(cluster);
    }
  }
}

// The index type is copied with the list, because the list's width was chosen when the other mesh
// uploaded it. The boxes are cut afresh, since the same triangles lie between other points here.
Mesh::Mesh(const MeshData& data, const Mesh& indicesOf)
    : _vertices(BufferKind::Vertex, BufferUsage::Static),
      _indices(indicesOf._indices),
      _array(indicesOf._array),
      _parts(indicesOf._parts),
      _indexCount(indicesOf._indexCount),
      _indexType(indicesOf._indexType) {
  _sharedArray = true;
  // The other mesh must know as well, or it would go on drawing with whichever vertices the array
  // was last pointed at.
  indicesOf._sharedArray = true;
  UploadVertices(data);
  _bounds = data.ComputeBounds();
  if (indicesOf._clusterIndices != nullptr) {
    _clusterIndices = indicesOf._clusterIndices;
    MakeClusters(*_clusterIndices, data.positions);
  }
}

void Mesh::Update(const MeshData& data) {
  // Comes first because it sets the layout that BindAttributes reads below.
  UploadVertices(data);
  // A list shared with another mesh stays as it is for that one.
  if (_indices == nullptr || _indices.use_count() > 1)
    _indices = std::make_shared<GpuBuffer>(BufferKind::Index, BufferUsage::Static);
  // The other mesh keeps the old array, and its flag stays set, which costs it only a binding at
  // each use.
  if (_array.use_count() > 1) _array = std::make_shared<VertexArray>();
  _sharedArray = false;
  // With 65,536 vertices the highest index is 65,535, the largest that 16 bits hold.
  if (data.positions.size() <= 65536) {
    _indexType = IndexType::UInt16;
    std::vector<std::uint16_t> narrow(data.indices.begin(), data.indices.end());
    _indices->Upload(std::span<const std::uint16_t>(narrow));
  } else {
    _indexType = IndexType::UInt32;
    _indices->Upload(std::span<const std::uint32_t>(data.indices));
  }
  _indexCount = std::uint32_t(data.indices.size());
  BindAttributes(*_array);
  _array->SetIndexBuffer(*_indices);
  _parts = data.parts;
  // Without parts of its own the data becomes a single part over all indices, so that drawing by
  // parts still covers it.
  if (_parts.empty()) _parts.push_back({0, _indexCount});
  _bounds = data.ComputeBounds();
  // Geometry that changes is drawn whole.
  _clusters.clear();
  _clusterIndices.reset();
}

// The positions set the vertex count. Where another list is shorter, the missing entries become an
// upward normal, zero texture coordinates, white, or full weight on the first bone.
void Mesh::UploadVertices(const MeshData& data) {
  _skinned = !data.boneIndices.empty();
  const bool plain = !_skinned && data.uvs.empty() && data.colors.empty();
  // Texture coordinates, colours or bones, even one of them alone, call for the full layout.
  _layout = !plain ? Layout::Full : data.normals.empty() ? Layout::Positions : Layout::Compact;
  if (_layout == Layout::Positions) {
    _vertices.Upload(std::span<const Vec3>(data.positions));
  } else if (_layout == Layout::Compact) {
    std::vector<CompactVertex> packed(data.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i)
      packed[i] = {data.positions[i], i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0)};
    _vertices.Upload(std::span<const CompactVertex>(packed));
  } else {
    std::vector<PackedVertex> packed(data.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
      PackedVertex& v = packed[i];
      v.position = data.positions[i];
      v.normal = i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0);
      v.uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0);
      const Vec4 c = i < data.colors.size() ? data.colors[i] : Vec4(1);
      for (int k = 0; k < 4; ++k) v.color[k] = Byte(c[k]);
      if (_skinned && i < data.boneIndices.size()) {
        Vec4 w = i < data.boneWeights.size() ? data.boneWeights[i] : Vec4(1, 0, 0, 0);
        const float sum = w.x + w.y + w.z + w.w;
        // Brings the sum to 1 before packing: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0, stored as
        // 128, 64, 64, 0. Rounding can leave the bytes slightly off 255. Weights that are all zero
        // stay so, which avoids a division by zero.
        if (sum > 0) w /= sum;
        for (int k = 0; k < 4; ++k) {
          v.bones[k] = data.boneIndices[i][std::size_t(k)];
          v.weights[k] = Byte(w[k]);
        }
      } else {
        v.bones[0] = v.bones[1] = v.bones[2] = v.bones[3] = 0;
        v.weights[0] = 255;
        v.weights[1] = v.weights[2] = v.weights[3] = 0;
      }
    }
    _vertices.Upload(std::span<const PackedVertex>(packed));
  }
}

namespace {
// Shifts every offset by whole instances: at 64 bytes each, instance 10 has its first row at byte
// 640 and its tint at 688.
std::array<VertexAttribute, 4> InstanceAttributes(std::size_t first) {
  const std::size_t base = first * sizeof(PackedInstance);
  return {{
      {kAttributeInstanceRow0, 4, AttributeType::Float, base + offsetof(PackedInstance, rows)},
      {kAttributeInstanceRow0 + 1, 4, AttributeType::Float, base + offsetof(PackedInstance, rows) + sizeof(Vec4)},
      {kAttributeInstanceRow0 + 2, 4, AttributeType::Float, base + offsetof(PackedInstance, rows) + 2 * sizeof(Vec4)},
      {kAttributeInstanceTint, 4, AttributeType::Float, base + offsetof(PackedInstance, tint)},
  }};
}
}  // namespace

// The mesh must not be null. The array takes the mesh's layout and index buffer as they are at
// this moment.
InstanceBuffer::InstanceBuffer(std::shared_ptr<const Mesh> mesh, float cellSize)
    : _mesh(std::move(mesh)), _cellSize(cellSize), _buffer(BufferKind::Vertex, BufferUsage::Dynamic) {
  _mesh->BindAttributes(_array);
  _array.AddBuffer(_buffer, sizeof(PackedInstance), InstanceAttributes(0), true);
  _array.SetIndexBuffer(_mesh->IndexBuffer());
}

// The array stays at this start until the next call, so each run of cells needs its own call
// before it is drawn. A negative start counts as 0.
void InstanceBuffer::BindFrom(int first) const {
  // Re-pointing the inputs stands in for a base instance, which GL ES 3.0 lacks.
  const auto attributes = InstanceAttributes(std::size_t(std::max(first, 0)));
  _array.AddBuffer(_buffer, sizeof(PackedInstance), attributes, true);
}

void InstanceBuffer::Set(std::span<const Instance> instances, std::optional<Vec4> nearFirst) {
  // Cells in rows along x, then z: neighbouring cells of a row stay neighbours in the buffer.
  auto cellOf = [&](const Instance& instance) {
    if (_cellSize <= 0) return std::pair<std::int64_t, std::int64_t>(0, 0);
    const Vec3 p(instance.world[3]);
    // Floor rather than a plain cast, which would merge the cells on both sides of zero: with
    // cells of 150 m, x = -10 falls in column -1 and x = 160 in column 1.
    return std::pair<std::int64_t, std::int64_t>(std::int64_t(std::floor(p.z / _cellSize)),
                                                 std::int64_t(std::floor(p.x / _cellSize)));
  };
  std::vector<std::size_t> order(instances.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (nearFirst) {
    const Vec4 r = *nearFirst;
    // Squared distance on the ground to the eye's rectangle, 0 inside it. For a rectangle from 0
    // to 10 both ways, the point 13, 14 is 3 and 4 away, which gives 25.
    auto away = [&](float x, float z) {
      const float dx = std::max({r.x - x, x - r.z, 0.0F});
      const float dz = std::max({r.y - z, z - r.w, 0.0F});
      return dx * dx + dz * dz;
    };
    auto ownAway = [&](const Instance& instance) { return away(instance.world[3].x, instance.world[3].z); };
    auto cellAway = [&](const Instance& instance) {
      if (_cellSize <= 0) return 0.0F;
      const auto [row, column] = cellOf(instance);
      // Measured from the middle of the cell, so that all its instances get the same value: column
      // 1 of 150 m cells has its middle at 225.
      return away((float(column) + 0.5F) * _cellSize, (float(row) + 0.5F) * _cellSize);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const Instance& ia = instances[a];
      const Instance& ib = instances[b];
      const float ca = cellAway(ia);
      const float cb = cellAway(ib);
      if (ca != cb) return ca < cb;
      const auto cella = cellOf(ia);
      const auto cellb = cellOf(ib);
      // Two cells equally far away must not mix, because the loop below opens a new cell at each
      // change and would split them into many.
      if (cella != cellb) return cella < cellb;
      return ownAway(ia) < ownAway(ib);
    });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cellOf(instances[a]) < cellOf(instances[b]); });
  }

  std::vector<PackedInstance> packed(instances.size());
  _bounds = {};
  _cells.clear();
  const Bounds& local = _mesh->LocalBounds();
  std::pair<std::int64_t, std::int64_t> current{};
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Instance& instance = instances[order[k]];
    const auto cell = cellOf(instance);
    // The test for the first instance is needed because `current` starts at 0, 0, which may be the
    // first real cell.
    if (k == 0 || cell != current) {
      _cells.push_back({int(k), 0, {}});
      current = cell;
    }
    // glm stores matrices by columns; after the transpose each index gives a row, with the
    // translation in its last component.
    const Mat4 rows = glm::transpose(instance.world);
    packed[k].rows[0] = rows[0];
    packed[k].rows[1] = rows[1];
    packed[k].rows[2] = rows[2];
    packed[k].tint = instance.tint.ToVec4();
    const Bounds b = local.Transformed(instance.world);
    _bounds.Add(b);
    _cells.back().bounds.Add(b);
    ++_cells.back().count;
  }
  // An empty list leaves no cells, empty bounds and a count of 0.
  _buffer.Upload(std::span<const PackedInstance>(packed));
  _count = int(instances.size());
}

}  // namespace ostov
