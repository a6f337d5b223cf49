/*
 * Drives the name panel through a small scene of an input field, its label and a confirm button.
 * The panel takes its name from the signed-in account, the stored preference or typing, and
 * confirming puts it in a static and in the store. Because the name and the account are statics,
 * the fixture sets them before the panel exists and clears them afterwards.
 */
#include "sport/network_name.h"

#include <gtest/gtest.h>

#include "core/startup/main_scene_settings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/utf8.h"

namespace talvorek {
namespace {

struct Panel {
  ostov::World world;
  NetworkName* panel = nullptr;
  ostov::InputField* field = nullptr;
  ostov::Label* text = nullptr;
  ostov::Button* confirm = nullptr;

  explicit Panel(const std::string& signedIn = "", const std::string& stored = "") {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    if (!stored.empty()) ostov::Preferences::Shared().SetString(NetworkName::StoreKey, stored);
    NetworkName::Name.clear();
    // Signed in before the menu asked, as the device's own service is: the menu shows the
    // name without counting a sign-in of its own.
    MainSceneSettings::IsPlatformAuthenticationSuccessful = false;
    MainSceneSettings::PlayerName = signedIn;
    ostov::Scene& scene = world.CreateScene("Match");
    ostov::World::Batch batch(world);
    ostov::Object& input = scene.CreateObject("GameName");
    field = &input.AddComponent<ostov::InputField>();
    text = &scene.CreateObject("Text", &input).AddComponent<ostov::Label>();
    confirm = &scene.CreateObject("ConfirmName").AddComponent<ostov::Button>();
    panel = &scene.CreateObject("Panel").AddComponent<NetworkName>();
    panel->GameName = &input;
    panel->textName = text;
    panel->bnClick = confirm;
  }
  // These outlive the world; left set, they would sign the next test in or give it a name.
  ~Panel() {
    MainSceneSettings::IsPlatformAuthenticationSuccessful = false;
    MainSceneSettings::PlayerName.clear();
    NetworkName::Name.clear();
  }
  void Type(const std::string& name) {
    // The field changes without notifying, so the single call below is the one that tells the
    // panel, after field and label already agree.
    field->SetTextWithoutNotify(name);
    text->SetText(name);
    panel->OnNameChanged(name);
  }
};

TEST(NamePanel, ANameNeedsFourCharactersAndALongOneIsCutBetweenCharacters) {
  Panel p;
  p.world.Step(0.02F);
  EXPECT_FALSE(p.confirm->Interactable());
  // Three letters but six bytes in UTF-8, so a length counted in bytes would wrongly pass the
  // minimum of four.
  p.Type("Ива");
  EXPECT_FALSE(p.confirm->Interactable());
  // Called directly, past the disabled button: the panel itself must refuse a short name.
  p.panel->Click();
  EXPECT_TRUE(NetworkName::Name.empty());
  p.Type("Иван");
  EXPECT_TRUE(p.confirm->Interactable());

  const std::string thirty = "Александр Сергеевич Пушкин ХХ";
  ASSERT_EQ(ostov::Utf8Length(thirty), 29U);
  // 29 characters and one more make 30. The first 25 end within the surname, after "Пушки", and
  // the store gets the same cut name.
  p.Type(thirty + "Я");
  p.panel->Click();
  EXPECT_EQ(ostov::Utf8Length(NetworkName::Name), 25U);
  EXPECT_EQ(NetworkName::Name, "Александр Сергеевич Пушки");
  EXPECT_EQ(ostov::Preferences::Shared().GetString(NetworkName::StoreKey), NetworkName::Name);
  p.world.Step(0.02F);
  EXPECT_FALSE(p.panel->GameName);
}

TEST(NamePanel, TheAccountNameIsShownAndLockedUnlessTooShortToUse) {
  {
    Panel p("Снайпер", "Старое");
    p.world.Step(0.02F);
    EXPECT_EQ(p.field->Text(), "Снайпер");
    EXPECT_FALSE(p.field->Interactable());
  }
  {
    // Two characters are too few to confirm, so the account name still comes before the stored one
    // but stays open to editing.
    Panel p("Ян", "Старое");
    p.world.Step(0.02F);
    EXPECT_EQ(p.field->Text(), "Ян");
    EXPECT_TRUE(p.field->Interactable());
  }
  {
    Panel p("", "Старое");
    p.world.Step(0.02F);
    EXPECT_EQ(p.field->Text(), "Старое");
    EXPECT_TRUE(p.field->Interactable());
  }
}

TEST(NamePanel, ASignInAfterANameWasTypedFilesTheResultsUnderTheAccount) {
  Panel p("Снайпер");
  // Set after the fixture is built, because its constructor clears the name.
  NetworkName::Name = "Иван";  // typed on an earlier panel, before the player signed in
  p.world.Step(0.02F);
  EXPECT_EQ(NetworkName::Name, "Снайпер");
  EXPECT_EQ(p.field->Text(), "Снайпер");
  EXPECT_FALSE(p.field->Interactable());
}

}  // namespace
}  // namespace talvorek
