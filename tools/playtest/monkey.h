#pragma once
// A careless player for scripted plays: seeded random taps, drags, several fingers at once,
// keys, typing and back presses, for a given time of game time, on a device that now and then
// drops to a few frames a second, stalls for a second or has its window resized. It never leaves the game: when
// the game asks whether to quit, it says no. It fails on what the runner's frame fails on (a
// logged error, a text problem), on an exit it did not ask for, and on a screen that no input
// has changed for a long while, which a player could not leave.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/base/math.h"

namespace ostov {
class Host;
}

namespace talvorek::playtest {

class Monkey {
 public:
  // `frame` steps the game one frame of the seconds given and is false when that frame failed
  // the play.
  Monkey(ostov::Host& host, std::function<bool(float)> frame, uint64_t seed);

  // Plays for `seconds` of game time. Empty on success, else what went wrong, with the last
  // actions that led there. Either way it prints where the time went, scene by scene.
  std::string Run(double seconds);

  // A screen no input changes for this long (s of game time) is a state the player is stuck in.
  static constexpr double kStuckAfter = 90;
  // The last Run stopped on a frame that failed the play (the runner knows why).
  bool FrameFailed() const { return _frameFailed; }

 private:
  // One random action; false when a frame failed or the monkey must stop.
  bool Act();
  bool Step(float seconds);
  bool Step();
  bool Frames(int count);
  // The frame rate drops to a few frames a second for a while, then comes back.
  bool SlowFrames();
  // One frame that takes a second or more, as when the device is busy elsewhere.
  bool Stall();
  // The window takes another size, from a phone's to a wide monitor's.
  bool Resize();
  bool Tap(ostov::Vec2 p);
  bool TapWidget();
  bool Drag(int fingers);
  bool Key();
  bool Back();
  bool Type();
  // A question is up, such as whether to leave the game, a mission or a match.
  bool QuestionShown() const;
  // The game's own quit question is up: the monkey answers no.
  bool QuitQuestionShown() const;
  bool DeclineQuit();
  // A digest of what the player sees and of where he looks; digits left out, so that a running
  // clock alone does not count as a change.
  uint64_t ScreenDigest() const;
  ostov::Vec2 RandomPoint();
  double Uniform(double low, double high);
  void Note(std::string action);
  std::string Failure(const std::string& what) const;

  ostov::Host& _host;
  std::function<bool(float)> _frame;
  std::mt19937_64 _random;
  double _time = 0;        // s of game time played
  double _lastChange = 0;  // when the screen last changed
  uint64_t _digest = 0;
  bool _quitSeen = false;  // the game was asked to end
  bool _frameFailed = false;
  std::deque<std::string> _log;  // the latest actions, oldest first
  int64_t _actions = 0;
  std::string _scenes;                    // the open scenes, joined by "+"
  std::map<std::string, double> _timeIn;  // s played in each set of open scenes
};

}  // namespace talvorek::playtest
