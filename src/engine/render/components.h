#pragma once
// The renderer's scene components: cameras, lights, mesh renderers and full-screen effects.
// They only store what to draw; SceneRenderer reads them each frame, so they work (and the
// game plays) without any GL context.

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/render/camera_view.h"
#include "engine/render/image_effect.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

class Material;
class Mesh;
class MeshAsset;
class RenderTexture;
class Renderer;
class ShaderLibrary;
struct CameraView;
class World;
struct RenderItem;
struct RenderScene;

class Camera : public Component {
 public:
  OSTOV_COMPONENT(Camera)

  float FieldOfView = 60;           // vertical, degrees, 0.1..179
  float NearClip = 0.1F;            // metres
  float FarClip = 4000;             // metres
  float Depth = 0;                  // cameras draw in rising order of depth
  std::uint32_t CullingMask = ~0U;  // bit n: draws objects on layer n
  ClearMode Clear = ClearMode::Sky;
  Color Background = Color::Black();
  Vec4 Viewport{0, 0, 1, 1};  // x, y, width, height, 0..1 from the bottom-left corner
  // The part of Viewport that lies on the picture: a rectangle hanging over an edge draws,
  // with its own shape, in what is left of it.
  Vec4 VisibleViewport() const;
  bool Shadows = true;
  float DepthSplit = 300;                 // metres; see CameraView::depthSplit
  float Aperture = 0;                     // half heights of the view; see CameraView::aperture
  bool StillPicture = false;              // see CameraView::stillPicture
  int Samples = 1;                        // 1..4; see CameraView::samples
  std::shared_ptr<RenderTexture> Target;  // null: the screen
  // A replacement mode; see CameraView. Empty shader: off.
  std::string ReplacementShader;
  std::string ReplacementTag;
  bool ReplaceTaggedOnly = false;
  std::optional<bool> Fog;  // haze for this camera alone; none: the scene's setting
  // Richer lighting for this camera alone; none: the quality level's choice.
  std::optional<bool> RichLighting;
  bool CloseLook = false;       // see CameraView::closeLook
  float GroundDetailScale = 1;  // see CameraView::groundDetailScale

  // A projection set directly, instead of the one from the field of view (a scope's zoom).
  void SetProjection(const Mat4& projection) { _projection = projection; }
  void ResetProjection() { _projection.reset(); }
  bool HasProjection() const { return _projection.has_value(); }
  // The projection in use, for the aspect of the last picture drawn.
  Mat4 Projection() const;
  // Width / height of the last picture drawn (16:9 before the first).
  float Aspect() const { return _aspect; }
  void SetAspect(float aspect) { _aspect = aspect; }
  // Pictures this camera has drawn; the renderer counts them.
  int Renders() const { return _renders; }
  void CountRender() { ++_renders; }

  // What the renderer needs of this camera, from its object's place and its effects.
  CameraView MakeView() const;

  // The enabled camera on the first active object tagged "MainCamera", or null.
  static Camera* Main(const World& world);

  // The world direction (unit length) of the ray from the camera through a screen point (px, origin
  // top-left) of a screen of `screenSize` px, through this camera's viewport.
  Vec3 ScreenPointDirection(Vec2 point, Vec2 screenSize) const;

 private:
  std::optional<Mat4> _projection;
  float _aspect = 16.0F / 9.0F;
  int _renders = 0;
};

enum class LightType { Directional, Point };

// A directional light is the sun, shining along its object's forward (+z) axis. The first
// enabled one in the scene counts; point lights light what is within their range.
class Light : public Component {
 public:
  OSTOV_COMPONENT(Light)

  LightType Type = LightType::Directional;
  Color Tint = Color::White();
  float Intensity = 1;           // 0.. ; a clear midday sun is about 3
  float Range = 10;              // metres, point lights
  bool Shadows = true;           // directional lights
  float ShadowStrength = 0.85F;  // 0..1
  std::uint32_t Layers = ~0U;    // bit n: lights objects on layer n
};

// Anything that adds things to draw each frame. Landscapes, particles and the like derive
// from it and hand the renderer their own items.
class RenderSource : public Component {
 public:
  OSTOV_COMPONENT(RenderSource)
  virtual void Submit(RenderScene& scene) = 0;
  // Once it exists, active or not: builds ahead what drawing it will need, so that nothing is
  // built in the frame it first shows.
  virtual void Prepare(Renderer& /*renderer*/) {}
};

class MeshRenderer : public RenderSource {
 public:
  OSTOV_COMPONENT(MeshRenderer)

  std::shared_ptr<MeshAsset> Geometry;
  // One material per part of the mesh; the last serves any parts beyond. None: plain grey.
  std::vector<std::shared_ptr<Material>> Materials;
  // From content: a model file (kind "mesh") and a material file for every part (kind
  // "material"; empty: the materials the model names). Loaded when they change.
  std::string ModelPath;
  std::string MaterialPath;
  bool CastShadows = true;
  bool ReceiveShadows = true;
  // Drawn while distance / magnification is within [DetailMin, DetailMax) metres.
  float DetailMin = 0;
  float DetailMax = std::numeric_limits<float>::infinity();

  Material* GetMaterial(int index = 0) const;
  void Submit(RenderScene& scene) override;
  // Loads ModelPath and MaterialPath if they changed since the last time.
  void LoadFromContent();
  // Once, active or not: loads, uploads the mesh and builds the variants that drawing it needs.
  void Prepare(Renderer& renderer) override;

 protected:
  void Start() override { LoadFromContent(); }
  // Adds the mesh with these bones (empty for a rigid mesh) and world bounds: the model's own
  // near, its plain level (where it has one) from the distance where it takes over.
  void SubmitWith(RenderScene& scene, std::span<const Mat4> bones, const std::optional<Bounds>& bounds);

 private:
  // Adds `item` with `mesh`, one item a run of parts of one material, drawn within the range.
  void AddParts(RenderScene& scene, RenderItem item, const Mesh& mesh, float detailMin, float detailMax) const;
  std::string _loadedModel;
  std::string _loadedMaterial;
  int _preparedAt = -1;  // the renderer's prepare generation when last prepared
};

// A mesh bent by a skeleton: each bone is an object whose transform the animation moves.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  OSTOV_COMPONENT(SkinnedMeshRenderer)

  std::vector<Handle<Object>> Bones;
  // Per bone, from the mesh's space to the bone's space in the pose the mesh was made in.
  std::vector<Mat4> BindPoses;

  void Submit(RenderScene& scene) override;

 private:
  std::vector<Mat4> _matrices;  // kept alive for the frame that draws them
};

// A full-screen effect on the camera of its object, applied in component order while enabled.
class ImageEffectComponent : public Component, public ImageEffect {
 public:
  OSTOV_COMPONENT(ImageEffectComponent)
  // On or off, builds the programs it draws with, so that switching it on in play builds none.
  virtual void Prepare(ShaderLibrary& /*shaders*/) {}
  // What its camera draws differently while it is on (a replacement program), written into `view`.
  virtual void ViewWhileOn(CameraView& /*view*/) const {}
  // Whether it has anything to add to this view of its camera (a picture `aspect` wide to its
  // height). One that says no costs nothing: without effects the camera draws straight to its
  // destination.
  virtual bool DrawsIn(const CameraView& /*view*/, float /*aspect*/) { return true; }
};

void RegisterRender(TypeRegistry& registry);

}  // namespace ostov
