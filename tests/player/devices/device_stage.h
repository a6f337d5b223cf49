#pragma once
// A small world for the devices in hand: the game's types, a scene, the interface with its own
// input, a main camera, and the kit reset to a rifle in hand in still air.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/painter.h"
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

// Remembers the lines it was asked to draw.
class LinePainter : public ostov::Painter {
 public:
  std::vector<std::pair<ostov::Vec2, ostov::Vec2>> lines;
  void FillRect(const ostov::Rect&, const ostov::Color&, float) override {}
  void FillGradient(const ostov::Rect&, const ostov::Color&, const ostov::Color&) override {}
  void StrokeRect(const ostov::Rect&, float, const ostov::Color&, float) override {}
  void DrawLine(ostov::Vec2 from, ostov::Vec2 to, float, const ostov::Color&) override { lines.emplace_back(from, to); }
  void FillCircle(ostov::Vec2, float, const ostov::Color&) override {}
  std::vector<std::pair<ostov::Rect, ostov::Rect>> pictures;  // where, and which part
  bool DrawPicture(const std::string&, const ostov::Rect& dest, const ostov::Color&, const ostov::Rect& uv) override {
    pictures.emplace_back(dest, uv);
    return true;
  }
  void DrawTexture(const ostov::Texture&, const ostov::Rect&, const ostov::Color&) override {}
  ostov::Vec2 pictureSize{0, 0};
  ostov::Vec2 PictureSize(const std::string&) override { return pictureSize; }
  void DrawText(const ostov::TextLayout&, ostov::Font&, ostov::Vec2, const ostov::Color&) override {}
  void PushClip(const ostov::Rect&) override {}
  void PopClip() override {}
  std::vector<float> turns;
  int depth = 0;
  void PushRotation(float degrees, ostov::Vec2) override {
    turns.push_back(degrees);
    ++depth;
  }
  void PopTransform() override { --depth; }
};

}  // namespace talvorek::testing
