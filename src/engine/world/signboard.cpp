#include "engine/world/signboard.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/image.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/object.h"

namespace ostov {

namespace {

// Segments of a digit, a to g, as in a seven-segment display.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void FillRect(Image& image, int x0, int y0, int x1, int y1, Rgba8 colour) {
  for (int y = std::max(y0, 0); y < std::min(y1, image.Height()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.Width()); ++x) image.Set(x, y, colour);
}

Image NumberPicture(int number, const Color& ink, const Color& board) {
  const std::string text = std::to_string(std::max(number, 0));
  const int height = 128;
  const int digit = 56;
  const int gap = 14;
  const int width = 256;
  auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0F, 1.0F) * 255); };
  const Rgba8 paper{byte(board.r), byte(board.g), byte(board.b), 255};
  const Rgba8 paint{byte(ink.r), byte(ink.g), byte(ink.b), 255};
  Image image(width, height, paper);
  FillRect(image, 0, 0, width, 6, paint);
  FillRect(image, 0, height - 6, width, height, paint);
  const int total = int(text.size()) * digit + (int(text.size()) - 1) * gap;
  int x = (width - total) / 2;
  const int top = 20;
  const int bottom = height - 20;
  const int middle = (top + bottom) / 2;
  const int t = 12;  // stroke
  for (char c : text) {
    const unsigned s = kSegments[c - '0'];
    if (s & 0x01) FillRect(image, x, top, x + digit, top + t, paint);
    if (s & 0x02) FillRect(image, x + digit - t, top, x + digit, middle, paint);
    if (s & 0x04) FillRect(image, x + digit - t, middle, x + digit, bottom, paint);
    if (s & 0x08) FillRect(image, x, bottom - t, x + digit, bottom, paint);
    if (s & 0x10) FillRect(image, x, middle, x + t, bottom, paint);
    if (s & 0x20) FillRect(image, x, top, x + t, middle, paint);
    if (s & 0x40) FillRect(image, x, middle - t / 2, x + digit, middle + t / 2, paint);
    x += digit + gap;
  }
  // Drawn as read; the board's face shows its picture turned about the vertical.
  Image mirrored(width, height);
  for (int y = 0; y < height; ++y)
    for (int i = 0; i < width; ++i) mirrored.Set(width - 1 - i, y, image.At(i, y));
  mirrored.FlipVertically();
  return mirrored;
}

}  // namespace

OSTOV_DESCRIBE(Signboard) {
  type.Extends<RenderSource>();
  type.Field("Number", &Signboard::Number).Field("Size", &Signboard::Size).Field("Height", &Signboard::Height);
  type.Field("Paint", &Signboard::Paint).Field("Board", &Signboard::Board);
}

void Signboard::Submit(RenderScene& scene) {
  if (_made != Number || _mesh == nullptr) {
    _made = Number;
    MeshData mesh;
    // A box's faces wear their picture a unit a metre: the board is a unit square stretched to
    // its size, so that the number is shown once, whole, whatever the size.
    MeshData panel = BoxMesh(Vec3(1, 1, 0.04F));
    panel.Transform(glm::translate(Mat4(1), Vec3(0, Height + Size.y * 0.5F, 0)) *
                    glm::scale(Mat4(1), Vec3(Size.x, Size.y, 1)));
    mesh.Append(panel);
    mesh.BeginPart();
    for (float side : {-1.0F, 1.0F}) {
      MeshData post = BoxMesh(Vec3(0.08F, Height + Size.y, 0.08F));
      post.Transform(glm::translate(Mat4(1), Vec3(side * Size.x * 0.38F, (Height + Size.y) * 0.5F, 0.06F)));
      mesh.Append(post);
    }
    _mesh = std::make_shared<MeshAsset>(std::move(mesh));
    _face = std::make_shared<Material>("lit");
    _face->SetTexture("BaseMap", std::make_shared<TextureAsset>(NumberPicture(Number, Paint, Board),
                                                                TextureOptions{.filter = TextureFilter::Mipmapped}));
    _face->SetFloat("Smoothness", 0.1F);
    _wood = std::make_shared<Material>("lit");
    _wood->SetColor("BaseColor", Color::Hex(0x6B5038));
  }
  RenderItem item;
  item.mesh = &_mesh->Gpu();
  item.world = GetObject().WorldMatrix();
  item.layer = GetObject().Layer;
  item.part = 0;
  item.material = _face.get();
  scene.items.push_back(item);
  item.part = 1;
  item.material = _wood.get();
  scene.items.push_back(item);
}

}  // namespace ostov
