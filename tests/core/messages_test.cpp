/*
 * Opens the game's message windows from their templates, presses their buttons and checks texts,
 * frame sizes, callbacks and closing. The plain tests go through the static Show functions, or
 * build a window by hand when only its handlers matter, and note each callback in a journal.
 * Another fixture loads a scene with windows already placed in it from a temporary content folder.
 * Windows are looked up again after each press, since a press normally destroys the window and
 * leaves old pointers useless.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/fake_scene_backend.h"
#include "core/messages/message.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/scene_helper.h"
#include "core/window_fixture.h"
#include "engine/assets/image.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"

namespace talvorek {

namespace {
class MessagesTest : public testing::WindowTest {
 protected:
  // The owner only tells the Show functions which scene a window belongs to.
  MessagesTest() { owner = &engine.GetWorld().CreateObject("Menu").AddComponent<ostov::UiRect>(); }

  std::vector<Message*> Windows() { return scene.FindAll<Message>(); }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }

  ostov::Component* owner = nullptr;
  std::vector<std::string> journal;
};
}  // namespace

TEST_F(MessagesTest, QuestionFillsItsTextsAndAnswersOnce) {
  SniperWindwosMessage::ShowYesCancel("Подтверждение", "Вы уверены?", Note("yes"), Note("cancel"),
                                      SniperWindwosMessage::InSceneOf(*owner), "Messages/Message", 24);
  ASSERT_EQ(Windows().size(), 1U);
  // This reference is good only until the Tap below, which closes the window.
  Message& window = *Windows()[0];
  EXPECT_EQ(window.Capiton->Text(), "Подтверждение");
  EXPECT_EQ(window.Content->Text(), "Вы уверены?");
  EXPECT_EQ(window.OkButton->Text(), "Да");
  EXPECT_EQ(window.CancelButton->Text(), "Отмена");
  EXPECT_EQ(window.Content->FontSize, 24);
  EXPECT_TRUE(Visible("Вы уверены?"));

  Tap("Cancel");
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
  EXPECT_TRUE(Windows().empty()) << "a button closes the window";
}

TEST_F(MessagesTest, BigQuestionAndNoticesUseTheirTemplates) {
  // The cancel action may be null; here only the yes button is pressed.
  SniperWindwosMessage::ShowYesCancel("Авторизация", "Авторизоваться?", Note("yes"), nullptr,
                                      SniperWindwosMessage::InSceneOf(*owner), "Messages/MessageBig", 18);
  Tap("Ok");
  // The last two letters of ShowОк and ShowBigОк are Cyrillic, so the names cannot be typed or
  // searched for in Latin letters. Button names such as "Ok" given to Tap are Latin.
  SniperWindwosMessage::ShowОк("Информация", "Метеостанция не взята", Note("ok"),
                               SniperWindwosMessage::InSceneOf(*owner));
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->OkButton->Text(), "Ок") << "the notice keeps its template's button";
  // The notice's template has no cancel button, so its handle stays empty; code shared with
  // questions must allow for that.
  EXPECT_EQ(Windows()[0]->CancelButton.Get(), nullptr);
  Tap("Ok");
  // Without an action the button still closes the window.
  SniperWindwosMessage::ShowBigОк("Результат", "Серия окончена", nullptr, SniperWindwosMessage::InSceneOf(*owner), 28);
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Content->FontSize, 28);
  Tap("Ok");
  EXPECT_EQ(journal, (std::vector<std::string>{"yes", "ok"}));
  EXPECT_TRUE(Windows().empty());
}

TEST_F(MessagesTest, AShortNoticeTakesAShorterFrameCentredAndALongOneKeepsItsOwn) {
  ostov::TextAlign align{};
  // Opens a notice, reads its frame and closes it again. Height and alignment are read before the
  // Tap, which destroys the window, and with no frame in between: the sizes are already settled
  // when the Show function returns.
  const auto frameHeight = [&](const std::string& body) {
    SniperWindwosMessage::ShowBigОк("Вводные", body, nullptr, SniperWindwosMessage::InSceneOf(*owner), 20);
    const float height = Windows().at(0)->GetObject().Find("Frame")->GetComponent<ostov::UiRect>()->Size.y;
    align = Windows().at(0)->Content->Align;
    Tap("Ok");
    return height;
  };
  std::string page;
  // Long enough to need the template's full height of 600.
  for (int i = 0; i < 40; ++i) page += "Упражнение: стрельба по появляющимся фигурам на короткой дистанции. ";
  const float oneLine = frameHeight("Из будки вышел ещё один и обходит пост с востока.");
  EXPECT_LT(oneLine, 400) << "one line does not float in a frame made for a page";
  EXPECT_GE(oneLine, 300);
  EXPECT_EQ(align, ostov::TextAlign::Center) << "nor does it hang at the frame's left edge";
  EXPECT_EQ(frameHeight(page), 600) << "a page keeps the frame of its template";
  EXPECT_EQ(align, ostov::TextAlign::Left) << "and is read from the left";
  // Both lines are short, but the line break alone is enough to have the text set from the left
  // like a page.
  frameHeight("Снайпер на крыше.\nЧасовой у трубы.");
  EXPECT_EQ(align, ostov::TextAlign::Left) << "lines of their own are a page too";
  EXPECT_TRUE(Windows().empty());
}

TEST_F(MessagesTest, APageInSmallTypeTakesAFrameNoWiderThanAComfortableLine) {
  // Like the height helper above, but for the width and with the type size chosen by the caller.
  const auto frameWidth = [&](const std::string& body, int size) {
    SniperWindwosMessage::ShowBigОк("Вводные", body, nullptr, SniperWindwosMessage::InSceneOf(*owner), size);
    const float width = Windows().at(0)->GetObject().Find("Frame")->GetComponent<ostov::UiRect>()->Size.x;
    Tap("Ok");
    return width;
  };
  std::string page;
  for (int i = 0; i < 8; ++i) page += "Цель - собрать наименьшую группу из пяти выстрелов на дистанции 500 метров. ";
  // The width grows with the type so that a line keeps a readable number of letters: at 18 it
  // falls between 720 and 1000, at 24 it is larger, and at 40 it meets the template's 1040.
  const float small = frameWidth(page, 18);
  EXPECT_LT(small, 1000) << "a hundred letters and more to a line";
  EXPECT_GE(small, 720);
  EXPECT_GT(frameWidth(page, 24), small) << "larger type, longer lines";
  EXPECT_EQ(frameWidth(page, 40), 1040) << "the frame never grows past its template";
}

TEST_F(MessagesTest, NothingOpensWithoutATemplateOrAMaker) {
  // The first call names a template that does not exist, the second gives an empty maker. Both are
  // ignored, and neither callback runs, so a caller cannot take an answer for granted.
  SniperWindwosMessage::ShowYesCancel("a", "b", Note("yes"), Note("cancel"), SniperWindwosMessage::InSceneOf(*owner),
                                      "Messages/Nowhere", 14);
  SniperWindwosMessage::ShowОк("a", "b", Note("ok"), {});
  Frame();
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(journal.empty());
}

TEST_F(MessagesTest, AWindowThatMayNotCloseRunsItsActionOnEveryPress) {
  SniperWindwosMessage::ShowYesCancel("a", "b", Note("yes"), Note("cancel"), SniperWindwosMessage::InSceneOf(*owner),
                                      "Messages/Message", 14);
  // With closing forbidden, the window does not limit itself to one answer: each press runs its
  // action again, so such an action must bear repeating.
  Windows()[0]->IsAllowDestroy = false;
  Tap("Ok");
  Tap("Ok");
  Tap("Cancel");
  EXPECT_EQ(journal, (std::vector<std::string>{"yes", "yes", "cancel"}));
  EXPECT_EQ(Windows().size(), 1U);
}

TEST_F(MessagesTest, TheBackKeyAnswersCancel) {
  SniperWindwosMessage::ShowYesCancel("a", "b", Note("yes"), Note("cancel"), SniperWindwosMessage::InSceneOf(*owner),
                                      "Messages/Message", 14);
  Frame();
  // The press and the release go into separate frames, as from a real key. The two frames after
  // the release show that one press gives one cancel and is not counted again.
  queue.PushKey("Escape");
  Frame();
  queue.PushKey("Escape", false);
  Frame();
  Frame();
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
}

TEST_F(MessagesTest, SwitchWindowReportsEachToggleAndClosesOnlyOnOk) {
  // Built by hand with only the second switch bound, so the handlers are called directly instead
  // of through taps.
  auto& object = engine.GetWorld().CreateObject("Tir");
  auto& window = object.AddComponent<TirMessage>();
  auto& toggle = engine.GetWorld().CreateObject("Toggle2", &object).AddComponent<ostov::Toggle>();
  window.Toggle2 = ostov::Handle<ostov::Toggle>(&toggle);
  std::vector<bool> states;
  window.Action2 = [&](bool on) { states.push_back(on); };
  // The handler passes on the toggle's present state: off gives false, and after SetIsOn the next
  // call gives true. SetIsOn by itself reports nothing here.
  window.Click2();
  toggle.SetIsOn(true);
  window.Click2();
  window.Click3();  // nothing bound to the third
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  Frame();
  window.ClickOk();
  // The window is gone after the frame that follows the OK.
  Frame();
  EXPECT_TRUE(scene.FindAll<TirMessage>().empty());
}

TEST_F(MessagesTest, TrainingWindowClosesOnEitherButtonAfterItsAction) {
  auto& first = engine.GetWorld().CreateObject("Lesson1").AddComponent<TrainingMessage>();
  auto& second = engine.GetWorld().CreateObject("Lesson2").AddComponent<TrainingMessage>();
  first.ActionOk = Note("ok");
  first.ActionCancel = Note("cancel");
  // The second has no actions at all: its buttons still close it.
  Frame();
  first.ClickOk();
  second.ClickCancel();
  Frame();
  // Closing by OK does not also run the cancel action.
  EXPECT_EQ(journal, std::vector<std::string>{"ok"});
  EXPECT_TRUE(scene.FindAll<TrainingMessage>().empty());
}

namespace {
// The game's interface, templates and pictures, with this folder's scene of placed windows.
std::filesystem::path PlacedWindowsRoot() {
  // The process number in the name keeps tests running side by side in several processes out of
  // each other's folder.
  return std::filesystem::temp_directory_path() / ("talvorek-windows-" + std::to_string(::getpid()));
}

// Builds a small content folder for one test and returns its path: the interface, template and
// button folders from the game, plus the test's own scene under scenes, where LoadScene finds it
// by name. Whatever an earlier process with the same number left behind is removed first.
std::filesystem::path PlacedWindowsContent() {
  namespace fs = std::filesystem;
  const fs::path content = ostov::Engine::ContentRoot();
  const fs::path root = PlacedWindowsRoot();
  fs::remove_all(root);
  fs::create_directories(root);
  for (const char* folder : {"ui", "templates", "Buttons"})
    fs::copy(content / folder, root / folder, fs::copy_options::recursive);
  fs::create_directories(root / "scenes");
  // The scene is looked for beside the content folder, so the tests folder has to share its
  // parent.
  fs::copy_file(content.parent_path() / "tests/core/scenes/Windows.yaml", root / "scenes/Windows.yaml");
  return root;
}

class PlacedWindowsTest : public testing::WindowTest {
 protected:
  // The argument is evaluated before the base fixture is built, so the folder is complete by the
  // time the engine starts on it.
  PlacedWindowsTest() : WindowTest(PlacedWindowsContent()) {
    engine.GetContent().LoadScene("Windows");
    Frame();
  }
  ~PlacedWindowsTest() override { std::filesystem::remove_all(PlacedWindowsRoot()); }

  // With OSTOV_SHOTS set to a folder, draws the screen there for looking at.
  void Keep(const std::string& name) {
    const char* folder = std::getenv("OSTOV_SHOTS");
    // Normally returns here, so the pictures play no part in whether a test passes.
    if (folder == nullptr) return;
    Frame();
    auto context = ostov::HeadlessContext::Create();
    // A machine that cannot create a graphics context skips the picture instead of failing. The
    // context has to exist before the device and the render target below.
    if (!context) return;
    ostov::Device device;
    ostov::RenderTarget target(1280, 720, ostov::RenderTargetOptions{.samples = 4});
    device.BindTarget(target);
    device.Clear(ostov::Color(0.35F, 0.45F, 0.5F, 1));
    ostov::Canvas canvas(device);
    ostov::CanvasPainter painter(canvas);
    // The picture source hands out plain pointers, so the textures are kept here until the canvas
    // has finished and the target has been read.
    std::vector<std::shared_ptr<ostov::Texture>> held;
    painter.SetPictureSource([&](const std::string& path) -> const ostov::Texture* {
      const auto file = ostov::Resources::Shared().ResolveFile(path + ".svg");
      // A picture without an SVG file gives null instead of ending the drawing.
      if (!file) return nullptr;
      held.push_back(std::make_shared<ostov::Texture>(ostov::Image::LoadFile(file->string())));
      return held.back().get();
    });
    canvas.Begin();
    ui.Draw(painter);
    canvas.End();
    device.ReadTarget(target).SavePng(std::string(folder) + "/" + name + ".png");
  }
};
}  // namespace

// A scene's own windows: the range's six switches report each change and stay until OK; then
// the lesson's notice, with its two pictures, runs its action and closes.
TEST_F(PlacedWindowsTest, TheRangesSwitchesReportUntilOkAndTheLessonClosesOnItsButton) {
  auto* switches = engine.GetWorld().FindFirst<TirMessage>();
  auto* lesson = engine.GetWorld().FindFirst<TrainingMessage>();
  ASSERT_TRUE(switches != nullptr && lesson != nullptr);
  std::vector<std::string> heard;
  // Only the second and fifth switches and the buttons get actions; the other switches can still
  // be flipped, silently.
  switches->Action2 = [&](bool on) { heard.push_back(on ? "wind on" : "wind off"); };
  switches->Action5 = [&](bool on) { heard.push_back(on ? "table on" : "table off"); };
  switches->ActionOk = [&] { heard.emplace_back("range ok"); };
  lesson->ActionOk = [&] { heard.emplace_back("lesson ok"); };
  lesson->ActionCancel = [&] { heard.emplace_back("lesson later"); };
  EXPECT_EQ(switches->Content6->Text(), "Подсказки на экране");
  Keep("range");

  Tap("Мишени с номерами");
  Tap("Таблица поправок");
  Tap("Мишени с номерами");
  Tap("Ветер по флагам");  // the first has no action: nothing is heard
  EXPECT_EQ(heard, (std::vector<std::string>{"wind on", "table on", "wind off"}));
  // The switch turned on although it has no action: its state does not depend on anyone listening.
  EXPECT_TRUE(switches->Toggle1->IsOn());
  ASSERT_NE(engine.GetWorld().FindFirst<TirMessage>(), nullptr) << "the switches leave the window open";

  Tap("Ок");
  // Searched for afresh, because the pointer taken at the start no longer leads to a window.
  EXPECT_EQ(engine.GetWorld().FindFirst<TirMessage>(), nullptr);
  ASSERT_TRUE(lesson->Image1 && lesson->Image2);
  for (const auto& picture : {lesson->Image1, lesson->Image2}) {
    EXPECT_TRUE(picture->ActiveInHierarchy()) << picture->Name;
    EXPECT_FALSE(picture->GetComponent<ostov::UiImage>()->Picture.empty()) << picture->Name;
  }
  Keep("lesson");
  // Each layout problem becomes a failure of its own without stopping the test, so one run lists
  // them all.
  for (const auto& p : ostov::UiInspector(ui).Problems()) ADD_FAILURE() << p.Describe();
  Tap("Понятно");
  EXPECT_EQ(heard.back(), "lesson ok");
  // Three switch reports, the range's OK and the lesson's OK make five, so "lesson later" never
  // ran.
  EXPECT_EQ(heard.size(), 5U);
  EXPECT_EQ(engine.GetWorld().FindFirst<TrainingMessage>(), nullptr);
}

TEST_F(MessagesTest, DropTableWindowHasItsColumns) {
  auto& content = *ostov::Content::For(engine.GetWorld());
  auto& object = content.Instantiate("Messages/DropDownMessage");
  auto* table = object.GetComponent<DropTableMessage>();
  ASSERT_NE(table, nullptr);
  // The first and last columns stand for the row: an unbound label in the template would be null
  // here.
  for (const auto* label :
       {table->Capiton.Get(), table->Header1.Get(), table->Header5.Get(), table->Content1.Get(), table->Content5.Get()})
    EXPECT_NE(label, nullptr);
  // Catches a template that binds the same label to two columns, which the null checks would miss.
  EXPECT_NE(table->Content1.Get(), table->Content5.Get());
}

TEST_F(MessagesTest, AFailedContentLoadIsShownOnceByTheSelectionScreen) {
  SceneBackend::Install(std::make_unique<testing::FakeSceneBackend>());
  auto& service = engine.GetWorld().CreateObject("SceneHelper").AddComponent<SceneHelper>();
  Frame();
  // The cast holds because the fake was installed just above; nothing may install another backend
  // in between.
  auto* fake = static_cast<testing::FakeSceneBackend*>(&SceneBackend::Shared());
  // The failure is scripted before the load is started, so the load meets it whenever it asks.
  fake->Script("content scene Kelmor1")->Failed = true;
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  // At most 300 frames, so a load that never ends shows up as a failed check and not as a hang.
  for (int i = 0; i < 5 * 60 && !service.DoneLoading(); ++i) Frame();
  ASSERT_FALSE(SceneHelper::PendingLoadError().empty());

  // The load itself opens no window; it leaves its error pending for this call to show. Showing it
  // uses it up, so the second call below finds nothing.
  SceneHelper::ShowErrorLoadBrenvarScene();
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Capiton->Text(), "Ошибка загрузки");
  EXPECT_EQ(Windows()[0]->Content->Text().rfind("Загрузка прервана с непредвиденной ошибкой", 0), 0U);
  EXPECT_EQ(Windows()[0]->OkButton->Text(), "Закрыть");
  Tap("Ok");
  SceneHelper::ShowErrorLoadBrenvarScene();
  Frame();
  EXPECT_TRUE(Windows().empty()) << "shown once";
  // The backend is shared by the process, so the fake is removed for the tests that follow.
  SceneBackend::Install(nullptr);
}

}  // namespace talvorek
