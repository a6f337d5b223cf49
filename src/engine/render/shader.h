#pragma once
// A GPU program from GLSL ES 3.00 sources. The sources carry no #version line: the
// compiler adds it, then the defines and the prelude, then resets line numbers, so errors
// point into the file as written.

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl_object.h"

namespace ostov {

struct ShaderSource {
  std::string name;                  // shown in error messages, e.g. "lit" or a content path
  std::string vertex;                // GLSL ES 3.00, without #version
  std::string fragment;              // GLSL ES 3.00, without #version
  std::vector<std::string> defines;  // "NAME" or "NAME VALUE", one #define each
  // Shared declarations and functions put before both stages (uniform blocks, fog, tone curve).
  // Compiler messages about them name source string 1; the stages themselves are string 0.
  std::string prelude;
};

class Shader {
 public:
  // Compiles and links. On failure returns nothing and puts a readable report in `error`
  // (program name, stage, each compiler line followed by the source line it names).
  static std::unique_ptr<Shader> Compile(const ShaderSource& source, std::string* error = nullptr);

  std::uint32_t Program() const { return _program.Name(); }
  const std::string& Name() const { return _name; }

  // Makes this the current program; the setters below act on the current program.
  void Use() const;
  // -1 when the program has no such uniform (the driver removes unused ones).
  int Location(const std::string& uniform) const;
  bool Has(const std::string& uniform) const { return Location(uniform) >= 0; }

  void SetInt(const std::string& uniform, int value) const;
  void SetFloat(const std::string& uniform, float value) const;
  void SetVec2(const std::string& uniform, const Vec2& value) const;
  void SetVec3(const std::string& uniform, const Vec3& value) const;
  void SetVec4(const std::string& uniform, const Vec4& value) const;
  void SetMat3(const std::string& uniform, const glm::mat3& value) const;
  void SetMat4(const std::string& uniform, const Mat4& value) const;
  void SetMat4Array(const std::string& uniform, std::span<const Mat4> values) const;
  void SetVec4Array(const std::string& uniform, std::span<const Vec4> values) const;
  // Sets a float, int, vec2, vec3 or vec4 uniform from the first components of `value`, as
  // the uniform's declared type needs (material properties do not know the shader's types).
  void SetProperty(const std::string& uniform, const Vec4& value) const;
  // The program's 2D texture samplers, by name.
  const std::vector<std::string>& Samplers() const { return _samplers; }
  // Ties a uniform block of this program to a binding point; false when it has no such block.
  bool BindBlock(const std::string& block, int binding) const;

 private:
  struct Key {};

 public:
  explicit Shader(Key) {}

 private:
  std::string _name;
  GlObject _program;
  mutable std::unordered_map<std::string, int> _locations;
  std::unordered_map<std::string, std::uint32_t> _types;  // uniform name to its GL type
  std::vector<std::string> _samplers;
};

}  // namespace ostov
