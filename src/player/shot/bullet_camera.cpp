// The bullet camera: slow motion along a bullet's last stretch to its target, and the impact.
#include "player/shot/bullet_camera.h"

#include "core/game_settings.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_scene.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "player/hits/hit_info.h"
#include "player/shot/shot_layers.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kTargetBloodStart{"TargetBloodStart"};

constexpr float kStartLookAhead = 0.3F;      // m ahead of the bullet the camera looks at first
constexpr float kLeastLookAhead = 0.1F;      // m
constexpr float kLookAheadFall = 0.0005F;    // m per frame
constexpr float kSpinDegreesPerJoule = -23;  // the drawn bullet's spin, degrees per joule per second
constexpr float kBehindAtTarget = 2;         // m behind the impact
constexpr float kBulletHalfLength = 0.02F;   // m
constexpr const char* kFireCanvas = "FireCanvas";
constexpr const char* kOverlayTag = "HudOverlay";  // hidden while the camera flies, as the HUD is
const ostov::Vec3 kUp(0, 1, 0);
const ostov::Vec3 kDown(0, -1, 0);

ostov::Vec3 Unit(const ostov::Vec3& v) {
  const float length = glm::length(v);
  return length > 1e-6F ? v / length : ostov::Vec3(0, 0, 0);
}

// Turns `object` round `pivot` about `axis` by `degrees`, keeping it facing the same way relative
// to the turn.
void RotateAround(ostov::Object& object, const ostov::Vec3& pivot, const ostov::Vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-6F) return;
  const ostov::Quat turn = glm::angleAxis(degrees * ostov::kDegToRad, glm::normalize(axis));
  object.SetPosition(pivot + turn * (object.Position() - pivot));
  object.SetRotation(turn * object.Rotation());
}

void LookAt(ostov::Object& object, const ostov::Vec3& point) {
  const ostov::Vec3 forward = point - object.Position();
  if (glm::length(forward) > 1e-6F) object.SetRotation(ostov::LookRotation(forward));
}

}  // namespace

OSTOV_DESCRIBE(BulletCamera) {
  type.Field("_forDisabled", &BulletCamera::_forDisabled)
      .Field("angx", &BulletCamera::angx)
      .Field("angy", &BulletCamera::angy)
      .Field("speedMod", &BulletCamera::speedMod);
  type.Method("Deactive", &BulletCamera::Deactive).Method("DeactiveForce", &BulletCamera::DeactiveForce);
}

void BulletCamera::Start() {
  _mainCamera = ostov::Camera::Main(GetWorld());
  _camera = GetObject().GetComponent<ostov::Camera>();
  // Without the rich sky and nature the ride costs no more than the plain view: the camera's
  // own full-screen effects stay off. It still clears to the sky, the plain one then, since
  // nothing draws behind it while the other cameras are off.
  if (!GameSettings::IsRealNature)
    for (ostov::ImageEffectComponent* effect : GetObject().GetComponents<ostov::ImageEffectComponent>())
      effect->SetEnabled(false);
  // A camera whose object first wakes for a run is following already.
  if (!_isInit) return;
  std::erase_if(_forDisabled, [](const ostov::Handle<ostov::Object>& o) { return !o || !o->ActiveInHierarchy(); });
  GetObject().SetActive(false);
}

void BulletCamera::SetTime(float scale) {
  GetWorld().SetTimeScale(scale);
  GetWorld().SetFixedDeltaTime(kPhysicsStep * scale);
}

void BulletCamera::Collect() {
  _cameras.clear();
  _otheRifleObjs.clear();
  auto take = [&](ostov::Object* object) {
    if (object == nullptr) return;
    if (auto* camera = object->GetComponent<ostov::Camera>(); camera != nullptr && camera->Enabled())
      _cameras.emplace_back(camera);
  };
  // The optics' reticle and eyepiece cameras draw over every other camera: they go as well.
  for (const char* tag :
       {"WheelHorizontalPanel", "WheelVerticalPanel", "pCamDop", "bCamDop", "pCamViewPort", "bCamViewPort"})
    for (ostov::Object* object : GetWorld().FindWithTag(tag)) take(object);
  take(GetWorld().Find("AimCamera"));
  if (ostov::Camera* main = ostov::Camera::Main(GetWorld())) _cameras.emplace_back(main);
  for (ostov::Object* object : GetWorld().FindWithTag("Rangefinder"))
    if (object->Name == "CanvasReticle") _otheRifleObjs.emplace_back(object);
}

void BulletCamera::EnabledDisabled(bool enable) {
  // What is switched on again is what this run switched off, and nothing else.
  if (!enable) {
    _hiddenHud.clear();
    for (const auto& handle : _forDisabled) {
      ostov::Object* object = handle.Get();
      if (object == nullptr) continue;
      auto* canvas = object->Name == kFireCanvas ? object->GetComponent<ostov::UiCanvas>() : nullptr;
      if (canvas != nullptr ? canvas->Enabled() : object->ActiveSelf()) _hiddenHud.emplace_back(object);
    }
    // A mission's or a course's own lines over the shooting screen go with the HUD.
    for (ostov::Object* object : GetWorld().FindWithTag(kOverlayTag))
      if (object->ActiveSelf()) _hiddenHud.emplace_back(object);
  }
  for (const auto& handle : _hiddenHud) {
    ostov::Object* object = handle.Get();
    if (object == nullptr) continue;
    // The fire button's canvas only stops drawing: the bullet it fired flies on from there.
    if (auto* canvas = object->Name == kFireCanvas ? object->GetComponent<ostov::UiCanvas>() : nullptr)
      canvas->SetEnabled(enable);
    else
      object->SetActive(enable);
  }
  if (enable) _hiddenHud.clear();
  for (const auto& camera : _cameras)
    if (camera) camera->SetEnabled(enable);
  for (const auto& object : _otheRifleObjs)
    if (object) object->SetActive(enable);
}

void BulletCamera::Change(const BulletSegementPath& curseg, const ostov::Vec3& dir, bool force) {
  if (!force && !GetObject().ActiveInHierarchy()) return;
  _curseg = curseg;
  _isTarget = false;
  _cursegdir = dir;
  if (_isInit) {
    speedMod = 10;
    Collect();
    _counter = 0;
    _multipl = kStartLookAhead;
    IsDeactive = false;
    EnabledDisabled(false);
    _curPend = Unit(glm::cross(dir, kDown));
    _yOffset = 0.0279F;
    _zOffset = -0.132F;
    SetTime(kFollowTimeScale);
    _isInit = false;
    const ostov::Vec3 d = Unit(dir);
    const ostov::Vec3 bullet = TargetLookAt ? TargetLookAt->Position() : curseg.Point;
    _beginPos = _endPos = bullet;
    GetObject().SetPosition(bullet + d * _zOffset + kUp * _yOffset);
    rotPos = bullet + d * 2.0F;
    if (ostov::Random::Shared().Range(0, 3) != 1) angy = -angy;
    LookAt(GetObject(), bullet);
    IsDeactive = false;
    _speedMode = 3;
    rotAround = ostov::Quat(1, 0, 0, 0);
  }
  ++_counter;
  if (_counter > kMaxSegments) {
    IsDeactive = true;
    _speedMode = 2;
    _deactiveDelay = kEndSeconds;
    DeactiveForce();
  }
}

void BulletCamera::ChangeToTarget(const ostov::PhysicsHit& hit, const BulletSegementPath& curseg,
                                  const ostov::Vec3& dir) {
  _curseg = curseg;
  _hit = hit;
  _isTarget = true;
  _cursegdir = dir;
  SetTime(kTargetTimeScale);
  rotPos = ostov::Vec3(hit.Ray.Point);
  angy = -angy;
  // The bullet stops where it struck, not at the path's next point inside the target.
  if (ostov::Object* bullet = TargetLookAt.Get()) bullet->SetPosition(rotPos - Unit(dir) * kBulletHalfLength);
  GetObject().SetPosition(rotPos - Unit(dir) * kBehindAtTarget);
  LookAt(GetObject(), rotPos);
  if (ostov::Rigidbody* body = hit.Rigidbody.Get()) {
    HitInfo record;
    record.RaycastHit = hit;
    record.Direction = dir;
    record.Eneregy = static_cast<float>(curseg.Energy);
    ostov::SendMessage(body->GetObject(), kTargetBloodStart, record);
  }
}

void BulletCamera::Deactive() {
  IsDeactive = true;
  _speedMode = 2;
  _deactiveDelay = kEndSeconds;
}

void BulletCamera::DeactiveForce() {
  EnabledDisabled(true);
  _cameras.clear();
  _otheRifleObjs.clear();
  SetTime(1);
  GetObject().SetActive(false);
}

void BulletCamera::Circle(const ostov::Vec3& around, float dt) {
  RotateAround(GetObject(), around, kUp, _speedMode * angy * dt * speedMod);
  RotateAround(GetObject(), around, _curPend, angx * dt * speedMod);
}

void BulletCamera::Follow(float dt) {
  ostov::Object* bullet = TargetLookAt.Get();
  if (bullet == nullptr) return;
  const ostov::Vec3 d = Unit(_cursegdir);
  const float spin = dt * static_cast<float>(_curseg.Energy) * kSpinDegreesPerJoule * ostov::kDegToRad;
  if (glm::length(_cursegdir) > 1e-6F) rotAround = rotAround * glm::angleAxis(spin, glm::normalize(_cursegdir));
  if (bullet->ChildCount() > 0)
    bullet->Child(0).LocalRotation = rotAround * ostov::FromToRotation(ostov::Vec3(0, 0, 1), d);
  const ostov::Vec3 step = d * (dt * static_cast<float>(_curseg.Speed));
  bullet->SetPosition(bullet->Position() + step);
  Circle(bullet->Position(), dt);
  GetObject().SetPosition(GetObject().Position() + step);
  LookAt(GetObject(), bullet->Position() + d * _multipl);
  _multipl -= kLookAheadFall;
  if (_multipl < kLeastLookAhead) {
    _multipl = kLeastLookAhead;
    _speedMode += 0.01F;
  }
}

void BulletCamera::Update() {
  const ostov::FrameClock& clock = Clock();
  if (clock.TimeScale < 1) {
    if (_isTarget) {
      Circle(rotPos, clock.DeltaTime);
      LookAt(GetObject(), rotPos);
    } else {
      Follow(clock.DeltaTime);
    }
    if (ostov::Object* bullet = TargetLookAt.Get()) _endPos = bullet->Position();
  }
  if (IsDeactive && _deactiveDelay > 0) {
    _deactiveDelay -= clock.UnscaledDeltaTime;
    if (_deactiveDelay <= 0) {
      _counter = 0;
      _isInit = true;
      if (ostov::Object* bullet = TargetLookAt.Get()) bullet->SetActive(false);
      DeactiveForce();
    }
  }
}

void BulletCamera::OnDisable() {
  SetTime(1);
  _counter = 0;
  _isInit = true;
}

void BulletCamera::Submit(ostov::RenderScene& scene) {
  if (!_isTarget) return;
  // Drawn with the bullet, its edges smoothed.
  scene.lineLayer = kBulletCloseUpLayer;
  const ostov::Color white = ostov::Color::White();
  scene.AddLine(_beginPos, _endPos, white);
  // Fifteen more, a tenth of a millimetre apart, thicken the trail.
  for (int i = 1; i <= 5; ++i) {
    const float a = 0.0001F * static_cast<float>(i);
    for (const ostov::Vec3 offset : {ostov::Vec3(0, a, 0), ostov::Vec3(a, 0, 0), ostov::Vec3(a, a, 0)})
      scene.AddLine(_beginPos + offset, _endPos + offset, white);
  }
}

}  // namespace talvorek
