#pragma once
// The components of the message windows: texts to fill in, actions for the buttons. Pressing
// a button runs its action and closes the window.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
class Toggle;
}  // namespace ostov

namespace talvorek {

// The caption, body and button texts and the two actions of a question window.
class WindowTexts : public ostov::Component {
 public:
  ostov::Handle<ostov::Label> Capiton;
  ostov::Handle<ostov::Label> Content;
  ostov::Handle<ostov::Label> OkButton;
  ostov::Handle<ostov::Label> CancelButton;  // absent on windows with one button
  std::function<void()> ActionOk;
  std::function<void()> ActionCancel;

 protected:
  template <typename T>
  static void DescribeTexts(ostov::TypeBuilder<T>& type) {
    type.Field("Capiton", &T::Capiton)
        .Field("Content", &T::Content)
        .Field("OkButton", &T::OkButton)
        .Field("CancelButton", &T::CancelButton);
    type.Method("ClickOk", &T::ClickOk).Method("ClickCancel", &T::ClickCancel);
  }
};

class Message : public WindowTexts {
 public:
  OSTOV_COMPONENT(Message)
  // Whether a button closes the window; a window placed in a scene may stay to be shown again.
  bool IsAllowDestroy = true;

  void ClickOk();
  void ClickCancel();
};

// A window whose buttons always close it.
class MessageWND : public WindowTexts {
 public:
  OSTOV_COMPONENT(MessageWND)
  void ClickOk();
  void ClickCancel();
};

class TrainingMessage : public MessageWND {
 public:
  OSTOV_COMPONENT(TrainingMessage)
  ostov::Handle<ostov::Object> Image1;
  ostov::Handle<ostov::Object> Image2;
};

// A window of six switches with a text each; each switch reports its state to its action, and
// only OK closes it.
class TirMessage : public ostov::Component {
 public:
  OSTOV_COMPONENT(TirMessage)
  ostov::Handle<ostov::Label> Capiton;
  ostov::Handle<ostov::Label> Content1, Content2, Content3, Content4, Content5, Content6;
  ostov::Handle<ostov::Toggle> Toggle1, Toggle2, Toggle3, Toggle4, Toggle5, Toggle6;
  ostov::Handle<ostov::Label> OkButton;
  std::function<void()> ActionOk;
  std::function<void(bool)> Action1, Action2, Action3, Action4, Action5, Action6;

  void Click1() { Click(Toggle1, Action1); }
  void Click2() { Click(Toggle2, Action2); }
  void Click3() { Click(Toggle3, Action3); }
  void Click4() { Click(Toggle4, Action4); }
  void Click5() { Click(Toggle5, Action5); }
  void Click6() { Click(Toggle6, Action6); }
  void ClickOk();

 private:
  static void Click(const ostov::Handle<ostov::Toggle>& toggle, const std::function<void(bool)>& action);
};

// The drop table's window: a caption and five columns, filled by the drop-table screen.
class DropTableMessage : public ostov::Component {
 public:
  OSTOV_COMPONENT(DropTableMessage)
  ostov::Handle<ostov::Label> Capiton;
  ostov::Handle<ostov::Label> Header1, Header2, Header3, Header4, Header5;
  ostov::Handle<ostov::Label> Content1, Content2, Content3, Content4, Content5;
};

}  // namespace talvorek
