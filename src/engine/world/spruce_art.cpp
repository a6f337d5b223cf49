#include "engine/world/world_materials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/image.h"
#include "engine/assets/mesh_data.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/assets/noise.h"
#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/world/foliage_art.h"

// The spruce, near, in the middle distance and far off: one set of tiers gives its mesh, its
// lighter mesh and the picture that stands for it, so that the three read as one tree.

namespace ostov {

namespace {

// The tiers of a spruce, foot to tip, as shares of its height (base and top) and of its
// height again for the reach of the branches; the mesh and its far picture share them. A tier
// leans a little (its rim `tilt` higher on the side toward `lean`, radians round the stem), and
// on some one bough reaches `longer` times as far as the rest, toward `bough`: the outline is a
// ragged spruce, not a cone.
struct SpruceTier {
  float base;
  float top;
  float reach;
  float tilt = 0;
  float lean = 0;
  float longer = 1;
  float bough = 0;
};

// How many of the lowest tiers have boughs that bend on the way out (near trees only).
constexpr std::size_t kBentTiers = 9;

// Where the leader, the bare tip above the last whorl, begins, as a share of the height.
constexpr float kSpireFoot = 0.93F;

std::vector<SpruceTier> SpruceTiers() {
  std::vector<SpruceTier> tiers;
  Random random(23);
  const int count = 11;
  for (int t = 0; t < count; ++t) {
    const float f = float(t) / float(count - 1);
    // Whorls a year's growth apart, some years longer than others.
    const float step = 0.8F / float(count - 1);
    const float base =
        0.1F + 0.76F * std::pow(f, 0.92F) + (t > 0 && t < count - 1 ? step * 0.35F * (random.Value() - 0.5F) : 0);
    const float top = base + 0.2F - 0.1F * f;
    // Wide, heavy tiers low down, narrowing to a thin spire; some whorls fuller than others.
    const float reach = (0.2F * std::pow(1 - f, 1.1F) + 0.02F) * (0.8F + 0.4F * random.Value());
    SpruceTier tier{base, std::min(top, kSpireFoot), reach};
    tier.tilt = reach * 0.35F * random.Value();
    tier.lean = random.Value() * kTau;
    if (t >= 1 && t < count - 2 && random.Value() < 0.65F) {
      tier.longer = 1.35F + 0.4F * random.Value();
      tier.bough = random.Value() * kTau;
    }
    tiers.push_back(tier);
  }
  return tiers;
}

// Every level of a spruce spans this one box, whatever its own shape: the renderer picks a
// level for a square of trees by the middle of their boxes, and with boxes that differ a square
// on the edge between two levels would be drawn at both or at neither. It holds the tree and
// its picture turned any way.
MeshData& SpanTreeBox(MeshData& mesh) {
  for (const Vec3& corner : {Vec3(-0.5F, -0.1F, -0.5F), Vec3(0.5F, 1.05F, 0.5F)}) {
    mesh.positions.push_back(corner);
    mesh.normals.emplace_back(0, 1, 0);
    if (!mesh.uvs.empty()) mesh.uvs.emplace_back(0.5F);
    if (!mesh.colors.empty()) mesh.colors.emplace_back(0);
  }
  return mesh;
}

// The needles on a tier, u around the stem, v out from it (0 at the stem, 1 at the tips). A
// tier is a ring of sprays running out from the stem, each a branch with its branchlets angled
// out on either side, the needles lighter on them than in the gaps between, where the shade
// below shows; at the rim a fringe of needle tips, the sprays' tips reaching furthest, cut where
// the alpha falls below a half, so that no tier ends in a clean edge. Five sprays make a bough
// of the near tree, six one of the lighter tree's.
constexpr int kNeedleWidth = 1024;
constexpr int kNeedleHeight = 256;
constexpr int kSprays = 30;
constexpr float kNeedleRim = 0.93F;  // where the fringe begins, as a share of the reach
constexpr float kSprayTone = 0.53F;  // of a spray's branchlets beneath their needles

// Where a texel lies on its spray: `across` -1..1 from one side to the other (0 on its branch),
// `branchlet` 0..1 from a branchlet's upper edge to the gap below the next, `inside` 1 within
// the spray's outline, falling to 0 in the gap between sprays.
struct SprayPlace {
  float across;
  float branchlet;
  float inside;
};

SprayPlace SprayAt(float u, float v) {
  const float su = u * float(kSprays);
  const int spray = (int(std::floor(su)) % kSprays + kSprays) % kSprays;
  // Each spray its own: its branch wanders a little off the middle, its branchlets grow closer
  // or further apart, and start where they will.
  static const auto ways = [] {
    std::array<Vec3, kSprays> all;
    for (int i = 0; i < kSprays; ++i)
      all[std::size_t(i)] =
          Vec3(GradientNoise(Vec2(float(i) * 0.37F, 0.5F), 71), GradientNoise(Vec2(float(i) * 0.41F, 1.5F), 73),
               GradientNoise(Vec2(float(i) * 0.43F, 2.5F), 79)) *
              0.5F +
          0.5F;
    return all;
  }();
  const Vec3 own = ways[std::size_t(spray)];
  const float wander = (own.x - 0.5F) * 0.4F * v + (own.z - 0.5F) * 1.2F * v * (1 - v);
  const float across = std::clamp(2 * (su - std::floor(su)) - 1 - wander, -1.0F, 1.0F);
  // Branchlets angle out toward the tip; a spray is widest half way out and narrows to its tip.
  const float phase = v * (20.0F + 12.0F * own[0]) - std::abs(across) * (1.0F + 0.6F * own[1]) + own[2] * 7.0F;
  const float outline =
      0.92F - 0.15F * own[1] - 0.4F * glm::smoothstep(0.7F, 1.0F, v) - 0.3F * (1 - glm::smoothstep(0.0F, 0.3F, v));
  return {across, phase - std::floor(phase), 1 - glm::smoothstep(outline - 0.15F, outline + 0.05F, std::abs(across))};
}

Image NeedlePicture() {
  Image picture(kNeedleWidth, kNeedleHeight);
  Random random(41);
  // The rim: each spray's tip reaches furthest, and along it twigs of uneven length, each a
  // tuft of needle tips.
  std::vector<float> edge(kNeedleWidth);
  float twig = 0;
  float spray = 0;
  int sprayAt = -1;
  for (int x = 0; x < kNeedleWidth; ++x) {
    if (x % 7 == 0) twig = random.Value();
    if (x * kSprays / kNeedleWidth != sprayAt) {
      sprayAt = x * kSprays / kNeedleWidth;
      spray = 0.6F + 0.4F * random.Value();
    }
    // A twig's needles are longest at its middle and shortest between twigs.
    const float across = std::sin(float(x % 7) / 7.0F * 3.14159265F);
    const float tip = 1 - std::pow(std::abs(SprayAt((float(x) + 0.5F) / float(kNeedleWidth), 1).across), 2.0F);
    edge[std::size_t(x)] = kNeedleRim + (1 - kNeedleRim) * (0.2F + 0.8F * tip * spray) *
                                            (0.55F + 0.45F * twig * across) * (0.8F + 0.2F * random.Value());
  }
  for (int y = 0; y < kNeedleHeight; ++y)
    for (int x = 0; x < kNeedleWidth; ++x) {
      const float u = (float(x) + 0.5F) / float(kNeedleWidth);
      const float v = (float(y) + 0.5F) / float(kNeedleHeight);
      // Cut texels carry the needles' mean tone, so that smaller mipmaps do not darken the rim.
      if (v >= edge[std::size_t(x)]) {
        picture.SetFloat(x, y, Vec4(0.6F, 0.62F, 0.63F, 0));
        continue;
      }
      // The shade beneath: darkest in the gaps between sprays, and between branchlets.
      const SprayPlace at = SprayAt(u, v);
      const float gap = glm::smoothstep(0.55F, 0.9F, at.branchlet);
      const float tone = glm::mix(0.32F, glm::mix(kSprayTone, 0.36F, gap), at.inside);
      picture.SetFloat(x, y, Vec4(tone, tone, tone, 1));
    }
  // Needles: short slanted strokes along the branchlets, lighter where they catch the light
  // (the branchlet's upper edge), some bluish; few in the gaps.
  for (int n = 0; n < 26000; ++n) {
    const float x0 = random.Value() * float(kNeedleWidth);
    const float y0 = random.Value() * float(kNeedleHeight);
    const SprayPlace at = SprayAt(x0 / float(kNeedleWidth), y0 / float(kNeedleHeight));
    const float onBranchlet = at.inside * (1 - glm::smoothstep(0.5F, 0.85F, at.branchlet));
    if (random.Value() > 0.15F + 0.85F * onBranchlet) continue;
    const float length = 4 + 5 * random.Value();
    // Along the branchlet: out from the branch and toward the tip.
    const float slant =
        (at.across > 0 ? 1.0F : -1.0F) * (0.9F + 0.6F * random.Value()) + (random.Value() - 0.5F) * 0.6F;
    const float tone = (0.62F + 0.32F * random.Value()) * (0.8F + 0.35F * (1 - at.branchlet) * onBranchlet) + 0.06F;
    const float blue = 0.96F + 0.08F * random.Value();
    for (int i = 0; i < int(length); ++i) {
      const int x = int(x0 + slant * float(i)) & (kNeedleWidth - 1);
      const int y = int(y0) + i / 2;
      if (y >= kNeedleHeight) break;
      Vec4 c = picture.AtFloat(x, y);
      if (c.a <= 0) continue;
      // Lighter toward the needle's tip.
      const float t = tone * (0.85F + 0.15F * float(i) / length);
      c = Vec4(t / blue, t, t * blue, 1);
      picture.SetFloat(x, y, c);
    }
  }
  return picture;
}

// The mean brightness of the needles where they are not cut away.
float NeedleTone(const Image& picture) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Vec4 c = picture.AtFloat(x, y);
      if (c.a < 0.5F) continue;
      sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
      ++count;
    }
  return count > 0 ? float(sum / count) : 1.0F;
}

const Image& Needles() {
  static const Image picture = NeedlePicture();
  return picture;
}

// Single needles, laid over the needles' texture where the eye comes close to a tree: there one
// of its texels spans centimetres and its strokes blur into smears. A tiling pattern of short,
// thin strokes out along the boughs (down the picture), slanting either way, lighter and darker
// about a mean of one half; the shader brightens and darkens the needles by it. Its smaller
// mipmaps are that mean, so that it fades of itself a few metres off.
constexpr int kGrainSize = 128;

Image NeedleGrainPicture() {
  std::vector<float> tone(std::size_t(kGrainSize * kGrainSize), 0.42F);
  Random random(43);
  for (int n = 0; n < 2600; ++n) {
    const float x0 = random.Value() * float(kGrainSize);
    const float y0 = random.Value() * float(kGrainSize);
    const float angle = (random.Value() < 0.5F ? -1.0F : 1.0F) * (0.35F + 0.4F * random.Value());
    const float length = 5 + 5 * random.Value();
    const float lit = 0.3F + 0.65F * random.Value();
    const Vec2 step(std::sin(angle) * 0.5F, std::cos(angle) * 0.5F);
    for (int i = 0; i < int(length * 2); ++i) {
      const Vec2 p = Vec2(x0, y0) + step * float(i);
      // Lighter toward the tip.
      const float t = lit * (0.85F + 0.15F * float(i) / (length * 2));
      const int x = int(std::floor(p.x)) & (kGrainSize - 1);
      const int y = int(std::floor(p.y)) & (kGrainSize - 1);
      tone[std::size_t(y * kGrainSize + x)] = t;
    }
  }
  double sum = 0;
  for (const float t : tone) sum += t;
  const float shift = 0.5F - float(sum / double(tone.size()));
  Image picture(kGrainSize, kGrainSize);
  for (int y = 0; y < kGrainSize; ++y)
    for (int x = 0; x < kGrainSize; ++x) {
      const float t = std::clamp(tone[std::size_t(y * kGrainSize + x)] + shift, 0.0F, 1.0F);
      picture.SetFloat(x, y, Vec4(t, t, t, 1));
    }
  return picture;
}

// Where snow lies on a tier, over the needles' texture: r how much of it is covered (0 bare
// .. 1), g and b how steeply the snow's surface falls away round the stem (u) and out along the
// bough (v), 0.5 level. It settles in cushions along the boughs, out of the shelter of the tier
// above and short of the rim, whose tips stay green; a cushion's edge is rounded, and there the
// needles poke through it. What faces up takes it, which the shaders judge by the normal: the
// undersides and the clefts between boughs stay dark.
Image SnowPicture() {
  const Image& needles = Needles();
  // Half as fine round the stem as the needles: snow is softer than they are.
  const int w = needles.Width() / 2;
  const int h = needles.Height();
  // Clumps drawn out along the boughs, which run out from the stem (down the picture); the
  // noise closes round the stem as the texture does.
  constexpr int kAround = kSprays;
  const FractalNoise clumps{.octaves = 3, .gain = 0.55F, .seed = 57, .period = kAround};
  Image picture(w, h);
  // How deep the snow lies, 0 at a cushion's edge rising to 1 on its crown, with a rounded shoulder.
  std::vector<float> depth(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y) {
    const float v = (float(y) + 0.5F) / float(h);
    const float band = 1 - glm::smoothstep(0.76F, 0.9F, v);
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5F) / float(w);
      // Most on a spray's branch, none in the gaps between sprays.
      const SprayPlace spray = SprayAt(u, v);
      const float lying = clumps.At(Vec2(u * float(kAround), v * 7.0F)) * 0.5F + 0.5F - 0.5F * (1 - band) +
                          0.07F * (spray.inside - 0.7F) - 0.04F * glm::smoothstep(0.6F, 0.9F, spray.branchlet);
      // The needles' strokes are lighter than the sprays beneath them.
      const float poke =
          std::max(std::max(needles.AtFloat(2 * x, y).g, needles.AtFloat(2 * x + 1, y).g) - kSprayTone, 0.0F);
      const float cover = glm::smoothstep(0.43F, 0.51F, lying - 0.16F * poke);
      const float rise = std::clamp((lying - 0.44F) / 0.2F, 0.0F, 1.0F);
      depth[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 1 - (1 - rise) * (1 - rise);
      picture.SetFloat(x, y, Vec4(cover, 0.5F, 0.5F, 1));
    }
  }
  // The slopes: from each texel's neighbours, round the stem closing on itself.
  auto at = [&](int x, int y) {
    return depth[std::size_t(std::clamp(y, 0, h - 1)) * std::size_t(w) + std::size_t((x + w) % w)];
  };
  constexpr float kSteep = 1.5F;  // the slope, per texel of depth, that reads as a side face on
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Vec2 slope =
          glm::clamp(Vec2(at(x + 1, y) - at(x - 1, y), at(x, y + 1) - at(x, y - 1)) * kSteep, Vec2(-1), Vec2(1));
      Vec4 c = picture.AtFloat(x, y);
      c.g = 0.5F + 0.5F * slope.x;
      c.b = 0.5F + 0.5F * slope.y;
      picture.SetFloat(x, y, c);
    }
  return picture;
}

const Image& SnowCover() {
  static const Image picture = SnowPicture();
  return picture;
}

// A spruce mesh from its tiers. `branches` tips a tier; with `shoulders` each tier bends
// half way out, so that the branches rise and then droop; without, a tier is one skirt.
// `merge` tiers become one, for a lighter tree seen from afar.
MeshData SpruceMesh(int branches, bool shoulders, std::size_t merge, int trunkSides) {
  MeshData tree;
  // The trunk: rigid at the foot, sways with the crown above.
  MeshData trunk = CylinderMesh(0.016F, 0.6F, trunkSides);
  trunk.colors.assign(trunk.positions.size(), Rgb(0x3E2C20, 0));
  for (std::size_t i = 0; i < trunk.positions.size(); ++i) trunk.colors[i].a = trunk.positions[i].y * 0.3F;
  // Bark, under the needles' dark: the middle of their texture, where none are cut away.
  trunk.uvs.assign(trunk.positions.size(), Vec2(0.5F, 0.3F));
  tree.Append(trunk);
  // Each tier: branches from the stem that rise a little, then droop to their tips; the
  // ring of tips is ragged and the notches between them pulled in and up.
  const int ring = branches * 2;
  Random random(17);
  std::vector<SpruceTier> tiers;
  const auto all = SpruceTiers();
  for (std::size_t t = 0; t < all.size(); t += merge) {
    SpruceTier joined = all[t];
    for (std::size_t k = t + 1; k < std::min(t + merge, all.size()); ++k) {
      joined.top = std::max(joined.top, all[k].top);
      joined.reach = std::max(joined.reach, all[k].reach);
      if (all[k].longer > joined.longer) {
        joined.longer = all[k].longer;
        joined.bough = all[k].bough;
      }
    }
    tiers.push_back(joined);
  }
  // The needles' texture runs round each tier (u) and out along its boughs (v); each ring has
  // its first vertex twice, at u 0 and 1, so that the texture closes round the stem.
  for (std::size_t t = 0; t < tiers.size(); ++t) {
    const SpruceTier& tier = tiers[t];
    const float f = float(t) / float(tiers.size());
    const float sway = std::min(1.0F, tier.base * 0.6F + 0.45F);
    const float turn = random.Value() * kTau;
    const float droop = 0.03F + 0.25F * tier.reach;
    // Dark blue-green, a little lighter toward the top where the tiers see more of the sky.
    const Vec4 needles = glm::mix(Rgb(0x2B4538), Rgb(0x36523F), f);
    const auto apex = std::uint32_t(tree.positions.size());
    tree.positions.emplace_back(0, tier.top, 0);
    tree.normals.emplace_back(0, 1, 0);
    tree.uvs.emplace_back(0.5F, 0);
    // Near the stem a tier lies in the shade of the one above: dark.
    tree.colors.push_back(Vec4(Vec3(needles) * 0.35F, tier.top * 0.7F));
    // How much further than the rest a bough at `a` reaches: the tier's long one, and a little
    // the notches beside it. And how much higher the leaning tier's rim lies there.
    auto reachAt = [&](float a) {
      const float off = std::abs(std::remainder(a - tier.bough, kTau)) / (kTau / float(ring));
      return 1 + (tier.longer - 1) * std::clamp(1.0F - off * 0.5F, 0.0F, 1.0F);
    };
    auto liftAt = [&](float a) { return tier.tilt * std::cos(a - tier.lean); };
    // The shoulder: half way out, just below the apex.
    if (shoulders) {
      const auto first = std::uint32_t(tree.positions.size());
      for (int k = 0; k < ring; ++k) {
        const float a = turn + kTau * float(k) / float(ring);
        const float r = tier.reach * 0.5F * (k % 2 == 0 ? 1.0F : 0.8F) * (1 + (reachAt(a) - 1) * 0.5F);
        const float y = tier.top - (tier.top - tier.base) * (0.4F + 0.12F * random.Value()) + liftAt(a) * 0.5F;
        tree.positions.emplace_back(std::cos(a) * r, y, std::sin(a) * r);
        tree.normals.push_back(glm::normalize(Vec3(std::cos(a) * 0.6F, 1, std::sin(a) * 0.6F)));
        tree.uvs.emplace_back(float(k) / float(ring), 0.5F);
        Vec4 c = needles * (0.55F + 0.2F * random.Value());
        c.a = sway * 0.8F;
        tree.colors.push_back(c);
      }
      tree.positions.push_back(tree.positions[first]);
      tree.normals.push_back(tree.normals[first]);
      tree.uvs.emplace_back(1, 0.5F);
      tree.colors.push_back(tree.colors[first]);
    }
    // The tips, drooping each its own way; notches between them shorter and higher.
    const auto tips = std::uint32_t(tree.positions.size());
    for (int k = 0; k < ring; ++k) {
      const float a = turn + kTau * (float(k) + 0.3F * (random.Value() - 0.5F)) / float(ring);
      const bool tip = k % 2 == 0;
      // A long bough droops under its own weight.
      const float longer = tip ? reachAt(a) : 1 + (reachAt(a) - 1) * 0.4F;
      const float r = tier.reach * (tip ? 0.8F + 0.4F * random.Value() : 0.6F) * longer;
      const float y = tier.base - (tip ? droop * (0.6F + 0.8F * random.Value()) : droop * 0.2F) -
                      tier.reach * (longer - 1) * 0.35F + liftAt(a);
      tree.positions.emplace_back(std::cos(a) * r, y, std::sin(a) * r);
      // A notch faces out more than up: snow lies on the boughs and leaves the clefts green.
      tree.normals.push_back(glm::normalize(Vec3(std::cos(a), tip ? 0.6F : 0.15F, std::sin(a))));
      tree.uvs.emplace_back(float(k) / float(ring), tip ? 1.0F : 0.88F);
      // New growth at the tips is lighter; the notches between the boughs are deep in shade.
      Vec4 c = tip ? glm::mix(needles, Rgb(0x587A56), 0.5F) * (0.9F + 0.3F * random.Value())
                   : needles * (0.5F + 0.15F * random.Value());
      c.a = sway;
      tree.colors.push_back(c);
    }
    tree.positions.push_back(tree.positions[tips]);
    tree.normals.push_back(tree.normals[tips]);
    tree.uvs.emplace_back(1, 1);
    tree.colors.push_back(tree.colors[tips]);
    // Each bough is a ridge running out to its tip, its two flanks falling away to the clefts
    // on either side: a flank faces its own way, one toward the sun and the other from it, so
    // that the boughs stand apart. `ridge` is a ring index (even), `cleft` the one beside it.
    auto flankNormal = [&](std::uint32_t inner, std::uint32_t ridge, std::uint32_t cleft, std::uint32_t at) {
      Vec3 face =
          glm::cross(tree.positions[ridge] - tree.positions[inner], tree.positions[cleft] - tree.positions[inner]);
      face = glm::normalize(face);
      const Vec3 smooth = tree.normals[at];
      if (glm::dot(face, smooth) < 0) face = -face;
      // Turned only about the stem: a flank faces up as much as the bough does, and takes
      // as much snow.
      const Vec3 turned = smooth + face * 0.9F;
      const float out = std::hypot(smooth.x, smooth.z);
      const float wide = std::hypot(turned.x, turned.z);
      if (out < 1e-3F || wide < 1e-3F) return smooth;
      return Vec3(turned.x / wide * out, smooth.y, turned.z / wide * out);
    };
    auto copy = [&](std::uint32_t i, const Vec3& normal) {
      const auto index = std::uint32_t(tree.positions.size());
      const Vec3 p = tree.positions[i];
      const Vec2 uv = tree.uvs[i];
      const Vec4 c = tree.colors[i];
      tree.positions.push_back(p);
      tree.normals.push_back(normal);
      tree.uvs.push_back(uv);
      tree.colors.push_back(c);
      return index;
    };
    // The low, wide tiers' boughs bend: out from the shoulder nearly level, then drooping to
    // the tip, an arch and not a plate.
    const bool bend = shoulders && t < kBentTiers;
    for (int k = 0; k < ring; ++k) {
      const bool right = k % 2 == 0;  // of its ridge: the flank from ridge k to cleft k + 1
      const auto r = std::uint32_t(right ? k : k + 1);
      const auto n = std::uint32_t(right ? k + 1 : k);
      if (!shoulders) {
        const std::uint32_t tip = copy(tips + r, flankNormal(apex, tips + r, tips + n, tips + r));
        if (right)
          tree.indices.insert(tree.indices.end(), {apex, tips + n, tip});
        else
          tree.indices.insert(tree.indices.end(), {apex, tip, tips + n});
        continue;
      }
      const auto shoulder = apex + 1;
      if (right)
        tree.indices.insert(tree.indices.end(), {apex, shoulder + n, shoulder + r});
      else
        tree.indices.insert(tree.indices.end(), {apex, shoulder + r, shoulder + n});
      const std::uint32_t s = copy(shoulder + r, flankNormal(shoulder + r, tips + r, tips + n, shoulder + r));
      const std::uint32_t tip = copy(tips + r, flankNormal(shoulder + r, tips + r, tips + n, tips + r));
      if (!bend) {
        if (right) {
          tree.indices.insert(tree.indices.end(), {s, shoulder + n, tip});
          tree.indices.insert(tree.indices.end(), {shoulder + n, tips + n, tip});
        } else {
          tree.indices.insert(tree.indices.end(), {shoulder + n, s, tips + n});
          tree.indices.insert(tree.indices.end(), {s, tip, tips + n});
        }
        continue;
      }
      // The bend, most of the way out and above the straight line from shoulder to tip.
      const Vec3 from = tree.positions[s];
      const Vec3 to = tree.positions[tip];
      Vec3 arch = glm::mix(from, to, 0.6F);
      arch.y += (from.y - to.y) * 0.15F;
      const auto m = std::uint32_t(tree.positions.size());
      tree.positions.push_back(arch);
      tree.normals.push_back(glm::normalize(tree.normals[s] + tree.normals[tip]));
      tree.uvs.push_back(glm::mix(tree.uvs[s], tree.uvs[tip], 0.6F));
      tree.colors.push_back(glm::mix(tree.colors[s], tree.colors[tip], 0.6F));
      if (right) {
        tree.indices.insert(tree.indices.end(), {s, shoulder + n, m});
        tree.indices.insert(tree.indices.end(), {m, shoulder + n, tip});
        tree.indices.insert(tree.indices.end(), {shoulder + n, tips + n, tip});
      } else {
        tree.indices.insert(tree.indices.end(), {shoulder + n, s, tips + n});
        tree.indices.insert(tree.indices.end(), {s, m, tips + n});
        tree.indices.insert(tree.indices.end(), {m, tip, tips + n});
      }
    }
    // The underside, dark, so that the tier has body from below.
    const auto under = std::uint32_t(tree.positions.size());
    tree.positions.emplace_back(0, tier.base + (tier.top - tier.base) * 0.2F, 0);
    tree.normals.emplace_back(0, -1, 0);
    tree.uvs.emplace_back(0.5F, 0);
    tree.colors.push_back(Vec4(Vec3(needles) * 0.4F, tier.base * 0.7F));
    for (int k = 0; k < ring; ++k) {
      const auto k0 = std::uint32_t(k);
      const auto k1 = std::uint32_t(k + 1);
      tree.indices.insert(tree.indices.end(), {under, tips + k0, tips + k1});
    }
  }
  // The leader: a thin shoot standing above the last whorl to the tip.
  const float foot = tiers.back().top - 0.03F;
  const auto spire = std::uint32_t(tree.positions.size());
  const Vec4 shoot = Rgb(0x36523F) * 0.8F;
  tree.positions.emplace_back(0, 1, 0);
  tree.normals.emplace_back(0, 1, 0);
  tree.uvs.emplace_back(0.5F, 0.2F);
  tree.colors.push_back(Vec4(Vec3(shoot), 1));
  for (int k = 0; k <= 3; ++k) {
    const float a = kTau * float(k) / 3.0F;
    tree.positions.emplace_back(std::cos(a) * 0.008F, foot, std::sin(a) * 0.008F);
    tree.normals.push_back(glm::normalize(Vec3(std::cos(a), 0.3F, std::sin(a))));
    tree.uvs.emplace_back(float(k) / 3.0F, 0.5F);
    tree.colors.push_back(Vec4(Vec3(shoot), 0.9F));
  }
  for (std::uint32_t k = 0; k < 3; ++k) tree.indices.insert(tree.indices.end(), {spire, spire + 2 + k, spire + 1 + k});
  return SpanTreeBox(tree);
}

// `mesh` in two parts split along v = `at` of its uvs, the triangles that cross it cut in two:
// first what lies below (the boughs, where the needles' texture is solid), then what lies above
// (the fringe of tips that the material cuts away). Only the second needs its alpha tested; the
// first is drawn without, so that the depth it lays down spares the shading of what it hides.
MeshData SplitAtRim(const MeshData& mesh, float at) {
  MeshData split = mesh;
  split.indices.clear();
  split.parts.clear();
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts;
  auto cut = [&](std::uint32_t a, std::uint32_t b) {
    const auto key = std::minmax(a, b);
    const auto found = cuts.find(key);
    if (found != cuts.end()) return found->second;
    const float t = (at - mesh.uvs[key.first].y) / (mesh.uvs[key.second].y - mesh.uvs[key.first].y);
    auto lerp = [&](const auto& list) { return glm::mix(list[key.first], list[key.second], t); };
    const auto index = std::uint32_t(split.positions.size());
    split.positions.push_back(lerp(mesh.positions));
    split.normals.push_back(glm::normalize(lerp(mesh.normals)));
    split.uvs.push_back(lerp(mesh.uvs));
    split.colors.push_back(lerp(mesh.colors));
    cuts.emplace(key, index);
    return index;
  };
  std::vector<std::uint32_t> solid;
  std::vector<std::uint32_t> fringe;
  auto fan = [](const std::vector<std::uint32_t>& polygon, std::vector<std::uint32_t>& out) {
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
      out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
  };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::vector<std::uint32_t> below;
    std::vector<std::uint32_t> above;
    for (std::size_t e = 0; e < 3; ++e) {
      const std::uint32_t i = mesh.indices[t + e];
      const std::uint32_t j = mesh.indices[t + (e + 1) % 3];
      const float vi = mesh.uvs[i].y;
      const float vj = mesh.uvs[j].y;
      if (vi <= at) below.push_back(i);
      if (vi >= at) above.push_back(i);
      if ((vi < at && vj > at) || (vi > at && vj < at)) {
        const std::uint32_t k = cut(i, j);
        below.push_back(k);
        above.push_back(k);
      }
    }
    fan(below, solid);
    fan(above, fringe);
  }
  split.indices = solid;
  split.indices.insert(split.indices.end(), fringe.begin(), fringe.end());
  split.parts = {{0, std::uint32_t(solid.size())}, {std::uint32_t(solid.size()), std::uint32_t(fringe.size())}};
  return split;
}

std::shared_ptr<Material> SpruceMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("lit");
    m->SetKeyword("WIND", true);
    m->SetKeyword("FOLIAGE", true);
    m->SetKeyword("ALPHA_TEST", true);
    m->SetKeyword("SNOW_SHAPE", true);
    m->SetFloat("AlphaCutoff", 0.5F);
    m->SetFloat("Sway", 0.035F);
    m->SetFloat("Smoothness", 0);
    // A heat sight reads the needles' tones as damp and dry; the tree as a whole reads as warm
    // as its far picture, which has one heat for all its tones.
    m->SetFloat("Heat", kFoliageHeat * 1.05F / (0.55F + 0.5F * NeedleTone(Needles())));
    m->queue = kQueueAlphaTest;
    m->state.cull = CullMode::None;
    m->SetTexture("BaseMap", std::make_shared<TextureAsset>(
                                 Needles(), TextureOptions{.filter = TextureFilter::Mipmapped, .anisotropy = 1}));
    m->SetTexture("SnowMap", std::make_shared<TextureAsset>(
                                 SnowCover(), TextureOptions{.filter = TextureFilter::Mipmapped, .anisotropy = 1}));
    return m;
  }();
  return material;
}

// The far picture of a spruce: texels across and down, and the half width it spans in tree
// heights (the widest tips reach about 0.3 from the stem).
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 256;
constexpr float kPictureHalfWidth = 0.32F;

// `mesh` seen from the side, looking along +z with x across and y up, drawn into `colours`
// (its vertex colours, alpha the share of the texel it covers) and `normals` (the normal of
// what is seen, turned to the picture: x across, y up, z toward the eye, each 0..1), which span
// x in [-halfWidth, halfWidth] and y in [0, 1]. Texels it leaves clear take the mean of those
// it covers, so that smaller mipmaps fade toward its tone and not toward black. The mesh's
// `texture`, read at its uvs, tints what is seen, and cuts it away where its alpha is below a half;
// its `snow`, read there too, where snow would lie on what faces up goes into the normals' alpha.
void DrawSideView(const MeshData& mesh, const Image& texture, const Image& snow, float halfWidth, Image& colours,
                  Image& normals) {
  constexpr int kSamples = 3;  // across each texel, each way
  const int w = colours.Width() * kSamples;
  const int h = colours.Height() * kSamples;
  struct Sample {
    float depth = std::numeric_limits<float>::infinity();
    Vec3 colour{0};
    Vec3 normal{0};
    float snow = 0;
  };
  std::vector<Sample> samples(std::size_t(w) * std::size_t(h));
  // Every texel of `mesh` that its texture keeps, as `project` lays it on a w by h grid (x, y
  // and a depth in z, nearer less): `visit` hears its place, the triangle's corners and their weights.
  auto draw = [&](auto project, auto visit) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const std::uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
      const Vec3 a = project(mesh.positions[i[0]]);
      const Vec3 b = project(mesh.positions[i[1]]);
      const Vec3 c = project(mesh.positions[i[2]]);
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::abs(area) < 1e-6F) continue;
      const int x0 = std::max(int(std::floor(std::min({a.x, b.x, c.x}))), 0);
      const int x1 = std::min(int(std::ceil(std::max({a.x, b.x, c.x}))), w - 1);
      const int y0 = std::max(int(std::floor(std::min({a.y, b.y, c.y}))), 0);
      const int y1 = std::min(int(std::ceil(std::max({a.y, b.y, c.y}))), h - 1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = float(x) + 0.5F;
          const float py = float(y) + 0.5F;
          const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
          const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
          const float wc = 1 - wa - wb;
          if (wa < 0 || wb < 0 || wc < 0) continue;
          const Vec2 uv = wa * mesh.uvs[i[0]] + wb * mesh.uvs[i[1]] + wc * mesh.uvs[i[2]];
          const int tx = std::clamp(int(uv.x * float(texture.Width())), 0, texture.Width() - 1);
          const int ty = std::clamp(int(uv.y * float(texture.Height())), 0, texture.Height() - 1);
          const Vec4 painted = texture.AtFloat(tx, ty);
          if (painted.a < 0.5F) continue;
          visit(x, y, wa * a.z + wb * b.z + wc * c.z, i, Vec3(wa, wb, wc), painted, tx, ty);
        }
    }
  };
  // The crown from above, x across and z down the grid: the highest needles over each place.
  // Snow below them lies in their shade, which the picture, lit as one surface, cannot show.
  std::vector<float> roof(std::size_t(w) * std::size_t(w), -std::numeric_limits<float>::infinity());
  auto grid = [&](const Vec3& p) { return (p / halfWidth * 0.5F + 0.5F) * float(w); };
  draw([&](const Vec3& p) { return Vec3(grid(p).x, grid(p).z, -p.y); },
       [&](int x, int y, float depth, auto&&...) {
         float& top = roof[std::size_t(y) * std::size_t(w) + std::size_t(x)];
         top = std::max(top, -depth);
       });
  draw([&](const Vec3& p) { return Vec3(grid(p).x, (1 - p.y) * float(h), p.z); },
       [&](int x, int y, float z, const std::uint32_t* i, const Vec3& k, const Vec4& painted, int tx, int ty) {
         Sample& s = samples[std::size_t(y) * std::size_t(w) + std::size_t(x)];
         if (z >= s.depth) return;
         s.depth = z;
         const Vec4 colour = mesh.colors.empty()
                                 ? Vec4(1)
                                 : k.x * mesh.colors[i[0]] + k.y * mesh.colors[i[1]] + k.z * mesh.colors[i[2]];
         s.colour = Vec3(colour) * Vec3(painted);
         Vec3 n = glm::normalize(k.x * mesh.normals[i[0]] + k.y * mesh.normals[i[1]] + k.z * mesh.normals[i[2]]);
         // As the meshes' shader lays it: on what faces up.
         s.snow = snow.AtFloat(tx * snow.Width() / texture.Width(), ty * snow.Height() / texture.Height()).r *
                  glm::smoothstep(0.3F, 0.8F, n.y);
         const Vec3 at = k.x * mesh.positions[i[0]] + k.y * mesh.positions[i[1]] + k.z * mesh.positions[i[2]];
         const Vec3 above = glm::clamp(grid(at), Vec3(0), Vec3(float(w - 1)));
         if (at.y < roof[std::size_t(above.z) * std::size_t(w) + std::size_t(above.x)] - 0.02F) s.snow *= 0.5F;
         // The eye looks along +z; foliage seen from behind is lit as its front, as the mesh's
         // shader lights it.
         n.z = -n.z;
         if (n.z < 0) n = Vec3(-n.x, n.y, -n.z);
         s.normal = n;
       });
  Vec3 meanColour(0);
  Vec3 meanNormal(0);
  float meanSnow = 0;
  int covered = 0;
  for (const Sample& s : samples)
    if (std::isfinite(s.depth)) {
      meanColour += s.colour;
      meanNormal += s.normal;
      meanSnow += s.snow;
      ++covered;
    }
  meanColour /= float(std::max(covered, 1));
  meanSnow /= float(std::max(covered, 1));
  meanNormal = covered > 0 ? glm::normalize(meanNormal) : Vec3(0, 0, 1);
  for (int ty = 0; ty < colours.Height(); ++ty)
    for (int tx = 0; tx < colours.Width(); ++tx) {
      Vec3 colour(0);
      Vec3 normal(0);
      float lying = 0;
      int count = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Sample& s = samples[std::size_t(ty * kSamples + sy) * std::size_t(w) + std::size_t(tx * kSamples + sx)];
          if (!std::isfinite(s.depth)) continue;
          colour += s.colour;
          normal += s.normal;
          lying += s.snow;
          ++count;
        }
      const float cover = float(count) / float(kSamples * kSamples);
      colour = count > 0 ? colour / float(count) : meanColour;
      normal = count > 0 && glm::length(normal) > 1e-4F ? glm::normalize(normal) : meanNormal;
      lying = count > 0 ? lying / float(count) : meanSnow;
      colours.SetFloat(tx, ty, Vec4(colour, cover));
      normals.SetFloat(tx, ty, Vec4(normal * 0.5F + 0.5F, lying));
    }
}

// An upright picture one high whose texels span x in [-halfWidth, halfWidth], cut to the
// narrowest shape with a flat foot that holds all it covers: a crown narrows toward its tip,
// and what the shape leaves out costs no work at every pixel only to be thrown away. Its top is
// free in the wind by `sway`, its foot rigid.
MeshData OutlinePicture(const Image& picture, float halfWidth, float sway) {
  const int w = picture.Width();
  const int h = picture.Height();
  float top = 0;
  for (int y = 0; y < h; ++y) {
    float reach = -1;
    for (int x = 0; x < w; ++x)
      if (picture.At(x, y).a > 0) reach = std::max(reach, std::abs(float(x) + 0.5F - float(w) * 0.5F) + 1.5F);
    if (reach < 0) continue;
    // The side runs straight from the foot's corner: it must clear the row's upper edge.
    const float x = std::min(reach / float(w) * 2 * halfWidth, halfWidth);
    const float height = 1 - float(y) / float(h);
    top = std::max(top, halfWidth - (halfWidth - x) / height);
  }
  MeshData mesh;
  const Vec3 corners[4] = {{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {-top, 1, 0}, {top, 1, 0}};
  for (const Vec3& c : corners) {
    mesh.positions.push_back(c);
    mesh.normals.emplace_back(0, 0, -1);
    mesh.uvs.emplace_back(c.x / (2 * halfWidth) + 0.5F, 1 - c.y);
    mesh.colors.emplace_back(1, 1, 1, c.y * sway);
  }
  mesh.indices = {0, 2, 1, 1, 2, 3};
  return mesh;
}

// The boughs drawn solid, with no alpha to cut away.
std::shared_ptr<Material> SolidSpruceMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>(*SpruceMaterial());
    m->SetKeyword("ALPHA_TEST", false);
    m->queue = kQueueOpaque;
    m->state.cull = CullMode::Back;
    return m;
  }();
  return material;
}

// The near tree's materials carry the single needles: round a tier about forty times, out along
// it eight, a few millimetres a texel on the low tiers that stand at the eye's height.
std::shared_ptr<Material> WithNeedleGrain(const Material& material) {
  static const std::shared_ptr<TextureAsset> grain = std::make_shared<TextureAsset>(
      NeedleGrainPicture(), TextureOptions{.filter = TextureFilter::NearestMipmap, .wrap = TextureWrap::Repeat});
  auto m = std::make_shared<Material>(material);
  m->SetKeyword("NEEDLE_GRAIN", true);
  m->SetTexture("GrainMap", grain);
  m->SetVector("GrainScale", Vec4(40, 8, 0, 0));
  return m;
}

}  // namespace

PlantArt PineArt() {
  static PlantArt art = [] {
    return PlantArt{std::make_shared<MeshAsset>(SplitAtRim(SpruceMesh(6, true, 1, 6), kNeedleRim), "pine"),
                    WithNeedleGrain(*SpruceMaterial()), WithNeedleGrain(*SolidSpruceMaterial())};
  }();
  return art;
}

PlantArt PineMiddleArt() {
  static PlantArt art = [] {
    // The fringe of needle tips is finer than a pixel from here on, and the sun's map, which
    // holds these trees' shadows, is cheaper for meshes that cut nothing away: the whole tree
    // takes the solid boughs' material, without the single needles, which it is too far to show.
    return PlantArt{std::make_shared<MeshAsset>(SpruceMesh(5, false, 2, 4), "pine, middle distance"),
                    SolidSpruceMaterial()};
  }();
  return art;
}

PlantArt PineImpostorArt() {
  static PlantArt art = [] {
    // The near tree itself seen from the side: its tiers, lit tips and dark clefts as the mesh
    // has them, and its normals, so that the sun lights the picture from wherever it stands, with
    // where snow lies on its boughs beside them.
    const MeshData tree = SpruceMesh(6, true, 1, 6);
    Image colours(kPictureWidth, kPictureHeight);
    Image normals(kPictureWidth, kPictureHeight);
    DrawSideView(tree, Needles(), SnowCover(), kPictureHalfWidth, colours, normals);
    // One picture that turns to the eye: far off, crossed ones show nothing more.
    MeshData quads = OutlinePicture(colours, kPictureHalfWidth, 0.8F);
    SpanTreeBox(quads);
    auto m = PictureFoliage(std::move(colours), 0.5F, 0.035F);
    m->shader = "world/far_trees";
    m->SetKeyword("BILLBOARD", true);
    m->SetTexture("NormalMap", std::make_shared<TextureAsset>(std::move(normals),
                                                              TextureOptions{.filter = TextureFilter::Mipmapped}));
    return PlantArt{std::make_shared<MeshAsset>(std::move(quads), "pine, far"), m};
  }();
  return art;
}

std::shared_ptr<Material> PineImpostorShadedMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>(*PineImpostorArt().material);
    m->SetKeyword("SHADED", true);
    return m;
  }();
  return material;
}

}  // namespace ostov
