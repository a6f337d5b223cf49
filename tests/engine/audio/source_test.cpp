/*
 * Plays AudioSource components in a small World and measures what comes out. A loopback device
 * makes no sound of its own accord: each frame the fixture steps the world, then asks the device
 * for one frame's worth of mix, so the results follow game time and not the wall clock. The tests
 * compare levels, channels and brightness of that mix, and the sources' own state. A test that
 * never calls Open runs its sources with no device at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/build_watch.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "signal.h"

namespace ostov {
namespace {

// 44100 / 60 is exactly 735, so the sound mixed per step matches the game time stepped, with no
// drift.
constexpr int kRate = 44100;
constexpr float kFrame = 1.0F / 60;

std::shared_ptr<AudioClip> Tone(float seconds, float hz = 440) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5F * std::sin(6.2831853F * hz * static_cast<float>(i) / kRate);
  return AudioClip::FromFloat("tone", kRate, s);
}

// Levels per channel as root mean square. Both averages the power of the two: 0.3 and 0.4 give
// sqrt(0.125), about 0.35.
struct Heard {
  float Left = 0;
  float Right = 0;
  float Both() const { return std::sqrt((Left * Left + Right * Right) / 2); }
};

// A world with a listener at the origin facing +z, and optionally a loopback device to hear it.
class SoundScene : public ::testing::Test {
 protected:
  void Open() { device = std::make_unique<AudioDevice>(AudioDevice::Mode::Loopback, kRate); }
  void SetUp() override {
    world.CreateScene("S");
    world.CreateObject("Ears").AddComponent<AudioListener>();
  }
  AudioSource& Source(const Vec3& at, std::shared_ptr<AudioClip> clip) {
    Object& o = world.CreateObject("Speaker");
    o.SetPosition(at);
    auto& source = o.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
  // Steps frames, and the left channel of what they mixed.
  std::vector<float> LeftChannel(int frames) {
    std::vector<float> out;
    for (int f = 0; f < frames; ++f) {
      world.Step(kFrame);
      const auto mix = device->Render(kRate / 60);
      // The mix is interleaved stereo, so every second value, from the first, is the left ear.
      for (size_t i = 0; i < mix.size(); i += 2) out.push_back(mix[i]);
    }
    return out;
  }
  // Steps a frame, then mixes one frame's worth of sound.
  Heard Listen(int frames = 1) {
    Heard out;
    for (int f = 0; f < frames; ++f) {
      world.Step(kFrame);
      const auto mix = device->Render(kRate / 60);
      double l = 0, r = 0;
      for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        l += double{mix[i]} * mix[i];
        r += double{mix[i + 1]} * mix[i + 1];
      }
      // Averages the level of each frame over the frames, so a sound that is silent in half of
      // them reads half as loud.
      out.Left += static_cast<float>(std::sqrt(l / (mix.size() / 2.0)) / frames);
      out.Right += static_cast<float>(std::sqrt(r / (mix.size() / 2.0)) / frames);
    }
    return out;
  }

  std::unique_ptr<AudioDevice> device;
  // Declared after the device, so it is destroyed first and the sources go while the device still
  // exists.
  World world;
};

TEST_F(SoundScene, ALoopbackDeviceHearsASourceFromItsSide) {
  Open();
  ASSERT_FALSE(device->Silent());
  AudioSource& source = Source({4, 0, 0}, Tone(0.5F));
  EXPECT_LT(Listen().Both(), 1e-6F) << "nothing before it plays";
  source.Play();
  // Three frames here and thirty below make 0.55 s, just past the 0.5 s clip.
  const Heard heard = Listen(3);
  EXPECT_GT(heard.Right, 0.02F);
  EXPECT_GT(heard.Right, heard.Left * 2) << "a source on the right is heard on the right";
  EXPECT_EQ(device->ActiveVoices(), 1);
  Listen(30);  // past the clip's end
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device->ActiveVoices(), 0);
  EXPECT_LT(Listen().Both(), 1e-6F);
}

TEST_F(SoundScene, APreparedClipIsOnTheDeviceBeforeItsFirstPlay) {
  Open();
  AudioSource& ready = Source({0, 0, 2}, Tone(0.5F));
  AudioSource& late = Source({0, 0, 2}, Tone(0.5F, 600));
  // Has to come before SetPlaying(true): a copy made after that counts as built in play, as the
  // late clip shows.
  device->Prepare(*ready.Clip());
  BuildWatch::SetPlaying(true);
  ready.Play();
  EXPECT_GT(Listen(3).Both(), 0.02F) << "the prepared copy plays";
  EXPECT_EQ(BuildWatch::InPlay(BuildKind::Sound), 0);
  late.Play();
  Listen(3);
  EXPECT_EQ(BuildWatch::InPlay(BuildKind::Sound), 1) << "a clip first copied in play is counted";
  // The switch is static, so left on it would carry over into later tests in this process.
  BuildWatch::SetPlaying(false);
}

TEST_F(SoundScene, LevelFallsWithDistanceBeyondTheMinimum) {
  Open();
  AudioSource& near = Source({0, 0, 2}, Tone(2));
  AudioSource& far = Source({0, 0, 40}, Tone(2));
  near.Play();
  const float atTwo = Listen(4).Both();
  // Stopped first, so that the next level is the far source's alone.
  near.Stop();
  far.Play();
  const float atForty = Listen(4).Both();
  // Level falls as one over distance: 40 / 2 = 20.
  EXPECT_NEAR(atTwo / atForty, 20, 3);
  far.MaxDistance = 10;
  // The distance is now held at 10, so the ratio is 10 / 2 = 5.
  EXPECT_NEAR(atTwo / Listen(4).Both(), 5, 1) << "no quieter past the maximum";
  // A flat source is heard at full level wherever it is.
  far.Spatial = false;
  const Heard flat = Listen(4);
  EXPECT_NEAR(flat.Left, flat.Right, flat.Left * 0.05F);
  EXPECT_GT(flat.Both(), atTwo);
}

TEST_F(SoundScene, AirDullsADistantSound) {
  Open();
  std::vector<float> hiss(kRate);
  Random random(3);
  for (float& s : hiss) s = random.Range(-0.5F, 0.5F);
  AudioSource& source = Source({0, 0, 300}, AudioClip::FromFloat("hiss", kRate, hiss));
  source.Loop = true;
  // Beyond the source's 300, so the distance is not cut short.
  source.MaxDistance = 1000;
  source.AirAbsorption = 0;
  source.Play();
  // Brightness is a ratio of energies, so the faint level at 300 does not matter. Independent
  // samples give about 2, as the difference of two has twice the power of one.
  const float clear = testing::Brightness(LeftChannel(6));
  source.AirAbsorption = 4;
  // This frame is thrown away, so the measurement starts after the new setting has had a frame to
  // take hold.
  LeftChannel(1);
  const float dull = testing::Brightness(LeftChannel(6));
  EXPECT_GT(clear, 1.5F) << "plain noise is bright";
  EXPECT_LT(dull, clear * 0.5F);
}

TEST_F(SoundScene, GameTimeScaleHoldsScaledSourcesOnly) {
  Open();
  AudioSource& game = Source({0, 0, 1}, Tone(1, 300));
  AudioSource& menu = Source({0, 0, 1}, Tone(1, 900));
  menu.UseScaledTime = false;
  menu.Loop = game.Loop = true;
  game.Play();
  Listen(2);
  world.SetTimeScale(0);
  // Lets the pause reach the device before the time is noted and silence is expected.
  Listen();
  const float held = game.Time();
  EXPECT_LT(Listen(3).Both(), 1e-4F) << "paused with the game";
  EXPECT_FLOAT_EQ(game.Time(), held);
  EXPECT_TRUE(game.IsPlaying());
  menu.Play();
  EXPECT_GT(Listen(3).Both(), 0.01F) << "an interface sound plays on";
  // Stopped so that the sound heard after the game resumes can only be the game source.
  menu.Stop();
  world.SetTimeScale(1);
  EXPECT_GT(Listen(3).Both(), 0.01F);
  EXPECT_GT(game.Time(), held);
}

TEST_F(SoundScene, WithoutADeviceSourcesKeepTime) {
  // Devices opened by earlier tests went with their fixtures and must not linger as the current
  // one.
  EXPECT_EQ(AudioDevice::Current(), nullptr);
  AudioSource& once = Source({0, 0, 0}, Tone(0.5F));
  AudioSource& looped = Source({0, 0, 0}, Tone(0.5F));
  looped.Loop = true;
  once.Play();
  looped.Play();
  once.PlayOneShot(Tone(0.2F));
  once.PlayOneShot(Tone(0.3F), 0.5F);
  // A null clip is ignored, so the count below is 2.
  once.PlayOneShot(nullptr);
  EXPECT_EQ(once.OneShotCount(), 2);
  // 15 frames are 0.25 s: the 0.2 s shot has ended and the 0.3 s one has not.
  for (int i = 0; i < 15; ++i) world.Step(kFrame);
  EXPECT_EQ(once.OneShotCount(), 1);
  EXPECT_TRUE(once.IsPlaying());
  // 36 frames in all are 0.6 s: the 0.5 s clip is over, and the looped one has wrapped round to
  // 0.1 s.
  for (int i = 0; i < 21; ++i) world.Step(kFrame);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.OneShotCount(), 0);
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_NEAR(looped.Time(), 0.1F, 0.02F);
  // Pause holds the time; disabling stops.
  looped.Pause();
  world.Step(kFrame);
  EXPECT_TRUE(looped.IsPaused());
  EXPECT_NEAR(looped.Time(), 0.1F, 0.02F);
  looped.UnPause();
  looped.SetEnabled(false);
  EXPECT_FALSE(looped.IsPlaying());
  looped.Play();
  EXPECT_FALSE(looped.IsPlaying()) << "a disabled source plays nothing";
}

TEST_F(SoundScene, PlayOnAwakeStartsEachTimeTheSourceIsEnabled) {
  Object& o = world.CreateObject("Birds");
  // Switched off before the source is added, so nothing can start until the object is made active
  // below.
  o.SetActive(false);
  auto& source = o.AddComponent<AudioSource>();
  source.SetClip(Tone(1));
  source.PlayOnAwake = true;
  source.Loop = true;
  world.Step(kFrame);
  EXPECT_FALSE(source.IsPlaying());
  o.SetActive(true);
  world.Step(kFrame);
  EXPECT_TRUE(source.IsPlaying());
  o.SetActive(false);
  // Checked without a step in between: switching the object off stops its source at once.
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace ostov
