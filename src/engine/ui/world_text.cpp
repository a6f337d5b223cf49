/*
 * Draws a text into a picture and shows it on a flat quad in the world. Submit calls Rebuild when
 * the text differs from the one last drawn or its face was not found; Rebuild paints the picture,
 * makes the quad if there is none, and puts both into a new material. Prepare runs ahead of that
 * to ready the shader and ask the renderer for a spare quad. The destructor gives the quad back to
 * the spares.
 */
#include "engine/ui/world_text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/image.h"
#include "engine/assets/mesh_data.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/spare_meshes.h"
#include "engine/scene/object.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace ostov {

OSTOV_DESCRIBE(WorldText) {
  type.Extends<RenderSource>();
  type.Property("Text", &WorldText::Text, &WorldText::SetText);
  type.Field("Size", &WorldText::Size).Field("Ink", &WorldText::Ink).Field("Background", &WorldText::Background);
  type.Field("Font", &WorldText::Font).Field("Align", &WorldText::Align).Field("Resolution", &WorldText::Resolution);
  type.Method("SetText", &WorldText::SetText);
}

void WorldText::SetText(const std::string& text) { _text = text; }

namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255)); }

// The text drawn into a picture of the panel, rows from the top.
Image Paint(const std::string& text, ostov::Font* font, const Vec2& pixels, TextAlign align, const Color& ink,
            const Color& background) {
  // At least one pixel each way, so a tiny panel still has a picture. The default panel at 4000
  // pixels per metre comes to 160 by 48.
  const int w = std::max(1, int(pixels.x));
  const int h = std::max(1, int(pixels.y));
  Image image(w, h, Rgba8{Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a)});
  if (font == nullptr || text.empty()) return image;
  TextStyle style;
  style.font = font;
  style.wrap = false;
  style.bestFit = true;
  style.maxSize = float(h) * 0.86F;
  // Keeps the smallest size from passing the largest on a very low picture: at 5 pixels high the
  // largest is 4.3, so the smallest is 4.3 too.
  style.minSize = std::min(6.0F, style.maxSize);
  static constexpr HAlign kH[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  static constexpr VAlign kV[] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
  // Reads the alignment as row times three plus column: 5 gives column 2, Right, and row 1,
  // Middle. The order of TextAlign's values must keep to this.
  style.hAlign = kH[int(align) % 3];
  style.vAlign = kV[int(align) / 3];
  // A full margin at the left and right, half of it above and below: 48 pixels of height give 3.84
  // at each side and 1.92 at the top and bottom.
  const float margin = float(h) * 0.08F;
  const Vec2 box(float(w) - 2 * margin, float(h) - margin);
  const TextLayout layout = LayoutText(text, style, box);
  const GlyphAtlas& atlas = font->Atlas();
  for (const LaidGlyph& g : layout.glyphs) {
    const AtlasGlyph* glyph = font->Glyph(g.codePoint, layout.pixelSize);
    if (glyph == nullptr || glyph->width == 0) continue;
    const int x0 = int(std::lround(margin + g.pen.x + glyph->left));
    const int y0 = int(std::lround(margin * 0.5F + g.pen.y - glyph->top));
    for (int y = 0; y < glyph->height; ++y) {
      for (int x = 0; x < glyph->width; ++x) {
        const int px = x0 + x;
        const int py = y0 + y;
        // A glyph may reach past the picture's edge; those pixels are dropped.
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        const float cover =
            float(atlas.Pixels()[size_t(glyph->y + y) * size_t(atlas.Width()) + size_t(glyph->x + x)]) / 255.0F;
        if (cover <= 0) continue;
        const Vec4 under = image.AtFloat(px, py);
        const Vec4 over(ink.r, ink.g, ink.b, ink.a);
        // The colour is mixed by the glyph's coverage times the ink's alpha, while the alpha takes
        // the larger of the two. An opaque panel thus stays opaque, and on a clear one the pixel's
        // alpha is the coverage itself.
        const float a = cover * ink.a;
        image.SetFloat(px, py, Vec4(Vec3(under) * (1 - a) + Vec3(over) * a, std::max(under.a, a)));
      }
    }
  }
  return image;
}

MeshData Panel(const Vec2& size) {
  // Faces -z: read by a viewer in front of the object looking along its +z axis.
  MeshData mesh;
  const float x = size.x * 0.5F;
  const float y = size.y * 0.5F;
  mesh.positions = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
  mesh.normals.assign(4, Vec3(0, 0, -1));
  // v is 0 at the bottom edge, while the picture's rows run from the top; Rebuild flips the
  // picture to match.
  mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Wound so that the triangles' cross products point to -z, as the normals do.
  mesh.indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

}  // namespace

// Makes a new material on each call and leaves the picture out, so Prepare can use it before any
// text is painted.
std::shared_ptr<Material> WorldText::MakeMaterial() const {
  const bool printed = Background.a < 1;
  auto material = std::make_shared<Material>(printed ? "lit" : "unlit");
  if (printed) {
    material->SetKeyword("ALPHA_TEST", true);
    material->SetFloat("AlphaCutoff", 0.5F);
    material->queue = kQueueAlphaTest;
  }
  return material;
}

void WorldText::Rebuild() {
  const float resolution = std::clamp(Resolution, 500.0F, 20000.0F);
  ostov::Font* face = FontLibrary::Shared().Find(Font);
  // Until the theme's faces are read, the panel is drawn blank and tried again.
  _made = face != nullptr || _text.empty();
  _drawn = _text;
  Image picture = Paint(_text, face, Size * resolution, Align, Ink, Background);
  picture.FlipVertically();
  if (_mesh == nullptr) {
    const std::string name = "text panel of " + GetObject().Name;
    // The spares are held weakly and may be gone, or never set if Prepare has not run; the label
    // then makes its own quad.
    const auto spares = _spares.lock();
    _mesh = spares != nullptr ? spares->Take(Panel(Size), name) : std::make_shared<MeshAsset>(Panel(Size), name);
  }
  _material = MakeMaterial();
  _material->SetTexture("BaseMap", std::make_shared<TextureAsset>(std::move(picture),
                                                                  TextureOptions{.filter = TextureFilter::Mipmapped}));
}

void WorldText::Prepare(Renderer& renderer) {
  // The text is painted when it first shows, on a panel taken from the spares.
  if (_spares.expired()) {
    _spares = renderer.Spares();
    // Asked for only when the spares are first taken up, and not by a label that already has its
    // quad.
    if (_mesh == nullptr) renderer.Spares()->Want(1);
  }
  renderer.Prepare(_material != nullptr ? *_material : *MakeMaterial(), false, false);
}

WorldText::~WorldText() {
  if (auto spares = _spares.lock()) spares->Give(std::move(_mesh));
}

void WorldText::Submit(RenderScene& scene) {
  // _made starts false, so the first call always rebuilds and the mesh and material below exist.
  // The item holds plain pointers to them, so this component must outlive the scene's use of it.
  if (!_made || _drawn != _text) Rebuild();
  RenderItem item;
  item.mesh = &_mesh->Gpu();
  item.material = _material.get();
  item.world = GetObject().WorldMatrix();
  item.layer = GetObject().Layer;
  item.castShadows = false;
  scene.items.push_back(item);
}

}  // namespace ostov
