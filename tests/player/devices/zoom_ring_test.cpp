// The zoom ring: its tick scale, the text, the repeat that follows the finger, and whether it
// takes part at all for what the hands hold.

#include <gtest/gtest.h>

#include <array>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/catalogue.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "device_stage.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "player/devices/zoom_ring.h"

namespace talvorek {
namespace {

using testing::DeviceStage;
using testing::LinePainter;

// The cases drive the zoom ring by calling its methods directly and by recording the lines it
// draws; the tiled line helper is checked with the same recorder. `Ring` builds a rifle, a canvas
// and the control, and the control finds what the hands hold through static state. A case
// therefore changes the rifle, the binoculars or the hand mode and then asks the ring again. Drags
// are made of events from `At`, in the order begin, move, end.
ostov::PointerEvent At(float y, float pressY) {
  ostov::PointerEvent e;
  // Both points share one x, so a drag built from these events is purely vertical.
  e.position = {1250, y};
  e.pressPosition = {1250, pressY};
  return e;
}

struct Ring {
  DeviceStage stage;
  std::shared_ptr<RifleBase> rifle;
  ZoomCorrect* zoom = nullptr;
  ostov::Label* text = nullptr;

  explicit Ring(RiflesEnum kind = RiflesEnum::SV98, float step = 0.1F) {
    // The same rifle is shared with `WeaponState`, so a case sets the magnification here and the
    // ring sees it.
    rifle = MakeRifle(kind, true);
    WeaponState::Rifle = rifle;
    ostov::Object& canvas = stage.World().CreateObject("Hud");
    canvas.AddComponent<ostov::UiCanvas>();
    ostov::Object& ring = stage.Sleeping("ZoomCorrect", &canvas);
    auto& rect = ring.AddComponent<ostov::UiRect>();
    rect.Size = {60, 200};
    text = &stage.World().CreateObject("Text", &ring).AddComponent<ostov::Label>();
    zoom = &ring.AddComponent<ZoomCorrect>();
    // The step and the text child are in place before the ring wakes.
    zoom->Step = step;
    ring.SetActive(true);
    stage.Step();
  }
  // Draws the ring afresh and returns the indices of the ticks longer than 12 px, so each call
  // shows the magnification of that moment. Ticks run leftward from their first point, hence first
  // minus second.
  std::vector<float> LongTicks() {
    LinePainter painter;
    zoom->OnDrawGui(painter);
    std::vector<float> at;
    // The two pointer lines come first, then one line per tick.
    for (size_t i = 2; i < painter.lines.size(); ++i) {
      const float length = painter.lines[i].first.x - painter.lines[i].second.x;
      if (length > 12) at.push_back(float(i - 2));
    }
    return at;
  }
};

TEST(ZoomRing, TheScaleScrollsWithTheTenths) {
  Ring r;
  EXPECT_EQ(r.zoom->TicksPerUnit(), 10);
  EXPECT_EQ(r.zoom->TotalTicks(), 40);
  r.rifle->CurrentIncreaseRate = 4.5F;
  // The scale shifts by the tenths digit: at 4.5 the long ticks start at 5, at 5.0 they start at
  // 0. Both ends are drawn, so 40 ticks then give five long ones, 0 to 40.
  EXPECT_EQ(r.LongTicks(), (std::vector<float>{5, 15, 25, 35}));
  r.rifle->CurrentIncreaseRate = 5.0F;
  EXPECT_EQ(r.LongTicks(), (std::vector<float>{0, 10, 20, 30, 40}));
  // Rounding comes before the digit is taken: 3.95 becomes 4.0, so the digit is 0 and not 9, and
  // the text drops the ".0".
  r.rifle->CurrentIncreaseRate = 3.95F;
  EXPECT_EQ(ZoomCorrect::TenthsDigit(), 0);
  r.zoom->SetIncreaseText();
  EXPECT_EQ(r.text->Text(), "4");
  r.rifle->CurrentIncreaseRate = 4.5F;
  r.zoom->UpdateIncreaseText();
  EXPECT_EQ(r.text->Text(), "4.5");
  // With this in hand the digit no longer follows the rifle, which still stands at 4.5.
  GameSettings::HandMode = HandMode::Meteo;
  EXPECT_EQ(ZoomCorrect::TenthsDigit(), 1);
}

TEST(ZoomRing, AQuarterStepGivesFourTicksAUnit) {
  Ring r(RiflesEnum::SV98, 0.25F);
  EXPECT_EQ(r.zoom->TicksPerUnit(), 4);
  // The scale spans the same four units as with the finer step: 4 x 4 = 16 here, 4 x 10 = 40
  // there.
  EXPECT_EQ(r.zoom->TotalTicks(), 16);
}

// The further the finger is from the press point, the shorter the period: 30 px gives 0.3 s, 60 px
// 0.1 s and 120 px 0.02 s. Upward moves have a negative `dy` and still count by their length.
TEST(ZoomRing, TheRepeatFollowsTheFingerFromThePressPoint) {
  struct Case {
    float dy;  // screen px, down positive
    Speed tier;
    float period;
  };
  for (const Case c :
       {Case{120, Speed::Speed4x, 0.02F}, Case{-30, Speed::Speed1x, 0.3F}, Case{-60, Speed::Speed2x, 0.1F}}) {
    Ring r;
    r.zoom->BeginDrag(At(400, 400));
    r.zoom->MoveDrag(At(400 + c.dy, 400));
    EXPECT_EQ(r.zoom->CurrentSpeed, c.tier) << c.dy;
    EXPECT_NEAR(r.zoom->Timeout(), c.period, 1e-6) << c.dy;
    r.zoom->EndDrag(At(400 + c.dy, 400));
    // A timeout of zero or less means that no repeat is running.
    EXPECT_LE(r.zoom->Timeout(), 0);
  }
}

TEST(ZoomRing, TakesPartOnlyForVariableOptics) {
  Ring fixed(RiflesEnum::SVD);
  EXPECT_FALSE(fixed.zoom->IsTrue());
  EXPECT_FALSE(fixed.zoom->IsDraw());
  fixed.zoom->BeginDrag(At(400, 400));
  // The same 120 px reach the fastest tier on a variable sight.
  fixed.zoom->MoveDrag(At(520, 400));
  EXPECT_LE(fixed.zoom->Timeout(), 0);
  LinePainter painter;
  fixed.zoom->OnDrawGui(painter);
  EXPECT_TRUE(painter.lines.empty());

  Ring variable;
  EXPECT_TRUE(variable.zoom->IsTrue());
  EXPECT_TRUE(variable.zoom->IsDraw());
  WeaponState::Binocularis = std::make_shared<x8_Binoclularis>();
  // With binoculars in hand they decide instead of the rifle: one pair takes part, the other does
  // not, though the rifle has not changed.
  GameSettings::HandMode = HandMode::Binocularis;
  EXPECT_TRUE(variable.zoom->IsTrue());
  WeaponState::Binocularis = std::make_shared<x7_Binocularis>();
  EXPECT_FALSE(variable.zoom->IsTrue());
  WeaponState::Binocularis.reset();
}

// As an array the four numbers can be compared in a single expectation.
std::array<float, 4> Corners(const ostov::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The line is laid out as if it ran to the right and is then turned 90 degrees about its start, so
// the expected tiles lie along x although the line goes down.
TEST(GuiLines, APictureIsTiledAlongTheLineAndTheLastTilesAreCut) {
  LinePainter painter;
  painter.pictureSize = {4, 2};
  GuiHelper::DrawLine(painter, {10, 10}, {10, 20}, "Pictures/Dash", 3);
  ASSERT_EQ(painter.turns.size(), 1U);
  EXPECT_NEAR(painter.turns.front(), 90, 1e-4) << "turned about its start to run down";
  EXPECT_EQ(painter.depth, 0);
  // Ten pixels by three: tiles at 0, 4 and 8 along, in rows at 0 and 2 across.
  ASSERT_EQ(painter.pictures.size(), 6U);
  const auto& [first, firstPart] = painter.pictures.front();
  // The top is at 9, not 8.5: half of the thickness 3 counts as a whole 1.
  EXPECT_EQ(Corners(first), (std::array<float, 4>{10, 9, 4, 2}));
  EXPECT_EQ(Corners(firstPart), (std::array<float, 4>{0, 0, 1, 1}));
  const auto& [last, lastPart] = painter.pictures.back();
  // Two of ten pixels remain after the tile at 8, and one of three after the first row. The tile
  // is 4 by 2, so half of the picture is used each way: it is cut, not squeezed.
  EXPECT_EQ(Corners(last), (std::array<float, 4>{18, 11, 2, 1}));
  EXPECT_EQ(Corners(lastPart), (std::array<float, 4>{0, 0, 0.5F, 0.5F}));
  // No picture, nothing drawn; a line of no thickness is one pixel across.
  painter.pictures.clear();
  painter.pictureSize = {0, 0};
  GuiHelper::DrawLine(painter, {0, 0}, {5, 0}, "Pictures/Missing");
  EXPECT_TRUE(painter.pictures.empty());
  painter.pictureSize = {8, 8};
  GuiHelper::DrawLine(painter, {0, 0}, {5, 0}, "Pictures/Dash", 0);
  ASSERT_EQ(painter.pictures.size(), 1U);
  // One tile of 8 by 8 covers it all, cut down to the 5 by 1 of the line.
  EXPECT_EQ(Corners(painter.pictures.front().first), (std::array<float, 4>{0, 0, 5, 1}));
}

}  // namespace
}  // namespace talvorek
