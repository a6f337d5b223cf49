/*
 * Implements several independent components that mostly read WeaponState, the interface's screen
 * size or the frame clock and act on their own object. The one link among them is the resize
 * notice: WindowChange compares its rectangle with the last size in LateUpdate and calls its
 * listeners, and AspectCameraScript registers as one in Start to recompute its viewport. The
 * notice makes itself known in Awake, so listeners have to register after that.
 */
#include "menus/scene_behaviours.h"

#include "core/weapon_state.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "missions/activate_time_line.h"
#include "player/body/sniper_first_person_character.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

namespace {

// Takes the first rig found; null in a world without one, which callers treat as nothing to do.
FirstPersonSniper* Rig(const ostov::World& world) {
  const auto rigs = world.FindAll<FirstPersonSniper>();
  return rigs.empty() ? nullptr : rigs.front();
}

// The screen's width over its height; 0 when it is not known yet.
float ScreenAspect(const ostov::World& world) {
  const ostov::UiSystem* ui = ostov::UiSystem::Of(world);
  if (ui == nullptr || ui->ScreenSize().y <= 0) return 0;
  return ui->ScreenSize().x / ui->ScreenSize().y;
}

}  // namespace

int OtherActivity::CartridgesFor(int rifleKind) {
  switch (static_cast<RiflesEnum>(rifleKind)) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::M110SASS:
      return 40;
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return 100;
    case RiflesEnum::VSSK:
      return 20;
    default:
      // Leans on the order of the enum: kinds from SVD to ORSIS264 without a case above get 30,
      // and numbers outside that range get 0.
      return rifleKind >= static_cast<int>(RiflesEnum::SVD) && rifleKind <= static_cast<int>(RiflesEnum::ORSIS264) ? 30
                                                                                                                   : 0;
  }
}

// Adds the player's character to the objects listed by the activity's own ActivateTimeLine. If
// rig, zone or character is missing, the list stays as it was.
void OtherActivity::Start() {
  FirstPersonSniper* rig = Rig(GetWorld());
  if (rig == nullptr) return;
  auto* zone = GetObject().GetComponentInChildren<ActivateTimeLine>();
  auto* character = rig->SniperCharacter.Get();
  if (zone == nullptr || character == nullptr) return;
  zone->TriggeredObj.emplace_back(&character->GetObject());
}

void OtherActivity::Distribute(int count) {
  FirstPersonSniper* rig = Rig(GetWorld());
  if (rig == nullptr) return;
  // With the flag set the caller's count is overwritten, and no rifle means no call to the rig.
  // With it clear the count is passed on as given.
  if (IsDistributeAllwaysWithWeaponDepend) {
    count = CartridgesFor(static_cast<int>(WeaponState::CurrentRifleType));
    if (count == 0) return;
  }
  rig->DistributeCartreidgies(count);
}

void ReticleScaler::Start() {
  auto* canvas = GetObject().GetComponent<ostov::UiCanvas>();
  const ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld());
  if (canvas != nullptr && ui != nullptr && ui->ScreenSize().x > 0) canvas->ReferenceSize = ui->ScreenSize();
}

ostov::Vec4 AspectCameraScript::CornerRect(float aspect) {
  // The picture keeps the 16:9 shape of a 0.36 share of a 16:9 screen and sits flush in the top
  // right corner: narrower screens shorten it, wider ones narrow it, and none pushes it off the edge.
  const float r = aspect / 1.7777778F;
  // At 4:3 r is 0.75, giving {0.64, 0.73, 0.36, 0.27}; at r = 1.5 the other branch gives {0.76,
  // 0.64, 0.24, 0.36}. In both, x + width and y + height are 1.
  if (r < 1) return {0.64F, 1 - 0.36F * r, 0.36F, 0.36F * r};
  return {1 - 0.36F / r, 0.64F, 0.36F / r, 0.36F};
}

void AspectCameraScript::UpdateCameraRect(float width, float heigt, bool isUse) {
  // The width and height count only with isUse; the event handlers pass zeros and false, so the
  // interface's screen size decides. An aspect of 0 means unknown and leaves the viewport alone.
  const float aspect = isUse ? (heigt > 0 ? width / heigt : 0) : ScreenAspect(GetWorld());
  if (aspect <= 0) return;
  if (auto* camera = GetObject().GetComponent<ostov::Camera>()) camera->Viewport = CornerRect(aspect);
}

void AspectCameraScript::Start() {
  UpdateCameraRect(0, 0, false);
  WindowChange::Listen(*this, [this] { Application_windowSizeChanged(0, 0); });
}

void CameraZoom::Start() {
  if (auto* camera = GetObject().GetComponent<ostov::Camera>()) camera->FieldOfView = FieldOfView;
}

void Destroy::Update() {
  // Start loads the countdown from _timeDestroy; a time of 0 therefore ends the object on its
  // first update.
  _left -= Clock().DeltaTime;
  if (_left <= 0) GetWorld().Destroy(GetObject());
}

void WindowChange::Listen(ostov::Component& owner, std::function<void()> call) {
  WindowChange* notice = Instance();
  if (notice == nullptr) return;
  notice->windowResizeEvent.emplace_back(
      [alive = ostov::Handle<ostov::Component>(&owner), call = std::move(call)](float, float) {
        if (alive) call();
      });
}

void WindowChange::LateUpdate() {
  const auto* rect = GetObject().GetComponent<ostov::UiRect>();
  if (rect == nullptr) return;
  const ostov::Vec2 size{rect->LocalRect().w, rect->LocalRect().h};
  if (size == _size) return;
  // The initial size of -1 marks that nothing was measured yet: the first size is only recorded,
  // and listeners hear of later changes.
  const bool first = _size.x < 0;
  _size = size;
  if (first) return;
  // A listener must not call Listen from here: growing the vector would invalidate this loop.
  for (const auto& listener : windowResizeEvent) listener(size.x, size.y);
}

OSTOV_DESCRIBE(OtherActivity) {
  type.Field("IsDistributeAllwaysWithWeaponDepend", &OtherActivity::IsDistributeAllwaysWithWeaponDepend);
  type.Method("Distribute", &OtherActivity::Distribute);
}

OSTOV_DESCRIBE(ReticleScaler) {}

OSTOV_DESCRIBE(AspectCameraScript) {
  using S = AspectCameraScript;
  type.Method("UpdateCameraRect", &S::UpdateCameraRect)
      .Method("Application_windowSizeChanged", &S::Application_windowSizeChanged)
      .Method("p_OnOrientationChange", &S::p_OnOrientationChange)
      .Method("PlaginExecute_OnWindowsSizeChange", &S::PlaginExecute_OnWindowsSizeChange);
}

OSTOV_DESCRIBE(CameraZoom) {}

OSTOV_DESCRIBE(Destroy) { type.Field("TimeDestroy", &Destroy::_timeDestroy); }

OSTOV_DESCRIBE(WindowChange) {}

}  // namespace talvorek
