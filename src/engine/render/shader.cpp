#include "engine/render/shader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <regex>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace ostov {

namespace {

std::string Assemble(const std::string& body, const std::vector<std::string>& defines) {
  std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  for (const auto& d : defines) text += "#define " + d + "\n";
  text += "#line 1\n";
  text += body;
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each compiler message ("0:12(5): error: ...") is followed by the source line it names.
std::string Annotate(const std::string& log, const std::string& body) {
  static const std::regex kLineRef(R"(^\s*(?:ERROR:\s*)?\d+:(\d+)(?:\(\d+\))?:)");
  const auto source = Lines(body);
  std::string out;
  for (const auto& message : Lines(log)) {
    if (message.empty()) continue;
    out += "  " + message + "\n";
    std::smatch m;
    if (std::regex_search(message, m, kLineRef)) {
      const int line = std::stoi(m[1].str());
      if (line >= 1 && line <= int(source.size())) out += fmt::format("    {:4} | {}\n", line, source[line - 1]);
    }
  }
  return out;
}

GlObject CompileStage(GLenum stage, const std::string& body, const ShaderSource& source, std::string& error) {
  GlObject shader(glCreateShader(stage), [](std::uint32_t n) { glDeleteShader(n); });
  const std::string text = Assemble(body, source.defines);
  const char* ptr = text.c_str();
  glShaderSource(shader.Name(), 1, &ptr, nullptr);
  glCompileShader(shader.Name());
  GLint ok = 0;
  glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader.Name(), GL_INFO_LOG_LENGTH, &length);
  std::string log(std::size_t(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader.Name(), length, nullptr, log.data());
  error = fmt::format("shader \"{}\": the {} stage does not compile:\n{}", source.name,
                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", Annotate(log.c_str(), body));
  return {};
}

}  // namespace

std::unique_ptr<Shader> Shader::Compile(const ShaderSource& source, std::string* errorOut) {
  std::string error;
  auto report = [&]() -> std::unique_ptr<Shader> {
    if (errorOut != nullptr) {
      *errorOut = error;
    } else {
      Log::Error("{}", error);
    }
    return nullptr;
  };
  GlObject vs = CompileStage(GL_VERTEX_SHADER, source.vertex, source, error);
  if (!vs) return report();
  GlObject fs = CompileStage(GL_FRAGMENT_SHADER, source.fragment, source, error);
  if (!fs) return report();

  GlObject program(glCreateProgram(), [](std::uint32_t n) { glDeleteProgram(n); });
  glAttachShader(program.Name(), vs.Name());
  glAttachShader(program.Name(), fs.Name());
  glLinkProgram(program.Name());
  GLint ok = 0;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program.Name(), GL_INFO_LOG_LENGTH, &length);
    std::string log(std::size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program.Name(), length, nullptr, log.data());
    error = fmt::format("shader \"{}\" does not link:\n  {}", source.name, log.c_str());
    return report();
  }
  glDetachShader(program.Name(), vs.Name());
  glDetachShader(program.Name(), fs.Name());

  auto shader = std::make_unique<Shader>(Key{});
  shader->_name = source.name;
  shader->_program = std::move(program);
  return shader;
}

void Shader::Use() const { glUseProgram(_program.Name()); }

int Shader::Location(const std::string& uniform) const {
  auto it = _locations.find(uniform);
  if (it != _locations.end()) return it->second;
  const int location = glGetUniformLocation(_program.Name(), uniform.c_str());
  _locations.emplace(uniform, location);
  return location;
}

void Shader::SetInt(const std::string& u, int v) const { glUniform1i(Location(u), v); }
void Shader::SetFloat(const std::string& u, float v) const { glUniform1f(Location(u), v); }
void Shader::SetVec2(const std::string& u, const Vec2& v) const { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::SetVec3(const std::string& u, const Vec3& v) const { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::SetVec4(const std::string& u, const Vec4& v) const { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void Shader::SetMat3(const std::string& u, const glm::mat3& v) const {
  glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::SetMat4(const std::string& u, const Mat4& v) const {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::SetMat4Array(const std::string& u, std::span<const Mat4> v) const {
  if (!v.empty()) glUniformMatrix4fv(Location(u), GLsizei(v.size()), GL_FALSE, glm::value_ptr(v[0]));
}
void Shader::SetVec4Array(const std::string& u, std::span<const Vec4> v) const {
  if (!v.empty()) glUniform4fv(Location(u), GLsizei(v.size()), glm::value_ptr(v[0]));
}

}  // namespace ostov
