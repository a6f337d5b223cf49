#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/buffer.h"
#include "engine/render/camera_view.h"
#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/spare_meshes.h"
#include "engine/render/texture.h"

namespace ostov {

namespace {

// The texture unit of the sun's shadow map; material textures start at 1, and 0 holds white.
constexpr int kShadowUnit = 15;
constexpr std::size_t kMaxBones = 60;
// Triangles of copies out of view worth drawing to save a call on a run of instances.
constexpr int kJoinedTriangles = 4000;
// Triangles of clusters out of view worth drawing to save a call between two runs in view.
constexpr int kJoinedClusterTriangles = 192;
// Where the far depth slice begins, as a share of the split.
constexpr float kSliceOverlap = 0.99F;
// Copies of one mesh drawn in one call from this many on.
constexpr std::size_t kFewestCopies = 2;
// Pixels of an eyepiece's field drawn beyond its radius: its rim is soft for a pixel or two.
constexpr float kApertureMargin = 3;

// The Frame block of the shaders, member for member (std140: all vec4 and mat4).
struct FrameUniforms {
  Mat4 viewProjection;
  Mat4 inverseViewProjection;
  Mat4 shadowMatrix;
  Vec4 cameraPosition;
  Vec4 sunDirection;
  Vec4 sunColor;
  Vec4 ambientSky;
  Vec4 ambientGround;
  Vec4 fogColor;
  Vec4 hazeColor;
  Vec4 fogShape;
  Vec4 wind;
  Vec4 shadowParams;
  Vec4 skyZenith;
  Vec4 skyHorizon;
  Vec4 sunDisc;
};

Vec3 Linear(const Color& c, float intensity = 1) {
  return Vec3(std::pow(c.r, 2.2F), std::pow(c.g, 2.2F), std::pow(c.b, 2.2F)) * intensity;
}

// Values the engine's shaders assume when a material leaves a property out.
void ApplyDefaults(const Shader& shader, const Material& material) {
  static const std::pair<const char*, Vec4> kDefaults[] = {
      {"BaseColor", Vec4(1)},      {"Smoothness", Vec4(0.2F)}, {"Emission", Vec4(0)},
      {"AlphaCutoff", Vec4(0.5F)}, {"Sway", Vec4(0.04F)},      {"Heat", Vec4(0.16F)},
      {"Soak", Vec4(0)},           {"Shelter", Vec4(0)},       {"Metallic", Vec4(0)},
  };
  for (const auto& [name, value] : kDefaults)
    if (!material.HasProperty(name)) shader.SetProperty(name, value);
  // A sampler the material does not fill reads plain white.
  for (const auto& sampler : shader.Samplers())
    if (material.GetTexture(sampler) == nullptr) shader.SetInt(sampler, 0);
}

// A material's state in a colour pass; in the shadow pass only depth is written, pushed back a
// little so that lit surfaces do not shadow themselves. What is drawn as heat leaves the target's
// alpha as the view was cleared, the mark of heat, and blends its heat over what lies behind by
// its own alpha: a bullet hole or a puff of dust shows in the heat picture as it covers.
RenderState PassState(const Material& material, bool shadowPass, bool heat = false) {
  RenderState state = material.state;
  state.keepAlpha = heat;
  if (shadowPass) {
    state.blend = BlendMode::Opaque;
    state.colorWrite = false;
    state.depthWrite = true;
    state.depthTest = DepthTest::LessEqual;
    state.depthBiasSlope = 1.5F;
    state.depthBiasUnits = 2.0F;
  }
  return state;
}

// The square round a camera's eyepiece field within its viewport, and the field's radius in
// pixels; nothing when the camera has none.
std::optional<PixelRect> EyepieceField(const CameraView& camera, const PixelRect& viewport, float& radius) {
  if (camera.aperture <= 0) return std::nullopt;
  radius = camera.aperture * float(viewport.height) * 0.5F + kApertureMargin;
  const float cx = float(viewport.x) + float(viewport.width) * 0.5F;
  const float cy = float(viewport.y) + float(viewport.height) * 0.5F;
  const int fx0 = std::max(viewport.x, int(std::floor(cx - radius)));
  const int fx1 = std::min(viewport.x + viewport.width, int(std::ceil(cx + radius)));
  const int fy0 = std::max(viewport.y, int(std::floor(cy - radius)));
  const int fy1 = std::min(viewport.y + viewport.height, int(std::ceil(cy + radius)));
  return PixelRect{fx0, fy0, std::max(fx1 - fx0, 0), std::max(fy1 - fy0, 0)};
}

// Maps the clip space of `viewport` onto that of its part `part` (both in pixels from the top
// left), so that a view volume taken from the product holds what is drawn within `part` alone.
Mat4 FieldCrop(const PixelRect& viewport, const PixelRect& part) {
  const float w = float(std::max(viewport.width, 1));
  const float h = float(std::max(viewport.height, 1));
  const float x0 = 2 * float(part.x - viewport.x) / w - 1;
  const float x1 = 2 * float(part.x + part.width - viewport.x) / w - 1;
  // Pixel rows count downward, clip space upward.
  const float y0 = 1 - 2 * float(part.y + part.height - viewport.y) / h;
  const float y1 = 1 - 2 * float(part.y - viewport.y) / h;
  Mat4 crop(1);
  if (x1 > x0) {
    crop[0][0] = 2 / (x1 - x0);
    crop[3][0] = -(x0 + x1) / (x1 - x0);
  }
  if (y1 > y0) {
    crop[1][1] = 2 / (y1 - y0);
    crop[3][1] = -(y0 + y1) / (y1 - y0);
  }
  return crop;
}

// Equal to a ten-thousandth, or a ten-thousandth of their size: a place in the view worked out
// from an eye far from the origin wobbles by more than a float's last digits, but a reticle 270 m
// out may drift no more than 0.1 mrad before its picture is drawn again.
bool NearlyEqual(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-4F * std::max(1.0F, std::abs(a[i]))) return false;
  return true;
}

}  // namespace

bool InDetailRange(const RenderItem& item, const Bounds& b, const Vec3& eye, float detailPerMetre) {
  if (!item.detailParent) {
    const float detail = glm::length(b.Center() - eye) * detailPerMetre;
    return detail >= item.detailMin && detail < item.detailMax;
  }
  auto nearest = [&](const Bounds& box) {
    return glm::length(glm::clamp(eye, box.min, box.max) - eye) * detailPerMetre;
  };
  return nearest(b) >= item.detailMin && nearest(*item.detailParent) < item.detailMax;
}

Renderer::Renderer(Device& device, ShaderLibrary& shaders)
    : _device(device), _shaders(shaders), _spares(std::make_shared<SpareMeshes>()) {
  _defaultMaterial = std::make_unique<Material>("lit");
  _skyMaterial = std::make_unique<Material>("sky");
  const std::uint8_t white[4] = {255, 255, 255, 255};
  _white = std::make_unique<Texture>(1, 1, white, TextureOptions{.filter = TextureFilter::Nearest});
  _frameBuffer = std::make_unique<GpuBuffer>(BufferKind::Vertex, BufferUsage::Dynamic);
  _lineBuffer = std::make_unique<GpuBuffer>(BufferKind::Vertex, BufferUsage::Dynamic);
  _lineArray = std::make_unique<VertexArray>();
  const std::array<VertexAttribute, 2> lineAttributes = {{
      {kAttributePosition, 3, AttributeType::Float, offsetof(LineVertex, position)},
      {kAttributeColor, 4, AttributeType::Float, offsetof(LineVertex, color)},
  }};
  _lineArray->AddBuffer(*_lineBuffer, sizeof(LineVertex), lineAttributes);
  _noShadow =
      std::make_unique<RenderTarget>(1, 1, RenderTargetOptions{.color = false, .depth = true, .depthTexture = true});
  {
    // Depth 1 everywhere: nothing is in shadow.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _noShadow->DrawFramebuffer());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    _device.InvalidateState();
  }
}

Renderer::~Renderer() = default;

void Renderer::Render(const RenderScene& scene, std::span<const CameraView* const> cameras, const Screen& screen) {
  const FrameStats before = _device.Stats();
  _stats = {};
  _copies.clear();
  std::vector<const CameraView*> order;
  for (const CameraView* c : cameras)
    if (c != nullptr && c->enabled) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
  ++_frameNumber;
  for (const CameraView* c : order) {
    RenderCamera(scene, *c, screen);
    ++_stats.cameras;
  }
  _stats.drawCalls = _device.Stats().drawCalls - before.drawCalls;
  _stats.triangles = _device.Stats().triangles - before.triangles;
}

void Renderer::BindDestination(const CameraView& camera, const Screen& screen, const PixelRect& viewport) {
  if (camera.target != nullptr) {
    _device.BindTarget(*camera.target);
  } else if (screen.target != nullptr) {
    _device.BindTarget(*screen.target);
  } else {
    _device.BindWindow(screen.width, screen.height);
  }
  _device.SetViewport(viewport);
}

void Renderer::RenderCamera(const RenderScene& scene, const CameraView& camera, const Screen& screen) {
  _camera = &camera;
  const RenderTarget* target = camera.target != nullptr ? camera.target : screen.target;
  const int width = target != nullptr ? target->Width() : screen.width;
  const int height = target != nullptr ? target->Height() : screen.height;
  if (width <= 0 || height <= 0) return;
  // The camera's viewport counts from the bottom left; the device's from the top left.
  const Rect& v = camera.viewport;
  const int x0 = int(std::lround(std::clamp(v.x, 0.0F, 1.0F) * float(width)));
  const int x1 = int(std::lround(std::clamp(v.x + v.w, 0.0F, 1.0F) * float(width)));
  const int y0 = int(std::lround(std::clamp(v.y, 0.0F, 1.0F) * float(height)));
  const int y1 = int(std::lround(std::clamp(v.y + v.h, 0.0F, 1.0F) * float(height)));
  const PixelRect viewport{x0, height - y1, x1 - x0, y1 - y0};
  if (viewport.width <= 0 || viewport.height <= 0) return;
  const float aspect = float(viewport.width) / float(viewport.height);
  if (camera.stillPicture && DrawStill(scene, camera, screen, viewport, aspect)) return;
  if (camera.samples > 1 && DrawCloseUp(scene, camera, screen, viewport, aspect)) return;
  DrawView(scene, camera, screen, viewport, aspect);
}

void Renderer::DrawView(const RenderScene& scene, const CameraView& camera, const Screen& screen,
                        const PixelRect& viewport, float aspect) {
  const float magnification = camera.Magnification(aspect, _quality.referenceFieldOfView);

  _shadowActive = false;
  if (camera.shadows && _quality.shadows && scene.sun.castsShadows && scene.sun.shadowStrength > 0 &&
      scene.sun.intensity > 0 && camera.clear != ClearMode::DepthOnly) {
    _passName = camera.name + " shadow";
    _shadowActive = RenderShadowMap(scene, camera, aspect, magnification, viewport.height);
    _clock.Mark(_passName, _device.Stats().triangles);
  }

  const bool effects = std::any_of(camera.effects.begin(), camera.effects.end(),
                                   [](const auto& e) { return e != nullptr && e->enabled; });
  // Effects and the smoothing of edges read what the camera drew: it is drawn offscreen first,
  // into a picture of the viewport's size.
  const bool smooth = SmoothsEdges(camera);
  const bool offscreen = effects || smooth;
  if (offscreen) {
    auto& first = _effectTargets[0];
    if (first == nullptr || first->Width() != viewport.width || first->Height() != viewport.height ||
        first->Samples() != std::max(_quality.samples, 1)) {
      for (auto& t : _effectTargets)
        t = std::make_unique<RenderTarget>(viewport.width, viewport.height,
                                           RenderTargetOptions{.samples = std::max(_quality.samples, 1)});
    }
    _device.BindTarget(*first);
  } else {
    BindDestination(camera, screen, viewport);
  }
  const PixelRect drawn = offscreen ? PixelRect{0, 0, viewport.width, viewport.height} : viewport;

  // An eyepiece's field: drawing keeps to the square round it, and in each depth slice the
  // corners outside it are filled at the near plane first, so that nothing there is shaded.
  std::optional<PixelRect> field;
  float fieldRadius = 0;  // pixels
  if (!effects) field = EyepieceField(camera, drawn, fieldRadius);

  // A heat picture starts with alpha 0 everywhere, the mark of heat, which its heat programs keep.
  const auto cleared = [&](Color c) {
    if (!camera.replacementShader.empty()) c.a = 0;
    return c;
  };
  switch (camera.clear) {
    case ClearMode::Sky: {
      const Vec3 fog = Vec3(scene.environment.fogColor.r, scene.environment.fogColor.g, scene.environment.fogColor.b);
      // Where the sky is marked, it keeps the alpha of the clear.
      _device.Clear(cleared(field ? Color::Black() : Color(fog.r, fog.g, fog.b, camera.markSky ? 0.0F : 1.0F)));
      break;
    }
    case ClearMode::SolidColor:
      _device.Clear(cleared(field ? Color::Black() : camera.background));
      break;
    case ClearMode::DepthOnly:
      _device.Clear(std::nullopt, true);
      break;
    case ClearMode::Nothing:
      break;
  }
  if (field) _device.SetScissor(*field);

  // Depth slices, far first.
  std::vector<Slice> slices;
  const float near = std::max(camera.nearClip, 1e-4F);
  const float far = std::max(camera.farClip, near * 1.001F);
  if (camera.depthSplit > near * 1.5F && camera.depthSplit < far) {
    // The far slice begins a little before the split: where the two cut one triangle, their cut
    // edges are worked out from other matrices and need not meet, and a row of pixels between
    // them would show the clear colour. The near slice draws over the overlap.
    slices = {{camera.depthSplit * kSliceOverlap, far}, {near, camera.depthSplit}};
  } else {
    slices = {{near, far}};
  }
  GLint stencilBits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
  const bool stencilSky = slices.size() > 1 && stencilBits > 0;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    Pass pass;
    pass.view = camera.View();
    pass.projection = camera.Projection(aspect, slices[i].near, slices[i].far);
    pass.viewProjection = pass.projection * pass.view;
    pass.cameraPosition = camera.position;
    pass.magnification = magnification;
    pass.closeLook = camera.closeLook;
    pass.groundDetailScale = camera.groundDetailScale;
    pass.mask = camera.cullingMask;
    pass.source = camera.source;
    // Only the square round an eyepiece's field is drawn: what lies outside it is culled too.
    pass.frustum = Frustum(field ? FieldCrop(drawn, *field) * pass.viewProjection : pass.viewProjection);
    pass.shadows = _shadowActive;
    pass.fog = camera.fog.value_or(scene.environment.fog);
    if (i > 0) _device.Clear(std::nullopt, true, true);
    if (field) MaskOutside(drawn, fieldRadius);
    // The sky is shaded once, where no slice drew: with one slice after its solid things; with
    // two, after the near slice's, where the far slice left the stencil clear.
    SkyStep sky = SkyStep::None;
    if (camera.clear == ClearMode::Sky) {
      if (!stencilSky)
        sky = i == 0 ? SkyStep::Draw : SkyStep::None;
      else
        sky = i == 0 ? SkyStep::Mark : SkyStep::DrawUnmarked;
    }
    _passName = camera.name + (slices.size() == 1 ? " world" : i == 0 ? " far" : " near");
    DrawSlice(scene, camera, pass, sky);
    _clock.Mark(_passName, _device.Stats().triangles);
  }
  if (field) _device.SetScissor(std::nullopt);

  if (offscreen) {
    // Without effects, only the eyepiece's field is smoothed; the rest of the viewport is tube.
    float radius = 0;
    const std::optional<PixelRect> shown = effects ? std::nullopt : EyepieceField(camera, viewport, radius);
    ApplyEffects(camera, screen, viewport, scene.seconds, smooth, shown);
    // The effects work on the whole viewport, and some lift black into grain and glow: the tube
    // round an eyepiece's field is blacked out again over what they made.
    if (effects && EyepieceField(camera, viewport, radius)) MaskOutside(viewport, radius, true);
    _clock.Mark(camera.name + (effects ? " effects" : " smoothing"), _device.Stats().triangles);
  }
}

bool Renderer::DrawStill(const RenderScene& scene, const CameraView& camera, const Screen& screen,
                         const PixelRect& viewport, float aspect) {
  if (camera.clear != ClearMode::DepthOnly && camera.clear != ClearMode::Nothing) return false;
  for (const auto& e : camera.effects)
    if (e != nullptr && e->enabled) return false;
  if (!scene.lines.empty() && scene.lineLayer >= 0 && scene.lineLayer <= 31 &&
      (camera.cullingMask & (1U << std::uint32_t(scene.lineLayer))) != 0)
    return false;

  // What the picture is drawn from. Items that move on their own (bones, copies) are not still.
  const std::hash<std::string> hash;
  std::vector<std::uintptr_t> ids = {std::uintptr_t(camera.cullingMask),       std::uintptr_t(camera.clear),
                                     hash(camera.replacementShader),           hash(camera.replacementTag),
                                     std::uintptr_t(camera.replaceTaggedOnly), std::uintptr_t(RichLighting())};
  const Mat4 projection = camera.Projection(aspect);
  std::vector<float> numbers(&projection[0][0], &projection[0][0] + 16);
  numbers.insert(numbers.end(), {float(viewport.width), float(viewport.height), camera.aperture});
  const Mat4 view = camera.View();
  for (const RenderItem& item : scene.items) {
    if (item.layer < 0 || item.layer > 31 || (camera.cullingMask & (1U << std::uint32_t(item.layer))) == 0) continue;
    if (item.onlyView != nullptr && item.onlyView != camera.source) continue;
    if (item.castsOnly || !ForLook(item, camera.closeLook)) continue;
    if (item.instances != nullptr || !item.bones.empty()) return false;
    const Material* material = item.material != nullptr ? item.material : _defaultMaterial.get();
    ids.insert(ids.end(), {std::uintptr_t(item.mesh), std::uintptr_t(material), std::uintptr_t(material->Revision()),
                           hash(material->shader), std::uintptr_t(item.part), std::uintptr_t(item.partCount)});
    const Mat4 placed = view * item.world;
    numbers.insert(numbers.end(), &placed[0][0], &placed[0][0] + 16);
  }

  auto still = std::find_if(_stills.begin(), _stills.end(),
                            [&](const StillPicture& p) { return p.source == camera.source && p.name == camera.name; });
  if (still == _stills.end()) {
    if (_stills.size() >= kStillPictures)
      _stills.erase(std::min_element(_stills.begin(), _stills.end(),
                                     [](const StillPicture& a, const StillPicture& b) { return a.used < b.used; }));
    still = _stills.insert(_stills.end(), StillPicture{.source = camera.source, .name = camera.name});
  }
  still->used = _frameNumber;
  if (still->target == nullptr || still->target->Width() != viewport.width ||
      still->target->Height() != viewport.height) {
    still->target = std::make_unique<RenderTarget>(viewport.width, viewport.height);
    still->ids.clear();
    still->numbers.clear();
  }
  if (ids != still->ids || !NearlyEqual(numbers, still->numbers)) {
    // Drawn into a clear picture as the camera would draw over the view, colours weighed by
    // their cover: laid over with premultiplied blending, it gives what drawing there gives.
    CameraView inner = camera;
    inner.stillPicture = false;
    inner.target = still->target.get();
    inner.viewport = {0, 0, 1, 1};
    inner.clear = ClearMode::Nothing;
    _device.BindTarget(*still->target);
    _device.SetViewport({0, 0, viewport.width, viewport.height});
    _device.Clear(Color(0, 0, 0, 0), true);
    RenderCamera(scene, inner, screen);
    _camera = &camera;
    still->ids = std::move(ids);
    still->numbers = std::move(numbers);
  }

  const Shader* copy = _shaders.Get("effect/copy", {});
  if (copy == nullptr) return false;
  BindDestination(camera, screen, viewport);
  if (camera.clear == ClearMode::DepthOnly) _device.Clear(std::nullopt, true);
  float radius = 0;
  const std::optional<PixelRect> field = EyepieceField(camera, viewport, radius);
  if (field) _device.SetScissor(*field);
  LayOver(*copy, *still->target);
  if (field) _device.SetScissor(std::nullopt);
  _clock.Mark(camera.name + " still", _device.Stats().triangles);
  return true;
}

void Renderer::LayOver(const Shader& copy, const RenderTarget& picture) {
  _device.SetState(
      {.blend = BlendMode::Premultiplied, .depthTest = DepthTest::Off, .depthWrite = false, .cull = CullMode::None});
  copy.Use();
  picture.Resolve();
  picture.ColorTexture()->Bind(0);
  copy.SetInt("u_source", 0);
  _device.DrawFullScreen();
}

bool Renderer::DrawCloseUp(const RenderScene& scene, const CameraView& camera, const Screen& screen,
                           const PixelRect& viewport, float aspect) {
  if (camera.clear != ClearMode::DepthOnly && camera.clear != ClearMode::Nothing) return false;
  for (const auto& e : camera.effects)
    if (e != nullptr && e->enabled) return false;
  const Shader* copy = _shaders.Get("effect/copy", {});
  if (copy == nullptr) return false;

  // Where what it draws lies in the viewport, in pixels from its top-left corner: the bounds of
  // its items, projected. Something reaching behind the eye may cover any of it.
  const Mat4 viewProjection = camera.Projection(aspect) * camera.View();
  const float width = float(viewport.width);
  const float height = float(viewport.height);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  bool whole = false;
  auto add = [&](const Vec4& clip) {
    const Vec2 pixel((clip.x / clip.w * 0.5F + 0.5F) * width, (0.5F - clip.y / clip.w * 0.5F) * height);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  };
  auto cover = [&](const Bounds& b) {
    if (b.Empty()) return;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p((corner & 1) != 0 ? b.max.x : b.min.x, (corner & 2) != 0 ? b.max.y : b.min.y,
                   (corner & 4) != 0 ? b.max.z : b.min.z);
      const Vec4 clip = viewProjection * Vec4(p, 1);
      if (clip.w <= 1e-6F) {
        whole = true;
        return;
      }
      add(clip);
    }
  };
  const auto seen = [&](int layer) {
    return layer >= 0 && layer <= 31 && (camera.cullingMask & (1U << std::uint32_t(layer))) != 0;
  };
  for (const RenderItem& item : scene.items) {
    if (!seen(item.layer) || item.castsOnly || !ForLook(item, camera.closeLook) ||
        (item.onlyView != nullptr && item.onlyView != camera.source))
      continue;
    if (item.bounds)
      cover(*item.bounds);
    else if (item.instances != nullptr)
      cover(item.instances->WorldBounds());
    else if (item.mesh != nullptr)
      cover(item.mesh->LocalBounds().Transformed(item.world));
  }
  if (seen(scene.lineLayer)) {
    // A line is cut where it passes behind the near plane.
    const float near = std::max(camera.nearClip, 1e-4F);
    for (std::size_t i = 0; i + 1 < scene.lines.size(); i += 2) {
      Vec4 a = viewProjection * Vec4(scene.lines[i].position, 1);
      Vec4 b = viewProjection * Vec4(scene.lines[i + 1].position, 1);
      if (a.w < near && b.w < near) continue;
      if (a.w < near) a = glm::mix(a, b, (near - a.w) / (b.w - a.w));
      if (b.w < near) b = glm::mix(b, a, (near - b.w) / (a.w - b.w));
      add(a);
      add(b);
    }
  }
  // A pixel round the outline for the smoothed edge; the rest to keep the picture's size steady.
  constexpr int kMargin = 2;
  constexpr int kStep = 32;
  int x0 = 0, y0 = 0, x1 = viewport.width, y1 = viewport.height;
  if (!whole) {
    x0 = std::max(x0, int(std::floor(low.x)) - kMargin);
    y0 = std::max(y0, int(std::floor(low.y)) - kMargin);
    x1 = std::min(x1, int(std::ceil(high.x)) + kMargin);
    y1 = std::min(y1, int(std::ceil(high.y)) + kMargin);
  }
  if (x1 <= x0 || y1 <= y0) return true;  // nothing of it in view

  const int needW = x1 - x0;
  const int needH = y1 - y0;
  const auto stepped = [](int n) { return (n + kStep - 1) / kStep * kStep; };
  if (_closeUp == nullptr || _closeUpSamples != camera.samples || _closeUp->Width() < needW ||
      _closeUp->Height() < needH || _closeUp->Width() > 2 * stepped(needW) || _closeUp->Height() > 2 * stepped(needH)) {
    _closeUp =
        std::make_unique<RenderTarget>(stepped(needW), stepped(needH), RenderTargetOptions{.samples = camera.samples});
    _closeUpSamples = camera.samples;
  }
  if (!_closeUp->Complete()) return false;
  // The picture, centred on the outline, may reach past the viewport: only the viewport shows.
  const int left = x0 - (_closeUp->Width() - needW) / 2;
  const int top = y0 - (_closeUp->Height() - needH) / 2;

  CameraView inner = camera;
  inner.samples = 1;
  inner.stillPicture = false;
  inner.target = _closeUp.get();
  inner.clear = ClearMode::Nothing;
  _device.BindTarget(*_closeUp);
  _device.Clear(Color(0, 0, 0, 0), true);
  // The whole view, placed so that the picture holds its part round the outline: the projection,
  // and with it the detail and the magnification, stay the view's own.
  _camera = &inner;
  DrawView(scene, inner, screen, {-left, -top, viewport.width, viewport.height}, aspect);
  _camera = &camera;

  BindDestination(camera, screen, {viewport.x + left, viewport.y + top, _closeUp->Width(), _closeUp->Height()});
  _device.SetScissor(viewport);
  LayOver(*copy, *_closeUp);
  _device.SetScissor(std::nullopt);
  _clock.Mark(camera.name + " close-up", _device.Stats().triangles);
  return true;
}

void Renderer::MarkMaterial(const Material& material) {
  // Materials made in code have no name: their program and keywords stand for it.
  std::string name = material.name;
  if (name.empty()) {
    name = material.shader;
    for (const std::string& k : material.Keywords()) name += "+" + k;
  }
  _clock.Mark(_passName + " " + name, _device.Stats().triangles);
}

bool Renderer::RichLighting() const {
  return _camera != nullptr ? _camera->richLighting.value_or(_quality.richLighting) : _quality.richLighting;
}

void Renderer::UploadFrame(const RenderScene& scene, const Pass& pass) {
  const Environment& env = scene.environment;
  FrameUniforms f{};
  f.viewProjection = pass.viewProjection;
  f.inverseViewProjection = glm::inverse(pass.viewProjection);
  f.shadowMatrix = _shadowMatrix;
  f.cameraPosition = Vec4(pass.cameraPosition, pass.magnification);
  const Vec3 toSun = -glm::normalize(scene.sun.direction);
  f.sunDirection = Vec4(toSun, scene.sun.shadowStrength);
  f.sunColor = Vec4(Linear(scene.sun.color, scene.sun.intensity), 1);
  f.ambientSky = Vec4(Linear(env.ambientSky, env.ambientIntensity), 1);
  f.ambientGround = Vec4(Linear(env.ambientGround, env.ambientIntensity), 1);
  // The density where the eye stands, worked out once here rather than at every corner and pixel.
  const float eyeDensity =
      env.fogDensity * std::exp(-env.fogHeightFalloff * (pass.cameraPosition.y - env.fogBaseHeight));
  f.fogColor = Vec4(Linear(env.fogColor), pass.fog ? eyeDensity : 0.0F);
  f.hazeColor = Vec4(Linear(env.hazeSunColor), std::max(env.hazeSunPower, 1.0F));
  f.fogShape = Vec4(env.fogHeightFalloff, env.fogBaseHeight, std::clamp(env.fogMaxOpacity, 0.0F, 1.0F), env.exposure);
  f.wind = Vec4(scene.wind.x, scene.wind.y, scene.seconds, RichLighting() ? 1.0F : 0.0F);
  f.shadowParams = Vec4(_shadowTexel, _shadowNormalOffset, _shadowDepthBias, pass.shadows ? 1.0F : 0.0F);
  f.skyZenith = Vec4(Linear(env.skyZenith), 1);
  f.skyHorizon = Vec4(Linear(env.skyHorizon), 1);
  f.sunDisc = Vec4(std::cos(env.sunDiscSize * 0.5F * kDegToRad), env.sunGlow, std::max(env.sunGlowPower, 1.0F),
                   std::clamp(env.wetness, 0.0F, 1.0F));
  glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer->Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(f), &f, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, _frameBuffer->Name());
}

void Renderer::Prepare(const Material& material, bool skinned, bool castsShadows, bool copies, bool instanced) {
  const bool transparent = material.Transparent();
  const bool asCopies = !skinned && (instanced || (copies && !transparent));
  // The variants of the material's own program, whatever camera was drawn last, then those of
  // each way the scene's cameras shade.
  const CameraView* drawn = _camera;
  for (std::size_t view = 0; view <= _preparedViews.size(); ++view) {
    _camera = view == 0 ? nullptr : &_preparedViews[view - 1];
    for (const bool caster : {false, true}) {
      if (caster && (!castsShadows || transparent)) continue;
      Variant(material, false, skinned, caster);
      if (asCopies) Variant(material, true, false, caster);
    }
  }
  _camera = drawn;
}

void Renderer::PrepareSingle(const Material& material) {
  const CameraView* drawn = std::exchange(_camera, nullptr);
  Variant(material, false, false, false);
  _camera = drawn;
}

void Renderer::PrepareAlso(const CameraView& view) {
  const bool plain =
      view.replacementShader.empty() && view.richLighting.value_or(_quality.richLighting) == _quality.richLighting;
  if (plain) return;
  for (const CameraView& known : _preparedViews)
    if (known.replacementShader == view.replacementShader && known.replacementTag == view.replacementTag &&
        known.replaceTaggedOnly == view.replaceTaggedOnly && known.richLighting == view.richLighting)
      return;
  CameraView kept;
  kept.replacementShader = view.replacementShader;
  kept.replacementTag = view.replacementTag;
  kept.replaceTaggedOnly = view.replaceTaggedOnly;
  kept.richLighting = view.richLighting;
  _preparedViews.push_back(std::move(kept));
  ++_prepareGeneration;
}

void Renderer::PrepareSky(const Material* sky) {
  const Material& material = sky != nullptr ? *sky : *_skyMaterial;
  std::vector<std::string> keywords = material.Keywords();
  _shaders.Get(material.shader, keywords);
  for (const CameraView& view : _preparedViews)
    if (!view.replacementShader.empty()) {
      keywords.emplace_back("REPLACED");
      _shaders.Get(material.shader, keywords);
      return;
    }
}

void Renderer::PrepareOwnPrograms() {
  _shaders.Get("aperture", {});
  _shaders.Get("effect/copy", {});
  _shaders.Get("effect/smooth-edges", {});
  _shaders.Get("unlit", {"FOG"});
}

void Renderer::ClearPreparedViews() {
  if (_preparedViews.empty()) return;
  _preparedViews.clear();
  ++_prepareGeneration;
}

const Shader* Renderer::Variant(const Material& material, bool instanced, bool skinned, bool shadowCaster, bool* heat) {
  if (heat != nullptr) *heat = false;
  std::vector<std::string> keywords = material.Keywords();
  std::string program = material.shader;
  std::string tag;
  if (_camera != nullptr && !_camera->replacementShader.empty()) tag = material.Tag(_camera->replacementTag);
  const bool replaced =
      _camera != nullptr && !_camera->replacementShader.empty() && (!tag.empty() || !_camera->replaceTaggedOnly);
  if (!shadowCaster && replaced) {
    program = _camera->replacementShader;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // The outline stays the material's: what it cuts away is not drawn in the replacement either.
    const bool cut = material.HasKeyword("ALPHA_TEST");
    keywords = {"TAG_" + (tag.empty() ? std::string("NONE") : tag)};
    if (cut) keywords.emplace_back("ALPHA_TEST");
    if (heat != nullptr) *heat = true;
  } else if (!shadowCaster && _camera != nullptr && !_camera->replacementShader.empty() &&
             _shaders.Reads(program, "REPLACED")) {
    keywords.emplace_back("REPLACED");
    if (heat != nullptr) *heat = true;
  }
  if (RichLighting() && !shadowCaster) keywords.emplace_back("RICH_LIGHTING");
  if (instanced) keywords.emplace_back("INSTANCED");
  if (skinned) keywords.emplace_back("SKINNED");
  if (shadowCaster) keywords.emplace_back("SHADOW_CASTER");
  return _shaders.Get(program, keywords);
}

void Renderer::Collect(const RenderScene& scene, const Pass& pass, bool casters, std::vector<DrawEntry>& out) {
  out.clear();
  _runs.clear();
  // Detail follows the apparent size: far through a scope looks near.
  const float detailPerMetre = _quality.detailScale / std::max(pass.magnification, 1e-3F);
  const float groundPerMetre = detailPerMetre * std::max(pass.groundDetailScale, 1e-3F);
  for (const RenderItem& item : scene.items) {
    const Mesh* mesh = item.instances != nullptr ? &item.instances->GetMesh() : item.mesh;
    if (mesh == nullptr || (item.instances != nullptr && item.instances->Count() == 0)) continue;
    if (item.layer < 0 || item.layer > 31 || (pass.mask & (1U << std::uint32_t(item.layer))) == 0) continue;
    if (item.onlyView != nullptr && item.onlyView != pass.source) continue;
    if (casters ? !item.castShadows : item.castsOnly) continue;
    if (!InMagnificationRange(item, pass.magnification) || !ForLook(item, pass.closeLook)) continue;
    const Material& material = item.material != nullptr ? *item.material : *_defaultMaterial;
    if (casters && material.Transparent()) continue;
    const float perMetre = item.detailParent ? groundPerMetre : detailPerMetre;
    auto inRange = [&](const Bounds& b) { return InDetailRange(item, b, pass.cameraPosition, perMetre); };
    auto inView = [&](const Bounds& b) {
      return pass.frustum.Intersects(b) &&
             (!pass.receivers || pass.receivers->IntersectsSwept(b, pass.casterSweep, pass.receiverMargin));
    };
    auto seen = [&](const Bounds& b) { return inRange(b) && inView(b); };
    DrawEntry e;
    e.item = &item;
    Bounds bounds;
    if (item.instances != nullptr) {
      // Cell by cell; neighbouring visible cells make one run. A short gap of cells that are
      // only out of view joins two runs: its copies are cut away whole, for less than a call
      // costs. Cells at another detail never join, or two levels would be drawn there.
      const int perCopy = std::max(int(item.instances->GetMesh().IndexCount() / 3), 1);
      const int gapLimit = kJoinedTriangles / perCopy;
      int gap = 0;
      bool joinable = false;
      e.firstRun = int(_runs.size());
      for (const InstanceCell& cell : item.instances->Cells()) {
        if (!inRange(cell.bounds)) {
          joinable = false;
          continue;
        }
        if (!inView(cell.bounds)) {
          gap += cell.count;
          continue;
        }
        InstanceRun* last = _runs.size() > std::size_t(e.firstRun) ? &_runs.back() : nullptr;
        if (last != nullptr && last->first + last->count == cell.first) {
          last->count += cell.count;
        } else if (last != nullptr && joinable && gap <= gapLimit) {
          last->count = cell.first + cell.count - last->first;
        } else {
          _runs.push_back({cell.first, cell.count});
        }
        joinable = true;
        gap = 0;
        bounds.Add(cell.bounds);
      }
      e.runCount = int(_runs.size()) - e.firstRun;
      if (e.runCount == 0) {
        ++_stats.itemsCulled;
        continue;
      }
    } else {
      bounds = item.bounds ? *item.bounds : mesh->LocalBounds().Transformed(item.world);
      // A caster smaller than two texels of the sun's map throws no shadow one could see.
      const Vec3 size = bounds.max - bounds.min;
      // And one that the eye sees only a few pixels across throws a shadow no bigger.
      const float largest = std::max({size.x, size.y, size.z});
      if (casters && (largest < _casterMinSize ||
                      largest < _casterMinAngle * glm::length(glm::clamp(pass.cameraPosition, bounds.min, bounds.max) -
                                                              pass.cameraPosition)))
        continue;
      if (!seen(bounds)) {
        ++_stats.itemsCulled;
        continue;
      }
      if (!mesh->Clusters().empty() && (pass.receivers || !pass.frustum.Contains(bounds)) &&
          !ClustersInView(item, *mesh, inView, e)) {
        ++_stats.itemsCulled;
        continue;
      }
    }
    e.material = &material;
    if (!casters && item.farMaterials[0].material != nullptr) {
      const float apparent =
          glm::length(glm::clamp(pass.cameraPosition, bounds.min, bounds.max) - pass.cameraPosition) /
          std::max(pass.magnification, 1.0F);
      for (const RenderItem::FarMaterial& far : item.farMaterials)
        if (far.material != nullptr && apparent >= far.from) e.material = far.material;
    }
    const bool skinned = !item.bones.empty() && mesh->Skinned();
    e.shader = Variant(*e.material, item.instances != nullptr, skinned, casters, &e.heat);
    if (e.shader == nullptr) continue;
    e.distance = glm::length(bounds.Center() - pass.cameraPosition);
    if (!casters) {
      // The nearest point lights that reach the item.
      std::array<std::pair<float, std::uint8_t>, 64> reach{};
      int found = 0;
      for (std::size_t i = 0; i < scene.pointLights.size() && i < 255 && found < 64; ++i) {
        const PointLight& light = scene.pointLights[i];
        if ((light.layers & (1U << std::uint32_t(item.layer))) == 0) continue;
        const Vec3 nearest = glm::clamp(light.position, bounds.min, bounds.max);
        const float d = glm::length(nearest - light.position);
        if (d < light.range) reach[std::size_t(found++)] = {d, std::uint8_t(i)};
      }
      std::sort(reach.begin(), reach.begin() + found);
      e.lightCount = std::min(found, kMaxPointLights);
      for (int i = 0; i < e.lightCount; ++i) e.lights[std::size_t(i)] = reach[std::size_t(i)].second;
    }
    out.push_back(e);
  }
  _stats.itemsDrawn += int(out.size());
}

template <typename InView>
bool Renderer::ClustersInView(const RenderItem& item, const Mesh& mesh, const InView& inView, DrawEntry& e) {
  std::uint32_t from = 0;
  std::uint32_t to = mesh.IndexCount();
  if (item.part >= 0 && item.part < mesh.PartCount()) {
    const MeshPart& last = mesh.Part(std::min(item.part + std::max(item.partCount, 1), mesh.PartCount()) - 1);
    from = mesh.Part(item.part).firstIndex;
    to = last.firstIndex + last.indexCount;
  } else if (item.part >= 0) {
    return false;
  }
  const bool placed = item.world != Mat4(1);
  e.firstRun = int(_runs.size());
  int gap = 0;  // indices of clusters out of view since the last run
  for (const MeshCluster& cluster : mesh.Clusters()) {
    if (cluster.firstIndex < from || cluster.firstIndex >= to) continue;
    if (!inView(placed ? cluster.bounds.Transformed(item.world) : cluster.bounds)) {
      gap += int(cluster.indexCount);
      continue;
    }
    InstanceRun* last = _runs.size() > std::size_t(e.firstRun) ? &_runs.back() : nullptr;
    const int first = int(cluster.firstIndex);
    if (last != nullptr && last->first + last->count + gap == first && gap <= 3 * kJoinedClusterTriangles) {
      last->count = first + int(cluster.indexCount) - last->first;
    } else {
      _runs.push_back({first, int(cluster.indexCount)});
    }
    gap = 0;
  }
  e.runCount = int(_runs.size()) - e.firstRun;
  e.clustered = true;
  return e.runCount > 0;
}

namespace {
// Whether two entries draw the same mesh part with the same material, unlit by point lights and
// unbent by bones: such neighbours are drawn as copies of one mesh, in one call.
bool SameCopy(const RenderItem& a, const Material* aMaterial, int aLights, const RenderItem& b,
              const Material* bMaterial, int bLights) {
  return a.instances == nullptr && b.instances == nullptr && !a.alone && !b.alone && a.mesh == b.mesh &&
         aMaterial == bMaterial && a.part == b.part && a.partCount == b.partCount && a.bones.empty() &&
         b.bones.empty() && aLights == 0 && bLights == 0;
}
}  // namespace

void Renderer::DrawEntries(const RenderScene& scene, const Pass& pass, std::span<const DrawEntry> entries,
                           bool shadowPass, bool batch) {
  const Shader* current = nullptr;
  const Material* currentMaterial = nullptr;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const DrawEntry& e = entries[index];
    const RenderItem& item = *e.item;
    const Material& material = *e.material;
    std::size_t copies = 1;
    while (batch && !e.clustered && index + copies < entries.size() && !entries[index + copies].clustered &&
           SameCopy(item, e.material, e.lightCount, *entries[index + copies].item, entries[index + copies].material,
                    entries[index + copies].lightCount))
      ++copies;
    if (copies >= kFewestCopies) {
      if (DrawCopies(entries.subspan(index, copies), material, shadowPass)) {
        current = nullptr;
        currentMaterial = nullptr;
        index += copies - 1;
        if (_clock.Detailed()) MarkMaterial(material);
        continue;
      }
    }
    _device.SetState(PassState(material, shadowPass, e.heat));
    if (e.shader != current) {
      e.shader->Use();
      current = e.shader;
      currentMaterial = nullptr;
      e.shader->SetInt("u_shadowMap", kShadowUnit);
    }
    if (&material != currentMaterial) {
      _white->Bind(0);
      ApplyDefaults(*e.shader, material);
      material.Apply(*e.shader, 1);
      currentMaterial = &material;
    }
    e.shader->SetMat4("u_model", item.world);
    if (!item.bones.empty()) {
      const std::size_t count = std::min(item.bones.size(), kMaxBones);
      std::vector<Vec4> rows(count * 3);
      for (std::size_t b = 0; b < count; ++b) {
        const Mat4 t = glm::transpose(item.bones[b]);
        rows[b * 3] = t[0];
        rows[b * 3 + 1] = t[1];
        rows[b * 3 + 2] = t[2];
      }
      e.shader->SetVec4Array("u_bones", rows);
    }
    if (!shadowPass) {
      std::array<Vec4, 2 * kMaxPointLights> lights{};
      for (int i = 0; i < e.lightCount; ++i) {
        const PointLight& l = scene.pointLights[e.lights[std::size_t(i)]];
        lights[std::size_t(2 * i)] = Vec4(l.position, std::max(l.range, 1e-3F));
        lights[std::size_t(2 * i + 1)] = Vec4(Linear(l.color, l.intensity), 0);
      }
      e.shader->SetInt("u_pointLightCount", e.lightCount);
      if (e.lightCount > 0)
        e.shader->SetVec4Array("u_pointLights", std::span(lights.data(), std::size_t(2 * e.lightCount)));
    }
    const Mesh& mesh = item.instances != nullptr ? item.instances->GetMesh() : *item.mesh;
    const VertexArray& array = item.instances != nullptr ? item.instances->Vertices() : mesh.Vertices();
    auto draw = [&](const MeshPart& part) {
      if (e.clustered) {
        for (int r = e.firstRun; r < e.firstRun + e.runCount; ++r)
          _device.DrawIndexed(array, Primitive::Triangles, _runs[std::size_t(r)].count, mesh.Indices(),
                              std::size_t(_runs[std::size_t(r)].first));
        return;
      }
      if (item.instances == nullptr) {
        _device.DrawIndexed(array, Primitive::Triangles, int(part.indexCount), mesh.Indices(), part.firstIndex);
        return;
      }
      for (int r = e.firstRun; r < e.firstRun + e.runCount; ++r) {
        item.instances->BindFrom(_runs[std::size_t(r)].first);
        _device.DrawIndexed(array, Primitive::Triangles, int(part.indexCount), mesh.Indices(), part.firstIndex,
                            _runs[std::size_t(r)].count);
      }
    };
    if (item.part >= 0 && item.part < mesh.PartCount()) {
      // Neighbouring parts lie one after another in the index list.
      const MeshPart& first = mesh.Part(item.part);
      const MeshPart& last = mesh.Part(std::min(item.part + std::max(item.partCount, 1), mesh.PartCount()) - 1);
      draw(MeshPart{first.firstIndex, last.firstIndex + last.indexCount - first.firstIndex});
    } else if (item.part < 0) {
      // One draw for the whole index list when every part shares the material.
      draw(MeshPart{0, mesh.IndexCount()});
    }
    if (_clock.Detailed()) MarkMaterial(material);
  }
  (void)pass;
}

bool Renderer::DrawCopies(std::span<const DrawEntry> entries, const Material& material, bool shadowPass) {
  const RenderItem& first = *entries.front().item;
  bool heat = false;
  const Shader* shader = Variant(material, true, false, shadowPass, &heat);
  if (shader == nullptr) return false;
  std::vector<Instance> placed;
  placed.reserve(entries.size());
  for (const DrawEntry& e : entries) placed.push_back({e.item->world, Color::White()});
  // Made for this frame alone: the mesh may be gone by the next.
  auto& copies = _copies.emplace_back(
      std::make_unique<InstanceBuffer>(std::shared_ptr<const Mesh>(std::shared_ptr<void>(), first.mesh), 0.0F));
  copies->Set(placed);
  _device.SetState(PassState(material, shadowPass, heat));
  shader->Use();
  shader->SetInt("u_shadowMap", kShadowUnit);
  _white->Bind(0);
  ApplyDefaults(*shader, material);
  material.Apply(*shader, 1);
  if (!shadowPass) shader->SetInt("u_pointLightCount", 0);
  const Mesh& mesh = *first.mesh;
  MeshPart part{0, mesh.IndexCount()};
  if (first.part >= 0 && first.part < mesh.PartCount()) {
    const MeshPart& from = mesh.Part(first.part);
    const MeshPart& to = mesh.Part(std::min(first.part + std::max(first.partCount, 1), mesh.PartCount()) - 1);
    part = {from.firstIndex, to.firstIndex + to.indexCount - from.firstIndex};
  }
  copies->BindFrom(0);
  _device.DrawIndexed(copies->Vertices(), Primitive::Triangles, int(part.indexCount), mesh.Indices(), part.firstIndex,
                      copies->Count());
  return true;
}

void Renderer::SortNearFirst(std::vector<DrawEntry>::iterator begin, std::vector<DrawEntry>::iterator end) {
  auto sameGroup = [](const DrawEntry& a, const DrawEntry& b) {
    return a.material->queue == b.material->queue && a.shader == b.shader && a.material == b.material;
  };
  std::sort(begin, end, [](const DrawEntry& a, const DrawEntry& b) {
    if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    return a.distance < b.distance;
  });
  for (auto group = begin; group != end;) {
    auto groupEnd = std::find_if_not(group, end, [&](const DrawEntry& e) { return sameGroup(*group, e); });
    float nearest = group->distance;
    for (auto mesh = group; mesh != groupEnd;) {
      // Sorted by distance within a mesh: its first entry is its nearest.
      auto meshEnd =
          std::find_if_not(mesh, groupEnd, [&](const DrawEntry& e) { return e.item->mesh == mesh->item->mesh; });
      for (auto e = mesh; e != meshEnd; ++e) e->meshNear = mesh->distance;
      nearest = std::min(nearest, mesh->distance);
      mesh = meshEnd;
    }
    for (auto e = group; e != groupEnd; ++e) e->groupNear = nearest;
    group = groupEnd;
  }
  std::sort(begin, end, [](const DrawEntry& a, const DrawEntry& b) {
    if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
    if (a.groupNear != b.groupNear) return a.groupNear < b.groupNear;
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    if (a.meshNear != b.meshNear) return a.meshNear < b.meshNear;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    return a.distance < b.distance;
  });
}

void Renderer::DrawSlice(const RenderScene& scene, const CameraView& camera, const Pass& pass, SkyStep sky) {
  UploadFrame(scene, pass);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, (_shadowActive && _shadowMap ? _shadowMap : _noShadow)->DepthTexture()->Name());

  Collect(scene, pass, false, _entries);
  auto material = [](const DrawEntry& e) -> const Material& { return *e.material; };
  const auto split = std::stable_partition(_entries.begin(), _entries.end(),
                                           [&](const DrawEntry& e) { return !material(e).Transparent(); });
  // Solid things: by queue, then grouped by shader and material, and within a group by mesh, so
  // that copies of one mesh stay neighbours. Groups, and the meshes within them, go nearest first:
  // what is hidden behind them is then left unshaded (the ground behind the rifle, a far hill
  // behind a near one).
  SortNearFirst(_entries.begin(), split);
  std::sort(split, _entries.end(), [&](const DrawEntry& a, const DrawEntry& b) {
    const Material& ma = material(a);
    const Material& mb = material(b);
    if (ma.queue != mb.queue) return ma.queue < mb.queue;
    return a.distance > b.distance;
  });
  const std::size_t solid = std::size_t(split - _entries.begin());
  if (sky == SkyStep::Mark) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(0xFF);
  }
  DrawEntries(scene, pass, std::span(_entries.data(), solid), false, true);

  if (sky == SkyStep::Draw || sky == SkyStep::DrawUnmarked) {
    if (sky == SkyStep::DrawUnmarked) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_EQUAL, 0, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      glStencilMask(0);
    }
    const Material& skyMaterial = scene.sky != nullptr ? *scene.sky : *_skyMaterial;
    // Under a replacement program (a thermal picture) the sky is drawn as it would read there:
    // its variant REPLACED writes a level with alpha 0, as the replaced things do. PrepareSky
    // builds the same two.
    std::vector<std::string> skyKeywords = skyMaterial.Keywords();
    if (!camera.replacementShader.empty()) skyKeywords.emplace_back("REPLACED");
    if (const Shader* shader = _shaders.Get(skyMaterial.shader, skyKeywords)) {
      _device.SetState({.blend = BlendMode::Opaque,
                        .depthTest = DepthTest::LessEqual,
                        .depthWrite = false,
                        .cull = CullMode::None,
                        .keepAlpha = camera.markSky});
      shader->Use();
      _white->Bind(0);
      ApplyDefaults(*shader, skyMaterial);
      skyMaterial.Apply(*shader, 1);
      _device.DrawFullScreen();
      if (_clock.Detailed()) _clock.Mark(_passName + " sky", _device.Stats().triangles);
    }
    if (sky == SkyStep::DrawUnmarked) glDisable(GL_STENCIL_TEST);
  }

  DrawEntries(scene, pass, std::span(_entries.data() + solid, _entries.size() - solid), false, false);
  DrawLines(scene, pass);
  if (_clock.Detailed()) _clock.Mark(_passName + " lines", _device.Stats().triangles);
  if (sky == SkyStep::Mark) glDisable(GL_STENCIL_TEST);
}

void Renderer::MaskOutside(const PixelRect& viewport, float radius, bool black) {
  const Shader* shader = _shaders.Get("aperture", {});
  if (shader == nullptr) return;
  _device.SetState({.blend = BlendMode::Opaque,
                    .depthTest = DepthTest::Always,
                    .depthWrite = !black,
                    .cull = CullMode::None,
                    .colorWrite = black});
  shader->Use();
  shader->SetVec2("u_radius", Vec2(radius / (float(viewport.width) * 0.5F), radius / (float(viewport.height) * 0.5F)));
  _device.DrawGenerated(64 * 6);
}

void Renderer::DrawLines(const RenderScene& scene, const Pass& pass) {
  if (scene.lines.size() < 2 || scene.lineLayer < 0 || scene.lineLayer > 31 ||
      (pass.mask & (1U << std::uint32_t(scene.lineLayer))) == 0) {
    return;
  }
  const Shader* shader = _shaders.Get("unlit", {"FOG"});
  if (shader == nullptr) return;
  _lineBuffer->Upload(std::span<const LineVertex>(scene.lines));
  _device.SetState(
      {.blend = BlendMode::Alpha, .depthTest = DepthTest::LessEqual, .depthWrite = false, .cull = CullMode::None});
  shader->Use();
  _white->Bind(0);
  ApplyDefaults(*shader, *_defaultMaterial);
  shader->SetMat4("u_model", Mat4(1));
  _device.Draw(*_lineArray, Primitive::Lines, 0, int(scene.lines.size() / 2 * 2));
}

bool Renderer::SmoothsEdges(const CameraView& camera) const {
  // Only a view that paints the whole of its viewport: one drawn over another needs the picture
  // below. A picture of heat holds levels and marks, not colours to blend.
  return _quality.smoothEdges && camera.target == nullptr &&
         (camera.clear == ClearMode::Sky || camera.clear == ClearMode::SolidColor) && camera.replacementShader.empty();
}

void Renderer::Stretch(const RenderTarget& source) {
  source.Resolve();
  if (_plainCopy == nullptr) _plainCopy = std::make_unique<MaterialEffect>(std::make_shared<Material>("effect/copy"));
  _device.SetScissor(std::nullopt);
  _device.SetViewport({0, 0, _device.TargetWidth(), _device.TargetHeight()});
  EffectContext context(_device, _shaders, 0, Vec2(float(_device.TargetWidth()), float(_device.TargetHeight())));
  _plainCopy->Render(context, *source.ColorTexture());
}

void Renderer::ApplyEffects(const CameraView& camera, const Screen& screen, const PixelRect& viewport, float seconds,
                            bool smooth, const std::optional<PixelRect>& field) {
  std::vector<ImageEffect*> active;
  for (const auto& e : camera.effects)
    if (e != nullptr && e->enabled) active.push_back(e.get());
  // Smoothed before the effects, so that the grain and glow they add stay crisp. A multisampled
  // picture is smooth already, and needs a step only when no effect takes it to the destination.
  if (smooth) {
    if (_smoothEdges == nullptr)
      _smoothEdges = std::make_unique<MaterialEffect>(std::make_shared<Material>("effect/smooth-edges"));
    if (_plainCopy == nullptr) _plainCopy = std::make_unique<MaterialEffect>(std::make_shared<Material>("effect/copy"));
    if (_effectTargets[0]->Samples() <= 1)
      active.insert(active.begin(), _smoothEdges.get());
    else if (active.empty())
      active.push_back(_plainCopy.get());
  }
  int from = 0;
  for (std::size_t i = 0; i < active.size(); ++i) {
    const RenderTarget& source = *_effectTargets[from];
    source.Resolve();
    const bool last = i + 1 == active.size();
    const RenderTarget& next = *_effectTargets[1 - from];
    auto bind = [&] {
      if (last) {
        BindDestination(camera, screen, viewport);
        if (field) {
          _device.Clear(Color::Black());
          _device.SetScissor(*field);
        }
      } else {
        _device.BindTarget(next);
      }
    };
    bind();
    EffectContext context(_device, _shaders, seconds, Vec2(float(viewport.width), float(viewport.height)), bind);
    active[i]->Render(context, *source.ColorTexture());
    from = 1 - from;
  }
  if (field) _device.SetScissor(std::nullopt);
}

}  // namespace ostov
