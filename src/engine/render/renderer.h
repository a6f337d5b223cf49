#pragma once
// The forward renderer: draws a RenderScene through cameras, lowest depth first. Per camera:
// the sun's shadow map, then each depth slice (far, then near) with solid things front to
// back, the sky, see-through things back to front and lines; then, where the quality asks for
// it, the smoothing of its stair-stepped edges, and the camera's full-screen effects.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/frustum.h"
#include "engine/render/pass_clock.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"

namespace ostov {

struct CameraView;
class GpuBuffer;
class InstanceBuffer;
class Material;
class MaterialEffect;
class Mesh;
class RenderTarget;
class Shader;
class ShaderLibrary;
class SpareMeshes;
class Texture;
class VertexArray;

// Where cameras without a target draw: the window (target null, with its size) or, headless,
// a render target standing in for it.
struct Screen {
  const RenderTarget* target = nullptr;
  int width = 0;
  int height = 0;
};

struct RenderStats {
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int cameras = 0;
  int itemsDrawn = 0;  // after culling, over all cameras and slices
  int itemsCulled = 0;
};

class Renderer {
 public:
  Renderer(Device& device, ShaderLibrary& shaders);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetQuality(const QualitySettings& quality) { _quality = quality; }
  const QualitySettings& Quality() const { return _quality; }

  void Render(const RenderScene& scene, std::span<const CameraView* const> cameras, const Screen& screen);
  void Render(const RenderScene& scene, const CameraView& camera, const Screen& screen) {
    const CameraView* one[] = {&camera};
    Render(scene, one, screen);
  }
  // Spreads `source`'s picture, filtered, over the whole of what drawing goes to (the world drawn
  // at a lower resolution, over the screen). The scissor is left off.
  void Stretch(const RenderTarget& source);
  // What the last Render cost.
  const RenderStats& Stats() const { return _stats; }
  // Builds the shader variants that drawing with `material` asks for (alone, as copies of one
  // mesh where `copies` and not skinned, from an instance buffer where `instanced`, and casting
  // shadows where it does), so that none is built in play. Transparent things are drawn one by
  // one, back to front, and cast no shadow: only an instance buffer draws them as copies.
  void Prepare(const Material& material, bool skinned, bool castsShadows, bool copies = true, bool instanced = false);
  // The variant that drawing `material` on single items (not copies, casting no shadow) asks for.
  void PrepareSingle(const Material& material);
  // A way a camera of the scene shades (a thermal picture's replacement program, lighting of its
  // own): from now on Prepare builds the variants for it as well. Sources prepare again when
  // the generation changes.
  void PrepareAlso(const CameraView& view);
  // The sky's variants, plain and as each prepared way of shading draws it; null: the default sky.
  void PrepareSky(const Material* sky);
  // The renderer's own programs that only some views draw with (a scope's round mask, lines).
  void PrepareOwnPrograms();
  // Back to the quality level's own shading alone, for the next scene.
  void ClearPreparedViews();
  int PrepareGeneration() const { return _prepareGeneration; }

  ShaderLibrary& Shaders() { return _shaders; }
  // Time per pass, when asked for: the sun's map, each depth slice and the effects of every camera.
  PassClock& Clock() { return _clock; }
  // Meshes on the GPU for geometry made in play; sources hold it weakly, as it goes with the renderer.
  const std::shared_ptr<SpareMeshes>& Spares() const { return _spares; }

 private:
  struct Slice {
    float near;
    float far;
  };
  static constexpr int kMaxPointLights = 4;
  struct Pass {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    float magnification = 1;
    bool closeLook = false;       // the view's; see CameraView::closeLook
    float groundDetailScale = 1;  // the view's; see CameraView::groundDetailScale
    std::uint32_t mask = ~0U;
    Frustum frustum{Mat4(1)};
    bool shadows = false;
    bool casterPass = false;
    // In the sun's pass: the view that receives the shadows, and how far a caster's shadow
    // travels (metres, along the sunlight); casters whose shadow cannot reach the view are left out.
    std::optional<Frustum> receivers;
    Vec3 casterSweep{0};
    float receiverMargin = 0;      // metres
    bool fog = true;               // the haze is drawn
    const void* source = nullptr;  // what made the view, for items meant for one view alone
  };
  struct DrawEntry {
    const RenderItem* item = nullptr;
    const Material* material = nullptr;  // the item's, or the stand-in its distance picks
    const Shader* shader = nullptr;
    float distance = 0;
    // Solid things: the nearest distance of the entries that share its program and material,
    // then of those that share its mesh as well; groups are drawn nearest first.
    float groupNear = 0;
    float meshNear = 0;
    std::array<std::uint8_t, kMaxPointLights> lights{};
    int lightCount = 0;
    bool heat = false;  // drawn as heat, in a view with a replacement program
    // Instanced items: the runs of visible cells, in _runs; items drawn by their mesh's clusters
    // (`clustered`): the runs of indices of the clusters in view.
    int firstRun = 0;
    int runCount = 0;
    bool clustered = false;
  };
  struct InstanceRun {
    int first;  // instances, or indices
    int count;
  };

  void RenderCamera(const RenderScene& scene, const CameraView& camera, const Screen& screen);
  // A still camera's picture, drawn again when it changed, laid over its viewport; false when
  // the camera cannot be drawn so (it is then drawn as any other).
  bool DrawStill(const RenderScene& scene, const CameraView& camera, const Screen& screen, const PixelRect& viewport,
                 float aspect);
  // A close-up camera's things, drawn multisampled over the part of the viewport they cover;
  // false when the camera cannot be drawn so.
  bool DrawCloseUp(const RenderScene& scene, const CameraView& camera, const Screen& screen, const PixelRect& viewport,
                   float aspect);
  // Lays a picture drawn over a clear one, its colours weighed by their cover, over the viewport.
  void LayOver(const Shader& copy, const RenderTarget& picture);
  // The camera's shadows, slices and effects, into `viewport` of where it draws.
  void DrawView(const RenderScene& scene, const CameraView& camera, const Screen& screen, const PixelRect& viewport,
                float aspect);
  bool RenderShadowMap(const RenderScene& scene, const CameraView& camera, float aspect, float magnification,
                       int viewportHeight);
  // What a slice does about the sky: nothing, draw it where nothing was drawn, mark in the
  // stencil what it covers, or draw it where neither it nor a marking slice drew.
  enum class SkyStep { None, Draw, Mark, DrawUnmarked };
  void DrawSlice(const RenderScene& scene, const CameraView& camera, const Pass& pass, SkyStep sky);
  void Collect(const RenderScene& scene, const Pass& pass, bool shadowCasters, std::vector<DrawEntry>& out);
  // Fills `e` with the runs of the clusters of the item's parts that `inView` passes; false when
  // none does.
  template <typename InView>
  bool ClustersInView(const RenderItem& item, const Mesh& mesh, const InView& inView, DrawEntry& e);
  static void SortNearFirst(std::vector<DrawEntry>::iterator begin, std::vector<DrawEntry>::iterator end);
  // With `batch`, neighbouring copies of one mesh and material are drawn in one call.
  void DrawEntries(const RenderScene& scene, const Pass& pass, std::span<const DrawEntry> entries, bool shadowPass,
                   bool batch);
  // False when the material has no instanced variant; nothing is drawn then.
  bool DrawCopies(std::span<const DrawEntry> entries, const Material& material, bool shadowPass);
  void DrawLines(const RenderScene& scene, const Pass& pass);
  // Fills the depth of the viewport outside a round field of `radius` pixels at the near plane;
  // with `black`, paints it black instead and leaves the depth as it is.
  void MaskOutside(const PixelRect& viewport, float radius, bool black = false);
  void UploadFrame(const RenderScene& scene, const Pass& pass);
  // Whether the camera's picture has its edges smoothed after drawing.
  bool SmoothsEdges(const CameraView& camera) const;
  // The camera's effects, after the smoothing of its edges with `smooth`, from the first
  // offscreen picture to the destination; with `field`, only that part of the destination is
  // drawn and the rest of the viewport painted black.
  void ApplyEffects(const CameraView& camera, const Screen& screen, const PixelRect& viewport, float seconds,
                    bool smooth, const std::optional<PixelRect>& field);
  // The program that draws `material` in the camera being drawn; `heat` tells whether it writes
  // heat there (the camera's replacement program, or the material's own in its variant REPLACED).
  const Shader* Variant(const Material& material, bool instanced, bool skinned, bool shadowCaster,
                        bool* heat = nullptr);
  void MarkMaterial(const Material& material);
  const CameraView* _camera = nullptr;  // the camera being drawn
  // Whether the camera being drawn (or, between cameras, the quality level) has the richer lighting.
  bool RichLighting() const;
  void BindDestination(const CameraView& camera, const Screen& screen, const PixelRect& viewport);

  Device& _device;
  ShaderLibrary& _shaders;
  QualitySettings _quality;
  RenderStats _stats;
  PassClock _clock;
  std::string _passName;  // what the clock books the pass being drawn to

  std::shared_ptr<SpareMeshes> _spares;
  std::vector<CameraView> _preparedViews;  // only their shading settings matter
  int _prepareGeneration = 0;
  std::unique_ptr<Material> _defaultMaterial;
  std::unique_ptr<Material> _skyMaterial;
  std::unique_ptr<Texture> _white;
  std::unique_ptr<GpuBuffer> _frameBuffer;  // the Frame uniform block
  std::unique_ptr<GpuBuffer> _lineBuffer;
  std::unique_ptr<VertexArray> _lineArray;

  std::unique_ptr<RenderTarget> _shadowMap;
  std::unique_ptr<RenderTarget> _noShadow;  // a 1 x 1 map that shadows nothing
  Mat4 _shadowMatrix{1};
  float _shadowTexel = 0;
  float _shadowNormalOffset = 0;
  float _shadowDepthBias = 0;
  float _casterMinSize = 0;   // metres: smaller casters are left out of the sun's map
  float _casterMinAngle = 0;  // radians: so are those that look smaller than this from the eye
  bool _shadowActive = false;

  std::unique_ptr<RenderTarget> _effectTargets[2];
  std::unique_ptr<MaterialEffect> _smoothEdges;  // made when first needed
  std::unique_ptr<MaterialEffect> _plainCopy;    // made when first needed
  std::unique_ptr<RenderTarget> _closeUp;        // kept between frames, grown and shrunk in steps
  int _closeUpSamples = 0;                       // what it was made for
  // The pictures of still cameras, with what each was drawn from: exact identities, and numbers
  // compared with a tolerance (projections, and the items' places in the view).
  struct StillPicture {
    const void* source = nullptr;
    std::string name;
    std::unique_ptr<RenderTarget> target;
    std::vector<std::uintptr_t> ids;
    std::vector<float> numbers;
    std::uint64_t used = 0;  // the frame it was last laid over
  };
  static constexpr std::size_t kStillPictures = 2;  // at most: the oldest makes room
  std::vector<StillPicture> _stills;
  std::uint64_t _frameNumber = 0;
  std::vector<DrawEntry> _entries;
  std::vector<InstanceRun> _runs;
  std::vector<std::unique_ptr<InstanceBuffer>> _copies;  // this frame's copies of single meshes
  std::vector<Mat4> _boneRows;
};

}  // namespace ostov
