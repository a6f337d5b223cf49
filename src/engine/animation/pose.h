#pragma once
// Binds clips to an animated object tree and blends their samples into it.
//
// A channel is one number on the tree: an axis of an object's local position, Euler rotation or
// scale, its activity, or a component field (or one axis of it). Each channel remembers the value
// it had when first bound, its rest value, which fills in where the playing clips do not cover it.

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/handle.h"

namespace ostov {

class Object;
class Component;
struct FieldInfo;

class PoseBinding {
 public:
  explicit PoseBinding(Object& root);

  Object* Root() const { return _root.Get(); }
  // The channel index of each curve of the clip (-1 where its path or field does not resolve).
  const std::vector<int>& ChannelsOf(const AnimationClip& clip);
  int ChannelCount() const { return static_cast<int>(_channels.size()); }
  float Rest(int channel) const { return _channels[static_cast<size_t>(channel)].Rest; }
  // The path below the root of the object a channel moves.
  const std::string& ChannelPath(int channel) const { return _channels[static_cast<size_t>(channel)].Path; }
  // Per channel: whether it moves one of these objects or something below them.
  std::vector<bool> MaskFor(const std::vector<std::string>& paths) const;
  // The curves whose path or field did not resolve, as "path: property" texts, for a warning.
  const std::vector<std::string>& Unresolved() const { return _unresolved; }

  // Writes the values; `touched[i]` false leaves channel i alone.
  void Apply(const std::vector<float>& values, const std::vector<bool>& touched);
  // Puts every channel back to its rest value.
  void ApplyRest();
  // Forgets every channel, so that the next bind takes the tree as it is now.
  void Rebind();

 private:
  struct Channel {
    Handle<Object> Target;
    std::string Path;
    ClipProperty Property;
    Handle<Component> Owner;  // Field: the component
    const FieldInfo* Field = nullptr;
    float Rest = 0;
  };
  int Bind(const std::string& path, const ClipProperty& property);
  static float Read(const Channel& channel);

  Handle<Object> _root;
  std::vector<Channel> _channels;
  std::map<std::string, int> _byKey;  // "path|property"
  std::map<const AnimationClip*, std::vector<int>> _byClip;
  std::vector<std::string> _unresolved;
};

// Weighted samples of clips, gathered per channel before they are written.
class PoseBuffer {
 public:
  void Reset(int channels);
  // Adds the clip at its local time (s) with the weight 0..1.
  void Add(PoseBinding& binding, const AnimationClip& clip, double localTime, float weight);
  // Adds the clip's difference at its local time (s) from its first frame, times the weight 0..1,
  // on top of whatever the other clips make of a channel.
  void AddDifference(PoseBinding& binding, const AnimationClip& clip, double localTime, float weight);
  // Sums to values: a channel covered with total weight below 1 takes the rest of its weight from
  // `below` (the rest pose, or the layers underneath).
  void Resolve(const std::vector<float>& below, std::vector<float>& out) const;
  // Lays this buffer over `values` with the layer weight 0..1, only where `mask` allows (empty
  // mask: everywhere); touched channels are marked.
  void Overlay(std::vector<float>& values, std::vector<bool>& touched, float weight,
               const std::vector<bool>& mask) const;
  // Writes the channels this buffer covers, blending with their rest values where it covers them
  // with less than full weight, and leaves the others alone.
  void ApplyCovered(PoseBinding& binding) const;
  bool Touched(int channel) const {
    const auto c = static_cast<size_t>(channel);
    return _weight[c] > 0 || _differs[c];
  }
  int Count() const { return static_cast<int>(_sum.size()); }

 private:
  void Grow(int channels);
  std::vector<float> _sum;
  std::vector<float> _weight;
  std::vector<float> _difference;  // added after the weighted samples are resolved
  std::vector<bool> _differs;      // some difference clip moves the channel, maybe by nothing
};

}  // namespace ostov
