#pragma once
// Plants scattered over the terrain by rule: forests of spruces (full meshes near, lighter
// ones in the middle distance, pictures far, detail by distance divided by magnification) and
// meadows of grass near the eye, left out of magnified views. They lean and sway with the
// scene's wind and stand still in a calm.

#include <memory>
#include <vector>

#include "engine/render/components.h"
#include "engine/render/mesh.h"

namespace ostov {

class Material;
class Terrain;

class PlantScatter : public RenderSource {
 public:
  OSTOV_COMPONENT(PlantScatter)

  int Count = 1000;
  int Seed = 1;
  Vec4 Area{-500, -500, 500, 500};  // world min x, min z, max x, max z
  Vec2 Scale{0.8F, 1.2F};           // smallest and largest size factor
  float MaxSlope = 30;              // degrees
  float MinHeight = -1e4F;          // metres of ground height
  float MaxHeight = 1e4F;
  float Clumping = 0;       // metres across a grove or clearing; 0 spreads evenly
  float Cover = 1;          // share of the ground where plants may stand, 0..1
  bool AvoidPaint = true;   // none on roads or kept ground
  std::vector<Vec4> Clear;  // rectangles (min x, min z, max x, max z) kept free
  float Range = 2000;       // metres (distance / magnification) beyond which none are drawn
  int Layer = 0;

  int Placed() const { return int(_placed.size()); }
  const std::vector<Instance>& Instances() const { return _placed; }
  // Places the plants again (after the ground changed).
  void Scatter();

 protected:
  void Start() override { Scatter(); }
  virtual float BaseSize() const { return 1; }
  virtual Color Tint(float shade) const { return Color(shade, shade, shade, 1); }
  // The share of the plants kept at a place, 0..1, before Cover and Clumping.
  virtual float Share(float /*x*/, float /*z*/) const { return 1; }
  Terrain* Ground() const;

  std::vector<Instance> _placed;
  int _revision = 0;  // counts scatters, so that buffers know to refill
};

class Forest : public PlantScatter {
 public:
  OSTOV_COMPONENT(Forest)
  Vec2 Height{14, 26};         // metres, smallest and largest tree
  float NearDistance = 50;     // metres (distance / magnification) to the lighter meshes
  float MiddleDistance = 160;  // metres (distance / magnification) to the pictures
  void Submit(RenderScene& scene) override;

 protected:
  float BaseSize() const override { return 1; }

 private:
  static constexpr float kCellSize = 100;  // metres across a square of ground whose trees share a level
  static constexpr float kMagnified = 2;   // views magnified more than this are through an optic
  // Metres (distance / magnification) past the farthest shadow the sun's map holds at any quality.
  static constexpr float kShadowReach = 130;
  std::unique_ptr<InstanceBuffer> _near;
  std::unique_ptr<InstanceBuffer> _middle;
  std::unique_ptr<InstanceBuffer> _far;
  int _filled = -1;
};

// Clumps stand one to a cell of an even grid, each at a random point of its cell, so that they
// neither crowd nor leave bare rows; they thin out away from where the eye stands.
class Meadow : public PlantScatter {
 public:
  OSTOV_COMPONENT(Meadow)
  Meadow() { Range = 20; }
  Vec4 Eye{0, 0, 0, 0};       // world min x, min z, max x, max z: where the eye stands, the grass thickest
  float Thinning = 0;         // metres from Eye at which half the clumps are left out; 0 keeps them even
  Vec2 Heights{0.75F, 1.3F};  // smallest and largest height over width, each clump its own
  float Fringe = 0;           // metres outside each Clear rectangle over which clumps thin and shorten
  void Submit(RenderScene& scene) override;
  void Prepare(Renderer& renderer) override;
  // 0 at the edge of a Clear rectangle .. 1 a fringe's width (ragged along it) or more from all.
  float Edge(float x, float z) const;

 protected:
  // Clumps differ in tone less than trees do: their feet must stay the ground's own tone.
  Color Tint(float shade) const override {
    const float s = 1 + (shade - 0.975F) * 0.4F;
    return Color(s, s, s, 1);
  }
  float Share(float x, float z) const override;

 private:
  std::unique_ptr<InstanceBuffer> _clumps;
  std::shared_ptr<Material> _material;
  int _filled = -1;
};

}  // namespace ostov
