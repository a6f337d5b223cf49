/*
 * Turns parsed data nodes into animation clips and registers the loaders for clips, animators and
 * timelines. ReadClip checks the keys of each map, builds curves through ReadCurve and event
 * arguments through ReadValue, and throws a ContentError at the offending node instead of
 * returning a half-read clip. OnlyKeys and ClipAt sit in the detail namespace because the
 * controller reader uses them too.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/library.h"
#include "engine/animation/reader.h"
#include "engine/base/format.h"
#include "engine/content/resources.h"

namespace ostov {

namespace detail {

// A misspelt optional key would otherwise look like a missing one and quietly take its default.
// The error is placed at the value of the unknown key.
void OnlyKeys(const DataNode& map, std::initializer_list<const char*> known) {
  if (!map.IsMap()) throw ContentError(map, "expected a map");
  for (const auto& [key, value] : map.Entries)
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
      throw ContentError(value, "unknown key " + key);
}

// A map is a clip written in place and gets the given name; anything else is read as a path and
// looked up in the shared library, where the name plays no part.
ClipRef ClipAt(const DataNode& node, const std::string& name) {
  if (node.IsMap()) return ReadClip(node, name);
  const std::string& path = node.String();
  ClipRef clip = AnimationLibrary::Shared().Clip(path);
  if (!clip) throw ContentError(node, "no clip " + path);
  return clip;
}

}  // namespace detail

// Lists are read recursively, so they may nest; a map is refused.
Value ReadValue(const DataNode& node) {
  if (node.IsNull()) return Value();
  if (node.IsList()) {
    Value::List items;
    for (const DataNode& item : node.Items) items.push_back(ReadValue(item));
    return Value(std::move(items));
  }
  if (!node.IsScalar()) throw ContentError(node, "expected a value");
  // Quotes force a string: a quoted 3 stays text, while a bare 3 becomes an int.
  if (node.Quoted) return Value(node.Text);
  bool b = false;
  if (node.Text == "true" || node.Text == "false") return Value(ParseBool(node.Text, b) && b);
  int i = 0;
  // The int is tried before the double so that a whole number keeps its int type.
  if (ParseInt(node.Text, i)) return Value(i);
  double d = 0;
  if (ParseDouble(node.Text, d)) return Value(d);
  return Value(node.Text);
}

namespace {

ClipWrap ReadWrap(const DataNode& node) {
  const std::string text = node.String("once");
  if (text == "once") return ClipWrap::Once;
  if (text == "hold") return ClipWrap::Hold;
  if (text == "loop") return ClipWrap::Loop;
  if (text == "pingpong") return ClipWrap::PingPong;
  throw ContentError(node, "wrap is once, hold, loop or pingpong, not " + text);
}

Curve ReadCurve(const DataNode& node) {
  const DataNode& keys = node["keys"];
  if (!keys.IsList() || keys.Items.empty()) throw ContentError(node, "a curve needs a list of keys");
  std::vector<Keyframe> frames;
  bool tangents = false;
  for (const DataNode& k : keys.Items) {
    if (!k.IsList() || (k.Items.size() != 2 && k.Items.size() != 4))
      throw ContentError(k, "a key is [time, value] or [time, value, in slope, out slope]");
    Keyframe f{k.Items[0].Float(), k.Items[1].Float(), 0, 0};
    if (k.Items.size() == 4) {
      f.InTangent = k.Items[2].Float();
      f.OutTangent = k.Items[3].Float();
      tangents = true;
    }
    // Times must strictly rise, so two keys at one time are refused here, though Curve itself
    // accepts them.
    if (!frames.empty() && f.Time <= frames.back().Time) throw ContentError(k, "keys go forward in time");
    frames.push_back(f);
  }
  Curve curve(std::move(frames));
  // One key with slopes is enough to make the whole curve skip its shape; keys of two numbers
  // beside it keep slopes of 0.
  if (tangents) return curve;
  const std::string shape = node["shape"].String("linear");
  if (shape == "linear") {
    curve.LinearTangents();
  } else if (shape == "smooth") {
    curve.SmoothTangents();
  } else if (shape == "step") {
    std::vector<Keyframe> stepped = curve.Keys();
    // Curve::Evaluate takes an infinite slope as a step and holds the earlier key's value. The
    // keys are edited in a copy because Keys() gives only const access.
    for (Keyframe& f : stepped) f.InTangent = f.OutTangent = INFINITY;
    curve = Curve(std::move(stepped));
  } else {
    throw ContentError(node["shape"], "shape is linear, smooth or step, not " + shape);
  }
  return curve;
}

}  // namespace

std::shared_ptr<AnimationClip> ReadClip(const DataNode& node, const std::string& name) {
  detail::OnlyKeys(node, {"length", "wrap", "frameRate", "curves", "events"});
  auto clip = std::make_shared<AnimationClip>();
  clip->Name = name;
  clip->Length = static_cast<float>(node["length"].Double(0));
  clip->Wrap = ReadWrap(node["wrap"]);
  clip->FrameRate = static_cast<float>(node["frameRate"].Double(30));
  if (clip->Length < 0 || clip->FrameRate <= 0) throw ContentError(node, "length and frame rate are positive");
  for (const DataNode& c : node["curves"].Items) {
    detail::OnlyKeys(c, {"path", "property", "shape", "keys"});
    ClipProperty property;
    const std::string text = c["property"].String();
    if (!ClipProperty::Parse(text, property)) throw ContentError(c["property"], "no such property " + text);
    clip->AddCurve(c["path"].String(""), property, ReadCurve(c));
  }
  for (const DataNode& e : node["events"].Items) {
    detail::OnlyKeys(e, {"time", "method", "args"});
    // The event carries its place in the source along with its time and method.
    ClipEvent event{e["time"].Float(), e["method"].String(), {}, e.Where()};
    if (event.Time < 0) throw ContentError(e["time"], "an event's time is 0 or later");
    if (!e["args"].IsNull() && !e["args"].IsList()) throw ContentError(e["args"], "args are a list");
    for (const DataNode& a : e["args"].Items) event.Arguments.push_back(ReadValue(a));
    clip->AddEvent(std::move(event));
  }
  if (clip->Curves.empty() && clip->Events().empty()) throw ContentError(node, "a clip needs curves or events");
  return clip;
}

void AddAnimationKinds(Resources& resources) {
  // Cuts at the first dot, not the last, so walk.clip.yaml gives walk and not walk.clip.
  const auto stem = [](const std::filesystem::path& file) {
    std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
  };
  // Each kind is added only if absent, so a second call, or a kind registered earlier, changes
  // nothing.
  if (!resources.HasKind("clip"))
    resources.AddKind<AnimationClip>("clip", "animation", {".clip.yaml"},
                                     [stem](const std::filesystem::path& f) { return ReadClip(LoadData(f), stem(f)); });
  if (!resources.HasKind("animator"))
    resources.AddKind<AnimatorController>(
        "animator", "animation", {".animator.yaml"},
        [stem](const std::filesystem::path& f) { return ReadController(LoadData(f), stem(f)); });
  if (!resources.HasKind("timeline"))
    resources.AddKind<Timeline>("timeline", "timelines", {".yaml"},
                                [stem](const std::filesystem::path& f) { return ReadTimeline(LoadData(f), stem(f)); });
}

}  // namespace ostov
