#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/director.h"
#include "engine/animation/reader.h"
#include "engine/animation/skin.h"
#include "engine/content/check.h"
#include "engine/content/resources.h"

namespace ostov {

void RegisterAnimation(TypeRegistry& registry) {
  registry.AddEnum<DirectorWrap>(
      {{"None", DirectorWrap::None}, {"Hold", DirectorWrap::Hold}, {"Loop", DirectorWrap::Loop}});
  registry.Add<Animator>();
  registry.Add<ClipPlayer>();
  registry.Add<Director>();
  registry.Add<Skin>();
  AddAnimationKinds(Resources::Shared());
  // A timeline is read when its director first wakes, which may be late in play.
  AddContentCheck("timelines", [](const DataNode& file, Content&) { ReadTimeline(file, file.File); });
}

}  // namespace ostov
