#pragma once
// Named shader programs and their variants. A program is registered as source (the
// engine's own at construction, content's later); each set of keywords compiles once, on
// first use, into its own variant.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ostov {

class Shader;

// The binding point of the per-camera uniform block "Frame".
inline constexpr int kFrameBlockBinding = 0;

class ShaderLibrary {
 public:
  // With the engine's own programs: "lit", "unlit", "sky", "lines", and the full-screen
  // "effect/copy", "effect/grade".
  ShaderLibrary();
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  // Registers (or replaces) a program. With `withFrame` the stages see the Frame block and
  // the shared lighting, fog and tone-curve functions.
  void Add(const std::string& name, std::string vertex, std::string fragment, bool withFrame = true);
  // A full-screen effect: only the fragment stage, which reads `u_source` at `v_uv`.
  void AddEffect(const std::string& name, std::string fragment);
  bool Has(const std::string& name) const;
  // Whether the program's source tests this keyword, so that a variant with it differs.
  bool Reads(const std::string& name, const std::string& keyword) const;

  // Needs a current context. Null when the program is unknown or does not compile; the
  // error is logged once per variant.
  const Shader* Get(const std::string& name, const std::vector<std::string>& keywords = {});

  // How many variants have been compiled so far: one built in the middle of play stalls a frame.
  int Compiled() const { return _compiled; }

  // The declarations every program with the Frame block sees, for writing new ones.
  static const std::string& FramePrelude();

 private:
  struct Program {
    std::string vertex;
    std::string fragment;
    bool withFrame = true;
    std::map<std::vector<std::string>, std::unique_ptr<Shader>> variants;
    std::set<std::vector<std::string>> failed;
    mutable std::map<std::string, bool> reads;  // keyword: found in the source
  };
  std::map<std::string, Program> _programs;
  int _compiled = 0;
};

}  // namespace ostov
