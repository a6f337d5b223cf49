// Filling the current rifle's magazines: full packs of the rifle's own cartridge, then one pack
// with the rest, tracers placed by the chosen cartridge order.

#include <functional>
#include <memory>
#include <optional>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/solver/environment.h"
#include "ballistics/solver/stability.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "missions/maps.h"

namespace talvorek {

namespace {

// Describes how one rifle is loaded. Cartridge is a factory rather than a shared sample, so each
// round is its own object and can carry its own tracer flag. An empty Caliber means no stability
// factor is worked out, and Twist is then not read.
struct Magazine {
  int Size = 0;  // cartridges per full pack
  std::function<std::shared_ptr<IBullet>()> Cartridge;
  // For the tunable rifles: the calibre (in) and chosen twist (in per turn) of the stability factor.
  std::optional<double> Caliber;
  double Twist = 0;
};

// The lambda captures the arguments by value, so the factory stays valid after this call has
// returned. Each call of it builds a new B.
template <typename B, typename... A>
std::function<std::shared_ptr<IBullet>()> Make(A... args) {
  return [=] { return std::make_shared<B>(args...); };
}

// The table is rebuilt on each call, so the ORSIS twists are those held in WeaponState at the time
// of filling. RiflesEnum::None gives an empty result.
std::optional<Magazine> MagazineOf(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::SV98:
      return Magazine{10, Make<b7n1Bullet>()};
    case RiflesEnum::VSS:
      return Magazine{10, Make<sp5Bullet>()};
    case RiflesEnum::VSK94:
      return Magazine{20, Make<sp5Bullet>()};
    case RiflesEnum::VSSK:
      return Magazine{5, Make<sc130>()};
    case RiflesEnum::M110SASS:
      return Magazine{20, Make<M118LRBullet>()};
    case RiflesEnum::SV98338:
      return Magazine{5, Make<sc152>()};
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      return Magazine{5, Make<Bullet338LM>(true)};
    case RiflesEnum::M40A5:
      return Magazine{5, Make<M118LRBullet>()};
    case RiflesEnum::ORSIS308:
      return Magazine{5, Make<M118LRBullet>(RiflesEnum::ORSIS308), 0.308, WeaponState::ORSIS308Twist};
    case RiflesEnum::ORSIS300:
      return Magazine{5, Make<Bullet300WM>(true), 0.3, WeaponState::ORSIS300Twist};
    case RiflesEnum::ORSIS264:
      return Magazine{5, Make<Bullet264L>(true), 0.264, WeaponState::ORSIS264Twist};
    case RiflesEnum::None:
      break;
  }
  return std::nullopt;
}

// `pushed` counts from 1 within a pack. With every third round a tracer, a pack of 10 has them at
// 3, 6 and 9, and the count starts again in the next pack.
bool IsTracer(int pushed) {
  switch (GameSettings::CartridgesOrder) {
    case CartridgesOrderType::Tracing:
      return true;
    case CartridgesOrderType::SniperAndThirdTracing:
      return pushed % 3 == 0;
    case CartridgesOrderType::Sniper:
      break;
  }
  return false;
}

BulletStack FillPack(const Magazine& magazine, int count) {
  BulletStack pack;
  for (int i = 1; i <= count; ++i) {
    std::shared_ptr<IBullet> cartridge = magazine.Cartridge();
    cartridge->SetIsTracing(IsTracer(i));
    pack.push(std::move(cartridge));
  }
  return pack;
}

}  // namespace

double Maps::GetSG(double caliber, double length, double mass, double twist, double bulletSpeed, double p, double t,
                   bool isFtp, bool isFv) {
  // The qualified name picks the free function; a plain GetSG here would find this member and call
  // itself without end.
  return talvorek::GetSG(caliber, length, mass, twist, bulletSpeed, p, t, isFtp, isFv);
}

// Replaces the current ammunition and does not top it up. The new object is published before it is
// filled, so a count below 1 or a rifle without a magazine still leaves valid, empty ammunition
// and the state OutOfAmmo.
void Maps::Distribute(int cartridges, bool /*isAddStoredAmo*/) {
  // Whoever still holds the old ammunition must see it empty.
  if (WeaponState::Ammunition) WeaponState::Ammunition->Ammo().clear();
  auto ammunition = std::make_shared<BaseAmmo>();
  WeaponState::Ammunition = ammunition;

  const std::optional<Magazine> magazine = MagazineOf(WeaponState::CurrentRifleType);
  if (cartridges >= 1 && magazine) {
    if (magazine->Caliber) {
      // Before any shooting scene made its weather, the standard air stands in.
      const BaseEnvironment standard;
      // The cast gives both branches the same type, so the reference binds to an existing object.
      // `standard` has to live as long as `weather` is used.
      const IShotEnvironment& weather =
          WeaponState::Environment ? *WeaponState::Environment : static_cast<const IShotEnvironment&>(standard);
      // Built only to read its length, mass and speed; it does not go into a pack.
      const std::shared_ptr<IBullet> sample = magazine->Cartridge();
      ammunition->SetSG(GetSG(*magazine->Caliber, sample->BulletLength(), sample->BulletMass(), magazine->Twist,
                              sample->BulletSpeed(), weather.Alt(), weather.Temp(), true, true));
    }
    // Pack keys start at 1. For 23 cartridges and a size of 10, packs 1 and 2 hold 10 each and the
    // remainder goes into pack 3. An exact multiple adds no short pack.
    const int full = cartridges / magazine->Size;
    for (int pack = 1; pack <= full; ++pack) ammunition->Ammo()[pack] = FillPack(*magazine, magazine->Size);
    if (const int rest = cartridges % magazine->Size; rest > 0)
      ammunition->Ammo()[static_cast<int>(ammunition->Ammo().size()) + 1] = FillPack(*magazine, rest);
  }
  WeaponState::RifleState = ammunition->Ammo().empty() ? RifleState::OutOfAmmo : RifleState::ForReload;
}

void Maps::DistributeCartridgies(int count, bool /*isAddStoredAmo*/) { Distribute(count, false); }

}  // namespace talvorek
