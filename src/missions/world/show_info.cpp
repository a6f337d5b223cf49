/*
 * Switches the panel held in Info on and off through two methods registered by name; with an empty
 * handle either call does nothing.
 */
#include "missions/world/show_info.h"

#include "engine/scene/object.h"

namespace talvorek {

void ShowInfo::Show() {
  if (ostov::Object* info = Info.Get()) info->SetActive(true);
}

void ShowInfo::Close() {
  if (ostov::Object* info = Info.Get()) info->SetActive(false);
}

OSTOV_DESCRIBE(ShowInfo) {
  type.Field("Info", &ShowInfo::Info);
  type.Method("Show", &ShowInfo::Show).Method("Close", &ShowInfo::Close);
}

}  // namespace talvorek
