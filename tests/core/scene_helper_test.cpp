/*
 * Runs SceneHelper inside a real World while a fake backend stands in for scene and content
 * loading. A test scripts an operation under its journal label, starts a switch, changes the
 * operation's progress between frames, then compares the loading texts, the journal and the
 * template stores. Time passes only through Frame(), so limits and delays are counted in steps.
 * SceneHelper and GameSettings keep static state that outlives a test, which the fixture resets or
 * restores.
 */
#include "core/scenes/scene_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/scenes/sniper_notification.h"
#include "core/store_fixture.h"
#include "engine/platform/device.h"
#include "engine/platform/notifications.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
// Keeps every text the loading screen was given.
class RecordingSceneHelper : public SceneHelper {
 public:
  std::vector<std::string> Shown;
  // The base call comes first so the label and Progres() behave as in the real service. Equal
  // neighbours are stored once, which keeps the list independent of how many frames a text stayed;
  // a text that returns after another one is listed again.
  void SetProgres(const std::string& text) override {
    SceneHelper::SetProgres(text);
    if (Shown.empty() || Shown.back() != text) Shown.push_back(text);
  }
};

// A template the switch can hand over; only its identity matters here.
TemplateRef Template(int id) {
  // The int's address serves as the template pointer and the owner keeps it alive. Such a
  // reference can be stored and counted, but must not be dereferenced as a template.
  auto owner = std::make_shared<int>(id);
  return TemplateRef(owner, reinterpret_cast<const ostov::Template*>(owner.get()));
}
}  // namespace

// Sets up one running service on a "SceneHelper" object, with the fakes that it talks to. The raw
// pointers to the fakes do not own them.
class SceneHelperTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The raw pointer is taken before the move, because ownership then passes to SceneBackend. It
    // is valid until TearDown installs nullptr.
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    _backend = backend.get();
    SceneBackend::Install(std::move(backend));
    auto device = std::make_unique<ostov::FakeDeviceInfo>();
    device->FreeStorage = 1234;
    ostov::DeviceInfo::Install(std::move(device));
    auto notifications = std::make_unique<ostov::LogNotifications>();
    _notifications = notifications.get();
    ostov::Notifications::Install(std::move(notifications));
    // Both are process-wide and some tests change them, so they are kept here for TearDown to put
    // back.
    _contentKeys = GameSettings::ContentKeys;
    _skyPrefabs = GameSettings::SkyPrefabs;
    // A name left by an earlier test would break the checks that expect it to be empty.
    SceneHelper::LastSceneName.clear();

    _world.CreateScene("Main");
    auto& object = _world.CreateObject("SceneHelper");
    _label = &_world.CreateObject("Text1", &object).AddComponent<ostov::Label>();
    _service = &object.AddComponent<RecordingSceneHelper>();
    _service->Text1 = ostov::Handle<ostov::Label>(_label);
    object.AddComponent<SniperNotification>();
    // The service is up only after a frame has run, so without this step there would be no
    // Instance() for the static calls to reach.
    Frame();
    ASSERT_EQ(SceneHelper::Instance(), _service);
  }
  void TearDown() override {
    GameSettings::ContentKeys = _contentKeys;
    GameSettings::SkyPrefabs = _skyPrefabs;
    SceneBackend::Install(nullptr);
    StoreTest::TearDown();
  }

  void Frame(float seconds = 0.016F) { _world.Step(seconds); }
  // The limit of 200 frames, 3.2 s at the default step, keeps a switch that never ends from
  // hanging the run; the expectations after the call then fail instead.
  void FramesUntilDone(int limit = 200) {
    for (int i = 0; i < limit && !_service->DoneLoading(); ++i) Frame();
  }
  // The loading screen's texts since the last call.
  std::vector<std::string> Shown() { return std::exchange(_service->Shown, {}); }

  ostov::World _world;
  testing::FakeSceneBackend* _backend = nullptr;
  ostov::LogNotifications* _notifications = nullptr;
  RecordingSceneHelper* _service = nullptr;
  ostov::Label* _label = nullptr;
  std::vector<std::string> _contentKeys;
  std::string _skyPrefabs;
};

// Progress is cut, not rounded: 0.999 reads "99%", so "100%" appears only at full progress.
// Content keys left over from a launch are dropped by a switch that asks for no content.
TEST_F(SceneHelperTest, PlainSwitchShowsTruncatedProgressAndRemembersMenus) {
  GameSettings::ContentKeys = {"Tournament"};
  auto scene = _backend->Script("scene AmmoSelect");
  scene->Progress = 0.999F;
  SceneHelper::LoadLevel("AmmoSelect", false);
  EXPECT_TRUE(GameSettings::ContentKeys.empty());
  EXPECT_FALSE(_service->DoneLoading());
  Frame();
  Frame();
  EXPECT_TRUE(scene->ActivationAllowed);
  EXPECT_EQ(_label->Text(), "99%");
  scene->Progress = 1;
  Frame();
  EXPECT_EQ(_service->Progres(), "100%");
  scene->Done = true;
  FramesUntilDone();
  EXPECT_TRUE(_service->DoneLoading());
  EXPECT_EQ(SceneHelper::LastSceneName, "") << "the ammunition screen is no menu to return to";

  SceneHelper::LoadLevel("CampaignSelect", false);
  FramesUntilDone();
  EXPECT_EQ(SceneHelper::LastSceneName, "CampaignSelect");
  EXPECT_EQ(_backend->Journal, (std::vector<std::string>{"load async AmmoSelect", "load async CampaignSelect"}));
}

// The sky and the player rig are requested before the scene itself. The leftover key Kelmor1Scene2
// must not appear in the journal, and only the rig is scripted with a template, hence one entry in
// the player store.
TEST_F(SceneHelperTest, MissionSceneComesWithTheRigAndSkyButNoContentOfTheLastLaunch) {
  GameSettings::ContentKeys = {"Kelmor1Scene2"};
  auto rig = _backend->Script("resource " + GameSettings::PlayerPrefabs);
  rig->Result = Template(2);
  rig->Done = true;
  SceneHelper::LoadMissionLevel("Kelmor0");
  EXPECT_TRUE(GameSettings::ContentKeys.empty());
  FramesUntilDone();
  EXPECT_EQ(_backend->Journal,
            (std::vector<std::string>{"resource " + GameSettings::SkyPrefabs, "resource " + GameSettings::PlayerPrefabs,
                                      "load async Kelmor0"}));
  ASSERT_EQ(SceneHelper::PlayerPrefabStore()->size(), 1U);
  EXPECT_TRUE(SceneHelper::AssetsPrefabStore()->empty());
}

TEST_F(SceneHelperTest, StalledContentFailsAfterThirtySecondsAndReturnsToThePreviousScene) {
  GameSettings::ContentKeys = {"Tournament"};
  auto content = _backend->Script("content Tournament");
  SceneHelper::LoadLevel("TournamentTir", true);
  // Eight steps of 0.5 s use up 4 of the 30 seconds, which leaves the 26 shown.
  for (int i = 0; i < 8; ++i) Frame(0.5F);
  EXPECT_EQ(_service->Progres2(), "Осталось 26 сек");
  EXPECT_EQ(_service->Progres(), "Загрузка ресурсов прервана");
  content->Progress = 0.45F;  // any progress starts the limit again
  Frame(0.5F);
  // The countdown text is gone once progress resumes. The percentage is not the raw progress: 0.45
  // is shown as 50%.
  Frame(0.5F);
  EXPECT_EQ(_service->Progres2(), "");
  EXPECT_EQ(_service->Progres(), "Загрузка ресурсов 50%");

  // Seventy steps are 35 s, enough for a whole new limit of 30 s to run out after the progress
  // above.
  for (int i = 0; i < 70 && !_service->DoneLoading(); ++i) Frame(0.5F);
  const std::string failure = "Неизвестная ошибка. Доступная память 1234 МБ";
  EXPECT_EQ(_service->Progres(), failure);
  // The error text remains available after the switch has ended, so the scene that was returned to
  // can still ask for it.
  EXPECT_EQ(SceneHelper::PendingLoadError(), failure);
  EXPECT_TRUE(_service->DoneLoading());
  EXPECT_EQ(_backend->Journal, (std::vector<std::string>{"content Tournament", "load Main"}))
      << "no previous scene name: back to the menu";
}

TEST_F(SceneHelperTest, ContentObjectThatReportsAnErrorFailsAtOnce) {
  // The scene active when the switch starts is the one a failed load returns to.
  _backend->Active = "TournamentSelect";
  GameSettings::ContentKeys = {"Broken"};
  auto content = _backend->Script("content Broken");
  SceneHelper::LoadLevel("TournamentTir", true);
  // Failed without Done aborts the whole switch within one frame, well before the 30-second limit.
  content->Failed = true;
  Frame();
  EXPECT_EQ(_backend->Journal.back(), "load TournamentSelect");
  EXPECT_TRUE(_service->DoneLoading());
}

TEST_F(SceneHelperTest, TemplatesGoToTheStoreOfTheirRoleAndAreEmptiedAtEverySwitch) {
  GameSettings::ContentKeys = {"Targets", "Missing"};
  // With no sky path only the player is loaded as a resource, so the sky store has to stay empty.
  GameSettings::SkyPrefabs.clear();
  auto targets = _backend->Script("content Targets");
  targets->Result = Template(1);
  targets->Done = true;
  auto missing = _backend->Script("content Missing");
  // Done together with Failed means finished without a result. The switch goes on without this
  // template, unlike an operation that has failed but is not done.
  missing->Done = true;
  missing->Failed = true;
  auto player = _backend->Script("resource " + GameSettings::PlayerPrefabs);
  player->Result = Template(2);
  SceneHelper::LoadLevel("TournamentTir", true);
  player->Progress = 0.5F;
  Frame();
  player->Done = true;
  FramesUntilDone();
  // Content comes first, then the resources, whose text follows the player's progress of 0.5. The
  // empty text appears twice because only neighbouring repeats are merged.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "", "Загрузка ресурсов 0%", "", "Подготовка ресурсов 0%",
                                               "Подготовка ресурсов 50%", "100%"}));
  // A load that completed without success is passed over.
  ASSERT_EQ(SceneHelper::AssetsPrefabStore()->size(), 1U);
  ASSERT_EQ(SceneHelper::PlayerPrefabStore()->size(), 1U);
  EXPECT_TRUE(SceneHelper::EnvironmentSkyStore()->empty()) << "no sky path: the player is no sky";

  SceneHelper::LoadLevel("Main", false);
  // Checked before any frame runs: the stores are emptied by the LoadLevel call itself, not when
  // the new scene arrives.
  EXPECT_TRUE(SceneHelper::PlayerPrefabStore()->empty()) << "nothing of one mode reaches the next scene";
  EXPECT_TRUE(SceneHelper::AssetsPrefabStore()->empty());
  FramesUntilDone();
}

// Unlike a failed content object, a failed content scene keeps its error on screen first. After
// 150 frames (2.4 s) the service still waits; after 210 (3.36 s) it has gone back.
TEST_F(SceneHelperTest, ContentSceneFailureIsShownThenTheServiceGoesBack) {
  _backend->Active = "CampaignSelect";
  auto scene = _backend->Script("content scene Kelmor1");
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  EXPECT_EQ(_service->Progres(), "Загрузка");
  Frame();
  EXPECT_EQ(_service->Progres(), "Загрузка 0%");
  scene->Failed = true;
  Frame();
  const std::string failure = "Загрузка прервана с непредвиденной ошибкой. Доступная память 1234 МБ";
  EXPECT_EQ(_service->Progres(), failure);
  for (int i = 0; i < 150; ++i) Frame();  // 2.4 s: the text stays
  EXPECT_FALSE(_service->DoneLoading());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(_service->DoneLoading());
  EXPECT_EQ(_backend->Journal.back(), "load CampaignSelect");
  EXPECT_EQ(SceneHelper::PendingLoadError(), failure);

  SceneHelper::LoadLevel("Main", false);
  EXPECT_EQ(SceneHelper::PendingLoadError(), "") << "every new switch clears it";
  FramesUntilDone();
}

TEST_F(SceneHelperTest, ContentSceneIsActivatedAndUnloadedBeforeTheNextSwitch) {
  auto scene = _backend->Script("content scene Kelmor1");
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  scene->Progress = 1;
  scene->Done = true;
  FramesUntilDone();
  EXPECT_EQ(_service->Progres(), "100%");
  EXPECT_EQ(SceneHelper::LastSceneName, "") << "a content scene is no menu";

  // Discards the first switch's texts so that the next comparison sees only the second one.
  Shown();
  SceneHelper::LoadLevel("CampaignSelect", false);
  FramesUntilDone();
  // The cleaning text appears because the scene being left came from content, which must be
  // unloaded before the next scene loads.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "Очистка ресурсов 0%", "100%"}));
  // Drops the first two journal entries, so the rest starts with the content scene. This relies on
  // exactly two resource requests coming before it.
  _backend->Journal.erase(_backend->Journal.begin(), _backend->Journal.begin() + 2);  // the player and the sky
  EXPECT_EQ(_backend->Journal, (std::vector<std::string>{"content scene Kelmor1", "activate Kelmor1", "unload Kelmor1",
                                                         "load async CampaignSelect"}));

  // After a plain scene there is nothing to clean.
  SceneHelper::LoadLevel("Main", false);
  FramesUntilDone();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "100%"}));
}

// The service lives in the persistent scene, so unloading "Main" cannot take it along. A scene
// that brings its own copy must not replace the instance already in use.
TEST_F(SceneHelperTest, OneServiceSurvivesSceneChanges) {
  EXPECT_EQ(&_service->GetObject().GetScene(), &_world.PersistentScene());
  auto& second = _world.CreateObject("SceneHelper");
  second.AddComponent<SceneHelper>();
  Frame();
  Frame();
  EXPECT_EQ(SceneHelper::Instance(), _service);
  EXPECT_EQ(_world.PersistentScene().RootCount(), 1) << "the second copy destroyed itself";
  _world.UnloadScene(*_world.FindScene("Main"));
  Frame();
  EXPECT_EQ(SceneHelper::Instance(), _service);
}

TEST_F(SceneHelperTest, SmallIndicatorGivesWayToTheLoadingScreen) {
  auto& small = _world.CreateObject("Waiting", &_service->GetObject());
  small.SetActive(false);
  _service->SmallPreloader = ostov::Handle<ostov::Object>(&small);
  SceneHelper::SmallPerloaderStartStop(true);
  EXPECT_TRUE(small.ActiveSelf());
  SceneHelper::LoadLevel("Main", false);
  // Hidden by the LoadLevel call itself, without waiting for a frame, so the two indicators are
  // not shown together.
  EXPECT_FALSE(small.ActiveSelf());
  FramesUntilDone();
  SceneHelper::SmallPerloaderStartStop(true);
  SceneHelper::SmallPerloaderStartStop(false);
  EXPECT_FALSE(small.ActiveSelf());
}

// Uses no fixture because it needs a state without a service. The call only asks the backend to
// create the prefab; no load is journalled, so the requested switch is not carried out by this
// call.
TEST(SceneHelperWithoutService, LoadLevelCreatesTheServiceAndSwitchesNothing) {
  auto backend = std::make_unique<testing::FakeSceneBackend>();
  auto* fake = backend.get();
  SceneBackend::Install(std::move(backend));
  SceneHelper::LoadLevel("Main", false);
  EXPECT_EQ(fake->Journal, std::vector<std::string>{"create Prefabs/SceneHelper"});
  SceneBackend::Install(nullptr);
}

TEST_F(SceneHelperTest, NotificationChannelAndASinglePollOnAFreshStore) {
  ASSERT_EQ(_notifications->Channels().size(), 1U);
  EXPECT_EQ(_notifications->Channels()[0].Id, "talvorek_channel_id");
  EXPECT_EQ(_notifications->Channels()[0].Name, "Талворек");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store().GetInt("SecureAttack", -1), 0);
  EXPECT_FALSE(_service->IsEnableGetNotification());

  _service->QueueNotification({"Тревога", "Противник у перевала"});
  // 290 steps of 0.1 s stop at 29 s, before the poll; 15 more pass 30 s, and the queued
  // notification is scheduled.
  for (int i = 0; i < 29 * 10; ++i) Frame(0.1F);
  EXPECT_EQ(_notifications->Scheduled(), 0U);
  for (int i = 0; i < 15; ++i) Frame(0.1F);
  EXPECT_EQ(_notifications->Scheduled(), 1U);
  EXPECT_LE(_service->DelayVerifyNotification(), 0) << "one poll, not repeated";

  _notifications->Update(4.9);  // it fires 5 s after the poll
  EXPECT_TRUE(_notifications->Delivered().empty());
  _notifications->Update(0.2);
  ASSERT_EQ(_notifications->Delivered().size(), 1U);
  EXPECT_EQ(_notifications->Delivered()[0].Title, "Тревога");
  EXPECT_EQ(_notifications->Delivered()[0].SmallIcon, "icon_sniper");
}

TEST_F(SceneHelperTest, RepeatingPollsUntilTurnedOff) {
  SceneHelper::EnableNotificationVerify();
  SceneHelper::EnableNotificationOneTime();
  EXPECT_TRUE(_service->IsEnableGetNotification()) << "arming once keeps the repetition";
  // 31 s cover one poll, so a positive delay here can only come from the timer being set again.
  for (int i = 0; i < 310; ++i) Frame(0.1F);
  EXPECT_GT(_service->DelayVerifyNotification(), 0) << "re-armed after its poll";
  SceneHelper::DisableNotificationVerify();
  _service->QueueNotification({"a", "b"});
  // 40 s are longer than one polling interval. Both counts are added because a notification leaves
  // the scheduled ones when it is delivered.
  for (int i = 0; i < 400; ++i) Frame(0.1F);
  EXPECT_EQ(_notifications->Scheduled() + _notifications->Delivered().size(), 0U);

  SceneHelper::SetSurpriceAttack();
  EXPECT_TRUE(SceneHelper::IsSetSurpriceAttack());
  SceneHelper::UnsetSurpriceAttack();
  EXPECT_FALSE(SceneHelper::IsSetSurpriceAttack());
}

}  // namespace talvorek
