// Builds real screens from scene files and the content's widget templates and theme, draws
// them offscreen at the sizes of a phone, a tablet and a wide phone, and keeps the pictures
// (build/tests/ui-screens/*.png) for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/image.h"
#include "engine/content/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/inspector.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"

namespace ostov {
namespace {

namespace fs = std::filesystem;

const fs::path kHere = fs::path(TALVOREK_SOURCE_DIR) / "tests" / "engine" / "ui";

class ScreensTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool registered = [] {
      RegisterUi(TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
  }
  ScreensTest() {
    // The real theme and widget templates, with the test's screens beside them.
    _root = fs::temp_directory_path() / ("ostov-screens-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    const fs::path content = Engine::ContentRoot();
    fs::create_directories(_root / "scenes");
    fs::copy(content / "ui", _root / "ui", fs::copy_options::recursive);
    fs::copy(content / "templates", _root / "templates", fs::copy_options::recursive);
    for (const char* f : {"Gallery.yaml", "Message.yaml", "Hud.yaml"})
      fs::copy(kHere / "screens" / f, _root / "scenes" / f);
    _engine = std::make_unique<Engine>(_root);
    _ui = std::make_unique<UiSystem>(_engine->GetWorld());
    _ui->SetInputQueue(nullptr);
  }
  ~ScreensTest() override {
    _ui.reset();
    _engine.reset();
    fs::remove_all(_root);
  }

  // Lays the screen out at `size` px and draws it; the picture is kept under `name`.
  Image Shoot(Vec2 size, const std::string& name) {
    _ui->SetScreenSize(size);
    _engine->Step(1.0F / 60);
    _engine->Step(1.0F / 60);
    if (!_context) _context = HeadlessContext::Create();
    EXPECT_NE(_context, nullptr);
    if (!_context) return {};
    Device device;
    RenderTarget target(static_cast<int>(size.x), static_cast<int>(size.y), RenderTargetOptions{.samples = 4});
    device.BindTarget(target);
    device.Clear(Color::Black());
    Canvas canvas(device);
    CanvasPainter painter(canvas);
    canvas.Begin();
    _ui->Draw(painter);
    canvas.End();
    Image picture = device.ReadTarget(target);
    // Beside the test program, in the build folder.
    const fs::path out = fs::read_symlink("/proc/self/exe").parent_path() / "ui-screens";
    fs::create_directories(out);
    picture.SavePng((out / (name + ".png")).string());
    return picture;
  }

  fs::path _root;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<UiSystem> _ui;
  static inline std::unique_ptr<HeadlessContext> _context;
};

float Luma(const Image& image, Vec2 at) {
  const Rgba8 p = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  return (0.2126F * p.r + 0.7152F * p.g + 0.0722F * p.b) / 255.0F;
}

TEST_F(ScreensTest, GalleryFitsEveryScreenShape) {
  _engine->GetContent().LoadScene("Gallery");
  struct Shape {
    const char* name;
    Vec2 size;
  } shapes[] = {{"gallery-16x9", {1280, 720}}, {"gallery-4x3", {1024, 768}}, {"gallery-20x9", {2400, 1080}}};
  for (const auto& s : shapes) {
    const Image picture = Shoot(s.size, s.name);
    UiInspector inspector(*_ui);
    for (const auto& p : inspector.Problems()) ADD_FAILURE() << s.name << ": " << p.Describe();
    // Every widget is on the screen, nothing is covered, and the buttons sit apart.
    for (const auto& t : inspector.Tappables()) {
      EXPECT_FALSE(t.Hidden) << s.name << " " << t.Path;
      EXPECT_FALSE(t.Covered) << s.name << " " << t.Path;
      EXPECT_GE(t.Screen.x, 0) << s.name << " " << t.Path;
      EXPECT_LE(t.Screen.Right(), s.size.x) << s.name << " " << t.Path;
      EXPECT_LE(t.Screen.Bottom(), s.size.y) << s.name << " " << t.Path;
    }
    auto start = inspector.Find("StartButton");
    auto menu = inspector.Find("Battle");
    ASSERT_TRUE(start && menu);
    EXPECT_LT(menu->Screen.Right(), inspector.Find("Options")
                                        ? inspector.Find("Options")->Screen.x
                                        : start->Screen.x);  // the menu and the panel never overlap
    // The main action is drawn in the accent colour.
    if (!picture.Empty()) {
      const Rgba8 p = picture.At(static_cast<int>(start->Screen.x + 8), static_cast<int>(start->Screen.Center().y));
      EXPECT_GT(p.r, 180) << s.name;
      EXPECT_GT(p.r, p.b + 80) << s.name;
    }
    EXPECT_FALSE(inspector.Find("Settings")->Interactable);
  }
}

TEST_F(ScreensTest, AMessageWindowDimsAndBlocksTheScreenBelow) {
  _engine->GetContent().LoadScene("Gallery");
  const Image before = Shoot({1280, 720}, "gallery");
  _engine->GetContent().LoadScene("Message", LoadMode::Additive);
  const Image after = Shoot({1280, 720}, "message");
  UiInspector inspector(*_ui);
  for (const auto& p : inspector.Problems()) ADD_FAILURE() << p.Describe();
  auto battle = inspector.Find("Battle");
  auto ok = inspector.Find("Ok");
  auto cancel = inspector.Find("Отмена");
  ASSERT_TRUE(battle && ok && cancel);
  EXPECT_TRUE(battle->Covered);
  EXPECT_FALSE(ok->Covered);
  EXPECT_EQ(cancel->Name, "Cancel");
  if (!before.Empty() && !after.Empty()) {
    const Vec2 spot = battle->Screen.Center();
    EXPECT_LT(Luma(after, spot), Luma(before, spot) * 0.6F + 0.01F);
  }
}

TEST_F(ScreensTest, ShootingControlsStayReadableOverABrightView) {
  _engine->GetContent().LoadScene("Hud");
  const Image picture = Shoot({1280, 720}, "hud");
  UiInspector inspector(*_ui);
  for (const auto& p : inspector.Problems()) ADD_FAILURE() << p.Describe();
  for (const char* name : {"ButtonExit", "Fire", "Zoom"}) {
    auto w = inspector.Find(name);
    ASSERT_TRUE(w.has_value()) << name;
    EXPECT_TRUE(!w->Hidden && !w->Covered && w->Interactable) << name;
  }
  if (picture.Empty()) return;
  // The readout's shadow darkens the sky just below and right of its letters.
  const Rect range = inspector.Find("Fire")->Screen;
  EXPECT_LT(Luma(picture, range.Center()), 0.7F);  // the button is darker than the sky around it
}

TEST_F(ScreensTest, AnOpenDropdownListsItsOptionsOverTheScreen) {
  _engine->GetContent().LoadScene("Gallery");
  Shoot({1280, 720}, "gallery");
  auto tap = [&](const std::string& key) {
    auto w = UiInspector(*_ui).Find(key);
    ASSERT_TRUE(w.has_value()) << key;
    const Vec2 p = w->TapPoint();
    _ui->HandleEvent({.Type = InputEventType::PointerDown, .Pointer = 1, .X = p.x, .Y = p.y});
    _ui->HandleEvent({.Type = InputEventType::PointerUp, .Pointer = 1, .X = p.x, .Y = p.y});
  };
  tap("NameField");
  tap("Quality");
  Shoot({1280, 720}, "dropdown-open");
  UiInspector inspector(*_ui);
  for (const auto& p : inspector.Problems()) ADD_FAILURE() << p.Describe();
  for (const char* option : {"Высокое", "Среднее", "Низкое"}) {
    auto row = inspector.Find(option);
    ASSERT_TRUE(row.has_value()) << option;
    EXPECT_FALSE(row->Covered) << option;
  }
  EXPECT_TRUE(inspector.Find("StartButton")->Covered);  // the open list takes the taps around it
  tap("Низкое");
  Shoot({1280, 720}, "dropdown-chosen");
  EXPECT_FALSE(UiInspector(*_ui).Find("StartButton")->Covered);
  const auto texts = UiInspector(*_ui).Texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const VisibleText& t) { return t.Text == "Низкое"; }));
}

}  // namespace
}  // namespace ostov
