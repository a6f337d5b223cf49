#pragma once
// Small adaptations of the world's drawing to the graphics options and the hour: meshes merged
// into one a material, detail that goes when instanced drawing is off, fog for one camera only,
// and street lights that come on when a mission starts at night.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class Light;
}  // namespace ostov

namespace talvorek {

// Merges every mesh below its object into one mesh a material at scene start.
class CombineScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(CombineScript)
  static constexpr const char* CombinedName = "Combined mesh";

  bool IsShadowUse = true;  // the merged meshes may cast and receive shadows

 protected:
  void Start() override;
};

// Takes its object away when detail objects are not drawn.
class DetailSwitch : public ostov::Component {
 public:
  OSTOV_COMPONENT(DetailSwitch)

 protected:
  void Start() override;
};

// Fog on (or off) for its camera alone, whatever the scene's own setting.
class FogLayer : public ostov::Component {
 public:
  OSTOV_COMPONENT(FogLayer)

  bool enableFog = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;  // a changed enableFog holds from the next frame drawn

 private:
  ostov::Camera* OwnCamera() const;
};

// Street lights that come on, 5 s into the scene, when the mission's hour is at night.
class FonarNigthActivate : public ostov::Component {
 public:
  OSTOV_COMPONENT(FonarNigthActivate)

  std::vector<ostov::Handle<ostov::Light>> Lights;  // off in the scene
  float VerifyDelay = 5;                            // s from scene start to the check
  int HoursEnable = 20;                             // first night hour
  int HoursDisable = 8;                             // last night hour of the morning

 protected:
  void FixedUpdate() override;
};

}  // namespace talvorek
