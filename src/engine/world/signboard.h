#pragma once
// A board on two posts with a number painted on both faces, as distance boards along a range. The
// number is drawn in bold strokes, readable through a scope; the board faces its object's
// forward axis.

#include <memory>

#include "engine/render/components.h"

namespace ostov {

class Material;
class MeshAsset;

class Signboard : public RenderSource {
 public:
  OSTOV_COMPONENT(Signboard)
  int Number = 100;
  Vec2 Size{1.6F, 0.8F};  // metres, width and height of the board
  float Height = 1.2F;    // metres from the ground to the board's lower edge
  Color Paint = Color::Hex(0x1C1C1C);
  Color Board = Color::Hex(0xF2EEE2);

  void Submit(RenderScene& scene) override;

 private:
  std::shared_ptr<MeshAsset> _mesh;
  std::shared_ptr<Material> _face;
  std::shared_ptr<Material> _plainFace;
  std::shared_ptr<Material> _wood;
  int _made = -1;
  Vec2 _madeSize{0, 0};
  float _madeHeight = -1;
};

}  // namespace ostov
