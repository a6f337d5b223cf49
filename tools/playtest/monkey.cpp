#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"

namespace talvorek::playtest {

namespace {

using ostov::InputEventType;
using ostov::InputQueue;
using ostov::Vec2;

constexpr float kFrame = 1.0F / 60.0F;
constexpr size_t kLogLength = 24;
// Fingers: the mouse is 0, touches count from 1.
constexpr int kFirstFinger = 1;

// The keys a player with a keyboard presses: the shooting screen's table and a few more that
// menus and text fields hear. Escape is the back press, chosen apart.
constexpr std::array<const char*, 34> kKeys = {
    "W", "A", "S", "D", "Left Shift", "Left",   "Right",     "Up",     "Down", "Space", "E", "R",
    "1", "2", "3", "C", "I",          "K",      "J",         "L",      "=",    "-",     "T", "Tab",
    "N", "B", "V", "F", "G",          "Return", "Backspace", "Delete", "Home", "End",
};

// Text that a player types into a name field: letters of both alphabets, digits, spaces and a
// few that a careless parser trips on.
const std::vector<std::string> kTyped = {"a", "Z", "я", "Ж", "0", "9", " ", ";", "\"", "%s", "{}", "\\", "ё", "№"};

// FNV-1a over the bytes given.
void Mix(uint64_t& hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ULL;
  }
}

void Mix(uint64_t& hash, const std::string& text) { Mix(hash, text.data(), text.size()); }

void Mix(uint64_t& hash, float value, float unit) {
  const auto steps = static_cast<int64_t>(std::lround(value / unit));
  Mix(hash, &steps, sizeof steps);
}

}  // namespace

Monkey::Monkey(ostov::Host& host, std::function<bool(float)> frame, uint64_t seed)
    : _host(host), _frame(std::move(frame)), _random(seed) {}

double Monkey::Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

Vec2 Monkey::RandomPoint() {
  const Vec2 screen = _host.Ui().ScreenSize();
  return {static_cast<float>(Uniform(0, screen.x - 1)), static_cast<float>(Uniform(0, screen.y - 1))};
}

void Monkey::Note(std::string action) {
  _log.push_back(fmt::format("{:8.2f} s  {}", _time, action));
  // TALVOREK_MONKEY_TRACE=1 prints every action as it comes.
  static const bool trace = std::getenv("TALVOREK_MONKEY_TRACE") != nullptr;
  if (trace) std::printf("monkey %s\n", _log.back().c_str());
  if (_log.size() > kLogLength) _log.pop_front();
}

std::string Monkey::Failure(const std::string& what) const {
  std::string out = what + "\n    the monkey's last actions:";
  for (const std::string& line : _log) out += "\n      " + line;
  return out;
}

uint64_t Monkey::ScreenDigest() const {
  uint64_t hash = 14695981039346656037ULL;
  ostov::World& world = _host.GetWorld();
  for (int i = 0; i < world.SceneCount(); ++i) Mix(hash, world.SceneAt(i).Name());
  const ostov::UiInspector inspector(_host.Ui());
  for (const auto& t : inspector.Texts()) {
    std::string text = t.Text;
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    Mix(hash, text);
    Mix(hash, t.Screen.x, 4);
    Mix(hash, t.Screen.y, 4);
  }
  for (const auto& w : inspector.Tappables()) {
    Mix(hash, w.Name);
    const char state = static_cast<char>((w.Hidden ? 1 : 0) | (w.Covered ? 2 : 0) | (w.Interactable ? 4 : 0));
    Mix(hash, &state, 1);
    Mix(hash, w.Screen.x, 4);
    Mix(hash, w.Screen.y, 4);
  }
  if (const ostov::Camera* camera = ostov::Camera::Main(world)) {
    const ostov::Object& eye = camera->GetObject();
    for (int axis = 0; axis < 3; ++axis) {
      Mix(hash, eye.Position()[axis], 0.01F);
      Mix(hash, eye.Forward()[axis], 0.001F);
    }
  }
  return hash;
}

bool Monkey::Step() { return Step(kFrame); }

bool Monkey::Step(float seconds) {
  if (!_frame(seconds)) {
    _frameFailed = true;
    return false;
  }
  _time += seconds;
  std::string scenes;
  ostov::World& world = _host.GetWorld();
  for (int i = 0; i < world.SceneCount(); ++i) scenes += (i ? "+" : "") + world.SceneAt(i).Name();
  _timeIn[scenes] += seconds;
  if (scenes != _scenes) {
    _scenes = scenes;
    Note("is in " + scenes);
  }
  // Nothing in a headless run ends the process on a quit request, so it is caught here: the
  // events go back as they were, for the game to read on the next frame.
  InputQueue& queue = InputQueue::Shared();
  std::vector<ostov::InputEvent> events;
  while (auto e = queue.Next()) {
    if (e->Type == InputEventType::Quit) _quitSeen = true;
    events.push_back(*e);
  }
  for (auto& e : events) queue.Push(e);
  return !_quitSeen;
}

bool Monkey::Frames(int count) {
  for (int i = 0; i < count; ++i)
    if (!Step()) return false;
  return true;
}

bool Monkey::QuestionShown() const {
  // A window that asks: yes and no.
  const ostov::UiInspector inspector(_host.Ui());
  auto open = [&](const char* name) {
    const auto w = inspector.Find(name);
    return w && !w->Hidden && !w->Covered && w->Interactable;
  };
  return open("Ok") && open("Cancel");
}

bool Monkey::QuitQuestionShown() const {
  // On the main menu a question may be whether to quit the game, which is never answered yes.
  return _host.GetWorld().FindScene("Main") != nullptr && QuestionShown();
}

bool Monkey::DeclineQuit() {
  const auto cancel = ostov::UiInspector(_host.Ui()).Find("Cancel");
  Note("says no");
  if (!cancel || cancel->Hidden || cancel->Covered || !cancel->Interactable) return Frames(1);
  return Tap(cancel->TapPoint());
}

bool Monkey::Tap(Vec2 p) {
  InputQueue& q = InputQueue::Shared();
  q.PushPointer(InputEventType::PointerMove, 0, p.x, p.y, false);
  q.PushPointer(InputEventType::PointerDown, 0, p.x, p.y, true);
  if (!Step()) return false;
  q.PushPointer(InputEventType::PointerUp, 0, p.x, p.y, false);
  return Step();
}

bool Monkey::TapWidget() {
  std::vector<ostov::TappableWidget> open;
  for (auto& w : ostov::UiInspector(_host.Ui()).Tappables())
    if (!w.Hidden && !w.Covered && w.Interactable && w.Visible.w > 0 && w.Visible.h > 0) open.push_back(w);
  if (open.empty()) {
    Note("finds nothing to tap");
    return Frames(1);
  }
  const auto& w = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(_random)];
  // Anywhere on the widget, as a finger lands, not only its middle.
  const Vec2 p(w.Visible.x + static_cast<float>(Uniform(0.1, 0.9)) * w.Visible.w,
               w.Visible.y + static_cast<float>(Uniform(0.1, 0.9)) * w.Visible.h);
  Note(fmt::format("taps {} at {:.0f},{:.0f}", w.Label.empty() ? w.Name : w.Name + " \"" + w.Label + "\"", p.x, p.y));
  return Tap(p);
}

bool Monkey::Drag(int fingers) {
  struct Finger {
    Vec2 From, To;
  };
  std::vector<Finger> moves;
  const auto tappables = ostov::UiInspector(_host.Ui()).Tappables();
  for (int f = 0; f < fingers; ++f) {
    Vec2 from = RandomPoint();
    // Half the drags start on a control (the pads and the drums answer drags), half anywhere.
    if (!tappables.empty() && Uniform(0, 1) < 0.5) {
      const auto& w = tappables[std::uniform_int_distribution<size_t>(0, tappables.size() - 1)(_random)];
      if (w.Visible.w > 0 && w.Visible.h > 0) from = w.TapPoint();
    }
    const Vec2 to = from + Vec2(static_cast<float>(Uniform(-400, 400)), static_cast<float>(Uniform(-300, 300)));
    moves.push_back({from, to});
  }
  const int frames = std::max(2, static_cast<int>(Uniform(0.05, 1.5) / kFrame));
  std::string what = fmt::format("drags {} finger(s) for {} frames:", fingers, frames);
  for (const Finger& m : moves)
    what += fmt::format(" {:.0f},{:.0f}->{:.0f},{:.0f}", m.From.x, m.From.y, m.To.x, m.To.y);
  Note(what);
  InputQueue& q = InputQueue::Shared();
  for (int f = 0; f < fingers; ++f)
    q.PushPointer(InputEventType::PointerDown, kFirstFinger + f, moves[f].From.x, moves[f].From.y, true);
  bool ok = true;
  int i = 1;
  for (; ok && i <= frames && !QuitQuestionShown(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    for (int f = 0; f < fingers; ++f) {
      const Vec2 p = moves[f].From + (moves[f].To - moves[f].From) * t;
      q.PushPointer(InputEventType::PointerMove, kFirstFinger + f, p.x, p.y, true);
    }
    ok = Step();
  }
  // Lifted where they are; a question that came up meanwhile is not answered by a lifted finger,
  // since it was pressed before the question was there.
  const float t = static_cast<float>(std::min(i, frames)) / static_cast<float>(frames);
  for (int f = 0; f < fingers; ++f) {
    const Vec2 p = moves[f].From + (moves[f].To - moves[f].From) * t;
    q.PushPointer(InputEventType::PointerUp, kFirstFinger + f, p.x, p.y, false);
  }
  return ok && Step();
}

bool Monkey::Key() {
  const char* key = kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(_random)];
  const int frames = std::max(1, static_cast<int>(Uniform(0, 1.5) / kFrame));
  Note(fmt::format("holds {} for {} frames", key, frames));
  InputQueue& q = InputQueue::Shared();
  q.PushKey(key, true);
  bool ok = Step();
  for (int i = 1; ok && i < frames; ++i) {
    // A held key repeats, as a keyboard does after a moment.
    if (i >= 30 && i % 2 == 0) q.PushKey(key, true, true);
    ok = Step();
  }
  q.PushKey(key, false);
  return ok && Step();
}

bool Monkey::Back() {
  Note("presses back");
  InputQueue::Shared().PushKey("Escape", true);
  InputQueue::Shared().PushKey("Escape", false);
  return Step();
}

bool Monkey::Type() {
  std::string text;
  const int letters = std::uniform_int_distribution<int>(1, 12)(_random);
  for (int i = 0; i < letters; ++i)
    text += kTyped[std::uniform_int_distribution<size_t>(0, kTyped.size() - 1)(_random)];
  Note("types \"" + text + "\"");
  InputQueue::Shared().PushText(text);
  return Step();
}

bool Monkey::SlowFrames() {
  const int rate = std::uniform_int_distribution<int>(4, 15)(_random);
  const int frames = std::max(1, static_cast<int>(Uniform(0.5, 4) * rate));
  Note(fmt::format("drops to {} frames a second for {} frames", rate, frames));
  const float frame = 1.0F / static_cast<float>(rate);
  for (int i = 0; i < frames; ++i)
    if (!Step(frame)) return false;
  return true;
}

bool Monkey::Stall() {
  const auto seconds = static_cast<float>(Uniform(1, 2.5));
  Note(fmt::format("stalls for {:.2f} s", seconds));
  return Step(seconds);
}

bool Monkey::Resize() {
  // Phones, tablets and monitors, their shape and their size.
  static constexpr std::array<std::array<int, 2>, 7> kSizes = {
      {{800, 480}, {1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2960, 1440}, {1366, 768}}};
  const auto& size = kSizes[std::uniform_int_distribution<size_t>(0, kSizes.size() - 1)(_random)];
  Note(fmt::format("resizes the window to {} x {}", size[0], size[1]));
  _host.ResizeHeadless({size[0], size[1]});
  return Step();
}

bool Monkey::Act() {
  if (QuitQuestionShown()) return DeclineQuit();
  // Asked whether to leave a mission or a match, it mostly stays, so that a round started in a
  // mode spends its time there.
  if (QuestionShown() && Uniform(0, 1) < 0.97) return DeclineQuit();
  // Weights of the actions, in the order of the cases below.
  static const std::array<double, 12> kWeights = {30, 8, 14, 5, 3, 18, 2, 2, 10, 1, 0.5, 0.5};
  std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
  switch (pick(_random)) {
    case 0:
      return TapWidget();
    case 1: {
      const Vec2 p = RandomPoint();
      Note(fmt::format("taps the screen at {:.0f},{:.0f}", p.x, p.y));
      return Tap(p);
    }
    case 2:
      return Drag(1);
    case 3:
      return Drag(2);
    case 4:
      return Drag(3);
    case 5:
      return Key();
    case 6:
      return Back();
    case 7:
      return Type();
    case 8: {
      const int frames = std::max(1, static_cast<int>(Uniform(0.1, 3) / kFrame));
      Note(fmt::format("waits {} frames", frames));
      return Frames(frames);
    }
    case 9:
      return SlowFrames();
    case 10:
      return Stall();
    default:
      return Resize();
  }
}

std::string Monkey::Run(double seconds) {
  _digest = ScreenDigest();
  _lastChange = 0;
  struct Summary {
    const Monkey& m;
    ~Summary() {
      std::string where;
      for (const auto& [scenes, time] : m._timeIn) where += fmt::format(" {} {:.0f} s,", scenes, time);
      if (!where.empty()) where.pop_back();
      std::printf("monkey: %lld actions in %.0f s:%s\n", static_cast<long long>(m._actions), m._time, where.c_str());
    }
  } summary{*this};
  while (_time < seconds) {
    ++_actions;
    if (!Act()) {
      if (_quitSeen) return Failure("the game was asked to end, which the monkey never asks");
      return Failure("the frame above failed");
    }
    const uint64_t digest = ScreenDigest();
    if (digest != _digest) {
      _digest = digest;
      _lastChange = _time;
    } else if (_time - _lastChange > kStuckAfter) {
      return Failure(fmt::format("nothing the monkey did changed the screen for {} s", kStuckAfter));
    }
  }
  return {};
}

}  // namespace talvorek::playtest
