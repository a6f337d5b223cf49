#pragma once
// One frame's worth of things to draw, gathered fresh each frame (by the scene's renderer
// components, or by hand in tools and tests) and handed to the Renderer.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/render/lighting.h"

namespace ostov {

// Pixels per radian of view on a picture 720 lines tall at the field of view where magnification
// counts as 1 (60 degrees up and down): 360 / tan(30 degrees). Distances of detail are worked out
// for such a picture.
constexpr float kPixelsPerRadian = 623.5F;

class InstanceBuffer;
class Material;
class Mesh;

struct RenderItem {
  const Mesh* mesh = nullptr;                 // or
  const InstanceBuffer* instances = nullptr;  // many copies of one mesh, placed in world space
  int part = -1;                              // the mesh part to draw; -1 all of them
  int partCount = 1;                          // with `part`: this many parts from it on, drawn at once
  const Material* material = nullptr;
  Mat4 world{1};                   // ignored for instances
  int layer = 0;                   // 0..31, matched against a camera's culling mask
  const void* onlyView = nullptr;  // drawn only in the view this made (a camera); null: in every view
  bool castShadows = true;
  bool castsOnly = false;  // drawn into the sun's shadow map alone: a lighter stand-in's shadow
  bool receiveShadows = true;
  // The one item that draws its mesh (a patch of the ground): never joined with others into one
  // call of copies, so that no variant for copies is built for it.
  bool alone = false;
  // Skinning: per bone, the matrix from the mesh's bind pose to the item's space.
  std::span<const Mat4> bones;
  // Drawn while distance / magnification lies in [min, max) metres: levels of detail that
  // follow the scope's zoom. The distance is from the camera to the centre of the bounds.
  float detailMin = 0;
  float detailMax = std::numeric_limits<float>::infinity();
  // A node of a tree of detail (the ground): distances are then to the nearest point of a box,
  // detailMin to the item's own bounds and detailMax to these, its parent's, so that a node is
  // drawn where its parent is split and it is not. The root gives its own bounds.
  std::optional<Bounds> detailParent;
  // Not drawn in views magnified more than this: near growth that a sight focused far off
  // would show only as a blur across the picture.
  float maxMagnification = std::numeric_limits<float>::infinity();
  // Drawn only in views magnified more than this: with an item whose maxMagnification is the
  // same, the two share the views between them.
  float minMagnification = 0;
  // Drawn only in views that look closely (true; see CameraView::closeLook) or only in the
  // others (false): two items, one of each, share the views between them. None: in every view.
  std::optional<bool> closeLook;
  // Plainer stand-ins for `material` in views where all of the item lies at least `from` metres
  // off (to the nearest point of its bounds, divided by the magnification where it is above 1):
  // variants that leave out what the material's shader has faded away by then, so that it is not
  // worked out for nothing. Nearer first; an entry without a material is unused. Not used in the
  // sun's shadow map.
  struct FarMaterial {
    float from = 0;
    const Material* material = nullptr;
  };
  std::array<FarMaterial, 3> farMaterials{};
  // World-space bounds for culling; computed from the mesh when not given (give them for
  // skinned meshes, whose bones move the vertices).
  std::optional<Bounds> bounds;
};

// Whether an item is within its range of detail for bounds `b` seen from `eye`, where each
// metre counts `detailPerMetre` (the quality's detail scale over the magnification).
bool InDetailRange(const RenderItem& item, const Bounds& b, const Vec3& eye, float detailPerMetre);
// Whether an item is drawn in a view of this magnification.
inline bool InMagnificationRange(const RenderItem& item, float magnification) {
  return magnification > item.minMagnification && magnification <= item.maxMagnification;
}
// Whether an item is drawn in a view that looks closely (`closeLook`) or in one that does not.
inline bool ForLook(const RenderItem& item, bool closeLook) { return !item.closeLook || *item.closeLook == closeLook; }

struct LineVertex {
  Vec3 position;
  Color color;
};

struct RenderScene {
  std::vector<RenderItem> items;
  std::vector<PointLight> pointLights;
  SunLight sun;
  Environment environment;
  // Pairs of points, each pair one line, drawn after solid things with depth and haze.
  std::vector<LineVertex> lines;
  int lineLayer = 0;  // the one layer of all the lines; what adds them may choose it
  // Replaces the built-in sky (its shader draws a full-screen triangle on the far plane).
  const Material* sky = nullptr;
  float seconds = 0;  // scene time, for wind and effects
  Vec2 wind{0};       // along x and z, m/s

  void Clear() {
    items.clear();
    pointLights.clear();
    lines.clear();
    lineLayer = 0;
  }
  void AddLine(const Vec3& from, const Vec3& to, const Color& color) {
    lines.push_back({from, color});
    lines.push_back({to, color});
  }
};

}  // namespace ostov
