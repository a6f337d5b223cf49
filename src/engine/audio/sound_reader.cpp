/*
 * Turns a recipe's YAML data into a SoundRecipe, checking it on the way; nothing is rendered here.
 * ReadSoundRecipe first folds in the recipes it extends with Flatten, then reads the top-level
 * keys and hands each layer, filter list and echo to the helper for that part. Wrong shapes and
 * unknown names throw ContentError at the node concerned, while many numbers outside their range
 * are quietly clamped. Flattening has to come before the key check, so that a required key may
 * come from a parent and `extends` itself is gone by then.
 */
#include "engine/audio/sound_reader.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace ostov {

namespace {

// Doubles as the map check for its callers, so it runs before they look up any key. The error is
// raised at the unknown key's value, so a misspelt `atack` is reported where it stands instead of
// silently leaving the default in place.
void OnlyKeys(const DataNode& map, std::initializer_list<std::string_view> keys) {
  if (!map.IsMap()) throw ContentError(map, "expected a map");
  for (const auto& [key, value] : map.Entries)
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      throw ContentError(value, "unknown key \"" + key + "\"");
}

std::pair<float, float> Pair(const DataNode& node) {
  if (!node.IsList() || node.Items.size() != 2) throw ContentError(node, "expected a pair [a, b]");
  return {node.Items[0].Float(), node.Items[1].Float()};
}

std::vector<std::pair<float, float>> Points(const DataNode& node) {
  if (!node.IsList() || node.Items.empty()) throw ContentError(node, "expected points [[s, value], ...]");
  std::vector<std::pair<float, float>> out;
  for (const DataNode& item : node.Items) {
    out.push_back(Pair(item));
    // Equal times pass, which allows a sudden jump: [[0, 1], [0.1, 1], [0.1, 0]] is accepted, but
    // with 0.05 as the last time it throws.
    if (out.size() > 1 && out.back().first < out[out.size() - 2].first)
      throw ContentError(item, "points must run forward in time");
  }
  return out;
}

SoundCurve Curve(const DataNode& node) {
  if (node.IsScalar()) return SoundCurve(node.Float());
  SoundCurve curve;
  curve.Points = Points(node);
  // A single point does not count as varying, so the constant has to carry its value: [[0, 900]]
  // gives 900. Points has already refused an empty list, so front() exists.
  curve.Constant = curve.Points.front().second;
  return curve;
}

SoundEnvelope Envelope(const DataNode& node) {
  SoundEnvelope e;
  if (node.IsList()) {
    e.Points = Points(node);
    // Points describe the whole shape including its end, so the default fade of 0.003 s is
    // switched off.
    e.Release = 0;
    return e;
  }
  OnlyKeys(node, {"attack", "hold", "decay", "sustain", "release"});
  // An omitted key keeps the struct's default: {decay: 0.2} leaves Attack at 0.001 and Release at
  // 0.003. Negative times become 0.
  e.Attack = std::max(0.0F, static_cast<float>(node["attack"].Double(e.Attack)));
  e.Hold = std::max(0.0F, static_cast<float>(node["hold"].Double(e.Hold)));
  e.Decay = std::max(0.0F, static_cast<float>(node["decay"].Double(e.Decay)));
  e.Sustain = std::clamp(static_cast<float>(node["sustain"].Double(e.Sustain)), 0.0F, 1.0F);
  e.Release = std::max(0.0F, static_cast<float>(node["release"].Double(e.Release)));
  return e;
}

std::vector<SoundFilter> Filters(const DataNode& node) {
  if (!node.IsList()) throw ContentError(node, "expected a list of filters");
  static const std::array<std::pair<const char*, FilterKind>, 4> kinds{{{"lowpass", FilterKind::Lowpass},
                                                                        {"highpass", FilterKind::Highpass},
                                                                        {"bandpass", FilterKind::Bandpass},
                                                                        {"peak", FilterKind::Peak}}};
  std::vector<SoundFilter> out;
  for (const DataNode& item : node.Items) {
    OnlyKeys(item, {"lowpass", "highpass", "bandpass", "peak", "q", "gain"});
    SoundFilter f;
    int found = 0;
    for (const auto& [name, kind] : kinds)
      if (const DataNode* frequency = item.Find(name)) {
        f.Kind = kind;
        f.Frequency = Curve(*frequency);
        ++found;
      }
    // Counting the matches refuses both a filter with no kind and one with two, such as {lowpass:
    // 3000, peak: 200}, where the later kind in the table would otherwise win.
    if (found != 1) throw ContentError(item, "a filter names one of lowpass, highpass, bandpass or peak");
    f.Q = std::clamp(static_cast<float>(item["q"].Double(f.Q)), 0.1F, 30.0F);
    f.Gain = static_cast<float>(item["gain"].Double(0));
    out.push_back(f);
  }
  return out;
}

SoundEcho Echo(const DataNode& node) {
  OnlyKeys(node, {"time", "feedback", "mix"});
  SoundEcho e;
  e.Time = std::max(0.001F, static_cast<float>(node["time"].Double(e.Time)));
  // Held below 1 so that each repeat is quieter than the one before; 1.2 becomes 0.95.
  e.Feedback = std::clamp(static_cast<float>(node["feedback"].Double(e.Feedback)), 0.0F, 0.95F);
  e.Mix = std::clamp(static_cast<float>(node["mix"].Double(e.Mix)), 0.0F, 1.0F);
  return e;
}

SoundSource Source(const DataNode& node) {
  static const std::array<std::pair<const char*, SoundSource>, 8> sources{{{"white", SoundSource::White},
                                                                           {"pink", SoundSource::Pink},
                                                                           {"brown", SoundSource::Brown},
                                                                           {"sine", SoundSource::Sine},
                                                                           {"square", SoundSource::Square},
                                                                           {"saw", SoundSource::Saw},
                                                                           {"triangle", SoundSource::Triangle},
                                                                           {"impulse", SoundSource::Impulse}}};
  for (const auto& [name, source] : sources)
    if (node.String() == name) return source;
  throw ContentError(node, "unknown source \"" + node.String() + "\"");
}

SoundLayer Layer(const DataNode& node) {
  OnlyKeys(node, {"source", "frequency", "density", "vibrato", "start", "length", "gain", "envelope", "filters",
                  "modes", "dry", "drive", "echo", "repeat"});
  SoundLayer l;
  if (!node.Has("source")) throw ContentError(node, "a layer needs a source");
  l.Source = Source(node["source"]);
  if (node.Has("frequency")) l.Frequency = Curve(node["frequency"]);
  l.Density = std::clamp(static_cast<float>(node["density"].Double(1)), 0.0F, 1.0F);
  if (node.Has("vibrato")) {
    const auto [rate, depth] = Pair(node["vibrato"]);
    l.VibratoRate = std::max(0.0F, rate);
    // The depth is a fraction of the frequency, so [6, 0.8] is cut to 0.5, and the swing stays
    // well short of 0 Hz.
    l.VibratoDepth = std::clamp(depth, 0.0F, 0.5F);
  }
  l.Start = std::max(0.0F, static_cast<float>(node["start"].Double(0)));
  // Left unclamped because a negative length has a meaning: the layer runs to the end of the
  // sound.
  l.Length = static_cast<float>(node["length"].Double(-1));
  l.Gain = static_cast<float>(node["gain"].Double(1));
  if (node.Has("envelope")) l.Envelope = Envelope(node["envelope"]);
  if (node.Has("filters")) l.Filters = Filters(node["filters"]);
  if (const DataNode* modes = node.Find("modes")) {
    if (!modes->IsList()) throw ContentError(*modes, "expected modes [[Hz, s, gain], ...]");
    for (const DataNode& m : modes->Items) {
      if (!m.IsList() || m.Items.size() != 3) throw ContentError(m, "a mode is [Hz, s, gain]");
      // The floor keeps the ringing time above 0; a mode written with 0 s rings for 0.001 s.
      l.Modes.push_back({m.Items[0].Float(), std::max(0.001F, m.Items[1].Float()), m.Items[2].Float()});
    }
  }
  l.Dry = std::clamp(static_cast<float>(node["dry"].Double(0)), 0.0F, 1.0F);
  l.Drive = std::max(0.0F, static_cast<float>(node["drive"].Double(0)));
  if (node.Has("echo")) l.Echo = Echo(node["echo"]);
  if (const DataNode* repeat = node.Find("repeat")) {
    OnlyKeys(*repeat, {"count", "every", "jitter", "pitch", "gain"});
    // The layer sounds at least once: a count of 0 becomes 1, and 256 bounds the work one layer
    // can ask for.
    l.Count = std::clamp((*repeat)["count"].Int(1), 1, 256);
    l.Every = std::max(0.0F, static_cast<float>((*repeat)["every"].Double(0)));
    l.Jitter = std::max(0.0F, static_cast<float>((*repeat)["jitter"].Double(0)));
    l.PitchJitter = std::clamp(static_cast<float>((*repeat)["pitch"].Double(0)), 0.0F, 0.9F);
    l.GainJitter = std::clamp(static_cast<float>((*repeat)["gain"].Double(0)), 0.0F, 0.9F);
  }
  return l;
}

// The recipe's data with every `extends` folded in: a key of the child replaces its parent's.
DataNode Flatten(const DataNode& data, const RecipeLookup& lookup, int depth) {
  const DataNode* parent = data.Find("extends");
  if (parent == nullptr) return data;
  // Tested before the lookup, so a circle ends here instead of recursing forever. The recipe
  // itself is depth 0, so nine `extends` in a row are accepted and a tenth throws.
  if (depth > 8) throw ContentError(*parent, "recipes extend each other in a circle");
  if (!lookup) throw ContentError(*parent, "this recipe cannot extend another here");
  DataNode out = Flatten(lookup(parent->String(), *parent), lookup, depth + 1);
  if (!out.IsMap()) throw ContentError(*parent, "the recipe it extends is not a map");
  // Values are replaced whole, not merged: a child that gives `layers` drops all its parent's
  // layers, and one that gives only `pitch` keeps them. `extends` is left out, as the key check
  // does not know it.
  for (const auto& [key, value] : data.Entries)
    if (key != "extends") out.Set(key, value);
  // Errors about the recipe as a whole, such as a missing length, then point at the child.
  // Inherited nodes are left as they came from the parent.
  out.File = data.File;
  out.Line = data.Line;
  return out;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const DataNode& data, const std::string& name, const RecipeLookup& lookup) {
  const DataNode flat = Flatten(data, lookup, 0);
  OnlyKeys(flat, {"length", "rate", "seed", "pitch", "peak", "loop", "layers", "filters", "echo"});
  SoundRecipe r;
  r.Name = name;
  if (!flat.Has("length")) throw ContentError(flat, "a sound needs a length");
  r.Length = flat["length"].Float();
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(r.Length > 0 && r.Length <= 30)) throw ContentError(flat["length"], "a sound lasts over 0 and up to 30 s");
  // An omitted rate keeps the struct's 44100; 4000 would be raised to 8000.
  r.SampleRate = std::clamp(flat["rate"].Int(r.SampleRate), 8000, 96000);
  r.Seed = static_cast<uint64_t>(flat["seed"].Int(1));
  r.Pitch = std::clamp(static_cast<float>(flat["pitch"].Double(1)), 0.05F, 20.0F);
  r.Peak = std::clamp(static_cast<float>(flat["peak"].Double(r.Peak)), 0.01F, 0.99F);
  r.Loop = flat["loop"].Bool(false);
  const DataNode& layers = flat["layers"];
  // Checked after flattening, so a recipe without layers of its own is accepted when its parent
  // has some.
  if (!layers.IsList() || layers.Items.empty()) throw ContentError(flat, "a sound needs a list of layers");
  for (const DataNode& layer : layers.Items) r.Layers.push_back(Layer(layer));
  if (flat.Has("filters")) r.Filters = Filters(flat["filters"]);
  if (flat.Has("echo")) r.Echo = Echo(flat["echo"]);
  return r;
}

}  // namespace ostov
