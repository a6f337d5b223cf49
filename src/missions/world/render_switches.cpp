#include "missions/world/render_switches.h"

#include <map>
#include <memory>

#include "core/game_settings.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"

namespace talvorek {

void CombineScript::Start() {
  ostov::Object& self = GetObject();
  const ostov::Mat4 toLocal = glm::inverse(self.WorldMatrix());
  // Materials in the order they were first met, each with the pieces drawn in it.
  std::vector<std::shared_ptr<ostov::Material>> order;
  std::map<const ostov::Material*, ostov::MeshData> merged;
  for (ostov::MeshRenderer* renderer : self.GetComponentsInChildren<ostov::MeshRenderer>()) {
    if (dynamic_cast<ostov::SkinnedMeshRenderer*>(renderer) != nullptr || !renderer->Enabled()) continue;
    renderer->LoadFromContent();
    if (!renderer->Geometry || renderer->Materials.empty()) continue;
    const ostov::MeshData& mesh = renderer->Geometry->Data();
    const ostov::Mat4 placed = toLocal * renderer->GetObject().WorldMatrix();
    const size_t parts = std::max<size_t>(mesh.parts.size(), 1);
    // Every part goes with its own material, so that a model of several materials keeps them all.
    for (size_t p = 0; p < parts; ++p) {
      const auto& material = renderer->Materials[std::min(p, renderer->Materials.size() - 1)];
      if (!material) continue;
      ostov::MeshData piece;
      piece.positions = mesh.positions;
      piece.normals = mesh.normals;
      piece.uvs = mesh.uvs;
      piece.colors = mesh.colors;
      if (mesh.parts.empty()) {
        piece.indices = mesh.indices;
      } else {
        const ostov::MeshPart& part = mesh.parts[p];
        piece.indices.assign(mesh.indices.begin() + part.firstIndex,
                             mesh.indices.begin() + part.firstIndex + part.indexCount);
      }
      auto [at, fresh] = merged.try_emplace(material.get());
      if (fresh) order.push_back(material);
      at->second.Append(piece, placed);
      at->second.parts.clear();  // one part for the whole merge of a material
    }
    renderer->SetEnabled(false);
  }
  const bool shadows = GameSettings::IsShadow && IsShadowUse;
  for (const auto& material : order) {
    ostov::Object& child = GetWorld().CreateObject(CombinedName, &self);
    child.Layer = self.Layer;
    auto& renderer = child.AddComponent<ostov::MeshRenderer>();
    renderer.Geometry =
        std::make_shared<ostov::MeshAsset>(std::move(merged[material.get()]), self.Name + " merged, " + material->name);
    renderer.Materials = {material};
    renderer.CastShadows = renderer.ReceiveShadows = shadows;
  }
}

void DetailSwitch::Start() {
  if (!GameSettings::IsDrawInstansing) GetObject().SetActive(false);
}

ostov::Camera* FogLayer::OwnCamera() const { return GetObject().GetComponent<ostov::Camera>(); }

void FogLayer::OnEnable() {
  if (ostov::Camera* camera = OwnCamera()) camera->Fog = enableFog;
}

void FogLayer::OnDisable() {
  if (ostov::Camera* camera = OwnCamera()) camera->Fog.reset();
}

void FonarNigthActivate::FixedUpdate() {
  if (VerifyDelay <= 0) return;
  VerifyDelay -= GetWorld().Clock().DeltaTime;
  if (VerifyDelay > 0) return;
  const ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  const int hour = sky != nullptr ? sky->WholeHour() : 12;
  if (hour >= HoursEnable || hour <= HoursDisable)
    for (const auto& l : Lights)
      if (ostov::Light* light = l.Get()) {
        // The renderer has one kind of shadow: the options only say whether there are any.
        light->Shadows = GameSettings::IsShadow;
        light->GetObject().SetActive(true);
      }
  SetEnabled(false);
}

OSTOV_DESCRIBE(CombineScript) { type.Field("IsShadowUse", &CombineScript::IsShadowUse); }
OSTOV_DESCRIBE(DetailSwitch) {}
OSTOV_DESCRIBE(FogLayer) { type.Field("enableFog", &FogLayer::enableFog); }
OSTOV_DESCRIBE(FonarNigthActivate) {
  type.Field("Lights", &FonarNigthActivate::Lights)
      .Field("VerifyDelay", &FonarNigthActivate::VerifyDelay)
      .Field("HoursEnable", &FonarNigthActivate::HoursEnable)
      .Field("HoursDisable", &FonarNigthActivate::HoursDisable);
}

}  // namespace talvorek
