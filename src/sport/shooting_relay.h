#pragma once
// The live rifle keeps its shooting provider across scenes, while a mode's controller lives and
// dies with its scene. The relay stands between: the rifle holds the relay, the relay tells the
// controller while it exists and nobody once it has gone.

#include "engine/scene/handle.h"
#include "player/shooting_provider.h"

namespace talvorek {

class ShootingRelay : public IGetShooting {
 public:
  explicit ShootingRelay(ostov::Handle<IGetShooting> to) : _to(std::move(to)) {}

  // Makes `controller` the provider of the live rifle; nothing without a rifle.
  static void Install(IGetShooting& controller);
  // Takes the rifle's provider back when it still leads to `controller`, so that the next scene
  // builds its own.
  static void Uninstall(const IGetShooting& controller);
  // The controller the live rifle's provider leads to; null when none.
  static IGetShooting* Installed();

  void Exit() override;
  void Shot(const ostov::Vec3& start, const ostov::Vec3& direction) override;
  void HitConfirmationFromKilled(const HitInfo& hit) override;
  void HitConfirmationFromKiller(const HitInfo& hit) override;
  void BotKill(const HitInfo& hit) override;
  void Dead() override;
  void Live() override;

 private:
  ostov::Handle<IGetShooting> _to;
};

}  // namespace talvorek
