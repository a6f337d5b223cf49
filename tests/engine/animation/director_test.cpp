#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/director.h"
#include "engine/animation/fixture.h"
#include "engine/animation/reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/content/fixture.h"

namespace ostov {
namespace {

using testing::Listener;

// A mission's timeline: a signal at the start, one with an argument, a text at 1 s, and a door
// that is open from 0.5 s to 1.5 s.
TimelineRef MissionTimeline(std::vector<TimelineSignal> signals = {{0, "Say", {Value("go")}},
                                                                   {1, "Count", {Value(3)}}}) {
  auto t = std::make_shared<Timeline>();
  t->Name = "Mission";
  TimelineTrack& calls = t->Tracks.emplace_back();
  calls.Name = "Logic";
  calls.Kind = TrackKind::Signal;
  calls.Target = "/Logic";
  calls.Signals = std::move(signals);
  TimelineTrack& door = t->Tracks.emplace_back();
  door.Name = "Door";
  door.Kind = TrackKind::Activation;
  door.Target = "Door";
  door.Active = {{0.5, 0.4}};
  door.After = AfterPlayback::Revert;
  t->Fit();
  return t;
}

struct Stage {
  World world;
  Object* logic = nullptr;
  Object* door = nullptr;
  Listener* listener = nullptr;
  Director* director = nullptr;

  explicit Stage(TimelineRef timeline = MissionTimeline(), bool playOnAwake = true) {
    testing::RegisterForTests();
    world.SetMaximumDeltaTime(10);
    Scene& scene = world.CreateScene("Mission");
    World::Batch batch(world);  // as a scene file loads: every object made before any wakes
    Object& motor = scene.CreateObject("Motor");
    door = &scene.CreateObject("Door", &motor);
    door->SetActive(false);
    director = &motor.AddComponent<Director>();
    director->PlayOnAwake = playOnAwake;
    director->SetTimeline(std::move(timeline));
    logic = &scene.CreateObject("Logic");
    listener = &logic->AddComponent<Listener>();
  }
  void Run(double seconds, float frame = 0.1F) {
    for (double t = 0; t < seconds - 1e-9; t += frame) world.Step(frame);
  }
};

TEST(Director, SignalsCallMethodsByNameOnlyAfterTheScenesStarts) {
  Stage stage;
  // The director woke before the logic existed, yet the first signal waits for every start.
  stage.world.Step(0.1F);
  EXPECT_EQ(stage.listener->Heard, std::vector<std::string>{"Say go"});
  EXPECT_TRUE(stage.listener->StartedWhenHeard);
  stage.Run(0.5);
  EXPECT_TRUE(stage.door->ActiveSelf());
  stage.Run(0.5);
  EXPECT_EQ(stage.listener->Heard, (std::vector<std::string>{"Say go", "Count 3"}));
  EXPECT_FALSE(stage.door->ActiveSelf());
  stage.Run(1);
  EXPECT_FALSE(stage.director->IsPlaying());
}

TEST(Director, NamesTheTemplatesItsSignalsMakeBeforeItPlays) {
  auto timeline = std::make_shared<Timeline>(*MissionTimeline(
      {{0, "Say", {Value("Prefabs/NotMade")}}, {2, "Spawn", {Value("Soldiers/Guard")}}, {9, "Spawn", {}}}));
  TimelineTrack muted = timeline->Tracks.front();
  muted.Name = "Muted";
  muted.Muted = true;
  muted.Signals = {{1, "Spawn", {Value("Soldiers/Silent")}}};
  timeline->Tracks.push_back(muted);
  TimelineTrack lost = muted;
  lost.Name = "Lost";
  lost.Muted = false;
  lost.Target = "/Nobody";
  timeline->Tracks.push_back(lost);
  timeline->Fit();
  Stage stage(timeline, false);
  std::vector<std::string> paths;
  stage.director->TemplatesMadeInPlay(paths);
  // Only a call that makes a template, on a track that plays and reaches its object, with the path.
  EXPECT_EQ(paths, std::vector<std::string>{"Soldiers/Guard"});
  EXPECT_TRUE(stage.listener->Heard.empty()) << "naming them calls nothing";
}

TEST(Director, WrapModesAndTheEndListener) {
  struct Case {
    DirectorWrap Wrap;
    double Seconds;
    int Counts;  // times the 1 s signal was heard
    bool Playing;
    int Ends;
  };
  const Case cases[] = {
      {DirectorWrap::None, 3, 1, false, 1},
      {DirectorWrap::Hold, 3, 1, true, 0},
      {DirectorWrap::Loop, 3.05, 3, true, 0},  // at 1, 2 and 3 s (each pass is 1 s long)
  };
  for (const Case& c : cases) {
    Stage stage(MissionTimeline({{1, "Count", {Value(1)}}}));
    stage.director->WrapMode = c.Wrap;
    int ends = 0;
    stage.director->AddStoppedListener(*stage.listener, [&] { ++ends; });
    stage.Run(c.Seconds);
    EXPECT_EQ(stage.listener->Times("Count 1"), c.Counts) << static_cast<int>(c.Wrap);
    EXPECT_EQ(stage.director->IsPlaying(), c.Playing) << static_cast<int>(c.Wrap);
    EXPECT_EQ(ends, c.Ends) << static_cast<int>(c.Wrap);
  }
}

TEST(Director, SignalsAtSlowMotionAndInOneLongFrame) {
  struct Case {
    float Scale;
    float Frame;
    int Frames;
  };
  const Case cases[] = {{0.001F, 0.02F, 55000}, {1, 10, 1}};  // 1.1 s of game time; one frame past the end
  for (const Case& c : cases) {
    Stage stage(MissionTimeline({{0.25, "Say", {Value("a")}}, {0.5, "Say", {Value("b")}}, {1, "Say", {Value("c")}}}));
    stage.world.SetMaximumDeltaTime(10);
    stage.world.SetTimeScale(c.Scale);
    for (int i = 0; i < c.Frames; ++i) stage.world.Step(c.Frame);
    EXPECT_EQ(stage.listener->Heard, (std::vector<std::string>{"Say a", "Say b", "Say c"})) << c.Frame;
  }
}

TEST(Director, ASignalMayStopOrDestroyItsOwnDirector) {
  const std::vector<TimelineSignal> twice = {{0.1, "Say", {Value("first")}}, {0.1, "Say", {Value("second")}}};
  {
    Stage stage(MissionTimeline(twice));
    stage.listener->During = [&](const std::string&) { stage.director->Stop(); };
    stage.Run(0.5);
    EXPECT_EQ(stage.listener->Heard, std::vector<std::string>{"Say first"});
    EXPECT_FALSE(stage.director->IsPlaying());
  }
  {
    Stage stage(MissionTimeline(twice));
    Handle<Director> director(stage.director);
    stage.listener->During = [&](const std::string&) { stage.world.Destroy(director->GetObject()); };
    stage.Run(0.5);
    EXPECT_EQ(stage.listener->Heard, std::vector<std::string>{"Say first"});
    EXPECT_FALSE(director);
  }
  {
    // Deactivating the director's object (as the mission driver does when it moves on) stops it.
    Stage stage(MissionTimeline(twice));
    stage.listener->During = [&](const std::string&) { stage.director->GetObject().SetActive(false); };
    stage.Run(0.5);
    EXPECT_EQ(stage.listener->Heard, std::vector<std::string>{"Say first"});
    EXPECT_EQ(stage.director->State(), DirectorState::Stopped);
  }
}

TEST(Director, SeekingEvaluatesWithoutSignalsAndStopReverts) {
  Stage stage(MissionTimeline(), false);
  stage.world.Step(0.1F);
  EXPECT_TRUE(stage.listener->Heard.empty());
  stage.director->SetTime(0.75);
  stage.director->Evaluate();
  EXPECT_TRUE(stage.door->ActiveSelf());
  EXPECT_TRUE(stage.listener->Heard.empty());

  stage.director->InitialTime = 0.6;
  stage.director->Play();
  stage.world.Step(0.1F);
  EXPECT_TRUE(stage.listener->Heard.empty());  // started past the first signal
  EXPECT_TRUE(stage.door->ActiveSelf());
  stage.director->Pause();
  stage.Run(1);
  EXPECT_NEAR(stage.director->Time(), 0.7, 1e-6);
  stage.director->Stop();
  EXPECT_FALSE(stage.door->ActiveSelf());  // reverted to how it was before the timeline
}

TEST(Director, FieldAndAnimationTracksDriveTheBoundObject) {
  auto t = std::make_shared<Timeline>();
  TimelineTrack& text = t->Tracks.emplace_back();
  text.Name = "Caption";
  text.Kind = TrackKind::Field;
  text.Target = "/Logic";
  text.Component = "Beacon";
  text.Field = "Label";
  text.Keys = {{0.2, Value("Огонь!")}, {0.6, Value("")}};
  TimelineTrack& light = t->Tracks.emplace_back();
  light.Name = "Light";
  light.Kind = TrackKind::Animation;
  light.Target = "/Logic";
  auto glow = std::make_shared<AnimationClip>();
  glow->AddCurve("", ClipProperty{ClipProperty::Kind::Field, 0, "Beacon", "Intensity"}, Curve::Linear(0, 0, 1, 10));
  light.Clips.push_back(TimelineClip{{0.5, 1}, glow, 0.25, 1, 0, 0});
  t->Fit();
  EXPECT_DOUBLE_EQ(t->Duration, 1.5);

  Stage stage(t);
  auto& lamp = stage.logic->AddComponent<testing::Beacon>();
  stage.world.Step(0.3F);
  EXPECT_EQ(lamp.Label, "Огонь!");
  EXPECT_FLOAT_EQ(lamp.Intensity, 0);  // before the clip's span
  stage.world.Step(0.45F);             // 0.75 s: 0.25 s into the span, 0.5 s into the clip
  EXPECT_NEAR(lamp.Intensity, 5, 1e-4);
  EXPECT_EQ(lamp.Label, "");
}

// A radio call read from content: a beep at 0.2 s, and from 1 s the speaker's own clip, a
// one-second tone, given a span of two seconds.
TEST(Director, ASoundTrackSoundsWhereThePlayheadIsAndStopsWhatItLeaves) {
  ostov::testing::ContentFolder folder;
  folder.Write("sounds/Beep.yaml", "length: 0.3\nlayers:\n  - {source: sine, frequency: 900}\n");
  testing::RegisterForTests();
  Resources::Shared().SetRoot(folder.Root());
  const TimelineRef radio = ReadTimeline(ParseData(R"(tracks:
  - sound: ""
    clips:
      - {start: 0.2, clip: sounds/Beep}
      - {start: 1, duration: 2}
)",
                                                   "Radio.yaml"),
                                         "Radio");
  EXPECT_DOUBLE_EQ(radio->Duration, 3);

  constexpr int kRate = 44100;
  AudioDevice device(AudioDevice::Mode::Loopback, kRate);
  Stage stage(radio, false);
  auto& speaker = stage.director->GetObject().AddComponent<AudioSource>();
  speaker.Spatial = false;
  std::vector<float> tone(kRate);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5F * std::sin(6.2831853F * 440 * static_cast<float>(i) / kRate);
  speaker.SetClip(AudioClip::FromFloat("tone", kRate, tone));
  // Plays on for `seconds`; true when the last frame was heard.
  const auto heard = [&](double seconds) {
    std::vector<float> mix;
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      stage.world.Step(1.0F / 60);
      mix = device.Render(kRate / 60);
    }
    double sum = 0;
    for (float s : mix) sum += double{s} * s;
    const bool loud = std::sqrt(sum / static_cast<double>(mix.size())) > 0.02;
    EXPECT_EQ(device.ActiveVoices(), loud ? 1 : 0) << "at " << stage.director->Time() << " s";
    return loud;
  };

  stage.director->Play();
  EXPECT_FALSE(heard(0.1));
  EXPECT_TRUE(heard(0.2)) << "the beep, once the playhead reaches it";
  EXPECT_FALSE(heard(0.4)) << "past its end";
  // Half a second into the tone: it sounds its last half second and ends before its span does.
  stage.director->SetTime(1.5);
  EXPECT_TRUE(heard(0.3));
  EXPECT_FALSE(heard(0.4));
  stage.director->SetTime(1.2);
  EXPECT_TRUE(heard(1.0 / 60));
  stage.director->Pause();
  EXPECT_FALSE(heard(0.5));
  stage.director->Resume();
  EXPECT_TRUE(heard(1.0 / 60));
  stage.director->SetTime(0.7);  // out of every span: silence at once
  EXPECT_FALSE(heard(1.0 / 60));
  EXPECT_TRUE(heard(0.4));
  stage.director->Stop();
  EXPECT_FALSE(heard(1.0 / 60));
  EXPECT_EQ(speaker.OneShotCount(), 0);
}

}  // namespace
}  // namespace ostov
