#include "engine/world/world_materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/image.h"
#include "engine/assets/mesh_data.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/assets/noise.h"
#include "engine/base/parallel.h"
#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/world/foliage_art.h"

namespace ostov {

namespace {

// Tiling noise in each channel, `cells` features across for channel k.
Image NoiseChannels(int size, const int (&cells)[4], std::uint32_t seed, bool ridgedAlpha) {
  Image image(size, size);
  FractalNoise noise[4];
  for (int k = 0; k < 4; ++k)
    noise[k] = {.octaves = 4, .gain = 0.5F, .seed = seed + std::uint32_t(k) * 11, .period = cells[k]};
  ForEachRow(size, [&](int y) {
    for (int x = 0; x < size; ++x) {
      Vec4 v;
      for (int k = 0; k < 4; ++k) {
        const Vec2 p = Vec2(float(x), float(y)) / float(size) * float(cells[k]);
        v[k] = k == 3 && ridgedAlpha ? noise[k].Ridged(p) : 0.5F + 0.5F * noise[k].At(p);
      }
      image.SetFloat(x, y, v);
    }
  });
  return image;
}

const Image& DetailImage() {
  static const Image image = [] {
    const int cells[4] = {8, 4, 16, 32};
    return NoiseChannels(512, cells, 91, true);
  }();
  return image;
}

std::shared_ptr<TextureAsset> DetailTexture() {
  static std::shared_ptr<TextureAsset> texture = std::make_shared<TextureAsset>(
      DetailImage(), TextureOptions{.filter = TextureFilter::Mipmapped, .wrap = TextureWrap::Repeat, .anisotropy = 1});
  return texture;
}

// The ground's grass. Its red and green: mown grass seen edge on, as an optic shows it close:
// cut blades standing side by side, each a few texels wide and a few times as tall, darker at
// the root where the sward shades it and paler at the cut tip, nearer blades over farther ones.
// The picture runs up from the near side (its rows farther off as they go): the terrain shader
// lays it out so that a texel keeps one size on the screen whatever the angle, as standing grass
// does. Red is the brightness about a mean of one half, green how much of the straw of a cut tip
// shows. Its blue and alpha are two of the detail noises (the swathes of mown grass seen with
// the eye, single blades of the meadow), so that one read serves either.
std::shared_ptr<TextureAsset> MownGrainTexture() {
  static std::shared_ptr<TextureAsset> texture = [] {
    constexpr int kSize = 512;
    Image image = DetailImage();
    std::vector<float> tone(kSize * kSize, 0.0F);
    std::vector<float> straw(kSize * kSize, 0.0F);
    // The thatch between the blades: dark, with a little noise of its own.
    Random random(23);
    for (float& t : tone) t = random.Range(0.12F, 0.22F);
    struct Blade {
      float x, root, height, width, lean, shade, tip;
    };
    std::vector<Blade> blades(12000);
    for (Blade& b : blades) {
      b = {.x = random.Range(0.0F, float(kSize)),
           .root = random.Range(0.0F, float(kSize)),
           .height = random.Range(14.0F, 30.0F),
           .width = random.Range(2.2F, 4.2F),
           .lean = random.Range(-0.12F, 0.12F),
           .shade = random.Range(0.45F, 1.0F),
           .tip = random.Value() < 0.45F ? random.Range(0.4F, 1.0F) : 0.0F};
    }
    // Far blades first: the nearer ones, with lower roots, stand in front of them.
    std::sort(blades.begin(), blades.end(), [](const Blade& a, const Blade& b) { return a.root > b.root; });
    for (const Blade& b : blades) {
      for (int j = 0; j < int(b.height); ++j) {
        const float up = float(j) / b.height;  // 0 at the root, 1 at the cut
        const float centre = b.x + b.lean * float(j);
        const float half = b.width * 0.5F * (1.0F - 0.35F * up);
        const int y = (int(b.root) + j) % kSize;
        for (int i = int(std::floor(centre - half - 1)); i <= int(std::ceil(centre + half + 1)); ++i) {
          const float cover = std::clamp(half + 0.5F - std::abs(float(i) + 0.5F - centre), 0.0F, 1.0F);
          if (cover <= 0) continue;
          const int x = ((i % kSize) + kSize) % kSize;
          const std::size_t k = std::size_t(y) * kSize + std::size_t(x);
          const float lit = b.shade * (0.55F + 0.45F * up);
          const float cut = up > 0.8F ? b.tip : 0.0F;
          tone[k] += (lit + 0.15F * cut - tone[k]) * cover;
          straw[k] += (cut - straw[k]) * cover;
        }
      }
    }
    // Each row brought to one mean brightness: where the blades grow finer than a pixel across,
    // the rows they filter to would otherwise lie across the view as streaks.
    for (int y = 0; y < kSize; ++y) {
      float sum = 0;
      for (int x = 0; x < kSize; ++x) sum += tone[std::size_t(y) * kSize + std::size_t(x)];
      const float shift = 0.5F - sum / float(kSize);
      for (int x = 0; x < kSize; ++x) {
        const std::size_t k = std::size_t(y) * kSize + std::size_t(x);
        const Vec4 noise = image.AtFloat(x, y);
        image.SetFloat(x, y, Vec4(tone[k] + shift, straw[k], noise.g, noise.a));
      }
    }
    return std::make_shared<TextureAsset>(
        std::move(image),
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

}  // namespace

// Swaying, alpha-tested foliage showing `picture`.
std::shared_ptr<Material> PictureFoliage(Image picture, float cutoff, float sway) {
  auto m = std::make_shared<Material>("lit");
  m->SetKeyword("WIND", true);
  m->SetKeyword("FOLIAGE", true);
  m->SetKeyword("ALPHA_TEST", true);
  m->SetFloat("AlphaCutoff", cutoff);
  m->SetFloat("Sway", sway);
  m->SetFloat("Smoothness", 0);
  m->SetFloat("Heat", kFoliageHeat);
  m->queue = kQueueAlphaTest;
  m->state.cull = CullMode::None;
  m->SetTexture("BaseMap",
                std::make_shared<TextureAsset>(std::move(picture), TextureOptions{.filter = TextureFilter::Mipmapped}));
  return m;
}

std::shared_ptr<Material> MakeTerrainMaterial(std::shared_ptr<TextureAsset> paint, float size) {
  auto m = std::make_shared<Material>("world/terrain");
  m->SetTexture("Paint", std::move(paint));
  m->SetTexture("Detail", DetailTexture());
  m->SetTexture("Grain", MownGrainTexture());
  m->SetVector("TerrainArea", Vec4(0, 0, size, 2));
  m->SetVector("Season", Vec4(0));
  m->SetFloat("Heat", 0.15F);  // grass at night; rock, roads and snow differ from it in the shader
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
  return std::make_shared<MeshAsset>(std::move(mesh), "precipitation");
}

std::shared_ptr<Material> MakePrecipitationMaterial(bool snow) {
  auto m = std::make_shared<Material>("world/precipitation");
  m->queue = kQueueTransparent + 50;
  m->state = {
      .blend = BlendMode::Alpha, .depthTest = DepthTest::LessEqual, .depthWrite = false, .cull = CullMode::None};
  m->SetFloat("Snow", snow ? 1.0F : 0.0F);
  m->SetFloat("Amount", 1);
  m->SetFloat("Heat", snow ? 0.06F : 0.08F);  // a little below the air's own 0.1
  return m;
}

PlantArt GrassArt() {
  static PlantArt art = [] {
    const int wide = 256;
    const int high = 128;
    // The sward's tone, which a meadow's ground takes near the eye (the terrain's Sward): the
    // blades' feet melt into it, so that a card shows no foot, and the clear texels carry it
    // too, so that the smaller mipmaps blend the blades into it.
    const Vec4 ground = Rgb(0x56512F);
    Image picture(wide, high, Rgba8{86, 81, 47, 0});
    Random random(9);
    // One card of single blades spread evenly along it, most of them near one height, so that
    // cards side by side make one carpet with no clump's mound or gap. Straw, olive and a few
    // green blades, as in a summer sward gone to seed, each its own shade; the tips catch the
    // light. Back to front: the blades drawn last stand before the others.
    const int blades = 200;
    for (int b = 0; b < blades; ++b) {
      const float pick = random.Value();
      float tall = pick < 0.15F  ? 0.2F + 0.3F * random.Value()
                   : pick < 0.9F ? 0.55F + 0.3F * random.Value()
                                 : 0.85F + 0.15F * random.Value();
      const float x0 = (float(b) + random.Value()) / float(blades) * float(wide - 8) + 4;
      // Shorter toward the card's ends, so that no card stands as a block with a flat top
      // among its neighbours.
      const float end = std::min(x0, float(wide) - x0) / float(wide);
      tall *= 0.6F + 0.4F * glm::smoothstep(0.0F, 0.25F, end) * (0.8F + 0.2F * random.Value());
      // Blades lean either way, the tall ones bowing under their own weight, some far over.
      const float lean = (random.Value() - 0.5F) * (0.45F + 0.9F * tall) * (random.Value() < 0.25F ? 2.0F : 1.0F);
      const float width = 0.3F + 0.45F * random.Value();
      const float kind = random.Value();
      const Vec4 tone = (kind < 0.45F  ? glm::mix(Rgb(0x6E6442), Rgb(0x80734C), random.Value())
                         : kind < 0.8F ? glm::mix(Rgb(0x5C5A3C), Rgb(0x6C6743), random.Value())
                                       : glm::mix(Rgb(0x485228), Rgb(0x586232), random.Value())) *
                        (0.85F + 0.3F * random.Value()) *
                        // Those behind stand in the shade of those before them.
                        (0.82F + 0.23F * float(b) / float(blades));
      for (int y = 0; y < high; ++y) {
        const float v = 1 - float(y) / float(high);
        if (v > tall) continue;
        const float along = v / tall;  // 0 foot .. 1 tip
        // Widest a little above the foot and tapering to a point.
        const float half = width * (1 - along * along) * (0.4F + 0.6F * glm::smoothstep(0.0F, 0.3F, along)) + 0.1F;
        const float cx = x0 + lean * float(high) * along * along * tall;
        // Low down every blade takes the ground's tone, whatever its own.
        const float rise = glm::smoothstep(0.0F, 0.18F, v);
        for (int x = int(cx - half - 1); x <= int(cx + half + 1); ++x) {
          if (x < 0 || x >= wide) continue;
          const float cover = std::clamp(half + 0.5F - std::abs(float(x) + 0.5F - cx), 0.0F, 1.0F);
          if (cover <= 0) continue;
          Vec4 c = glm::mix(ground, tone * (0.8F + 0.3F * along), rise);
          c.a = 1;
          if (cover < 1) c = glm::mix(picture.AtFloat(x, y), c, cover);
          picture.SetFloat(x, y, c);
        }
      }
    }
    // One upright card turned its own way at each place: two triangles, half a crossed pair's,
    // so that twice as many stand for the same cost and the sward reads even.
    MeshData card = CrossedPictures(1, 0.4F, 0.5F, 1, 0.15F);
    auto m = PictureFoliage(std::move(picture), 0.45F, 0.02F);
    m->SetKeyword("FADE_FAR", true);
    m->SetKeyword("ROOTED", true);
    m->SetKeyword("KEEP_COVER", true);
    // Grass under snow is not drawn at all, blades are never glossy, and a shadow's soft edge
    // is finer than a blade.
    m->SetKeyword("NO_SNOW", true);
    m->SetKeyword("MATTE", true);
    m->SetKeyword("HARD_SHADOW", true);
    m->SetFloat("FadeRange", 20);
    // Before the ground: the ground hidden behind the blades is then left unshaded.
    m->queue = kQueueOpaque - 10;
    return PlantArt{std::make_shared<MeshAsset>(std::move(card), "grass"), m};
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
