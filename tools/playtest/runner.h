#pragma once
// Plays a script against the real game: a headless host on a virtual 60 Hz clock, input
// injected as real events, and a failure for any logged error, missing glyph or overflowing text.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "playtest/script.h"

namespace ostov {
class Host;
}

namespace talvorek::playtest {

class Runner {
 public:
  // `seed` also seeds the monkey.
  Runner(ostov::Host& host, std::string scriptName, uint64_t seed = 1);
  // Runs every command; false after the first failure, which is printed with the screen's dump.
  bool Run(const Script& script);
  // "SCRIPT:LINE: COMMAND" of the command under way, for a report of a crash; empty before the first.
  static const char* CurrentCommand();

  static constexpr float kFrame = 1.0F / 60.0F;
  static constexpr double kWaitLimit = 60;  // s of game time the waits give up after

 private:
  bool Execute(const Command& c);
  bool Fail(const Command& c, const std::string& message);
  // One frame of `seconds`; false when the frame logged an error or the screen shows a text problem.
  bool Frame(float seconds = kFrame);
  bool Advance(double seconds);
  bool WaitFor(const Command& c, const std::function<bool()>& done, const std::string& what);
  bool HasText(const std::string& part) const;
  // What the label or the model's text named `name` (a name, or the end of a path) shows, when it
  // is visible: the first such label on the screen, else the text on that part of a model.
  std::optional<std::string> LabelText(const std::string& name) const;
  bool SceneReady(const std::string& name) const;
  // Taps a widget by its name or label, or else a part of a model in view by its name.
  bool Tap(const Command& c);
  std::optional<ostov::Vec2> OnScreen(const std::string& name) const;
  bool Hold(const Command& c);
  std::string Dump() const;

  ostov::Host& _host;
  std::string _scriptName;
  uint64_t _seed;
  std::string _frameProblem;  // why the last frame failed
  int _errorsSeen = 0;
  bool _started = false;
  // Screenshots asked for a while ahead (`screenshot FILE SECONDS`), taken as the frames come
  // while later commands run: what a command such as `shoot` shows on its way.
  struct LaterShot {
    std::string File;
    int Frames = 0;
  };
  std::vector<LaterShot> _laterShots;
  // `draw on`: every frame is drawn, as a window would draw it, so that what drawing builds is
  // built when the game would build it.
  bool _drawEveryFrame = false;
};

}  // namespace talvorek::playtest
