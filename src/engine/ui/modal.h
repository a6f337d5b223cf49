#pragma once
// Modal windows and the back key. A modal window dims everything below it and takes every
// pointer that lands outside its own widgets, so nothing below reacts; windows stack, the
// newest on top. The back key (Escape) runs the topmost window's back calls, or else those
// of the newest BackKey in the scene.

#include "engine/ui/ui_event.h"
#include "engine/ui/widget.h"

namespace ostov {

class ModalWindow : public Component {
 public:
  OSTOV_COMPONENT(ModalWindow)
  bool Dim = true;  // draw the theme's backdrop behind it
  UiEvent<> OnBack;
  OSTOV_EVENT_CALLS(OnBack)
};

class BackKey : public Component {
 public:
  OSTOV_COMPONENT(BackKey)
  UiEvent<> OnBack;
  OSTOV_EVENT_CALLS(OnBack)
};

}  // namespace ostov
