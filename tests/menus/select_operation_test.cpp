/*
 * Opens the operation-selection screen in a test world and checks what a choice leads to: a scene
 * load, a notice to the player, or nothing. A launch runs in two halves. The start button or
 * Click() records the choice in process-wide statics and asks for the loadout scene, then
 * ClickAfterSelectAmmo() picks it up again from GameSettings::ClickDirection and loads the map or
 * its content package. The fake scene backend keeps the loads as a list of strings, so comparing
 * the whole list also proves that nothing else was started. Entry limits, campaign levels and the
 * rating counter go through the preferences, which must be filled before the screen that reads
 * them is opened.
 */
#include "menus/select_operation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ballistics/bullets/catalogue.h"
#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/messages/message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "core/window_fixture.h"
#include "engine/platform/http.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/ammo_panel.h"
#include "menus/operation_info.h"
#include "menus/register.h"
#include "menus/statistic_client.h"
#include "menus/voite_counter.h"
#include "sport/messages/tournament_type.h"
#include "sport/network_verify.h"
#include "sport/participation_limit.h"
#include "sport/sport_shoting.h"
#include "sport/tournament_state.h"

namespace talvorek {

namespace {

// The hour is always noon, so two calls with the same date give the same value and the cases
// differ by calendar day alone.
ostov::Date Day(int year, int month, int day) { return {.Year = year, .Month = month, .Day = day, .Hour = 12}; }

using Op = SelectOperationScript::TypeDirector;
using Act = SelectOperationScript::ClickDirection;

// Gives a test its own preferences, scene backend and pinned date. The rest of the state under
// test is static and outlives the engine, so the destructor has to put it back.
class SelectOperationTest : public testing::WindowTest {
 protected:
  SelectOperationTest() {
    // A local static is initialised once per process, while this constructor runs for each test;
    // the menu types are therefore registered a single time in the shared registry.
    static const bool registered = [] {
      menus::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    // An empty store for each test: a tournament entry or a completed level saved by one test
    // would otherwise lock or unlock things in the next.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. It does not own
    // the backend, and is good until the destructor installs another one.
    _backend = backend.get();
    SceneBackend::Install(std::move(backend));
    engine.GetWorld().CreateObject("SceneHelper").AddComponent<SceneHelper>();
    // Wednesday of ISO week 11 of 2026. Tests that store an earlier entry choose its date relative
    // to this day.
    ostov::Calendar::Pin(Day(2026, 3, 11));
  }
  // Hands back the real calendar and clears the statics that a click writes. WeaponState is not in
  // this list, so a test that changes IsNight restores it itself.
  ~SelectOperationTest() override {
    ostov::Calendar::Pin(std::nullopt);
    SceneBackend::Install(nullptr);
    GameSettings::ContentKeys.clear();
    GameSettings::AllowingRifles = AllowingRifles::None;
    GameSettings::ClickDirection = 0;
    VoiteCounter::IsVerifyVoiteAfterGame = false;
    VoiteCounter::StorePageAddress.clear();
    SportShoting::Level = 0;
    AmmoPanel::Default();
  }

  // Builds a screen with bare toggles and runs one frame, so that its opening logic is done by the
  // time it is returned. The mode and the handles are set before that frame because the locks and
  // the opening choice are read right after it. A second call adds another screen and leaves the
  // earlier one in the world.
  SelectOperationScript& Screen(bool campaign = false) {
    auto& object = engine.GetWorld().CreateObject("Screen");
    object.AddComponent<ostov::UiRect>();
    auto& screen = object.AddComponent<SelectOperationScript>();
    screen.IsRealToggle = campaign;
    // Pointers to members let one loop fill eight handles. PracticeShoting2Toggle is not among
    // them; the test that needs it assigns its own.
    for (auto field :
         {&SelectOperationScript::FabriqToggle, &SelectOperationScript::FabriqNextToggle,
          &SelectOperationScript::FabriqNext2Toggle, &SelectOperationScript::BerkinoBoilerLevelToggle,
          &SelectOperationScript::BerkinoBlockPostLevelToggle, &SelectOperationScript::BerkinoBlockPostLevel2Toggle,
          &SelectOperationScript::FClassTreningToggle, &SelectOperationScript::Becnhrest500Toggle}) {
      auto& toggle = engine.GetWorld().CreateObject("Toggle").AddComponent<ostov::Toggle>();
      screen.*field = ostov::Handle<ostov::Toggle>(&toggle);
    }
    Frame();
    return screen;
  }
  std::vector<std::string> Loads() const { return _backend->SceneLoads(); }
  // Counts the message windows that exist now, so a destroyed one drops out after the next frame.
  std::vector<Message*> Windows() { return engine.GetWorld().FindAll<Message>(); }

  testing::FakeSceneBackend* _backend = nullptr;
};

}  // namespace

// The entry limits compare the stored period with today's; a week goes with its own ISO year.
TEST(ParticipationLimitTest, AdmitsOnlyInALaterPeriod) {
  struct Case {
    LimitPeriod period;
    ostov::Date entered;  // nothing stored when Year is 0
    ostov::Date tried;
    bool admitted;
  };
  // The cases show that the calendar period counts, not the time elapsed: 1 to 31 March is refused
  // after thirty days, 31 March to 1 April is admitted after one. 5 January 2026 and 4 January
  // 2027 are Mondays, where a new ISO week opens. From 1 January to 1 June 2027 the week number
  // drops from 53 to 22, so the number alone would refuse; the ISO year going from 2026 to 2027 is
  // what admits.
  const std::vector<Case> cases = {
      {LimitPeriod::Day, {.Year = 0}, Day(2026, 3, 11), true},
      {LimitPeriod::Day, Day(2026, 3, 11), Day(2026, 3, 11), false},
      {LimitPeriod::Day, Day(2025, 12, 31), Day(2026, 1, 1), true},
      {LimitPeriod::Month, Day(2026, 3, 1), Day(2026, 3, 31), false},
      {LimitPeriod::Month, Day(2026, 3, 31), Day(2026, 4, 1), true},
      // 29 December 2025 is in week 1 of 2026: the same week as 1 January 2026.
      {LimitPeriod::Week, Day(2025, 12, 29), Day(2025, 12, 31), false},
      {LimitPeriod::Week, Day(2025, 12, 29), Day(2026, 1, 1), false},
      {LimitPeriod::Week, Day(2025, 12, 29), Day(2026, 1, 5), true},
      // 1 January 2027 is in week 53 of 2026; the next week opens again.
      {LimitPeriod::Week, Day(2027, 1, 1), Day(2027, 1, 3), false},
      {LimitPeriod::Week, Day(2027, 1, 1), Day(2027, 1, 4), true},
      {LimitPeriod::Week, Day(2027, 1, 1), Day(2027, 6, 1), true},
      // A clock set back a year refuses.
      {LimitPeriod::Day, Day(2026, 3, 11), Day(2025, 6, 1), false},
  };
  for (const Case& c : cases) {
    // All cases use the same two keys, so without a new store an entry left by one case would
    // decide the next. The first case depends on this too, since it stores nothing and expects to
    // be admitted.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    const ParticipationLimit limit{c.period, "Period", "Year"};
    if (c.entered.Year != 0) limit.Store(c.entered);
    EXPECT_EQ(limit.IsAdmitted(c.tried), c.admitted)
        << c.entered.Year << "-" << c.entered.Month << "-" << c.entered.Day << " then " << c.tried.Year << "-"
        << c.tried.Month << "-" << c.tried.Day;
  }
}

// Opens one campaign screen before and one after saving progress, since the locks are worked out
// from the stored levels when a screen opens.
TEST_F(SelectOperationTest, CampaignLocksFollowTheCompletedLevels) {
  auto& fresh = Screen(true);
  EXPECT_TRUE(fresh.FabriqToggle->Interactable());
  EXPECT_FALSE(fresh.FabriqNextToggle->Interactable());
  EXPECT_FALSE(fresh.BerkinoBoilerLevelToggle->Interactable());
  EXPECT_FALSE(fresh.BerkinoBlockPostLevel2Toggle->Interactable());

  LevelsPrefs levels;
  levels.Load();
  // at() does not create a missing key, so Load() must already have put both levels in the map,
  // even from an empty store.
  levels.Levels.at("Kelmor0") = 1;
  levels.Levels.at("Kelmor1") = 1;
  levels.Save();
  auto& later = Screen(true);
  EXPECT_TRUE(later.FabriqNextToggle->Interactable());
  EXPECT_FALSE(later.FabriqNext2Toggle->Interactable()) << "it also needs Kelmor12";
  EXPECT_TRUE(later.BerkinoBoilerLevelToggle->Interactable());
  EXPECT_FALSE(later.BerkinoBlockPostLevelToggle->Interactable());
}

// Covers both openings: a screen with no toggle on, where the start button must do nothing, and
// one whose toggle is already on before its first frame.
TEST_F(SelectOperationTest, TheStartButtonLaunchesTheEntryTheScreenOpensWithAndNothingWithoutOne) {
  auto& bare = Screen();
  bare.CleclLevel();
  Frame();
  EXPECT_TRUE(Loads().empty()) << "with nothing chosen nothing is launched";

  // Built by hand, because Screen() runs its frame before returning and this toggle has to be on,
  // wired and assigned by then.
  auto& object = engine.GetWorld().CreateObject("Practice");
  object.AddComponent<ostov::UiRect>();
  auto& screen = object.AddComponent<SelectOperationScript>();
  screen.IsRealToggle = true;
  auto& first = engine.GetWorld().CreateObject("PracticeShoting2").AddComponent<ostov::Toggle>();
  // Switched on silently and before the listener is attached, so the choice checked below has to
  // come from the screen's own opening and not from this assignment.
  first.SetIsOnWithoutNotify(true);
  first.OnValueChanged.AddListener([&screen](bool) { screen.PracticeShoting2(); });
  screen.PracticeShoting2Toggle = ostov::Handle<ostov::Toggle>(&first);
  Frame();
  EXPECT_EQ(screen.thenSelectOperationClick, Act::PracticeShoting2) << "the tile that is on is chosen";
  screen.CleclLevel();
  Frame();
  // The list holds a single load, which also confirms that the press on the bare screen did not
  // start one late.
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async AmmoSelect"});
}

TEST_F(SelectOperationTest, ChoosingAnOperationSetsWhatTheStartButtonLaunches) {
  auto& screen = Screen();
  screen.Becnhrest500Toggle->SetIsOn(true);
  // Screen() attaches no listener to its toggles, so the test calls the handler itself after
  // switching the toggle on.
  screen.Benchrest500();
  EXPECT_EQ(screen.thenSelectOperationClick, Act::Benchrest500);
  EXPECT_EQ(screen.SelectOperationClick(), Op::Benchrest500);

  screen.CleclLevel();
  Frame();
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async AmmoSelect"});
  // The stored direction is the second half of the launch, BenchrestReal, and no longer says which
  // match was chosen. That is kept apart in TournamentState::BenchrestType, so both must be set
  // before the loadout screen opens.
  EXPECT_EQ(GameSettings::ClickDirection, static_cast<int>(Act::BenchrestReal));
  EXPECT_EQ(TournamentState::BenchrestType, BenchrestType::Benchrest500);
  EXPECT_EQ(static_cast<int>(GameSettings::AllowingRifles), 1920);
  EXPECT_FALSE(AmmoPanel::IsAllowGlushitel) << "matches forbid the extras";
  EXPECT_EQ(WeaponState::Current338LapuaMagBullet->Name(), NoslerAccubond225Gr().Name());
}

TEST_F(SelectOperationTest, TheLoadoutScreenFinishesThePendingLaunch) {
  auto& screen = Screen();
  // Stands in for the first half of the launch: this value is what the start button leaves behind
  // for a benchrest match.
  GameSettings::ClickDirection = static_cast<int>(Act::BenchrestReal);
  screen.ClickAfterSelectAmmo();
  // Loading goes on over several frames. Just the front entry is compared, which fixes the order:
  // the content package is asked for before anything else.
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_FALSE(Loads().empty());
  EXPECT_EQ(Loads().front(), "content Benchrest") << "the scenario of the match comes with the package";
  EXPECT_EQ(GameSettings::ContentKeys, std::vector<std::string>{"Benchrest"});
  EXPECT_EQ(WeaponState::CurrentMeteoType, MeteoEnum::MeteoWithBallisticCalc);
}

// Here the whole load list is the map itself, with no content entry before it, unlike the
// benchrest match.
TEST_F(SelectOperationTest, TheNetworkMapKeepsTheKitChosenInTheLoadout) {
  auto& screen = Screen();
  WeaponState::IsNight = true;
  GameSettings::ClickDirection = static_cast<int>(Act::OilFactoryNetwork);
  screen.ClickAfterSelectAmmo();
  Frame();
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async Kelmor0Network"});
  EXPECT_TRUE(WeaponState::IsNight) << "the night sight just fitted goes with the player";
  // The fixture does not reset WeaponState, so the flag would stay on for the tests that follow.
  WeaponState::IsNight = false;
}

TEST_F(SelectOperationTest, ARefusedEntryShowsWhyAndLoadsNothing) {
  // Tuesday 10 March and the pinned Wednesday fall in the same ISO week, so the limit refuses. The
  // two keys must be the ones the screen uses for this match, or the entry would go unseen and the
  // click would launch.
  ParticipationLimit{LimitPeriod::Week, "Benchrest700_Week", "Benchrest700_YearWeek"}.Store(Day(2026, 3, 10));
  auto& screen = Screen();
  screen.Click(static_cast<int>(Act::Benchrest700));
  Frame();
  EXPECT_TRUE(Loads().empty());
  // ASSERT ends the test here if no window came up; with EXPECT the next line would index an empty
  // vector.
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Content->Text(), "На этой неделе вы уже участвовали в турнире.");
  EXPECT_FALSE(AmmoPanel::IsAllowNight) << "the extras were forbidden before the test";
}

// Follows a practice course through both halves. After the click ClickDirection holds the common
// PracticeShotingReal, so the course number has to travel elsewhere: Level is 2, and the content
// key ends in the same 2.
TEST_F(SelectOperationTest, PracticeCoursesOfferTheirRifles) {
  auto& screen = Screen();
  screen.Click(static_cast<int>(Act::PracticeShoting2));
  Frame();
  EXPECT_EQ(SportShoting::Level, 2);
  EXPECT_EQ(static_cast<int>(GameSettings::AllowingRifles), 108);
  EXPECT_EQ(GameSettings::ClickDirection, static_cast<int>(Act::PracticeShotingReal));
  screen.ClickAfterSelectAmmo();
  Frame();
  EXPECT_EQ(GameSettings::ContentKeys, std::vector<std::string>{"PracticeShoting2"});
}

// Relies on the installed HTTP client having no way out. The tests that install a different client
// put a plain FakeHttpClient back at the end for this reason.
TEST_F(SelectOperationTest, TheNetworkMapNeedsTheInternet) {
  auto& screen = Screen();
  screen.Click(static_cast<int>(Act::OilFactoryNetworkSelectWeapon));
  Frame();
  EXPECT_TRUE(Loads().empty());
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Content->Text(), "Не удалось подключиться к сети. Проверьте сетевые настройки.");
  // The first notice is removed and a frame run to complete the removal, so the one window counted
  // at the end is a new one, opened by the second click.
  engine.GetWorld().Destroy(Windows()[0]->GetObject());
  Frame();
  screen.Click(static_cast<int>(Act::OilFactoryNetworkSelectWeapon));
  Frame();
  EXPECT_EQ(Windows().size(), 1U) << "refused, the button works again";
}

TEST_F(SelectOperationTest, AnInternetCheckThatBreaksDownCountsAsOffline) {
  // A client that reports a way out and then fails to even start the request.
  struct Broken : ostov::HttpClient {
    // Throws inside the call instead of reporting through the callback, so the callback never runs
    // and the caller has to turn the exception into a refusal itself.
    void Get(const std::string&, std::function<void(const ostov::HttpResponse&)>, double) override {
      throw std::runtime_error("no sockets");
    }
    // Must be true: otherwise the check could stop at reachability and Get() would not be tried.
    bool IsNetworkReachable() const override { return true; }
  };
  ostov::HttpClient::Install(std::make_unique<Broken>());
  auto& screen = Screen();
  screen.Click(static_cast<int>(Act::OilFactoryNetworkSelectWeapon));
  Frame();
  EXPECT_TRUE(Loads().empty());
  ASSERT_EQ(Windows().size(), 1U) << "the player hears why nothing starts";
  EXPECT_EQ(Windows()[0]->Content->Text(), "Не удалось подключиться к сети. Проверьте сетевые настройки.");
  ostov::HttpClient::Install(std::make_unique<ostov::FakeHttpClient>());
}

TEST_F(SelectOperationTest, ASecondPressWhileTheInternetCheckWaitsLaunchesNothingMore) {
  auto http = std::make_unique<ostov::FakeHttpClient>();
  // Both are needed for the check to succeed: the network has to look reachable and the probe
  // address has to answer.
  http->Reachable = true;
  http->Answers[NetworkVerify::ProbeAddress] = {200, "up", ""};
  // Kept to read the request list later. It points into the installed client, so it must not be
  // used after the last line replaces that client.
  auto* fake = http.get();
  ostov::HttpClient::Install(std::move(http));
  auto& screen = Screen();
  screen.Click(static_cast<int>(Act::OilFactoryNetworkSelectWeapon));
  // Pressed again with no frame in between, while the first check is still waiting for its answer.
  screen.Click(static_cast<int>(Act::OilFactoryNetworkSelectWeapon));
  // Ten rounds leave time for the answer to come through the queue and for a second launch to show
  // itself, if there were one.
  for (int i = 0; i < 10; ++i) {
    Frame();
    ostov::MainThreadQueue::Shared().Drain();  // the answer arrives as the platform hands it on
  }
  EXPECT_EQ(fake->Requests.size(), 1U);
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async AmmoSelect"});
  ostov::HttpClient::Install(std::make_unique<ostov::FakeHttpClient>());
}

// Reuses one description panel for three choices, hiding and showing it in between, because the
// panel takes over the current choice when it becomes active.
TEST_F(SelectOperationTest, DescriptionFollowsTheChosenOperation) {
  auto& screen = Screen();
  auto& panel = engine.GetWorld().CreateObject("Panel");
  auto& label = engine.GetWorld().CreateObject("Info").AddComponent<ostov::Label>();
  auto& button = engine.GetWorld().CreateObject("Board");
  // Deactivated before the component is added, so OperationInfo does not come alive until its
  // three handles are set.
  panel.SetActive(false);
  auto& info = panel.AddComponent<OperationInfo>();
  info.SelectScrip = ostov::Handle<SelectOperationScript>(&screen);
  info.Info = ostov::Handle<ostov::Label>(&label);
  info.StatisticButton = ostov::Handle<ostov::Object>(&button);

  screen.Becnhrest500Toggle->SetIsOn(true);
  screen.Benchrest500();
  panel.SetActive(true);
  EXPECT_EQ(label.Text(), "Еженедельный турнир по бенчресту на дальность 500 метров.");
  EXPECT_TRUE(button.ActiveSelf());
  // Showing the panel also sets the static mode that the statistics screen reads when it opens, so
  // the board button leads to the right board.
  EXPECT_EQ(StatisticClient::ShowStatistic, StatisticClient::TypeStatistic::Benchrest500);

  panel.SetActive(false);
  screen.FClassTreningToggle->SetIsOn(true);
  screen.FClassTrening();
  panel.SetActive(true);
  EXPECT_FALSE(button.ActiveSelf()) << "the trainer has no board";
  // The mode left by the benchrest choice must be replaced, or the statistics screen would still
  // open that match's board.
  EXPECT_EQ(StatisticClient::ShowStatistic, StatisticClient::TypeStatistic::None);

  panel.SetActive(false);
  // Motor() takes the operation by number and so needs no toggle. The label has to be emptied, as
  // it is the same one that showed the earlier text.
  screen.Motor(static_cast<int>(Op::Fabriq));
  panel.SetActive(true);
  EXPECT_EQ(label.Text(), "") << "a campaign operation has no description";
}

// Goes through three stores in turn: no store page, a page with a negative count, and a count at
// the top of the int range.
TEST_F(SelectOperationTest, TheRatingPromptComesOnTheFifthReturnWhenThereIsAStorePage) {
  VoiteCounter::StorePageAddress.clear();
  for (int ret = 1; ret <= 5; ++ret) {
    // Marks the next opening as a return from a game. It is set again before each screen, so every
    // pass counts as a return of its own.
    VoiteCounter::IsVerifyVoiteAfterGame = true;
    EXPECT_FALSE(Screen()._isMessVoite) << "no page to rate on, no prompt; return " << ret;
  }
  EXPECT_FALSE(VoiteCounter().IsVoite());
  // The returns are counted even though no prompt could be shown.
  EXPECT_EQ(VoiteCounter().VoiteCounterLoad(), 5);

  ostov::Preferences::Shared().DeleteAll();
  VoiteCounter::StorePageAddress = "https://store.invalid/talvorek";
  // The count is kept as a string. Taken as it stands, -3 would reach just 2 after five returns;
  // the prompt still comes on the fifth, so a negative count starts from zero.
  ostov::Preferences::Shared().SetString("VoiteCounter", "-3");
  for (int ret = 1; ret <= 5; ++ret) {
    VoiteCounter::IsVerifyVoiteAfterGame = true;
    auto& screen = Screen();
    EXPECT_EQ(screen._isMessVoite, ret == 5) << "return " << ret;
  }
  // Answers the prompt opened by the last pass of the loop; this is what marks the game as rated.
  Tap("Ok");
  EXPECT_TRUE(VoiteCounter().IsVoite());
  const int counted = VoiteCounter().VoiteCounterLoad();
  VoiteCounter::IsVerifyVoiteAfterGame = true;
  Screen();
  EXPECT_EQ(VoiteCounter().VoiteCounterLoad(), counted) << "no more counting once rated";

  // Clears the rated mark as well, so counting is on again. Adding one to 2147483647 would
  // overflow a 32-bit int, and the count must stay where it is.
  ostov::Preferences::Shared().DeleteAll();
  ostov::Preferences::Shared().SetString("VoiteCounter", "2147483647");  // a damaged count
  VoiteCounter::IsVerifyVoiteAfterGame = true;
  Screen();
  EXPECT_EQ(VoiteCounter().VoiteCounterLoad(), 2147483647);
}

// Each silhouette match opens its own board: the daily match the daily one, the monthly the monthly.
TEST_F(SelectOperationTest, SilhouetteMatchesOpenTheirOwnBoards) {
  auto& screen = Screen();
  auto& panel = engine.GetWorld().CreateObject("Panel");
  panel.SetActive(false);
  // Info and StatisticButton are left unset, so the panel must cope with both handles being empty.
  auto& info = panel.AddComponent<OperationInfo>();
  info.SelectScrip = ostov::Handle<SelectOperationScript>(&screen);
  const std::vector<std::pair<Op, TournamentType>> cases = {
      {Op::SilhouetteLong, TournamentType::SilhouetteLong},
      {Op::SilhouetteShort, TournamentType::SilhouetteShort},
      {Op::SilhouetteLongMonth, TournamentType::SilhouetteLongMonth},
      {Op::SilhouetteShortMonth, TournamentType::SilhouetteShortMonth}};
  for (const auto& [op, kind] : cases) {
    // Sets the choice directly, with no toggle or handler, so the loop tests just the step from
    // operation to board.
    screen.clickType = op;
    panel.SetActive(true);
    // Compared through BoardOf(), as the names of modes and boards do not line up: the mode
    // SilhouetteLong belongs to the board SilhouetteLongMonth.
    const auto board = StatisticClient::BoardOf(StatisticClient::ShowStatistic);
    ASSERT_TRUE(board.has_value()) << static_cast<int>(op);
    EXPECT_EQ(board->Kind, kind) << static_cast<int>(op);
    // Hidden again so that the next SetActive(true) is a real change and makes the panel read the
    // new operation.
    panel.SetActive(false);
  }
}

}  // namespace talvorek
