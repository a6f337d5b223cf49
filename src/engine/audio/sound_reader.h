#pragma once
// Reads a sound recipe from its YAML file. A recipe looks like this:
//
//   length: 0.6            # seconds
//   seed: 4                # the chance that shapes its noise and repeats
//   pitch: 1.0             # scales every frequency (optional)
//   peak: 0.8              # the loudest sample (optional)
//   loop: false            # the end joins the start seamlessly (optional)
//   extends: sounds/steps/grass_1   # starts from another recipe; keys here replace its keys
//   layers:
//     - source: pink       # white, pink, brown, sine, square, saw, triangle, impulse
//       frequency: [[0, 900], [0.2, 300]]   # a number, or points (s, Hz)
//       density: 0.1       # noise only: sparse crackle below 1
//       vibrato: [6, 0.02] # rate Hz, depth as a fraction
//       start: 0.01
//       length: 0.3
//       gain: 0.7
//       envelope: {attack: 0.002, hold: 0, decay: 0.2, sustain: 0, release: 0.01}   # or points (s, level)
//       filters: [{lowpass: 3000, q: 0.7}, {bandpass: 800, q: 4}, {peak: 200, q: 1, gain: 6}, {highpass: 80}]
//       modes: [[1200, 0.8, 1], [2730, 0.5, 0.6]]   # resonators: Hz, s to fall 60 dB, gain
//       dry: 0.2
//       drive: 1.5
//       echo: {time: 0.3, feedback: 0.3, mix: 0.4}
//       repeat: {count: 3, every: 0.2, jitter: 0.02, pitch: 0.05, gain: 0.1}
//   filters: [...]         # over the whole mix
//   echo: {...}

#include <functional>
#include <string>

#include "engine/audio/sound_recipe.h"
#include "engine/content/data.h"

namespace ostov {

// Finds the data of the recipe that `extends` names; throws ContentError when there is none.
using RecipeLookup = std::function<DataNode(const std::string& path, const DataNode& usedAt)>;

// Throws ContentError, naming file and line, at an unknown key or a wrong value.
SoundRecipe ReadSoundRecipe(const DataNode& data, const std::string& name, const RecipeLookup& lookup = {});

}  // namespace ostov
