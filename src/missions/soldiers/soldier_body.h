#pragma once
// What every armed or unarmed figure of the missions shares: the ragdoll held by the animation
// until death, the muzzle with its tracer, the way back to life, and the player it watches.

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace ostov {
class AudioSource;
class Component;
class Object;
class World;
}  // namespace ostov

namespace talvorek {

class GunShot;

namespace soldiers {

inline constexpr const char* kBodyTag = "EnemySoldier";  // the figure's root; never part of the ragdoll
inline constexpr const char* kRifleTag = "EnemyRifle";
inline constexpr const char* kTracerName = "bullet_trace";

// Every rigid body below `root` (itself included) not tagged as the root: held by the animation
// (kinematic, no gravity) or falling freely. A rifle held in hand loses its body when `dropRifle`
// is false, so that it stays where the hand left it.
void HoldRagdoll(ostov::Object& root, bool held, bool dropRifle = true);

// The muzzle flash below a figure and its tracer emitter, the last child so named.
struct Muzzle {
  ostov::Handle<GunShot> Flash;
  ostov::Handle<ostov::Object> Tracer;
};
Muzzle FindMuzzle(ostov::Object& root);

// Turns the tracer toward a world point, sends one tracer and starts the flash; false when there
// is no tracer.
bool FireTracer(const Muzzle& muzzle, const ostov::Vec3& aimPoint);

// Brings a fallen figure back: the ragdoll held again, a root body where the hit took it away, the
// root collider, animator and clip player on, and the off-screen markers told.
void ReviveBody(ostov::Object& root);

// The scene's main camera object, or the object tagged "MainCamera".
ostov::Object* MainCameraObject(ostov::World& world);

// The player's stance range rule: inside the range of the stance the player holds now; a lying
// player has no range when `lay` is empty.
bool InStanceRange(float distance, float walk, float crouch, std::optional<float> lay);

// The ground speed of a move of `distance` metres in `dt` seconds, km/h; none for a frame of no time.
std::optional<float> SpeedKmH(float distance, float dt);

// Plays a shot sound once on the figure's source, when it has one and a sound is named.
void PlayShot(ostov::AudioSource* source, const std::string& clip);

// The horizontal unit vector from `from` to `to`, or zero when they stand on one spot.
ostov::Vec3 Horizontal(const ostov::Vec3& from, const ostov::Vec3& to);

// Turns the figure about the vertical axis to face a horizontal direction; nothing for a zero one.
void FaceAlong(ostov::Object& figure, const ostov::Vec3& direction);

// A figure's ground speed, timed over a tenth of a second at least: whatever moves it (the
// navigation with the physics steps, its own code with the frames), a frame of no time or a
// frame between two steps measures nothing, and the first measure starts where the figure stood.
class SpeedGauge {
 public:
  void Reset(const ostov::Vec3& at);
  // km/h once a tenth of a second has passed since the last measure.
  std::optional<float> Measure(const ostov::Vec3& at, float dt);

 private:
  ostov::Vec3 _last{0.0F};
  float _time = 0;
  bool _set = false;
};

// The shared random source, drawn as the missions draw: reals from a closed range, whole numbers
// from `low` to below `highExclusive` (`low` when the range is empty).
float Random(float low, float high);
int RandomInt(int low, int highExclusive);

// Removes the figure of a behaviour: at the end of the frame while the behaviour runs, else at once;
// or after `seconds` of game time.
void RemoveFigure(ostov::Component& behaviour);
void RemoveFigureAfter(ostov::Component& behaviour, float seconds);

}  // namespace soldiers
}  // namespace talvorek
