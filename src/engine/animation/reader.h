#pragma once
// Animation content read from its YAML files: clips, animator controllers and timelines. Every
// mistake is a ContentError that names the file and line.
//
// A clip ("animation/Arms/Shot.clip.yaml"):
//   length: 0.5                      # s; at least the last key or event
//   wrap: once                       # once, hold, loop or pingpong
//   curves:
//     - path: Rifle/Bolt             # below the animated object; left out for the object itself
//       property: position.z         # position/rotation/scale .x/.y/.z (rotation in degrees),
//                                    # active, or Component.Field[.x|.y|.z|.w]
//       shape: linear                # linear (default), smooth or step
//       keys: [[0, 0], [0.1, -0.06], [0.3, 0, 0, 0]]   # time, value[, in slope, out slope]
//   events:
//     - {time: 0.05, method: Shot}
//     - {time: 0.2, method: StartText, args: ["Огонь"]}
//
// An animator controller ("animation/Arms.animator.yaml"):
//   parameters: {IsShot: bool, Reload: trigger, Speed: {type: float, default: 1}}
//   layers:
//     - name: Base
//       default: Idle
//       states:
//         Idle: {clip: Arms/Idle}            # a clip's path, or the clip itself written inline
//         Walk: {blend: Speed, clips: [{at: 0, clip: Arms/Idle}, {at: 1, clip: Arms/Walk}]}
//         Shot:
//           clip: Arms/Shot
//           transitions:
//             - {to: Idle, when: ["!IsShot"], fade: 0.1}
//             - {to: Idle, exit: 1, fade: 0.1}      # at the end of the first pass
//       any: [{to: Reload, when: [Reload], fade: 0.1}]
//   A condition is "Name" (a bool or trigger is set), "!Name", or "Name > 1", "<", "==", "!=".
//
// A timeline ("timelines/Kelmor0/Start.yaml"):
//   tracks:
//     - signal: /Logic                       # the object called; '/' starts at the scene's roots
//       at:
//         - {time: 0, method: InitPosition, args: [0]}
//     - activate: Door
//       spans: [[0.5, 2]]                    # from, to (s)
//       after: revert                        # revert, active, inactive or leave
//     - animate: Truck
//       clips: [{start: 0, clip: Props/TruckDrive, duration: 10, clipIn: 0, speed: 1, easeIn: 0.5}]
//     - field: /Hud/Caption
//       component: Label
//       value: Text                          # the field the keys set
//       keys: [[0, "Вперёд"], [3, ""]]
//     - sound: Radio                         # an object with an AudioSource, which plays them
//       clips:
//         - {start: 0, clip: sounds/radio/key, volume: 0.8}     # a sound; its length by default
//         - {start: 1, duration: 2, clipIn: 0.5}                # the source's own clip
//   A sound starts when the playhead reaches it, from where the playhead is within it after a
//   seek, and stops when the playhead leaves it or the director stops.

#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/timeline.h"
#include "engine/content/data.h"

namespace ostov {

class Resources;

std::shared_ptr<AnimationClip> ReadClip(const DataNode& node, const std::string& name);
std::shared_ptr<AnimatorController> ReadController(const DataNode& node, const std::string& name);
std::shared_ptr<Timeline> ReadTimeline(const DataNode& node, const std::string& name);

// A value written in content, its kind told by its form: true or false, a whole number, a number,
// a text (quoted, or anything else), or a list of these.
Value ReadValue(const DataNode& node);

// The resource kinds "clip", "animator" and "timeline", read through the readers above.
void AddAnimationKinds(Resources& resources);

namespace detail {
// Throws for a key of the map that is not one of `known`.
void OnlyKeys(const DataNode& map, std::initializer_list<const char*> known);
// A clip by path (through the animation library) or written inline.
ClipRef ClipAt(const DataNode& node, const std::string& name);
}  // namespace detail

}  // namespace ostov
