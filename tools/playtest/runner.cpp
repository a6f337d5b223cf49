/*
 * Plays a script of commands against a headless host and stops at the first one that fails. Run
 * starts the game when it meets the first command other than set-pref, then passes each command to
 * Execute, which acts through the shared input queue, the interface inspector and the world. Game
 * time moves only through Frame, which also takes the screenshots that have come due and turns a
 * logged error or an interface problem into a failure. Frame leaves its reason in _frameProblem
 * and returns false, and the caller hands that text to Fail, which prints it with the script line
 * and a dump of the screen. Marksman and Monkey step the game through the same Frame, so its
 * checks hold during their play too.
 */
#include "playtest/runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/assets/image.h"
#include "engine/base/build_watch.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_text.h"
#include "playtest/marksman.h"
#include "playtest/monkey.h"

namespace talvorek::playtest {

using ostov::InputEventType;
using ostov::InputQueue;

Runner::Runner(ostov::Host& host, std::string scriptName, uint64_t seed)
    : _host(host), _scriptName(std::move(scriptName)), _seed(seed) {}

namespace {
std::string gCurrent;  // see Runner::CurrentCommand
}  // namespace

// The pointer goes into the string that Run rewrites for each command, so read or copy it before
// the next command begins. After Run returns it still names the last command reached.
const char* Runner::CurrentCommand() { return gCurrent.c_str(); }

bool Runner::Run(const Script& script) {
  for (const Command& c : script.Commands) {
    // Set before the game starts and before the command runs, so that the text already names this
    // command while either is under way.
    gCurrent = fmt::format("{}:{}: {}", _scriptName, c.Line, c.Text);
    // Stored values have to be in place before the game first reads them, so the start is put off
    // past the leading set-pref commands. A script of nothing but set-pref never starts the game.
    if (!_started && c.Name != "set-pref") {
      if (!StartGame(_host)) return Fail(c, "the game did not start");
      _started = true;
      if (!Frame()) return Fail(c, _frameProblem);
    }
    if (!Execute(c)) return false;
  }
  // A screenshot asked for ahead of time is taken only while frames run. One still pending here
  // means that the later commands did not play long enough, and the play fails rather than end
  // without the picture.
  if (!_laterShots.empty() && !script.Commands.empty())
    return Fail(script.Commands.back(), "the play ended before the screenshot " + _laterShots.front().File);
  return true;
}

// The result is false in every case, so that callers can write "return Fail(...)" or "condition ||
// Fail(...)".
bool Runner::Fail(const Command& c, const std::string& message) {
  std::fprintf(stderr, "%s:%d: %s\n    %s\n%s\n", _scriptName.c_str(), c.Line, message.c_str(), c.Text.c_str(),
               Dump().c_str());
  return false;
}

std::string Runner::Dump() const {
  std::string out = "-- scenes:";
  ostov::World& world = _host.GetWorld();
  for (int i = 0; i < world.SceneCount(); ++i) out += " " + world.SceneAt(i).Name();
  out += "\n" + ostov::UiInspector(_host.Ui()).Dump();
  return out;
}

// Due screenshots are written before the checks for errors and problems, so a frame that fails the
// play can still leave its picture behind. Any false return sets _frameProblem first, and callers
// rely on that for their message.
bool Runner::Frame(float seconds) {
  _host.Frame(seconds);
  if (_drawEveryFrame) _host.Capture();
  for (auto shot = _laterShots.begin(); shot != _laterShots.end();) {
    // The count drops before it is tested, so a shot stored with 1 is taken at the end of the very
    // next frame.
    if (--shot->Frames > 0) {
      ++shot;
      continue;
    }
    if (!_host.Screenshot(shot->File)) {
      _frameProblem = "the screenshot " + shot->File + " could not be written";
      return false;
    }
    // Erasing gives back the entry that follows, so the loop must not advance the iterator a
    // second time here.
    shot = _laterShots.erase(shot);
  }
  if (ostov::Log::ErrorCount() > _errorsSeen) {
    // The new total is remembered so that the same errors do not fail a later frame again. Errors
    // logged between two frames, for instance while a command runs, raise the count too and
    // surface on the next frame.
    _errorsSeen = ostov::Log::ErrorCount();
    _frameProblem = "an error was logged (see above)";
    return false;
  }
  const auto problems = ostov::UiInspector(_host.Ui()).Problems();
  if (!problems.empty()) {
    _frameProblem = problems.front().Describe();
    return false;
  }
  return true;
}

bool Runner::Advance(double seconds) {
  // Rounds to the nearest whole frame: at 60 frames a second 0.02 s gives 1.2 + 0.5, cut to 1
  // frame. A time of 0 plays no frame and succeeds.
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int i = 0; i < frames; ++i)
    if (!Frame()) return false;
  return true;
}

// The condition is tested before each frame, so one that already holds costs no game time. The
// limit counts game time in steps of kFrame, not time on the clock. On failure it has already
// called Fail, so callers return its result as it is.
bool Runner::WaitFor(const Command& c, const std::function<bool()>& done, const std::string& what) {
  for (double t = 0; t < kWaitLimit; t += kFrame) {
    if (done()) return true;
    if (!Frame()) return Fail(c, _frameProblem);
  }
  return Fail(c, fmt::format("gave up after {} s waiting for {}", kWaitLimit, what));
}

// Matches any part of a text, case included, and looks only at the interface. Texts that stand in
// the world are reached through LabelText.
bool Runner::HasText(const std::string& part) const {
  for (const auto& t : ostov::UiInspector(_host.Ui()).Texts())
    if (t.Text.find(part) != std::string::npos) return true;
  return false;
}

std::optional<std::string> Runner::LabelText(const std::string& name) const {
  // Takes a whole path or its last parts, cut only at a slash: "Ammo" matches "HUD/Ammo", where
  // the character before the match is '/', but not "HUD/MaxAmmo", where it is 'x'. The size test
  // comes first because the subtraction is unsigned and would wrap for a path shorter than the
  // name.
  auto endsWith = [&](const std::string& path) {
    return path == name ||
           (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
            path[path.size() - name.size() - 1] == '/');
  };
  for (const auto& t : ostov::UiInspector(_host.Ui()).Texts())
    if (endsWith(t.Path)) return t.Text;
  // Reached only when no interface text matched, so a label wins over a world text of the same
  // name. Texts on inactive objects are passed over.
  for (const ostov::WorldText* text : _host.GetWorld().FindAll<ostov::WorldText>())
    if (text->GetObject().ActiveInHierarchy() && endsWith(text->GetObject().Path())) return text->Text();
  return std::nullopt;
}

bool Runner::SceneReady(const std::string& name) const {
  ostov::World& world = _host.GetWorld();
  if (world.FindScene(name) == nullptr) return false;
  // The loading screen marks its root with this tag while it is up.
  return world.FindWithTag("LoadingScreen").empty();
}

std::optional<ostov::Vec2> Runner::OnScreen(const std::string& name) const {
  // A part of a model in the world that answers a tap (the weather station's keys): where the
  // main camera shows it, found by turning the ray through a screen point onto the part.
  ostov::World& world = _host.GetWorld();
  ostov::Object* part = world.Find(name);
  const ostov::Camera* camera = ostov::Camera::Main(world);
  if (part == nullptr || camera == nullptr || part->GetComponentInChildren<ostov::Collider>() == nullptr)
    return std::nullopt;
  // From here the search is Newton's method in two dimensions: start at the middle of the screen,
  // measure how far the ray through the point misses the part, and correct the point until the
  // miss is close to nothing.
  const ostov::Vec2 screen = _host.Ui().ScreenSize();
  const ostov::Object& eye = camera->GetObject();
  // Aims at the position of the object that carries the collider, which need not be the object
  // that was named.
  const ostov::Vec3 want =
      glm::normalize(part->GetComponentInChildren<ostov::Collider>()->GetObject().Position() - eye.Position());
  // A part behind the camera or square to its side has no point on the screen, and the search
  // below would have nothing to settle on.
  if (glm::dot(want, eye.Forward()) <= 0) return std::nullopt;
  // The difference between the ray's direction and the wanted one, measured along the camera's
  // right and up axes: two numbers to bring to zero with the two coordinates of the point.
  auto miss = [&](ostov::Vec2 p) {
    const ostov::Vec3 d = camera->ScreenPointDirection(p, screen) - want;
    return ostov::Vec2(glm::dot(d, eye.Right()), glm::dot(d, eye.Up()));
  };
  ostov::Vec2 p = screen * 0.5F;
  for (int i = 0; i < 20; ++i) {
    const ostov::Vec2 m = miss(p);
    if (glm::length(m) < 1e-5F) break;
    // How the miss answers a pixel each way, then the step that cancels it.
    const ostov::Vec2 mx = miss(p + ostov::Vec2(1, 0)) - m, my = miss(p + ostov::Vec2(0, 1)) - m;
    const float det = mx.x * my.y - my.x * mx.y;
    // With a determinant this small the two one-pixel changes no longer point in separate
    // directions, and the division below would throw the point far away.
    if (std::abs(det) < 1e-12F) return std::nullopt;
    // Cramer's rule for the step. With mx = (0.002, 0), my = (0, -0.002) and a miss of (0.1,
    // 0.05), det is -0.000004 and the quotients are 50 and -25, so the point moves 50 pixels back
    // in x and 25 forward in y.
    p -= ostov::Vec2((m.x * my.y - my.x * m.y) / det, (mx.x * m.y - m.x * mx.y) / det);
  }
  if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return std::nullopt;
  return p;
}

bool Runner::Tap(const Command& c) {
  ostov::UiInspector inspector(_host.Ui());
  const std::string& name = c.Args[0];
  // Widgets come first: the world is searched only when no widget answers to the name at this
  // moment. If the world has no such part on the screen either, control falls through to the wait
  // below, since the widget may yet appear.
  if (!inspector.Find(name)) {
    if (const std::optional<ostov::Vec2> p = OnScreen(name)) {
      InputQueue& q = InputQueue::Shared();
      q.PushPointer(InputEventType::PointerMove, 0, p->x, p->y, false);
      q.PushPointer(InputEventType::PointerDown, 0, p->x, p->y, true);
      if (!Frame()) return Fail(c, _frameProblem);
      q.PushPointer(InputEventType::PointerUp, 0, p->x, p->y, false);
      return Frame() || Fail(c, _frameProblem);
    }
  }
  // A widget may still be fading in or sliding into place: give it a moment to appear.
  std::optional<ostov::TappableWidget> w;
  // Waits up to 5 s of game time and leaves early only for a widget that can be touched. If the
  // time runs out, w keeps the last state found, and the checks after the loop pick the message
  // from it.
  for (double t = 0; t < 5; t += kFrame) {
    w = inspector.Find(name);
    if (w && w->Target.Get() != nullptr) {
      inspector.BringIntoView(*w->Target.Get());
      // Looked up again because scrolling may have changed the position and the hidden and covered
      // flags read before it.
      w = inspector.Find(name);
      if (w && !w->Hidden && !w->Covered && w->Interactable) break;
    }
    if (!Frame()) return Fail(c, _frameProblem);
  }
  if (!w) return Fail(c, "no widget is named or labelled \"" + name + "\"");
  if (w->Hidden) return Fail(c, "\"" + name + "\" is hidden");
  if (w->Covered) return Fail(c, "\"" + name + "\" is covered by another widget");
  if (!w->Interactable) return Fail(c, "\"" + name + "\" is not interactable");
  const ostov::Vec2 p = w->TapPoint();
  InputQueue& q = InputQueue::Shared();
  q.PushPointer(InputEventType::PointerMove, 0, p.x, p.y, false);
  q.PushPointer(InputEventType::PointerDown, 0, p.x, p.y, true);
  // The frame between press and release lets the game see the finger down before it lifts, so the
  // two do not arrive together.
  if (!Frame()) return Fail(c, _frameProblem);
  q.PushPointer(InputEventType::PointerUp, 0, p.x, p.y, false);
  if (!Frame()) return Fail(c, _frameProblem);
  return true;
}

// Presses a widget, drags by (dx, dy) at an even pace over the given time and lets go. Unlike Tap
// it does not wait for the widget: it has to be touchable when the command begins, after at most
// one scroll into view.
bool Runner::Hold(const Command& c) {
  double dx = 0, dy = 0, seconds = 0;
  if (!ostov::ParseDouble(c.Args[1], dx) || !ostov::ParseDouble(c.Args[2], dy) ||
      !ostov::ParseDouble(c.Args[3], seconds) || seconds < 0)
    return Fail(c, "hold takes a widget, two distances in pixels and a time in seconds");
  const ostov::UiInspector inspector(_host.Ui());
  auto w = inspector.Find(c.Args[0]);
  if (!w) w = inspector.FindSwipeArea(c.Args[0]);
  if (!w) return Fail(c, "no widget is named or labelled \"" + c.Args[0] + "\"");
  // A widget scrolled out of its list is scrolled to first, as a tap does.
  if (w->Hidden && w->Target.Get() != nullptr) {
    inspector.BringIntoView(*w->Target.Get());
    w = inspector.Find(c.Args[0]);
    if (!w) w = inspector.FindSwipeArea(c.Args[0]);
    if (!w) return Fail(c, "no widget is named or labelled \"" + c.Args[0] + "\"");
  }
  if (w->Hidden || w->Covered || !w->Interactable) return Fail(c, "\"" + c.Args[0] + "\" cannot be touched now");
  const ostov::Vec2 start = w->TapPoint();
  InputQueue& q = InputQueue::Shared();
  q.PushPointer(InputEventType::PointerDown, 0, start.x, start.y, true);
  // At least one frame, so that a time of 0 still moves the pointer the whole distance and the
  // division below never meets zero.
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  for (int i = 1; i <= frames; ++i) {
    // Runs from 1/frames up to exactly 1: a drag of 120 pixels over 4 frames goes to 30, 60, 90
    // and 120. The release after the loop lands on that same last point.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    q.PushPointer(InputEventType::PointerMove, 0, start.x + static_cast<float>(dx) * t,
                  start.y + static_cast<float>(dy) * t, true);
    if (!Frame()) return Fail(c, _frameProblem);
  }
  q.PushPointer(InputEventType::PointerUp, 0, start.x + static_cast<float>(dx), start.y + static_cast<float>(dy));
  if (!Frame()) return Fail(c, _frameProblem);
  return true;
}

// Compares the name with each command in turn. Arguments are mostly indexed without a test of
// their number, so the script must already hold as many as the command needs; only the optional
// ones are checked by size here.
bool Runner::Execute(const Command& c) {
  const auto& a = c.Args;
  ostov::Preferences& prefs = ostov::Preferences::Shared();
  if (c.Name == "set-pref") {
    if (_started) return Fail(c, "set-pref comes before every other command");
    // A third argument repeats the text that many times: a record grown past any sense.
    int times = 1;
    if (a.size() > 2 && (!ostov::ParseInt(a[2], times) || times < 1))
      return Fail(c, "set-pref repeats its text a positive number of times");
    int number = 0;
    // Stored as a number only when it is unquoted, not repeated and made of digits and minus signs
    // alone. So 42 becomes an integer, while "42" in quotes, 1.5, or 7 repeated 3 times (777)
    // become strings.
    if (times == 1 && !c.Quoted[1] && ostov::ParseInt(a[1], number) &&
        a[1].find_first_not_of("-0123456789") == std::string::npos) {
      prefs.SetInt(a[0], number);
    } else {
      std::string text;
      for (int i = 0; i < times; ++i) text += a[1];
      prefs.SetString(a[0], text);
    }
    prefs.Flush();
    return true;
  }
  if (c.Name == "expect-pref") {
    if (!prefs.HasKey(a[0])) return Fail(c, "no stored value has the key " + a[0]);
    // The default stands for "no integer under this key" and sends the lookup on to the string. A
    // stored integer 42 is compared as the text 42, so the script writes both kinds the same way.
    constexpr int kNoInt = std::numeric_limits<int>::min();
    const int number = prefs.GetInt(a[0], kNoInt);
    const std::string actual = number != kNoInt ? std::to_string(number) : prefs.GetString(a[0]);
    if (actual != a[1]) return Fail(c, fmt::format("{} is \"{}\", not \"{}\"", a[0], actual, a[1]));
    return true;
  }
  if (c.Name == "tap") return Tap(c);
  if (c.Name == "hold") return Hold(c);
  if (c.Name == "type") {
    InputQueue::Shared().PushText(a[0]);
    return Frame() || Fail(c, _frameProblem);
  }
  if (c.Name == "key") {
    // Press and release are both queued before one frame, so the key is struck and not held.
    InputQueue::Shared().PushKey(a[0], true);
    InputQueue::Shared().PushKey(a[0], false);
    return Frame() || Fail(c, _frameProblem);
  }
  if (c.Name == "wait") {
    double seconds = 0;
    if (!ostov::ParseDouble(a[0], seconds) || seconds < 0) return Fail(c, "wait takes a time in seconds");
    return Advance(seconds) || Fail(c, _frameProblem);
  }
  if (c.Name == "wait-scene")
    return WaitFor(
        c, [&] { return SceneReady(a[0]); }, "the scene " + a[0]);
  if (c.Name == "wait-text")
    return WaitFor(
        c, [&] { return HasText(a[0]); }, "the text \"" + a[0] + "\"");
  // An object of the scene by its name or path, active and not on its way out: a soldier that
  // is taken away after his death, or one brought in.
  auto present = [&] {
    const ostov::Object* o = _host.GetWorld().Find(a[0]);
    return o != nullptr && !o->Destroying();
  };
  if (c.Name == "wait-object") return WaitFor(c, present, "the object " + a[0]);
  if (c.Name == "wait-no-object")
    return WaitFor(
        c, [&] { return !present(); }, "the object " + a[0] + " to go");
  if (c.Name == "expect-text") return HasText(a[0]) || Fail(c, "no visible text holds \"" + a[0] + "\"");
  if (c.Name == "expect-label") {
    const std::optional<std::string> shown = LabelText(a[0]);
    if (!shown) return Fail(c, "no visible label or model text is named " + a[0]);
    // The whole text has to be equal, where expect-text is content with a part of it.
    return *shown == a[1] || Fail(c, fmt::format("{} shows \"{}\", not \"{}\"", a[0], *shown, a[1]));
  }
  if (c.Name == "expect-no-text") return !HasText(a[0]) || Fail(c, "a visible text holds \"" + a[0] + "\"");
  if (c.Name == "dump") {
    std::printf("%s\n", Dump().c_str());
    return true;
  }
  if (c.Name == "shoot" || c.Name == "autoplay") {
    Marksman marksman(_host, [this] { return Frame(); });
    if (c.Name == "shoot") {
      const std::string failure = marksman.Shoot(a[0]);
      return failure.empty() || Fail(c, failure);
    }
    double seconds = 0;
    if (!ostov::ParseDouble(a[0], seconds) || seconds <= 0) return Fail(c, "autoplay takes a time in seconds");
    const std::string failure = marksman.Autoplay(seconds, a.size() > 1 ? a[1] : "");
    return failure.empty() || Fail(c, failure);
  }
  if (c.Name == "monkey") {
    double seconds = 0;
    if (!ostov::ParseDouble(a[0], seconds) || seconds <= 0) return Fail(c, "monkey takes a time in seconds");
    // Each monkey command builds a new player from the same seed, so a second one in the script
    // draws from the start of the same random sequence.
    Monkey monkey(
        _host, [this](float frame) { return Frame(frame); }, _seed);
    const std::string failure = monkey.Run(seconds);
    if (failure.empty()) return true;
    // When a frame failed, the monkey's own text says only that it did. The reason is in
    // _frameProblem and goes first, followed by the monkey's last actions.
    return Fail(c, monkey.FrameFailed() ? _frameProblem + "\n    " + failure : failure);
  }
  if (c.Name == "resize") {
    int width = 0, height = 0;
    if (!ostov::ParseInt(a[0], width) || !ostov::ParseInt(a[1], height) || width < 320 || height < 240)
      return Fail(c, "resize takes a width and a height in pixels, at least 320 by 240");
    _host.ResizeHeadless({width, height});
    return Frame() || Fail(c, _frameProblem);
  }
  if (c.Name == "draw") {
    if (a[0] != "on" && a[0] != "off") return Fail(c, "draw takes on or off");
    // Only sets the flag; the drawing itself happens in Frame, from the next frame on.
    _drawEveryFrame = a[0] == "on";
    return true;
  }
  // Since the scene's load completed, no shader variant, mesh or sound was built: each would have
  // stalled a frame of play. The log names each one.
  if (c.Name == "expect-no-builds") {
    using ostov::BuildKind;
    using ostov::BuildWatch;
    const int shaders = BuildWatch::InPlay(BuildKind::Shader);
    const int meshes = BuildWatch::InPlay(BuildKind::Mesh);
    const int sounds = BuildWatch::InPlay(BuildKind::Sound);
    // Tested before the counts are judged, so that the command cannot pass while no scene is in
    // play.
    if (!BuildWatch::Playing()) return Fail(c, "no scene is in play");
    return shaders + meshes + sounds == 0 ||
           Fail(c, fmt::format("built in play: {} shader variants, {} meshes, {} sounds (named above)", shaders, meshes,
                               sounds));
  }
  if (c.Name == "screenshot") {
    if (a.size() == 1) return _host.Screenshot(a[0]) || Fail(c, "the screenshot could not be written");
    double seconds = 0;
    if (!ostov::ParseDouble(a[1], seconds) || seconds <= 0)
      return Fail(c, "a screenshot ahead takes a file and a time in seconds");
    // Returns at once and plays no frame; the commands that follow run the count down through
    // Frame. At 60 frames a second, 0.5 s is stored as 30 and the picture is taken at the end of
    // the 30th frame. The minimum of 1 puts even a tiny delay on the next frame.
    _laterShots.push_back({a[0], std::max(1, static_cast<int>(seconds / kFrame + 0.5))});
    return true;
  }
  // A misspelt name is noticed only when the play reaches it, after the commands before it have
  // run.
  return Fail(c, "unknown command");
}

}  // namespace talvorek::playtest
