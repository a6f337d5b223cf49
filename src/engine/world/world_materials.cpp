#include "engine/world/world_materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/image.h"
#include "engine/assets/mesh_data.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/assets/noise.h"
#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"

namespace ostov {

namespace {

constexpr float kTau = 6.2831853F;

// Tiling noise in each channel, `cells` features across for channel k.
Image NoiseChannels(int size, const int (&cells)[4], std::uint32_t seed, bool ridgedAlpha) {
  Image image(size, size);
  FractalNoise noise[4];
  for (int k = 0; k < 4; ++k)
    noise[k] = {.octaves = 4, .gain = 0.5F, .seed = seed + std::uint32_t(k) * 11, .period = cells[k]};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Vec4 v;
      for (int k = 0; k < 4; ++k) {
        const Vec2 p = Vec2(float(x), float(y)) / float(size) * float(cells[k]);
        v[k] = k == 3 && ridgedAlpha ? noise[k].Ridged(p) : 0.5F + 0.5F * noise[k].At(p);
      }
      image.SetFloat(x, y, v);
    }
  }
  return image;
}

std::shared_ptr<TextureAsset> DetailTexture() {
  static std::shared_ptr<TextureAsset> texture = [] {
    const int cells[4] = {8, 4, 16, 32};
    return std::make_shared<TextureAsset>(
        NoiseChannels(512, cells, 91, true),
        TextureOptions{.filter = TextureFilter::Mipmapped, .wrap = TextureWrap::Repeat, .anisotropy = 1});
  }();
  return texture;
}

std::shared_ptr<TextureAsset> CloudTexture() {
  static std::shared_ptr<TextureAsset> texture = [] {
    const int cells[4] = {6, 12, 24, 4};
    return std::make_shared<TextureAsset>(
        NoiseChannels(256, cells, 57, false),
        TextureOptions{.filter = TextureFilter::Mipmapped, .wrap = TextureWrap::Repeat});
  }();
  return texture;
}

// The outline of a spruce at height v (0 foot .. 1 tip) as a share of its half width: tiers
// of drooping branches, narrowing to the top.
float SpruceWidth(float v, float jitter) {
  if (v < 0.08F || v > 1) return 0;
  const float cone = (1 - v) * 0.95F + 0.05F;
  const float tier = std::fmod(v * 9 + jitter, 1.0F);
  return cone * (0.62F + 0.38F * tier);
}

Vec4 Rgb(unsigned hex, float alpha = 1) {
  return {float((hex >> 16) & 255) / 255, float((hex >> 8) & 255) / 255, float(hex & 255) / 255, alpha};
}

// `count` upright pictures crossed round the vertical, `halfWidth` and `height` metres, lit from
// above on both faces (the foliage shader mirrors the normal for the back); the top is free in
// the wind by `sway`, the foot rigid.
MeshData CrossedPictures(int count, float halfWidth, float height, float sway, float lean) {
  MeshData mesh;
  for (int k = 0; k < count; ++k) {
    const float a = float(k) * kTau / float(2 * count);
    const Vec3 side(std::cos(a) * halfWidth, 0, std::sin(a) * halfWidth);
    const Vec3 facing = glm::normalize(Vec3(-side.z, 0, side.x));
    const auto first = std::uint32_t(mesh.positions.size());
    const Vec3 corners[4] = {-side, side, -side + Vec3(0, height, 0), side + Vec3(0, height, 0)};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      mesh.positions.push_back(corners[i]);
      mesh.normals.push_back(glm::normalize(facing * lean + Vec3(0, 1, 0)));
      mesh.uvs.push_back(uvs[i]);
      mesh.colors.emplace_back(1, 1, 1, corners[i].y / height * sway);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
  }
  return mesh;
}

// Swaying, alpha-tested foliage showing `picture`.
std::shared_ptr<Material> PictureFoliage(Image picture, float cutoff, float sway) {
  auto m = std::make_shared<Material>("lit");
  m->SetKeyword("WIND", true);
  m->SetKeyword("FOLIAGE", true);
  m->SetKeyword("ALPHA_TEST", true);
  m->SetFloat("AlphaCutoff", cutoff);
  m->SetFloat("Sway", sway);
  m->SetFloat("Smoothness", 0);
  m->queue = kQueueAlphaTest;
  m->state.cull = CullMode::None;
  m->SetTexture("BaseMap",
                std::make_shared<TextureAsset>(std::move(picture), TextureOptions{.filter = TextureFilter::Mipmapped}));
  return m;
}

}  // namespace

std::shared_ptr<Material> MakeTerrainMaterial(std::shared_ptr<TextureAsset> paint, float size) {
  auto m = std::make_shared<Material>("world/terrain");
  m->SetTexture("Paint", std::move(paint));
  m->SetTexture("Detail", DetailTexture());
  m->SetVector("TerrainArea", Vec4(0, 0, size, 0));
  m->SetVector("Season", Vec4(0));
  return m;
}

std::shared_ptr<Material> MakeSkyMaterial() {
  auto m = std::make_shared<Material>("world/sky");
  m->SetTexture("CloudMap", CloudTexture());
  m->SetVector("Clouds", Vec4(0.2F, 0, 0, 1));
  m->SetVector("Night", Vec4(0));
  m->SetColor("CloudLight", Color::White());
  return m;
}

std::shared_ptr<MeshAsset> MakePrecipitationMesh(int count) {
  MeshData mesh;
  Random random(3);
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int i = 0; i < count; ++i) {
    const Vec3 seed(random.Value(), random.Value(), random.Value());
    const auto first = std::uint32_t(mesh.positions.size());
    for (const Vec2& c : corners) {
      mesh.positions.push_back(seed);
      mesh.normals.emplace_back(0, 1, 0);
      mesh.uvs.push_back(c);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
  }
  return std::make_shared<MeshAsset>(std::move(mesh));
}

std::shared_ptr<Material> MakePrecipitationMaterial(bool snow) {
  auto m = std::make_shared<Material>("world/precipitation");
  m->queue = kQueueTransparent + 50;
  m->state = {
      .blend = BlendMode::Alpha, .depthTest = DepthTest::LessEqual, .depthWrite = false, .cull = CullMode::None};
  m->SetFloat("Snow", snow ? 1.0F : 0.0F);
  m->SetFloat("Amount", 1);
  return m;
}

PlantArt PineArt() {
  static PlantArt art = [] {
    MeshData tree;
    // The trunk: rigid at the foot, sways with the crown above.
    MeshData trunk = CylinderMesh(0.022F, 0.5F, 6);

    trunk.colors.assign(trunk.positions.size(), Rgb(0x4A3526, 0));
    for (std::size_t i = 0; i < trunk.positions.size(); ++i) trunk.colors[i].a = trunk.positions[i].y * 0.3F;
    tree.Append(trunk);
    // Tiers of drooping branches: each a ragged cone, its tips free in the wind.
    const int tiers = 7;
    const int spokes = 6;
    Random random(17);
    for (int t = 0; t < tiers; ++t) {
      const float base = 0.12F + 0.86F * float(t) / float(tiers);
      const float top = base + 0.16F + 0.02F * float(t) / float(tiers);
      const float radius = SpruceWidth(base + 0.001F, 0) * 0.3F + 0.02F;
      const float droop = 0.05F + 0.03F * radius / 0.3F;
      const auto tip = std::uint32_t(tree.positions.size());
      const float shade = 0.75F + 0.25F * float(t) / float(tiers);
      tree.positions.emplace_back(0, std::min(top, 1.0F), 0);
      tree.normals.emplace_back(0, 1, 0);
      tree.colors.push_back(Rgb(0x2C4A22) * Vec4(shade, shade, shade, 1) * Vec4(1, 1, 1, 0) +
                            Vec4(0, 0, 0, base * 0.7F));
      const float turn = random.Value() * kTau;
      const int ring = spokes * 2;
      for (int k = 0; k < ring; ++k) {
        const float a = turn + kTau * float(k) / float(ring);
        const float r = radius * (k % 2 == 0 ? 1.0F : 0.62F) * (0.85F + 0.3F * random.Value());
        const float y = base - (k % 2 == 0 ? droop : droop * 0.4F);
        tree.positions.emplace_back(std::cos(a) * r, y, std::sin(a) * r);
        tree.normals.push_back(glm::normalize(Vec3(std::cos(a), 0.9F, std::sin(a))));
        const float tone = shade * (k % 2 == 0 ? 0.85F : 1.0F) * (0.9F + 0.2F * random.Value());
        Vec4 c = Rgb(0x30552A) * tone;
        c.a = std::min(1.0F, base * 0.6F + 0.45F);
        tree.colors.push_back(c);
      }
      for (int k = 0; k < ring; ++k) {
        const auto a = tip + 1 + std::uint32_t(k);
        const auto b = tip + 1 + std::uint32_t((k + 1) % ring);
        tree.indices.insert(tree.indices.end(), {tip, b, a});
      }
      // The underside, darker, so that the tier has body from below.
      const auto under = std::uint32_t(tree.positions.size());
      tree.positions.emplace_back(0, base - droop * 0.2F, 0);
      tree.normals.emplace_back(0, -1, 0);
      tree.colors.push_back(Vec4(0.13F, 0.22F, 0.11F, base * 0.7F));
      for (int k = 0; k < ring; ++k) {
        const auto a = tip + 1 + std::uint32_t(k);
        const auto b = tip + 1 + std::uint32_t((k + 1) % ring);
        tree.indices.insert(tree.indices.end(), {under, a, b});
      }
    }
    tree.uvs.assign(tree.positions.size(), Vec2(0.5F));
    auto m = std::make_shared<Material>("lit");
    m->SetKeyword("WIND", true);
    m->SetKeyword("FOLIAGE", true);
    m->SetFloat("Sway", 0.035F);
    m->SetFloat("Smoothness", 0);
    m->state.cull = CullMode::None;
    return PlantArt{std::make_shared<MeshAsset>(std::move(tree)), m};
  }();
  return art;
}

PlantArt PineImpostorArt() {
  static PlantArt art = [] {
    const int w = 64;
    const int h = 128;
    Image picture(w, h, Rgba8{44, 72, 38, 0});
    FractalNoise rough{.octaves = 3, .seed = 5};
    for (int y = 0; y < h; ++y) {
      const float v = 1 - (float(y) + 0.5F) / float(h);
      for (int x = 0; x < w; ++x) {
        const float u = (float(x) + 0.5F) / float(w) * 2 - 1;
        const float jag = 0.08F * rough.At(Vec2(float(x) * 0.35F, float(y) * 0.35F));
        const float width = SpruceWidth(v, 0) * 0.62F + jag;
        if (std::abs(u) < 0.035F && v < 0.2F) {
          picture.SetFloat(x, y, Rgb(0x4A3526));
          continue;
        }
        if (std::abs(u) > width) continue;
        const float tier = std::fmod(v * 9, 1.0F);
        const float light = 0.55F + 0.35F * tier + 0.25F * (-u) + 0.1F * rough.At(Vec2(float(x), float(y)) * 0.9F);
        Vec4 c = Rgb(0x30552A) * std::clamp(light * 1.15F, 0.5F, 1.25F);
        c.a = 1;
        picture.SetFloat(x, y, c);
      }
    }
    // One picture that turns to the eye: far off, crossed ones show nothing more.
    MeshData quads = CrossedPictures(1, 0.5F, 1, 0.8F, 0.45F);
    auto m = PictureFoliage(std::move(picture), 0.5F, 0.035F);
    m->SetKeyword("BILLBOARD", true);
    return PlantArt{std::make_shared<MeshAsset>(std::move(quads)), m};
  }();
  return art;
}

PlantArt GrassArt() {
  static PlantArt art = [] {
    const int size = 64;
    Image picture(size, size, Rgba8{90, 110, 40, 0});
    Random random(9);
    for (int b = 0; b < 26; ++b) {
      const float x0 = 4 + random.Value() * float(size - 8);
      const float lean = (random.Value() - 0.5F) * 0.6F;
      const float tall = 0.5F + 0.5F * random.Value();
      const Vec4 tone = glm::mix(Rgb(0x34441C), Rgb(0x646236), random.Value() * random.Value());
      for (int y = 0; y < size; ++y) {
        const float v = 1 - float(y) / float(size);
        if (v > tall) continue;
        const float half = 1.4F * (1 - v / tall) + 0.3F;
        const float cx = x0 + lean * v * float(size) * v;
        for (int x = int(cx - half - 1); x <= int(cx + half + 1); ++x) {
          if (x < 0 || x >= size || std::abs(float(x) - cx) > half) continue;
          Vec4 c = tone * (0.55F + 0.55F * v / tall);
          c.a = 1;
          picture.SetFloat(x, y, c);
        }
      }
    }
    MeshData clump = CrossedPictures(2, 0.35F, 0.5F, 1, 0.15F);
    auto m = PictureFoliage(std::move(picture), 0.45F, 0.02F);
    return PlantArt{std::make_shared<MeshAsset>(std::move(clump)), m};
  }();
  return art;
}

std::shared_ptr<Material> MakeClothMaterial(unsigned rgb) {
  auto m = std::make_shared<Material>("lit");
  m->SetColor("BaseColor",
              Color(float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255, 1));
  m->SetFloat("Smoothness", 0.1F);
  m->state.cull = CullMode::None;
  return m;
}

}  // namespace ostov
