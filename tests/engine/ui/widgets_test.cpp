/*
 * Plays the interface widgets through whole frames: a typical test builds widgets on a 1280 by 720
 * canvas, pushes taps, drags, text or keys into the input queue, steps the world and reads back
 * what happened. Bound calls reach a Recorder by method name, so the order of its log is the order
 * in which events fired. Positions are in reference units, which equal pixels at that screen size,
 * so expected offsets and hit points can be worked out from the rectangles. Drawing is checked
 * with a painter that records calls in place of putting pixels on a screen.
 */
#include <gtest/gtest.h>

#include "engine/scene/clone.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_fixture.h"

namespace ostov {

OSTOV_DESCRIBE(Recorder) {
  type.Method("Note", &Recorder::Note);
  type.Method("NoteNumber", &Recorder::NoteNumber);
  type.Method("NoteFlag", &Recorder::NoteFlag);
  type.Method("Ping", &Recorder::Ping);
}

namespace {

// Records what widgets and custom drawing draw.
class RecordingPainter : public Painter {
 public:
  std::vector<std::pair<Rect, Rect>> pieces;  // destination, picture part
  std::vector<std::string> log;
  // Only the left edge is kept, cut to a whole number, which is enough to tell apart widgets
  // placed at different x: a fill at x 40 logs "fill 40".
  void FillRect(const Rect& r, const Color&, float) override { log.push_back("fill " + std::to_string(int(r.x))); }
  void FillGradient(const Rect&, const Color&, const Color&) override {}
  void StrokeRect(const Rect&, float, const Color&, float) override {}
  void DrawLine(Vec2, Vec2, float, const Color&) override { log.push_back("line"); }
  void FillCircle(Vec2, float, const Color&) override {}
  bool DrawPicture(const std::string&, const Rect& dest, const Color&, const Rect& uv) override {
    pieces.emplace_back(dest, uv);
    return true;
  }
  void DrawTexture(const Texture&, const Rect&, const Color&) override {}
  // Every picture counts as 64 by 32, the size from which the nine-slice test works out its
  // picture parts, such as 8 / 64.
  Vec2 PictureSize(const std::string&) override { return {64, 32}; }
  void DrawText(const TextLayout&, Font&, Vec2, const Color&) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void PushRotation(float, Vec2) override {}
  void PopTransform() override {}
};

// Adds a recorder to the fixture's world for bound calls to write to. The recorder's object has no
// parent, so it stays apart from the canvas, and the world owns it: the raw pointer is good until
// the world or a test destroys the object.
class WidgetsTest : public UiFixture {
 protected:
  WidgetsTest() {
    // The type registry is shared by the whole process while a fixture is built for each test, so
    // a function-local static registers the type on the first one only.
    static const bool once = [] {
      TypeRegistry::Shared().Add<Recorder>();
      return true;
    }();
    (void)once;
    Object& r = world.CreateObject("Recorder");
    recorder = &r.AddComponent<Recorder>();
  }
  BoundCall Call(const std::string& method, std::vector<Value> args = {}, const std::string& type = "") {
    return {Handle<Object>(&recorder->GetObject()), type, method, std::move(args)};
  }
  Recorder* recorder = nullptr;
};

TEST_F(WidgetsTest, ButtonRunsEveryBoundCallWithItsArguments) {
  Object& o = Widget("Battle", nullptr, {100, 100, 200, 60});
  auto& button = o.AddComponent<Button>();
  button.SetOnClickCalls({Call("Note", {Value("first")}, "Recorder"), Call("NoteNumber", {Value(7)}), Call("Ping")});
  int codeClicks = 0;
  {
    Object& owner = world.CreateObject("Owner");
    auto& c = owner.AddComponent<Recorder>();
    // The listener belongs to c, so destroying the owner removes it. The second tap then runs the
    // three bound calls again but leaves codeClicks at 1.
    button.OnClick.AddListener(c, [&] { ++codeClicks; });
    TapWidget("Battle");
    world.DestroyNow(owner);
  }
  TapWidget("Battle");  // the listener died with its owner
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"first", "7", "ping", "first", "7", "ping"}));
  EXPECT_EQ(codeClicks, 1);

  button.SetInteractable(false);
  Frame();
  auto w = UiInspector(ui).Find("Battle");
  ASSERT_TRUE(w.has_value());
  EXPECT_FALSE(w->Interactable);
  // A disabled button still has a place to tap, but the log stays at the six entries of the two
  // earlier taps.
  Tap(w->TapPoint());
  EXPECT_EQ(recorder->log.size(), 6U);
  EXPECT_EQ(button.State(), WidgetState::Disabled);
}

// Follows one log through a group of three: turning 0 on gives "0 on", a tap on 2 gives "0 off"
// before "2 on", and repeated requests add nothing. A listener can therefore rely on the old
// toggle being off by the time the new one reports.
TEST_F(WidgetsTest, ToggleGroupTurnsTheOldOffBeforeTheNewOn) {
  Object& g = Box("Group", nullptr, {0, 0, 600, 100});
  auto& group = g.AddComponent<ToggleGroup>();
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    Object& o = Widget("Tab" + std::to_string(i), &g, {float(i) * 200, 0, 180, 80});
    toggles[i] = &o.AddComponent<Toggle>();
    toggles[i]->SetGroup(Handle<ToggleGroup>(&group));
    toggles[i]->OnValueChanged.AddListener(
        [this, i](bool on) { recorder->Note(std::to_string(i) + (on ? " on" : " off")); });
  }
  Frame();
  toggles[0]->SetIsOn(true);
  toggles[0]->SetIsOn(true);  // no change, no event
  TapWidget("Tab2");
  TapWidget("Tab2");  // the only one on stays on
  toggles[1]->SetIsOnWithoutNotify(true);
  // Set without notice, the group turns the others off without notice too.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[2]->IsOn());
  group.AllowSwitchOff = true;
  TapWidget("Tab1");
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndFiresOnChangesOnly) {
  Object& o = Widget("Speed", nullptr, {100, 300, 400, 40});
  auto& slider = o.AddComponent<Slider>();
  slider.MinValue = -4;
  slider.MaxValue = 4;
  slider.WholeNumbers = true;
  Object& fill = Box("Fill", &o, {0, 0, 0, 40});
  slider.Fill = Handle<UiRect>(fill.GetComponent<UiRect>());
  std::vector<float> values;
  slider.OnValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();
  // The slider spans x 100 to 500 for a range of 8, so each of the four moves covers 100 pixels or
  // 2 units: the press gives -4, then come -2, 0, 2 and 4.
  Drag(Vec2(100, 320), Vec2(500, 320), 4);
  EXPECT_EQ(slider.Value(), 4);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), -4);  // the press itself moves the value to the finger (from 0)
  for (size_t i = 1; i < values.size(); ++i) EXPECT_NE(values[i], values[i - 1]);
  EXPECT_NEAR(fill.GetComponent<UiRect>()->AnchorMax.x, 1.0F, 1e-6);
  values.clear();
  slider.SetValue(4);
  slider.SetValue(99);  // clamped to 4: no change
  slider.SetValue(1.4F);
  // Of the three calls only the last changes anything: 1.4 is rounded to 1 because the slider
  // takes whole numbers.
  EXPECT_EQ(values, (std::vector<float>{1}));
}

TEST_F(WidgetsTest, ModalWindowsBlockWhatIsBelowAndStack) {
  Object& menu = Widget("Practice", nullptr, {540, 330, 200, 60});
  menu.AddComponent<Button>().SetOnClickCalls({Call("Note", {Value("menu")})});
  // Each window is a canvas of its own that covers the menu. Both use the same sort order, so the
  // later one has to win by being newer. Its back call only writes to the log; closing the window
  // is left to the test.
  auto window = [&](const std::string& name, const std::string& note) -> Object& {
    Object& w = world.CreateObject(name);
    w.AddComponent<UiCanvas>().SortOrder = 10;
    auto& modal = w.AddComponent<ModalWindow>();
    modal.SetOnBackCalls({Call("Note", {Value(note + " back")})});
    Object& ok = Widget("Ok", &w, {440, 400, 200, 60});
    ok.AddComponent<Button>().SetOnClickCalls({Call("Note", {Value(note + " ok")})});
    return w;
  };
  Object& first = window("First", "first");
  Frame();
  Tap(Vec2(640, 360));  // the menu button, under the backdrop
  EXPECT_TRUE(recorder->log.empty());
  auto blocked = UiInspector(ui).Find("Practice");
  ASSERT_TRUE(blocked.has_value());
  EXPECT_TRUE(blocked->Covered);
  Object& second = window("Second", "second");
  TapWidget("Ok");  // the newest window's button
  // Back reaches only the top window: the second one logs it, while the first stays silent until
  // the second is destroyed.
  queue.Push({InputEventType::Back});
  Frame();
  world.DestroyNow(second);
  queue.Push({InputEventType::Back});
  Frame();
  world.DestroyNow(first);
  TapWidget("Practice");
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"second ok", "second back", "first back", "menu"}));
}

TEST_F(WidgetsTest, ARectWithNoPresetNameKeepsItsOwnAnchors) {
  // What a copy of a rectangle placed by its own anchors is given for its preset.
  auto& rect = world.CreateObject("Loose", canvas).AddComponent<UiRect>();
  rect.AnchorMin = Vec2(0.3F, 0.7F);
  rect.AnchorMax = Vec2(0.3F, 0.7F);
  rect.SetAnchor("");
  EXPECT_EQ(rect.AnchorMin, Vec2(0.3F, 0.7F));
  EXPECT_EQ(rect.AnchorMax, Vec2(0.3F, 0.7F));
  EXPECT_THROW(rect.SetAnchor("sideways"), std::invalid_argument);
}

TEST_F(WidgetsTest, ScrollViewClipsScrollsAndADragIsNoClick) {
  Object& view = Widget("List", nullptr, {100, 100, 400, 300});
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.Deceleration = 0;  // no fling, so the offset is the finger's travel
  Object& content = Box("Content", &view, {0, 0, 400, 0});
  // Replaces the top-left anchor set by Box, so the content follows the width of the view; its
  // height of 0 grows through FitContent.
  content.GetComponent<UiRect>()->SetAnchor("stretch-top");
  auto& column = content.AddComponent<LayoutGroup>();
  column.FitContent = true;
  column.Spacing = 10;
  scroll.Content = Handle<UiRect>(content.GetComponent<UiRect>());
  // Rows are 90 tall with gaps of 10, so row i starts at 100 * i and the content is 990 tall. The
  // label counts from 1 and the bound value from 0: "Упражнение 9" is row 8.
  for (int i = 0; i < 10; ++i) {
    Object& row = Widget("Row" + std::to_string(i), &content, {0, 0, 0, 90});
    row.AddComponent<Button>().SetOnClickCalls({Call("NoteNumber", {Value(i)})});
    AddLabel(row, "Упражнение " + std::to_string(i + 1));
  }
  Frame();
  Frame();
  UiInspector inspector(ui);
  auto far = inspector.Find("Упражнение 9");
  ASSERT_TRUE(far.has_value());
  EXPECT_TRUE(far->Hidden);  // clipped away below the view
  // Starts 250 down the content, on row 2, and moves 200 up, which makes the offset 200.
  Drag(Vec2(300, 350), Vec2(300, 150));
  EXPECT_TRUE(recorder->log.empty());  // the drag started on a row, but it was a drag
  EXPECT_NEAR(scroll.Offset().y, 200, 1);
  inspector.BringIntoView(*far->Target.Get());
  TapWidget("Упражнение 9");
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"8"}));
  // The least scroll that shows it whole: row 8 ends 890 down the content, the view is 300 tall.
  EXPECT_NEAR(scroll.Offset().y, 590, 1);
}

// A view that fits its content stands no taller than its rows from its top, and keeps its full
// height, scrolling, once they need more.
TEST_F(WidgetsTest, AScrollViewThatFitsItsContentShrinksToShortRows) {
  Object& view = Widget("List", nullptr, {100, 100, 400, 300});
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.FitContent = true;
  Object& content = Box("Content", &view, {0, 0, 400, 0});
  content.GetComponent<UiRect>()->SetAnchor("stretch-top");
  auto& column = content.AddComponent<LayoutGroup>();
  column.FitContent = true;
  column.Spacing = 10;
  column.Padding = Vec4(0, 12, 0, 12);
  scroll.Content = Handle<UiRect>(content.GetComponent<UiRect>());
  std::vector<Object*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(&Widget("Row" + std::to_string(i), &content, {0, 0, 0, 90}));
  // Inactive rows take neither height nor spacing, so two rows need 12 + 90 + 10 + 90 + 12 = 214
  // and the view shrinks from 300 to that.
  for (size_t i = 2; i < 4; ++i) rows[i]->SetActive(false);
  Frame();
  const Rect shown = view.GetComponent<UiRect>()->ScreenRect();
  EXPECT_FLOAT_EQ(shown.y, 100) << "it keeps its top";
  EXPECT_FLOAT_EQ(shown.h, 12 + 90 + 10 + 90 + 12);
  // Four rows need 12 + 4 * 90 + 3 * 10 + 12 = 414, more than 300, so the view returns to its own
  // height and the other 114 scroll. The view therefore has to remember its full height while it
  // is shrunk.
  for (size_t i = 2; i < 4; ++i) rows[i]->SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(view.GetComponent<UiRect>()->ScreenRect().h, 300) << "four rows need more than it has";
  EXPECT_GT(scroll.Overhang().y, 0);
}

TEST_F(WidgetsTest, AColumnThatFitsTextGivesEachWrappingLabelTheHeightOfItsLines) {
  Object& column = Box("Column", nullptr, {100, 100, 300, 600});
  auto& group = column.AddComponent<LayoutGroup>();
  group.FitText = true;
  group.Spacing = 0;
  group.Padding = Vec4(20, 0, 20, 0);
  const auto paragraph = [&](const std::string& name, const std::string& text, bool wrap) -> UiRect& {
    Object& o = Box(name, &column, {0, 0, 0, 40});
    auto& label = o.AddComponent<Label>();
    label.Wrap = wrap;
    label.SetText(text);
    return *o.GetComponent<UiRect>();
  };
  UiRect& shortOne = paragraph("Short", "Ветер", true);
  UiRect& longOne = paragraph("Long",
                              "Боковой ветер сносит пулю тем сильнее, чем дольше она летит, "
                              "поэтому снос растёт быстрее дистанции.",
                              true);
  UiRect& heading = paragraph("Heading", "Чтение ветра", false);
  // A row of parts: an icon 48 tall and a text of several lines beside it, hung from its top.
  Object& row = Box("Row", &column, {0, 0, 0, 200});
  Box("Icon", &row, {0, 0, 48, 48});
  Object& part = Box("Text", &row, {60, 6, 180, 20});
  part.AddComponent<Label>().SetText("Маховик вертикальных поправок под полем зрения: ведите пальцем влево.");
  Frame();
  const float partHeight = part.GetComponent<UiRect>()->Size.y;
  EXPECT_GT(partHeight, 48);  // fitted to its lines, taller than the icon
  // The row takes the height of its lowest child: the text begins at 6 and ends below the icon's
  // 48. The 200 it was made with is given up.
  EXPECT_EQ(row.GetComponent<UiRect>()->Size.y, 6 + partHeight);
  const float line = shortOne.Size.y;
  EXPECT_GT(line, 0);
  EXPECT_LT(line, 40);                  // one line, shorter than it was made
  EXPECT_GE(longOne.Size.y, 3 * line);  // 260 wide, the long text takes several lines
  EXPECT_EQ(heading.Size.y, 40);        // a label that never wraps keeps its height
  // With no spacing the heading begins exactly where the long text ends, so the column must place
  // its children by their fitted heights, not the 40 they were made with.
  EXPECT_NEAR(heading.LocalRect().y - longOne.LocalRect().y, longOne.Size.y, 0.01);
}

TEST_F(WidgetsTest, InputFieldTakesCyrillicAndEndsOnReturn) {
  Object& o = Widget("NameField", nullptr, {300, 300, 400, 60});
  auto& field = o.AddComponent<InputField>();
  field.CharacterLimit = 8;
  field.Content = InputContent::Name;
  Label& text = AddLabel(o, "");
  field.TextLabel = Handle<Label>(&text);
  std::vector<std::string> ended;
  field.OnEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  queue.PushText("нет");  // not focused yet: ignored
  TapWidget("NameField");
  EXPECT_TRUE(field.IsFocused());
  EXPECT_TRUE(ui.WantsTextInput());
  // Name content drops the angle brackets, leaving seven letters. Backspace makes it six, and the
  // limit of 8 then admits only ё and 1 of the next five characters, giving "Стрелоё1".
  queue.PushText("Стрелок<>");
  queue.PushKey("Backspace");
  queue.PushText("ё1234");
  queue.PushKey("Return");
  Frame();
  Frame();
  EXPECT_EQ(field.Text(), "Стрелоё1");
  EXPECT_EQ(text.Text(), "Стрелоё1");
  EXPECT_EQ(ended, (std::vector<std::string>{"Стрелоё1"}));
  EXPECT_FALSE(ui.WantsTextInput());
}

TEST_F(WidgetsTest, DropdownChoosesAnOptionByItsLabel) {
  Object& o = Widget("Quality", nullptr, {100, 100, 300, 56});
  auto& dropdown = o.AddComponent<Dropdown>();
  Label& caption = AddLabel(o, "");
  dropdown.Caption = Handle<Label>(&caption);
  dropdown.SetOptions({"Низкое", "Среднее", "Высокое"});
  std::vector<int> chosen;
  dropdown.OnValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  Frame();
  EXPECT_EQ(caption.Text(), "Низкое");
  TapWidget("Quality");
  ASSERT_TRUE(dropdown.IsExpanded());
  // The caption still reads "Низкое" here, so this label matches only the row in the open list;
  // the listener gets that row's index, 2.
  TapWidget("Высокое");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(caption.Text(), "Высокое");
  TapWidget("Quality");
  Tap(Vec2(1200, 700));  // beside the list: closes it, chooses nothing
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(chosen.size(), 1U);
}

TEST_F(WidgetsTest, InspectorReportsOverflowAndMissingGlyphs) {
  Object& ok = Widget("Ok", nullptr, {100, 100, 120, 40});
  ok.AddComponent<Button>();
  AddLabel(ok, "Подтвердить выбор снаряжения").FontSize = 28;
  Object& info = Box("Info", nullptr, {100, 200, 400, 40});
  Label& glyphs = info.AddComponent<Label>();
  glyphs.SetText("Цель 漢");
  Object& fine = Box("Fine", nullptr, {100, 300, 600, 60});
  Label& best = fine.AddComponent<Label>();
  best.SetText("Ветер 3 м/с ←");
  // Best fit lets the text shrink to its box, and the font has the arrow, so this label is the
  // text without a problem.
  best.BestFit = true;
  Frame();
  const auto problems = UiInspector(ui).Problems();
  ASSERT_EQ(problems.size(), 2U);
  EXPECT_TRUE(problems[0].Overflow);
  EXPECT_NE(problems[0].Path.find("Ok"), std::string::npos);
  EXPECT_FALSE(problems[1].Overflow);
  EXPECT_EQ(problems[1].Missing, std::u32string(U"漢"));
  const auto texts = UiInspector(ui).Texts();
  EXPECT_EQ(texts.size(), 3U);
}

// On a screen smaller than the reference a small text stops shrinking at the theme's floor, never
// grows past its size on the reference screen, and in a box too tight for the floor takes the
// largest size that fits, no smaller than it would be without the floor.
TEST_F(WidgetsTest, SmallTextsStopShrinkingAtTheFloorWhereTheirBoxAllows) {
  // The theme is shared by the whole process, so the old floor is put back at the end. The checks
  // in between use EXPECT, which doesn't leave the test early and skip that step.
  const float kept = Theme::Shared().MinTextPixels;
  Theme::Shared().MinTextPixels = 10;
  ui.SetScreenSize(Vec2(800, 450));  // 0.625 px per reference unit
  auto label = [&](const std::string& name, float size, float width) -> Label& {
    Label& l = Box(name, nullptr, {0, 0, width, 30}).AddComponent<Label>();
    l.SetText("Горизонталь");
    l.FontSize = size;
    l.Wrap = false;
    return l;
  };
  // Scaled by 0.625 these are 8.75, 18.75 and 5 pixels. The floor lifts the first to 10, leaves
  // the second to round to 19, and lifts the third only to 8, its size on the reference screen.
  Label& small = label("Small", 14, 400);
  Label& large = label("Large", 30, 400);
  Label& tiny = label("Tiny", 8, 400);
  Frame();
  Font& font = *small.ResolvedFont();
  // Measures the text in screen pixels with no box limit; dividing by 0.625 turns such a width
  // into the reference units a box is made in.
  auto width = [&](int px) {
    TextStyle s;
    s.font = &font;
    s.size = static_cast<float>(px);
    return LayoutText("Горизонталь", s, Vec2(0)).extent.x;
  };
  // Wide enough for 9 px but not for the floor's 10, in reference units.
  Label& tight = label("Tight", 14, (width(9) + width(10)) * 0.5F / 0.625F);
  // Half the width needed at 9 pixels fits neither size, so the floor gives way and the text keeps
  // the 9 that 8.75 rounds to.
  Label& cramped = label("Cramped", 14, width(9) * 0.5F / 0.625F);
  Frame();
  EXPECT_EQ(small.LastLayout().pixelSize, 10);
  EXPECT_EQ(large.LastLayout().pixelSize, 19) << "30 x 0.625, above the floor";
  EXPECT_EQ(tiny.LastLayout().pixelSize, 8) << "no larger than on the reference screen";
  EXPECT_EQ(tight.LastLayout().pixelSize, 9);
  EXPECT_FALSE(tight.LastLayout().Overflows());
  EXPECT_EQ(cramped.LastLayout().pixelSize, 9) << "spills as it did without the floor";

  ui.SetScreenSize(Vec2(1280, 720));
  Frame();
  EXPECT_EQ(small.LastLayout().pixelSize, 14) << "the reference screen is untouched";
  Theme::Shared().MinTextPixels = kept;
}

TEST_F(WidgetsTest, ColourFadesRunInUnscaledTime) {
  Object& panel = Widget("Panel", nullptr, {0, 0, 100, 100});
  UiImage& image = *panel.GetComponent<UiImage>();
  // World time stands still, so the fade can only advance if it runs on unscaled frame time.
  world.SetTimeScale(0);
  image.CrossFadeAlpha(0.25F, 0.5F);
  for (int i = 0; i < 15; ++i) Frame();  // a quarter second
  // Half of the 0.5 second fade takes alpha halfway from 1 to 0.25: 1 - 0.75 / 2 = 0.625. The
  // tolerance of 0.05 equals two frames of the fade.
  EXPECT_NEAR(image.Color.a, 0.625F, 0.05F);
  // That makes 35 frames in all, past the 30 that the fade lasts, so the value must now be exact
  // and the fade over.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(image.Color.a, 0.25F);
  EXPECT_FALSE(image.CrossFading());
}

TEST_F(WidgetsTest, ACopyIsPlacedAsItsOriginal) {
  Object& preset = Box("Preset", nullptr, {40, 30, 200, 50});  // by a named preset
  Object& own = world.CreateObject("Own", canvas);             // by its own anchors, never named
  auto& ownRect = own.AddComponent<UiRect>();
  ownRect.AnchorMin = Vec2(0.2F, 0.7F);
  ownRect.AnchorMax = Vec2(0.2F, 0.7F);
  ownRect.Pivot = Vec2(0, 1);
  ownRect.Position = Vec2(12, -8);
  Object& inset = world.CreateObject("Inset", canvas);  // by margins
  inset.AddComponent<UiRect>().SetMargins(Vec4(10, 20, 30, 40));
  // Compares the name of the anchor and the five raw fields, because a copy could keep one and
  // lose the other.
  for (Object* original : {&preset, &own, &inset}) {
    const UiRect& from = *original->GetComponent<UiRect>();
    const UiRect* to = Clone(*original, canvas).GetComponent<UiRect>();
    ASSERT_NE(to, nullptr) << original->Name;
    EXPECT_EQ(to->Anchor(), from.Anchor()) << original->Name;
    for (auto [a, b] : {std::pair{to->AnchorMin, from.AnchorMin},
                        {to->AnchorMax, from.AnchorMax},
                        {to->Pivot, from.Pivot},
                        {to->Position, from.Position},
                        {to->Size, from.Size}}) {
      EXPECT_NEAR(a.x, b.x, 1e-5) << original->Name;
      EXPECT_NEAR(a.y, b.y, 1e-5) << original->Name;
    }
  }
}

TEST_F(WidgetsTest, AHeldControlKeepsItsFingerAndSelectionFollowsPresses) {
  // Counts presses minus releases, so it is 1 while a finger holds the widget; a lost or doubled
  // release would show as a wrong count.
  struct Held : public Component, public PointerHandler {
    int fingers = 0;
    uint32_t PointerMask() const override { return PointerKind::Down | PointerKind::Up; }
    void OnPointerDown(const PointerEvent&) override { ++fingers; }
    void OnPointerUp(const PointerEvent&) override { --fingers; }
  };
  Object& fire = Widget("Fire", nullptr, {1000, 500, 120, 120});
  Held& held = fire.AddComponent<Held>();
  struct Watcher : public Component, public PointerHandler {
    std::vector<std::string>* log = nullptr;
    uint32_t PointerMask() const override { return PointerKind::Select | PointerKind::Deselect; }
    void OnSelect(const PointerEvent&) override { log->push_back("select " + GetObject().Name); }
    void OnDeselect(const PointerEvent&) override { log->push_back("deselect " + GetObject().Name); }
  };
  for (const char* name : {"A", "B"}) {
    Object& o = Widget(name, nullptr, {name[0] == 'A' ? 100.0F : 300.0F, 100, 100, 100});
    o.AddComponent<Watcher>().log = &recorder->log;
  }
  Frame();
  Push(InputEventType::PointerDown, 2, Vec2(1060, 560));
  Frame();
  EXPECT_EQ(held.fingers, 1);
  Tap(Vec2(150, 150));  // another finger elsewhere leaves the fire button held
  Tap(Vec2(350, 150));
  EXPECT_EQ(held.fingers, 1);
  Push(InputEventType::PointerUp, 2, Vec2(1060, 560));
  Frame();
  EXPECT_EQ(held.fingers, 0);
  Tap(Vec2(640, 700));  // on nothing: the selection goes
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"select A", "deselect A", "select B", "deselect B"}));
}

TEST_F(WidgetsTest, CustomDrawingTakesItsWidgetsPlaceAndCodeHearsPointers) {
  struct Ruler : public Component, public ImmediateDrawer {
    void OnDrawGui(Painter& p) override { p.DrawLine({0, 0}, {10, 0}, 1, Color::White()); }
  };
  Object& pad = Widget("Pad", nullptr, {40, 0, 200, 200});
  Ruler& ruler = pad.AddComponent<Ruler>();
  Widget("Drawer", nullptr, {120, 0, 200, 200});        // a panel laid over the pad
  Object& loose = world.CreateObject("Loose", canvas);  // no rect: no place in the order
  Ruler& looseRuler = loose.AddComponent<Ruler>();
  auto& trigger = pad.AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger.Add(PointerKind::Down, *recorder,
              [&](const PointerEvent& e) { heard.push_back("down " + std::to_string(e.pointerId)); });
  trigger.Add(PointerKind::Up, *recorder, [&](const PointerEvent&) { heard.push_back("up"); });
  Frame();
  RecordingPainter p;
  ui.Draw(p);
  // The pad's line comes right after its own fill and before the panel laid over it; the object
  // without a rectangle has no place in the order and draws last.
  EXPECT_EQ(p.log, (std::vector<std::string>{"fill 40", "line", "fill 120", "line"}));
  ruler.SetEnabled(false);
  looseRuler.SetEnabled(false);
  p.log.clear();
  ui.Draw(p);
  EXPECT_EQ(p.log, (std::vector<std::string>{"fill 40", "fill 120"}));
  // The point at x 100 lies on the pad but left of the panel, which starts at 120, so the pad gets
  // the press.
  Tap(Vec2(100, 100), 3);
  EXPECT_EQ(heard, (std::vector<std::string>{"down 3", "up"}));
  world.DestroyNow(recorder->GetObject());  // the entries die with their owner
  Tap(Vec2(100, 100), 3);
  EXPECT_EQ(heard.size(), 2U);
}

TEST(NineSlice, CornersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
  RecordingPainter p;
  p.DrawSliced("Frame", {10, 20, 200, 100}, Vec4(8, 4, 8, 4), Color::White());
  ASSERT_EQ(p.pieces.size(), 9U);
  EXPECT_EQ(p.pieces[0].first, (Rect{10, 20, 8, 4}));     // top-left corner, picture size
  // The corners take 8 on the left and right and 4 above and below, so the middle is 200 - 16 by
  // 100 - 8 and starts at 10 + 8, 20 + 4.
  EXPECT_EQ(p.pieces[4].first, (Rect{18, 24, 184, 92}));  // the middle stretches
  EXPECT_EQ(p.pieces[8].first, (Rect{202, 116, 8, 4}));   // bottom-right corner
  EXPECT_FLOAT_EQ(p.pieces[0].second.w, 8.0F / 64);
  p.pieces.clear();
  p.DrawSliced("Frame", {0, 0, 8, 100}, Vec4(8, 4, 8, 4), Color::White());  // narrower than two corners
  // Only the top row is summed. Two corners of 8 would take 16 in a frame 8 wide; scaled down
  // together they fill exactly 8.
  float width = 0;
  for (const auto& [dest, uv] : p.pieces)
    if (dest.y == 0) width += dest.w;
  EXPECT_FLOAT_EQ(width, 8);
}

}  // namespace
}  // namespace ostov
