#pragma once
// A small world for the devices in hand: the game's types, a scene, the interface with its own
// input, a main camera, and the kit reset to a rifle in hand in still air.

#include <memory>
#include <string>

#include "engine/content/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace talvorek::testing {

class DeviceStage {
 public:
  DeviceStage();
  ~DeviceStage();

  ostov::World& World() { return _engine.GetWorld(); }
  ostov::InputQueue& Input() { return _input; }
  ostov::UiSystem& Ui() { return *_ui; }
  void Step(int frames = 1, float dt = 1.0F / 60.0F);
  // Steps whole frames of `dt` until `seconds` have passed.
  void Run(float seconds, float dt = 1.0F / 60.0F);

  // A camera tagged "MainCamera" at `position` looking along `forward`.
  ostov::Object& Camera(const ostov::Vec3& position = {0, 1.6F, 0}, const ostov::Vec3& forward = {0, 0, 1});
  // An object made switched off, so that its fields are set before it wakes.
  ostov::Object& Sleeping(const std::string& name, ostov::Object* parent = nullptr);

 private:
  ostov::Engine _engine;
  ostov::InputQueue _input;
  std::unique_ptr<ostov::UiSystem> _ui;
};

}  // namespace talvorek::testing
