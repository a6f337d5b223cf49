/*
 * Runs the mission's windows and its order line, which share one label and one panel. Each window
 * method blanks the order through SetTask before it opens its window, and the window's buttons
 * finish the job later: they set the new order, restart or leave. Because a button is pressed long
 * after the method has returned, the callbacks hold copied strings and handles and test each
 * handle before using it.
 */
#include "missions/levels/mission_orders.h"

#include "core/messages/sniper_windwos_message.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "missions/scene_logic.h"

namespace talvorek {

void MissionOrders::SetTask(const std::string& task) {
  // Label and panel are looked up separately, so a scene with just one of them still gets that
  // half of the update.
  if (ostov::Label* label = TaskText.Get()) label->SetText(task);
  if (ostov::Object* panel = TaskPanel.Get()) panel->SetActive(!task.empty());
}

void MissionOrders::Brief(const std::string& caption, const std::string& text, const std::string& task) {
  SetTask("");
  // The callback holds a handle rather than a bare `this`, so a press after the component is gone
  // does nothing. `task` is copied too, as the caller's string need not outlive the call.
  const ostov::Handle<MissionOrders> self(this);
  SniperWindwosMessage::ShowBigОк(
      caption, text,
      [self, task] {
        if (self) self->SetTask(task);
      },
      SniperWindwosMessage::InSceneOf(*this), WindowFontSize);
}

void MissionOrders::Failed(const std::string& caption, const std::string& text) {
  SetTask("");
  const ostov::Handle<::talvorek::SceneLogic> logic = SceneLogic;
  SniperWindwosMessage::Window window;
  window.Resource = "Messages/Message";
  window.Caption = caption;
  window.Content = text;
  window.OkText = RetryText;
  window.CancelText = ExitText;
  window.FontSize = WindowFontSize;
  // The retry list is copied when the window opens, so a later change to Retry does not reach a
  // window already on screen. A non-empty list replaces Reseration, so its calls must bring about
  // the restart themselves.
  window.Ok = [logic, retry = Retry] {
    if (!retry.empty())
      ostov::InvokeAll(retry);
    else if (logic)
      logic->Reseration();
  };
  window.Cancel = [logic] {
    if (logic) logic->Exit();
  };
  SniperWindwosMessage::Show(window, SniperWindwosMessage::InSceneOf(*this));
}

void MissionOrders::FailedAsWorded(const std::string& caption, const std::string& text) {
  // FailText is read at the moment of the call, so the script has to write its words first. A
  // missing or empty label falls back to `text`.
  const ostov::Label* worded = FailText.Get();
  Failed(caption, worded != nullptr && !worded->Text().empty() ? worded->Text() : text);
}

void MissionOrders::Complete(const std::string& caption, const std::string& text) {
  SetTask("");
  const ostov::Handle<::talvorek::SceneLogic> logic = SceneLogic;
  SniperWindwosMessage::ShowBigОк(
      caption, text,
      [logic] {
        if (logic) logic->Exit();
      },
      SniperWindwosMessage::InSceneOf(*this), WindowFontSize);
}

OSTOV_DESCRIBE(MissionOrders) {
  type.Field("SceneLogic", &MissionOrders::SceneLogic)
      .Field("TaskText", &MissionOrders::TaskText)
      .Field("TaskPanel", &MissionOrders::TaskPanel)
      .Field("FailText", &MissionOrders::FailText)
      .Field("RetryText", &MissionOrders::RetryText)
      .Field("ExitText", &MissionOrders::ExitText)
      .Field("Retry", &MissionOrders::Retry);
  type.Method("Brief", &MissionOrders::Brief)
      .Method("SetTask", &MissionOrders::SetTask)
      .Method("Failed", &MissionOrders::Failed)
      .Method("FailedAsWorded", &MissionOrders::FailedAsWorded)
      .Method("Complete", &MissionOrders::Complete);
}

}  // namespace talvorek
