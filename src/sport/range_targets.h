#pragma once
// The targets of the practice range and the target match: pop-up figures that rise, stand, move
// or run, and fall over as loose bodies when hit or dropped; the trigger zones in front of the
// firing positions that own them and raise them when the player walks in; and the scoring parts
// (rings, gongs, silhouettes) that tell the running mode of a hit.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class ConstantForce;
class MeshCollider;
class Rigidbody;
}  // namespace ostov

namespace talvorek {

class CollisionDetectorScript;
class SportShoting;
class ITargetReciever;

class TargetManager : public ostov::Component {
 public:
  OSTOV_COMPONENT(TargetManager)

  // The kinds of figure, as flags: a zone allows a set of them.
  enum TargetType : int {
    None = 0,
    GrowthFigure = 1,
    CoverGrowthFigure = 2,
    MachineGunnerFigure = 4,
    HideGrowthFigure = 8,
    Points = 16,
    Gong = 16,
    MoveFigure = 32,
    RunFigure = 64,
  };

  static constexpr float RiseTime = 1;        // s to swing upright
  static constexpr float AutoRiseDelay = 25;  // s after a hit
  static constexpr float HideUpTime = 10;     // s a hiding figure stays up, and down
  static constexpr float TurnDistance = 2;    // m from a turning point

  TargetType FigureTargetType = GrowthFigure;
  ostov::Vec3 BeginPosition{0, 0, 0};  // turning points of a moving or running figure, world
  ostov::Vec3 EndPosition{0, 0, 0};
  bool IsAutoResaractionAfterHit = false;
  float speed = 1.4F;  // m/s; running goes at twice this
  ostov::Handle<::talvorek::SportShoting> SportShoting;
  int Point = 0;  // points a hit adds, when above 0

  // Only the kinds in `allowed` take part: the others lie still and disabled.
  void AllowedTargets(int allowed, ::talvorek::SportShoting* sportShoting);
  // Lets the body go: it falls over under its own weight and its push, and lies where it lands.
  void Drop(bool isOnlyDrop);
  // Takes the body back from the physics, stands its foot where it was made and swings it up.
  void Reseraction(bool isOnlyReseraction);
  void SetRandomResration();
  bool IsTargetHit() const;
  bool IsUp() const { return _up; }
  // Up and done swinging upright.
  bool IsStanding() const { return _up && (rotationProgress < 0 || rotationProgress >= 1); }
  // How the figure moves now, m/s, world axes.
  ostov::Vec3 Velocity() const;
  // The collision detector's word that the body was struck.
  void Hit(const std::string& name);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  ostov::Object* Body() const { return _targTransform.Get(); }
  void SetHittable(bool hittable);
  // The body moved by the physics (falling, lying) or by this component (rising, standing, moving).
  void SetPhysical(bool physical);
  bool TowardEnd() const;
  void TurnTowardEnd(bool towardEnd);

  ostov::Handle<CollisionDetectorScript> _targColDet;
  ostov::Handle<ostov::Rigidbody> _targRigid;
  ostov::Handle<ostov::ConstantForce> _targConstantForce;
  ostov::Handle<ostov::MeshCollider> _targMeshCollider;
  ostov::Handle<ostov::Object> _targTransform;  // the body, the root's first child
  ostov::Vec3 _targLocPos{0, 0, 0};             // the body's upright pose
  ostov::Quat _targLocQuat{1, 0, 0, 0};
  ostov::Quat _riseFrom{1, 0, 0, 0};  // how the body lay when it began to rise
  ostov::Vec3 RunDirectionVectorForv{0, -1, 0}, RunDirectionVectorBack{0, -1, 0}, RunDirectionVector{0, -1, 0};
  // The back-and-forth phase: down while on the way to the end, up on the way back.
  ostov::Vec3 CurrentDirectionVector{0, -1, 0};
  float _deltaResaraction = 0;  // s to rising
  float rotationProgress = -1;  // 0..1 while rising
  float _deltaForDrop = 0;      // s to dropping
  bool _isMove = false;
  bool _isRun = false;
  bool _up = false;
};

class TargetShot;

class TargetActivator : public ostov::Component, public ostov::PhysicsListener {
 public:
  OSTOV_COMPONENT(TargetActivator)

  bool Enable = true;
  std::vector<ostov::Handle<ostov::Object>> TriggeredObj;  // the objects the zone reacts to
  std::vector<ostov::Handle<TargetManager>> Targets;
  std::vector<ostov::Handle<ostov::Object>> TimelineSignalObj;
  bool IsEnableExit = false;  // drop the figures when a listed object leaves
  bool IsSignal = false;      // send "TimelineSignal" on entry
  bool IsFindFPSController = false;
  std::vector<ostov::Handle<TargetShot>> PointsTargets;  // scoring parts, live only when points are allowed
  ostov::Handle<TargetShot> PointsTarget;                // its parent is shown only when points are allowed
  bool IsRemoveObjectAfterSignal = false;

  void DropTargets();
  void AllowedTargets(int allowed, SportShoting* sportShoting);
  void OnTriggerEnter(ostov::Collider& other) override;
  void OnTriggerExit(ostov::Collider& other) override;
  void Entered(ostov::Object& other);
  void Left(ostov::Object& other);
  // A listed object is inside.
  bool Occupied() const { return _isTriggered; }

 protected:
  void Start() override;

 private:
  bool Listed(const ostov::Object& other) const;
  void Raise();

  bool _isTriggered = false;  // a listed object is inside
  int _triggeredBy = 0;       // the instance id of the one that went in first
};

class TargetShot : public ostov::Component {
 public:
  OSTOV_COMPONENT(TargetShot)

  ostov::Handle<::talvorek::SportShoting> SportShoting;
  ostov::Handle<ostov::Component> Tournament;  // the target match, when it runs the scene
  int Point = 0;
  bool IsSilluet = false;
  int Number = 0;

  void Hit(const std::string& name);
  // Whether this part reports hits now.
  void SetLive(bool live);
  bool Live() const { return _live; }

 private:
  bool _live = true;
};

}  // namespace talvorek
