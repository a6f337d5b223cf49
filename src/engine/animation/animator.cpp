/*
 * Plays a controller's layers on the object's tree and passes the results to the object's
 * components. SetController fills the parameter values, layer weights and layer players in the
 * controller's order, so one index serves both sides. Bind then builds the binding, masks and
 * buffers from those layers, so it has to come after. From then on each Advance steps the layers,
 * writes the blended pose, fires the clip events gathered on the way and last calls the movers.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/library.h"
#include "engine/animation/receivers.h"
#include "engine/base/log.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

// The registered names are string literals of their own, so renaming a member leaves the name that
// is looked up unchanged.
OSTOV_DESCRIBE(Animator) {
  type.Resource("Controller", &Animator::Controller, "animator");
  type.Field("Speed", &Animator::Speed);
  type.Field("UnscaledTime", &Animator::UnscaledTime);
  type.Method("SetBool", &Animator::SetBool);
  type.Method("SetFloat", &Animator::SetFloat);
  type.Method("SetInteger", &Animator::SetInteger);
  type.Method("SetTrigger", &Animator::SetTrigger);
  type.Method("ResetTrigger", &Animator::ResetTrigger);
  type.Method("Play", &Animator::Play);
  type.Method("Rebind", &Animator::Rebind);
}

// A controller set from code before waking wins over the resource path. A failed load is logged
// and still goes on to SetController as null, which leaves the animator with no layers.
void Animator::Awake() {
  if (_controller || Controller.empty()) return;
  ControllerRef loaded = AnimationLibrary::Shared().Controller(Controller);
  if (!loaded) Log::Error("{}: no animator controller \"{}\"", GetObject().Path(), Controller);
  SetController(std::move(loaded));
}

// Advance may have bound the tree already, and a second Bind here would take the animated pose for
// the rest pose.
void Animator::Start() {
  // Bound only now: content sets objects on the ground after the components woke, and the rest
  // pose is taken from where they stand.
  if (!_binding) Bind();
  if (!_controller) return;
  // A clip used by several states or layers is checked once, so its receivers are not reported
  // again for each use.
  std::vector<const AnimationClip*> checked;
  for (const AnimatorLayer& l : _controller->Layers)
    for (const AnimatorState& s : l.States)
      for (const AnimationClip* clip : s.Clips())
        if (std::find(checked.begin(), checked.end(), clip) == checked.end()) {
          checked.push_back(clip);
          CheckEventReceivers(GetObject(), *clip);
        }
}

void Animator::SetController(ControllerRef controller) {
  // The old controller's pose goes back to rest before the new one binds.
  if (_binding) _binding->ApplyRest();
  _binding.reset();
  _controller = std::move(controller);
  _parameters.clear();
  _layerWeights.clear();
  _layers.clear();
  if (_controller) {
    for (const AnimatorParameter& p : _controller->Parameters) _parameters.push_back(p.Default);
    for (const AnimatorLayer& l : _controller->Layers) {
      // The list of players is still empty only for the first layer, as each round adds one below.
      // Layers with weights 0.3 and 0.5 therefore start at 1 and 0.5.
      _layerWeights.push_back(_layers.empty() ? 1.0F : l.Weight);
      _layers.emplace_back().Reset(l);
    }
  }
  // Before Start the tree stays unbound, since objects may still be moved to their places; Start
  // or the first Advance binds it then.
  if (Started()) Bind();
}

void Animator::Bind() {
  _binding = std::make_unique<PoseBinding>(GetObject());
  _masks.clear();
  _buffers.assign(_layers.size(), PoseBuffer());
  if (!_controller) return;
  // All clips are given to the binding before any mask is made, because a mask holds one entry per
  // channel and has to cover the channels of every layer.
  for (const AnimatorLayer& l : _controller->Layers)
    for (const AnimatorState& s : l.States)
      for (const AnimationClip* clip : s.Clips()) _binding->ChannelsOf(*clip);
  for (const std::string& miss : _binding->Unresolved())
    Log::Warning("{}: animator controller \"{}\" moves nothing at {}", GetObject().Path(), _controller->Name, miss);
  // A layer without a mask still gets an empty entry, which keeps the masks in step with the layer
  // indices that WritePose uses.
  for (const AnimatorLayer& l : _controller->Layers)
    _masks.push_back(l.Mask.empty() ? std::vector<bool>() : _binding->MaskFor(l.Mask));
}

// The objects go back to the old rest pose first; otherwise a pose caught in mid-animation would
// become the new rest.
void Animator::Rebind() {
  if (_binding) _binding->ApplyRest();
  Bind();
}

// Gives an index that is valid in _parameters too, as both lists have the same order, or -1 for an
// unknown name or when there is no controller.
int Animator::Parameter(const std::string& name, bool warn) const {
  const int index = _controller ? _controller->FindParameter(name) : -1;
  if (index < 0 && warn && std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
    _warned.emplace_back(name);
    Log::Warning("{}: the animator has no parameter \"{}\"", GetObject().Path(), std::string(name));
  }
  return index;
}

// Asks without a warning, so probing for a name does not use up its one message.
bool Animator::HasParameter(const std::string& name) const { return Parameter(name, false) >= 0; }

bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, true);
  // Every parameter is stored as a float, with bools as 0 or 1, so a float parameter at 0.7 reads
  // as true here.
  return i >= 0 && _parameters[static_cast<size_t>(i)] > 0.5F;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (const int i = Parameter(name, true); i >= 0) _parameters[static_cast<size_t>(i)] = value ? 1.0F : 0.0F;
}

float Animator::GetFloat(const std::string& name) const {
  const int i = Parameter(name, true);
  return i >= 0 ? _parameters[static_cast<size_t>(i)] : 0.0F;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (const int i = Parameter(name, true); i >= 0) _parameters[static_cast<size_t>(i)] = value;
}

// Rounds to the nearest whole number instead of cutting off: 2.6 reads as 3.
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }

void Animator::SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }

// Triggers share the storage of bools: 1 is set, 0 is reset.
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }

void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

int Animator::LayerCount() const { return static_cast<int>(_layers.size()); }

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? _layerWeights[static_cast<size_t>(layer)] : 0.0F;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Layer 0 is refused along with bad indices, since it is the base that the others are laid over
  // and WritePose applies no weight to it.
  if (layer > 0 && layer < LayerCount()) _layerWeights[static_cast<size_t>(layer)] = std::clamp(weight, 0.0F, 1.0F);
}

namespace {

AnimatorStateInfo Info(const AnimatorLayer& layer, const StatePlayback& play, const std::vector<float>& parameters) {
  // A negative state means that nothing plays, and gives the default info with an empty name.
  if (play.State < 0) return {};
  const AnimatorState& s = layer.States[static_cast<size_t>(play.State)];
  return AnimatorStateInfo{s.Name, static_cast<float>(play.Time),
                           static_cast<float>(LayerPlayer::Length(s, parameters)), s.Looping()};
}

}  // namespace

AnimatorStateInfo Animator::CurrentState(int layer) const {
  // This also covers a missing controller: there are no layers then, so every index is out of
  // range and the controller is not touched.
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info(_controller->Layers[static_cast<size_t>(layer)], _layers[static_cast<size_t>(layer)].Current(),
              _parameters);
}

AnimatorStateInfo Animator::NextState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || !IsInTransition(layer)) return {};
  return Info(_controller->Layers[static_cast<size_t>(layer)], _layers[static_cast<size_t>(layer)].Next(), _parameters);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && _layers[static_cast<size_t>(layer)].InTransition();
}

// Changes only the layer's playback; the objects take up the new state's pose at the next Advance.
bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= LayerCount()) return false;
  const int s = _controller->Layers[static_cast<size_t>(layer)].FindState(state);
  if (s < 0) return false;
  _layers[static_cast<size_t>(layer)].Play(s, normalizedTime);
  return true;
}

bool Animator::CrossFade(const std::string& state, float duration, int layer, float normalizedTime) {
  if (layer < 0 || layer >= LayerCount()) return false;
  const int s = _controller->Layers[static_cast<size_t>(layer)].FindState(state);
  if (s < 0) return false;
  _layers[static_cast<size_t>(layer)].CrossFade(s, duration, normalizedTime);
  return true;
}

void Animator::Update() { Advance(UnscaledTime ? Clock().UnscaledDeltaTime : Clock().DeltaTime); }

void Animator::Advance(float seconds) {
  if (!_controller) return;
  // A caller may advance the animator before Start has run, and WritePose needs the binding.
  if (!_binding) Bind();
  // Negative time or speed counts as 0, so playback never runs backwards; 0.02 s at speed 1.5
  // steps by 0.03 s. The layers are stepped and the pose written even when the step is 0.
  const double dt = static_cast<double>(std::max(0.0F, seconds)) * std::max(0.0F, Speed);
  std::vector<const ClipEvent*> events;
  for (size_t i = 0; i < _layers.size(); ++i)
    _layers[i].Step(_controller->Layers[i], _controller->Parameters, _parameters, dt, events);
  // The pose goes out before the events, so that a receiver finds the tree as this step leaves it.
  WritePose();
  // A receiver may destroy this animator, so no member may be used after the events until the
  // handle has been checked.
  Handle<Animator> self(this);
  FireEvents(events);
  if (!self) return;
  for (IAnimatorMove* mover : GetObject().GetComponents<IAnimatorMove>()) {
    Handle<Component> h(dynamic_cast<Component*>(mover));
    World::Guarded(&GetObject(), "OnAnimatorMove", [&] {
      if (h) mover->OnAnimatorMove();
    });
  }
}

// Layer 0 is resolved against the rest pose and fills the values; each later layer is then laid
// over them by its weight and mask. The order of layers thus decides which one has the last word
// on a channel.
void Animator::WritePose() {
  const int channels = _binding->ChannelCount();
  if (channels == 0) return;
  std::vector<float> rest(static_cast<size_t>(channels));
  for (int c = 0; c < channels; ++c) rest[static_cast<size_t>(c)] = _binding->Rest(c);
  std::vector<float> values;
  std::vector<bool> touched(static_cast<size_t>(channels), true);
  for (size_t i = 0; i < _layers.size(); ++i) {
    PoseBuffer& buffer = _buffers[i];
    // The buffers live on between frames, so the last frame's samples have to be cleared before
    // the layer writes new ones.
    buffer.Reset(channels);
    _layers[i].Sample(_controller->Layers[i], _parameters, *_binding, buffer);
    if (i == 0)
      buffer.Resolve(rest, values);
    else
      buffer.Overlay(values, touched, _layerWeights[i], _masks[i]);
  }
  _binding->Apply(values, touched);
}

void Animator::FireEvents(const std::vector<const ClipEvent*>& events) {
  // Copies: a receiver may swap the controller, which would free the clips.
  const ControllerRef keep = _controller;
  FireClipEvents(GetObject(), events);
}

}  // namespace ostov
