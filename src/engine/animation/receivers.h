#pragma once
// Checks that the calls animation content makes by name have someone to receive them, so that
// a misspelt event or signal is an error naming its file and line rather than silence.

#include <string>
#include <string_view>

namespace ostov {

class Object;
class AnimationClip;

// Some component of the object has the method.
bool HasMethod(const Object& object, std::string_view method);
// Logs an error for each event of the clip that no component of the object receives.
void CheckEventReceivers(const Object& object, const AnimationClip& clip);

}  // namespace ostov
