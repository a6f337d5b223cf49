/*
 * Checks the menu scripts from two sides. The plain TEST cases call static functions, such as the
 * letterbox sums or the cartridge table, and compare numbers without a world. The fixture cases
 * build a few objects by hand, put a script beside the widgets it drives, step time with Frame and
 * read back colours, rectangles and active flags. Fields and handles are filled in before the
 * Frame that first runs a script, because scripts settle their starting state there. The type
 * registry and the chosen rifle outlive a single test, so the fixture registers once and puts the
 * rifle back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/messages/message.h"
#include "core/weapon_state.h"
#include "core/window_fixture.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/content/resources.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/recipe_files.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "menus/button_script.h"
#include "menus/camera_script.h"
#include "menus/help_info.h"
#include "menus/help_pages.h"
#include "menus/menu_widgets.h"
#include "menus/preview_frame.h"
#include "menus/register.h"
#include "menus/scene_behaviours.h"

namespace talvorek {

namespace {

class MenuBehavioursTest : public testing::WindowTest {
 protected:
  MenuBehavioursTest() {
    // GoogleTest builds a new fixture for each test, but the registry is shared by the process.
    // The static initialiser runs the registration on the first construction and skips it on later
    // ones.
    static const bool registered = [] {
      menus::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
  }
  // The chosen rifle is a static, so a value left behind would leak into the next test. The copy
  // in _rifle is taken while the fixture is built, and the destructor restores it even when an
  // ASSERT ends the test body early.
  ~MenuBehavioursTest() override { WeaponState::CurrentRifleType = _rifle; }

  // The rectangle goes on before T, so a component that looks for one on its own object can find
  // it. Tests get back to the object through the returned component's GetObject(), to hang
  // children or more scripts on it.
  template <typename T>
  T& Make(const std::string& name, ostov::Object* parent = nullptr) {
    auto& object = engine.GetWorld().CreateObject(name, parent);
    object.AddComponent<ostov::UiRect>();
    return object.AddComponent<T>();
  }
  ostov::Label& LabelUnder(ostov::Object& parent, const std::string& name) { return Make<ostov::Label>(name, &parent); }
  int Windows() { return static_cast<int>(scene.FindAll<Message>().size()); }

  RiflesEnum _rifle = WeaponState::CurrentRifleType;
};

}  // namespace

TEST(MenuCamera, LetterboxKeepsTheReferenceShape) {
  // A screen wider than the reference shape keeps its full height and gives up width. The
  // reference is about 1.6666, so 16:9 leaves 1.6666 / 1.7778 = 0.9375 of the width, and the other
  // 0.0625 is split into two side bars of 0.0313.
  const auto wide = CameraScript::Letterbox(16.0F / 9.0F);
  EXPECT_NEAR(wide.width, 0.93746, 1e-4);
  EXPECT_NEAR(wide.x, 0.03127, 1e-4);
  EXPECT_FLOAT_EQ(wide.height, 1);
  // A narrower screen gives up height instead: 1.3333 / 1.6666 = 0.80, with a bar of 0.10 above
  // and below.
  const auto square = CameraScript::Letterbox(4.0F / 3.0F);
  EXPECT_NEAR(square.height, 0.80003, 1e-4);
  EXPECT_NEAR(square.y, 0.09998, 1e-4);
  EXPECT_FLOAT_EQ(square.width, 1);
  const auto exact = CameraScript::Letterbox(CameraScript::ReferenceAspect);
  EXPECT_FLOAT_EQ(exact.width, 1);
  EXPECT_FLOAT_EQ(exact.height, 1);
}

TEST(MenuCamera, CornerCameraStaysInTheTopRightCornerWithTheScreensShape) {
  struct Case {
    float aspect, x, y, width, height;
  };
  // Neither side may exceed 0.36 of the screen; the other side shrinks to hold 16:9 in pixels. At
  // 4:3 the height becomes 0.36 * 1.3333 / 1.7778 = 0.27, and at 32:9 the width becomes 0.36 *
  // 1.7778 / 3.5556 = 0.18. The position is 1 minus the size.
  for (const Case& c : {Case{16.0F / 9.0F, 0.64F, 0.64F, 0.36F, 0.36F}, Case{4.0F / 3.0F, 0.64F, 0.73F, 0.36F, 0.27F},
                        Case{32.0F / 9.0F, 0.82F, 0.64F, 0.18F, 0.36F}}) {
    const auto rect = AspectCameraScript::CornerRect(c.aspect);
    EXPECT_NEAR(rect.x, c.x, 1e-5) << c.aspect;
    EXPECT_NEAR(rect.y, c.y, 1e-5) << c.aspect;
    EXPECT_NEAR(rect.z, c.width, 1e-5) << c.aspect;
    EXPECT_NEAR(rect.w, c.height, 1e-5) << c.aspect;
    // Flush with the right and top edges, and its pixels in the 16:9 shape of the view.
    EXPECT_NEAR(rect.x + rect.z, 1, 1e-5) << c.aspect;
    EXPECT_NEAR(rect.y + rect.w, 1, 1e-5) << c.aspect;
    EXPECT_NEAR(rect.z * c.aspect / rect.w, 16.0F / 9.0F, 1e-4) << c.aspect;
  }
}

// The stand frames what it draws: a rifle whose meshes are not yet loaded, and whose reticle lies
// switched off far down its scope, still stands in the middle of its rectangle, spanning it.
TEST_F(MenuBehavioursTest, APreviewStandsTheDrawnModelInItsFrame) {
  ostov::AddRenderResources(ostov::Resources::Shared());
  auto& canvas = engine.GetWorld().CreateObject("Canvas");
  canvas.AddComponent<ostov::UiCanvas>();
  canvas.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  auto& screen = engine.GetWorld().CreateObject("Screen", &canvas).AddComponent<ostov::UiRect>();
  screen.SetAnchor("stretch");
  screen.Size = {0, 0};
  auto& frame = engine.GetWorld().CreateObject("Frame", &canvas).AddComponent<ostov::UiRect>();
  frame.SetAnchor("top-right");
  frame.Position = {-240, 160};
  frame.Size = {400, 200};
  auto& eye = engine.GetWorld().CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  auto& camera = eye.AddComponent<ostov::Camera>();
  auto& stand = engine.GetWorld().CreateObject("Stand");
  stand.SetPosition({40, -30, 5});
  stand.SetRotation(ostov::QuatFromEuler({0, 90, 0}));  // the bore across the view
  auto& preview = stand.AddComponent<PreviewFrame>();
  preview.Frame = ostov::Handle<ostov::UiRect>(&frame);
  preview.Screen = ostov::Handle<ostov::UiRect>(&screen);
  auto& body = engine.GetWorld().CreateObject("Body", &stand).AddComponent<ostov::MeshRenderer>();
  // Only a path is set here, so the geometry has to be loaded by the time the frames have run; the
  // ASSERT below depends on that.
  body.ModelPath = "models/weapons/vsk94/body";
  auto& reticle = engine.GetWorld().CreateObject("Reticle", &stand);
  reticle.LocalPosition = {0, 0, 270};
  auto& far = reticle.AddComponent<ostov::MeshRenderer>();
  // The reticle gets ready geometry, so being switched off is what must keep it out of the
  // framing. Counted in, it would stretch the framed length to about 270 units and shrink the
  // rifle to a speck.
  far.Geometry = std::make_shared<ostov::MeshAsset>(ostov::BoxMesh({1, 1, 0.01F}));
  far.SetEnabled(false);
  Frame();
  Frame();

  ASSERT_NE(body.Geometry, nullptr) << "the stand loads what it frames";
  const ostov::Bounds b = body.Geometry->LocalBounds();
  // Carries a point of the body through world, view and projection, divides by w and maps the
  // range -1..1 to pixels. Y is flipped because clip space points up while screen rectangles count
  // down: clip y of 1 lands on pixel 0. The 1280 by 720 is written in, so it has to match the
  // fixture's window.
  const auto pixel = [&](const ostov::Vec3& local) {
    const ostov::Vec4 clip =
        camera.Projection() * glm::inverse(eye.WorldMatrix()) * ostov::Vec4(body.GetObject().TransformPoint(local), 1);
    return ostov::Vec2((clip.x / clip.w * 0.5F + 0.5F) * 1280, (0.5F - clip.y / clip.w * 0.5F) * 720);
  };
  const ostov::Vec2 middle = pixel((b.min + b.max) * 0.5F);
  const ostov::Rect area = frame.ScreenRect();
  EXPECT_NEAR(middle.x, area.Center().x, 4);
  EXPECT_NEAR(middle.y, area.Center().y, 4);
  // The bore runs along local z, which the stand's quarter turn lays across the view, so the
  // distance between both ends is the rifle's length on screen. In a frame 400 pixels wide it must
  // fall between 240 and 420.
  const float across = glm::distance(pixel({0, 0, b.min.z}), pixel({0, 0, b.max.z}));
  EXPECT_GT(across, area.Size().x * 0.6F) << "the rifle spans its frame, not a reticle 270 m off";
  EXPECT_LT(across, area.Size().x * 1.05F);
}

TEST_F(MenuBehavioursTest, TheMenuCamerasFollowTheWindowThroughItsResizeNotice) {
  ui.SetScreenSize({1024, 768});
  auto& canvas = engine.GetWorld().CreateObject("Canvas");
  canvas.AddComponent<ostov::UiCanvas>();
  canvas.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  canvas.AddComponent<WindowChange>();
  auto& frame = engine.GetWorld().CreateObject("Frame", &canvas).AddComponent<ostov::UiRect>();
  frame.SetAnchor("stretch");
  auto& menu = engine.GetWorld().CreateObject("MenuCamera");
  auto& menuCamera = menu.AddComponent<ostov::Camera>();
  menu.AddComponent<CameraScript>().Frame = ostov::Handle<ostov::UiRect>(&frame);
  auto& corner = engine.GetWorld().CreateObject("CornerCamera");
  auto& cornerCamera = corner.AddComponent<ostov::Camera>();
  corner.AddComponent<AspectCameraScript>();
  corner.AddComponent<CameraZoom>();
  Frame();
  // Reads the viewports and the frame's rectangle afresh on each call, so a Frame has to run
  // between a resize and the check. In a camera viewport, w holds the height.
  const auto expect = [&](float aspect) {
    const auto box = CameraScript::Letterbox(aspect);
    EXPECT_NEAR(menuCamera.Viewport.x, box.x, 1e-4F);
    EXPECT_NEAR(menuCamera.Viewport.w, box.height, 1e-4F);
    EXPECT_NEAR(cornerCamera.Viewport.x, AspectCameraScript::CornerRect(aspect).x, 1e-4F);
    // The menu's interface covers the picture and no bar.
    const ostov::Rect screen = frame.ScreenRect();
    EXPECT_NEAR(screen.x, box.x * ui.ScreenSize().x, 0.5F);
    // Viewports count y from the bottom and screen rectangles from the top, hence the turned sum.
    // At 1024 by 768 the picture starts about 77 pixels down and is about 614 high.
    EXPECT_NEAR(screen.y, (1 - box.y - box.height) * ui.ScreenSize().y, 0.5F);
    EXPECT_NEAR(screen.w, box.width * ui.ScreenSize().x, 0.5F);
    EXPECT_NEAR(screen.h, box.height * ui.ScreenSize().y, 0.5F);
  };
  expect(1024.0F / 768);
  EXPECT_FLOAT_EQ(cornerCamera.FieldOfView, CameraZoom::FieldOfView);

  // Now the screen is wider than the reference, so the bars move from top and bottom to the sides:
  // 1.6666 / 2.2222 = 0.75, a picture about 1800 pixels wide that starts at 300.
  ui.SetScreenSize({2400, 1080});
  Frame();
  Frame();
  expect(2400.0F / 1080);  // the notice told both cameras of the new shape
}

TEST_F(MenuBehavioursTest, AScopeCanvasTakesTheDisplaysPixelsAndAnEffectGoesInItsTime) {
  ui.SetScreenSize({2400, 1080});
  auto& stub = engine.GetWorld().CreateObject("ScopeStub");
  auto& canvas = stub.AddComponent<ostov::UiCanvas>();
  stub.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  stub.AddComponent<ReticleScaler>();
  auto& puff = engine.GetWorld().CreateObject("Puff").AddComponent<Destroy>();
  puff._timeDestroy = 0.5F;
  // The effect destroys its own object, after which the puff reference must not be touched. The
  // handle can still be asked, and gives null once the object is gone.
  const ostov::Handle<ostov::Object> gone(&puff.GetObject());
  Frame();
  EXPECT_EQ(canvas.ReferenceSize, ostov::Vec2(2400, 1080));
  EXPECT_FLOAT_EQ(canvas.Scale(), 1) << "a reference unit is a pixel";
  // Twenty steps of 0.02 s make 0.4 s, short of the 0.5 s limit; the six that follow bring it to
  // at least 0.52 s.
  for (int i = 0; i < 20; ++i) Frame(0.02F);
  EXPECT_NE(gone.Get(), nullptr) << "0.5 s have not passed";
  for (int i = 0; i < 6; ++i) Frame(0.02F);
  EXPECT_EQ(gone.Get(), nullptr);
}

TEST(MenuBehaviours, ActivitiesHandOutCartridgesByRifle) {
  const std::pair<RiflesEnum, int> table[] = {{RiflesEnum::None, 0},  {RiflesEnum::SVD, 40},
                                              {RiflesEnum::VSS, 100}, {RiflesEnum::VSSK, 20},
                                              {RiflesEnum::SV98, 30}, {RiflesEnum::ORSIS264, 30}};
  for (const auto& [rifle, count] : table)
    EXPECT_EQ(OtherActivity::CartridgesFor(static_cast<int>(rifle)), count) << RiflesEnumName(rifle);
  EXPECT_EQ(OtherActivity::CartridgesFor(15), 0);
}

TEST_F(MenuBehavioursTest, AHelpButtonOpensOneWindowUntilItIsClosed) {
  EXPECT_EQ(HelpInfo::TextOf(HelpInfo::InfoType::FClassMatch800, ""),
            HelpInfo::TextOf(HelpInfo::InfoType::FClassMatch700, ""));
  EXPECT_EQ(HelpInfo::TextOf(HelpInfo::InfoType::FClassMatch900, ""),
            HelpInfo::TextOf(HelpInfo::InfoType::FClassMatch700, ""));
  EXPECT_EQ(HelpInfo::TextOf(HelpInfo::InfoType::InfoMessage, "свой текст"), "свой текст");
  EXPECT_EQ(HelpInfo::TextOf(static_cast<HelpInfo::InfoType>(40), "x"), "");

  auto& help = Make<HelpInfo>("Info");
  help.Info = HelpInfo::InfoType::PracticeShoting;
  Frame();
  // Both clicks come before the next Frame, so the button itself must remember that its window is
  // open.
  help.Click();
  help.Click();
  Frame();
  EXPECT_EQ(Windows(), 1);
  EXPECT_TRUE(Visible("Стрельбы в открытом тире."));
  scene.FindAll<Message>().front()->ClickOk();
  Frame();
  EXPECT_EQ(Windows(), 0);
  help.Click();
  Frame();
  EXPECT_EQ(Windows(), 1) << "after OK the button opens its window again";
}

TEST_F(MenuBehavioursTest, AModeTileFoldsOutItsDescription) {
  auto& tile = Make<SelectGameHelp>("Tile");
  auto& panel = engine.GetWorld().CreateObject("Panel", &tile.GetObject());
  panel.AddComponent<ostov::UiRect>();
  auto& label = LabelUnder(panel, "Help");
  // The label starts with a text of its own, so the empty string read after the Frame shows that
  // the script wrote it and that it was not blank all along.
  label.SetText("из сцены");
  tile.Type = SelectGameHelp::SelType::Tir;
  tile.Panel = ostov::Handle<ostov::Object>(&panel);
  tile.Help = ostov::Handle<ostov::Label>(&label);
  Frame();
  EXPECT_EQ(label.Text(), "") << "the practice range has no description of its own";
  EXPECT_FALSE(panel.ActiveSelf());
  tile.Click();
  EXPECT_TRUE(panel.ActiveSelf());
  tile.Click();
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(MenuBehavioursTest, ABlankedTextStaysInvisibleForTwiceItsDuration) {
  auto& label = Make<ostov::Label>("Info");
  auto& info = label.GetObject().AddComponent<InfoTextScript>();
  Frame();
  info.ColorStart();
  for (int i = 0; i < 95; ++i) {
    // Alpha is put back to 1 before every step, so a 0 afterwards proves that the script blanks
    // the label each frame and not just once at the start.
    label.Color.a = 1;
    Frame(0.1F);
    ASSERT_FLOAT_EQ(label.Color.a, 0) << "at " << (i + 1) * 0.1 << " s";
  }
  // The checks stop at 9.5 s and resume after 10.5 s, which leaves room around the 10 s end for
  // rounding in the summed 0.1 s steps.
  for (int i = 0; i < 10; ++i) Frame(0.1F);
  label.Color.a = 1;
  Frame(0.1F);
  EXPECT_FLOAT_EQ(label.Color.a, 1) << "after 10 s the label is its own again";
}

TEST(MenuBehaviours, PageButtonsLeadToTheirPages) {
  using B = BaseNextBack::BackNextType;
  EXPECT_EQ(BaseNextBack::SceneOf(B::Wiki1), "Wiki1Ru");
  EXPECT_EQ(BaseNextBack::SceneOf(B::Help), "Help");
  EXPECT_EQ(BaseNextBack::SceneOf(B::Control4), "Control4");
  EXPECT_EQ(BaseNextBack::SceneOf(static_cast<B>(7)), "") << "an unknown page leads nowhere";
}

TEST_F(MenuBehavioursTest, AnUnusedToggleDimsAndOnlyAnOnToggleComesBack) {
  auto make = [&](bool on) {
    auto& toggle = Make<ostov::Toggle>(on ? "On" : "Off");
    auto& box = toggle.GetObject().AddComponent<ostov::UiImage>();
    auto& mark = Make<ostov::UiImage>("Mark", &toggle.GetObject());
    toggle.TargetGraphic = ostov::Handle<ostov::UiImage>(&box);
    toggle.Checkmark = ostov::Handle<ostov::Graphic>(&mark);
    // The state is set quietly and before the hiding script is attached, so no change notice can
    // count as use of the toggle.
    toggle.SetIsOnWithoutNotify(on);
    auto& hide = toggle.GetObject().AddComponent<ToogleHide>();
    return std::make_tuple(&hide, &box, &mark);
  };
  auto [onHide, onBox, onMark] = make(true);
  auto [offHide, offBox, offMark] = make(false);
  // The 250 steps make 5 s, a full second more than waiting and dimming need.
  for (int i = 0; i < 250; ++i) Frame(0.02F);  // 3 s unused, then the 1 s dimming
  EXPECT_TRUE(onHide->IsHidden());
  EXPECT_NEAR(onMark->Color.a, 0.5, 1e-3) << "an on toggle dims its mark";
  EXPECT_NEAR(offBox->Color.a, 0.5, 1e-3) << "an off toggle dims its box";

  onHide->ImgSwitchOn();
  offHide->ImgSwitchOn();
  for (int i = 0; i < 10; ++i) Frame(0.02F);
  EXPECT_NEAR(onMark->Color.a, 1, 1e-3);
  EXPECT_NEAR(offBox->Color.a, 0.5, 1e-3) << "woken off, it stays dim";
  (void)onBox;
  (void)offMark;
}

TEST_F(MenuBehavioursTest, ATooltipExplainsTheTappedControlJustBelowItAndOnlyInAScreenWithAPanel) {
  auto& canvas = engine.GetWorld().CreateObject("Canvas");
  canvas.AddComponent<ostov::UiCanvas>();
  canvas.AddComponent<ostov::UiRect>().SetAnchor("stretch");
  auto& trigger = Make<TooltipTrigger>("Silencer", &canvas);
  trigger.text = "Гасит звук выстрела";
  auto* rect = trigger.GetObject().GetComponent<ostov::UiRect>();
  rect->SetAnchor("top-left");
  rect->Position = {100, 200};
  rect->Size = {300, 48};
  Frame();
  trigger.OnSelect({});  // no panel on this screen: nothing to show, nothing breaks
  trigger.StopHover();

  auto& view = Make<TooltipView>("Tooltip", &canvas);
  view.tooltipText = ostov::Handle<ostov::Label>(&LabelUnder(view.GetObject(), "Text"));
  // The view hides itself while this Frame runs; before it, the active flag says nothing about the
  // tooltip.
  Frame();
  EXPECT_FALSE(view.IsActive()) << "hidden until asked";
  trigger.OnSelect({});
  Frame();
  EXPECT_TRUE(view.IsActive());
  EXPECT_EQ(view.tooltipText.Get()->Text(), "Гасит звук выстрела");
  const auto shown = view.GetObject().GetComponent<ostov::UiRect>()->LocalRect();
  EXPECT_NEAR(shown.x, 100, 1e-3);
  // The control's top at 200 plus its height of 48 gives 248. Both rectangles hang under the same
  // canvas, so their local positions compare directly.
  EXPECT_NEAR(shown.y, 248, 1e-3) << "under the control, which stays in view";
  trigger.OnDeselect({});
  EXPECT_FALSE(view.IsActive());
}

TEST_F(MenuBehavioursTest, ATwoFaceToggleShowsEitherItsBoxOrItsMark) {
  auto& toggle = Make<ostov::Toggle>("Extra");
  auto& box = Make<ostov::UiImage>("Box", &toggle.GetObject());
  // The mark is a child of the box, so the checks read each image's own enabled flag, not whether
  // its object is active.
  auto& mark = Make<ostov::UiImage>("Mark", &box.GetObject());
  toggle.TargetGraphic = ostov::Handle<ostov::UiImage>(&box);
  toggle.Checkmark = ostov::Handle<ostov::Graphic>(&mark);
  toggle.GetObject().AddComponent<ToggleHideSourceImgIsOn>();
  Frame();
  toggle.SetIsOn(true);
  EXPECT_FALSE(box.Enabled());
  EXPECT_TRUE(mark.Enabled());
  toggle.SetIsOn(false);
  EXPECT_TRUE(box.Enabled());
  EXPECT_FALSE(mark.Enabled());
}

}  // namespace talvorek
