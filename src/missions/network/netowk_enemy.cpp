/*
 * Plays a rival sniper's figure in the scene. Calls from outside place it, turn it and make it
 * shoot, while Update runs the countdowns that end each walk, flash and turn. In a surprise attack
 * Update also does the aiming: it looks for the player at intervals and fires through the same
 * AddShot. Shots are computed as whole trajectories and handed to the player's rifle to fly. A hit
 * is either reported through that rifle's provider or kills at once; a confirmed kill releases the
 * body to physics, and Update removes it ten seconds later.
 */
#include "missions/network/netowk_enemy.h"

#include <cmath>

#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/ballistic.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/soldiers/soldier_body.h"
#include "player/hits/collision_detector_script.h"
#include "player/rig/first_person_sniper.h"
#include "player/shooting_provider.h"
#include "player/shot/gun_shot.h"

namespace talvorek {

namespace {

// The cartridge is a function, not an object, so choosing a kit builds nothing until it is called.
struct RifleKit {
  const char* Sound;
  std::shared_ptr<IBullet> (*Cartridge)();
};

// Returns the base pointer on purpose: a lambda returning shared_ptr<T> would not convert to the
// function pointer in RifleKit.
template <typename T, typename... A>
std::shared_ptr<IBullet> Make(A... args) {
  return std::make_shared<T>(args...);
}

// The rifle's sound and the cartridge it fires, for the shooter's first shot.
RifleKit KitOf(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::SVD:
      return {"sounds/svd/dragunov_fire", [] { return Make<b7n1Bullet>(); }};
    case RiflesEnum::VSS:
      return {"sounds/vss/t_vintorez_shot", [] { return Make<sp5Bullet>(); }};
    case RiflesEnum::VSK94:
      return {"sounds/vsk94/vskFire", [] { return Make<sp5Bullet>(); }};
    case RiflesEnum::VSSK:
      return {"sounds/vssk/Shoot", [] { return Make<sc130>(); }};
    case RiflesEnum::SVU:
      return {"sounds/svu/Shoot", [] { return Make<b7n1Bullet>(); }};
    case RiflesEnum::SV98:
      return {"sounds/sv98/SV98_fire", [] { return Make<b7n1Bullet>(); }};
    case RiflesEnum::M110SASS:
      return {"sounds/m110/glock_fire", [] { return Make<M118LRBullet>(); }};
    case RiflesEnum::SV98338:
      return {"sounds/sv98/SV98_fire", [] { return Make<sc152>(); }};
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      return {"sounds/AWM/Fire", [] { return Make<Bullet338LM>(true); }};
    case RiflesEnum::ORSIS300:
      return {"sounds/svd/dragunov_fire", [] { return Make<Bullet300WM>(true); }};
    case RiflesEnum::ORSIS308:
      return {"sounds/svd/dragunov_fire", [] { return Make<M118LRBullet>(RiflesEnum::ORSIS308); }};
    case RiflesEnum::ORSIS264:
      return {"sounds/svd/dragunov_fire", [] { return Make<Bullet264L>(true); }};
    // M40A5 has no case of its own and lands here, with any other rifle not named above.
    default:
      return {"sounds/M40/M40 Sniper Rifle Fire", [] { return Make<M118LRBullet>(); }};
  }
}

// Counts a timer down by dt; true in the step it runs out.
bool RunsOut(float& timer, float dt) {
  // Zero or below means idle, so the end is reported once. With 0.05 left and steps of 0.02 the
  // timer goes 0.03, 0.01, -0.01; the third call returns true and later ones false until somebody
  // sets it again.
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

// Degrees from +z towards +x: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
float Yaw(const ostov::Vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// Drops pitch and roll, so the body stays upright however steeply the sniper aims.
ostov::Quat YawOnly(const ostov::Quat& q) { return ostov::QuatFromEuler({0, ostov::EulerFromQuat(q).y, 0}); }

// Every component of type T on the objects below `root`, not on `root` itself.
template <typename T>
std::vector<T*> Below(const ostov::Object& root) {
  std::vector<T*> found;
  for (int i = 0; i < root.ChildCount(); ++i)
    for (T* t : root.Child(i).GetComponentsInChildren<T>(true)) found.push_back(t);
  return found;
}

}  // namespace

void NetowkEnemy::Awake() {
  ostov::Object& root = GetObject();
  for (auto* body : root.GetComponentsInChildren<ostov::Rigidbody>(true)) {
    // Bodies with this tag keep their own settings, here and in Stop. The others are held
    // kinematic while the figure lives, and Stop lets them fall.
    if (body->GetObject().HasTag("EnemySoldier")) continue;
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  _gunShot = root.GetComponentInChildren<GunShot>(true);
  _mainCamera = soldiers::MainCameraObject(GetWorld());
  _carrentAudio = root.GetComponent<ostov::AudioSource>();
  _animator = root.GetComponent<ostov::Animator>();
}

void NetowkEnemy::Start() { _mainCamera = soldiers::MainCameraObject(GetWorld()); }

void NetowkEnemy::SetIsSurpriseAttack(bool value) {
  _isSurpriseAttack = value;
  // Arms the first look for the player; -1 leaves the timer idle. Setting true again starts the
  // wait afresh.
  _dealySniperSee = value ? SEE_PERIOD : -1;
}

// Besides naming the rifle for surprise shots, this sets how far See casts. A rifle without a case
// keeps the range it had.
void NetowkEnemy::SetRifle(RiflesEnum rifle) {
  _rifle = rifle;
  switch (rifle) {
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
    case RiflesEnum::VSSK:
      MaxVisualDistanse = 400;
      break;
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::SV98:
    case RiflesEnum::M110SASS:
    case RiflesEnum::M40A5:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS264:
      MaxVisualDistanse = 1000;
      break;
    case RiflesEnum::ORSIS300:
      MaxVisualDistanse = 1200;
      break;
    case RiflesEnum::SV98338:
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      MaxVisualDistanse = 1500;
      break;
    default:
      break;
  }
}

// A missing animator or parameter is passed over, so callers can set any name without checking the
// controller first.
void NetowkEnemy::SetBool(const std::string& name, bool value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}

void NetowkEnemy::SetFloat(const std::string& name, float value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetFloat(name, value);
}

void NetowkEnemy::Position(const ostov::Vec3& positon, float charactedHeight) {
  // The given position is the middle of the body, while the object is placed by its feet. At y 1.9
  // with height 1.8 the feet belong at 1.0.
  ostov::Vec3 feet = positon - ostov::Vec3(0, charactedHeight * 0.5F, 0);
  const ostov::Vec3 now = GetObject().Position();
  // Height differences up to 0.2 are ignored, so small steps in the incoming data don't make the
  // figure bob. Feet due at 1.0 stay at 0.9 if that is where they are.
  if (std::abs(feet.y - now.y) <= 0.2F) feet.y = now.y;
  GetObject().SetPosition(feet);
}

void NetowkEnemy::Direction(const ostov::Quat& enemyRotate, const ostov::Vec3& enemyDirection, bool isStay) {
  const float pitch = ostov::EulerFromQuat(enemyRotate).x;
  // Turns the pitch into a signed angle of opposite sense: 350 becomes 10, and 10 becomes -10.
  SetFloat("VerAimAngle", pitch > 90 ? 360 - pitch : -pitch);
  const ostov::Quat y = YawOnly(enemyRotate);
  // A moving figure faces its new heading at once, and that heading becomes the reference from
  // which later standing turns are measured.
  if (!isStay) {
    _lastRotate = y;
    _lastDirection = enemyDirection;
    GetObject().SetRotation(y);
    return;
  }
  const ostov::Vec3 n{enemyDirection.x, 0, enemyDirection.z};
  const ostov::Vec3 l{_lastDirection.x, 0, _lastDirection.z};
  if (glm::length(n) < 1e-6F || glm::length(l) < 1e-6F) return;
  // The added 720 keeps the operand positive, since fmod would keep a minus sign. From yaw 10 to
  // yaw -30 this is -40 + 720 = 680, which leaves 320.
  float g = std::fmod(Yaw(n) - Yaw(l) + 720.0F, 360.0F);
  if (g == 0) return;
  // The cross product's sign tells the side of the turn. It is negative in the example above, so
  // 320 becomes -(360 - 320) = -40, the short way round.
  float angle = n.x * l.z - n.z * l.x < 0 ? -(360 - g) : g;
  // Within a quarter turn only the aim moves. The reference heading is left alone because the body
  // hasn't turned, so the next angle must still be measured from it.
  if (std::abs(angle) < 90) {
    SetFloat("HorAimAngle", angle);
    return;
  }
  angle = std::clamp(angle, -180.0F, 180.0F);
  // From 90 degrees on the whole body has to turn. The new heading is only recorded here; Update
  // applies it to the object once the turning animation has had its second.
  _lastRotate = y;
  _lastDirection = enemyDirection;
  SetFloat("HorAimAngle", angle);
  Round(angle);
}

void NetowkEnemy::Round(float val) {
  SetFloat("RoundAngle", val);
  _dealyRoundMove = 1;
}

void NetowkEnemy::SetMove(const ostov::Vec3& positon, const ostov::Vec3& direction, float walkAngle,
                          const ostov::Quat& rotate, float charactedHeight, float velocity) {
  // A surprise attacker holds its place, so movement calls are dropped whole, position included.
  if (_isSurpriseAttack) return;
  Position(positon, charactedHeight);
  Direction(rotate, direction, false);
  SetFloat("WalkAngle", walkAngle);
  Move(true, velocity);
  ostov::Log::Info("enemy rotate move {}", ostov::EulerFromQuat(rotate).y);
}

void NetowkEnemy::SetStay(const ostov::Vec3& positon, const ostov::Vec3& direction, const ostov::Quat& rotate,
                          float charactedHeight) {
  Position(positon, charactedHeight);
  // Passing true for a standing figure lets it aim sideways without turning its body.
  Direction(rotate, direction, true);
  Move(false, 0);
  ostov::Log::Info("enemy rotate state {}", ostov::EulerFromQuat(rotate).y);
}

// Gives standing turns their first reference without rotating the object. Direction gives up on a
// standing turn while the last direction has no horizontal length.
void NetowkEnemy::SetInit(const ostov::Quat& rotation, const ostov::Vec3& direction) {
  _lastRotate = YawOnly(rotation);
  _lastDirection = direction;
}

void NetowkEnemy::SetRun(bool isRun) {
  if (isRun == IsRun) return;
  SetBool("IsSprint", isRun);
  IsRun = isRun;
}

void NetowkEnemy::SetMode(SniperState walkMode) {
  if (WalkMode == walkMode) return;
  // All three flags are written on each change, so at most one stance is on at a time.
  SetBool("IsProon", walkMode == SniperState::Lay);
  SetBool("IsCroach", walkMode == SniperState::Crouch);
  SetBool("IsStand", walkMode == SniperState::Walk);
  WalkMode = walkMode;
}

void NetowkEnemy::Move(bool value, float velocity) {
  if (!value) {
    IsMove = false;
    SetFloat("Speed", 0);
    ostov::Log::Info("velocity 0");
    return;
  }
  // Renewed by each moving call, even when the walk is already under way. If the calls cease for a
  // second, Update ends the walk.
  _dealyForStopMove = 1;
  if (IsMove) return;
  IsMove = true;
  // Sent only as a walk begins, and never below 0.5: a velocity of 0.2 goes to the animator as
  // 0.5.
  SetFloat("Speed", std::max(velocity, 0.5F));
  ostov::Log::Info("velocity {}", velocity);
}

void NetowkEnemy::SetFire(bool value, const std::string& shotClip, CartridgesOrderType /*cartridgesOrderType*/) {
  // Only a change acts, so a shot arriving before the previous one has been switched off plays no
  // second sound or flash.
  if (value == IsFire) return;
  IsFire = value;
  SetBool("IsShoot", value);
  if (!value) return;
  _dealyForStopShot = 0.05F;
  if (ostov::AudioSource* audio = _carrentAudio.Get(); audio != nullptr && !shotClip.empty())
    audio->PlaySound(shotClip);
  if (GunShot* flash = _gunShot.Get()) flash->ChangeState(true);
}

void NetowkEnemy::AddShot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection,
                          RiflesEnum rifle, CartridgesOrderType cartridgesOrderType, int shotId) {
  // Rifle, sound and cartridge are built at the first shot and reused by the later ones.
  if (!weaponAnotherPlayer) {
    weaponAnotherPlayer = std::dynamic_pointer_cast<RifleBase>(FirstPersonSniper::InitRifle(rifle, !_isSurpriseAttack));
    const RifleKit kit = KitOf(rifle);
    rifleShotClip = kit.Sound;
    bulletAnotherPlayer = kit.Cartridge();
  }
  // The cast above gives null for anything that isn't a RifleBase, which ends here with a warning,
  // before any flash or sound.
  if (!weaponAnotherPlayer || !bulletAnotherPlayer || !WeaponState::Environment) {
    ostov::Log::Warning("{}: no rifle, cartridge or weather for the shot", GetObject().Path());
    return;
  }
  ostov::Vec3 direction = bulletShotDirection;
  std::shared_ptr<IShotEnvironment> weather = WeaponState::Environment;
  if (_isSurpriseAttack) {
    // Varies the surprise attacker's aim. Draws 0 to 3 correct the direction by the sight clicks,
    // and 3 also takes the wind away; a higher draw fires straight along the line of sight.
    const int draw = ostov::Random::Shared().Range(0, 5);
    if (draw <= 3)
      direction = weaponAnotherPlayer->GetVerticalAndHorizontalCorretDirection(glm::normalize(direction), VerticalClick,
                                                                               HorizontalClick);
    if (draw == 3) {
      // The weather is shared through WeaponState, so the wind is stilled on a copy.
      weather = weather->DeepClone();
      weather->SetSpeedWind(0);
      weather->SetSpeedWindVector(ostov::Vec3(0));
    }
  }
  Trajectory path = Ballistic::CalculateBallisticForHipShot(*bulletAnotherPlayer, *weaponAnotherPlayer, *weather,
                                                            bulletStartPosition, direction, 1);
  if (!path.empty()) {
    // The first segment carries the shooter's identity for the whole path. It must be filled in
    // before the path is moved into the rifle's list, as the reference points into it.
    BulletSegementPath& first = path.front();
    first.IsAudio = true;
    first.Bullet = bulletAnotherPlayer;
    first.ConnectionID = ConnectionID.Bytes;
    first.IsSurpriseAttack = _isSurpriseAttack;
    first.GlobalID = GlobalID;
    first.ShotID = shotId;
    first.RifleType = rifle;
    if (WeaponState::Rifle)
      WeaponState::Rifle->LastShoting.push_back(std::move(path));
    else
      ostov::Log::Warning("{}: the player holds no rifle to fly the shot", GetObject().Path());
  }
  SetFire(true, rifleShotClip, cartridgesOrderType);
}

void NetowkEnemy::Update() {
  const float dt = Clock().DeltaTime;
  // This must come before the StopAnimation test: Stop sets that flag and starts this timer
  // together, so a dead figure would otherwise never be removed. The timer runs only while
  // automatic removal is on.
  if (IsAutoDestroyAfterKill && RunsOut(_delayForDestroy, dt)) {
    StopAnimation = true;
    GetWorld().Destroy(GetObject());
    return;
  }
  if (StopAnimation) return;
  if (RunsOut(_dealyForStopMove, dt)) Move(false, 0);
  if (RunsOut(_dealyForStopShot, dt)) SetFire(false, {}, CartridgesType);
  if (RunsOut(_dealyRoundMove, dt)) {
    // The turning animation is over, so the object takes the heading that Direction recorded when
    // the turn began.
    SetFloat("RoundAngle", 0);
    GetObject().SetRotation(_lastRotate);
  }
  if (!_isSurpriseAttack || !RunsOut(_dealySniperSee, dt)) return;
  if (const std::optional<ostov::Vec3> found = See()) {
    ++_shotIdSurpriseAttack;
    AddShot(HeadPosition + 0.5F * HeadForward, *found, _rifle, CartridgesOrderType::Sniper, _shotIdSurpriseAttack);
    // The fourth shot gives the sniper away: the count is raised first, and 4 is the first value
    // above 3.
    if (++_shotCountSurptiseAttack > 3 && !_isVisibleSurptiseAttack) Reveal();
  }
  // Coming within DetectRange reveals the sniper too, even if this look found no clear line to the
  // player.
  if (!_isVisibleSurptiseAttack)
    if (const ostov::Object* trigger = _targetTrigger.Get();
        trigger != nullptr && glm::distance(trigger->Position(), HeadPosition) < DetectRange)
      Reveal();
  // RunsOut leaves the timer idle, so without this the first look would be the last. The first
  // wait is SEE_PERIOD, the later ones this.
  _dealySniperSee = SEE_PERIOD_SHOT;
}

// Gives the unit direction for a shot, or nothing when the player can't be seen. The camera says
// where to look, but the trigger object is what a cast has to strike. Both are looked up when
// first needed and kept by handle.
std::optional<ostov::Vec3> NetowkEnemy::See() {
  ostov::World& world = GetWorld();
  if (!_targetTrigger) {
    const auto tagged = world.FindWithTag("PlayerTrigger");
    if (!tagged.empty()) _targetTrigger = tagged.front();
  }
  const ostov::Object* trigger = _targetTrigger.Get();
  if (trigger == nullptr) return std::nullopt;
  if (!_targetTransform) _targetTransform = _mainCamera ? _mainCamera : soldiers::MainCameraObject(world);
  const ostov::Object* target = _targetTransform.Get();
  if (target == nullptr || glm::length(HeadForward) < 1e-6F) return std::nullopt;
  const ostov::Vec3 to = target->Position() - HeadPosition;
  if (glm::length(to) < 1e-6F) return std::nullopt;
  const ostov::Vec3 v = glm::normalize(to);
  const float cosine = glm::dot(v, glm::normalize(HeadForward));
  // Targets level with or behind the head are refused whatever the cone. The cap at 1 matters
  // because rounding can push the dot product of two unit vectors just above it, and acos would
  // then return NaN.
  if (cosine <= 0 || glm::degrees(std::acos(std::min(cosine, 1.0F))) >= SightCone) return std::nullopt;
  // Only layer 25 and the trigger's own layer take part in the casts, so nothing on other layers
  // can hide the player.
  const ostov::LayerMask mask = ostov::LayerBit(25) | ostov::LayerBit(trigger->Layer);
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(world);
  std::optional<ostov::PhysicsHit> hit = physics.SphereCast(HeadPosition, 0.1F, v, MaxVisualDistanse, mask);
  // The thick cast may catch the edge of something beside the line; a thin ray then gets a second
  // chance through the gap.
  if (!hit || hit->Transform.Get() != trigger) hit = physics.Raycast(HeadPosition, v, MaxVisualDistanse, mask);
  if (!hit || hit->Transform.Get() != trigger) return std::nullopt;
  const ostov::Vec3 point(hit->Ray.Point);
  return glm::normalize(point - HeadPosition);
}

void NetowkEnemy::Reveal() {
  _isVisibleSurptiseAttack = true;
  DisableCollider(true);
  DisableDetectors(true);
  DisableRender(true);
}

void NetowkEnemy::DisableCollider(bool enabled) {
  // Despite the name, true switches on. On the root only the mesh collider is touched; below it,
  // colliders of every kind are.
  if (auto* mesh = GetObject().GetComponent<ostov::MeshCollider>()) mesh->SetEnabled(enabled);
  for (auto* collider : Below<ostov::Collider>(GetObject())) collider->SetEnabled(enabled);
}

void NetowkEnemy::DisableDetectors(bool enabled) {
  if (auto* mesh = GetObject().GetComponent<ostov::MeshCollider>()) mesh->SetEnabled(enabled);
  for (auto* detector : Below<CollisionDetectorScript>(GetObject())) detector->SetEnabled(enabled);
}

void NetowkEnemy::DisableRender(bool enabled) {
  for (auto* renderer : GetObject().GetComponentsInChildren<ostov::MeshRenderer>(true)) renderer->SetEnabled(enabled);
}

void NetowkEnemy::StopAnimator(const HitInfo& hit) {
  ostov::Log::Info("Попадание NetworkEnemy {}", ConnectionID.ToString());
  HitInfo report = hit;
  // With a connection the hit is only reported, and the figure stays up until KillConfirmated is
  // called. With neither a connection nor a surprise attack nobody is told and it dies at once. A
  // surprise attacker is reported by its GlobalID instead.
  if (!ConnectionID.IsEmpty()) {
    report.ConnectionID = ConnectionID;
  } else if (!_isSurpriseAttack) {
    KillConfirmated();
    return;
  } else {
    report.GlobalID = GlobalID;
    report.IsSurpriseEnemyKilled = true;
  }
  if (const ostov::Object* eye = _mainCamera.Get())
    report.Range = static_cast<int>(glm::distance(eye->Position(), GetObject().Position()));
  report.RifleType = WeaponState::CurrentRifleType;
  if (WeaponState::Rifle && WeaponState::Rifle->NetorkShootinProvider)
    WeaponState::Rifle->NetorkShootinProvider->HitConfirmationFromKiller(report);
}

void NetowkEnemy::KillConfirmated() {
  IsAutoDestroyAfterKill = true;
  // Without the id, a later hit on an ordinary figure leads back here and ends at the guard in
  // Stop, rather than being reported again.
  ConnectionID = {};
  Stop();
}

void NetowkEnemy::Stop() {
  // A second call would otherwise start the ten seconds over and keep the body longer.
  if (StopAnimation) return;
  for (auto* body : GetObject().GetComponentsInChildren<ostov::Rigidbody>(true)) {
    if (body->GetObject().HasTag("EnemySoldier")) continue;
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
  }
  StopAnimation = true;
  _delayForDestroy = 10;
}

// The strings are the names used for lookup, so they must keep their spelling even if a member is
// renamed.
OSTOV_DESCRIBE(NetowkEnemy) {
  type.Field("IsAutoDestroyAfterKill", &NetowkEnemy::IsAutoDestroyAfterKill)
      .Field("_targetTrigger", &NetowkEnemy::_targetTrigger)
      .Field("HeadPosition", &NetowkEnemy::HeadPosition)
      .Field("HeadForward", &NetowkEnemy::HeadForward)
      .Field("GlobalID", &NetowkEnemy::GlobalID)
      .Field("HorizontalClick", &NetowkEnemy::HorizontalClick)
      .Field("VerticalClick", &NetowkEnemy::VerticalClick)
      // The arrows at the screen's edge read these two by name: a hidden sniper gets none.
      .Property("IsSurpriseAttack", &NetowkEnemy::IsSurpriseAttack, &NetowkEnemy::SetIsSurpriseAttack)
      .Property("IsVisibleSurptiseAttack", &NetowkEnemy::IsVisibleSurptiseAttack,
                &NetowkEnemy::SetIsVisibleSurptiseAttack);
  type.Method("StopAnimator", &NetowkEnemy::StopAnimator)
      .Method("KillConfirmated", &NetowkEnemy::KillConfirmated)
      .Method("Stop", &NetowkEnemy::Stop)
      .Method("SetRun", &NetowkEnemy::SetRun)
      .Method("DisableCollider", &NetowkEnemy::DisableCollider)
      .Method("DisableDetectors", &NetowkEnemy::DisableDetectors)
      .Method("DisableRender", &NetowkEnemy::DisableRender);
}

}  // namespace talvorek
