/*
 * Looks methods up through the type information of an object's components, and logs every clip
 * event whose method none of them has; it never throws for one.
 */
#include "engine/animation/receivers.h"

#include "engine/animation/clip.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace ostov {

bool HasMethod(const Object& object, std::string_view method) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const TypeInfo* type = object.ComponentAt(i).Type();
    // A component without type information is passed over, and the first match ends the search.
    if (type != nullptr && type->FindMethod(method) != nullptr) return true;
  }
  return false;
}

void CheckEventReceivers(const Object& object, const AnimationClip& clip) {
  for (const ClipEvent& e : clip.Events())
    if (!HasMethod(object, e.Method))
      Log::Error("{}: {} has no method {} for the event of clip {}", e.Where.empty() ? clip.Name : e.Where,
                 object.Path(), e.Method, clip.Name);
}

}  // namespace ostov
