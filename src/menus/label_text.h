#pragma once
// Screens fill labels that a scene may leave out: an empty handle is no error.

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/graphics.h"

namespace talvorek {

inline void SetLabel(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace talvorek
