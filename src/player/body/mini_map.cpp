/*
 * Keeps one cloned picture per tagged enemy soldier and, on a timer, hides it or turns and moves
 * it toward that soldier. Create fills _arrows from the soldiers in the world; Update counts down
 * to Refresh, which sorts out the dead and hands the others to Place for the geometry. forDeleted
 * carries dead soldiers' arrows from the first loop of Refresh to its second. When a handle has
 * gone empty or Place throws, Refresh does not repair the single arrow but has Recreate build the
 * whole set again.
 */
#include "player/body/mini_map.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/clone.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "missions/level.h"

namespace talvorek {

OSTOV_DESCRIBE(MiniMap) {
  type.Field("OffScreenSprite", &MiniMap::OffScreenSprite).Field("objectPoolPos", &MiniMap::objectPoolPos);
  type.Method("Recreate", &MiniMap::Recreate);
}

namespace {
// A surprise-attack sniper that has not shown himself gets no arrow. His behaviour lives with the
// missions, above the player, so its two flags are read through the component registry.
const ostov::MemberName kIsSurpriseAttack{"IsSurpriseAttack", "NetowkEnemy"};
const ostov::MemberName kIsVisibleSurptiseAttack{"IsVisibleSurptiseAttack", "NetowkEnemy"};

// The first component whose type name matches the owner of the member names settles the answer. If
// either flag is not registered on that type, the soldier counts as not hidden and gets an arrow.
bool HiddenSniper(const ostov::Object& enemy) {
  for (int i = 0; i < enemy.ComponentCount(); ++i) {
    const ostov::Component& c = enemy.ComponentAt(i);
    const ostov::TypeInfo* type = c.Type();
    if (type == nullptr || type->Name != kIsSurpriseAttack.Owner()) continue;
    const ostov::FieldInfo* surprise = type->FindField(kIsSurpriseAttack);
    const ostov::FieldInfo* visible = type->FindField(kIsVisibleSurptiseAttack);
    if (surprise == nullptr || visible == nullptr) return false;
    return ostov::FromValue<bool>(surprise->Get(c)) && !ostov::FromValue<bool>(visible->Get(c));
  }
  return false;
}

// A soldier who is not in TargetsInfo, or whose entry is null, counts as living, so his arrow
// stays.
bool RegisteredDead(const ostov::Object& enemy) {
  const auto it = Level::TargetsInfo.find(enemy.InstanceId());
  return it != Level::TargetsInfo.end() && it->second != nullptr && it->second->IsDead;
}

// The point in the camera's picture, 0..1 from the bottom left; mirrored when it lies behind.
ostov::Vec3 ViewportPoint(const ostov::Camera& camera, const ostov::Vec3& world) {
  const ostov::CameraView view = camera.MakeView();
  const ostov::Vec4 clip = view.Projection(camera.Aspect()) * view.View() * ostov::Vec4(world, 1);
  // A zero w cannot be divided by. The centre of the picture stands in for the point, and the
  // facing test in Place then decides alone.
  if (clip.w == 0) return ostov::Vec3(0.5F, 0.5F, 0);
  // With clip.x = 1 and w = 2 the result is 0.75; with w = -2 it is 0.25, which is the mirroring
  // of points behind the camera.
  return ostov::Vec3(clip.x / clip.w * 0.5F + 0.5F, clip.y / clip.w * 0.5F + 0.5F, clip.w);
}
}  // namespace

void MiniMap::Start() {
  _mainCamera = ostov::Camera::Main(GetWorld());
  if (!OffScreenSprite)
    ostov::Log::Warning("{}: no arrow picture; enemies out of view get no arrows", GetObject().Path());
  Create();
}

void MiniMap::OnDestroy() { Clear(); }

// Clear has to come first: Create empties _arrows without destroying the pictures, so the old
// clones would otherwise stay in the scene with nothing tracking them.
void MiniMap::Recreate() {
  Clear();
  Create();
}

void MiniMap::Create() {
  _arrows.clear();
  ostov::UiImage* sprite = OffScreenSprite.Get();
  if (sprite == nullptr) return;
  ostov::Object* holder = sprite->GetObject().Parent();
  for (ostov::Object* enemy : GetWorld().FindWithTag("EnemySoldier")) {
    // This is tested while the arrows are built, so a sniper who shows himself later gets his
    // arrow at the next Recreate.
    if (HiddenSniper(*enemy)) continue;
    ostov::Object& copy = ostov::Clone(sprite->GetObject(), holder);
    copy.Name = "Arrow";
    copy.SetActive(true);
    if (auto* rect = copy.GetComponent<ostov::UiRect>()) rect->Position = ostov::Vec2(objectPoolPos);
    copy.LocalRotation = ostov::Quat(1, 0, 0, 0);
    auto* image = copy.GetComponent<ostov::UiImage>();
    if (image == nullptr) {
      // A copy without a picture is not entered in _arrows, so Clear could not find it later; it
      // is destroyed here instead.
      GetWorld().Destroy(copy);
      continue;
    }
    image->SetEnabled(false);  // hidden until placed
    _arrows.push_back({image, enemy});
  }
}

void MiniMap::Clear() {
  for (const ArrowInfo& arrow : _arrows) {
    if (ostov::UiImage* image = arrow.Image.Get()) GetWorld().Destroy(image->GetObject());
  }
  _arrows.clear();
  forDeleted.clear();
}

void MiniMap::Update() {
  if (_delayVerify <= 0) return;
  _delayVerify -= Clock().DeltaTime;
  if (_delayVerify > 0) return;
  // Set back before Refresh, because a timer left at or below zero would be stopped by the first
  // check of Update from then on. Overshoot is dropped: 0.01 s left and a 0.016 s frame still give
  // a full 0.05 s wait.
  _delayVerify = DELAY_VERIFY;
  Refresh();
}

ostov::Camera* MiniMap::ActiveCamera() const {
  if (WeaponState::IsAiming()) {
    if (GameSettings::HandMode == HandMode::Binocularis) return _binocleCamera.Get();
    if (GameSettings::HandMode == HandMode::Rifle) return _rifleCamera.Get();
  }
  return _mainCamera.Get();
}

void MiniMap::Refresh() {
  if (_arrows.empty() && forDeleted.empty()) return;
  bool rebuild = false;
  const ostov::Camera* camera = ActiveCamera();
  for (const ArrowInfo& arrow : _arrows) {
    const ostov::Object* enemy = arrow.Object.Get();
    if (enemy == nullptr) {
      // One vanished soldier is enough to rebuild the whole set, so the remaining arrows need no
      // look.
      rebuild = true;
      break;
    }
    if (!enemy->ActiveInHierarchy() || RegisteredDead(*enemy)) {
      // Only noted here, since erasing from _arrows inside this loop would invalidate its
      // iterators.
      forDeleted.push_back(arrow);
      continue;
    }
    if (camera == nullptr || !arrow.Image) {
      rebuild = true;
      continue;
    }
    try {
      Place(arrow, *camera);
    } catch (const std::exception& e) {
      ostov::Log::Warning("{}: an arrow could not be placed ({}); the arrows are made again", GetObject().Path(),
                          e.what());
      rebuild = true;
    }
  }
  for (const ArrowInfo& gone : forDeleted) {
    const ostov::Object* enemy = gone.Object.Get();
    std::erase_if(_arrows, [&](const ArrowInfo& a) { return a.Object.Get() == enemy; });
    if (ostov::UiImage* image = gone.Image.Get()) GetWorld().Destroy(image->GetObject());
  }
  forDeleted.clear();
  if (rebuild) Recreate();
}

// Both handles in the arrow must resolve, which Refresh checks before calling.
void MiniMap::Place(const ArrowInfo& arrow, const ostov::Camera& camera) {
  ostov::UiImage& image = *arrow.Image.Get();
  const ostov::Object& eye = camera.GetObject();
  const ostov::Vec3 enemy = arrow.Object.Get()->Position();
  const ostov::Vec3 v = ViewportPoint(camera, enemy);
  const ostov::Vec3 towards = enemy - eye.Position();
  // Normalising a zero-length vector would give NaN; the zero vector makes s = 0 instead.
  const ostov::Vec3 d = glm::length(towards) <= 1e-5F ? ostov::Vec3(0.0F) : glm::normalize(towards);
  const ostov::Camera* main = _mainCamera.Get();
  const ostov::Vec3 forward = main != nullptr ? main->GetObject().Forward() : eye.Forward();
  const float s = glm::dot(forward, d);
  // The picture bounds are not enough, as a mirrored point behind the camera can also fall within
  // 0..1; s > 0 rules that out.
  if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && s > 0) {
    image.SetEnabled(false);
    return;
  }
  image.SetEnabled(true);
  // 0 points straight up and the angle grows clockwise; behind the player it is mirrored.
  float theta = std::atan2(v.x - 0.5F, v.y - 0.5F);
  if (s < 0) theta = -theta;
  ostov::Object& shown = image.GetObject();
  shown.SetLocalEulerAngles(ostov::Vec3(0, 0, theta * -ostov::kRadToDeg));
  // On the ellipse inscribed in the arrows' own area, in that area's reference units.
  auto* rect = shown.GetComponent<ostov::UiRect>();
  const ostov::Object* holder = shown.Parent();
  const auto* area = holder != nullptr ? holder->GetComponent<ostov::UiRect>() : nullptr;
  // Refresh catches this and has the arrows made again.
  if (rect == nullptr || area == nullptr) throw std::runtime_error("an arrow outside an interface rectangle");
  const ostov::Vec2 size = area->LocalRect().Size();
  rect->AnchorMin = ostov::Vec2(0.5F, 0.5F);
  rect->AnchorMax = ostov::Vec2(0.5F, 0.5F);
  // For an area of 800 by 600, theta = 0 gives (0, -300), the top, and a quarter turn gives (400,
  // 0), the right edge. The anchors set above make this an offset from the centre.
  rect->Position = ostov::Vec2(0.5F * std::sin(theta) * size.x, -0.5F * std::cos(theta) * size.y);
}

}  // namespace talvorek
