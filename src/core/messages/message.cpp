/*
 * Carries out button presses in the message windows and registers the windows' fields and click
 * methods by name. The question windows and the switch window's OK go through RunThenClose, which
 * runs the caller's action first and destroys the window's object afterwards. The switches go
 * through TirMessage::Click, which reports a state and leaves the window open.
 */
#include "core/messages/message.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
// Runs the button's action, then closes the window unless the action took it away already.
// The action is held by value: it may refill or close this window.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point, see above.
void RunThenClose(ostov::Component& window, std::function<void()> action, const std::function<bool()>& mayClose) {
  // Taken before the action runs, because afterwards `window` may refer to a destroyed component;
  // the handle is what can still be asked.
  const ostov::Handle<ostov::Component> self(&window);
  // An action left unset is normal, as for a notice that only closes; calling an empty
  // std::function would throw.
  if (action) action();
  // The order of the test matters: mayClose may read a member of the window, so it is called only
  // once the handle shows that the window still exists. What is destroyed is the object holding
  // the component, not the component alone.
  if (self && mayClose()) window.GetWorld().Destroy(window.GetObject());
}
}  // namespace

void Message::ClickOk() {
  // IsAllowDestroy is passed as a function, not a value, so it is read after the action. An action
  // that sets it to false therefore keeps this window open.
  RunThenClose(*this, ActionOk, [this] { return IsAllowDestroy; });
}
void Message::ClickCancel() {
  RunThenClose(*this, ActionCancel, [this] { return IsAllowDestroy; });
}

void MessageWND::ClickOk() {
  // Closing here has no flag to consult; the window stays only if the action has already removed
  // it.
  RunThenClose(*this, ActionOk, [] { return true; });
}
void MessageWND::ClickCancel() {
  RunThenClose(*this, ActionCancel, [] { return true; });
}

// With no action set the press is ignored. A missing switch is reported as off, so the action
// receives false both for a cleared switch and for an absent one.
void TirMessage::Click(const ostov::Handle<ostov::Toggle>& toggle, const std::function<void(bool)>& action) {
  if (!action) return;
  const ostov::Toggle* state = toggle.Get();
  action(state != nullptr && state->IsOn());
}

void TirMessage::ClickOk() {
  RunThenClose(*this, ActionOk, [] { return true; });
}

// The click methods are not virtual, so DescribeTexts is instantiated for each type and registers
// that type's own ClickOk and ClickCancel. The flag is added here because MessageWND has none.
OSTOV_DESCRIBE(Message) {
  DescribeTexts(type);
  type.Field("IsAllowDestroy", &Message::IsAllowDestroy);
}

OSTOV_DESCRIBE(MessageWND) { DescribeTexts(type); }

// Builds on the description of MessageWND, so only the two images are listed.
OSTOV_DESCRIBE(TrainingMessage) {
  type.Extends<MessageWND>();
  type.Field("Image1", &TrainingMessage::Image1).Field("Image2", &TrainingMessage::Image2);
}

// The quoted names are plain strings: renaming a member in code leaves them as they are. The
// actions are not registered; they are set from code.
OSTOV_DESCRIBE(TirMessage) {
  type.Field("Capiton", &TirMessage::Capiton)
      .Field("Content1", &TirMessage::Content1)
      .Field("Content2", &TirMessage::Content2)
      .Field("Content3", &TirMessage::Content3)
      .Field("Content4", &TirMessage::Content4)
      .Field("Content5", &TirMessage::Content5)
      .Field("Content6", &TirMessage::Content6)
      .Field("Toggle1", &TirMessage::Toggle1)
      .Field("Toggle2", &TirMessage::Toggle2)
      .Field("Toggle3", &TirMessage::Toggle3)
      .Field("Toggle4", &TirMessage::Toggle4)
      .Field("Toggle5", &TirMessage::Toggle5)
      .Field("Toggle6", &TirMessage::Toggle6)
      .Field("OkButton", &TirMessage::OkButton);
  type.Method("Click1", &TirMessage::Click1)
      .Method("Click2", &TirMessage::Click2)
      .Method("Click3", &TirMessage::Click3)
      .Method("Click4", &TirMessage::Click4)
      .Method("Click5", &TirMessage::Click5)
      .Method("Click6", &TirMessage::Click6)
      .Method("ClickOk", &TirMessage::ClickOk);
}

// Fields only, since this type declares no click methods of its own.
OSTOV_DESCRIBE(DropTableMessage) {
  type.Field("Capiton", &DropTableMessage::Capiton)
      .Field("Header1", &DropTableMessage::Header1)
      .Field("Header2", &DropTableMessage::Header2)
      .Field("Header3", &DropTableMessage::Header3)
      .Field("Header4", &DropTableMessage::Header4)
      .Field("Header5", &DropTableMessage::Header5)
      .Field("Content1", &DropTableMessage::Content1)
      .Field("Content2", &DropTableMessage::Content2)
      .Field("Content3", &DropTableMessage::Content3)
      .Field("Content4", &DropTableMessage::Content4)
      .Field("Content5", &DropTableMessage::Content5);
}

}  // namespace talvorek
