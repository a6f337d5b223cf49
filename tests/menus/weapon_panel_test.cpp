/*
 * Checks how the rifle panels of the research table follow the stored progress. A rifle is
 * researched when the integer under its own name is 1, "currentresearchweapon" holds the one in
 * work, and a panel offers its button once the previous rifle in the chain is done. Panels draw
 * from these shared preferences, so after a test writes to them it calls Reload() or
 * RelodAllPanels() before it looks. Most tests build panels by hand; the last one loads the real
 * table scene to check its layout.
 */
#include "menus/weapon_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/window_fixture.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/effects/register.h"
#include "engine/physics/register.h"
#include "engine/platform/preferences.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "engine/world/register.h"
#include "menus/register.h"
#include "missions/register.h"
#include "player/register.h"

namespace talvorek {

namespace {

// Gives each test an empty store and builds panels whose colour, progress and button can be read
// through the short helpers below.
class WeaponPanelTest : public testing::WindowTest {
 protected:
  WeaponPanelTest() {
    // Runs once per process, as the type registry is shared by all tests.
    static const bool registered = [] {
      // The table stands before the menus' backdrop of the range.
      auto& registry = ostov::TypeRegistry::Shared();
      ostov::RegisterRender(registry);
      ostov::RegisterWorld(registry);
      ostov::RegisterAnimation(registry);
      ostov::RegisterAudio(registry);
      ostov::RegisterPhysics(registry);
      ostov::RegisterEffects(registry);
      player::Register(registry);
      missions::Register(registry);
      menus::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
  }
  ~WeaponPanelTest() override { ostov::Preferences::Install(nullptr); }

  // A panel with the children the table gives it.
  WeaponPanelScript& Panel(RiflesEnum rifle, RiflesEnum previous, int cost) {
    auto& world = engine.GetWorld();
    // The child names from here on are a contract: the helpers of this fixture find the picture,
    // the texts and the button by these paths.
    auto& object = world.CreateObject(std::string(RiflesEnumName(rifle)));
    object.AddComponent<ostov::UiRect>();
    auto& picture = world.CreateObject("WeaponPanel2", &object);
    picture.AddComponent<ostov::UiRect>();
    picture.AddComponent<ostov::UiImage>();
    for (const char* name : {"CanvasTextWeapon", "CanvasTextExp"}) {
      auto& label = world.CreateObject(name, &picture);
      label.AddComponent<ostov::UiRect>();
      label.AddComponent<ostov::Label>();
    }
    auto& button = world.CreateObject("WeaponBotton", &object);
    button.AddComponent<ostov::UiRect>();
    auto& caption = world.CreateObject("Label", &button);
    caption.AddComponent<ostov::UiRect>();
    caption.AddComponent<ostov::Label>();
    // Added last, so the children are there when the panel first looks for them. Its rifle,
    // previous rifle and cost are set before Frame(), as the first draw already depends on them.
    auto& panel = object.AddComponent<WeaponPanelScript>();
    panel._rifle = rifle;
    panel._previosRifle = previous;
    panel._experienceForResearch = cost;
    Frame();
    return panel;
  }
  static ostov::Color Tint(WeaponPanelScript& p) {
    return p.GetObject().Find("WeaponPanel2")->GetComponent<ostov::UiImage>()->Color;
  }
  static std::string Progress(WeaponPanelScript& p) {
    return p.GetObject().Find("WeaponPanel2/CanvasTextExp")->GetComponent<ostov::Label>()->Text();
  }
  // The active state of the button is the sign that research can be started on this panel.
  static bool CanResearch(WeaponPanelScript& p) { return p.GetObject().Find("WeaponBotton")->ActiveSelf(); }
  static void Store(const std::string& key, int value) { ostov::Preferences::Shared().SetInt(key, value); }
};

}  // namespace

TEST(WeaponPanelNames, OnePlaceNamesEveryRifleAndDevice) {
  EXPECT_EQ(WeaponPanelScript::GetName(RiflesEnum::VSS), "ВСС (Винторез)");
  EXPECT_EQ(WeaponPanelScript::GetName(RiflesEnum::ORSIS264), "ORSIS T-5000 .264L");
  EXPECT_EQ(WeaponPanelScript::GetName(RiflesEnum::None), "");
  EXPECT_EQ(WeaponPanelScript::GetBinocularsName(BinocularisEnum::x8_SpeedDetector), "БИ8-Д-С");
  EXPECT_EQ(WeaponPanelScript::GetMeteoName(MeteoEnum::ZeroMeteo), "Шквал-В");
  EXPECT_EQ(WeaponPanelScript::GetBinocularsInfo(BinocularisEnum::x7),
            WeaponPanelScript::GetBinocularsInfo(BinocularisEnum::x8_RangeDetector));
  EXPECT_EQ(WeaponPanelScript::GetMeteoInfo(MeteoEnum::None), "");
}

TEST(WeaponPanelNames, ProgressReadsAsAPercentOnceStarted) {
  // 1500 * 100 / 4000 is 37.5 and the fraction is dropped.
  EXPECT_EQ(WeaponPanelScript::ProgressText(1500, 4000), "37%");
  // Before any progress the cost is shown in front of the percentage. The next case has a cost of
  // 0, which must not be used as a divisor.
  EXPECT_EQ(WeaponPanelScript::ProgressText(0, 4000), "4000(0%)");
  EXPECT_EQ(WeaponPanelScript::ProgressText(1500, 0), "0(0%)");
  // 2000000000 * 100 does not fit in 32 bits, so the product has to be formed in a wider type.
  EXPECT_EQ(WeaponPanelScript::ProgressText(2000000000, 2000000000), "100%") << "no overflow on large stores";
}

// Takes the panel through its three colours: white when researched, red when not, yellow while
// research is under way.
TEST_F(WeaponPanelTest, PanelsShowTheChainOfResearch) {
  // With no previous rifle and a cost of 0, the first frame alone marks this one as researched,
  // which is what starts the chain.
  auto& first = Panel(RiflesEnum::VSK94, RiflesEnum::None, 0);
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("VSK94"), 1) << "the first rifle researches itself";
  first.Reload();
  EXPECT_TRUE(first.IsResearched());
  EXPECT_EQ(first.Header(), "ВСК-94(исследовано)");
  EXPECT_EQ(Tint(first), (ostov::Color{1, 1, 1, 1}));

  auto& next = Panel(RiflesEnum::VSS, RiflesEnum::VSK94, 1000);
  EXPECT_EQ(Tint(next), (ostov::Color{1, 0, 0, 1}));
  EXPECT_EQ(Progress(next), "1000(0%)");
  EXPECT_TRUE(CanResearch(next)) << "its previous rifle is researched";
  EXPECT_EQ(next.GetObject().Find("WeaponBotton/Label")->GetComponent<ostov::Label>()->Text(), "Исследовать");

  // Its previous rifle, VSS, is not researched yet, so no button is offered.
  auto& later = Panel(RiflesEnum::SVD, RiflesEnum::VSS, 4000);
  EXPECT_FALSE(CanResearch(later));

  // The progress key is the rifle's name followed by a fixed ending. Both values are written past
  // the panel, so it has to be reloaded to show them.
  Store("SVDexperienceforresearchweapon", 1500);
  Store("currentresearchweapon", static_cast<int>(RiflesEnum::SVD));
  later.RelodAllPanels();
  EXPECT_EQ(Progress(later), "37%");
  EXPECT_EQ(Tint(later), (ostov::Color{1, 0.92156863F, 0.015686275F, 1}));
  EXPECT_FALSE(CanResearch(later));
}

// Follows experience from the common pool into a rifle and back: what is earned with no research
// in work waits in the pool, and what exceeds a rifle's cost returns there.
TEST_F(WeaponPanelTest, ResearchTakesTheEarnedExperienceAndCompletesAtItsCost) {
  Panel(RiflesEnum::VSK94, RiflesEnum::None, 0);
  auto& vss = Panel(RiflesEnum::VSS, RiflesEnum::VSK94, 1000);
  auto& svd = Panel(RiflesEnum::SVD, RiflesEnum::VSS, 2000);
  GlobalVariables::UpdateExperience(300);  // earned before any research was started
  vss.ClickInfo();
  EXPECT_TRUE(Visible("Накопленный опыт (300) перейдёт на неё"));

  Store("currentresearchweapon", static_cast<int>(RiflesEnum::VSS));  // what its research button stores
  vss.RelodAllPanels();
  // The reload moved the waiting 300 into this rifle, 300 of 1000, and emptied the pool, so the
  // same points cannot be counted twice.
  EXPECT_EQ(Progress(vss), "30%");
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), 0);

  // Brings the total to 300 + 500 + 500 = 1300 against a cost of 1000, which leaves 300 over.
  GlobalVariables::UpdateExperience(500);
  GlobalVariables::UpdateExperience(500);
  vss.Reload();  // this panel alone: the others are redrawn with it
  EXPECT_TRUE(vss.IsResearched());
  EXPECT_EQ(Tint(vss), (ostov::Color{1, 1, 1, 1}));
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("VSS"), 1);
  // Completing a rifle also ends its research. With no rifle in work, the 300 left over stays in
  // the pool.
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("currentresearchweapon"), 0);
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), 300) << "what went beyond the cost waits for the next";
  EXPECT_TRUE(CanResearch(svd));
  // The next rifle still shows 0%, because the pool passes to it when its research starts and not
  // before.
  EXPECT_EQ(Progress(svd), "2000(0%)");
}

// The mark that an information window is open is shared by all panels, so a panel that goes away
// with its window open has to clear it.
TEST_F(WeaponPanelTest, OneInformationWindowAtATimeAndNoneLeftBlockedByTheScreen) {
  auto& first = Panel(RiflesEnum::VSS, RiflesEnum::VSK94, 1000);
  auto& second = Panel(RiflesEnum::SVD, RiflesEnum::VSS, 2000);
  first.ClickInfo();
  second.ClickInfo();
  Frame();
  EXPECT_TRUE(WeaponPanelScript::IsShowWindowsForInfo());
  EXPECT_TRUE(Visible("ВСС (Винторез)(не исследовано)"));
  EXPECT_FALSE(Visible("СВД(не исследовано)")) << "a second tap opens no second window";

  // The player leaves with the window open: the next visit of the table is not blocked.
  engine.GetWorld().DestroyNow(first.GetObject());
  // Had the mark stayed set, the click on the other panel below would be ignored like the one
  // above.
  EXPECT_FALSE(WeaponPanelScript::IsShowWindowsForInfo());
  second.ClickInfo();
  EXPECT_TRUE(Visible("СВД(не исследовано)"));
}

// On the table itself every rifle's picture stays whole and uncovered: the panel that can be
// researched lifts its picture above its button, and lays it back once the button is gone.
TEST_F(WeaponPanelTest, TheResearchButtonLeavesTheRiflePictureWhole) {
  engine.GetContent().LoadScene("WeaponTable");
  // Two frames pass before a rectangle is read, giving the panels time to set their buttons and
  // the layout time to follow.
  Frame();
  Frame();
  // Reads a rectangle by its path in the scene. The results are dereferenced unchecked, so a
  // renamed object in the table crashes here instead of failing an expectation.
  const auto rect = [&](const std::string& path) {
    return engine.GetWorld().Find(path, true)->GetComponent<ostov::UiRect>()->LocalRect();
  };
  const std::string vss = "Canvas/Table/Row1/VSS";
  // SVD has no button yet, so its picture has the full height and serves as the measure. It is a
  // copy, and keeps that height after SVD gets a button of its own further down.
  const ostov::Rect tall = rect("Canvas/Table/Row1/SVD/WeaponPanel2/Picture");
  for (WeaponPanelScript* panel : engine.GetWorld().FindAll<WeaponPanelScript>()) {
    // A fresh store has just VSK94 researched, so VSS is the one panel expected to get past this
    // check.
    if (!panel->GetObject().Find("WeaponBotton")->ActiveSelf()) continue;
    EXPECT_EQ(panel->GetObject().Name, "VSS") << "the one rifle the chain offers next";
    const ostov::Rect picture = rect(vss + "/WeaponPanel2/Picture");
    const ostov::Rect button = rect(vss + "/WeaponBotton");
    const ostov::Rect progress = rect(vss + "/WeaponPanel2/CanvasTextExp");
    // y grows downwards: top plus height is the lower edge, which must not pass the top of the
    // button.
    EXPECT_LE(picture.y + picture.h, button.y) << "the picture ends above the button";
    EXPECT_GE(picture.y, progress.y + progress.h) << "and begins below the progress";
    EXPECT_FLOAT_EQ(picture.y, tall.y) << "it keeps its top";
    EXPECT_GE(picture.h, tall.h / 2) << "and most of its height";
  }

  Store("VSS", 1);  // researched: the button moves on to the next rifle
  // Called on one panel, but it redraws the whole table; SVD has to take over the button that VSS
  // loses.
  engine.GetWorld().Find(vss, true)->GetComponent<WeaponPanelScript>()->RelodAllPanels();
  Frame();
  EXPECT_FALSE(engine.GetWorld().Find(vss + "/WeaponBotton", true)->ActiveSelf());
  const ostov::Rect back = rect(vss + "/WeaponPanel2/Picture");
  EXPECT_FLOAT_EQ(back.h, tall.h) << "without its button the picture fills the foot again";
  const ostov::Rect svd = rect("Canvas/Table/Row1/SVD/WeaponPanel2/Picture");
  // The picture of SVD, measured at full height before, must now end above its new button.
  EXPECT_LE(svd.y + svd.h, rect("Canvas/Table/Row1/SVD/WeaponBotton").y);
}

}  // namespace talvorek
