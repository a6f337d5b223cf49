#pragma once
// A content folder written by a test, and a few components that content sets up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/registry.h"

namespace ostov::testing {

enum class Light { Off, Dim, Bright };

class Lamp : public Component {
 public:
  OSTOV_COMPONENT(Lamp)
  float Power = 1;  // W
  Light Mode = Light::Off;
  Color Tint;
  std::string Sound;
  std::shared_ptr<const std::string> Clip;  // the sound, held from Awake on
  Handle<Object> Aim;
  Handle<Lamp> Twin;
  std::vector<BoundCall> OnClick;
  std::vector<std::string> Heard;
  Vec3 AwakePosition{0};
  void Switch(int level, const std::string& who) { Heard.push_back(std::to_string(level) + " " + who); }

 protected:
  void Awake() override {
    AwakePosition = GetObject().Position();
    if (!Sound.empty()) Clip = Resources::Shared().Load<std::string>(Sound, "sound");
  }
};

// Lays a slope under everything from its Awake, as a terrain would: height = Rise * x.
class Slope : public Component {
 public:
  OSTOV_COMPONENT(Slope)
  float Rise = 0;

 protected:
  void Awake() override {
    const float rise = Rise;
    Content::For(GetWorld())->SetGroundHeight([rise](float x, float) { return rise * x; });
  }
};

// A temporary content folder; files are written relative to it.
class ContentFolder {
 public:
  ContentFolder() {
    _root = std::filesystem::temp_directory_path() /
            ("ostov-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
  }
  ~ContentFolder() { std::filesystem::remove_all(_root); }
  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((_root / path).parent_path());
    std::ofstream(_root / path) << text;
  }
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
};

// Registers the test components and a "sound" kind that loads the file's text.
void RegisterTestTypes();

}  // namespace ostov::testing
