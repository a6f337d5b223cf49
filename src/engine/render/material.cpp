/*
 * Keeps a material's named values in short lists searched from the front, and hands them to a
 * shader at draw time. Setters replace an entry or append it and then raise the revision; getters
 * give the caller's fallback for a name that was not set. Colours are stored as vectors, so both
 * share one set of names. Apply comes last, with the shader already in use.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/gpu_assets.h"
#include "engine/render/shader.h"

namespace ostov {

namespace {

// Overwriting in place keeps a name unique within its list and keeps its position, which decides
// the order in which Apply hands out texture units.
template <typename V>
void Put(std::vector<std::pair<std::string, V>>& list, const std::string& name, V value) {
  for (auto& [n, v] : list) {
    if (n == name) {
      v = std::move(value);
      return;
    }
  }
  list.emplace_back(name, std::move(value));
}

// The pointer leads into the list, so it holds only until an entry is added there; the getters
// copy from it at once.
template <typename V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, const std::string& name) {
  for (const auto& [n, v] : list)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

void Material::SetFloat(const std::string& name, float value) {
  Put(_floats, name, value);
  ++_revision;
}

void Material::SetVector(const std::string& name, const Vec4& value) {
  Put(_vectors, name, value);
  ++_revision;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<TextureAsset> texture) {
  Put(_textures, name, std::move(texture));
  ++_revision;
}

float Material::GetFloat(const std::string& name, float fallback) const {
  const float* v = Find(_floats, name);
  return v != nullptr ? *v : fallback;
}

Vec4 Material::GetVector(const std::string& name, const Vec4& fallback) const {
  const Vec4* v = Find(_vectors, name);
  return v != nullptr ? *v : fallback;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  const Vec4* v = Find(_vectors, name);
  return v != nullptr ? Color(v->r, v->g, v->b, v->a) : fallback;
}

// Null means either that the name was not set or that it was set to a null texture; HasProperty is
// true in the second case.
const TextureAsset* Material::GetTexture(const std::string& name) const {
  const auto* t = Find(_textures, name);
  return t != nullptr ? t->get() : nullptr;
}

bool Material::HasProperty(const std::string& name) const {
  return Find(_floats, name) != nullptr || Find(_vectors, name) != nullptr || Find(_textures, name) != nullptr;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
  auto it = std::find(_keywords.begin(), _keywords.end(), keyword);
  if (on && it == _keywords.end()) {
    _keywords.push_back(keyword);
    // Sorted, so that one set of keywords gives one list: B then A, or A then B, both end as A, B.
    std::sort(_keywords.begin(), _keywords.end());
  } else if (!on && it != _keywords.end()) {
    _keywords.erase(it);
  }
  ++_revision;
}

bool Material::HasKeyword(const std::string& keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

void Material::SetTag(const std::string& name, const std::string& value) {
  Put(_tags, name, value);
  ++_revision;
}

std::string Material::Tag(const std::string& name) const {
  const std::string* v = Find(_tags, name);
  return v != nullptr ? *v : std::string();
}

// A float is spread over all four components. Skipped textures use up no unit: from unit 1, three
// textures of which the shader lacks the second take 1 and 2, and 3 is returned.
int Material::Apply(const Shader& program, int unit) const {
  for (const auto& [name, value] : _floats) program.SetProperty(name, Vec4(value));
  for (const auto& [name, value] : _vectors) program.SetProperty(name, value);
  // Textures first made here are made before any is bound: making one binds it where the
  // last was bound.
  for (const auto& [name, texture] : _textures)
    if (texture != nullptr && program.Has(name)) texture->Gpu();
  for (const auto& [name, texture] : _textures) {
    if (texture == nullptr || !program.Has(name)) continue;
    texture->Gpu().Bind(unit);
    program.SetInt(name, unit);
    ++unit;
  }
  return unit;
}

}  // namespace ostov
