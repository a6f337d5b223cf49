// Draws one object template from four sides into a PNG, for looking at art while making it:
//   preview TEMPLATE OUT.png [--size 1280x720] [--content DIR]
// or as its owner sees it, from the template's own origin along its +z axis, with another template
// held under its object named "reference" (and named "Rifle", as the rig names it) and its animator
// posed at a moment of a state:
//   preview Prefabs/Rifle OUT.png --eye --hold Prefabs/OnlySVD --play RifleAimed --bool IsAiming --at 0.4
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>

#include "app/game.h"
#include "engine/animation/animator.h"
#include "engine/assets/mesh_data.h"
#include "engine/host/host.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace {

ostov::Object* FindByName(ostov::Object& root, std::string_view name) {
  if (root.Name == name) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (ostov::Object* found = FindByName(root.Child(i), name)) return found;
  return nullptr;
}

// A skin's mesh is made in its bind pose, which need not be where its bones hold it now: the
// frame goes round the vertices as the bones place them. False when the mesh has no weights.
bool PoseBounds(const ostov::SkinnedMeshRenderer& skin, ostov::Bounds& bounds) {
  const ostov::MeshData& mesh = skin.Geometry->Data();
  if (mesh.boneWeights.size() != mesh.positions.size() || mesh.boneIndices.size() != mesh.positions.size() ||
      mesh.positions.empty())
    return false;
  std::vector<ostov::Mat4> toWorld(skin.Bones.size(), skin.GetObject().WorldMatrix());
  for (std::size_t i = 0; i < skin.Bones.size(); ++i)
    if (const ostov::Object* bone = skin.Bones[i].Get())
      toWorld[i] = bone->WorldMatrix() * (i < skin.BindPoses.size() ? skin.BindPoses[i] : ostov::Mat4(1));
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    ostov::Vec3 posed(0);
    for (int k = 0; k < 4; ++k) {
      const std::size_t bone = mesh.boneIndices[v][std::size_t(k)];
      const ostov::Mat4& m = bone < toWorld.size() ? toWorld[bone] : skin.GetObject().WorldMatrix();
      posed += mesh.boneWeights[v][k] * ostov::Vec3(m * ostov::Vec4(mesh.positions[v], 1));
    }
    bounds.Add(posed);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws an object template from four sides");
  std::string templatePath, output, size = "1280x720", content;
  app.add_option("template", templatePath, "the template's path below content/templates")->required();
  app.add_option("output", output, "the PNG to write")->required();
  app.add_option("--size", size, "picture size, WIDTHxHEIGHT");
  app.add_option("--content", content, "the content folder");
  std::string hold, state;
  float at = 0, fov = 60;
  bool eye = false;
  app.add_option("--hold", hold, "a template to put under the object named \"reference\"");
  app.add_flag("--eye", eye, "one picture from the template's origin, looking along its +z axis");
  app.add_option("--fov", fov, "the eye's vertical field of view, degrees");
  std::vector<float> from;
  app.add_option("--from", from, "with --eye: look at the template's middle from this point, x y z metres")
      ->expected(3);
  app.add_option("--play", state, "a state of the template's animator to show");
  app.add_option("--at", at, "seconds into that state");
  std::string through;
  app.add_option("--through", through, "one picture through the template's camera with this tag, its renderers on");
  std::vector<std::string> bools;
  app.add_option("--bool", bools, "animator parameters to set true before it plays");
  CLI11_PARSE(app, argc, argv);

  int width = 1280, height = 720;
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16) {
    std::fprintf(stderr, "preview: --size takes WIDTHxHEIGHT\n");
    return 2;
  }
  std::string error;
  auto host = ostov::Host::Create({.ContentRoot = content, .Headless = true, .Size = {width, height}}, error);
  if (!host) {
    std::fprintf(stderr, "preview: %s\n", error.c_str());
    return 1;
  }
  talvorek::RegisterGame(ostov::TypeRegistry::Shared());
  ostov::World& world = host->GetWorld();
  world.CreateScene("Preview");
  ostov::Object* root = nullptr;
  try {
    root = &host->GetContent().Instantiate("templates/" + templatePath);
    if (!hold.empty()) {
      ostov::Object* reference = FindByName(*root, "reference");
      // Named as the player's rig names what it puts in the hands, so that the clips find its parts.
      host->GetContent().Instantiate("templates/" + hold, reference != nullptr ? reference : root).Name = "Rifle";
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "preview: %s\n", e.what());
    return 1;
  }
  host->Frame(1.0F / 60);  // starts the template's components, which load their models
  if (!state.empty()) {
    auto animators = world.FindAll<ostov::Animator>();
    for (const std::string& name : bools)
      if (!animators.empty()) animators.front()->SetBool(name, true);
    if (animators.empty() || !animators.front()->Play(state)) {
      std::fprintf(stderr, "preview: no animator state %s\n", state.c_str());
      return 1;
    }
    animators.front()->Advance(at);
  }

  ostov::Bounds bounds;
  for (ostov::MeshRenderer* r : world.FindAll<ostov::MeshRenderer>()) {
    if (!r->Enabled()) continue;  // shown only at times, like a scope's reticle
    r->LoadFromContent();
    if (r->Geometry == nullptr) continue;
    if (auto* skin = dynamic_cast<const ostov::SkinnedMeshRenderer*>(r); skin != nullptr && PoseBounds(*skin, bounds))
      continue;
    bounds.Add(r->Geometry->LocalBounds().Transformed(r->GetObject().WorldMatrix()));
  }
  if (bounds.Empty()) bounds.Add(ostov::Bounds{ostov::Vec3(-1), ostov::Vec3(1)});
  const ostov::Vec3 center = bounds.Center();
  const float radius = std::max(bounds.Radius(), 0.05F);

  ostov::Object& sun = world.CreateObject("PreviewSun");
  sun.AddComponent<ostov::Light>().Intensity = 3;
  sun.SetRotation(ostov::LookRotation(glm::normalize(ostov::Vec3(0.4F, -0.7F, 0.6F))));
  if (!through.empty()) {
    // What an optic shows: its cameras and the renderers that only it sees (a reticle) switched on.
    const auto tagged = world.FindWithTag(through, true);
    ostov::Camera* camera = tagged.empty() ? nullptr : tagged.front()->GetComponent<ostov::Camera>();
    if (camera == nullptr) {
      std::fprintf(stderr, "preview: no camera tagged %s\n", through.c_str());
      return 1;
    }
    for (ostov::MeshRenderer* r : world.FindAll<ostov::MeshRenderer>(true)) r->SetEnabled(true);
    for (ostov::Object* o = &camera->GetObject(); o != nullptr; o = o->ChildCount() > 0 ? &o->Child(0) : nullptr)
      if (auto* c = o->GetComponent<ostov::Camera>()) c->SetEnabled(true);
    camera->Clear = ostov::ClearMode::SolidColor;
    camera->Background = ostov::Color::Hex(0x9AA7B4);
    host->GetSceneRenderer().environment.fogDensity = 0;
    host->Frame(1.0F / 60);
    return host->Screenshot(output) ? 0 : 1;
  }
  if (eye) {
    ostov::Object& camera = world.CreateObject("PreviewCamera");
    auto& view = camera.AddComponent<ostov::Camera>();
    view.FieldOfView = fov;
    view.NearClip = 0.02F;
    view.FarClip = 100;
    view.DepthSplit = 0;
    view.Clear = ostov::ClearMode::SolidColor;
    view.Background = ostov::Color::Hex(0x9AA7B4);
    camera.SetPosition(root->Position());
    camera.SetRotation(root->Rotation());
    if (from.size() == 3) {
      camera.SetPosition(ostov::Vec3(from[0], from[1], from[2]));
      camera.SetRotation(ostov::LookRotation(center - camera.Position()));
    }
    host->GetSceneRenderer().environment.fogDensity = 0;
    host->Frame(1.0F / 60);
    return host->Screenshot(output) ? 0 : 1;
  }
  // Front (seen from +z), right, back and left, in the four quarters of the picture.
  const ostov::Vec3 sides[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  const ostov::Vec4 quarters[] = {
      {0, 0.5F, 0.5F, 0.5F}, {0.5F, 0.5F, 0.5F, 0.5F}, {0, 0, 0.5F, 0.5F}, {0.5F, 0, 0.5F, 0.5F}};
  for (int i = 0; i < 4; ++i) {
    ostov::Object& eye = world.CreateObject("PreviewCamera");
    auto& camera = eye.AddComponent<ostov::Camera>();
    camera.FieldOfView = 30;
    camera.Viewport = quarters[i];
    camera.Clear = ostov::ClearMode::SolidColor;
    camera.Background = ostov::Color::Hex(0x9AA7B4);
    const float distance = radius / std::tan(15 * ostov::kDegToRad) * 1.15F;
    camera.NearClip = std::max(distance - radius * 2, 0.01F);
    camera.FarClip = distance + radius * 2;
    camera.DepthSplit = 0;
    const ostov::Vec3 from = center + (sides[i] + ostov::Vec3(0, 0.25F, 0)) * distance;
    eye.SetPosition(from);
    eye.SetRotation(ostov::LookRotation(center - from));
  }
  host->GetSceneRenderer().environment.fogDensity = 0;
  host->Frame(1.0F / 60);
  return host->Screenshot(output) ? 0 : 1;
}
