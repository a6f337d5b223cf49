#pragma once
// Meshes on the GPU, and lists of instances that draw one mesh many times in one call.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/base/color.h"
#include "engine/render/buffer.h"
#include "engine/render/device.h"

namespace ostov {

// Shader inputs of every mesh shader.
enum MeshAttribute : int {
  kAttributePosition = 0,
  kAttributeNormal = 1,
  kAttributeUv = 2,
  kAttributeColor = 3,
  kAttributeBoneIndices = 4,
  kAttributeBoneWeights = 5,
  kAttributeInstanceRow0 = 6,  // three rows of the instance's world matrix
  kAttributeInstanceTint = 9,
};

// A run of neighbouring triangles of one part of a mesh, with the box round them: a mesh that
// spreads far (a merge over a yard, a patch of the ground) is drawn by the runs that a view can
// see, so that what lies outside it, or on the other side of a depth split, is not sent.
struct MeshCluster {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Bounds bounds;  // in the mesh's space
};

// A mesh with neither texture coordinates, colours nor bones keeps positions and normals alone,
// or positions alone where it has no normals either (the ground), and its shaders read the
// inputs it leaves out as the device's defaults. One with at most 65,536 vertices has 16-bit
// indices.
class Mesh {
 public:
  explicit Mesh(const MeshData& data);
  // Vertices of its own drawn by the index list and parts of `indicesOf` (the same triangles
  // between other points, as the ground's patches of one shape have); the indices of `data` are
  // not read. The list lives as long as either mesh, and so does one vertex array for both.
  Mesh(const MeshData& data, const Mesh& indicesOf);
  // New contents in the same buffers, for geometry that changes every frame (cloth, particles).
  void Update(const MeshData& data);

  const Bounds& LocalBounds() const { return _bounds; }
  // Empty for a mesh that is drawn whole (small, few triangles, skinned or changing).
  std::span<const MeshCluster> Clusters() const { return _clusters; }
  int PartCount() const { return int(_parts.size()); }
  const MeshPart& Part(int index) const { return _parts[std::size_t(index)]; }
  std::uint32_t IndexCount() const { return _indexCount; }
  std::size_t TriangleCount() const { return _indexCount / 3; }
  bool Skinned() const { return _skinned; }
  IndexType Indices() const { return _indexType; }

  // What to draw the mesh with. Meshes that draw by one index list share one array, which this
  // points at this mesh's vertices: draw with it before asking another of them for theirs.
  const VertexArray& Vertices() const;
  const GpuBuffer& IndexBuffer() const { return *_indices; }
  // Binds this mesh's vertex inputs to `array`; every vertex array of the mesh uses it.
  void BindAttributes(VertexArray& array) const;

 private:
  void UploadVertices(const MeshData& data);
  // Cuts each part into clusters, by runs of the index list `indices` over `positions`.
  void MakeClusters(std::span<const std::uint32_t> indices, std::span<const Vec3> positions);

  GpuBuffer _vertices;
  std::shared_ptr<GpuBuffer> _indices;
  std::shared_ptr<VertexArray> _array;
  // Whether another mesh draws with the array too, so that each points it at its own vertices
  // first: a driver's vertex array costs kilobytes, and the ground has thousands of patches.
  mutable bool _sharedArray = false;
  std::vector<MeshPart> _parts;
  std::vector<MeshCluster> _clusters;
  // The index list, kept where it is cut into clusters, for meshes that draw by it to cut theirs.
  std::shared_ptr<const std::vector<std::uint32_t>> _clusterIndices;
  Bounds _bounds;
  std::uint32_t _indexCount = 0;
  IndexType _indexType = IndexType::UInt32;
  bool _skinned = false;
  enum class Layout { Full, Compact, Positions };  // every input; positions and normals; positions
  Layout _layout = Layout::Full;
};

struct Instance {
  Mat4 world{1};
  // Multiplies the material's colour; alpha is free for a shader's own use (0..1).
  Color tint = Color::White();
};

// A square of the ground and the instances standing in it, kept together in the buffer.
struct InstanceCell {
  int first = 0;
  int count = 0;
  Bounds bounds;  // world space
};

// Many copies of one mesh, each with its own placement. They are sorted into square cells
// of the ground, so that the renderer draws (and picks detail for) only the cells it sees,
// in as few calls as the visible runs of cells allow.
class InstanceBuffer {
 public:
  // `cellSize`: metres per side of a cell; 0 keeps all instances in one cell.
  explicit InstanceBuffer(std::shared_ptr<const Mesh> mesh, float cellSize = 150);
  // With `nearFirst` (world min x, min z, max x, max z: where the eye stands), cells and the
  // instances within each go nearest to it first, so that an eye there sees the near copies
  // drawn before those they hide, which are then rejected by depth unshaded.
  void Set(std::span<const Instance> instances, std::optional<Vec4> nearFirst = std::nullopt);

  int Count() const { return _count; }
  const std::vector<InstanceCell>& Cells() const { return _cells; }
  // Points the per-instance inputs at instance `first`, for drawing a run of cells.
  void BindFrom(int first) const;
  const Mesh& GetMesh() const { return *_mesh; }
  // The box around every instance, in world space.
  const Bounds& WorldBounds() const { return _bounds; }
  const VertexArray& Vertices() const { return _array; }

 private:
  std::shared_ptr<const Mesh> _mesh;
  float _cellSize;
  GpuBuffer _buffer;
  mutable VertexArray _array;  // re-pointed by BindFrom while drawing
  Bounds _bounds;
  std::vector<InstanceCell> _cells;
  int _count = 0;
};

}  // namespace ostov
