#pragma once
// Pieces of the showcase scenes: copying a designed flag's cloth onto other flags, switching
// between two cameras by the keys 1 and 2, and a figure walked by the movement axes.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Animator;
class Camera;
class Material;
}  // namespace ostov

namespace talvorek {

// The flag designer; here only the flags it dresses.
class SymbolController : public ostov::Component {
 public:
  OSTOV_COMPONENT(SymbolController)
  std::vector<ostov::Handle<ostov::Object>> GameObj;  // flags with a skinned mesh of four materials
};

class CreateNewMaterial : public ostov::Component {
 public:
  OSTOV_COMPONENT(CreateNewMaterial)

  std::vector<std::shared_ptr<ostov::Material>> MyMat;  // the materials copied last
  std::vector<ostov::Handle<ostov::Object>> MyFlags;    // the flags that take the design
  ostov::Handle<ostov::Object> importFlag;
  std::vector<ostov::Handle<ostov::Object>> importFlags;

  // Every flag of MyFlags takes the designer's first flag's materials (the same objects).
  void CreateMat();
};

class SwitchCamera : public ostov::Component {
 public:
  OSTOV_COMPONENT(SwitchCamera)

  ostov::Handle<ostov::Camera> camera1;
  ostov::Handle<ostov::Camera> camera2;
  ostov::Handle<ostov::Object> MyCanvas;  // shown with the first camera

 protected:
  void Start() override { Show(true); }
  void Update() override;

 private:
  void Show(bool first);
};

class InputWalk : public ostov::Component {
 public:
  OSTOV_COMPONENT(InputWalk)

  ostov::Handle<ostov::Animator> animator;
  float DirectionDampTime = 0.25F;  // s, 0..

 protected:
  void Start() override;
  void Update() override;
};

class PlayerMotionScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(PlayerMotionScript)
};

}  // namespace talvorek
