// How the ground looks when drawn: what the eye and the optics read it by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/engine.h"
#include "engine/physics/register.h"
#include "engine/render/camera_view.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/world/register.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/world_fixture.h"
#include "engine/world/world_materials.h"

namespace ostov {
namespace {

class TerrainLook : public WorldGlTest {
 protected:
  void SetUp() override {
    WorldGlTest::SetUp();
    renderer = MakeWorldRenderer(1);
    engine.GetWorld().CreateScene("Test");
    // Level meadow, 2 km across, centred on the origin.
    Object& o = engine.GetWorld().CreateObject("Ground");
    terrain = &o.AddComponent<Terrain>();
    terrain->Samples = 257;
    terrain->Size = 2048;
    terrain->Origin = Vec2(-1024);
    terrain->HillHeight = 0;
    terrain->MountainHeight = 0;
    terrain->Rebuild();
    scene.sun.castsShadows = false;
    scene.environment.fogDensity = 0;
    camera.clear = ClearMode::SolidColor;
  }

  // The ground round the origin seen from `distance` metres off, 35 degrees down unless another
  // way `toEye` is given, with a vertical field of view of `fov` degrees.
  Image Look(float distance, float fov, Vec3 toEye = glm::normalize(Vec3(0.3F, 0.7F, -1.0F))) {
    camera.position = toEye * distance;
    camera.rotation = LookRotation(-toEye);
    camera.fieldOfView = fov;
    camera.farClip = std::max(4000.0F, distance * 2);
    scene.items.clear();
    terrain->Submit(scene);
    RenderTarget& t = Target(kSize, kSize);
    renderer->Render(scene, camera, Screen{&t});
    Image image = device->ReadTarget(t);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES"))
      image.SavePng(std::string(folder) + "/terrain_" + std::to_string(int(distance)) + ".png");
    return image;
  }

  // Grain a few pixels across, which tells ground from a smooth sky: how far the brightness
  // of each 3 x 3 block stands off that of the 9 x 9 block round it, 0..255, at the middle
  // block of the picture's centre. Broad patches and their few edges leave it alone.
  static double Grain(const Image& image) {
    auto mean = [&](int x, int y, int r) {
      double sum = 0;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
          const Rgba8 c = image.At(x + i, y + j);
          sum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        }
      return sum / ((2 * r + 1) * (2 * r + 1));
    };
    std::vector<double> offs;
    for (int y = kSize / 4; y < kSize * 3 / 4; ++y)
      for (int x = kSize / 4; x < kSize * 3 / 4; ++x) offs.push_back(std::abs(mean(x, y, 1) - mean(x, y, 4)));
    std::nth_element(offs.begin(), offs.begin() + offs.size() / 2, offs.end());
    return offs[offs.size() / 2];
  }

  // Streaks across the view, as a grazing look at fine detail leaves them: how far the mean
  // brightness of each row of the picture's middle stands off the mean of the rows above and
  // below it (the median, 0..255). A tone that changes smoothly down the picture leaves it alone.
  static double Streaks(const Image& image) {
    std::vector<double> rows;
    for (int y = kSize / 4 - 1; y <= kSize * 3 / 4; ++y) {
      double sum = 0;
      for (int x = kSize / 4; x < kSize * 3 / 4; ++x) {
        const Rgba8 c = image.At(x, y);
        sum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      }
      rows.push_back(sum / (kSize / 2));
    }
    std::vector<double> offs;
    for (std::size_t y = 1; y + 1 < rows.size(); ++y)
      offs.push_back(std::abs(rows[y] - (rows[y - 1] + rows[y + 1]) / 2));
    std::nth_element(offs.begin(), offs.begin() + offs.size() / 2, offs.end());
    return offs[offs.size() / 2];
  }

  // The mean colour of the middle of a meadow slope 3 km off, seen from the eye's height through
  // an optic of about 12 times under the sky of this hour, season and weather. The slope rises
  // away from x = -2,500 m to 500 m high, facing east.
  Rgba8 Hillside(float hour, Season season, int weather) {
    if (sky == nullptr) {
      terrain->Size = 8192;
      terrain->Origin = Vec2(-4096);
      terrain->Rebuild();
      const int n = terrain->Resolution();
      const float step = terrain->Size / float(n - 1);
      std::vector<float> heights;
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
          heights.push_back(std::clamp((4096 - 2500 - float(i) * step) * 0.5F, 0.0F, 500.0F) / terrain->HeightScale);
      terrain->SetHeights(0, 0, n, heights);
      sky = &engine.GetWorld().CreateObject("Sky").AddComponent<SkySystem>();
    }
    sky->SetHour(hour);
    sky->CurrentSeason = season;
    sky->SetWeather(weather);
    const Vec3 eye(0, 2, 0);
    camera.position = eye;
    camera.rotation = LookRotation(glm::normalize(Vec3(-3000, 250, 0) - eye));
    camera.fieldOfView = 5;
    camera.farClip = 20000;
    scene.items.clear();
    sky->Submit(scene);
    scene.items.clear();  // no rain or snow in front of the ground
    scene.sun.castsShadows = false;
    terrain->Submit(scene);
    RenderTarget& t = Target(kSize, kSize);
    renderer->Render(scene, camera, Screen{&t});
    const Image image = device->ReadTarget(t);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES"))
      image.SavePng(std::string(folder) + "/hillside_" + std::to_string(weather) + ".png");
    double sum[3] = {0, 0, 0};
    for (int y = kSize / 4; y < kSize * 3 / 4; ++y)
      for (int x = kSize / 4; x < kSize * 3 / 4; ++x) {
        const Rgba8 c = image.At(x, y);
        sum[0] += c.r;
        sum[1] += c.g;
        sum[2] += c.b;
      }
    const double count = kSize * kSize / 4.0;
    return Rgba8{std::uint8_t(sum[0] / count), std::uint8_t(sum[1] / count), std::uint8_t(sum[2] / count), 255};
  }

  static constexpr int kSize = 128;  // pixels across the picture
  std::unique_ptr<Renderer> renderer;
  Terrain* terrain = nullptr;
  SkySystem* sky = nullptr;
  RenderScene scene;
  CameraView camera;
};

// Ground near or far, with or without an optic, has grain a few pixels across in the picture:
// without it a hillside through a scope is smooth patches of tone that read as cloud, and its
// trees seem to stand against the sky. The last three are ground a kilometre or two off through
// optics of about 65 and 80 times.
TEST_F(TerrainLook, GroundKeepsItsGrainAtEveryDistanceAndMagnification) {
  struct View {
    float distance;  // metres
    float fov;       // vertical, degrees
  };
  for (const View v : {View{12, 60}, View{48, 60}, View{800, 1}, View{1600, 1}, View{2000, 0.8F}})
    EXPECT_GT(Grain(Look(v.distance, v.fov)), 1.1) << v.distance << " m at " << v.fov << " degrees";
}

// Level ground seen along it under two degrees down, at 12 and 20 times: the lane through a
// scope is an even tone, not rows of streaks across the view.
TEST_F(TerrainLook, LevelGroundThroughAnOpticIsNotStreaked) {
  for (const float fov : {5.0F, 3.0F}) {
    const Image image = Look(400, fov, glm::normalize(Vec3(1, 0.03F, 0)));
    EXPECT_LT(Streaks(image), 2.0) << fov << " degrees";
  }
}

// A mown lane through an optic of about 12 times, the eye a metre up and the middle of the
// picture 25 m off, down the lane, across it and between: the short grass shows grain both ways,
// each step from one pixel to the next its own. Streaks running off toward the horizon keep the
// same steps across the picture a few rows down; rows lying across it keep the same steps down
// it a few columns over.
TEST_F(TerrainLook, MownLaneThroughAnOpticHasGrainBothWays) {
  Object& lane = engine.GetWorld().CreateObject("Lane");
  lane.SetParent(&terrain->GetObject(), false);
  lane.AddComponent<TerrainFlat>().Size = Vec2(400, 60);  // along x
  terrain->Rebuild();
  struct Steps {
    std::vector<double> here, there;  // brightness steps, and the same steps 4 pixels on
    double size = 0;                  // their mean size, 0..255
    // How far the steps 4 pixels on follow those here, -1..1.
    double Kept() const {
      const double n = double(here.size());
      double mh = 0, mt = 0;
      for (std::size_t i = 0; i < here.size(); ++i) mh += here[i] / n, mt += there[i] / n;
      double ht = 0, hh = 0, tt = 0;
      for (std::size_t i = 0; i < here.size(); ++i) {
        ht += (here[i] - mh) * (there[i] - mt);
        hh += (here[i] - mh) * (here[i] - mh);
        tt += (there[i] - mt) * (there[i] - mt);
      }
      return ht / std::sqrt(hh * tt + 1e-9);
    }
  };
  for (const Vec3 toEye : {Vec3(-25, 1, 0), Vec3(0, 1, -25), Vec3(-18, 1, -18)}) {
    const Image image = Look(25, 5, glm::normalize(toEye));
    auto light = [&](int x, int y) {
      const Rgba8 c = image.At(x, y);
      return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    };
    // The lower middle of the picture, where streaks toward the horizon run nearly upright.
    Steps across, down;
    for (int y = kSize / 2; y < kSize - 6; ++y)
      for (int x = kSize * 3 / 8; x < kSize * 5 / 8; ++x) {
        across.here.push_back(light(x + 1, y) - light(x, y));
        across.there.push_back(light(x + 1, y + 4) - light(x, y + 4));
        down.here.push_back(light(x, y + 1) - light(x, y));
        down.there.push_back(light(x + 4, y + 1) - light(x + 4, y));
      }
    for (Steps* s : {&across, &down}) {
      for (const double d : s->here) s->size += std::abs(d);
      s->size /= double(s->here.size());
    }
    const std::string view = std::to_string(int(toEye.x)) + ", " + std::to_string(int(toEye.z));
    EXPECT_GT(std::min(across.size, down.size), 1.0) << view << ": grain " << across.size << " " << down.size;
    EXPECT_LT(across.Kept(), 0.5) << view << ": streaks toward the horizon";
    EXPECT_LT(down.Kept(), 0.5) << view << ": rows across the view";
  }
}

// Rough meadow through the sight of about 12 times, the eye at a prone shooter's height and the
// middle of the picture 150 m off, down the valley and across it: it shows tufts and grain a few
// pixels across, not its ground's noise squeezed into streaks lying across the view.
TEST_F(TerrainLook, RoughMeadowThroughTheSightShowsTuftsNotStreaks) {
  camera.closeLook = true;
  for (const Vec3 toEye : {Vec3(-150, 1, 0), Vec3(0, 1, -150), Vec3(-106, 1, -106)}) {
    const Image image = Look(150, 5, glm::normalize(toEye));
    const std::string view = std::to_string(int(toEye.x)) + ", " + std::to_string(int(toEye.z));
    const double grain = Grain(image), streaks = Streaks(image);
    EXPECT_GT(grain, 1.2) << view;
    EXPECT_LT(streaks, grain * 0.8) << view << ": grain " << grain;
  }
}

// The day's haze greys a meadow 3 km off but leaves it green; the air of a snowfall greys a
// sunlit snowfield without turning it pink, as it would if the light that comes through kept
// much more of its red than of its blue.
TEST_F(TerrainLook, FarLandKeepsItsColourThroughTheAir) {
  // In the sun and, late in the day, in its own shade, where the air's light counts for more.
  for (const float hour : {14.0F, 17.0F}) {
    const Rgba8 meadow = Hillside(hour, Season::Summer, 2);
    EXPECT_GT(meadow.g, meadow.r + 4) << hour << " h: " << int(meadow.r) << " " << int(meadow.g) << " "
                                      << int(meadow.b);
    EXPECT_GT(meadow.g, meadow.b + 8) << hour << " h: " << int(meadow.r) << " " << int(meadow.g) << " "
                                      << int(meadow.b);
  }
  const Rgba8 snow = Hillside(12, Season::Winter, 8);
  EXPECT_LE(snow.r, snow.b) << int(snow.r) << " " << int(snow.g) << " " << int(snow.b);
  EXPECT_GT(snow.g, 130) << "a snowfield, not a dark slope";
}

// A meadow's ground takes its sward's straw near the eye, where its grass stands, and keeps its
// own green far off, where no grass is drawn: the straw is not a colour of the whole valley.
TEST_F(TerrainLook, MeadowTakesItsSwardNearTheEyeOnly) {
  auto mean = [](const Image& image) {
    Vec3 sum(0);
    for (int y = kSize / 4; y < kSize * 3 / 4; ++y)
      for (int x = kSize / 4; x < kSize * 3 / 4; ++x) {
        const Rgba8 c = image.At(x, y);
        sum += Vec3(c.r, c.g, c.b);
      }
    return sum / float(kSize * kSize / 4);
  };
  struct Case {
    float distance;  // metres
    bool straw;      // the sward shows
  };
  for (const Case c : {Case{8, true}, Case{150, false}}) {
    terrain->Sward = Vec4(0.6F, 0.45F, 0.2F, 0);
    const Vec3 green = mean(Look(c.distance, 60));
    terrain->Sward.a = 1;
    const Vec3 sward = mean(Look(c.distance, 60));
    if (c.straw) {
      EXPECT_GT(sward.r - sward.g, green.r - green.g + 20) << c.distance << " m";
    } else {
      EXPECT_NEAR(sward.r, green.r, 1.5F) << c.distance << " m";
      EXPECT_NEAR(sward.g, green.g, 1.5F) << c.distance << " m";
    }
  }
}

// Ground with no kept grass on it, and ground past where the single blades fade, is drawn by
// plainer variants of its shader, which draw what the full shader draws there: to the eye and
// through an optic, over a meadow with a mown lawn in it, near and far.
TEST_F(TerrainLook, GroundWithoutLawnOrBladesDrawsAsTheFullShaderDoes) {
  terrain->Samples = 513;  // patches 64 m across, as the maps have them
  Object& lawn = engine.GetWorld().CreateObject("Lawn");
  lawn.SetParent(&terrain->GetObject(), false);
  lawn.LocalPosition = Vec3(200, 0, 0);
  lawn.AddComponent<TerrainFlat>().Size = Vec2(120, 200);
  terrain->Rebuild();
  struct View {
    Vec3 eye;
    Vec3 at;
    float fov;  // vertical, degrees
  };
  int views = 0;
  for (const View v : {View{{50, 6, 10}, {110, 0, 20}, 60}, View{{120, 1.7F, 0}, {160, 0, 10}, 60},
                       View{{-160, 1.7F, 0}, {200, 0, 20}, 60}, View{{-200, 2, 30}, {150, 0, 0}, 5},
                       View{{-350, 2, -40}, {260, 0, 0}, 3}}) {
    camera.position = v.eye;
    camera.rotation = LookRotation(glm::normalize(v.at - v.eye));
    camera.fieldOfView = v.fov;
    camera.farClip = 4000;
    scene.items.clear();
    terrain->Submit(scene);
    // As submitted, and with every patch drawn as a patch with kept grass on it, by the full
    // shader out to where the tufts fade.
    const RenderItem* kept = nullptr;
    int wild = 0;
    for (const RenderItem& item : scene.items) {
      if (item.material->Keywords().empty()) kept = &item;
      if (item.material->HasKeyword("NO_MOWN")) ++wild;
    }
    ASSERT_NE(kept, nullptr);
    ASSERT_GT(wild, 0);
    const Material* full = kept->material;
    const auto far = kept->farMaterials;
    RenderTarget& t = Target(kSize, kSize);
    renderer->Render(scene, camera, Screen{&t});
    const Image plain = device->ReadTarget(t);
    for (RenderItem& item : scene.items) {
      item.material = full;
      item.farMaterials = {{far[1], far[2], {}}};
    }
    renderer->Render(scene, camera, Screen{&t});
    const Image whole = device->ReadTarget(t);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES")) {
      plain.SavePng(std::string(folder) + "/terrain_plain_" + std::to_string(views) + ".png");
      whole.SavePng(std::string(folder) + "/terrain_whole_" + std::to_string(views) + ".png");
    }
    // Along the skyline the patches and the skirts of their neighbours lie at the same depth:
    // which of them shows there follows the order they are drawn in, which the variants change.
    int worst = 0;
    int off = 0;
    for (int x = 0; x < kSize; ++x) {
      int skyline = 0;
      while (skyline < kSize && whole.At(x, skyline) == Rgba8{0, 0, 0, 255}) ++skyline;
      for (int y = skyline + 3; y < kSize; ++y) {
        const Rgba8 a = plain.At(x, y), b = whole.At(x, y);
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        if (d > 1) ++off;
      }
    }
    EXPECT_LE(worst, 2) << "view " << views;
    EXPECT_LT(off, kSize * kSize / 100) << "view " << views;
    ++views;
  }
}

// Rough hills seen from above, where patches of several levels meet and the near depth slice
// ends: no pixel lets the clear colour through between them.
TEST_F(TerrainLook, PatchesOfDifferentDetailMeetWithoutCracks) {
  terrain->HillHeight = 60;
  terrain->HillScale = 160;
  terrain->MountainHeight = 0;
  terrain->DetailDistance = 40;
  terrain->PixelError = 24;
  terrain->Rebuild();
  camera.background = Color(1, 0, 1);
  struct Eye {
    Vec3 at;
    Vec3 toward;
  };
  int views = 0;
  for (const Eye& eye : {Eye{{-600, 200, -600}, {0.7F, -0.45F, 0.55F}}, Eye{{300, 150, -500}, {-0.2F, -0.35F, 1}},
                         Eye{{0, 260, 0}, {1, -0.5F, 0.1F}}, Eye{{500, 120, 500}, {-1, -0.3F, -0.8F}},
                         Eye{{-250, 3, -330}, {0.6F, -0.1F, 0.8F}}, Eye{{100, 3, 50}, {-0.8F, -0.05F, 0.3F}},
                         Eye{{-700, 5, 200}, {0.2F, -0.2F, -1}}, Eye{{300, 2, -300}, {-1, -0.15F, -0.2F}}}) {
    camera.position = eye.at + Vec3(0, terrain->HeightAt(eye.at.x, eye.at.z), 0);
    camera.rotation = LookRotation(glm::normalize(eye.toward));
    camera.fieldOfView = 40;
    camera.farClip = 4000;
    scene.items.clear();
    terrain->Submit(scene);
    constexpr int kWide = 320, kHigh = 240;
    RenderTarget& t = Target(kWide, kHigh);
    renderer->Render(scene, camera, Screen{&t});
    const Image image = device->ReadTarget(t);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES"))
      image.SavePng(std::string(folder) + "/terrain_cracks_" + std::to_string(views) + ".png");
    // A crack is a clear pixel below the skyline: with ground somewhere above it, in its column.
    auto clear = [&](int x, int y) {
      const Rgba8 c = image.At(x, y);
      return c.r > 250 && c.b > 250 && c.g < 5;
    };
    int cracks = 0;
    for (int x = 0; x < kWide; ++x) {
      bool underGround = false;
      for (int y = 0; y < kHigh; ++y) {
        if (!clear(x, y)) {
          underGround = true;
        } else if (underGround) {
          ++cracks;
        }
      }
    }
    EXPECT_EQ(cracks, 0) << "view " << views;
    ++views;
  }
}

}  // namespace
}  // namespace ostov
