#include "engine/world/signboard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>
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
    if (c == '1') {
      // A bare upright reads as a letter or a bar beside the other digits: the one keeps its
      // flag and its foot.
      const int stem = x + digit / 2 + t / 2;
      FillRect(image, stem - t, top, stem, bottom, paint);
      FillRect(image, stem - t - digit / 3, top + t / 2, stem - t, top + t + t / 2, paint);
      FillRect(image, x + digit / 6, bottom - t, x + digit - digit / 6, bottom, paint);
      x += digit + gap;
      continue;
    }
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
  image.FlipVertically();
  return image;
}

// One face of the board: a quad `size` across at `z`, facing the way of `z`'s sign, its picture
// the right way round to whoever looks at it from that side.
MeshData Face(const Vec2& size, float height, float z) {
  MeshData face;
  const float side = z > 0 ? 1.0F : -1.0F;
  const float w = size.x * 0.5F;
  // Seen from +z the reader's right is -x; seen from -z it is +x.
  const float left = side * w;
  face.positions = {{left, height, z}, {-left, height, z}, {left, height + size.y, z}, {-left, height + size.y, z}};
  face.normals.assign(4, Vec3(0, 0, side));
  face.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  face.indices = {0, 1, 2, 1, 3, 2};
  // Wound to face the reader: the cross product of a triangle's edges points along its normal.
  for (std::size_t i = 0; i < face.indices.size(); i += 3) {
    const Vec3 a = face.positions[face.indices[i]];
    const Vec3 n = glm::cross(face.positions[face.indices[i + 1]] - a, face.positions[face.indices[i + 2]] - a);
    if (n.z * side < 0) std::swap(face.indices[i + 1], face.indices[i + 2]);
  }
  return face;
}

// The board's shape, the same for every board of one size: its faces are part 0, its wood part 1,
// and part 2 the solid board that throws its shadow.
MeshData BoardMesh(const Vec2& size, float height) {
  // The number on both faces, each read the right way round from its own side: the faces are
  // the board's front and back, in a narrow wooden rim. No wood lies behind a face: a surface a
  // few millimetres behind another shows through it in patches from a hundred metres off,
  // where the depth buffer no longer tells them apart.
  constexpr float kThickness = 0.04F;
  constexpr float kRim = 0.01F;
  MeshData faces = Face(size, height, kThickness * 0.5F);
  faces.Append(Face(size, height, -kThickness * 0.5F));
  faces.parts.clear();
  MeshData wood;
  const auto add = [&wood](const Vec3& box, const Vec3& at) { wood.Append(BoxMesh(box), glm::translate(Mat4(1), at)); };
  const float middle = height + size.y * 0.5F;
  for (float side : {-1.0F, 1.0F}) {
    add(Vec3(size.x + 2 * kRim, kRim, kThickness), Vec3(0, middle + side * (size.y + kRim) * 0.5F, 0));
    add(Vec3(kRim, size.y, kThickness), Vec3(side * (size.x + kRim) * 0.5F, middle, 0));
    // From the ground up to the rim, thinner than the board.
    const float reach = height - kRim;
    add(Vec3(0.06F, reach, kThickness * 0.75F), Vec3(side * size.x * 0.38F, reach * 0.5F, 0));
  }
  wood.parts.clear();
  MeshData shadow = BoxMesh(Vec3(size.x, size.y, kThickness));
  shadow.parts.clear();
  MeshData mesh;
  mesh.Append(faces);
  mesh.Append(wood);
  mesh.Append(shadow, glm::translate(Mat4(1), Vec3(0, middle, 0)));
  return mesh;
}

// Boards of one size share their mesh, and all boards their wood, so that a row of them draws its
// wood in one call.
std::shared_ptr<MeshAsset> SharedBoardMesh(const Vec2& size, float height) {
  static std::map<std::array<float, 3>, std::weak_ptr<MeshAsset>> made;
  std::weak_ptr<MeshAsset>& slot = made[{size.x, size.y, height}];
  if (auto mesh = slot.lock()) return mesh;
  auto mesh = std::make_shared<MeshAsset>(BoardMesh(size, height),
                                          fmt::format("number board {}x{} m on {} m posts", size.x, size.y, height));
  slot = mesh;
  return mesh;
}

std::shared_ptr<Material> SharedWood() {
  static std::weak_ptr<Material> made;
  if (auto wood = made.lock()) return wood;
  auto wood = std::make_shared<Material>("lit");
  wood->SetColor("BaseColor", Color::Hex(0x6B5038));
  made = wood;
  return wood;
}

// A picture's mean colour, what its smallest mipmap shows.
Color MeanColour(const Image& image) {
  Vec4 sum(0);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) sum += image.AtFloat(x, y);
  const Vec4 mean = sum / float(std::max(image.Width() * image.Height(), 1));
  return {mean.r, mean.g, mean.b, 1};
}

// Where its number is no longer legible, a face is drawn in its picture's mean colour. Faces of
// nearly the same colour share that material, so that far boards draw as copies of one mesh.
std::shared_ptr<Material> SharedPlainFace(const Color& colour) {
  static std::map<std::array<int, 3>, std::weak_ptr<Material>> made;
  // Steps of eight in 255: a face two pixels high shows no such difference.
  constexpr float kLevels = 32;
  const std::array<int, 3> key = {int(std::lround(colour.r * kLevels)), int(std::lround(colour.g * kLevels)),
                                  int(std::lround(colour.b * kLevels))};
  std::weak_ptr<Material>& slot = made[key];
  if (auto face = slot.lock()) return face;
  auto face = std::make_shared<Material>("lit");
  face->SetColor("BaseColor", Color(float(key[0]) / kLevels, float(key[1]) / kLevels, float(key[2]) / kLevels, 1));
  face->SetFloat("Smoothness", 0.1F);
  slot = face;
  return face;
}

}  // namespace

OSTOV_DESCRIBE(Signboard) {
  type.Extends<RenderSource>();
  type.Field("Number", &Signboard::Number).Field("Size", &Signboard::Size).Field("Height", &Signboard::Height);
  type.Field("Paint", &Signboard::Paint).Field("Board", &Signboard::Board);
}

void Signboard::Submit(RenderScene& scene) {
  if (_made != Number || _madeSize != Size || _madeHeight != Height || _mesh == nullptr) {
    _made = Number;
    _madeSize = Size;
    _madeHeight = Height;
    _mesh = SharedBoardMesh(Size, Height);
    Image picture = NumberPicture(Number, Paint, Board);
    _plainFace = SharedPlainFace(MeanColour(picture));
    _face = std::make_shared<Material>("lit");
    _face->SetTexture("BaseMap", std::make_shared<TextureAsset>(std::move(picture),
                                                                TextureOptions{.filter = TextureFilter::Mipmapped}));
    _face->SetFloat("Smoothness", 0.1F);
    _wood = SharedWood();
  }
  RenderItem item;
  item.mesh = &_mesh->Gpu();
  item.world = GetObject().WorldMatrix();
  item.layer = GetObject().Layer;
  item.part = 0;
  item.material = _face.get();
  // Less than two pixels high on a large screen.
  item.farMaterials[0] = {.from = Size.y * 500, .material = _plainFace.get()};
  item.castShadows = false;
  scene.items.push_back(item);
  item.farMaterials[0] = {};
  item.castShadows = true;
  item.part = 1;
  item.material = _wood.get();
  scene.items.push_back(item);
  item.part = 2;
  item.castsOnly = true;
  scene.items.push_back(item);
}

}  // namespace ostov
