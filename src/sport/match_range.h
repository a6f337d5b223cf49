#pragma once
// What the benchrest and F-class modes share on the match range: the firing positions and wind
// flags the range marks with tags, the shooter turned down the lane and placed, the flags turned
// to the wind, the clock label, and which shot a bullet that lands now was fired as.

#include <deque>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace ostov {
class Label;
class Object;
class World;
}  // namespace ostov

namespace talvorek {

class FirstPersonSniper;

namespace match {

inline constexpr const char* PositionTag = "FiringPosition";
inline constexpr const char* FlagTag = "WindFlag";

// `listed` when it names any object, else the range's objects tagged `tag`.
std::vector<ostov::Handle<ostov::Object>> OrTagged(const ostov::World& world,
                                                   const std::vector<ostov::Handle<ostov::Object>>& listed,
                                                   const char* tag);
// The position of one of `positions`, drawn evenly; the origin when none exists.
ostov::Vec3 DrawPosition(const std::vector<ostov::Handle<ostov::Object>>& positions);
// Turns `object` by `degrees` about the vertical axis through `pivot`.
void TurnAbout(ostov::Object& object, const ostov::Vec3& pivot, float degrees);
// The target monitor stood a metre from the shooter at `position` who looks along `vectorSee`,
// a quarter turn to his right, its screen turned to him.
void PlaceMonitor(ostov::Object& monitor, const ostov::Vec3& position, const ostov::Vec3& vectorSee);
// The shooter's body moved to `position` and turned `heading` degrees about the vertical from the
// world's forward axis: a quarter to the left, the default, faces down the lane (-x).
void PlaceShooter(FirstPersonSniper* rig, const ostov::Vec3& position, float heading = -90);

// Each flag turned along the shot weather's wind and hidden; under gravity in a calm.
void PrepareWind(const std::vector<ostov::Handle<ostov::Object>>& flags);
void ShowFlags(const std::vector<ostov::Handle<ostov::Object>>& flags, bool show);
// Whether the flags' cloth droops under gravity (a calm) or streams.
void SetFlagGravity(const std::vector<ostov::Handle<ostov::Object>>& flags, bool gravity);

// The label of the object tagged "InfoPanel", shown; null when there is none.
ostov::Label* InfoLabel(const ostov::World& world);
// The label emptied and its panel hidden.
void HideInfo(ostov::Label* label);
// "mm:ss" of whole seconds, never below zero.
std::string MinutesSeconds(double seconds);
// The bullet's time of flight to `distance` metres with the live rifle, from its drop table.
double FlightTime(int distance);

// Bullets on their way. A long shot is still flying when the next one leaves, so a hit is
// credited to the shot expected to land nearest to now rather than to the last one fired.
class ShotsInFlight {
 public:
  static constexpr double Tolerance = 0.75;  // s a bullet may land off its expected time
  static constexpr double Overdue = 2;       // s past its time: the bullet has missed

  // Shot `number` left at `now` (s) and lands `flight` s later.
  void Fired(int number, double now, double flight);
  // The shot that lands at `now`, or 0 when none can have arrived yet; it leaves the list.
  int Landed(double now);
  // Seconds until the last bullet on its way should have landed; 0 when none is.
  double Remaining(double now) const;

 private:
  struct Flying {
    int Number = 0;
    double Due = 0;  // s
  };
  std::deque<Flying> _flying;
};

}  // namespace match
}  // namespace talvorek
