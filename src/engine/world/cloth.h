#pragma once
// A flag's cloth: a small grid of points held along its object's vertical axis, pushed by the
// scene's wind so that it streams and flutters; under gravity it droops, and hangs in a calm.
// At rest it spreads along the object's forward axis, below the object.

#include <memory>
#include <vector>

#include "engine/render/components.h"

namespace ostov {

class Material;
class MeshAsset;

class Cloth : public RenderSource {
 public:
  OSTOV_COMPONENT(Cloth)
  Vec2 Size{1.5F, 0.9F};  // metres: length away from the pole, height
  int Columns = 12;       // cells along the length, 2..40
  int Rows = 7;           // cells down, 2..40
  bool UseGravity = false;
  Color Colour = Color::Hex(0xD8402A);
  Color Stripe = Color::Hex(0xF2EFE6);  // every other band along the length
  float Damping = 1.2F;                 // per second
  float PoleHeight = 0;                 // metres of pole drawn below the object; 0 none

  void SetUseGravity(bool on) { UseGravity = on; }
  // Points of the cloth in world space, row by row from the top, the pole's column first.
  const std::vector<Vec3>& Points() const { return _points; }

  void Submit(RenderScene& scene) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Reset();
  void Step(float dt, const Vec3& wind);
  Vec3 Rest(int column, int row) const;

  std::vector<Vec3> _points;
  std::vector<Vec3> _previous;
  float _time = 0;
  std::shared_ptr<Material> _material;
  std::shared_ptr<MeshAsset> _mesh;
  std::shared_ptr<MeshAsset> _pole;
  std::shared_ptr<Material> _poleMaterial;
};

}  // namespace ostov
