#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace ostov {
namespace {

// The sound library reads its choice of output once per process, so this case runs in a
// binary of its own: here no output driver exists at all.
std::shared_ptr<AudioClip> Tone(float seconds) {
  constexpr int kRate = 44100;
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5F * std::sin(6.2831853F * 440 * static_cast<float>(i) / kRate);
  return AudioClip::FromFloat("tone", kRate, s);
}

TEST(SoundDevice, WithNoOutputTheGameGoesOnSilently) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  int errors = 0;
  int infos = 0;
  Log::SetListener([&](LogLevel level, const std::string&) {
    errors += level == LogLevel::Error;
    infos += level == LogLevel::Info;
  });
  AudioDevice device;
  Log::SetListener(nullptr);
  EXPECT_TRUE(device.Silent());
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(infos, 1);
  EXPECT_EQ(device.Start(*Tone(0.1F), VoiceSettings{}), 0u);
  EXPECT_EQ(device.Render(100).size(), 200u);
}

}  // namespace
}  // namespace ostov
