#pragma once
// What the engine builds that a frame of play cannot afford: a shader variant compiled, a mesh
// put on the GPU, a sound rendered from its recipe. A load builds them freely. Once a scene is in
// play each one stalls the frame it is built in, so from then on it is also counted apart and
// logged by name, for a test or a benchmark to catch.

#include <string_view>

namespace ostov {

enum class BuildKind { Shader, Mesh, Sound };

class BuildWatch {
 public:
  // Any thread. `what` names the thing for the log: a variant's program and keywords, a model's path.
  static void Built(BuildKind kind, std::string_view what);
  // In this process.
  static int Total(BuildKind kind);
  // Since play last began.
  static int InPlay(BuildKind kind);
  // The scene switch says when a scene's load is complete (true) and when the next one starts.
  static void SetPlaying(bool playing);
  static bool Playing();
};

}  // namespace ostov
