/*
 * Opens the menu scene against a fake device, a fake games service and preferences held in memory,
 * then checks its labels, the loading of options, the low-memory warning and the sign-in. The
 * fixture installs the fakes and clears what the menu remembers in statics. A test must set the
 * fakes up before it calls OpenMenu, because the menu's start-up work runs in the frame that call
 * makes. Waiting is simulated by running frames of a sixtieth of a second.
 */
#include "core/startup/main_scene_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_settings.h"
#include "core/messages/message.h"
#include "core/prefs/settings_records.h"
#include "core/startup/start_up_rules.h"
#include "core/store_fixture.h"
#include "core/window_fixture.h"
#include "engine/platform/device.h"
#include "engine/platform/games_service.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
class MainSceneSettingsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    // What has been loaded or shown in this run is kept in statics that outlive a test, so it is
    // forgotten here and at the end of set-up; otherwise the result would depend on the order of
    // the tests.
    GameSettingsPrefs::ForgetLoad();
    _options = OptionsSnapshot::Take();
    auto device = std::make_unique<ostov::FakeDeviceInfo>();
    // Install takes ownership, so the plain pointer is kept before the move to let tests change
    // the fake later.
    _device = device.get();
    _device->Version = "0.1.0";
    ostov::DeviceInfo::Install(std::move(device));
    auto games = std::make_unique<ostov::FakeGamesService>();
    _games = games.get();
    _games->Name = "Стрелок";
    ostov::GamesService::Install(std::move(games));
    MemoryHelper::RAMSize = 0;
    MainSceneSettings::ForgetRun();
  }
  // The options are statics too, and tests here change the resolution and the tree range.
  void TearDown() override { _options.Restore(); }

  // The menu scene opens: its start-up and the version and name labels.
  MainSceneSettings& OpenMenu() {
    auto& menu = engine.GetWorld().CreateObject("MainSceneSettings");
    auto label = [&](const char* name) -> ostov::Label& {
      return engine.GetWorld().CreateObject(name, &menu).AddComponent<ostov::Label>();
    };
    auto& version = label("VersionText");
    auto& name = label("NameText");
    auto& image = engine.GetWorld().CreateObject("Image", &menu);
    image.AddComponent<ostov::UiImage>();
    auto& settings = menu.AddComponent<MainSceneSettings>();
    settings.VersionText = ostov::Handle<ostov::Label>(&version);
    settings.NameText = ostov::Handle<ostov::Label>(&name);
    settings.Image = ostov::Handle<ostov::Object>(&image);
    // The first frame starts the component, so the labels and the picture have to be bound before
    // it.
    Frames(1);
    return settings;
  }
  void Frames(int count, float seconds = 1.0F / 60) {
    for (int i = 0; i < count; ++i) {
      Frame(seconds);
      // Work posted to the main thread, such as answers from services, runs between frames instead
      // of waiting in the queue.
      ostov::MainThreadQueue::Shared().Drain();
    }
  }
  std::vector<Message*> Windows() { return scene.FindAll<Message>(); }

  OptionsSnapshot _options{};
  ostov::FakeDeviceInfo* _device = nullptr;
  ostov::FakeGamesService* _games = nullptr;
};
}  // namespace

TEST_F(MainSceneSettingsTest, ShowsTheVersionAndThePlayerAndLoadsTheOptionsOnce) {
  // One record holds the options separated by semicolons; its last field, 777, is the tree range
  // checked below.
  ostov::Preferences::Shared().SetString("GameSettings", "False;False;True;True;1;True;True;False;True;20;777");
  auto& menu = OpenMenu();
  EXPECT_EQ(menu.VersionText->Text(), "Версия: 0.1.0 Сборка: 73");
  EXPECT_EQ(menu.NameText->Text(), "Стрелок");
  EXPECT_EQ(MainSceneSettings::PlayerName, "Стрелок");
  EXPECT_EQ(_games->Activations, 1);
  EXPECT_EQ(_games->SignInRequests, 0) << "already signed in";
  EXPECT_EQ(GameSettings::TreeRange, 777);
  EXPECT_TRUE(Windows().empty()) << "4 GB of memory need no warning";
}

TEST_F(MainSceneSettingsTest, LowMemoryWarningOncePerInstallation) {
  struct Case {
    // The limit is inclusive: 512 warns, 513 does not.
    float memory;
    bool warned;
  } cases[] = {{512, true}, {513, false}};
  for (const auto& c : cases) {
    // Fresh preferences make a new installation and ForgetRun a new run. Without both, the first
    // case's warning would silence later ones.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    MainSceneSettings::ForgetRun();
    MemoryHelper::RAMSize = 0;
    _device->Memory = c.memory;
    GameSettings::ResolutionWidth = 1280;
    OpenMenu();
    ASSERT_EQ(Windows().size(), c.warned ? 1U : 0U) << c.memory;
    // Along with the warning the menu lowers the width from 1280 to 800; with enough memory the
    // player's choice stays.
    EXPECT_EQ(GameSettings::ResolutionWidth, c.warned ? 800 : 1280) << c.memory;
    EXPECT_EQ(ostov::Preferences::Shared().GetString("SpecificVariables"), c.warned ? "True" : "") << c.memory;
    if (!c.warned) continue;
    EXPECT_EQ(Windows()[0]->Capiton->Text(), "Информация");
    EXPECT_EQ(Windows()[0]->OkButton->Text(), "Закрыть");
    EXPECT_EQ(Windows()[0]->Content->Text().rfind("Оперативной памяти в устройстве недостаточно", 0), 0U);
    Tap("Ok");
    EXPECT_TRUE(Windows().empty());
    // The menu opens again in this run: no second warning.
    OpenMenu();
    EXPECT_TRUE(Windows().empty());
  }
}

TEST_F(MainSceneSettingsTest, CancelledSignInThatSucceedsWithinTenSecondsNeedsNoQuestion) {
  _games->SignedIn = false;
  _games->SignInAnswer = ostov::SignInStatus::Canceled;
  auto& menu = OpenMenu();
  EXPECT_EQ(_games->SignInRequests, 1);
  EXPECT_FALSE(menu.Image->ActiveSelf()) << "no picture while signed out";
  // Five seconds, half of the time the menu waits after a cancelled request before it asks the
  // player.
  Frames(5 * 60);
  _games->SignedIn = true;
  Frames(2);
  EXPECT_TRUE(MainSceneSettings::IsPlatformAuthenticationSuccessful);
  EXPECT_EQ(menu.NameText->Text(), "Стрелок");
  EXPECT_TRUE(Windows().empty());

  OpenMenu();  // back in the menu later: no new request
  EXPECT_EQ(_games->SignInRequests, 1);
}

TEST_F(MainSceneSettingsTest, FailedSignInAsksOnceAndTriesByHand) {
  _games->SignedIn = false;
  _games->SignInAnswer = ostov::SignInStatus::InternalError;
  OpenMenu();
  // Nine seconds fall short of the ten-second wait; the 90 frames after that make 10.5 and bring
  // up the question.
  Frames(9 * 60);
  EXPECT_TRUE(Windows().empty()) << "still waiting";
  Frames(90);
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Capiton->Text(), "Авторизация");
  Tap("Ok");
  EXPECT_EQ(_games->ManualSignInRequests, 1);
  // Longer than a whole further wait, so a second question would have shown up by now even though
  // the player is still signed out.
  Frames(11 * 60);
  EXPECT_TRUE(Windows().empty()) << "the question is asked once by a menu";
}

}  // namespace talvorek
