#pragma once
// Cutting decals: a projector is a box that stands at a point and reaches down its own −y axis;
// the triangles of a surface that lie inside it, facing it, are clipped to it and given texture
// coordinates across its x and z, within one cell of a picture atlas.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/base/math.h"

namespace ostov {

struct HeightfieldShape;

struct DecalProjector {
  Vec3 Position{0.0F};
  Quat Rotation{1, 0, 0, 0};
  Vec3 Scale{0.03F, 0.3F, 0.03F};  // metres: width (x), reach (y), height (z)
  float CullingAngle = 80;         // degrees, 0..180; faces turned further from the projector are left
  float MeshOffset = 0;            // metres the cut surface is lifted along its normal
  int Cell = 0;                    // the atlas cell, from 0

  // From the unit box [-0.5, 0.5] × [-1, 0] × [-0.5, 0.5] to the world.
  Mat4 BoxToWorld() const;
};

// A rotation whose −y axis points along `direction` and whose z axis lies as near `up` as it can.
Quat ProjectorRotation(const Vec3& direction, const Vec3& up);

// Cells numbered row by row from the top left of the picture.
struct AtlasGrid {
  int Columns = 1;  // 1..
  int Rows = 1;     // 1..
  int Count() const { return Columns * Rows; }
  // The cell's rectangle in texture coordinates (u0, v0, u1, v1), v growing down the picture as
  // it is uploaded (its top row at v = 0); cells out of range give cell 0.
  Vec4 CellRect(int cell) const;
};

// A cut piece: positions and normals in the target space asked for; with bones, the weights of
// the skin it was cut from.
using DecalPiece = MeshData;

// From a mesh placed in the world by `meshToWorld`; the piece comes out in the space that
// `worldToTarget` leads to.
DecalPiece CutMesh(const DecalProjector& projector, const MeshData& mesh, const Mat4& meshToWorld,
                   const Mat4& worldToTarget, const AtlasGrid& atlas);
// From the cells of a heightfield under the projector's box.
DecalPiece CutTerrain(const DecalProjector& projector, const HeightfieldShape& field, const Mat4& fieldToWorld,
                      const Mat4& worldToTarget, const AtlasGrid& atlas);
// From a skin in its present pose: `boneToWorld` per bone takes the mesh's bind-pose space to
// the world (the bone's world matrix times its bind pose); `meshToWorld` places vertices that
// have no bones. The piece stays in the mesh's space with the skin's bone weights, so that it
// moves with the bones.
DecalPiece CutSkin(const DecalProjector& projector, const MeshData& skin, std::span<const Mat4> boneToWorld,
                   const Mat4& meshToWorld, const AtlasGrid& atlas);

}  // namespace ostov
