// The radio that counts the men down as a mission's kill wait completes, as the mission scenes
// carry it, heard through a device that mixes into memory.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/director.h"
#include "engine/audio/audio_device.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek {
namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100;  // 10 ms

// Runs of at least 30 ms in which the mix is near its loudest and rings at the pip's pitch.
int Pips(const std::vector<float>& mix) {
  std::vector<float> level;
  std::vector<float> pitch;
  for (size_t at = 0; at + kWindow <= mix.size(); at += kWindow) {
    double sum = 0;
    int crossings = 0;
    for (size_t i = at; i < at + kWindow; ++i) {
      sum += double{mix[i]} * mix[i];
      if (i > at && mix[i - 1] < 0 && mix[i] >= 0) ++crossings;
    }
    level.push_back(static_cast<float>(std::sqrt(sum / kWindow)));
    pitch.push_back(static_cast<float>(crossings) * 100);
  }
  float loudest = 0;
  for (float l : level) loudest = std::max(loudest, l);
  int pips = 0;
  int run = 0;
  for (size_t w = 0; w <= level.size(); ++w) {
    const bool pip = w < level.size() && level[w] > 0.4F * loudest && pitch[w] > 1000 && pitch[w] < 1700;
    if (pip) ++run;
    if (!pip && run >= 3) ++pips;
    if (!pip) run = 0;
  }
  return pips;
}

// Each call is heard unclipped in the earpiece, is over when its timeline ends, and pips as many
// times as the men it counts, at its own pitch and pace while a bullet is followed in slow motion.
TEST(RadioCues, EachCallPipsTheMenItCountsInRealTime) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  ostov::AudioDevice device(ostov::AudioDevice::Mode::Loopback, kRate);
  ASSERT_FALSE(device.Silent());
  engine.GetWorld().CreateScene("Radio");
  ostov::Object& radio = engine.GetContent().Instantiate("templates/Prefabs/RadioCues");
  engine.Step(1.0F / 60);
  engine.GetWorld().SetTimeScale(0.05F);
  const char* const calls[] = {"OneDown", "TwoDown", "ThreeDown"};
  for (int count = 1; count <= 3; ++count) {
    const char* name = calls[count - 1];
    auto* call = radio.Find(name)->GetComponent<ostov::Director>();
    ASSERT_NE(call, nullptr) << name;
    call->Play();
    std::vector<float> left;
    int frames = 0;
    for (; call->IsPlaying() && frames < 120; ++frames) {
      engine.Step(1.0F / 60);
      const std::vector<float> mix = device.Render(kRate / 60);
      for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }
    EXPECT_LT(frames, 70) << name << " is not over in real time";
    float peak = 0;
    for (float s : left) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1F) << name;
    EXPECT_LT(peak, 0.99F) << name;
    EXPECT_EQ(Pips(left), count) << name;
    engine.Step(1.0F / 60);
    EXPECT_EQ(device.ActiveVoices(), 0) << name << " sounds on after its end";
  }
}

}  // namespace
}  // namespace talvorek
