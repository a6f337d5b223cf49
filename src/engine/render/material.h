#pragma once
// A material: which shader draws a surface, the named properties it passes that shader
// (each becomes the uniform of the same name), keywords that pick the shader's variant,
// tags for replacement modes, and the fixed-function state it draws with.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/device.h"

namespace ostov {

class Shader;
class Texture;
class TextureAsset;

// Draw order within a camera: lower first. Opaque goes front to back, transparent back to front.
inline constexpr int kQueueOpaque = 2000;
inline constexpr int kQueueAlphaTest = 2450;
inline constexpr int kQueueTransparent = 3000;

class Material {
 public:
  explicit Material(std::string shaderName = "lit");

  std::string shader;  // a name in the shader library
  std::string name;    // as content calls it: the file's `name`, or the file's own name
  RenderState state;
  int queue = kQueueOpaque;

  void SetFloat(const std::string& name, float value);
  void SetVector(const std::string& name, const Vec4& value);
  void SetColor(const std::string& name, const Color& value) { SetVector(name, value.ToVec4()); }
  void SetTexture(const std::string& name, std::shared_ptr<TextureAsset> texture);
  float GetFloat(const std::string& name, float fallback = 0) const;
  Vec4 GetVector(const std::string& name, const Vec4& fallback = Vec4(0)) const;
  Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;
  const TextureAsset* GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

  // Keywords become #defines of the shader variant.
  void SetKeyword(const std::string& keyword, bool on);
  bool HasKeyword(const std::string& keyword) const;
  const std::vector<std::string>& Keywords() const { return _keywords; }

  // Free text tags, read by replacement modes (e.g. a thermal camera); empty when unset.
  void SetTag(const std::string& name, const std::string& value);
  std::string Tag(const std::string& name) const;

  bool Transparent() const { return queue >= kQueueTransparent; }
  // Sets the uniforms of this material on `shader` (already in use). Textures take units
  // from `firstUnit` up (and are uploaded if they were not yet). Returns the next free unit.
  int Apply(const Shader& shader, int firstUnit = 0) const;

  // Changes with every edit, so that caches know when to look again.
  std::uint64_t Revision() const { return _revision; }

 private:
  std::vector<std::pair<std::string, float>> _floats;
  std::vector<std::pair<std::string, Vec4>> _vectors;
  std::vector<std::pair<std::string, std::shared_ptr<TextureAsset>>> _textures;
  std::vector<std::string> _keywords;
  std::vector<std::pair<std::string, std::string>> _tags;
  std::uint64_t _revision = 0;
};

}  // namespace ostov
