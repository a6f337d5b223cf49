/*
 * Builds a Timeline from its content node. ReadTimeline checks the top-level keys, has ReadTrack
 * fill each track according to its kind, and calls Fit last, so the file may list its entries in
 * any order. A mistake throws a ContentError out of the whole read, so no half-read timeline is
 * returned.
 */
#include "engine/animation/reader.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

// A track that doesn't say leaves the object as it is.
AfterPlayback ReadAfter(const DataNode& node) {
  const std::string text = node.String("leave");
  if (text == "revert") return AfterPlayback::Revert;
  if (text == "active") return AfterPlayback::Active;
  if (text == "inactive") return AfterPlayback::Inactive;
  if (text == "leave") return AfterPlayback::LeaveAsIs;
  throw ContentError(node, "after is revert, active, inactive or leave, not " + text);
}

double Time(const DataNode& node) {
  const double t = node.Double();
  if (t < 0) throw ContentError(node, "times are 0 or later");
  return t;
}

// The key that names the target also decides the kind. A track with two such keys fails in
// OnlyKeys, because no kind's list admits another's. The lists admit name and muted, which
// ReadTimeline reads afterwards.
void ReadTrack(const DataNode& node, TimelineTrack& track) {
  if (node.Has("signal")) {
    detail::OnlyKeys(node, {"signal", "name", "muted", "at"});
    track.Kind = TrackKind::Signal;
    track.Target = node["signal"].String("");
    for (const DataNode& s : node["at"].Items) {
      detail::OnlyKeys(s, {"time", "method", "args"});
      TimelineSignal signal{Time(s["time"]), s["method"].String(), {}, s.Where()};
      // Arguments may be left out, but a lone value such as args: 5 is an error and has to be
      // written [5].
      if (!s["args"].IsNull() && !s["args"].IsList()) throw ContentError(s["args"], "args are a list");
      for (const DataNode& a : s["args"].Items) signal.Arguments.push_back(ReadValue(a));
      track.Signals.push_back(std::move(signal));
    }
  } else if (node.Has("activate")) {
    detail::OnlyKeys(node, {"activate", "name", "muted", "spans", "after"});
    track.Kind = TrackKind::Activation;
    track.Target = node["activate"].String("");
    track.After = ReadAfter(node["after"]);
    for (const DataNode& s : node["spans"].Items) {
      if (!s.IsList() || s.Items.size() != 2) throw ContentError(s, "a span is [from, to]");
      const double from = Time(s.Items[0]);
      const double to = Time(s.Items[1]);
      if (to < from) throw ContentError(s, "a span ends after it starts");
      // Written as from and to, kept as start and length: [0.5, 2] becomes 0.5 and 1.5. Equal ends
      // pass and give a span of no length.
      track.Active.push_back({from, to - from});
    }
  } else if (node.Has("animate")) {
    detail::OnlyKeys(node, {"animate", "name", "muted", "clips"});
    track.Kind = TrackKind::Animation;
    track.Target = node["animate"].String("");
    for (const DataNode& c : node["clips"].Items) {
      detail::OnlyKeys(c, {"start", "clip", "duration", "clipIn", "speed", "easeIn", "easeOut"});
      TimelineClip placed;
      placed.Clip = detail::ClipAt(c["clip"], track.Name);
      placed.Span.Start = Time(c["start"]);
      placed.Speed = static_cast<float>(c["speed"].Double(1));
      placed.ClipIn = c["clipIn"].Double(0);
      // Timeline seconds until the clip runs out: a 2 s clip entered at 0.5 s and played at speed
      // 1.5 lasts 1 s. Speed 0 would divide by zero, so it gives 0.
      const double natural = placed.Speed > 0 ? (placed.Clip->Length - placed.ClipIn) / placed.Speed : 0;
      // A clipIn beyond the clip's end makes the natural length negative, hence the floor at 0. A
      // written duration is taken as it stands, longer or shorter than the clip.
      placed.Span.Duration = c["duration"].Double(std::max(0.0, natural));
      placed.EaseIn = c["easeIn"].Double(0);
      placed.EaseOut = c["easeOut"].Double(0);
      // Tested after the defaults are filled in; speed 0 is allowed.
      if (placed.Speed < 0 || placed.Span.Duration < 0 || placed.EaseIn < 0 || placed.EaseOut < 0)
        throw ContentError(c, "speed, duration and eases are 0 or more");
      track.Clips.push_back(std::move(placed));
    }
  } else if (node.Has("field")) {
    detail::OnlyKeys(node, {"field", "name", "muted", "component", "value", "keys"});
    track.Kind = TrackKind::Field;
    track.Target = node["field"].String("");
    track.Component = node["component"].String();
    track.Field = node["value"].String();
    for (const DataNode& k : node["keys"].Items) {
      if (!k.IsList() || k.Items.size() != 2) throw ContentError(k, "a key is [time, value]");
      // The value's type follows from how it is written, and isn't compared with the field's type
      // here.
      track.Keys.push_back({Time(k.Items[0]), ReadValue(k.Items[1])});
    }
  } else if (node.Has("sound")) {
    detail::OnlyKeys(node, {"sound", "name", "muted", "clips"});
    track.Kind = TrackKind::Sound;
    track.Target = node["sound"].String("");
    for (const DataNode& c : node["clips"].Items) {
      detail::OnlyKeys(c, {"start", "clip", "duration", "clipIn", "volume"});
      TimelineSound placed;
      placed.Span.Start = Time(c["start"]);
      placed.ClipIn = c["clipIn"].Double(0);
      placed.Volume = static_cast<float>(c["volume"].Double(1));
      if (placed.ClipIn < 0 || placed.Volume < 0 || placed.Volume > 1)
        throw ContentError(c, "clipIn is 0 or more and volume 0 to 1");
      if (c.Has("clip")) {
        const std::string path = c["clip"].String();
        placed.Sound = Resources::Shared().Load<AudioClip>(path, kSoundKind);
        if (!placed.Sound) throw ContentError(c["clip"], "no sound " + path);
        // By default the sound plays to its end: 3 s entered at 0.5 s gives 2.5 s.
        placed.Span.Duration = c["duration"].Double(std::max(0.0, placed.Sound->Length() - placed.ClipIn));
      } else if (c.Has("duration")) {
        placed.Span.Duration = c["duration"].Double();  // the source's own clip, whatever it is then
      } else {
        throw ContentError(c, "a clip of the source's own sound gives its duration");
      }
      // Catches a negative written duration from either branch above; the default can't be
      // negative.
      if (placed.Span.Duration < 0) throw ContentError(c["duration"], "a duration is 0 or more");
      track.Sounds.push_back(std::move(placed));
    }
  } else {
    throw ContentError(node, "a track is a signal, activate, animate, field or sound track");
  }
}

}  // namespace

std::shared_ptr<Timeline> ReadTimeline(const DataNode& node, const std::string& name) {
  detail::OnlyKeys(node, {"duration", "frameRate", "tracks"});
  auto t = std::make_shared<Timeline>();
  t->Name = name;
  // Left at 0, the duration is found by Fit from the tracks; a written one acts as a minimum.
  t->Duration = node["duration"].Double(0);
  t->FrameRate = static_cast<float>(node["frameRate"].Double(60));
  if (t->Duration < 0 || t->FrameRate <= 0) throw ContentError(node, "duration and frame rate are positive");
  for (const DataNode& n : node["tracks"].Items) {
    // The reference holds only until the next emplace_back, so each track is finished before
    // another is added.
    TimelineTrack& track = t->Tracks.emplace_back();
    track.Where = n.Where();
    ReadTrack(n, track);
    // Has to follow ReadTrack, which sets the Target that serves as the default name.
    track.Name = n["name"].String(track.Target);
    track.Muted = n["muted"].Bool(false);
  }
  t->Fit();
  return t;
}

}  // namespace ostov
