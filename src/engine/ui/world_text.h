#pragma once
// Text on a flat panel in the world: a device's display, a label on a key. The text is drawn
// with a face of the theme into a picture on a quad that faces the object's -z axis (toward a
// viewer in front of it), so it reads like any other surface and is hidden by what stands before it.

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/render/components.h"
#include "engine/ui/graphics.h"

namespace ostov {

class Material;
class MeshAsset;
class SpareMeshes;

class WorldText : public RenderSource {
 public:
  OSTOV_COMPONENT(WorldText)

  const std::string& Text() const { return _text; }
  void SetText(const std::string& text);

  Vec2 Size{0.04F, 0.012F};          // metres, width and height of the panel
  Color Ink = Color::Hex(0x1E2420);  // the text
  // The panel. Opaque, it is a lit display that reads in any light; with alpha below 1 only the
  // text shows, printed on whatever lies behind and lit like it.
  Color Background = Color::Hex(0x9DAA8C);
  std::string Font = "Bold";  // a face of the theme
  TextAlign Align = TextAlign::Right;
  float Resolution = 4000;  // picture pixels per metre, 500..20000

  // The text as last drawn into the picture; empty before the first drawing.
  const std::string& DrawnText() const { return _drawn; }

  void Submit(RenderScene& scene) override;
  // Hidden or shown: builds its shader variant and asks for a panel ready on the GPU, which a
  // label made in play then takes.
  void Prepare(Renderer& renderer) override;
  ~WorldText() override;

 private:
  void Rebuild();
  // Its program and keywords, without the picture.
  std::shared_ptr<Material> MakeMaterial() const;

  std::string _text;
  std::string _drawn;
  bool _made = false;
  std::shared_ptr<MeshAsset> _mesh;
  std::weak_ptr<SpareMeshes> _spares;
  std::shared_ptr<Material> _material;
};

}  // namespace ostov
