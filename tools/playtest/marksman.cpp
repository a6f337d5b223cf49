// The marksman's play: each step confirms a window, or plays the range, a match, a lesson or a
// mission's next enemy or zone, and the play goes on until the scene is left or a text is shown.

#include "playtest/marksman.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "menus/scene_behaviours.h"
#include "missions/activate_time_line.h"
#include "missions/player_body.h"
#include "missions/training_manager.h"

namespace talvorek::playtest {

namespace {
// A crate that hands out cartridges stands ready all the time; it is no task to walk to.
bool IsSupplyPoint(const ActivateTimeLine& zone) {
  const ostov::Object* owner = zone.GetObject().Parent();
  return owner != nullptr && owner->GetComponent<OtherActivity>() != nullptr;
}
}  // namespace

using ostov::InputEventType;
using ostov::Vec2;
using ostov::Vec3;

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
        const ostov::Object* plate = nullptr;
        for (auto* t : world.FindAll<TrainingTarget>())
          if (const Vec3 p = AimPointOf(t->GetObject()); glm::length(p) > farthest)
            farthest = glm::length(p), far = p, plate = &t->GetObject();
        // The finder measures what lies under the centre: hold it well inside the plate.
        if (const ostov::Object* eye = Eye(); plate != nullptr && eye != nullptr)
          Look(far, std::min(0.002, 0.3 * TargetSize(*plate) / std::max(1.0F, glm::distance(eye->Position(), far))));
        ReleaseLook();
        // The fire button measures the range while the glasses are up.
        if (!Tap("FireButton")) return "the range finder cannot be pressed";
        return Frames(1.5) ? "" : _failure;
      }
      case A::Meteo: {
        if (!HoldDevice(static_cast<int>(HandMode::Meteo))) return "could not take the weather station";
        // The station shows the wind along the view: the back to the wind, where the grass and
        // the flags stream, shows all of it. The turn is made with the station lowered.
        Vec3 downwind = WeaponState::Environment ? WeaponState::Environment->SpeedWindVector() : Vec3{0, 0, 0};
        downwind.y = 0;
        if (const ostov::Object* eye = Eye(); eye != nullptr && glm::length(downwind) > 0.1F &&
                                              glm::dot(eye->Forward(), glm::normalize(downwind)) < 0.95F) {
          if (!Aiming(false)) return "could not lower the weather station";
          const Vec3 away = Eye()->Position() + glm::normalize(downwind) * 50.0F;
          if (!Look(away, 0.1)) return "could not turn from the wind";
          ReleaseLook();
        }
        if (!Aiming(true)) return "could not raise the weather station to the eye";
        return Frames(1.5) ? "" : _failure;
      }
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
  // A stance takes frames, in which the soldier may fall to another's shot and be taken away.
  if (const ostov::Handle<ostov::Object> enemy(NextEnemy()); enemy) {
    if (!TakeStanceToSee(enemy)) return "could not take a stance";
    return enemy ? FireAtSoldier(*enemy) : "";
  }
  if (ostov::Object* body = Body())
    for (auto* zone : world.FindAll<ActivateTimeLine>())
      if (zone->Enable && !IsSupplyPoint(*zone) &&
          std::any_of(zone->TriggeredObj.begin(), zone->TriggeredObj.end(),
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
  const int rounds = _rounds;
  // What the play took, for comparing with the mission's time and cartridges.
  auto played = [&] {
    std::printf("[marksman] played %.0f s of game time and fired %d rounds\n", world.Clock().UnscaledTime - start,
                _rounds - rounds);
    std::fflush(stdout);
    return std::string();
  };
  while (world.Clock().UnscaledTime - start < seconds) {
    if (!text.empty() && HasText(text)) return played();
    if (world.SceneCount() > 0 && world.ActiveScene().Name() != scene && world.FindWithTag("LoadingScreen").empty())
      return played();
    // A window that opened meanwhile stops whatever was under way; it is confirmed next.
    if (std::string failure = Play(); !failure.empty() && !WindowOpen()) {
      std::printf("[marksman] %s; trying again\n", failure.c_str());
      if (!Frames(1)) return "the play failed";
    }
  }
  return fmt::format("{} s of game time ran out", seconds);
}

}  // namespace talvorek::playtest
