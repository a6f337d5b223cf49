// The registry's operations on scene objects.
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/points.h"
#include "player/hits/fallen_body.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kPause{"Pause"};
}  // namespace

void Level::SetDead(const ostov::Object& transform, const std::string& name, const ostov::Object* cameraTransfrom) {
  // Without a given camera or a main one the range stays empty, and the overload by id then leaves
  // the entry's Range as it was.
  if (cameraTransfrom == nullptr) {
    if (const ostov::Camera* main = ostov::Camera::Main(transform.GetWorld())) cameraTransfrom = &main->GetObject();
  }
  std::optional<float> range;
  if (cameraTransfrom != nullptr) range = glm::distance(transform.Position(), cameraTransfrom->Position());
  std::optional<int> points;
  if (const auto* value = transform.GetComponentInChildren<talvorek::Points>(true)) points = value->Point();
  SetDead(transform.InstanceId(), name, range, points);
}

void Level::SetSpeed(const ostov::Object& transform, float speed) { SetSpeed(transform.InstanceId(), speed); }

void Level::StopSniper(ostov::World& world, bool isKilled) {
  // Works on tags and names, so a renamed object changes what is switched off. Soldiers are paused
  // whether or not the player was killed.
  for (ostov::Object* soldier : world.FindWithTag("EnemySoldier")) ostov::SendMessage(*soldier, kPause, true);
  for (ostov::Object* part : world.FindWithTag("SniperComponent")) part->SetActive(false);

  const auto players = world.FindWithTag("Player");
  ostov::Object* player = players.empty() ? nullptr : players.front();
  if (player != nullptr) {
    // The player object itself stays active; its components and children are switched off one by
    // one. Within FPSCommonComponents the child "Main Camera" is left alone, so the scene can
    // still be seen.
    for (int i = 0; i < player->ComponentCount(); ++i) player->ComponentAt(i).SetEnabled(false);
    for (int i = 0; i < player->ChildCount(); ++i) {
      ostov::Object& child = player->Child(i);
      if (child.Name != "FPSCommonComponents") {
        child.SetActive(false);
        continue;
      }
      for (int k = 0; k < child.ChildCount(); ++k) {
        if (child.Child(k).Name != "Main Camera") child.Child(k).SetActive(false);
      }
    }
  }
  // Leaving the battle alive ends here; the rest prepares the view of the fall.
  if (!isKilled) return;
  const auto cameras = world.FindWithTag("MainCamera");
  if (!cameras.empty()) {
    ostov::Object& camera = *cameras.front();
    for (int i = 0; i < camera.ChildCount(); ++i) camera.Child(i).SetActive(false);
    // The step back is relative, so each call with isKilled set moves the camera one more unit
    // along its parent's z axis.
    camera.LocalPosition += ostov::Vec3(0, 0, -1);
  }
  // The body falls even when no camera carries the tag; Fall then gets null.
  if (player != nullptr) FallenBody::Fall(*player, cameras.empty() ? nullptr : cameras.front());
}

}  // namespace talvorek
