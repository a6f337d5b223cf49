/*
 * Simulates a flag as a grid of points hung from a pole and draws it. Update splits the frame into
 * short steps; each moves the free points by wind and gravity, pins the pole's column to the
 * object, then pulls neighbours back to their spacing. Points are stored row by row in world
 * space, with their earlier positions beside them in place of velocities. Submit rebuilds the
 * cloth's mesh from the points on every call and adds the pole if it has a height.
 */
#include "engine/world/cloth.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/mesh_data.h"
#include "engine/assets/mesh_recipes.h"

#include <glm/gtc/matrix_transform.hpp>
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/wind.h"
#include "engine/world/world_materials.h"

namespace ostov {

OSTOV_DESCRIBE(Cloth) {
  type.Extends<RenderSource>();
  type.Field("Size", &Cloth::Size).Field("Columns", &Cloth::Columns).Field("Rows", &Cloth::Rows);
  type.Field("UseGravity", &Cloth::UseGravity).Field("Colour", &Cloth::Colour).Field("Stripe", &Cloth::Stripe);
  type.Field("Damping", &Cloth::Damping).Field("PoleHeight", &Cloth::PoleHeight);
  type.Method("SetUseGravity", &Cloth::SetUseGravity);
}

// Column 0 is the pole; columns run along the object's local +z and rows go down. With Size (2,
// 1), 4 columns and 2 rows, column 2 of row 1 rests at local (0, -0.5, 1).
Vec3 Cloth::Rest(int column, int row) const {
  const float x = Size.x * float(column) / float(Columns);
  const float y = -Size.y * float(row) / float(Rows);
  return GetObject().TransformPoint(Vec3(0, y, x));
}

void Cloth::Reset() {
  // The lower bound keeps the divisions by Columns and Rows valid; the upper one limits the grid
  // to 41 by 41 points.
  Columns = std::clamp(Columns, 2, 40);
  Rows = std::clamp(Rows, 2, 40);
  _points.clear();
  for (int r = 0; r <= Rows; ++r)
    for (int c = 0; c <= Columns; ++c) _points.push_back(Rest(c, r));
  // Equal positions mean no speed, so the cloth starts at rest.
  _previous = _points;
}

void Cloth::Start() { Reset(); }

void Cloth::Update() {
  // Builds the grid anew when a change of Columns or Rows no longer fits the stored points. Reset
  // writes the clamped counts back, so the next check passes.
  if (_points.size() != std::size_t((Columns + 1) * (Rows + 1))) Reset();
  Vec3 wind = WindSource::Current(GetWorld());
  // A long frame counts as 1/15 s at most, which makes four steps; the cloth then lags behind
  // instead of being flung about.
  const float dt = std::clamp(GetWorld().Clock().DeltaTime, 0.0F, 1.0F / 15);
  // Steps of a sixtieth of a second or less: one a frame at sixty frames a second. (Ten flags on
  // the match range at two steps a frame cost as much as all the rest of its logic.) The small
  // allowance keeps a frame of exactly 1/60 s, rounded up in single precision, to one step.
  const int steps = std::max(1, int(std::ceil(dt * 60 - 1e-3F)));
  for (int i = 0; i < steps; ++i) Step(dt / float(steps), wind);
}

void Cloth::Step(float dt, const Vec3& wind) {
  if (dt <= 0) return;
  _time += dt;
  const int width = Columns + 1;
  const float speed = glm::length(wind);
  // In still air there is no direction to divide out. Likewise the sideways direction stays zero
  // when the wind blows straight up or down.
  const Vec3 along = speed > 1e-4F ? wind / speed : Vec3(0);
  const Vec3 side = glm::length(glm::cross(Vec3(0, 1, 0), along)) > 1e-4F
                        ? glm::normalize(glm::cross(Vec3(0, 1, 0), along))
                        : Vec3(0);
  // Without gravity the cloth keeps its spread shape, so that a light air still shows its way.
  const float push = UseGravity ? 1.4F * speed * speed : 4 + 1.4F * speed * speed;
  // The exponential makes damping independent of the step length: two half steps keep as much
  // speed as one whole step.
  const float keep = std::exp(-Damping * dt);
  for (int r = 0; r <= Rows; ++r) {
    for (int c = 1; c <= Columns; ++c) {
      const std::size_t i = std::size_t(r * width + c);
      const float out = float(c) / float(Columns);
      Vec3 a = along * push * (0.6F + 0.4F * out);
      // A ripple that runs from the pole to the free edge, since its phase falls with the distance
      // out. It grows with that distance and is zero at the pole.
      a += side * (std::sin(_time * (5 + speed * 0.8F) - out * 7 + float(r) * 0.4F) * (0.5F + speed * 0.9F) * out);
      a.y += std::sin(_time * 3.1F + out * 5) * 0.3F * speed * out;
      if (UseGravity) a.y -= 9.81F;
      // With neither wind nor gravity, a spring draws each point back to its rest place.
      if (speed <= 1e-4F && !UseGravity) a += (Rest(c, r) - _points[i]) * 20.0F;
      const Vec3 p = _points[i];
      // The last move, damped, stands for the velocity, so the old position must be saved before
      // this line changes it.
      _points[i] += (p - _previous[i]) * keep + a * dt * dt;
      _previous[i] = p;
    }
  }
  // Follows the object's present transform, so moving the object drags the cloth along. It comes
  // before the sticks are solved, as they treat this column as fixed.
  for (int r = 0; r <= Rows; ++r) _points[std::size_t(r * width)] = _previous[std::size_t(r * width)] = Rest(0, r);
  const float dx = Size.x / float(Columns);
  const float dy = Size.y / float(Rows);
  // The pole's column is pinned: a stick to it moves only its other end.
  auto hold = [&](std::size_t a, std::size_t b, float length, bool pinnedA) {
    const Vec3 d = _points[b] - _points[a];
    const float l = glm::length(d);
    // Points that coincide give no direction to push them apart.
    if (l < 1e-6F) return;
    // The part of the stick beyond its length: 1.2 apart with a length of 1 gives 0.2. Each end
    // moves 0.1, or the free end the whole 0.2. A stick that is too short gets the opposite sign
    // and is pushed apart.
    const Vec3 fix = d * ((l - length) / l);
    if (pinnedA) {
      _points[b] -= fix;
    } else {
      _points[a] += fix * 0.5F;
      _points[b] -= fix * 0.5F;
    }
  };
  const float diagonal = std::sqrt(dx * dx + dy * dy);
  // Correcting one stick disturbs its neighbours, so the passes are repeated to bring them all
  // closer to their lengths. The diagonals keep the cells from shearing flat.
  for (int pass = 0; pass < 6; ++pass) {
    for (int r = 0; r <= Rows; ++r) {
      for (int c = 0; c <= Columns; ++c) {
        const std::size_t i = std::size_t(r * width + c);
        // Down the pole both ends are pinned and nothing moves.
        if (c < Columns) hold(i, i + 1, dx, c == 0);
        if (r < Rows && c > 0) hold(i, i + std::size_t(width), dy, false);
        if (c < Columns && r < Rows) hold(i, i + std::size_t(width) + 1, diagonal, c == 0);
      }
    }
  }
}

void Cloth::Submit(RenderScene& scene) {
  // Before the first Reset there is no cloth to draw.
  if (_points.empty()) return;
  if (_material == nullptr) _material = MakeClothMaterial(0xFFFFFF);
  MeshData mesh;
  const int width = Columns + 1;
  for (int r = 0; r <= Rows; ++r) {
    for (int c = 0; c <= Columns; ++c) {
      mesh.positions.push_back(_points[std::size_t(r * width + c)]);
      // Splits the width into four bands that alternate Colour and Stripe: with 8 columns, points
      // 2, 3, 6 and 7 take Stripe, and the last point, 8, is Colour again.
      const bool band = (c * 4 / std::max(Columns, 1)) % 2 == 1;
      mesh.colors.push_back((band ? Stripe : Colour).ToVec4());
      mesh.uvs.emplace_back(float(c) / float(Columns), float(r) / float(Rows));
    }
  }
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Columns; ++c) {
      const auto a = std::uint32_t(r * width + c);
      const auto b = a + 1;
      const auto d = a + std::uint32_t(width);
      const auto e = d + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, b, e, d});
    }
  }
  mesh.ComputeNormals();
  if (_mesh == nullptr)
    _mesh = std::make_shared<MeshAsset>(std::move(mesh), "cloth of " + GetObject().Name);
  else
    _mesh->Replace(std::move(mesh));
  // The points are already in world space, so no world matrix is set for the cloth.
  RenderItem item;
  item.mesh = &_mesh->Gpu();
  item.material = _material.get();
  item.layer = GetObject().Layer;
  item.detailMax = 400;
  scene.items.push_back(item);
  if (PoleHeight <= 0) return;
  // Built once, with the height it has at that time, and reused afterwards.
  if (_pole == nullptr) {
    MeshData pole = CylinderMesh(0.025F, PoleHeight + 0.1F, 8);
    pole.Transform(glm::translate(Mat4(1), Vec3(0, -PoleHeight, 0)));
    _pole = std::make_shared<MeshAsset>(std::move(pole), "pole of " + GetObject().Name);
    _poleMaterial = MakeClothMaterial(0xB8B8B0);
    _poleMaterial->SetFloat("Smoothness", 0.5F);
  }
  item.mesh = &_pole->Gpu();
  item.material = _poleMaterial.get();
  // Takes only the object's position, so the pole stays upright however the object is turned. The
  // cloth's item was copied into the list, so it can be reused here with its layer and detail
  // limit.
  item.world = glm::translate(Mat4(1), GetObject().Position());
  scene.items.push_back(item);
}

}  // namespace ostov
