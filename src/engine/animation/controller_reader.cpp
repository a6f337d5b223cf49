/*
 * Builds an animator controller from a data node, turning the names in it into indices as it goes.
 * Order matters: parameters are read first because conditions, speeds and blends look them up, and
 * a layer's states come before its transitions, which point at states by position. Any name that
 * cannot be resolved throws a ContentError at its node, so a returned controller has no dangling
 * references to parameters or states.
 */
#include <sstream>

#include "engine/animation/reader.h"
#include "engine/base/format.h"

namespace ostov {

namespace {

ParameterType ReadType(const DataNode& node) {
  const std::string& text = node.String();
  if (text == "bool") return ParameterType::Bool;
  if (text == "trigger") return ParameterType::Trigger;
  if (text == "float") return ParameterType::Float;
  if (text == "int") return ParameterType::Int;
  throw ContentError(node, "a parameter is bool, trigger, float or int, not " + text);
}

// Takes a bare type name, as in "speed: float", or a map with a type and a default. The bare form
// leaves the default at 0.
AnimatorParameter ReadParameter(const std::string& name, const DataNode& node) {
  AnimatorParameter p{name, ParameterType::Bool, 0};
  if (node.IsScalar()) {
    p.Type = ReadType(node);
    return p;
  }
  detail::OnlyKeys(node, {"type", "default"});
  p.Type = ReadType(node["type"]);
  const DataNode& d = node["default"];
  // Defaults are stored as floats for all types, so a bool becomes 1 or 0.
  if (!d.IsNull()) p.Default = p.Type == ParameterType::Bool ? (d.Bool() ? 1.0F : 0.0F) : d.Float();
  return p;
}

// Reads "grounded", "!grounded" or "speed > 0.5". The parts are split at white space, so
// "speed>0.5" would be taken as one long parameter name and refused.
TransitionCondition ReadCondition(const DataNode& node, const AnimatorController& c) {
  const std::string& text = node.String();
  std::istringstream words(text);
  std::string name;
  std::string op;
  std::string number;
  words >> name >> op >> number;
  TransitionCondition out;
  bool negated = false;
  if (!name.empty() && name.front() == '!') {
    negated = true;
    name.erase(0, 1);
  }
  out.Parameter = c.FindParameter(name);
  if (out.Parameter < 0) throw ContentError(node, "no parameter " + name);
  // The index is known to be 0 or more here, so the cast to size_t cannot wrap round.
  const ParameterType type = c.Parameters[static_cast<size_t>(out.Parameter)].Type;
  const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
  if (op.empty()) {
    // Without an operator only a bool or trigger has a meaning; a number has nothing to be
    // compared with.
    if (!flag) throw ContentError(node, name + " is a number: compare it with >, <, == or !=");
    out.Mode = negated ? ConditionMode::IfNot : ConditionMode::If;
    return out;
  }
  double threshold = 0;
  // Flags take no comparison and "!" cannot be joined to one, so "!speed > 1" is refused, as is a
  // missing or unreadable number.
  if (flag || negated || !ParseDouble(number, threshold)) throw ContentError(node, "cannot read the condition " + text);
  out.Threshold = static_cast<float>(threshold);
  // Greater and less work for ints and floats. Equality is kept to int parameters, so "speed == 1"
  // on a float is an error.
  if (op == ">")
    out.Mode = ConditionMode::Greater;
  else if (op == "<")
    out.Mode = ConditionMode::Less;
  else if (op == "==" && type == ParameterType::Int)
    out.Mode = ConditionMode::Equals;
  else if (op == "!=" && type == ParameterType::Int)
    out.Mode = ConditionMode::NotEqual;
  else
    throw ContentError(node, "cannot read the condition " + text + " (== and != compare whole numbers)");
  return out;
}

// The states node is searched instead of the layer's states. The index found fits both, since
// ReadController adds the states in the order of the entries. Only transitions from any state
// accept the "self" key.
AnimatorTransition ReadTransition(const DataNode& node, const AnimatorController& c, const DataNode& states, bool any) {
  if (any)
    detail::OnlyKeys(node, {"to", "when", "fade", "offset", "exit", "self"});
  else
    detail::OnlyKeys(node, {"to", "when", "fade", "offset", "exit"});
  AnimatorTransition t;
  const std::string& to = node["to"].String();
  for (size_t i = 0; i < states.Entries.size(); ++i)
    if (states.Entries[i].first == to) t.To = static_cast<int>(i);
  // The search leaves To untouched when nothing matches, so this test relies on a new transition
  // starting with a negative To.
  if (t.To < 0) throw ContentError(node["to"], "no state " + to + " in this layer");
  for (const DataNode& w : node["when"].Items) t.Conditions.push_back(ReadCondition(w, c));
  // A single condition may be written as plain text instead of a list. Several conditions are kept
  // in the order written.
  if (node["when"].IsScalar()) t.Conditions.push_back(ReadCondition(node["when"], c));
  t.Duration = static_cast<float>(node["fade"].Double(0.1F));
  t.Offset = static_cast<float>(node["offset"].Double(0));
  // The presence of the key counts, not its value: "exit: 0" still gives the transition an exit
  // time.
  t.HasExitTime = node.Has("exit");
  t.ExitTime = static_cast<float>(node["exit"].Double(1));
  t.CanTransitionToSelf = node["self"].Bool(false);
  if (t.Duration < 0 || t.Offset < 0 || t.ExitTime < 0) throw ContentError(node, "times are 0 or more");
  // With neither, nothing would say when the transition is to be taken.
  if (!t.HasExitTime && t.Conditions.empty())
    throw ContentError(node, "a transition needs a condition (when) or an exit time (exit)");
  return t;
}

// Accepts the "transitions" key but does not read it; ReadController does that once all states of
// the layer exist.
AnimatorState ReadState(const std::string& name, const DataNode& node, const AnimatorController& c) {
  detail::OnlyKeys(node, {"clip", "blend", "clips", "speed", "speedParameter", "transitions"});
  AnimatorState s;
  s.Name = name;
  s.Speed = static_cast<float>(node["speed"].Double(1));
  if (node.Has("speedParameter")) {
    s.SpeedParameter = c.FindParameter(node["speedParameter"].String());
    if (s.SpeedParameter < 0)
      throw ContentError(node["speedParameter"], "no parameter " + node["speedParameter"].String());
  }
  // Equal answers mean both keys or neither, and both cases are refused.
  if (node.Has("clip") == node.Has("blend")) throw ContentError(node, "a state plays a clip or a blend");
  if (node.Has("clip")) {
    // A clip written in place takes the state's name; a path brings a library clip.
    s.Clip = detail::ClipAt(node["clip"], name);
    return s;
  }
  s.BlendParameter = c.FindParameter(node["blend"].String());
  if (s.BlendParameter < 0 || c.Parameters[static_cast<size_t>(s.BlendParameter)].Type != ParameterType::Float)
    throw ContentError(node["blend"], "a blend follows a float parameter");
  for (const DataNode& e : node["clips"].Items) {
    detail::OnlyKeys(e, {"at", "clip"});
    BlendEntry entry{e["at"].Float(), detail::ClipAt(e["clip"], name)};
    // Thresholds must strictly rise, so 0, 0.5, 0.5 fails at the third entry.
    if (!s.Blend.empty() && entry.Threshold <= s.Blend.back().Threshold)
      throw ContentError(e["at"], "a blend's clips go up in order");
    s.Blend.push_back(std::move(entry));
  }
  if (s.Blend.empty()) throw ContentError(node, "a blend needs clips");
  return s;
}

}  // namespace

std::shared_ptr<AnimatorController> ReadController(const DataNode& node, const std::string& name) {
  detail::OnlyKeys(node, {"parameters", "layers"});
  auto c = std::make_shared<AnimatorController>();
  c->Name = name;
  const DataNode& parameters = node["parameters"];
  if (!parameters.IsNull() && !parameters.IsMap()) throw ContentError(parameters, "parameters are a map");
  for (const auto& [key, value] : parameters.Entries) c->Parameters.push_back(ReadParameter(key, value));
  if (!node["layers"].IsList() || node["layers"].Items.empty()) throw ContentError(node, "a controller needs layers");
  for (const DataNode& l : node["layers"].Items) {
    detail::OnlyKeys(l, {"name", "default", "weight", "mask", "states", "any"});
    AnimatorLayer layer;
    layer.Name = l["name"].String("Layer");
    layer.Weight = static_cast<float>(l["weight"].Double(1));
    for (const DataNode& m : l["mask"].Items) layer.Mask.push_back(m.String());
    const DataNode& states = l["states"];
    if (!states.IsMap() || states.Entries.empty()) throw ContentError(l, "a layer needs states");
    for (const auto& [stateName, s] : states.Entries) layer.States.push_back(ReadState(stateName, s, *c));
    // A second pass over the states, because a transition may lead to a state further down the
    // list.
    for (size_t i = 0; i < states.Entries.size(); ++i)
      for (const DataNode& t : states.Entries[i].second["transitions"].Items)
        layer.States[i].Transitions.push_back(ReadTransition(t, *c, states, false));
    for (const DataNode& t : l["any"].Items) layer.AnyState.push_back(ReadTransition(t, *c, states, true));
    if (l.Has("default")) {
      layer.DefaultState = layer.FindState(l["default"].String());
      if (layer.DefaultState < 0) throw ContentError(l["default"], "no state " + l["default"].String());
    }
    c->Layers.push_back(std::move(layer));
  }
  return c;
}

}  // namespace ostov
