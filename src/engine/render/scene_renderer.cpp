#include "engine/render/scene_renderer.h"

#include "engine/render/components.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

void SceneRenderer::Render(const World& world, const Screen& screen, float seconds) {
  // What was made since the last frame, shown or hidden, gets its meshes and shader variants
  // now. A scene's hidden parts (the rifle before it is raised, a scope's picture, the dust of
  // the first hit) would otherwise build theirs the moment they first show, and stall that frame
  // of play.
  if (const int made = Trackable::MadeSoFar(); made != _madeSeen) {
    _madeSeen = made;
    for (RenderSource* source : world.FindAll<RenderSource>(true)) source->Prepare(_renderer);
  }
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
    camera->CountRender();
  }
  std::vector<const CameraView*> pointers;
  for (const auto& v : views) pointers.push_back(&v);
  _renderer.Clock().Mark("gather");
  _renderer.Render(_scene, pointers, screen);
}

}  // namespace ostov
