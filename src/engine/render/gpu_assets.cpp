/*
 * Holds meshes and pictures in CPU memory and makes their GL objects on the first call to Gpu or
 * Target. Those calls are const and fill mutable caches, so later calls return the same object.
 * Uploading may drop the CPU copy.
 */
#include "engine/render/gpu_assets.h"

#include "engine/base/build_watch.h"
#include "engine/render/mesh.h"

namespace ostov {

MeshAsset::MeshAsset(MeshData data, std::string name)
    : name(std::move(name)), _data(std::move(data)), _bounds(_data.ComputeBounds()) {}

MeshAsset::~MeshAsset() = default;

const Mesh& MeshAsset::Gpu() const {
  if (_gpu == nullptr) {
    // Asking the other asset for its mesh uploads that one first if needed, so the shared index
    // list exists before this mesh refers to it.
    _gpu = indicesOf != nullptr ? std::make_unique<Mesh>(_data, indicesOf->Gpu()) : std::make_unique<Mesh>(_data);
    ++_uploads;
    BuildWatch::Built(BuildKind::Mesh, name);
    if (!keepData) _data = MeshData{};
  }
  return *_gpu;
}

// Before the first upload this only swaps the CPU data, which Gpu will use later. After it, the
// existing mesh is updated and the data is kept only if keepData is set.
void MeshAsset::Replace(MeshData data) {
  _bounds = data.ComputeBounds();
  if (_gpu != nullptr) {
    _gpu->Update(data);
    if (!keepData) return;
  }
  _data = std::move(data);
}

TextureAsset::TextureAsset(Image image, const TextureOptions& options)
    : _width(image.Width()), _height(image.Height()), _options(options) {
  if (options.alphaOnly && !image.Empty()) {
    _alpha = image.Alpha();
  } else {
    _image = std::move(image);
    // Clears the flag for an empty image too, so that Gpu takes the _image branch and not the
    // unfilled _alpha.
    _options.alphaOnly = false;
  }
}

TextureAsset::TextureAsset(std::shared_ptr<const Texture> texture) : _gpu(std::move(texture)) {}

TextureAsset::TextureAsset(std::shared_ptr<const RenderTexture> picture) : _drawnInto(std::move(picture)) {}

TextureAsset::~TextureAsset() = default;

int TextureAsset::Width() const {
  if (_drawnInto != nullptr) return _drawnInto->Width();
  return _gpu != nullptr ? _gpu->Width() : _width;
}
int TextureAsset::Height() const {
  if (_drawnInto != nullptr) return _drawnInto->Height();
  return _gpu != nullptr ? _gpu->Height() : _height;
}

const Texture& TextureAsset::Gpu() const {
  if (_gpu == nullptr && _drawnInto != nullptr)
    _gpu = std::shared_ptr<const Texture>(_drawnInto, _drawnInto->Target().ColorTexture());
  if (_gpu == nullptr) {
    if (_options.alphaOnly) {
      _gpu = std::make_shared<Texture>(_width, _height, _alpha.data(), _options);
    } else {
      _gpu = std::make_shared<Texture>(_image, _options);
    }
    // Nothing reads a picture back once it is on the GPU; a reticle's alone is 16 MB.
    _image = Image();
    _alpha = {};
  }
  return *_gpu;
}

RenderTexture::RenderTexture(int width, int height, const RenderTargetOptions& options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {}

const RenderTarget& RenderTexture::Target() const {
  if (_target == nullptr) _target = std::make_shared<RenderTarget>(_width, _height, _options);
  return *_target;
}

std::shared_ptr<TextureAsset> RenderTexture::AsTexture() const {
  if (_texture == nullptr) {
    // The picture belongs to the target; the asset keeps the target alive while it is shown.
    const RenderTarget& target = Target();
    // The pointer shares ownership of the target, not of this RenderTexture, which itself holds
    // _texture; owning it back would form a cycle that is never freed.
    _texture = std::make_shared<TextureAsset>(std::shared_ptr<const Texture>(_target, target.ColorTexture()));
  }
  return _texture;
}

}  // namespace ostov
