// The devices as a player sees them: the weather station held up to the eye with its readouts
// and its keypad, and the turret wheels and the zoom ring on the shooting screen, drawn at three
// screen shapes. With OSTOV_SHOTS set, the pictures are kept there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/assets/image.h"
#include "engine/host/host.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_text.h"
#include "engine/world/sky.h"
#include "player/devices/range_calculator.h"
#include "player/devices/weather_station.h"

namespace talvorek {
namespace {

// A screen shape and the ending it gives to the names of its pictures. The height is 720 in all
// three shapes, so only the width changes what fits.
struct Shot {
  int width;
  int height;
  const char* name;
};
constexpr Shot kShapes[] = {{1280, 720, "16x9"}, {960, 720, "4x3"}, {1600, 720, "20x9"}};

// Does nothing unless the variable is set. The alpha is forced to 255 in a copy, so the saved file
// shows solid in a viewer while the caller's picture stays as captured for measuring.
void Keep(const ostov::Image& picture, const std::string& name) {
  if (const char* folder = std::getenv("OSTOV_SHOTS")) {
    ostov::Image opaque = picture;
    for (int y = 0; y < opaque.Height(); ++y)
      for (int x = 0; x < opaque.Width(); ++x) {
        ostov::Rgba8 p = opaque.At(x, y);
        p.a = 255;
        opaque.Set(x, y, p);
      }
    opaque.SavePng(std::string(folder) + "/" + name + ".png");
  }
}

// The text's panel as it lies on the screen: counts of dark (ink) and light (display) pixels.
struct Contrast {
  int ink = 0;
  int paper = 0;
};
// Projects the four corners of the text's panel to pixels, takes the upright box around them and
// sorts the pixels inside by brightness. The panel is tilted in the hand, so the box can hold a
// little of what lies beside it, and the callers compare counts loosely.
Contrast Measure(const ostov::Image& picture, const ostov::Camera& camera, const ostov::WorldText& text) {
  const ostov::Mat4 toClip = camera.Projection() * camera.MakeView().View();
  const ostov::Mat4 world = text.GetObject().WorldMatrix();
  float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
  for (float sx : {-0.5F, 0.5F})
    for (float sy : {-0.5F, 0.5F}) {
      const ostov::Vec4 p = toClip * world * ostov::Vec4(text.Size.x * sx, text.Size.y * sy, 0, 1);
      // Clip space runs from -1 to 1: at a width of 1280, x / w = 0 lands on pixel 640. The y
      // below is flipped because image rows run downwards, so y / w = 1 is row 0.
      const float x = (p.x / p.w * 0.5F + 0.5F) * float(picture.Width());
      const float y = (0.5F - p.y / p.w * 0.5F) * float(picture.Height());
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  Contrast c;
  // The box is drawn in by about a pixel to leave out the panel's edge, and cut to the picture so
  // that no pixel outside it is read. A panel wholly off the screen gives two zero counts.
  for (int y = std::max(0, int(y0) + 1); y < std::min(picture.Height(), int(y1) - 1); ++y)
    for (int x = std::max(0, int(x0) + 1); x < std::min(picture.Width(), int(x1) - 1); ++x) {
      const ostov::Vec4 p = picture.AtFloat(x, y);
      // Weighted brightness of the pixel. Values from 0.25 to 0.45 count as neither ink nor paper,
      // which keeps the blended edges of the digits out of both sums.
      const float l = 0.3F * p.r + 0.59F * p.g + 0.11F * p.b;
      if (l < 0.25F) ++c.ink;
      if (l > 0.45F) ++c.paper;
    }
  return c;
}

// Gives each test a rifle, a weather with four distinct readings and the station in hand. These
// are process-wide statics, so TearDown drops the rifle and weather and puts the hand mode back to
// Rifle.
class DevicesPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool registered = [] {
      RegisterGame(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
  }
  void SetUp() override {
    WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
    WeaponState::CurrentRifleType = RiflesEnum::SV98;
    WeaponState::Rifle = MakeRifle(RiflesEnum::SV98, false);
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    // The vector is about 4.4 long, so a working wind readout must differ from the "0.0" the first
    // test rules out.
    WeaponState::Environment->SetSpeedWindVector({0.8F, 0, 4.3F});
    WeaponState::Environment->SetTemp(12.5);
    WeaponState::Environment->SetAlt(742.3);
    WeaponState::Environment->SetPsi(63);
    GameSettings::HandMode = HandMode::Meteo;
  }
  void TearDown() override {
    WeaponState::Rifle.reset();
    WeaponState::Environment.reset();
    GameSettings::HandMode = HandMode::Rifle;
  }

  // An eye in a clear midday, the station held up 0.27 m before it.
  struct Stage {
    std::unique_ptr<ostov::Host> host;
    ostov::Camera* camera = nullptr;
    ostov::Object* station = nullptr;
  };
  // Returns a stage with a null host when none can be created; the camera and station are null
  // then too, so callers check the host first.
  static Stage Make(int width, int height) {
    Stage s;
    std::string error;
    s.host = ostov::Host::Create({.Headless = true, .Size = {width, height}}, error);
    if (!s.host) return s;
    ostov::World& world = s.host->GetWorld();
    world.CreateScene("Hand");
    ostov::Object& sky = world.CreateObject("Sky");
    auto& system = sky.AddComponent<ostov::SkySystem>();
    ostov::Object& sun = world.CreateObject("Sun", &sky);
    sun.SetEulerAngles({48, 35, 0});
    system.Sun = &sun.AddComponent<ostov::Light>();
    ostov::Object& eye = world.CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    eye.SetPosition({0, 1.6F, 0});
    s.camera = &eye.AddComponent<ostov::Camera>();
    s.camera->FieldOfView = 55;
    // The station's origin is only 0.21 in front of the eye. The near plane has to be closer than
    // that, or the station would be cut out of the picture.
    s.camera->NearClip = 0.02F;
    s.station = &s.host->GetContent().Instantiate("Prefabs/OnlyMeteo2");
    s.station->SetPosition({0.0F, 1.588F, 0.21F});
    s.station->SetEulerAngles({-8, 6, 0});
    return s;
  }
};

TEST_F(DevicesPicture, TheWeatherStationInHandReadsItsNumbers) {
  for (const Shot& shape : kShapes) {
    Stage s = Make(shape.width, shape.height);
    // A machine that cannot draw skips the test rather than failing it.
    if (!s.host) GTEST_SKIP() << "no GL context here";
    // 150 frames are 2.5 s, time for the readouts to take up the weather before the picture is
    // captured.
    for (int i = 0; i < 150; ++i) s.host->Frame(1.0F / 60);
    auto* fan = s.station->GetComponent<RotateFanScript>();
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(fan->WindsTextMesh(), nullptr);
    EXPECT_NE(fan->WindsTextMesh()->Text(), "0.0");
    const ostov::Image weather = s.host->Capture();
    Keep(weather, std::string("meteo_") + shape.name);
    for (ostov::WorldText* readout :
         {fan->WindsTextMesh(), fan->TemretureTextMesh(), fan->AltTextMesh(), fan->PsiTextMesh()}) {
      const Contrast c = Measure(weather, *s.camera, *readout);
      EXPECT_GT(c.ink, 40) << readout->Text() << " at " << shape.name;
      // Whole-number division: 41 ink pixels need more than 164 / 3 = 54 of paper. A panel that is
      // merely dark has plenty of ink but fails here.
      EXPECT_GT(c.paper, 4 * c.ink / 3) << readout->Text() << " at " << shape.name;
    }

    // The calculator: 450 m typed and computed.
    fan->ChangeDeviceState();
    s.host->Frame(1.0F / 60);
    auto* display = s.station->GetComponentInChildren<Textbox>();
    ASSERT_NE(display, nullptr);
    // 4, 5 and 0 are digits, while 11 asks for the computation and adds no character, so the
    // display still reads "450" below.
    for (int key : {4, 5, 0, 11}) display->UpdateText(static_cast<CalcButton::TypeCharacter>(key));
    // The typed text reaches the picture only through a drawn frame, so one runs between the keys
    // and the capture.
    s.host->Frame(1.0F / 60);
    const ostov::Image keypad = s.host->Capture();
    Keep(keypad, std::string("keypad_") + shape.name);
    EXPECT_EQ(display->CurrentMesh()->Text(), "450");
    const Contrast range = Measure(keypad, *s.camera, *display->CurrentMesh());
    EXPECT_GT(range.ink, 40) << shape.name;
  }
}

TEST_F(DevicesPicture, TheTurretWheelsAndTheZoomRingOnTheShootingScreen) {
  GameSettings::HandMode = HandMode::Rifle;
  // Clicks and zoom are set before any wheel exists, so the wheels have to pick up a turret
  // already turned, up 23 and sideways -4, rather than one at zero.
  WeaponState::Rifle->VerticalClick(23);
  WeaponState::Rifle->HorizontalClick(-4);
  WeaponState::Rifle->CurrentIncreaseRate = 6.7F;
  for (const Shot& shape : kShapes) {
    Stage s = Make(shape.width, shape.height);
    if (!s.host) GTEST_SKIP() << "no GL context here";
    // Make brings the station along; here it would stand in front of the view.
    s.station->SetActive(false);
    ostov::World& world = s.host->GetWorld();
    ostov::Object& hud = world.CreateObject("Hud");
    hud.AddComponent<ostov::UiCanvas>();
    ostov::Object& left = s.host->GetContent().Instantiate("Hud/ElevationWheel", &hud);
    auto* leftRect = left.GetComponent<ostov::UiRect>();
    leftRect->SetAnchor("bottom-left");
    leftRect->Position = {40, -150};
    ostov::Object& right = s.host->GetContent().Instantiate("Hud/WindageWheel", &hud);
    auto* rightRect = right.GetComponent<ostov::UiRect>();
    rightRect->SetAnchor("right");
    rightRect->Position = {-150, -60};
    s.host->GetContent().Instantiate("Hud/ZoomRing", &hud);
    // Half a second lets the layout and the wheels come to rest before the picture is taken.
    for (int i = 0; i < 30; ++i) s.host->Frame(1.0F / 60);
    Keep(s.host->Capture(), std::string("turrets_") + shape.name);
  }
}

}  // namespace
}  // namespace talvorek
