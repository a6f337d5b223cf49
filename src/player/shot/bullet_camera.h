#pragma once
// The bullet camera: when slow motion is on and a shot is aimed at a slow-motion target, the
// bullet flight hands the bullet over. Game time slows to 0.004 of real time, the HUD and the
// other cameras go, and the camera flies with the bullet while circling it; at the target time
// slows to 0.001, the camera jumps behind the bullet, circles the impact and the target shows its
// blood. Three seconds of real time later everything is as it was.

#include <string>
#include <vector>

#include "ballistics/solver/trajectory_point.h"
#include "engine/base/math.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/components.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class Object;
}  // namespace ostov

namespace talvorek {

class BulletCamera : public ostov::RenderSource {
 public:
  OSTOV_COMPONENT(BulletCamera)

  static constexpr float kFollowTimeScale = 0.004F;
  static constexpr float kTargetTimeScale = 0.001F;
  static constexpr float kPhysicsStep = 0.02F;  // s of game time per physics step at full speed
  static constexpr int kMaxSegments = 24;       // a run that needs more ends at once
  static constexpr float kEndSeconds = 3;       // s of real time circling the impact

  ostov::Handle<ostov::Object> TargetLookAt;               // the bullet followed
  std::vector<ostov::Handle<ostov::Object>> Excluded;      // target roots already followed in this scene
  std::vector<ostov::Handle<ostov::Object>> _forDisabled;  // HUD hidden during slow motion; set in the scene
  float angx = 7;                                          // degrees per second about the bullet's side axis
  float angy = 7;           // degrees per second about the world's up axis; its sign changes
  float speedMod = 10;      // rate multiplier
  bool IsDeactive = false;  // the end countdown runs

  void Change(const BulletSegementPath& curseg, const ostov::Vec3& dir, bool force);
  void ChangeToTarget(const ostov::PhysicsHit& hit, const BulletSegementPath& curseg, const ostov::Vec3& dir);
  void Deactive();
  void DeactiveForce();

  bool IsTarget() const { return _isTarget; }
  int Counter() const { return _counter; }
  float DeactiveDelay() const { return _deactiveDelay; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  // The trail lines, drawn while the camera circles the impact.
  void Submit(ostov::RenderScene& scene) override;

 private:
  void Collect();
  void EnabledDisabled(bool enable);
  void SetTime(float scale);
  void Follow(float dt);
  void Circle(const ostov::Vec3& around, float dt);

  float _speedMode = 0;
  float _deactiveDelay = 0;  // s of real time
  bool _isInit = true;
  int _counter = 0;
  BulletSegementPath _curseg;
  ostov::Vec3 _cursegdir{0, 0, 0};
  ostov::Vec3 _curPend{0, 0, 0};
  float _yOffset = 0;  // m
  float _zOffset = 0;  // m
  ostov::Vec3 rotPos{0, 0, 0};
  ostov::Quat rotAround{1, 0, 0, 0};
  float _multipl = 0;  // m
  bool _isTarget = false;
  ostov::PhysicsHit _hit;
  ostov::Vec3 _beginPos{0, 0, 0};
  ostov::Vec3 _endPos{0, 0, 0};
  ostov::Handle<ostov::Camera> _camera;
  ostov::Handle<ostov::Camera> _mainCamera;
  std::vector<ostov::Handle<ostov::Camera>> _cameras;
  std::vector<ostov::Handle<ostov::Object>> _otheRifleObjs;
  std::vector<ostov::Handle<ostov::Object>> _hiddenHud;  // what this run switched off
};

}  // namespace talvorek
