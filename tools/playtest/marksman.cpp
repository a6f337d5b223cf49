#include "playtest/marksman.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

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

// Where a shot at the object should land: the middle of its first collider's object.
Vec3 AimPoint(const ostov::Object& target) {
  if (auto* collider = target.GetComponentInChildren<ostov::Collider>()) return collider->GetObject().Position();
  return target.Position();
}

}  // namespace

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
  if (WeaponState::IsAiming())
    for (const char* name : {"pCam", "bCam"})
      if (ostov::Object* eye = world.Find(name); eye != nullptr && eye->ActiveInHierarchy()) return eye;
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
  auto& q = ostov::InputQueue::Shared();
  // Pixels of drag per radian of turn, learnt from how the view answers each drag.
  double gainX = 400, gainY = -400;
  int settled = 0;
  for (int step = 0; step < 80; ++step) {
    if (WindowOpen()) return false;
    ostov::Object* eye = Eye();
    if (eye == nullptr) return false;
    const Vec3 want = point - eye->Position();
    const double ex = Wrap(Yaw(want) - Yaw(eye->Forward()));
    const double ey = Pitch(want) - Pitch(eye->Forward());
    if (std::abs(ex) < tolerance && std::abs(ey) < tolerance) {
      if (++settled >= 2) return true;
      if (!Frames(0.2)) return false;
      continue;
    }
    settled = 0;
    const double dx = std::clamp(ex * gainX, -240.0, 240.0);
    const double dy = std::clamp(ey * gainY, -240.0, 240.0);
    const Vec2 c = PadCentre("LookPad", false);
    q.PushPointer(InputEventType::PointerDown, kLookFinger, c.x, c.y, true);
    for (int i = 1; i <= 4; ++i) {
      q.PushPointer(InputEventType::PointerMove, kLookFinger, c.x + static_cast<float>(dx * i / 4),
                    c.y + static_cast<float>(dy * i / 4), true);
      if (!_frame()) return false;
    }
    q.PushPointer(InputEventType::PointerUp, kLookFinger, c.x + static_cast<float>(dx), c.y + static_cast<float>(dy));
    if (!Frames(0.4)) return false;
    // How far the view went for the drag: the gains for the next one.
    const Vec3 now = Eye() != nullptr ? Eye()->Forward() : eye->Forward();
    const double mx = Wrap(Yaw(want) - Yaw(now));
    const double my = Pitch(want) - Pitch(now);
    if (std::abs(dx) > 2 && std::abs(ex - mx) > 1e-6) gainX = std::clamp(dx / (ex - mx), -2e6, 2e6);
    if (std::abs(dy) > 2 && std::abs(ey - my) > 1e-6) gainY = std::clamp(dy / (ey - my), -2e6, 2e6);
  }
  return false;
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
  float push = clicks > count() ? -60.0F : 60.0F;  // up or right first; the answer tells
  for (int attempt = 0; attempt < 4 && count() != clicks; ++attempt) {
    const int before = count();
    q.PushPointer(InputEventType::PointerDown, kWheelFinger, c.x, c.y, true);
    for (double t = 0; t < 20 && count() != clicks; t += kFrame) {
      const Vec2 at = vertical ? Vec2{c.x, c.y + push} : Vec2{c.x - push, c.y};
      q.PushPointer(InputEventType::PointerMove, kWheelFinger, at.x, at.y, true);
      if (!_frame()) return false;
      if (std::abs(count() - clicks) > std::abs(before - clicks)) break;  // the wrong way
    }
    q.PushPointer(InputEventType::PointerUp, kWheelFinger, c.x, c.y);
    if (!Frames(0.2)) return false;
    if (std::abs(count() - clicks) >= std::abs(before - clicks)) push = -push;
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
  const Vec3 point = AimPoint(target);
  const std::string name = target.Name;  // the target may go while the bullet flies
  const Vec3 line = point - eye->Position();
  const double range = glm::length(line);
  const size_t row = static_cast<size_t>(std::max(1.0, std::round(range))) - 1;
  int elevation = row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].VClick : 0;
  int windage = 0;
  if (row < rifle->DropDownTableWind.size() && WeaponState::Environment) {
    // The wind table is for 5 m/s straight across; scale it by the wind across this line.
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
    const double across = glm::dot(WeaponState::Environment->SpeedWindVector(), right);
    windage = static_cast<int>(std::lround(rifle->DropDownTableWind[row].HClick * across / 5));
  }
  if (!Dial(true, elevation)) return fmt::format("could not dial {} clicks of elevation", elevation);
  if (!Dial(false, windage)) return fmt::format("could not dial {} clicks of windage", windage);
  if (!Aiming(true)) return "could not aim";
  if (!Look(point, std::max(0.0002, 0.1 / range))) return "could not hold the aim on " + name;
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

std::string Marksman::Shoot(const std::string& object) {
  ostov::Object* target = _host.GetWorld().Find(object);
  if (target == nullptr) return "no object " + object;
  return Fire(*target);
}

std::string Marksman::Play() {
  if (ConfirmWindow()) return {};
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
