#pragma once
// Art that lives on the CPU until it is first drawn. Scenes, recipes and the simulation make
// and hold these with no GL context; the renderer uploads them when it needs them.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/assets/mesh_data.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace ostov {

class Mesh;
class RenderTexture;

class MeshAsset {
 public:
  explicit MeshAsset(MeshData data, std::string name = {});
  ~MeshAsset();
  const MeshData& Data() const { return _data; }
  // What the log calls it: a model's path, or what made it.
  std::string name;
  // Per part, the path of the material a model file gave it, or empty.
  std::vector<std::string> partMaterials;
  // False drops the CPU copy once it is uploaded, for art that nothing reads back (the
  // ground's chunks); Data() is empty after that.
  bool keepData = true;
  // Drawn by that mesh's index list (the same triangles between other points) instead of one of
  // its own: its data's indices are left empty.
  std::shared_ptr<const MeshAsset> indicesOf;
  // A plainer mesh of the same parts, drawn instead of this one where the object lies at least
  // `plainFrom` metres off (over the magnification) at its own scale of 1. None: no other level.
  std::shared_ptr<const MeshAsset> plain;
  float plainFrom = std::numeric_limits<float>::infinity();
  const Bounds& LocalBounds() const { return _bounds; }
  // New geometry for the same asset: once uploaded, it goes into the buffers it has.
  void Replace(MeshData data);
  // Needs a current context; made on first use.
  const Mesh& Gpu() const;
  // Meshes uploaded so far in this process: one uploaded in the middle of play stalls a frame.
  static int Uploads() { return _uploads; }

 private:
  static inline int _uploads = 0;
  mutable MeshData _data;
  Bounds _bounds;
  mutable std::unique_ptr<Mesh> _gpu;
};

class TextureAsset {
 public:
  explicit TextureAsset(Image image, const TextureOptions& options = {});
  // A texture already on the GPU (a render target's picture): shared, not copied.
  explicit TextureAsset(std::shared_ptr<const Texture> texture);
  // What cameras draw into `picture`, its target made on first use.
  explicit TextureAsset(std::shared_ptr<const RenderTexture> picture);
  ~TextureAsset();

  int Width() const;
  int Height() const;
  // Needs a current context; uploaded on first use.
  const Texture& Gpu() const;

 private:
  mutable Image _image;  // dropped once uploaded
  // With the options' alphaOnly, the picture's alpha in place of the image, until uploaded.
  mutable std::vector<std::uint8_t> _alpha;
  int _width = 0;
  int _height = 0;
  TextureOptions _options;
  std::shared_ptr<const RenderTexture> _drawnInto;
  mutable std::shared_ptr<const Texture> _gpu;
};

// A picture that cameras draw into and materials show (a scope's display, a mirror).
class RenderTexture {
 public:
  RenderTexture(int width, int height, const RenderTargetOptions& options = {});
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Needs a current context; made on first use.
  const RenderTarget& Target() const;
  // The target's colour, for a material.
  std::shared_ptr<TextureAsset> AsTexture() const;

 private:
  int _width;
  int _height;
  RenderTargetOptions _options;
  mutable std::shared_ptr<RenderTarget> _target;
  mutable std::shared_ptr<TextureAsset> _texture;
};

}  // namespace ostov
