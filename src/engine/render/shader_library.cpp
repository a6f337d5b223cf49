/*
 * Keeps program sources by name and compiles a variant when a set of keywords is first asked for.
 * Get turns the keywords into a key, looks among the built variants, then among the failed ones,
 * and compiles only if neither has it. The library owns the shaders it hands out: registering a
 * name again destroys that program's variants, so pointers got before must not be used after.
 */
#include "engine/render/shader_library.h"

#include <algorithm>

#include "engine/base/build_watch.h"
#include "engine/base/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/optics_shaders.h"
#include "engine/render/shader.h"
#include "engine/render/sun_shafts.h"

namespace ostov {

ShaderLibrary::ShaderLibrary() {
  AddBuiltinShaders(*this);
  AddOpticsShaders(*this);
  AddSunShaftsShaders(*this);
}

ShaderLibrary::~ShaderLibrary() = default;

void ShaderLibrary::Add(const std::string& name, std::string vertex, std::string fragment, bool withFrame) {
  Program& p = _programs[name];
  p.vertex = std::move(vertex);
  p.fragment = std::move(fragment);
  p.withFrame = withFrame;
  // Everything worked out from the old source goes with it, failures included, so a corrected
  // program gets a new try.
  p.variants.clear();
  p.failed.clear();
  p.reads.clear();
}

void ShaderLibrary::AddEffect(const std::string& name, std::string fragment) {
  Add(name, EffectVertexSource(), std::move(fragment), true);
}

bool ShaderLibrary::Has(const std::string& name) const { return _programs.count(name) != 0; }

bool ShaderLibrary::Reads(const std::string& name, const std::string& keyword) const {
  auto it = _programs.find(name);
  if (it == _programs.end()) return false;
  const Program& p = it->second;
  // Each keyword is searched for once in the text of both stages, and the answer is kept until Add
  // replaces the source.
  auto [known, added] = p.reads.try_emplace(keyword, false);
  if (added)
    known->second = p.vertex.find(keyword) != std::string::npos || p.fragment.find(keyword) != std::string::npos;
  return known->second;
}

const Shader* ShaderLibrary::Get(const std::string& name, const std::vector<std::string>& keywords) {
  auto it = _programs.find(name);
  if (it == _programs.end()) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Error("no shader program named \"{}\"", name);
    return nullptr;
  }
  Program& p = it->second;
  // Order and repeats do not matter: {"B", "A", "B"} and {"A", "B"} both become {"A", "B"} and
  // share one variant.
  std::vector<std::string> key = keywords;
  std::sort(key.begin(), key.end());
  key.erase(std::unique(key.begin(), key.end()), key.end());
  if (auto v = p.variants.find(key); v != p.variants.end()) return v->second.get();
  // Without this a broken variant would be compiled and logged again at every call.
  if (p.failed.count(key) != 0) return nullptr;

  std::string variantName = name;
  for (const auto& k : key) variantName += " " + k;
  // No error string is passed, so Compile logs the failure itself.
  auto shader = Shader::Compile({.name = variantName,
                                 .vertex = p.vertex,
                                 .fragment = p.fragment,
                                 .defines = key,
                                 .prelude = p.withFrame ? FramePrelude() : std::string()});
  if (shader == nullptr) {
    p.failed.insert(key);
    return nullptr;
  }
  ++_compiled;
  BuildWatch::Built(BuildKind::Shader, variantName);
  shader->BindBlock("Frame", kFrameBlockBinding);
  // Taken before the owning pointer moves into the map; the shader itself stays where it is.
  const Shader* result = shader.get();
  p.variants.emplace(std::move(key), std::move(shader));
  return result;
}

const std::string& ShaderLibrary::FramePrelude() { return FramePreludeSource(); }

}  // namespace ostov
