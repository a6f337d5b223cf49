// How the marksman turns the view and the turrets: swipes on the look pad whose gains it learns
// from how the view answers, the breath's sway waited out, walks on the move pad and the turret
// wheels turned a click at a time.

#include <algorithm>
#include <cmath>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "playtest/marksman.h"

namespace talvorek::playtest {

namespace {

using ostov::InputEventType;
using ostov::Vec2;
using ostov::Vec3;

// Finger ids: taps use the mouse; the pads and the wheels have fingers of their own.
constexpr int kLookFinger = 11;
constexpr int kMoveFinger = 12;
constexpr int kWheelFinger = 13;

double Yaw(const Vec3& v) { return std::atan2(v.x, v.z); }
double Pitch(const Vec3& v) { return std::asin(std::clamp(static_cast<double>(glm::normalize(v).y), -1.0, 1.0)); }
double Wrap(double a) {
  while (a > M_PI) a -= 2 * M_PI;
  while (a < -M_PI) a += 2 * M_PI;
  return a;
}

// The first guess at a swipe's gain, pixels per radian, before the view's answers teach it.
constexpr float kFirstGain = 400;

// A pan's gains are learnt over this many swipes, from a turn of the view of at least so much, rad.
constexpr int kPanCount = 30;
constexpr float kPanTurn = 0.002F;

// The swipe sizes (screen pixels) whose gains are learnt apart: the look speeds up past 40 and 80.
// Through an optic the last band is left out: past 80 the speed-up grows too steeply to learn.
constexpr double kSwipeBands[] = {36, 78, 240};

// The magnification of the optic at the eye.
double CurrentMagnification() {
  if (GameSettings::HandMode == HandMode::Binocularis && WeaponState::Binocularis)
    return WeaponState::Binocularis->CurrentIncreaseRate();
  return WeaponState::Rifle ? WeaponState::Rifle->CurrentIncreaseRate : 1;
}

// Which optic at which power is at the eye; 0 for none.
int OpticKey() {
  return WeaponState::IsAiming() ? 1 + static_cast<int>(GameSettings::HandMode) * 1000 +
                                       static_cast<int>(std::lround(CurrentMagnification() * 10))
                                 : 0;
}

}  // namespace

bool Marksman::Look(const Vec3& point, double tolerance) {
  const bool held = AimAt(point, tolerance, true);
  if (!held) ReleaseLook();
  return held;
}

ostov::Vec2 Marksman::AimError(const Vec3& point) const {
  ostov::Object* eye = Eye();
  if (eye == nullptr) return {0, 0};
  const Vec3 want = point - eye->Position();
  return {static_cast<float>(Wrap(Yaw(want) - Yaw(eye->Forward()))),
          static_cast<float>(Pitch(want) - Pitch(eye->Forward()))};
}

bool Marksman::Swipe(double dx, double dy) {
  auto& q = ostov::InputQueue::Shared();
  // Each swipe is a fresh press, so that its speed-up counts from there; the finger lifts and
  // comes down again within one frame and then rests on the pad, which steadies the aim.
  const Vec2 c = PadCentre("LookPad", false);
  if (_lookHeld) q.PushPointer(InputEventType::PointerUp, kLookFinger, _lookAt.x, _lookAt.y);
  q.PushPointer(InputEventType::PointerDown, kLookFinger, c.x, c.y, true);
  _lookHeld = true;
  for (int i = 1; i <= 4; ++i) {
    _lookAt = {c.x + static_cast<float>(std::round(dx * i / 4)), c.y + static_cast<float>(std::round(dy * i / 4))};
    q.PushPointer(InputEventType::PointerMove, kLookFinger, _lookAt.x, _lookAt.y, true);
    if (!_frame()) return false;
  }
  return Frames(0.4);
}

bool Marksman::AimAt(const Vec3& point, double tolerance, bool onTheMark) {
  // While aiming the view turns faster the farther a swipe travels, so swipes of each size have
  // their gain (pixels of swipe per radian of turn), learnt from how the view answered them.
  // Each optic and power has gains of its own, kept between looks.
  const int key = OpticKey();
  auto& bands = _swipeGains[key];
  if (bands.empty()) bands.assign(std::size(kSwipeBands) - (key != 0 ? 1 : 0), {kFirstGain, -kFirstGain});
  // Through an optic the breath sways the view to and fro by about a milliradian: the swipes
  // bring the mark within the sway, and the sway is dealt with after.
  const double reach = key != 0 ? std::max(tolerance, kSway) : tolerance;
  for (int step = 0; step < 120; ++step) {
    if (WindowOpen() || Eye() == nullptr) return false;
    const Vec2 e = AimError(point);
    const double ex = e.x, ey = e.y;
    if (std::abs(ex) < reach && std::abs(ey) < reach) return reach <= tolerance || Steady(point, tolerance, onTheMark);
    // The smallest swipe whose band reaches the turn wanted; the largest band is clamped.
    size_t band = 0;
    double dx = 0, dy = 0;
    for (; band < bands.size(); ++band) {
      dx = std::round(ex * bands[band].x);
      dy = std::round(ey * bands[band].y);
      if (std::hypot(dx, dy) <= kSwipeBands[band]) break;
    }
    if (band == bands.size()) {
      band = bands.size() - 1;
      const double scale = kSwipeBands[band] / std::hypot(dx, dy);
      dx = std::round(dx * scale);
      dy = std::round(dy * scale);
    }
    // A swipe moves whole pixels: less than one turns nothing.
    const auto atLeastOne = [&](double& d, double error, double gain) {
      if (std::abs(d) < 1 && std::abs(error) >= reach) d = (error > 0) == (gain > 0) ? 1 : -1;
    };
    atLeastOne(dx, ex, bands[0].x);
    atLeastOne(dy, ey, bands[0].y);
    if (!Swipe(dx, dy)) return false;
    // How far the view went for the swipe: the band's gains for the next one. Under the sway only
    // a long turn tells the gain.
    const Vec2 now = AimError(point);
    const double tx = ex - now.x, ty = ey - now.y;
    const double least = key != 0 ? 0.3 * kSway : 1e-7;
    const auto learn = [least](float& gain, double swipe, double turned) {
      // A swipe too small to tell anything asks for a larger one next.
      if (std::abs(swipe) >= 1 && std::abs(swipe) < 3 && std::abs(turned) < least)
        gain = static_cast<float>(std::clamp(gain * 3.0, -1e7, 1e7));
      if (std::abs(swipe) < 2 || std::abs(turned) < least || (swipe / turned > 0) != (gain > 0)) return;
      gain = static_cast<float>(std::clamp(swipe / turned, -1e7, 1e7));
    };
    learn(bands[band].x, dx, tx);
    learn(bands[band].y, dy, ty);
  }
  return false;
}

bool Marksman::Steady(const Vec3& point, double tolerance, bool onTheMark) {
  // The sway comes back to where it was a breath later, so the mean over a breath is where the
  // view rests, and two such means a swipe apart tell the swipe's true turn. The small swipes
  // have gains of their own, learnt that way; the pad turns alike both ways, so an axis not yet
  // learnt takes the other's. The shot goes as the sway carries the reticle over the mark; for a
  // moving target, whose moment is its own, the rest on the mark is enough.
  const int key = OpticKey();
  SteadyGain& steady = _steadyGains[key];
  Vec2& gain = steady.gain;
  if (gain.x == 0) gain = _swipeGains[key].empty() ? Vec2{kFirstGain, -kFirstGain} : _swipeGains[key][0];
  const int breath = static_cast<int>(std::lround(kBreath / kFrame));
  // Watches one breath: its mean error, and whether the reticle came over the mark.
  const auto watch = [&](Vec2& mean) {
    mean = {0, 0};
    for (int f = 0; f < breath; ++f) {
      if (WindowOpen() || !_frame()) return false;
      const Vec2 e = AimError(point);
      if (onTheMark && std::abs(e.x) < tolerance && std::abs(e.y) < tolerance) return true;
      mean += e / static_cast<float>(breath);
    }
    return false;
  };
  Vec2 mean;
  if (watch(mean)) return true;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (WindowOpen()) return false;
    if (!onTheMark && std::abs(mean.x) < tolerance && std::abs(mean.y) < tolerance) return true;
    // Small enough not to speed the turn up, which would spoil the gain, and at least a pixel on
    // an axis that is off by more than the tolerance.
    double dx = mean.x * gain.x, dy = mean.y * gain.y;
    if (const double d = std::hypot(dx, dy); d > kSwipeBands[0]) dx *= kSwipeBands[0] / d, dy *= kSwipeBands[0] / d;
    dx = std::round(dx), dy = std::round(dy);
    if (dx == 0 && std::abs(mean.x) >= tolerance / 2) dx = (mean.x > 0) == (gain.x > 0) ? 1 : -1;
    if (dy == 0 && std::abs(mean.y) >= tolerance / 2) dy = (mean.y > 0) == (gain.y > 0) ? 1 : -1;
    if (dx != 0 || dy != 0) {
      if (!Swipe(dx, dy)) return false;
    }
    const Vec2 before = mean;
    if (watch(mean)) return true;
    // The means are good to a few microradians: a turn smaller than that tells nothing but that
    // the swipe was too small.
    const auto learn = [](float& g, bool& learnt, double swipe, double turned) {
      if (std::abs(swipe) >= 1 && std::abs(turned) < 3e-6) {
        g = static_cast<float>(std::clamp(g * 3.0, -1e8, 1e8));
        return;
      }
      if (std::abs(swipe) < 1 || (swipe / turned > 0) != (g > 0)) return;
      g = static_cast<float>(std::clamp(swipe / turned, -1e8, 1e8));
      learnt = true;
    };
    learn(gain.x, steady.learntX, dx, before.x - mean.x);
    learn(gain.y, steady.learntY, dy, before.y - mean.y);
    if (steady.learntX && !steady.learntY) gain.y = std::copysign(std::abs(gain.x), gain.y);
    if (steady.learntY && !steady.learntX) gain.x = std::copysign(std::abs(gain.y), gain.x);
  }
  return false;
}

Vec2 Marksman::SmallSwipeGain() {
  // By the gains the sway's means have taught, else those of the smallest looks; an axis still at
  // its first guess takes the other's, since the pad turns alike both ways.
  SteadyGain& steady = _steadyGains[OpticKey()];
  if (steady.gain.x == 0 && !_swipeGains[OpticKey()].empty()) steady.gain = _swipeGains[OpticKey()][0];
  Vec2 gain = steady.gain;
  const bool guessX = !steady.learntX && std::abs(gain.x) == kFirstGain;
  const bool guessY = !steady.learntY && std::abs(gain.y) == kFirstGain;
  if (guessX && !guessY) gain.x = std::copysign(std::abs(gain.y), gain.x);
  if (guessY && !guessX) gain.y = std::copysign(std::abs(gain.x), gain.y);
  return gain;
}

bool Marksman::Nudge(const Vec2& error) {
  // A swipe small enough not to speed the turn up.
  const Vec2 gain = SmallSwipeGain();
  if (gain.x == 0) return true;
  double dx = error.x * gain.x, dy = error.y * gain.y;
  if (const double d = std::hypot(dx, dy); d > kSwipeBands[0]) dx *= kSwipeBands[0] / d, dy *= kSwipeBands[0] / d;
  dx = std::round(dx), dy = std::round(dy);
  return (dx == 0 && dy == 0) || Swipe(dx, dy);
}

void Marksman::StartPan() {
  _panCarry = _panSent = {0, 0};
  _pans = 0;
  if (ostov::Object* eye = Eye())
    _panFrom = {static_cast<float>(Yaw(eye->Forward())), static_cast<float>(Pitch(eye->Forward()))};
}

void Marksman::Pan(const Vec2& turn) {
  // A swipe given in one frame turns the view otherwise than one drawn out over several, so the
  // pan's gains are learnt apart: every so many swipes, from the pixels swiped and the view's turn,
  // once that turn is well beyond what the sway alone could make of it.
  ostov::Object* eye = Eye();
  if (eye == nullptr) return;
  Vec2& gain = _panGains.try_emplace(OpticKey(), SmallSwipeGain()).first->second;
  if (gain.x == 0 || gain.y == 0) return;
  _panCarry += Vec2{turn.x * gain.x, turn.y * gain.y};
  if (const float l = glm::length(_panCarry); l > kSwipeBands[0]) _panCarry *= static_cast<float>(kSwipeBands[0] / l);
  const Vec2 d{std::round(_panCarry.x), std::round(_panCarry.y)};
  _panCarry -= d;
  if (d.x != 0 || d.y != 0) {
    auto& q = ostov::InputQueue::Shared();
    const Vec2 c = PadCentre("LookPad", false);
    if (_lookHeld) q.PushPointer(InputEventType::PointerUp, kLookFinger, _lookAt.x, _lookAt.y);
    q.PushPointer(InputEventType::PointerDown, kLookFinger, c.x, c.y, true);
    _lookHeld = true;
    _lookAt = c + d;
    q.PushPointer(InputEventType::PointerMove, kLookFinger, _lookAt.x, _lookAt.y, true);
    _panSent += d;
  }
  if (++_pans < kPanCount) return;
  const Vec2 now{static_cast<float>(Yaw(eye->Forward())), static_cast<float>(Pitch(eye->Forward()))};
  const Vec2 turned{static_cast<float>(Wrap(now.x - _panFrom.x)), now.y - _panFrom.y};
  const auto learn = [](float& g, float sent, float went) {
    if (std::abs(went) > kPanTurn && (sent / went > 0) == (g > 0)) g = 0.5F * g + 0.5F * sent / went;
  };
  learn(gain.x, _panSent.x, turned.x);
  learn(gain.y, _panSent.y, turned.y);
  _panSent = {0, 0};
  _panFrom = now;
  _pans = 0;
}

void Marksman::ReleaseLook() {
  if (!_lookHeld) return;
  ostov::InputQueue::Shared().PushPointer(InputEventType::PointerUp, kLookFinger, _lookAt.x, _lookAt.y);
  _lookHeld = false;
}

bool Marksman::Walk(const Vec3& point, double radius) {
  auto& q = ostov::InputQueue::Shared();
  const Vec2 c = PadCentre("MovePad", true);
  for (double t = 0; t < 60;) {
    if (WindowOpen()) return false;
    ostov::Object* body = Body();
    if (body == nullptr) return false;
    Vec3 to = point - body->Position();
    to.y = 0;
    if (glm::length(to) < radius) return true;
    if (!Look(body->Position() + to + Vec3{0, 0.8F, 0}, 0.08)) return false;
    ReleaseLook();
    q.PushPointer(InputEventType::PointerDown, kMoveFinger, c.x, c.y, true);
    for (int i = 0; i < 60; ++i, t += kFrame) {
      q.PushPointer(InputEventType::PointerMove, kMoveFinger, c.x, c.y - 90, true);
      if (!_frame()) return false;
      Vec3 left = point - body->Position();
      left.y = 0;
      if (glm::length(left) < radius) break;
    }
    q.PushPointer(InputEventType::PointerUp, kMoveFinger, c.x, c.y - 90);
    if (!_frame()) return false;
  }
  return false;
}

bool Marksman::Dial(bool vertical, int clicks) {
  const auto& rifle = WeaponState::Rifle;
  if (!rifle) return false;
  auto count = [&] { return vertical ? rifle->VerticalClickCountReal : rifle->HorizontalClickCountReal; };
  if (count() == clicks) return true;
  auto w = ostov::UiInspector(_host.Ui()).Find(vertical ? "VarticalCorrect" : "HorizontalCorrect");
  if (!w || w->Hidden) return false;
  auto& q = ostov::InputQueue::Shared();
  const Vec2 c = w->TapPoint();
  // The elevation drum turns with a sideways drag, the windage drum with an upward or downward
  // one: left or up to add clicks, as the wheels' rule has it; should the count go the other
  // way, the next press turns the other way.
  float sign = clicks > count() ? -1.0F : 1.0F;
  for (int attempt = 0; attempt < 4 && count() != clicks; ++attempt) {
    const int before = count();
    q.PushPointer(InputEventType::PointerDown, kWheelFinger, c.x, c.y, true);
    for (double t = 0; t < 20 && count() != clicks; t += kFrame) {
      // Far from the press point the drum repeats fast; near the count, a click at a time.
      const float push = sign * (std::abs(count() - clicks) > 4 ? 100.0F : 50.0F);
      const Vec2 at = vertical ? Vec2{c.x + push, c.y} : Vec2{c.x, c.y + push};
      q.PushPointer(InputEventType::PointerMove, kWheelFinger, at.x, at.y, true);
      if (!_frame()) return false;
      if (std::abs(count() - clicks) > std::abs(before - clicks)) break;  // the wrong way
    }
    q.PushPointer(InputEventType::PointerUp, kWheelFinger, c.x, c.y);
    if (!Frames(0.2)) return false;
    if (std::abs(count() - clicks) >= std::abs(before - clicks)) sign = -sign;
  }
  return count() == clicks;
}

}  // namespace talvorek::playtest
