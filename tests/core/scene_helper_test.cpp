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
  void SetProgres(const std::string& text) override {
    SceneHelper::SetProgres(text);
    if (Shown.empty() || Shown.back() != text) Shown.push_back(text);
  }
};

// A template the switch can hand over; only its identity matters here.
TemplateRef Template(int id) {
  auto owner = std::make_shared<int>(id);
  return TemplateRef(owner, reinterpret_cast<const ostov::Template*>(owner.get()));
}
}  // namespace

class SceneHelperTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    backend_ = backend.get();
    SceneBackend::Install(std::move(backend));
    auto device = std::make_unique<ostov::FakeDeviceInfo>();
    device->FreeStorage = 1234;
    ostov::DeviceInfo::Install(std::move(device));
    auto notifications = std::make_unique<ostov::LogNotifications>();
    notifications_ = notifications.get();
    ostov::Notifications::Install(std::move(notifications));
    contentKeys_ = GameSettings::ContentKeys;
    skyPrefabs_ = GameSettings::SkyPrefabs;
    SceneHelper::LastSceneName.clear();

    world_.CreateScene("Main");
    auto& object = world_.CreateObject("SceneHelper");
    label_ = &world_.CreateObject("Text1", &object).AddComponent<ostov::Label>();
    service_ = &object.AddComponent<RecordingSceneHelper>();
    service_->Text1 = ostov::Handle<ostov::Label>(label_);
    object.AddComponent<SniperNotification>();
    Frame();
    ASSERT_EQ(SceneHelper::Instance(), service_);
  }
  void TearDown() override {
    GameSettings::ContentKeys = contentKeys_;
    GameSettings::SkyPrefabs = skyPrefabs_;
    SceneBackend::Install(nullptr);
    StoreTest::TearDown();
  }

  void Frame(float seconds = 0.016F) { world_.Step(seconds); }
  void FramesUntilDone(int limit = 200) {
    for (int i = 0; i < limit && !service_->DoneLoading(); ++i) Frame();
  }
  // The loading screen's texts since the last call.
  std::vector<std::string> Shown() { return std::exchange(service_->Shown, {}); }

  ostov::World world_;
  testing::FakeSceneBackend* backend_ = nullptr;
  ostov::LogNotifications* notifications_ = nullptr;
  RecordingSceneHelper* service_ = nullptr;
  ostov::Label* label_ = nullptr;
  std::vector<std::string> contentKeys_;
  std::string skyPrefabs_;
};

TEST_F(SceneHelperTest, PlainSwitchShowsTruncatedProgressAndRemembersMenus) {
  GameSettings::ContentKeys = {"Tournament"};
  auto scene = backend_->Script("scene AmmoSelect");
  scene->Progress = 0.999F;
  SceneHelper::LoadLevel("AmmoSelect", false);
  EXPECT_TRUE(GameSettings::ContentKeys.empty());
  EXPECT_FALSE(service_->DoneLoading());
  Frame();
  Frame();
  EXPECT_TRUE(scene->ActivationAllowed);
  EXPECT_EQ(label_->Text(), "99%");
  scene->Progress = 1;
  Frame();
  EXPECT_EQ(service_->Progres(), "100%");
  scene->Done = true;
  FramesUntilDone();
  EXPECT_TRUE(service_->DoneLoading());
  EXPECT_EQ(SceneHelper::LastSceneName, "") << "the ammunition screen is no menu to return to";

  SceneHelper::LoadLevel("CampaignSelect", false);
  FramesUntilDone();
  EXPECT_EQ(SceneHelper::LastSceneName, "CampaignSelect");
  EXPECT_EQ(backend_->Journal, (std::vector<std::string>{"load async AmmoSelect", "load async CampaignSelect"}));
}

TEST_F(SceneHelperTest, StalledContentFailsAfterThirtySecondsAndReturnsToThePreviousScene) {
  GameSettings::ContentKeys = {"Tournament"};
  auto content = backend_->Script("content Tournament");
  SceneHelper::LoadLevel("TournamentTir", true);
  for (int i = 0; i < 8; ++i) Frame(0.5F);
  EXPECT_EQ(service_->Progres2(), "Осталось 26 сек");
  EXPECT_EQ(service_->Progres(), "Загрузка ресурсов прервана");
  content->Progress = 0.45F;  // any progress starts the limit again
  Frame(0.5F);
  Frame(0.5F);
  EXPECT_EQ(service_->Progres2(), "");
  EXPECT_EQ(service_->Progres(), "Загрузка ресурсов 50%");

  for (int i = 0; i < 70 && !service_->DoneLoading(); ++i) Frame(0.5F);
  const std::string failure = "Неизвестная ошибка. Доступная память 1234 МБ";
  EXPECT_EQ(service_->Progres(), failure);
  EXPECT_EQ(SceneHelper::PendingLoadError(), failure);
  EXPECT_TRUE(service_->DoneLoading());
  EXPECT_EQ(backend_->Journal, (std::vector<std::string>{"content Tournament", "load Main"}))
      << "no previous scene name: back to the menu";
}

TEST_F(SceneHelperTest, ContentObjectThatReportsAnErrorFailsAtOnce) {
  backend_->Active = "TournamentSelect";
  GameSettings::ContentKeys = {"Broken"};
  auto content = backend_->Script("content Broken");
  SceneHelper::LoadLevel("TournamentTir", true);
  content->Failed = true;
  Frame();
  EXPECT_EQ(backend_->Journal.back(), "load TournamentSelect");
  EXPECT_TRUE(service_->DoneLoading());
}

TEST_F(SceneHelperTest, TemplatesGoToTheStoreOfTheirRoleAndAreEmptiedAtEverySwitch) {
  GameSettings::ContentKeys = {"Targets", "Missing"};
  GameSettings::SkyPrefabs.clear();
  auto targets = backend_->Script("content Targets");
  targets->Result = Template(1);
  targets->Done = true;
  auto missing = backend_->Script("content Missing");
  missing->Done = true;
  missing->Failed = true;
  auto player = backend_->Script("resource " + GameSettings::PlayerPrefabs);
  player->Result = Template(2);
  SceneHelper::LoadLevel("TournamentTir", true);
  player->Progress = 0.5F;
  Frame();
  player->Done = true;
  FramesUntilDone();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "", "Загрузка ресурсов 0%", "", "Подготовка ресурсов 0%",
                                               "Подготовка ресурсов 50%", "100%"}));
  // A load that completed without success is passed over.
  ASSERT_EQ(SceneHelper::AssetsPrefabStore()->size(), 1U);
  ASSERT_EQ(SceneHelper::PlayerPrefabStore()->size(), 1U);
  EXPECT_TRUE(SceneHelper::EnvironmentSkyStore()->empty()) << "no sky path: the player is no sky";

  SceneHelper::LoadLevel("Main", false);
  EXPECT_TRUE(SceneHelper::PlayerPrefabStore()->empty()) << "nothing of one mode reaches the next scene";
  EXPECT_TRUE(SceneHelper::AssetsPrefabStore()->empty());
  FramesUntilDone();
}

TEST_F(SceneHelperTest, ContentSceneFailureIsShownThenTheServiceGoesBack) {
  backend_->Active = "CampaignSelect";
  auto scene = backend_->Script("content scene Kelmor1");
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  EXPECT_EQ(service_->Progres(), "Загрузка");
  Frame();
  EXPECT_EQ(service_->Progres(), "Загрузка 0%");
  scene->Failed = true;
  Frame();
  const std::string failure = "Загрузка прервана с непредвиденной ошибкой. Доступная память 1234 МБ";
  EXPECT_EQ(service_->Progres(), failure);
  for (int i = 0; i < 150; ++i) Frame();  // 2.4 s: the text stays
  EXPECT_FALSE(service_->DoneLoading());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(service_->DoneLoading());
  EXPECT_EQ(backend_->Journal.back(), "load CampaignSelect");
  EXPECT_EQ(SceneHelper::PendingLoadError(), failure);

  SceneHelper::LoadLevel("Main", false);
  EXPECT_EQ(SceneHelper::PendingLoadError(), "") << "every new switch clears it";
  FramesUntilDone();
}

TEST_F(SceneHelperTest, ContentSceneIsActivatedAndUnloadedBeforeTheNextSwitch) {
  auto scene = backend_->Script("content scene Kelmor1");
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  scene->Progress = 1;
  scene->Done = true;
  FramesUntilDone();
  EXPECT_EQ(service_->Progres(), "100%");
  EXPECT_EQ(SceneHelper::LastSceneName, "") << "a content scene is no menu";

  Shown();
  SceneHelper::LoadLevel("CampaignSelect", false);
  FramesUntilDone();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "Очистка ресурсов 0%", "100%"}));
  backend_->Journal.erase(backend_->Journal.begin(), backend_->Journal.begin() + 2);  // the player and the sky
  EXPECT_EQ(backend_->Journal, (std::vector<std::string>{"content scene Kelmor1", "activate Kelmor1", "unload Kelmor1",
                                                         "load async CampaignSelect"}));

  // After a plain scene there is nothing to clean.
  SceneHelper::LoadLevel("Main", false);
  FramesUntilDone();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0%", "100%"}));
}

TEST_F(SceneHelperTest, OneServiceSurvivesSceneChanges) {
  EXPECT_EQ(&service_->GetObject().GetScene(), &world_.PersistentScene());
  auto& second = world_.CreateObject("SceneHelper");
  second.AddComponent<SceneHelper>();
  Frame();
  Frame();
  EXPECT_EQ(SceneHelper::Instance(), service_);
  EXPECT_EQ(world_.PersistentScene().RootCount(), 1) << "the second copy destroyed itself";
  world_.UnloadScene(*world_.FindScene("Main"));
  Frame();
  EXPECT_EQ(SceneHelper::Instance(), service_);
}

TEST_F(SceneHelperTest, SmallIndicatorGivesWayToTheLoadingScreen) {
  auto& small = world_.CreateObject("Waiting", &service_->GetObject());
  small.SetActive(false);
  service_->SmallPreloader = ostov::Handle<ostov::Object>(&small);
  SceneHelper::SmallPerloaderStartStop(true);
  EXPECT_TRUE(small.ActiveSelf());
  SceneHelper::LoadLevel("Main", false);
  EXPECT_FALSE(small.ActiveSelf());
  FramesUntilDone();
  SceneHelper::SmallPerloaderStartStop(true);
  SceneHelper::SmallPerloaderStartStop(false);
  EXPECT_FALSE(small.ActiveSelf());
}

TEST(SceneHelperWithoutService, LoadLevelCreatesTheServiceAndSwitchesNothing) {
  auto backend = std::make_unique<testing::FakeSceneBackend>();
  auto* fake = backend.get();
  SceneBackend::Install(std::move(backend));
  SceneHelper::LoadLevel("Main", false);
  EXPECT_EQ(fake->Journal, std::vector<std::string>{"create Prefabs/SceneHelper"});
  SceneBackend::Install(nullptr);
}

TEST_F(SceneHelperTest, NotificationChannelAndASinglePollOnAFreshStore) {
  ASSERT_EQ(notifications_->Channels().size(), 1U);
  EXPECT_EQ(notifications_->Channels()[0].Id, "talvorek_channel_id");
  EXPECT_EQ(notifications_->Channels()[0].Name, "Талворек");
  EXPECT_EQ(Store().GetInt("SecureAttack", -1), 0);
  EXPECT_FALSE(service_->IsEnableGetNotification());

  service_->QueueNotification({"Тревога", "Противник у перевала"});
  for (int i = 0; i < 29 * 10; ++i) Frame(0.1F);
  EXPECT_EQ(notifications_->Scheduled(), 0U);
  for (int i = 0; i < 15; ++i) Frame(0.1F);
  EXPECT_EQ(notifications_->Scheduled(), 1U);
  EXPECT_LE(service_->DelayVerifyNotification(), 0) << "one poll, not repeated";

  notifications_->Update(4.9);  // it fires 5 s after the poll
  EXPECT_TRUE(notifications_->Delivered().empty());
  notifications_->Update(0.2);
  ASSERT_EQ(notifications_->Delivered().size(), 1U);
  EXPECT_EQ(notifications_->Delivered()[0].Title, "Тревога");
  EXPECT_EQ(notifications_->Delivered()[0].SmallIcon, "icon_sniper");
}

TEST_F(SceneHelperTest, RepeatingPollsUntilTurnedOff) {
  SceneHelper::EnableNotificationVerify();
  SceneHelper::EnableNotificationOneTime();
  EXPECT_TRUE(service_->IsEnableGetNotification()) << "arming once keeps the repetition";
  for (int i = 0; i < 310; ++i) Frame(0.1F);
  EXPECT_GT(service_->DelayVerifyNotification(), 0) << "re-armed after its poll";
  SceneHelper::DisableNotificationVerify();
  service_->QueueNotification({"a", "b"});
  for (int i = 0; i < 400; ++i) Frame(0.1F);
  EXPECT_EQ(notifications_->Scheduled() + notifications_->Delivered().size(), 0U);

  SceneHelper::SetSurpriceAttack();
  EXPECT_TRUE(SceneHelper::IsSetSurpriceAttack());
  SceneHelper::UnsetSurpriceAttack();
  EXPECT_FALSE(SceneHelper::IsSetSurpriceAttack());
}

}  // namespace talvorek
