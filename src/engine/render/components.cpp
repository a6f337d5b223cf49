/*
 * Turns cameras and mesh renderers into the views and items a frame is drawn from, and registers
 * the render components with the type registry. MakeView copies a camera and its active effects
 * into a CameraView. Submit resolves the content paths, picks the detail levels and pushes one
 * RenderItem per run of parts with one material; the skinned version first works out bone matrices
 * and bounds. Views and items point into components and meshes instead of owning them, so those
 * must outlive the drawing of the frame.
 */
#include "engine/render/components.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/render/camera_screen.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/recipe_files.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

Mat4 Camera::Projection() const {
  CameraView view;
  view.fieldOfView = FieldOfView;
  view.nearClip = NearClip;
  view.farClip = FarClip;
  view.projection = _projection;
  return view.Projection(_aspect);
}

CameraView Camera::MakeView() const {
  CameraView v;
  const Object& o = GetObject();
  v.position = o.Position();
  v.rotation = o.Rotation();
  v.fieldOfView = FieldOfView;
  v.nearClip = NearClip;
  v.farClip = FarClip;
  v.projection = _projection;
  v.depth = Depth;
  v.source = this;
  v.name = o.Name;
  v.cullingMask = CullingMask;
  v.clear = Clear;
  v.background = Background;
  const Vec4 visible = VisibleViewport();
  v.viewport = Rect{visible.x, visible.y, visible.z, visible.w};
  v.target = Target != nullptr ? &Target->Target() : nullptr;
  v.shadows = Shadows;
  v.depthSplit = DepthSplit;
  v.aperture = Aperture;
  v.stillPicture = StillPicture;
  v.samples = Samples;
  v.replacementShader = ReplacementShader;
  v.replacementTag = ReplacementTag;
  v.replaceTaggedOnly = ReplaceTaggedOnly;
  v.fog = Fog;
  v.richLighting = RichLighting;
  v.closeLook = CloseLook;
  v.groundDetailScale = GroundDetailScale;
  // The effects come last because DrawsIn and ViewWhileOn see the view as filled so far, including
  // what earlier effects wrote into it.
  for (ImageEffectComponent* effect : o.GetComponents<ImageEffectComponent>()) {
    if (!effect->ActiveAndEnabled() || !effect->DrawsIn(v, _aspect)) continue;
    effect->ViewWhileOn(v);
    // The component outlives the frame that uses this view; the pointer owns nothing.
    v.effects.push_back(std::shared_ptr<ImageEffect>(std::shared_ptr<void>(), effect));
  }
  return v;
}

Vec4 Camera::VisibleViewport() const {
  // Both edges are clamped, not the size, so x = -0.25 with width 0.5 leaves 0 to 0.25. A viewport
  // wholly outside ends with zero size.
  const float x0 = std::clamp(Viewport.x, 0.0F, 1.0F), y0 = std::clamp(Viewport.y, 0.0F, 1.0F);
  const float x1 = std::clamp(Viewport.x + Viewport.z, 0.0F, 1.0F);
  const float y1 = std::clamp(Viewport.y + Viewport.w, 0.0F, 1.0F);
  return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

Camera* Camera::Main(const World& world) {
  for (Object* o : world.FindWithTag("MainCamera")) {
    if (Camera* c = o->GetComponent<Camera>(); c != nullptr && c->ActiveAndEnabled()) return c;
  }
  return nullptr;
}

Vec3 Camera::ScreenPointDirection(Vec2 point, Vec2 screenSize) const {
  const Vec3 forward = GetObject().Forward();
  const Vec4 visible = VisibleViewport();
  if (screenSize.x <= 0 || screenSize.y <= 0 || visible.z <= 0 || visible.w <= 0) return forward;
  // Screen y runs down and the viewport's y up, hence 1 - y. On an 800 by 600 screen with the
  // viewport {0.5, 0, 0.5, 1}, the point (600, 150) gives u = 0.25 / 0.5 = 0.5 and v = 0.75, so
  // ndc is (0, 0.5).
  const float u = (point.x / screenSize.x - visible.x) / visible.z;
  const float v = (1 - point.y / screenSize.y - visible.y) / visible.w;
  const Vec2 ndc(u * 2 - 1, v * 2 - 1);
  const Mat4 inverse = glm::inverse(Projection() * MakeView().View());
  auto unproject = [&](float depth) {
    const Vec4 p = inverse * Vec4(ndc, depth, 1);
    return Vec3(p) / p.w;
  };
  // Two points at different depths on one line of sight; their difference drops the camera's
  // position and works without perspective too.
  Vec3 direction = unproject(0.5F) - unproject(-0.5F);
  const float length = glm::length(direction);
  // Written this way round, the test also catches a NaN from a matrix that cannot be inverted.
  if (!(length > 1e-9F)) return forward;
  direction /= length;
  // Whatever way the depth runs, the ray goes out in front of the camera.
  return glm::dot(direction, forward) < 0 ? -direction : direction;
}

Material* MeshRenderer::GetMaterial(int index) const {
  if (Materials.empty()) return nullptr;
  // The clamp lets the last material serve later parts: with two materials, index 5 gives the
  // second. The entry itself may be null.
  return Materials[std::size_t(std::clamp(index, 0, int(Materials.size()) - 1))].get();
}

void MeshRenderer::Prepare(Renderer& renderer) {
  if (_preparedAt == renderer.PrepareGeneration()) return;
  // Set before the work, so an attempt that finds no mesh is not repeated until the renderer's
  // generation changes.
  _preparedAt = renderer.PrepareGeneration();
  LoadFromContent();
  if (Geometry == nullptr || Geometry->Data().indices.empty()) return;
  const bool skinned = Geometry->Gpu().Skinned();
  // Called for its effect alone: the plain level's mesh is made ready now and not in the frame
  // that first shows it.
  if (Geometry->plain != nullptr) Geometry->plain->Gpu();
  for (const auto& material : Materials)
    if (material != nullptr) renderer.Prepare(*material, skinned, CastShadows);
}

void MeshRenderer::LoadFromContent() {
  if (ModelPath == _loadedModel && MaterialPath == _loadedMaterial) return;
  // Recorded before loading, so a path that yields nothing is not tried again every frame. While
  // both paths stay empty the function returns above and leaves a Geometry set by code alone.
  _loadedModel = ModelPath;
  _loadedMaterial = MaterialPath;
  Resources& resources = Resources::Shared();
  if (!ModelPath.empty()) Geometry = resources.Load<MeshAsset>(ModelPath, "mesh");
  if (!MaterialPath.empty()) {
    Materials = {resources.Load<Material>(MaterialPath, "material")};
  } else if (Geometry != nullptr && !ModelPath.empty()) {
    Materials.clear();
    for (const auto& path : Geometry->partMaterials)
      Materials.push_back(path.empty() ? nullptr : resources.Load<Material>(path, "material"));
  }
}

void MeshRenderer::Submit(RenderScene& scene) {
  LoadFromContent();
  SubmitWith(scene, {}, std::nullopt);
}

void MeshRenderer::SubmitWith(RenderScene& scene, std::span<const Mat4> bones, const std::optional<Bounds>& bounds) {
  if (Geometry == nullptr || Geometry->Data().indices.empty()) return;
  RenderItem item;
  item.world = GetObject().WorldMatrix();
  item.layer = GetObject().Layer;
  item.castShadows = CastShadows;
  item.receiveShadows = ReceiveShadows;
  item.bones = bones;
  item.bounds = bounds;
  const MeshAsset* plain = Geometry->plain.get();
  float from = std::numeric_limits<float>::infinity();
  if (plain != nullptr) {
    // The plain level's distance grows with the object's size.
    const Vec3 scale = glm::abs(GetObject().LossyScale());
    from = Geometry->plainFrom * std::max({scale.x, scale.y, scale.z});
  }
  // With plainFrom 50, a largest scale of 2 and the default range, from is 100: the full mesh
  // takes [0, 100) and the plain one the rest. With DetailMin at 120 this test fails and only the
  // plain one is added.
  if (from > DetailMin) AddParts(scene, item, Geometry->Gpu(), DetailMin, std::min(DetailMax, from));
  if (plain != nullptr && from < DetailMax) {
    // Both levels are placed by the full model's box, so that they change over at one distance.
    if (!item.bounds) item.bounds = Geometry->LocalBounds().Transformed(item.world);
    AddParts(scene, item, plain->Gpu(), std::max(DetailMin, from), DetailMax);
  }
}

void MeshRenderer::AddParts(RenderScene& scene, RenderItem item, const Mesh& mesh, float detailMin,
                            float detailMax) const {
  item.mesh = &mesh;
  item.detailMin = detailMin;
  item.detailMax = detailMax;
  if (Materials.size() <= 1) {
    item.material = GetMaterial(0);
    scene.items.push_back(item);
    return;
  }
  // Neighbouring parts of one material are drawn in one call.
  for (int part = 0; part < mesh.PartCount();) {
    item.part = part;
    item.material = GetMaterial(part);
    // Materials A, A, B give two items: part 0 with partCount 2, then part 2 alone. Parts past the
    // end of Materials share the last one through GetMaterial and so join its run.
    item.partCount = 1;
    std::uint32_t indices = mesh.Part(part).indexCount;
    while (part + item.partCount < mesh.PartCount() && GetMaterial(part + item.partCount) == item.material)
      indices += mesh.Part(part + item.partCount++).indexCount;
    if (indices > 0) scene.items.push_back(item);  // a plain level's part may have nothing left
    part += item.partCount;
  }
}

void SkinnedMeshRenderer::Submit(RenderScene& scene) {
  LoadFromContent();
  if (Geometry == nullptr) return;
  const Mat4 toMesh = glm::inverse(GetObject().WorldMatrix());
  // A missing bone keeps the identity, which leaves its vertices in the pose the mesh was made in.
  // The scene gets a span into this vector, so it must not be resized before the frame is drawn.
  _matrices.assign(Bones.size(), Mat4(1));
  Bounds bounds;
  const float reach = Geometry->LocalBounds().Radius();
  for (std::size_t i = 0; i < Bones.size(); ++i) {
    const Object* bone = Bones[i].Get();
    if (bone == nullptr) continue;
    const Mat4 bind = i < BindPoses.size() ? BindPoses[i] : Mat4(1);
    // Read from the right: mesh to bone space, bone to world, world back to the mesh, since the
    // item carries the object's world matrix as well.
    _matrices[i] = toMesh * bone->WorldMatrix() * bind;
    bounds.Add(bone->Position());
  }
  // The skin stays within the mesh's own size of its bones.
  if (!bounds.Empty()) {
    // Bones at x = 0 and 2 with a reach of 1.5 give a box from -1.5 to 3.5.
    bounds.min -= Vec3(reach);
    bounds.max += Vec3(reach);
  }
  SubmitWith(scene, _matrices, bounds.Empty() ? std::nullopt : std::optional<Bounds>(bounds));
}

OSTOV_DESCRIBE(Camera) {
  type.Field("FieldOfView", &Camera::FieldOfView);
  type.Field("NearClip", &Camera::NearClip);
  type.Field("FarClip", &Camera::FarClip);
  type.Field("Depth", &Camera::Depth);
  type.Field("CullingMask", &Camera::CullingMask);
  type.Field("Clear", &Camera::Clear);
  type.Field("Background", &Camera::Background);
  type.Field("Viewport", &Camera::Viewport);
  type.Field("Shadows", &Camera::Shadows);
  type.Field("DepthSplit", &Camera::DepthSplit);
  type.Field("Aperture", &Camera::Aperture);
  type.Field("StillPicture", &Camera::StillPicture);
  type.Field("Samples", &Camera::Samples);
  type.Field("CloseLook", &Camera::CloseLook);
  type.Field("GroundDetailScale", &Camera::GroundDetailScale);
  type.Field("ReplacementShader", &Camera::ReplacementShader);
  type.Field("ReplaceTaggedOnly", &Camera::ReplaceTaggedOnly);
  type.Field("ReplacementTag", &Camera::ReplacementTag);
  type.Method("ResetProjection", &Camera::ResetProjection);
}

OSTOV_DESCRIBE(Light) {
  type.Field("Type", &Light::Type);
  type.Field("Color", &Light::Tint);
  type.Field("Intensity", &Light::Intensity);
  type.Field("Range", &Light::Range);
  type.Field("Shadows", &Light::Shadows);
  type.Field("ShadowStrength", &Light::ShadowStrength);
  type.Field("Layers", &Light::Layers);
}

OSTOV_DESCRIBE(RenderSource) {}

OSTOV_DESCRIBE(MeshRenderer) {
  // Only the paths are registered, with the same kinds that LoadFromContent asks for; Geometry and
  // Materials are filled from them.
  type.Resource("Model", &MeshRenderer::ModelPath, "mesh");
  type.Resource("Material", &MeshRenderer::MaterialPath, "material");
  type.Field("CastShadows", &MeshRenderer::CastShadows);
  type.Field("ReceiveShadows", &MeshRenderer::ReceiveShadows);
  type.Field("DetailMin", &MeshRenderer::DetailMin);
  type.Field("DetailMax", &MeshRenderer::DetailMax);
}

OSTOV_DESCRIBE(SkinnedMeshRenderer) {
  type.Extends<MeshRenderer>();
  type.Field("Bones", &SkinnedMeshRenderer::Bones);
}

OSTOV_DESCRIBE(ImageEffectComponent) {}

void RegisterRender(TypeRegistry& registry) {
  // Goes to the same shared Resources that LoadFromContent asks, so this has to run before a path
  // is loaded.
  AddRenderResources(Resources::Shared());
  registry.AddEnum<ClearMode>({{"Sky", ClearMode::Sky},
                               {"SolidColor", ClearMode::SolidColor},
                               {"DepthOnly", ClearMode::DepthOnly},
                               {"Nothing", ClearMode::Nothing}});
  registry.AddEnum<LightType>({{"Directional", LightType::Directional}, {"Point", LightType::Point}});
  registry.Add<Camera>();
  registry.Add<Light>();
  registry.Add<RenderSource>();
  registry.Add<MeshRenderer>();
  registry.Add<SkinnedMeshRenderer>();
  registry.Add<CameraScreen>();
  registry.Add<ImageEffectComponent>();
  registry.Add<SunShafts>();
}

}  // namespace ostov
