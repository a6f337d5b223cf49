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
#include "engine/scene/handle.h"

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
  // Presses the stance button until the player stands (0), kneels (1) or lies (2).
  bool TakeStance(int stance);
  // Lies down, or takes the lowest stance from which the soldier can be seen; false when a
  // stance could not be taken.
  bool TakeStanceToSee(const ostov::Handle<ostov::Object>& soldier);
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
  // Turns the scope's zoom ring to its most power, or its least; true when it is there.
  bool TurnScope(bool up);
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
  // Gives the next frame a small swipe that turns the view by `turn` (yaw and pitch, rad), the
  // part of a pixel left over kept for the next; steps no frame. StartPan begins a pan.
  void StartPan();
  void Pan(const ostov::Vec2& turn);
  // Turns the view by a small `error` (yaw and pitch, rad) that the sway hides from a single look.
  bool Nudge(const ostov::Vec2& error);
  // The gains (pixels per radian, x and y) of swipes small enough not to speed the turn up.
  ostov::Vec2 SmallSwipeGain();
  // Walks (through the move pad) until the body stands within `radius` m of `point`.
  bool Walk(const ostov::Vec3& point, double radius);
  // Turns a turret wheel until the rifle's elevation or windage count reads `clicks`.
  bool Dial(bool vertical, int clicks);
  bool HoldDevice(int handMode);
  bool Aiming(bool on);
  std::string Fire(const ostov::Object& target);

  // What the eye saw of a target over the last moment, and the straight line that fits it.
  class Track {
   public:
    void See(double time, const ostov::Vec3& point);
    bool Ready() const;
    // Where the target is now, m, and its velocity, m/s.
    void Fit(ostov::Vec3& at, ostov::Vec3& velocity) const;
    // Where it was last seen.
    ostov::Vec3 Last() const { return _seen.back().point; }
    // Its ground speed over the last `span` s, m/s: whether it has just stopped or set off.
    double Speed(double span) const;

   private:
    struct Sighting {
      double time;  // game time, s
      ostov::Vec3 point;
    };
    std::vector<Sighting> _seen;
  };
  // Watches the target for `seconds` of play; false when it went or a frame failed.
  bool Watch(const ostov::Handle<ostov::Object>& target, Track& track, double seconds);
  // Keeps the optic on a soldier who dashes or runs, a little ahead of him, until he stops; false
  // when he went, a frame failed or he ran on past the wait.
  bool Follow(const ostov::Handle<ostov::Object>& soldier, Track& track);
  // Where a soldier was seen standing; one who dashes from spot to spot is awaited at the next
  // spot he makes for, if he stood there before.
  void SawStanding(const ostov::Object& soldier, const ostov::Vec3& at);
  std::optional<ostov::Vec3> SpotAhead(const ostov::Object& soldier, const ostov::Vec3& at,
                                       const ostov::Vec3& velocity) const;
  // The bullet's time of flight to `range` m, s, from the drop table.
  double FlightTime(double range) const;
  // Shoots a soldier where he stands or ahead of him as he walks; empty once he is down.
  std::string FireAtSoldier(ostov::Object& target);
  // Logs what stands between the eye and the point `to` on the target; says, after a shot, where
  // its bullet went.
  void LogBlocked(const ostov::Object& target, const ostov::Vec3& to);
  std::string Passed(const ostov::Object& target) const;
  // The part of the soldier to aim at, the one of which the eye sees the most: where the middle of
  // what is seen of it lies from his chest, and how wide and tall that is as the eye sees it, m.
  // False when none is in sight.
  bool PartInSight(const ostov::Object& soldier, ostov::Vec3& offset, double& across, double& height) const;
  // Whether the eye sees `point` with nothing but the soldier in between.
  bool InSight(const ostov::Object& soldier, const ostov::Vec3& point) const;
  // Takes the rifle, loaded; empty on success.
  std::string TakeRifle();
  // Dials the turrets for a shot at `point` and gives the point to put the reticle on, with what
  // the turrets could not take held over; `failure` says which dial would not turn. With `fine`
  // the part of a click that the turrets cannot take is held over too, read from the table's mils:
  // a coarse turret leaves a man at a few hundred metres half a click, a hand's width, aside.
  ostov::Vec3 HoldFor(const ostov::Vec3& point, std::string& failure, bool fine = false);
  // Presses the trigger and waits for the bullet to land; a soldier shot at is told of.
  std::string PullTrigger(double range, const ostov::Handle<ostov::Object>& soldier = {});

  ostov::Object* Eye() const;
  // Where a shot at the object should land: the middle of its first collider's object.
  static ostov::Vec3 AimPointOf(const ostov::Object& target);
  // The width of the mark to hit, m.
  static double TargetSize(const ostov::Object& target);
  ostov::Object* Body() const;
  ostov::Vec2 PadCentre(const std::string& pad, bool left) const;

  static constexpr float kFrame = 1.0F / 60.0F;  // s, one frame of the game
  // The breath's sway through an optic: about how far, rad, and how long, s.
  static constexpr double kSway = 0.0015;
  static constexpr double kBreath = 4;

  ostov::Host& _host;
  std::function<bool()> _frame;
  std::string _failure = "a frame of the game failed (see above)";
  double _walkerWait = 0;  // s spent waiting for a walker to stop
  // The next soldier was picked though hidden, for nobody has been in sight for long: there is no
  // other way than a shot past his cover.
  bool _pastCover = false;
  int _rounds = 0;  // rounds fired since the play began
  // Swipe gains (pixels per radian, x and y) by band, for each way of looking.
  std::map<int, std::vector<ostov::Vec2>> _swipeGains;
  // Of the small swipes that centre the breath's sway, and whether each axis was learnt yet.
  struct SteadyGain {
    ostov::Vec2 gain{0, 0};
    bool learntX = false, learntY = false;
  };
  std::map<int, SteadyGain> _steadyGains;
  bool _lookHeld = false;  // a finger rests on the look pad
  ostov::Vec2 _lookAt{0, 0};
  // The gains (pixels per radian, x and y) of the one-frame swipes that pan the view, by optic
  // and power, learnt from how far the view went over a number of them.
  std::map<int, ostov::Vec2> _panGains;
  // Of the pan under way: pixels not yet swiped; pixels swiped and the view's yaw and pitch, rad,
  // since the last count began, and the swipes counted.
  ostov::Vec2 _panCarry{0, 0};
  ostov::Vec2 _panSent{0, 0};
  ostov::Vec2 _panFrom{0, 0};
  int _pans = 0;
  // For a moving target: the point of its path to aim at, and when to press the trigger there.
  std::optional<ostov::Vec3> _aimAt;
  std::function<bool()> _fireWhen;
  double _leadAim = 2;  // s, how long dialling and turning the view ahead of a walker last took
  // Of each soldier in the scene, by instance: the spots he was seen standing at, and when last.
  struct Whereabouts {
    std::vector<ostov::Vec3> spots;
    double stillAt = -1e9;  // game time, s
  };
  std::map<int, Whereabouts> _whereabouts;
  // A turret that will not turn is held over instead (the range's quick exercises).
  bool _holdOver = false;
  // The mark is a match's paper board, held on its middle: centred at low power, shot at full.
  bool _paperHold = false;
  // At a silhouette match: the series under way and the number last shot at in it.
  int _series = 0;
  int _lastSilhouette = 0;
};

}  // namespace talvorek::playtest
