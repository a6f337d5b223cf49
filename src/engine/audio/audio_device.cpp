/*
 * Plays clips through OpenAL, either on the system's output or into memory. The constructor opens
 * a device and context and creates a fixed pool of sources, which Start moves from the free list
 * to the busy list and Stop moves back. Clips cache their own device buffer, marked with the
 * serial of the device that made it. When no device opens, Start returns 0 and the other calls do
 * nothing or give silence, so callers need no special case.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/base/build_watch.h"
#include "engine/base/log.h"

namespace ostov {

namespace {

AudioDevice* gCurrent = nullptr;
// Starts at 1 so that the 0 in a clip without a buffer matches no device.
uint64_t gNextSerial = 1;

// Our space is left-handed with z forward; the device's is right-handed with -z forward.
void ToDevice(const Vec3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

AudioDevice::AudioDevice(Mode mode, int sampleRate) : _mode(mode), _sampleRate(sampleRate) {
  ALCdevice* device = nullptr;
  std::vector<ALCint> attributes;
  if (mode == Mode::Loopback) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (open != nullptr) device = open(nullptr);
    // A loopback device has no hardware to take a format from, so it is stated here. Stereo floats
    // must agree with the two floats per frame that Render allocates. The closing 0 ends the list.
    attributes = {ALC_FORMAT_CHANNELS_SOFT,
                  ALC_STEREO_SOFT,
                  ALC_FORMAT_TYPE_SOFT,
                  ALC_FLOAT_SOFT,
                  ALC_FREQUENCY,
                  sampleRate,
                  ALC_HRTF_SOFT,
                  ALC_FALSE,
                  0};
  } else {
    device = alcOpenDevice(nullptr);
    attributes = {0};
  }
  if (device == nullptr) {
    Log::Info("Sound: no output device; the game plays silently");
    return;
  }
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Info("Sound: the output device would not start; the game plays silently");
    return;
  }
  if (mode == Mode::Output) {
    ALCint frequency = 0;
    // The system may run at another rate than the one asked for, so the real one is read back.
    // Loopback keeps the requested rate.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    if (frequency > 0) _sampleRate = frequency;
  }
  _device = device;
  _context = context;
  _serial = gNextSerial++;
  _airAbsorption = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
  gCurrent = this;
  // Gain falls as MinDistance over distance and stops falling at MaxDistance: with a minimum of 2,
  // a sound 8 metres away plays at 0.25.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0);
  _free.resize(kVoiceLimit);
  alGenSources(kVoiceLimit, _free.data());
  if (alGetError() != AL_NO_ERROR) {
    // Fewer voices than asked for: find out how many really exist.
    _free.erase(std::remove_if(_free.begin(), _free.end(), [](unsigned s) { return alIsSource(s) == AL_FALSE; }),
                _free.end());
  }
  // Start takes voices from the back, so reversing hands out the first generated source first.
  std::reverse(_free.begin(), _free.end());
}

AudioDevice::~AudioDevice() {
  if (_device == nullptr) return;
  for (unsigned s : _busy) alSourceStop(s);
  std::vector<unsigned> all = _busy;
  all.insert(all.end(), _free.begin(), _free.end());
  // Sources belong to the context, so they are deleted while it is still current; only then is it
  // detached and destroyed, and the device closed last.
  if (!all.empty()) alDeleteSources(static_cast<ALsizei>(all.size()), all.data());
  if (gCurrent == this) {
    gCurrent = nullptr;
    alcMakeContextCurrent(nullptr);
  }
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

AudioDevice* AudioDevice::Current() { return gCurrent; }

void AudioDevice::ReleaseBuffer(uint64_t deviceSerial, unsigned buffer) {
  // Buffer names are only meaningful on the device that made them. A clip that outlives its device
  // must not delete a buffer of the same number on the next one.
  if (buffer == 0 || gCurrent == nullptr || gCurrent->_serial != deviceSerial) return;
  alDeleteBuffers(1, &buffer);
}

// Makes the device copy ahead of time, so that the first Start finds it ready.
void AudioDevice::Prepare(const AudioClip& clip) {
  if (_device != nullptr) BufferFor(clip);
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
  // A copy made by an earlier device fails the serial test and is made afresh.
  if (clip._buffer != 0 && clip._bufferDevice == _serial) return clip._buffer;
  if (clip._samples.empty()) return 0;
  BuildWatch::Built(BuildKind::Sound, "device copy of " + clip._name);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, clip._samples.data(),
               static_cast<ALsizei>(clip._samples.size() * sizeof(int16_t)), clip._sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    if (alIsBuffer(buffer) == AL_TRUE) alDeleteBuffers(1, &buffer);
    // Nothing is stored in the clip on failure, so the next Start or Prepare tries again.
    return 0;
  }
  clip._buffer = buffer;
  clip._bufferDevice = _serial;
  return buffer;
}

bool AudioDevice::Owns(VoiceId voice) const {
  return voice != 0 && std::find(_busy.begin(), _busy.end(), voice) != _busy.end();
}

VoiceId AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings, float offset) {
  if (_device == nullptr || _free.empty()) return 0;
  // The buffer comes before the voice, so a clip that is empty or fails to upload leaves both
  // lists untouched.
  const unsigned buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  const unsigned voice = _free.back();
  _free.pop_back();
  // The voice must be listed as busy before Update, which ignores voices it does not own.
  _busy.push_back(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  Update(voice, settings);
  if (offset > 0) alSourcef(voice, AL_SEC_OFFSET, offset);
  alSourcePlay(voice);
  return voice;
}

void AudioDevice::Update(VoiceId voice, const VoiceSettings& s) {
  if (!Owns(voice)) return;
  alSourcef(voice, AL_GAIN, std::max(0.0F, s.Gain));
  // OpenAL accepts only pitches above zero, hence the small floor.
  alSourcef(voice, AL_PITCH, std::max(0.01F, s.Pitch));
  alSourcei(voice, AL_LOOPING, s.Loop ? AL_TRUE : AL_FALSE);
  // A sound that is not spatial sits at the listener's own position with no rolloff, so it follows
  // the listener at constant volume.
  alSourcei(voice, AL_SOURCE_RELATIVE, s.Spatial ? AL_FALSE : AL_TRUE);
  ALfloat position[3] = {0, 0, 0};
  if (s.Spatial) ToDevice(s.Position, position);
  alSourcefv(voice, AL_POSITION, position);
  alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(0.01F, s.MinDistance));
  // Keeps the range from being inverted: a minimum of 5 with a maximum of 3 gives 5.
  alSourcef(voice, AL_MAX_DISTANCE, std::max(s.MinDistance, s.MaxDistance));
  alSourcef(voice, AL_ROLLOFF_FACTOR, s.Spatial ? 1.0F : 0.0F);
  if (_airAbsorption)
    alSourcef(voice, AL_AIR_ABSORPTION_FACTOR, s.Spatial ? std::clamp(s.AirAbsorption, 0.0F, 10.0F) : 0.0F);
}

void AudioDevice::SetPaused(VoiceId voice, bool paused) {
  if (!Owns(voice)) return;
  ALint state = 0;
  // Playing a source that is already playing restarts it, and playing a finished one starts it
  // over, so only a paused voice is resumed.
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(voice);
  if (!paused && state == AL_PAUSED) alSourcePlay(voice);
}

void AudioDevice::SetOffset(VoiceId voice, float seconds) {
  if (Owns(voice)) alSourcef(voice, AL_SEC_OFFSET, std::max(0.0F, seconds));
}

void AudioDevice::Stop(VoiceId voice) {
  auto it = std::find(_busy.begin(), _busy.end(), voice);
  if (voice == 0 || it == _busy.end()) return;
  alSourceStop(voice);
  // OpenAL refuses to delete a buffer while a source holds it, so it is detached here and the clip
  // can release it later.
  alSourcei(voice, AL_BUFFER, 0);
  _busy.erase(it);
  // The number goes back into use and may be the next one Start returns. Callers must forget it
  // after Stop, since Owns cannot tell the old sound from the new.
  _free.push_back(voice);
}

// Counts voices from Start until Stop, so one that has played to its end is still included.
int AudioDevice::ActiveVoices() const { return static_cast<int>(_busy.size()); }

void AudioDevice::SetListener(const Vec3& position, const Quat& rotation) {
  if (_device == nullptr) return;
  ALfloat p[3];
  ToDevice(position, p);
  alListenerfv(AL_POSITION, p);
  // OpenAL expects the forward vector first, then up, in one array of six.
  ALfloat orientation[6];
  ToDevice(ostov::Forward(rotation), orientation);
  ToDevice(ostov::Up(rotation), orientation + 3);
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::SetMasterGain(float gain) {
  if (_device != nullptr) alListenerf(AL_GAIN, std::clamp(gain, 0.0F, 1.0F));
}

std::vector<float> AudioDevice::Render(int frames) {
  // Interleaved left and right, so 480 frames take 960 floats. Starting from zeros means each
  // early return yields silence of the requested length.
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2, 0.0F);
  if (_device == nullptr || _mode != Mode::Loopback || frames <= 0) return out;
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (render != nullptr) render(static_cast<ALCdevice*>(_device), out.data(), frames);
  return out;
}

}  // namespace ostov
