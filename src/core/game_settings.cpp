/*
 * Switches off the drawing of a model tree by walking it recursively, then swaps the turret frames
 * for arrows.
 */
#include "core/game_settings.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {

// Disables renderers and leaves the objects active, so an exempt child still shows under a hidden
// parent. The parent's own renderers are not touched.
void HideModel(ostov::Object& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    ostov::Object& child = parent.Child(i);
    // Skips the whole subtree, not just this object.
    if (child.Name == "Weathrstation" || child.Name == "ReticleBinocularis") continue;
    for (ostov::MeshRenderer* renderer : child.GetComponents<ostov::MeshRenderer>()) renderer->SetEnabled(false);
    if (child.Name != "OkularSphere") HideModel(child);
  }
}

}  // namespace

void GameSettings::DisableDrawInstansin(ostov::Object* Character, bool isDraw, ostov::UiImage* HorRamka,
                                        ostov::UiImage* VerRamka, ostov::UiRect* /*HorRamkaText*/,
                                        ostov::UiRect* /*VerRamkaText*/, ostov::UiRect* /*HorRamkaText2*/,
                                        ostov::UiRect* /*VerRamkaText2*/, ostov::Object* HorArrow,
                                        ostov::Object* VerArrow) {
  // Drawing again restores nothing: renderers hidden by an earlier call stay off.
  if (isDraw) return;
  if (Character != nullptr) HideModel(*Character);
  if (HorArrow != nullptr) HorArrow->SetActive(true);
  if (VerArrow != nullptr) VerArrow->SetActive(true);
  if (HorRamka != nullptr) HorRamka->SetEnabled(false);
  if (VerRamka != nullptr) VerRamka->SetEnabled(false);
}

}  // namespace talvorek
