// The reticles are true: drawn through the real scope view over a board 5 m wide at 1,000 m,
// the marks at 1 and 6 mils right of the centre fall on the board's edges, at every
// magnification of a first-plane optic and at the highest of a second-plane scope.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/scopes/scopes.h"
#include "core/weapon_state.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "optic_stage.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {
namespace {

constexpr int kSize = 2400;  // pixels per side of the picture measured

struct Measured {
  float boardLeft = 0, boardRight = 0;  // pixel edges of the board (1 and 6 m right of the axis)
  std::vector<float> marks;             // centres of the reticle's marks along the probe row
  // The mark nearest to a pixel column.
  std::optional<float> MarkNear(float x) const {
    std::optional<float> best;
    for (float c : marks)
      if (!best || std::abs(c - x) < std::abs(*best - x)) best = c;
    return best;
  }
};

bool White(const ostov::Rgba8& p) { return p.r > 245 && p.g > 245 && p.b > 245; }
// Darker than the sky by a third or more: a thin mark on a pixel border greys two pixels.
bool Ink(const ostov::Rgba8& p) { return p.r < 140 && p.g < 140 && p.b < 140; }

// Finds the board and the marks in the row `probeMils` above the centre (negative: below), at
// the reticle's scale when it differs from the board's.
Measured Measure(const ostov::Image& image, float probeMils, std::optional<float> reticlePixelsPerMil = {}) {
  Measured m;
  int left = image.Width(), right = -1;
  for (int y = 0; y < image.Height(); y += 4)
    for (int x = 0; x < image.Width(); ++x)
      if (White(image.At(x, y))) left = std::min(left, x), right = std::max(right, x);
  m.boardLeft = float(left);
  m.boardRight = float(right + 1);
  const float pixelsPerMil = reticlePixelsPerMil.value_or((m.boardRight - m.boardLeft) / 5.0F);
  const int row = int(std::floor(float(image.Height()) * 0.5F - probeMils * pixelsPerMil));
  for (int x = 0; x < image.Width();) {
    if (!Ink(image.At(x, row))) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < image.Width() && Ink(image.At(x, row))) ++x;
    m.marks.push_back(float(first + x) * 0.5F);
  }
  return m;
}

class ReticleTruthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!stage.CanDraw()) GTEST_SKIP() << "no GL here";
    stage.MainCamera(60);
    stage.Board({1, 1.5F}, {6, 2.5F}, 1000);
  }
  void TearDown() override {
    WeaponState::SetIsAiming(false);
    WeaponState::Rifle.reset();
    WeaponState::Binocularis.reset();
    WeaponState::SetCurrentSkope(nullptr);
    WeaponState::CurrentScopeType = ScopeEnum::None;
  }

  // The optic, with its reticle's material and distance as the rig sets them; aiming.
  template <typename View>
  View& Aim(const char* optic, const char* reticle, const std::string& material, std::optional<float> z) {
    ostov::Object& root = stage.Content().Instantiate(optic);
    ostov::Object* quad = root.Find(reticle);
    EXPECT_NE(quad, nullptr);
    auto* renderer = quad->GetComponent<ostov::MeshRenderer>();
    if (!material.empty()) renderer->MaterialPath = material;
    if (z) quad->LocalPosition.z = *z;
    renderer->LoadFromContent();
    // The held binoculars carry their view; the rifle's is on the rig.
    View* held = root.GetComponent<View>();
    View& view = held != nullptr ? *held : stage.World().CreateObject("Rig").AddComponent<View>();
    stage.Step();
    view.OnOf(false, false, false, false);
    return view;
  }

  // Draws twice: the first picture tells the cameras its shape, and the view writes again for it.
  Measured Look(OnAim& view, float probeMils, std::optional<float> reticlePixelsPerMil = {}) {
    view.SetMagnification();
    stage.Draw(kSize, kSize);
    stage.Step();
    const ostov::Image image = stage.Draw(kSize, kSize);
    // For a look at what was measured: TALVOREK_RETICLE_PICTURES=folder.
    if (const char* folder = std::getenv("TALVOREK_RETICLE_PICTURES")) {
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::replace(name.begin(), name.end(), '/', '_');
      image.SavePng(std::string(folder) + "/" + name + "_" + std::to_string(++_pictures) + ".png");
    }
    return Measure(image, probeMils, reticlePixelsPerMil);
  }
  int _pictures = 0;

  static void ExpectTrue(const Measured& m, const std::string& what) {
    const auto one = m.MarkNear(m.boardLeft), six = m.MarkNear(m.boardRight);
    ASSERT_TRUE(one && six) << what << ": no marks found";
    EXPECT_NEAR(*one, m.boardLeft, 1.0F) << what << ": the 1-mil mark misses 1 m at 1,000 m";
    EXPECT_NEAR(*six, m.boardRight, 1.0F) << what << ": the 6-mil mark misses 6 m at 1,000 m";
  }

  testing::OpticStage stage;
};

struct ScopeCase {
  const char* name;
  RiflesEnum rifle;
  std::function<std::shared_ptr<IScope>()> scope;  // the chosen scope; null for a rifle's own
  const char* sight;                               // the held rifle's sight, with its own reticle
};

void PrintTo(const ScopeCase& c, std::ostream* out) { *out << c.name; }

// The sight the T-5000 (the tunable rifles) carries.
constexpr const char* kT5000 = "Prefabs/Sights/Tactical";

class ScopeReticleTest : public ReticleTruthTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(ScopeReticleTest, IsTrueWhereItsFocalPlaneSaysSo) {
  const ScopeCase& c = GetParam();
  const std::shared_ptr<IScope> scope = c.scope ? c.scope() : nullptr;
  WeaponState::SetCurrentSkope(scope);
  WeaponState::CurrentRifleType = c.rifle;
  const std::shared_ptr<RifleBase> rifle = MakeRifle(c.rifle, true);
  WeaponState::Rifle = rifle;
  // As the rig dresses the scope: the scope's own reticle and distance, else the model's.
  const bool own = scope && scope->SigthReticleResource();
  std::optional<float> z;
  if (own && scope->SigthReticlePosition() >= 0) z = scope->SigthReticlePosition();
  OnAim& view = Aim<OnAim>(c.sight, "SkopeCamera/ReticleCamera/Reticle", own ? *scope->SigthReticleResource() : "", z);
  const auto* ink =
      stage.World().FindWithTag("SightReticle").front()->GetComponent<ostov::MeshRenderer>()->GetMaterial();
  ASSERT_NE(ink, nullptr);
  // Between the horizontal line's edge and the end of its shortest marks.
  const float probe = 0.5F * (ink->GetFloat("LineWidth") * 0.5F + ink->GetFloat("HashLength"));

  rifle->CurrentIncreaseRate = float(rifle->MaxZoom);
  const Measured high = Look(view, probe);
  ExpectTrue(high, "at the highest magnification");
  rifle->CurrentIncreaseRate = float(rifle->MinZoom);
  const bool first = !scope || scope->FocalPlane() == FocalPlane::First;
  const Measured low = Look(view, probe, first ? std::nullopt : std::optional((high.boardRight - high.boardLeft) / 5));
  if (first) {
    ExpectTrue(low, "at the lowest magnification");
  } else {
    // The reticle keeps its size while the world shrinks under it.
    const auto one = low.MarkNear(*high.MarkNear(high.boardLeft)), six = low.MarkNear(*high.MarkNear(high.boardRight));
    ASSERT_TRUE(one && six);
    EXPECT_NEAR(*six - *one, high.boardRight - high.boardLeft, 1.0F);
    EXPECT_LT(low.boardRight - low.boardLeft, 0.7F * (high.boardRight - high.boardLeft));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, ScopeReticleTest,
    ::testing::Values(
        ScopeCase{"DedalDHF_5_20", RiflesEnum::ORSIS338, [] { return std::make_shared<DedalDHF_5_20x56>(); }, kT5000},
        ScopeCase{"DedalDHF_3_12", RiflesEnum::ORSIS308, [] { return std::make_shared<DedalDHF_3_12x56>(); }, kT5000},
        ScopeCase{"DedalDH_5_20", RiflesEnum::ORSIS338, [] { return std::make_shared<DedalDH_5_20x56>(); }, kT5000},
        ScopeCase{"DedalDH_3_12", RiflesEnum::ORSIS300, [] { return std::make_shared<DedalDH_3_12x56>(); }, kT5000},
        ScopeCase{"DedalDH_7_28", RiflesEnum::ORSIS264, [] { return std::make_shared<DedalDH_7_28x56>(); }, kT5000},
        ScopeCase{"DedalDH_7_28_2", RiflesEnum::ORSIS338, [] { return std::make_shared<DedalDH_7_28x56_2>(); }, kT5000},
        ScopeCase{"Hiperion_1P69", RiflesEnum::SV98, nullptr, "Prefabs/Sights/TacticalTop"},
        ScopeCase{"PSO1", RiflesEnum::SVD, nullptr, "Prefabs/Sights/PSO1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BinocularCase {
  const char* name;
  BinocularisEnum kind;
  std::function<std::shared_ptr<IConcreteBinocularis>()> make;
  std::string material;  // as the rig puts it on; empty: the model's own (the 7x's)
  float probe;           // mils from the centre to a row through the scale's marks
};

void PrintTo(const BinocularCase& c, std::ostream* out) { *out << c.name; }

class BinocularReticleTest : public ReticleTruthTest, public ::testing::WithParamInterface<BinocularCase> {};

TEST_P(BinocularReticleTest, IsTrueAtEveryMagnification) {
  const BinocularCase& c = GetParam();
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  WeaponState::CurrentBinocularisType = c.kind;
  WeaponState::Binocularis = c.make();
  std::optional<float> z;
  if (!c.material.empty()) z = 57;
  OnAimBinocularis& view = Aim<OnAimBinocularis>(
      "Prefabs/OnlyBinocularis", "SkopeCameraBinocularis/ReticleCamera/ReticleBinocularis", c.material, z);
  for (const int zoom : {WeaponState::Binocularis->MinZoom(), WeaponState::Binocularis->MaxZoom()}) {
    WeaponState::Binocularis->SetCurrentIncreaseRate(float(zoom));
    ExpectTrue(Look(view, c.probe), std::to_string(zoom) + "x");
  }
}

INSTANTIATE_TEST_SUITE_P(Binoculars, BinocularReticleTest,
                         ::testing::Values(BinocularCase{"x7", BinocularisEnum::x7,
                                                         [] { return std::make_shared<x7_Binocularis>(); }, "", -3.8F},
                                           BinocularCase{"x8_RangeDetector", BinocularisEnum::x8_RangeDetector,
                                                         [] { return std::make_shared<x8_Binoclularis>(); },
                                                         "Binocularis/8xReticle", -5.8F},
                                           BinocularCase{"x8_SpeedDetector", BinocularisEnum::x8_SpeedDetector,
                                                         [] { return std::make_shared<x8_Binocularis_Speed>(); },
                                                         "Binocularis/8xReticle", -5.8F}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvorek
