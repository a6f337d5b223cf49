#include "playtest/marksman.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/player_body.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/training_manager.h"

namespace talvorek::playtest {

namespace {

using ostov::InputEventType;
using ostov::Vec2;
using ostov::Vec3;

constexpr float kFrame = 1.0F / 60.0F;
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

// The swipe sizes (screen pixels) whose gains are learnt apart: the look speeds up past 40 and 80.
// Through an optic the last band is left out: past 80 the speed-up grows too steeply to learn.
constexpr double kSwipeBands[] = {36, 78, 240};
// The breath's sway through an optic: about how far, rad, and how long, s.
constexpr double kSway = 0.0015;
constexpr double kBreath = 4;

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

// Where a shot at the object should land: the middle of the first of its colliders that bullets
// meet (layers 24, 25, 29 and 30), else of its first collider.
Vec3 AimPoint(const ostov::Object& target) {
  // A soldier is shot in the chest.
  if (const ostov::Object* chest = target.Find("Hips/Spine"))
    if (chest->GetComponent<ostov::Collider>() != nullptr) return chest->Position();
  const ostov::Collider* aim = nullptr;
  for (const ostov::Collider* c : target.GetComponentsInChildren<ostov::Collider>()) {
    const int layer = c->GetObject().Layer;
    const bool struck = layer == 24 || layer == 25 || layer == 29 || layer == 30;
    if (c->IsTrigger()) continue;
    if (struck) {
      aim = c;
      break;
    }
    if (aim == nullptr) aim = c;
  }
  if (aim == nullptr) return target.Position();
  Vec3 min, max;
  aim->Bounds(min, max);
  return (min + max) * 0.5F;
}

}  // namespace

ostov::Vec3 Marksman::AimPointOf(const ostov::Object& target) { return AimPoint(target); }

double Marksman::TargetSize(const ostov::Object& target) {
  // The smaller of the aim collider's width and height as seen from the firing line.
  const Vec3 centre = AimPoint(target);
  for (const ostov::Collider* c : target.GetComponentsInChildren<ostov::Collider>()) {
    if (c->IsTrigger()) continue;
    Vec3 min, max;
    c->Bounds(min, max);
    if (glm::distance((min + max) * 0.5F, centre) > 1e-3F) continue;
    const Vec3 size = max - min;
    return std::min(static_cast<double>(size.y), static_cast<double>(std::max(size.x, size.z)));
  }
  return 0.5;
}

Marksman::Marksman(ostov::Host& host, std::function<bool()> frame) : _host(host), _frame(std::move(frame)) {}

bool Marksman::Frames(double seconds) {
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  for (int i = 0; i < frames; ++i)
    if (!_frame()) return false;
  return true;
}

bool Marksman::Visible(const std::string& widget) const {
  auto w = ostov::UiInspector(_host.Ui()).Find(widget);
  return w && !w->Hidden && !w->Covered && w->Interactable;
}

bool Marksman::HasText(const std::string& part) const {
  for (const auto& t : ostov::UiInspector(_host.Ui()).Texts())
    if (t.Text.find(part) != std::string::npos) return true;
  return false;
}

bool Marksman::Tap(const std::string& widget) {
  auto w = ostov::UiInspector(_host.Ui()).Find(widget);
  if (!w || w->Hidden || w->Covered || !w->Interactable) return false;
  const Vec2 p = w->TapPoint();
  auto& q = ostov::InputQueue::Shared();
  q.PushPointer(InputEventType::PointerMove, 0, p.x, p.y, false);
  q.PushPointer(InputEventType::PointerDown, 0, p.x, p.y, true);
  if (!_frame()) return false;
  q.PushPointer(InputEventType::PointerUp, 0, p.x, p.y, false);
  return _frame();
}

bool Marksman::WindowOpen() const {
  const auto ok = ostov::UiInspector(_host.Ui()).Find("Ok");
  return ok && !ok->Hidden && !ok->Covered && ok->Interactable;
}

bool Marksman::ConfirmWindow() {
  ostov::UiInspector inspector(_host.Ui());
  for (const auto& w : inspector.Tappables()) {
    if (w.Name != "Ok" || w.Hidden || w.Covered || !w.Interactable) continue;
    const std::string frame = w.Path.substr(0, w.Path.rfind('/'));
    std::string caption, content;
    for (const auto& t : inspector.Texts()) {
      if (t.Path == frame + "/Caption") caption = t.Text;
      if (t.Path == frame + "/Content") content = t.Text;
    }
    std::printf("[window] %s\n%s\n", caption.c_str(), content.c_str());
    std::fflush(stdout);
    return Tap(w.Path.substr(w.Path.rfind('/') + 1));
  }
  return false;
}

ostov::Object* Marksman::Eye() const {
  ostov::World& world = _host.GetWorld();
  // Through an optic the eye is its aim camera, found by the optic's tag.
  if (WeaponState::IsAiming()) {
    const char* tag = GameSettings::HandMode == HandMode::Binocularis ? "bCam" : "pCam";
    for (ostov::Object* eye : world.FindWithTag(tag))
      if (eye->ActiveInHierarchy()) return eye;
  }
  for (ostov::Object* eye : world.FindWithTag("MainCamera"))
    if (eye->ActiveInHierarchy()) return eye;
  return nullptr;
}

ostov::Object* Marksman::Body() const { return FindPlayerBody(_host.GetWorld()); }

Vec2 Marksman::PadCentre(const std::string& pad, bool left) const {
  if (auto w = ostov::UiInspector(_host.Ui()).Find(pad)) return w->TapPoint();
  // The pads split the screen: the left third walks, the rest looks.
  const Vec2 screen = _host.Ui().ScreenSize();
  return left ? Vec2{screen.x * 0.18F, screen.y * 0.6F} : Vec2{screen.x * 0.6F, screen.y * 0.6F};
}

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
  if (bands.empty()) bands.assign(std::size(kSwipeBands) - (key != 0 ? 1 : 0), {400, -400});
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
  // have gains of their own, learnt that way. The shot goes as the sway carries the reticle over
  // the mark; for a moving target, whose moment is its own, the rest on the mark is enough.
  Vec2& gain = _steadyGains[OpticKey()];
  if (gain.x == 0) gain = _swipeGains[OpticKey()][0];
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
  for (int attempt = 0; attempt < 6; ++attempt) {
    if (WindowOpen()) return false;
    if (!onTheMark && std::abs(mean.x) < tolerance && std::abs(mean.y) < tolerance) return true;
    // Small enough not to speed the turn up, which would spoil the gain.
    double dx = mean.x * gain.x, dy = mean.y * gain.y;
    if (const double d = std::hypot(dx, dy); d > kSwipeBands[0]) dx *= kSwipeBands[0] / d, dy *= kSwipeBands[0] / d;
    dx = std::round(dx), dy = std::round(dy);
    if (dx != 0 || dy != 0) {
      if (!Swipe(dx, dy)) return false;
    }
    const Vec2 before = mean;
    if (watch(mean)) return true;
    const auto learn = [](float& g, double swipe, double turned) {
      if (std::abs(swipe) >= 1 && std::abs(swipe) < 3 && std::abs(turned) < 2e-5)
        g = static_cast<float>(std::clamp(g * 3.0, -1e7, 1e7));
      if (std::abs(swipe) < 1 || std::abs(turned) < 2e-5 || (swipe / turned > 0) != (g > 0)) return;
      g = static_cast<float>(std::clamp(swipe / turned, -1e7, 1e7));
    };
    learn(gain.x, dx, before.x - mean.x);
    learn(gain.y, dy, before.y - mean.y);
  }
  return false;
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

bool Marksman::HoldDevice(int handMode) {
  static const char* const toggles[] = {"riffleToggle", "binToggle", "metToggle"};
  static const char* const shortToggles[] = {"riffleToggle2", "binToggle2", "metToggle2"};
  for (double t = 0; t < 4; t += 0.5) {
    if (static_cast<int>(GameSettings::HandMode) == handMode) return true;
    if (WeaponState::IsAiming() && !Aiming(false)) return false;
    // The equipment drawer may have slid away: its handle brings it back.
    if (!Visible(toggles[handMode]) && !Visible(shortToggles[handMode])) {
      Tap("PanelHandle");
      if (!Frames(0.6)) return false;
    }
    if (!Tap(toggles[handMode]) && !Tap(shortToggles[handMode]) && !Frames(0.1)) return false;
    if (!Frames(0.5)) return false;
  }
  return static_cast<int>(GameSettings::HandMode) == handMode;
}

bool Marksman::Aiming(bool on) {
  // The aim button toggles, and the hands take a moment to bring the optic to the eye: one press,
  // then a wait, before pressing again.
  for (int press = 0; press < 2; ++press) {
    if (WeaponState::IsAiming() == on) return true;
    Tap("SkopeButton");
    for (double t = 0; t < 3 && WeaponState::IsAiming() != on; t += kFrame)
      if (!_frame()) return false;
  }
  return WeaponState::IsAiming() == on;
}

std::string Marksman::Fire(const ostov::Object& target) {
  if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
  if (WeaponState::RifleState == RifleState::OutOfAmmo) return "no cartridges left";
  for (double t = 0; t < 6 && WeaponState::RifleState == RifleState::ForReload; t += 0.5) {
    Tap("ReloadComponent");
    if (!Frames(0.5)) return _failure;
  }
  const auto& rifle = WeaponState::Rifle;
  ostov::Object* eye = Eye();
  if (!rifle || eye == nullptr) return "no rifle in hand";
  const Vec3 point = _aimAt.value_or(AimPoint(target));
  const std::string name = target.Name;  // the target may go while the bullet flies
  const Vec3 line = point - eye->Position();
  const double range = glm::length(line);
  const size_t row = static_cast<size_t>(std::max(1.0, std::round(range))) - 1;
  int elevation = row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].VClick : 0;
  // The tables give the drift to the right, the spin's in the drop table and a 5 m/s cross wind's
  // in the wind table; the windage turret is dialled against it.
  double drift = row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].HClick : 0;
  if (row < rifle->DropDownTableWind.size() && WeaponState::Environment) {
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
    const double across = glm::dot(WeaponState::Environment->SpeedWindVector(), right);
    drift += rifle->DropDownTableWind[row].HClick * across / 5;
  }
  int windage = -static_cast<int>(std::lround(drift));
  // What the turrets cannot take is held over or off in the reticle, as a shooter would.
  const bool drum = rifle->IsMapedVerticalCorrection && !rifle->VerticalCorrectionMap.empty();
  auto clicksAt = [&](int count) {
    const auto it = rifle->VerticalCorrectionMap.find(count);
    return drum ? (it != rifle->VerticalCorrectionMap.end() ? it->second : 0.0) : double(count);
  };
  int wanted = elevation;
  if (drum) {
    // A range drum: the mark nearest the table's elevation.
    wanted = 0;
    for (const auto& [m, clicks] : rifle->VerticalCorrectionMap)
      if (std::abs(clicks - elevation) < std::abs(clicksAt(wanted) - elevation)) wanted = m;
  }
  if (!Dial(true, wanted) && !_holdOver) return fmt::format("could not dial {} clicks of elevation", wanted);
  if (!Dial(false, windage) && !_holdOver) return fmt::format("could not dial {} clicks of windage", windage);
  Vec3 aim = point;
  aim.y += static_cast<float>(range * (elevation - clicksAt(rifle->VerticalClickCountReal)) *
                              rifle->VerticalClickPrice / 1000);
  const Vec3 across = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
  aim += across *
         static_cast<float>(range * (windage - rifle->HorizontalClickCountReal) * rifle->HorizontalClickPrice / 1000);
  // The magnified view turns slowly: face the target roughly before raising the optic.
  if (!WeaponState::IsAiming()) {
    const bool turned = Look(aim, 0.03);
    ReleaseLook();
    if (!turned) return "could not turn to " + name;
  }
  if (!Aiming(true)) return "could not aim";
  // Within a fifth of the target's least width, and never wider than 8 cm (16 cm on a match's
  // paper board, where the hold is on the middle of rings a metre across).
  const double size = TargetSize(target);
  const double widest = _paperHold ? 0.16 : 0.08;
  if (!AimAt(aim, std::max(0.00005, std::clamp(size / 5, 0.02, widest) / range), !_fireWhen)) {
    ReleaseLook();
    return "could not hold the aim on " + name;
  }
  // The finger on the look pad holds the aim while another presses the fire button.
  struct LiftLook {
    Marksman& m;
    ~LiftLook() { m.ReleaseLook(); }
  } lift{*this};
  for (double t = 0; _fireWhen && !_fireWhen(); t += kFrame)
    if (t > 30 || !_frame()) return "the moving target did not come";
  const int shots = Level::ShotCount;
  if (!Tap("FireButton")) return "the fire button cannot be pressed";
  for (double t = 0; Level::ShotCount == shots; t += kFrame)
    if (t > 3 || !_frame()) return "the rifle did not fire";
  // The bullet lands, the bullet camera (if any) comes back to normal time.
  for (double t = 0; t < 20; t += kFrame) {
    const bool flying = rifle && !rifle->LastShoting.empty();
    if (!flying && _host.GetWorld().Clock().TimeScale >= 1 && t > range / 600 + 1) break;
    if (!_frame()) return _failure;
  }
  return {};
}

bool Marksman::LieDown() {
  // The stance button steps through the stances; a sniper shoots lying, out of the enemy's sight.
  for (int press = 0; press < 3 && WeaponState::WalkMode != SniperState::Lay; ++press) {
    if (WeaponState::IsAiming() && !Aiming(false)) return false;
    if (!Tap("PlayerMode") || !Frames(0.8)) return false;
  }
  return WeaponState::WalkMode == SniperState::Lay;
}

ostov::Object* Marksman::NextEnemy() {
  ostov::Object* eye = Eye();
  if (eye == nullptr) return nullptr;
  std::vector<ostov::Handle<ostov::Object>> living;
  std::vector<Vec3> before;
  for (auto* soldier : _host.GetWorld().FindAll<Soldier2AnimationScript>())
    if (!soldier->StopAnimation() && !soldier->IsNPCEnemy) {
      living.emplace_back(&soldier->GetObject());
      before.push_back(soldier->GetObject().Position());
    }
  if (living.empty()) return nullptr;
  // Who stands still is seen over a moment: the nearest of them; a walker is waited for until he
  // stops at a point of his route, or for 20 s at most.
  if (!Frames(0.3)) return nullptr;
  ostov::Object* still = nullptr;
  ostov::Object* nearest = nullptr;
  double stillRange = 1e9, nearestRange = 1e9;
  for (size_t i = 0; i < living.size(); ++i) {
    ostov::Object* body = living[i].Get();
    auto* soldier = body != nullptr ? body->GetComponent<Soldier2AnimationScript>() : nullptr;
    if (soldier == nullptr || soldier->StopAnimation()) continue;
    const double range = glm::length(AimPoint(*body) - eye->Position());
    if (range < nearestRange) nearestRange = range, nearest = body;
    if (glm::length(body->Position() - before[i]) < 0.03F && range < stillRange) stillRange = range, still = body;
  }
  if (still != nullptr || _walkerWait > 20) {
    _walkerWait = 0;
    return still != nullptr ? still : nearest;
  }
  _walkerWait += 0.3;
  return nullptr;
}

std::string Marksman::Shoot(const std::string& object) {
  ostov::Object* target = _host.GetWorld().Find(object);
  if (target == nullptr) return "no object " + object;
  _holdOver = OnRange();
  if (target->GetComponent<Soldier2AnimationScript>() == nullptr) return Fire(*target);
  // A shot without lead misses a walking soldier: face him, wait for him to stop at a point of
  // his route, and fire again while he still stands, as a sniper would.
  const ostov::Handle<ostov::Object> soldier(target);
  if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
  for (int shot = 0; shot < 3; ++shot) {
    const ostov::Object* body = soldier.Get();
    if (body == nullptr) return object + " went away";
    if (!WeaponState::IsAiming()) {
      const bool turned = Look(AimPoint(*body), 0.05);
      ReleaseLook();
      if (!turned) return "could not turn to " + object;
    }
    // Watch him a moment to see where he goes: the point of his route ahead is where he will
    // stop, and the rifle waits for him there. One who stands is shot where he stands.
    const Vec3 before = body->Position();
    if (!Frames(0.5)) return _failure;
    if ((body = soldier.Get()) == nullptr) return object + " went away";
    Vec3 heading = body->Position() - before;
    heading.y = 0;
    std::optional<Vec3> stop;
    if (glm::length(heading) > 0.05F)
      for (const Vec3& p : body->GetComponent<Soldier2AnimationScript>()->RunPoints) {
        const Vec3 to(p.x - body->Position().x, 0, p.z - body->Position().z);
        if (glm::dot(to, heading) > 0 &&
            (!stop || glm::length(to) <
                          glm::length(Vec3(stop->x, 0, stop->z) - Vec3(body->Position().x, 0, body->Position().z))))
          stop = p;
      }
    if (stop) {
      const Vec3 chest = AimPoint(*body) - body->Position();
      _aimAt = Vec3(stop->x, body->Position().y, stop->z) + chest;
      auto last = std::make_shared<Vec3>(body->Position());
      _fireWhen = [soldier, at = *stop, last] {
        const ostov::Object* b = soldier.Get();
        if (b == nullptr) return true;
        const Vec3 now = b->Position();
        const bool still = glm::length(now - *last) < 0.005F;
        *last = now;
        return still && glm::length(Vec3(now.x - at.x, 0, now.z - at.z)) < 1.0F;
      };
    }
    struct Forget {
      Marksman& m;
      ~Forget() {
        m._aimAt.reset();
        m._fireWhen = nullptr;
      }
    } forget{*this};
    if (std::string failure = Fire(*soldier.Get()); !failure.empty()) return failure;
    const auto* alive = soldier ? soldier.Get()->GetComponent<Soldier2AnimationScript>() : nullptr;
    if (alive == nullptr || alive->StopAnimation()) return {};
  }
  return object + " still stands after three shots";
}

std::string Marksman::Play() {
  if (ConfirmWindow()) return {};
  if (std::optional<std::string> range = PlayRange()) return *range;
  if (std::optional<std::string> match = PlayMatch()) return *match;
  if (std::optional<std::string> paper = PlayPaperMatch()) return *paper;
  ostov::World& world = _host.GetWorld();
  if (auto* lesson = world.FindFirst<TrainingManager>()) {
    using A = TrainingManager::Awaiting;
    switch (lesson->Awaited()) {
      case A::Binoculars: {
        if (!HoldDevice(static_cast<int>(HandMode::Binocularis))) return "could not take the binoculars";
        if (!Aiming(true)) return "could not raise the binoculars to the eye";
        double farthest = -1;
        Vec3 far{0, 0, 0};
        for (auto* t : world.FindAll<TrainingTarget>())
          if (const Vec3 p = AimPoint(t->GetObject()); glm::length(p) > farthest) farthest = glm::length(p), far = p;
        if (farthest > 0) Look(far, 0.002);
        ReleaseLook();
        // The fire button measures the range while the glasses are up.
        if (!Tap("FireButton")) return "the range finder cannot be pressed";
        return Frames(1.5) ? "" : _failure;
      }
      case A::Meteo:
        if (!HoldDevice(static_cast<int>(HandMode::Meteo))) return "could not take the weather station";
        return Frames(1.5) ? "" : _failure;
      case A::DropTable:
        if (!Tap("DropTableButton")) return "the drop table button cannot be pressed";
        return Frames(1) ? "" : _failure;
      case A::Elevation:
        if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
        if (!Dial(true, TrainingManager::TableClicks(lesson->AwaitedRange()))) return "could not dial the elevation";
        return Frames(1.5) ? "" : _failure;
      case A::Nothing:
        break;
    }
  }
  for (auto* target : world.FindAll<TrainingTarget>())
    if (target->Armed) return Fire(target->GetObject());
  if (ostov::Object* enemy = NextEnemy()) {
    if (!LieDown()) return "could not lie down";
    return Fire(*enemy);
  }
  if (ostov::Object* body = Body())
    for (auto* zone : world.FindAll<ActivateTimeLine>())
      if (zone->Enable && std::any_of(zone->TriggeredObj.begin(), zone->TriggeredObj.end(),
                                      [&](const auto& o) { return o.Get() == body; })) {
        // Reaching the zone may end the step that holds it: keep only what outlives it.
        const ostov::Handle<ActivateTimeLine> held(zone);
        const std::string name = zone->GetObject().Name;
        if (Walk(zone->GetObject().Position(), 1.5) || !held) return {};
        return "could not walk to " + name;
      }
  if (WeaponState::RifleState == RifleState::ForReload) Tap("ReloadComponent");
  // A table or any other closable window left open.
  if (Tap("Закрыть")) return {};
  return Frames(0.5) ? "" : _failure;
}

std::string Marksman::Autoplay(double seconds, const std::string& text) {
  ostov::World& world = _host.GetWorld();
  const std::string scene = world.SceneCount() > 0 ? world.ActiveScene().Name() : "";
  const double start = world.Clock().UnscaledTime;
  while (world.Clock().UnscaledTime - start < seconds) {
    if (!text.empty() && HasText(text)) return {};
    if (world.SceneCount() > 0 && world.ActiveScene().Name() != scene && world.FindWithTag("LoadingScreen").empty())
      return {};
    // A window that opened meanwhile stops whatever was under way; it is confirmed next.
    if (std::string failure = Play(); !failure.empty() && !WindowOpen()) {
      std::printf("[marksman] %s; trying again\n", failure.c_str());
      if (!Frames(1)) return "the play failed";
    }
  }
  return fmt::format("{} s of game time ran out", seconds);
}

}  // namespace talvorek::playtest
