#pragma once
// A careless player for scripted plays: seeded random taps, drags, several fingers at once,
// keys, typing and back presses, for a given time of game time. It never leaves the game: when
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
  // `frame` steps the game one frame and is false when that frame failed the play.
  Monkey(ostov::Host& host, std::function<bool()> frame, uint64_t seed);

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
  bool Step();
  bool Frames(int count);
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
  std::function<bool()> _frame;
  std::mt19937_64 _random;
  int64_t _frames = 0;      // frames played
  int64_t _lastChange = 0;  // the frame at which the screen last changed
  uint64_t _digest = 0;
  bool _quitSeen = false;  // the game was asked to end
  bool _frameFailed = false;
  std::deque<std::string> _log;  // the latest actions, oldest first
  int64_t _actions = 0;
  std::string _scenes;                       // the open scenes, joined by "+"
  std::map<std::string, int64_t> _framesIn;  // frames played in each set of open scenes
};

}  // namespace talvorek::playtest
