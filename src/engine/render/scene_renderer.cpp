#include "engine/render/scene_renderer.h"

#include "engine/render/camera_view.h"
#include "engine/render/components.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/spare_meshes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

void SceneRenderer::PrepareSources(const World& world) {
  // What was made since the last look, shown or hidden, gets its meshes and shader variants
  // now. A scene's hidden parts (the rifle before it is raised, a scope's picture, the dust of
  // the first hit) would otherwise build theirs the moment they first show, and stall that frame
  // of play.
  const int made = Trackable::MadeSoFar();
  if (made == _madeSeen && _renderer.PrepareGeneration() == _generationSeen) return;
  _madeSeen = made;
  _generationSeen = _renderer.PrepareGeneration();
  for (RenderSource* source : world.FindAll<RenderSource>(true)) source->Prepare(_renderer);
}

void SceneRenderer::Gather(const World& world, float seconds) {
  _scene.Clear();
  _scene.environment = environment;
  _scene.wind = wind;
  _scene.seconds = seconds;
  _scene.lines.swap(_lines);
  _lines.clear();

  _scene.sun = defaultSun;
  bool sunFound = false;
  for (const Light* light : world.FindAll<Light>()) {
    if (!light->ActiveAndEnabled()) continue;
    const Object& o = light->GetObject();
    if (light->Type == LightType::Directional) {
      if (sunFound) continue;
      sunFound = true;
      _scene.sun.direction = o.Forward();
      _scene.sun.color = light->Tint;
      _scene.sun.intensity = light->Intensity;
      _scene.sun.castsShadows = light->Shadows;
      _scene.sun.shadowStrength = light->ShadowStrength;
    } else {
      _scene.pointLights.push_back({.position = o.Position(),
                                    .range = light->Range,
                                    .color = light->Tint,
                                    .intensity = light->Intensity,
                                    .layers = light->Layers});
    }
  }
  for (RenderSource* source : world.FindAll<RenderSource>()) {
    if (source->ActiveAndEnabled()) source->Submit(_scene);
  }
}

std::vector<CameraView> SceneRenderer::Views(const World& world, const Screen& screen, bool counted) {
  std::vector<CameraView> views;
  for (Camera* camera : world.FindAll<Camera>()) {
    if (!camera->ActiveAndEnabled()) continue;
    views.push_back(camera->MakeView());
    // Cameras learn the shape of their picture, for projections set by hand.
    const RenderTarget* target = views.back().target != nullptr ? views.back().target : screen.target;
    const Vec4 visible = camera->VisibleViewport();
    const float width = float(target != nullptr ? target->Width() : screen.width) * visible.z;
    const float height = float(target != nullptr ? target->Height() : screen.height) * visible.w;
    if (width > 0 && height > 0) camera->SetAspect(width / height);
    if (counted) camera->CountRender();
  }
  return views;
}

void SceneRenderer::Render(const World& world, const Screen& screen, float seconds) {
  PrepareSources(world);
  Gather(world, seconds);
  const std::vector<CameraView> views = Views(world, screen, true);
  std::vector<const CameraView*> pointers;
  for (const auto& v : views) pointers.push_back(&v);
  _renderer.Clock().Mark("gather");
  _renderer.Render(_scene, pointers, screen);
}

void SceneRenderer::Warm(const World& world, const Screen& screen, float seconds) {
  // Every way the scene's cameras can shade, their effects on or off (a thermal sight's
  // replacement program), and the programs of those effects.
  _renderer.ClearPreparedViews();
  for (Camera* camera : world.FindAll<Camera>(true)) {
    CameraView view = camera->MakeView();
    _renderer.PrepareAlso(view);
    for (ImageEffectComponent* effect : camera->GetObject().GetComponents<ImageEffectComponent>()) {
      effect->Prepare(_renderer.Shaders());
      CameraView whileOn = view;
      effect->ViewWhileOn(whileOn);
      _renderer.PrepareAlso(whileOn);
    }
  }
  PrepareSources(world);
  // What the sources hand in at every distance and magnification, not just what the cameras
  // see from where they stand now (a forest's near trees, seen first through the scope).
  Gather(world, seconds);
  for (const RenderItem& item : _scene.items) {
    const Material* material = item.material;
    if (material == nullptr) continue;
    const bool skinned = !item.bones.empty() && item.mesh != nullptr && item.mesh->Skinned();
    const bool instanced = item.instances != nullptr;
    _renderer.Prepare(*material, skinned, item.castShadows, !item.alone, instanced);
    // The lighter materials it is drawn with far off, or far through the scope.
    for (const RenderItem::FarMaterial& far : item.farMaterials)
      if (far.material != nullptr) _renderer.Prepare(*far.material, skinned, item.castShadows, !item.alone, instanced);
  }
  _renderer.PrepareSky(_scene.sky);
  _renderer.PrepareOwnPrograms();
  // A frame drawn as it stands, for what only drawing makes (the sky, shadows, the effects' targets).
  const std::vector<CameraView> views = Views(world, screen, false);
  std::vector<const CameraView*> pointers;
  for (const auto& v : views) pointers.push_back(&v);
  _renderer.Render(_scene, pointers, screen);
  _renderer.Spares()->Stock();
}

}  // namespace ostov
