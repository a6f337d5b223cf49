// Menu pieces that no screen of the game carries, in scenes of their own: a map-selection menu
// tapped as a player would, the base that keeps an object's components, and an on-screen switch
// and notice that dim and blank themselves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/register.h"
#include "core/weapon_state.h"
#include "engine/animation/register.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspector.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "menus/camera_script.h"
#include "menus/menu_widgets.h"
#include "menus/register.h"
#include "menus/select_map.h"
#include "missions/level.h"

namespace talvorek {
namespace {

namespace fs = std::filesystem;

// The game's theme, fonts and shooting-screen templates with this folder's scenes beside them.
class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() {
    static const bool registered = [] {
      auto& registry = ostov::TypeRegistry::Shared();
      ostov::RegisterUi(registry);
      ostov::RegisterRender(registry);
      ostov::RegisterPhysics(registry);
      ostov::RegisterAudio(registry);
      ostov::RegisterAnimation(registry);
      core::Register(registry);
      menus::Register(registry);
      return true;
    }();
    (void)registered;
    const fs::path content = ostov::Engine::ContentRoot();
    fs::remove_all(_root);
    fs::create_directories(_root);
    fs::copy(content / "ui", _root / "ui", fs::copy_options::recursive);
    fs::create_directories(_root / "templates");
    fs::copy(content / "templates" / "Hud", _root / "templates" / "Hud", fs::copy_options::recursive);
    fs::create_directories(_root / "pictures");
    fs::copy(content / "pictures" / "hud", _root / "pictures" / "hud", fs::copy_options::recursive);
    fs::copy(content.parent_path() / "tests" / "menus" / "scenes", _root / "scenes", fs::copy_options::recursive);
    fs::copy(content.parent_path() / "tests" / "menus" / "timelines", _root / "timelines", fs::copy_options::recursive);
    engine = std::make_unique<ostov::Engine>(_root);
    ui = std::make_unique<ostov::UiSystem>(engine->GetWorld());
    ui->SetInputQueue(&queue);
    ui->SetScreenSize(ostov::Vec2(1280, 720));
  }
  ~SceneFileTest() override {
    ui.reset();
    engine.reset();
    fs::remove_all(_root);
  }

  void Load(const std::string& scene) {
    engine->GetContent().LoadScene(scene);
    Frame();
    Frame();
  }
  void Frame() { engine->Step(1.0F / 60); }
  void Tap(const std::string& path) {
    Frame();
    ostov::Object* target = engine->GetWorld().Find(path, true);
    ASSERT_NE(target, nullptr) << path;
    const ostov::Vec2 at = target->GetComponent<ostov::UiRect>()->ScreenRect().Center();
    queue.PushPointer(ostov::InputEventType::PointerDown, 1, at.x, at.y, true);
    Frame();
    queue.PushPointer(ostov::InputEventType::PointerUp, 1, at.x, at.y, false);
    Frame();
  }
  ostov::Object& At(const std::string& path) {
    ostov::Object* o = engine->GetWorld().Find(path, true);
    if (o == nullptr) throw std::runtime_error("no " + path);
    return *o;
  }
  std::string Text(const std::string& path) { return At(path).GetComponent<ostov::Label>()->Text(); }
  bool StartWorks() { return At("Canvas/MainButton").GetComponent<ostov::Button>()->Interactable(); }
  bool Shown(const std::string& path) { return At(path).ActiveSelf(); }

  fs::path _root = fs::temp_directory_path() / ("talvorek-menu-scenes-" + std::to_string(::getpid()));
  ostov::InputQueue queue;
  std::unique_ptr<ostov::Engine> engine;
  std::unique_ptr<ostov::UiSystem> ui;
  RiflesEnum _rifle = WeaponState::CurrentRifleType;

  void TearDown() override { WeaponState::CurrentRifleType = _rifle; }
};

TEST_F(SceneFileTest, MapTilesChooseOneMapAndTheStartButtonWantsARifleToo) {
  WeaponState::CurrentRifleType = RiflesEnum::None;
  Load("MapPicker");
  EXPECT_EQ(Text("Canvas/Rock/Header"), "Бой в горах");
  EXPECT_EQ(Text("Canvas/Forest/Header"), "Охота в лесу");

  Tap("Canvas/Rock/Tile");
  EXPECT_EQ(SelectMap::LoadedScene, "Rock");
  EXPECT_TRUE(Shown("Canvas/Rock/Description"));
  EXPECT_FALSE(Shown("Canvas/Rock/Header"));
  EXPECT_FALSE(StartWorks()) << "no rifle chosen";
  EXPECT_TRUE(Shown("Canvas/MainButton/Unavailable"));

  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  Tap("Canvas/Forest/Tile");
  EXPECT_EQ(SelectMap::LoadedScene, "Forest");
  EXPECT_TRUE(StartWorks());
  EXPECT_FALSE(Shown("Canvas/MainButton/Unavailable"));
  EXPECT_FALSE(Shown("Canvas/Rock/Description")) << "the first tile let go";
  EXPECT_TRUE(Shown("Canvas/Rock/Header"));

  Tap("Canvas/Forest/Tile");
  EXPECT_EQ(SelectMap::LoadedScene, "");
  EXPECT_FALSE(StartWorks());
  EXPECT_TRUE(Shown("Canvas/Forest/Header"));

  // Another visit of the screen: its own tiles let go of each other as the first ones did.
  Load("MapPicker");
  Tap("Canvas/Rock/Tile");
  Tap("Canvas/Forest/Tile");
  EXPECT_FALSE(Shown("Canvas/Rock/Description"));
  EXPECT_TRUE(Shown("Canvas/Forest/Description"));
  EXPECT_TRUE(StartWorks());
}

// The switch stays lit for 3 s after the screen shows it, dims to half over the next second and
// counts as dimmed 0.8 s into that; shown again, it lights its mark at once. The notice's
// timeline turns it on, blanks it for 10 s from its first second and turns it off at the end.
TEST_F(SceneFileTest, TheSwitchDimsWhenLeftAloneAndTheNoticeIsBlankedByItsTimeline) {
  Level::IsShowInfoText = false;
  Load("HudToggles");
  ostov::Object& autoSwitch = At("Canvas/Switches/Auto");
  auto& dimmer = *autoSwitch.GetComponent<ToogleHide>();
  auto& mark = *At("Canvas/Switches/Auto/Lit").GetComponent<ostov::UiImage>();
  auto& notice = *At("Canvas/Notice").GetComponent<ostov::Label>();
  auto run = [&](float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5F); ++i) Frame();
  };
  EXPECT_TRUE(Level::IsShowInfoText) << "the timeline's first signal";
  run(1.5F);
  EXPECT_EQ(notice.Color.a, 0) << "blanked from the first second";
  run(1.3F);
  EXPECT_FLOAT_EQ(mark.Color.a, 1) << "still lit 2.8 s after it was shown";
  run(0.6F);
  EXPECT_LT(mark.Color.a, 0.95F);
  EXPECT_FALSE(dimmer.IsHidden());
  run(0.8F);
  EXPECT_NEAR(mark.Color.a, 0.5F, 0.01F);
  EXPECT_TRUE(dimmer.IsHidden());

  autoSwitch.SetActive(false);  // the screen goes and comes back
  Frame();
  autoSwitch.SetActive(true);
  run(0.2F);
  EXPECT_FLOAT_EQ(mark.Color.a, 1);
  EXPECT_FALSE(dimmer.IsHidden());

  run(6.5F);
  EXPECT_EQ(notice.Color.a, 0) << "10 s of blanking";
  run(1);
  notice.Color.a = 1;
  Frame();
  EXPECT_EQ(notice.Color.a, 1) << "after them the notice is its own again";
  run(3);
  EXPECT_FALSE(Level::IsShowInfoText) << "the timeline's last signal, at 14 s";
}

// On, the switch shows its lit face with the tick; off, its dark face. A dimmed switch tapped off
// stays dimmed; tapped on again it lights at once, and a lit one tapped off keeps its face lit
// until it dims 3 s later.
TEST_F(SceneFileTest, TheSwitchShowsItsTickWhileOnAndATapOnBringsItBack) {
  Load("HudToggles");
  auto& dimmer = *At("Canvas/Switches/Auto").GetComponent<ToogleHide>();
  auto& toggle = *At("Canvas/Switches/Auto").GetComponent<ostov::Toggle>();
  auto& face = *At("Canvas/Switches/Auto/Face").GetComponent<ostov::UiImage>();
  auto& lit = *At("Canvas/Switches/Auto/Lit").GetComponent<ostov::UiImage>();
  auto run = [&](float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5F); ++i) Frame();
  };
  run(4.5F);
  ASSERT_TRUE(dimmer.IsHidden());
  EXPECT_TRUE(lit.Enabled());

  Tap("Canvas/Switches/Auto");
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(lit.Enabled()) << "no tick while off";
  EXPECT_NEAR(face.Color.a, 0.5F, 0.01F) << "dimmed it was, dimmed it stays";
  EXPECT_TRUE(dimmer.IsHidden());

  Tap("Canvas/Switches/Auto");
  run(0.2F);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(lit.Enabled());
  EXPECT_FLOAT_EQ(lit.Color.a, 1) << "switched on, it lights";
  EXPECT_FLOAT_EQ(face.Color.a, 0);
  EXPECT_FALSE(dimmer.IsHidden());

  Tap("Canvas/Switches/Auto");
  EXPECT_FALSE(lit.Enabled());
  EXPECT_FLOAT_EQ(face.Color.a, 1) << "switched off while lit, its face shows in full";
  run(4.5F);
  EXPECT_NEAR(face.Color.a, 0.5F, 0.01F);
  EXPECT_TRUE(dimmer.IsHidden());
}

TEST_F(SceneFileTest, TheCachingBaseLooksItsComponentsUpOnceAndTakesWhatItIsGiven) {
  Load("Cached");
  ostov::Object& lamp = At("Lamp");
  auto& kept = *lamp.GetComponent<CachedSorvel>();
  EXPECT_EQ(kept.Light(), lamp.GetComponent<ostov::Light>());
  EXPECT_EQ(kept.Audio(), lamp.GetComponent<ostov::AudioSource>());
  EXPECT_EQ(kept.Rigidbody(), lamp.GetComponent<ostov::Rigidbody>());
  EXPECT_EQ(kept.RectTransform(), nullptr);
  EXPECT_EQ(kept.Animation(), nullptr);
  EXPECT_EQ(kept.Renderer(), nullptr);

  // A light handed over replaces the kept one; once it is gone the object's own is found again.
  ostov::Object& other = At("Other");
  kept.SetLight(other.GetComponent<ostov::Light>());
  EXPECT_EQ(kept.Light(), other.GetComponent<ostov::Light>());
  engine->GetWorld().DestroyNow(other);
  EXPECT_EQ(kept.Light(), lamp.GetComponent<ostov::Light>());
}

}  // namespace
}  // namespace talvorek
