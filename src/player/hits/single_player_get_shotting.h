#pragma once
// The shooting provider of campaign missions: shots and hits mean nothing here; a death takes
// the player out of the scope and freezes him, a revival frees him again.

#include "engine/scene/handle.h"
#include "player/shooting_provider.h"

namespace ostov {
class Scene;
class World;
}  // namespace ostov

namespace talvorek {

class SinglePlayerGetShotting : public IGetShooting {
 public:
  // The world whose player rig a death freezes; the provider outlives scene changes with it.
  explicit SinglePlayerGetShotting(ostov::World& world);

  void Exit() override {}
  void Shot(const ostov::Vec3& /*bulletStartPosition*/, const ostov::Vec3& /*bulletShotDirection*/) override {}
  void HitConfirmationFromKilled(const HitInfo& /*hit*/) override {}
  void HitConfirmationFromKiller(const HitInfo& /*hit*/) override {}
  void BotKill(const HitInfo& /*hit*/) override {}
  void Dead() override;
  void Live() override;

 private:
  ostov::Handle<ostov::Scene> _persistent;  // empty once the world is gone
};

}  // namespace talvorek
