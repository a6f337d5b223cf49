#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fake_scene_backend.h"
#include "core/messages/message.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/scene_helper.h"
#include "core/window_fixture.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
class MessagesTest : public testing::WindowTest {
 protected:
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
  SniperWindwosMessage::ShowYesCancel("Авторизация", "Авторизоваться?", Note("yes"), nullptr,
                                      SniperWindwosMessage::InSceneOf(*owner), "Messages/MessageBig", 18);
  Tap("Ok");
  SniperWindwosMessage::ShowОк("Информация", "Метеостанция не взята", Note("ok"),
                               SniperWindwosMessage::InSceneOf(*owner));
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->OkButton->Text(), "Ок") << "the notice keeps its template's button";
  EXPECT_EQ(Windows()[0]->CancelButton.Get(), nullptr);
  Tap("Ok");
  SniperWindwosMessage::ShowBigОк("Результат", "Серия окончена", nullptr, SniperWindwosMessage::InSceneOf(*owner), 28);
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Content->FontSize, 28);
  Tap("Ok");
  EXPECT_EQ(journal, (std::vector<std::string>{"yes", "ok"}));
  EXPECT_TRUE(Windows().empty());
}

TEST_F(MessagesTest, NothingOpensWithoutATemplateOrAMaker) {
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
  queue.PushKey("Escape");
  Frame();
  queue.PushKey("Escape", false);
  Frame();
  Frame();
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
}

TEST_F(MessagesTest, SwitchWindowReportsEachToggleAndClosesOnlyOnOk) {
  auto& object = engine.GetWorld().CreateObject("Tir");
  auto& window = object.AddComponent<TirMessage>();
  auto& toggle = engine.GetWorld().CreateObject("Toggle2", &object).AddComponent<ostov::Toggle>();
  window.Toggle2 = ostov::Handle<ostov::Toggle>(&toggle);
  std::vector<bool> states;
  window.Action2 = [&](bool on) { states.push_back(on); };
  window.Click2();
  toggle.SetIsOn(true);
  window.Click2();
  window.Click3();  // nothing bound to the third
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  Frame();
  window.ClickOk();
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
  EXPECT_EQ(journal, std::vector<std::string>{"ok"});
  EXPECT_TRUE(scene.FindAll<TrainingMessage>().empty());
}

TEST_F(MessagesTest, DropTableWindowHasItsColumns) {
  auto& content = *ostov::Content::For(engine.GetWorld());
  auto& object = content.Instantiate("Messages/DropDownMessage");
  auto* table = object.GetComponent<DropTableMessage>();
  ASSERT_NE(table, nullptr);
  for (const auto* label :
       {table->Capiton.Get(), table->Header1.Get(), table->Header5.Get(), table->Content1.Get(), table->Content5.Get()})
    EXPECT_NE(label, nullptr);
  EXPECT_NE(table->Content1.Get(), table->Content5.Get());
}

TEST_F(MessagesTest, AFailedContentLoadIsShownOnceByTheSelectionScreen) {
  SceneBackend::Install(std::make_unique<testing::FakeSceneBackend>());
  auto& service = engine.GetWorld().CreateObject("SceneHelper").AddComponent<SceneHelper>();
  Frame();
  auto* fake = static_cast<testing::FakeSceneBackend*>(&SceneBackend::Shared());
  fake->Script("content scene Kelmor1")->Failed = true;
  SceneHelper::LoadBrenvarLevel("Kelmor1");
  for (int i = 0; i < 5 * 60 && !service.DoneLoading(); ++i) Frame();
  ASSERT_FALSE(SceneHelper::PendingLoadError().empty());

  SceneHelper::ShowErrorLoadBrenvarScene();
  ASSERT_EQ(Windows().size(), 1U);
  EXPECT_EQ(Windows()[0]->Capiton->Text(), "Ошибка загрузки");
  EXPECT_EQ(Windows()[0]->Content->Text().rfind("Загрузка прервана с непредвиденной ошибкой", 0), 0U);
  EXPECT_EQ(Windows()[0]->OkButton->Text(), "Закрыть");
  Tap("Ok");
  SceneHelper::ShowErrorLoadBrenvarScene();
  Frame();
  EXPECT_TRUE(Windows().empty()) << "shown once";
  SceneBackend::Install(nullptr);
}

}  // namespace talvorek
