/*
 * Turns GLSL sources into a linked program and sets its uniforms. Compile builds the vertex stage,
 * then the fragment stage, links them, and reads the active uniforms into a table of types and a
 * list of 2D samplers. A failure on the way ends in one report, which goes to the caller's string
 * or, without one, to the log. The setters find a uniform by name through a cache of locations and
 * write to whichever program is current, so Use has to come first.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <regex>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace ostov {

namespace {

std::string Assemble(const std::string& body, const ShaderSource& source, GLenum stage) {
  // GLSL ES accepts #version only at the very start, so it leads the text and the defines come
  // after it.
  std::string text =
      "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
  text += stage == GL_VERTEX_SHADER ? "#define VERTEX_STAGE\n" : "#define FRAGMENT_STAGE\n";
  for (const auto& d : source.defines) text += "#define " + d + "\n";
  if (!source.prelude.empty()) {
    text += "#line 1 1\n";
    text += source.prelude;
    text += "\n";
  }
  text += "#line 1 0\n";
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
  // "<source string>:<line>": the file as written is string 0; included chunks count from 1.
  static const std::regex kLineRef(R"(^\s*(?:ERROR:\s*)?0:(\d+)(?:\(\d+\))?:)");
  const auto source = Lines(body);
  std::string out;
  for (const auto& message : Lines(log)) {
    if (message.empty()) continue;
    out += "  " + message + "\n";
    std::smatch m;
    // Messages about the prelude start with "1:" and do not match, so they stand without a source
    // line.
    if (std::regex_search(message, m, kLineRef)) {
      const int line = std::stoi(m[1].str());
      // Compiler lines count from 1 and the vector from 0: "0:12(5):" shows source[11]. A number
      // outside the body adds nothing.
      if (line >= 1 && line <= int(source.size())) out += fmt::format("    {:4} | {}\n", line, source[line - 1]);
    }
  }
  return out;
}

// Returns an empty object on failure, with the report in `error`. The body is passed on its own
// because the two stages share the rest of `source`, and because Annotate needs the text as
// written, not as assembled.
GlObject CompileStage(GLenum stage, const std::string& body, const ShaderSource& source, std::string& error) {
  GlObject shader(glCreateShader(stage), [](std::uint32_t n) { glDeleteShader(n); });
  const std::string text = Assemble(body, source, stage);
  const char* ptr = text.c_str();
  glShaderSource(shader.Name(), 1, &ptr, nullptr);
  glCompileShader(shader.Name());
  GLint ok = 0;
  glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader.Name(), GL_INFO_LOG_LENGTH, &length);
  // The length GL gives counts the closing null, while `written` does not, so the resize below
  // trims it. With no log at all the buffer still has one byte, and the text ends up empty.
  std::string log(std::size_t(std::max(length, 1)), '\0');
  GLsizei written = 0;
  glGetShaderInfoLog(shader.Name(), length, &written, log.data());
  log.resize(std::size_t(std::max(written, 0)));
  error = fmt::format("shader \"{}\": the {} stage does not compile:\n{}", source.name,
                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", Annotate(log, body));
  return {};
}

}  // namespace

std::unique_ptr<Shader> Shader::Compile(const ShaderSource& source, std::string* errorOut) {
  std::string error;
  // Captures by reference, so it sees whatever text the failing step has put in `error` by the
  // time it is called.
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
  // A linked program no longer needs its stages. While attached, a deleted shader object lives on
  // until the program goes; detached, both are freed once their handles delete them.
  glDetachShader(program.Name(), vs.Name());
  glDetachShader(program.Name(), fs.Name());

  // make_unique needs a public constructor; the private Key is what Compile passes to get through
  // it.
  auto shader = std::make_unique<Shader>(Key{});
  shader->_name = source.name;
  GLint count = 0;
  glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.Name(), GLuint(i), sizeof(name), nullptr, &size, &type, name);
    std::string uniform = name;
    // GL lists an array under its first element, "name[0]"; cut to "name", it matches what callers
    // pass to the setters.
    if (const auto bracket = uniform.find('['); bracket != std::string::npos) uniform.resize(bracket);
    shader->_types[uniform] = type;
    // Shadow, cube and other sampler types get an entry in the type table but stay off this list.
    if (type == GL_SAMPLER_2D) shader->_samplers.push_back(uniform);
  }
  shader->_program = std::move(program);
  return shader;
}

void Shader::Use() const { glUseProgram(_program.Name()); }

// A missing uniform's -1 is cached too, so the driver is asked once for each name. GL ignores
// writes to location -1, so setting an absent uniform does nothing.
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
// Both glm and GL store matrices column by column, hence no transpose here or in the setters
// below.
void Shader::SetMat3(const std::string& u, const glm::mat3& v) const {
  glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::SetMat4(const std::string& u, const Mat4& v) const {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::SetMat4Array(const std::string& u, std::span<const Mat4> v) const {
  // An empty span has no first element to point at; the uniform then keeps its earlier values.
  if (!v.empty()) glUniformMatrix4fv(Location(u), GLsizei(v.size()), GL_FALSE, glm::value_ptr(v[0]));
}
void Shader::SetProperty(const std::string& u, const Vec4& v) const {
  const auto it = _types.find(u);
  // A property the program does not use is skipped without an error.
  if (it == _types.end()) return;
  const int location = Location(u);
  switch (it->second) {
    case GL_FLOAT:
      glUniform1f(location, v.x);
      break;
    case GL_FLOAT_VEC2:
      glUniform2f(location, v.x, v.y);
      break;
    case GL_FLOAT_VEC3:
      glUniform3f(location, v.x, v.y, v.z);
      break;
    case GL_FLOAT_VEC4:
      glUniform4f(location, v.x, v.y, v.z, v.w);
      break;
    case GL_INT:
    case GL_BOOL:
      // The fraction is dropped: 2.7 sets 2, and 0.5 sets a bool to false.
      glUniform1i(location, int(v.x));
      break;
    // Matrices, samplers and integer vectors are left as they were.
    default:
      break;
  }
}

// The binding is part of the program's own state, so the program need not be current and one call
// after linking lasts.
bool Shader::BindBlock(const std::string& block, int binding) const {
  const GLuint index = glGetUniformBlockIndex(_program.Name(), block.c_str());
  if (index == GL_INVALID_INDEX) return false;
  glUniformBlockBinding(_program.Name(), index, GLuint(binding));
  return true;
}

void Shader::SetVec4Array(const std::string& u, std::span<const Vec4> v) const {
  if (!v.empty()) glUniform4fv(Location(u), GLsizei(v.size()), glm::value_ptr(v[0]));
}

}  // namespace ostov
