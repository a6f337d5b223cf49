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
// the wind by `sway`, the foot rigid. They span the picture's height from `from` to `to` (shares
// of it from its foot), as high above the ground as that part of the picture stands.
MeshData CrossedPictures(int count, float halfWidth, float height, float sway, float lean, float from, float to) {
  MeshData mesh;
  for (int k = 0; k < count; ++k) {
    const float a = float(k) * kTau / float(2 * count);
    const Vec3 side(std::cos(a) * halfWidth, 0, std::sin(a) * halfWidth);
    const Vec3 facing = glm::normalize(Vec3(-side.z, 0, side.x));
    const auto first = std::uint32_t(mesh.positions.size());
    const Vec3 foot(0, from * height, 0);
    const Vec3 top(0, to * height, 0);
    const Vec3 corners[4] = {foot - side, foot + side, top - side, top + side};
    const Vec2 uvs[4] = {{0, 1 - from}, {1, 1 - from}, {0, 1 - to}, {1, 1 - to}};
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

// The share of the grass picture's height where its lowest feet and its highest tips lie: the
// card spans no more of it, so that no time is spent on the clear rows above and below.
constexpr float kCardFoot = 0.04F;
constexpr float kCardTop = 0.92F;

PlantArt GrassArt() {
  static PlantArt art = [] {
    const int wide = 512;
    const int high = 256;
    // A blade's lean is the share of half the card's width by which its tip leans over.
    const float span = float(wide) * 0.5F;
    // The sward's tone, which a meadow's ground takes near the eye (the terrain's Sward), as its
    // grain leaves it on the whole, a shade darker: the blades' feet melt into it, so that a card
    // shows no foot (a foot paler than the ground beside it marks the card out, a darker one
    // reads as the shade low in the sward), and the clear texels carry it too, so that the
    // smaller mipmaps blend the blades into it.
    const Vec4 ground = Rgb(0x4E4A2B);
    Image picture(wide, high, Rgba8{78, 74, 43, 0});
    Random random(9);
    // One card of thin blades, a few millimetres wide, spread along it in small tufts with single
    // blades between: each tuft fans out from a narrow foot, so that the ground shows between
    // the feet and no solid band runs along the card's foot. Tufts differ in height, and a slow
    // swell runs along the card, so that its top is ragged and cards side by side still make one
    // carpet with no clump's mound or gap. Straw, olive and a few green blades, as in a summer
    // sward gone to seed, each its own shade; the tips catch the light.
    struct Blade {
      float x, tall, lean, width, foot, depth;
      Vec4 tone;
    };
    std::vector<Blade> blades;
    const float swell = random.Value() * kTau;
    auto bladeTone = [&](float kind) {
      return (kind < 0.45F  ? glm::mix(Rgb(0x6E6442), Rgb(0x80734C), random.Value())
              : kind < 0.8F ? glm::mix(Rgb(0x5C5A3C), Rgb(0x6C6743), random.Value())
                            : glm::mix(Rgb(0x485228), Rgb(0x586232), random.Value())) *
             (0.85F + 0.3F * random.Value());
    };
    auto add = [&](float x, float tall, float lean, const Vec4& tone) {
      // Shorter toward the card's ends, so that no card stands as a block among its neighbours.
      const float end = std::min(x, float(wide) - x) / float(wide);
      tall *= 0.6F + 0.4F * glm::smoothstep(0.0F, 0.25F, end);
      tall *= 0.94F + 0.06F * std::sin(swell + x / float(wide) * 7.0F);
      tall = std::min(tall, kCardTop);
      // A blade bowing out past the card's end would be cut off by it: it bows inward instead.
      const float tip = x + lean * span * tall;
      if (tip < 3 || tip > float(wide) - 3) lean = -lean;
      // Most blades are thin, a few broad.
      const float w = random.Value();
      blades.push_back({.x = x,
                        .tall = tall,
                        .lean = lean,
                        .width = 0.45F + 0.9F * w * w,
                        .foot = kCardFoot + 0.3F * std::pow(random.Value(), 1.5F),
                        .depth = random.Value(),
                        .tone = tone});
    };
    const int tufts = 36;
    for (int t = 0; t < tufts; ++t) {
      const float x = (float(t) + 0.15F + 0.7F * random.Value()) / float(tufts) * float(wide - 24) + 12;
      const float pick = random.Value();
      const float height = pick < 0.25F   ? 0.35F + 0.25F * random.Value()
                           : pick < 0.85F ? 0.6F + 0.25F * random.Value()
                                          : 0.85F + 0.1F * random.Value();
      // Most of a tuft's blades are of one kind and shade, so that seen from a few metres the
      // sward is mottled with them and not an even blend.
      const float kind = random.Value();
      const float lit = 0.88F + 0.24F * random.Value();
      const int count = 4 + int(random.Value() * 7.0F);
      for (int b = 0; b < count; ++b) {
        // Fanned out from the tuft's narrow foot, the tall ones bowing under their own weight,
        // some far over.
        const float off = (random.Value() - 0.5F) * 3.0F;
        const float tall = height * (0.7F + 0.35F * random.Value());
        const float lean = (off * 0.12F + (random.Value() - 0.5F) * 0.6F) * (0.45F + 0.9F * tall) *
                           (random.Value() < 0.2F ? 1.8F : 1.0F);
        add(x + off, tall, lean, bladeTone(random.Value() < 0.8F ? kind : random.Value()) * lit);
      }
    }
    // Short single blades between the tufts.
    for (int b = 0; b < 20; ++b)
      add(8 + random.Value() * float(wide - 16), 0.2F + 0.35F * random.Value(), (random.Value() - 0.5F) * 0.5F,
          bladeTone(random.Value()));
    // Back to front: the blades drawn last stand before the others, and those behind stand in
    // their shade.
    std::sort(blades.begin(), blades.end(), [](const Blade& a, const Blade& b) { return a.depth < b.depth; });
    for (const Blade& b : blades) {
      const Vec4 tone = b.tone * (0.82F + 0.23F * b.depth);
      for (int y = 0; y < high; ++y) {
        const float v = 1 - (float(y) + 0.5F) / float(high);
        if (v > b.tall || v < b.foot) continue;
        const float along = v / b.tall;  // 0 foot .. 1 tip
        // Widest a little above the foot and tapering to a point.
        const float half = b.width * (1 - along * along) * (0.55F + 0.45F * glm::smoothstep(0.0F, 0.2F, along)) + 0.3F;
        const float cx = b.x + b.lean * span * along * along * b.tall;
        // Each blade rises out of the sward at a height of its own, in the ground's tone at first,
        // whatever its own, and takes its own as it rises out of the sward's shade: the card has no
        // foot, no line runs along it, and where its blades crowd they are the ground's tone.
        const float shade = glm::smoothstep(0.0F, 0.4F, (v - b.foot) / (b.tall - b.foot));
        for (int x = int(cx - half - 1); x <= int(cx + half + 1); ++x) {
          if (x < 0 || x >= wide) continue;
          const float cover = std::clamp(half + 0.5F - std::abs(float(x) + 0.5F - cx), 0.0F, 1.0F);
          if (cover <= 0) continue;
          Vec4 c = glm::mix(ground, tone * (0.75F + 0.45F * along * std::sqrt(along)), shade);
          c.a = 1;
          if (cover < 1) c = glm::mix(picture.AtFloat(x, y), c, cover);
          picture.SetFloat(x, y, c);
        }
      }
    }
    // One upright card turned its own way at each place: two triangles, half a crossed pair's,
    // so that twice as many stand for the same cost and the sward reads even.
    MeshData card = CrossedPictures(1, 0.4F, 0.5F, 1, 0.15F, kCardFoot, kCardTop);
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
