/*
 * Passes a rifle's shooting events on to a controller held by handle. Each event looks the handle
 * up anew and is dropped when the controller is gone, so the rifle may keep a relay longer than
 * its target lives. The static methods work on the rifle in WeaponState and do nothing without
 * one.
 */
#include "sport/shooting_relay.h"

#include <memory>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"

namespace talvorek {

void ShootingRelay::Install(IGetShooting& controller) {
  if (WeaponState::Rifle) WeaponState::Rifle->NetorkShootinProvider = std::make_shared<ShootingRelay>(&controller);
}

IGetShooting* ShootingRelay::Installed() {
  if (!WeaponState::Rifle) return nullptr;
  auto* relay = dynamic_cast<ShootingRelay*>(WeaponState::Rifle->NetorkShootinProvider.get());
  return relay != nullptr ? relay->_to.Get() : nullptr;
}

// A relay whose controller is already gone is removed too. A provider of another class, or a relay
// to another live controller, stays.
void ShootingRelay::Uninstall(const IGetShooting& controller) {
  if (!WeaponState::Rifle) return;
  auto* relay = dynamic_cast<ShootingRelay*>(WeaponState::Rifle->NetorkShootinProvider.get());
  if (relay != nullptr && (relay->_to.Raw() == &controller || !relay->_to))
    WeaponState::Rifle->NetorkShootinProvider.reset();
}

void ShootingRelay::Exit() {
  if (auto* to = _to.Get()) to->Exit();
}
void ShootingRelay::Shot(const ostov::Vec3& start, const ostov::Vec3& direction) {
  if (auto* to = _to.Get()) to->Shot(start, direction);
}
void ShootingRelay::HitConfirmationFromKilled(const HitInfo& hit) {
  if (auto* to = _to.Get()) to->HitConfirmationFromKilled(hit);
}
void ShootingRelay::HitConfirmationFromKiller(const HitInfo& hit) {
  if (auto* to = _to.Get()) to->HitConfirmationFromKiller(hit);
}
void ShootingRelay::BotKill(const HitInfo& hit) {
  if (auto* to = _to.Get()) to->BotKill(hit);
}
void ShootingRelay::Dead() {
  if (auto* to = _to.Get()) to->Dead();
}
void ShootingRelay::Live() {
  if (auto* to = _to.Get()) to->Live();
}

}  // namespace talvorek
