#pragma once
// A player for scripted plays that plays as a person would: it reads the scene to know where the
// targets are and asks the rifle's own tables for its hold, and it acts only through a person's
// inputs (the look and move pads, the turret wheels and the buttons) pushed into the input queue.
// It never moves the player, sets a click or deals a hit itself.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ostov {
class Host;
class Object;
}  // namespace ostov

namespace talvorek {
class TargetManager;
}

namespace talvorek::playtest {

class Marksman {
 public:
  // `frame` steps the game one frame and is false when that frame failed the play.
  Marksman(ostov::Host& host, std::function<bool()> frame);

  // Aims at the object, dials its range and wind, fires one round and waits for the bullet.
  // Empty on success, else what went wrong.
  std::string Shoot(const std::string& object);
  // Plays whatever runs until the scene is left or `text` is visible (empty: only the scene),
  // within `seconds` of game time. Prints each window's caption and text as it confirms it.
  std::string Autoplay(double seconds, const std::string& text);

 private:
  bool LieDown();
  // The enemy soldier to shoot next, or none while the nearest still walks.
  ostov::Object* NextEnemy();
  // One step of play; empty when it went on, else the failure.
  std::string Play();
  // One step on the practice range; none when no exercise is running.
  std::optional<std::string> PlayRange();
  // One shot in a benchrest or F-class match or the F-class training; none while nothing runs.
  std::optional<std::string> PlayPaperMatch();
  std::string FireMoving(TargetManager& figure);
  // One step of a target or silhouette match; none when nothing is to be shot.
  std::optional<std::string> PlayMatch();
  bool OnRange() const;
  bool Frames(double seconds);
  bool Tap(const std::string& widget);
  bool Visible(const std::string& widget) const;
  bool HasText(const std::string& part) const;
  bool WindowOpen() const;
  // Confirms an open window; true when there was one.
  bool ConfirmWindow();
  // Turns the view (through the look pad) until it points at `point` within `tolerance` rad, and
  // leaves the finger resting on the pad, which holds the aim still, until ReleaseLook.
  bool Look(const ostov::Vec3& point, double tolerance);
  // With `onTheMark` the aim ends in a moment the sway carries it over the point; else once it
  // rests there.
  bool AimAt(const ostov::Vec3& point, double tolerance, bool onTheMark);
  bool Steady(const ostov::Vec3& point, double tolerance, bool onTheMark);
  bool Swipe(double dx, double dy);
  // The turn still wanted to face `point`: yaw and pitch, rad.
  ostov::Vec2 AimError(const ostov::Vec3& point) const;
  void ReleaseLook();
  // Walks (through the move pad) until the body stands within `radius` m of `point`.
  bool Walk(const ostov::Vec3& point, double radius);
  // Turns a turret wheel until the rifle's elevation or windage count reads `clicks`.
  bool Dial(bool vertical, int clicks);
  bool HoldDevice(int handMode);
  bool Aiming(bool on);
  std::string Fire(const ostov::Object& target);

  ostov::Object* Eye() const;
  // Where a shot at the object should land: the middle of its first collider's object.
  static ostov::Vec3 AimPointOf(const ostov::Object& target);
  // The width of the mark to hit, m.
  static double TargetSize(const ostov::Object& target);
  ostov::Object* Body() const;
  ostov::Vec2 PadCentre(const std::string& pad, bool left) const;

  static constexpr float kFrame = 1.0F / 60.0F;  // s, one frame of the game

  ostov::Host& _host;
  std::function<bool()> _frame;
  std::string _failure = "a frame of the game failed (see above)";
  double _walkerWait = 0;  // s spent waiting for a walker to stop
  // Swipe gains (pixels per radian, x and y) by band, for each way of looking.
  std::map<int, std::vector<ostov::Vec2>> _swipeGains;
  std::map<int, ostov::Vec2> _steadyGains;  // of the small swipes that centre the breath's sway
  bool _lookHeld = false;                   // a finger rests on the look pad
  ostov::Vec2 _lookAt{0, 0};
  // For a moving target: the point of its path to aim at, and when to press the trigger there.
  std::optional<ostov::Vec3> _aimAt;
  std::function<bool()> _fireWhen;
  // A turret that will not turn is held over instead (the range's quick exercises).
  bool _holdOver = false;
  // The mark is a match's paper board, held on its middle.
  bool _paperHold = false;
  // At a silhouette match: the series under way and the number last shot at in it.
  int _series = 0;
  int _lastSilhouette = 0;
};

}  // namespace talvorek::playtest
