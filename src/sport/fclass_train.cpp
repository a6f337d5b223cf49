/*
 * Drives the F-class training through a chain of steps: SceneStart hides the monitor and target
 * and draws a lane, SelectRange opens the loadout, SelectWeapon closes it and shows the briefing,
 * and StartTrening hands out cartridges once the briefing is confirmed. The position drawn at the
 * start underlies the placing of shooter, monitor and target. Apart from these steps, a zone's
 * FClassShot::Hit finds the running match and passes its value to AddFClassPoint, which announces
 * it and records it under the landing shot's number.
 */
#include "sport/fclass_train.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/weapon_state.h"
#include "engine/content/content.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "player/devices/scene_wind.h"
#include "player/rig/first_person_sniper.h"
#include "sport/benchrest.h"
#include "sport/match_range.h"
#include "sport/tournament_state.h"

namespace talvorek {

void FclassTrain::SceneStart() {
  for (ostov::Object* o : {Proector.Get(), Target.Get()})
    if (o != nullptr) o->SetActive(false);
  Sniper();
  Freeze();
  // The draw has to come before InitPosition, which places the shooter at _currentPosition.
  _currentPosition = match::DrawPosition(match::OrTagged(GetWorld(), Positions, match::PositionTag));
  // The lane, not the side of the range, behind the distance panel.
  InitPosition();
}

// The distance must be chosen before this runs, since the target is placed from range here;
// without a choice it is 700 m.
void FclassTrain::SelectRange() {
  if (ostov::Object* selector = RangeSelector.Get()) GetWorld().Destroy(*selector);
  WeaponState::BulletType = BulletType::Matched;
  GameSettings::AllowingRifles = static_cast<AllowingRifles>(1920);
  // All four calibres get a match bullet before the loadout opens, so whichever of these rifles is
  // picked finds its slot filled.
  WeaponState::Current308WinBullet = std::make_shared<Sierra125MatchKing>();
  WeaponState::Current300WinMagBullet = std::make_shared<Hornady178GrAMAX>();
  WeaponState::Current338LapuaMagBullet = std::make_shared<NoslerAccubond225Gr>();
  WeaponState::Current264LapuaBullet = std::make_shared<Lapua103GrScenar>();
  // The handle is kept so that SelectWeapon can remove the panel; without content no panel opens.
  if (ostov::Content* content = ostov::Content::For(GetWorld()))
    _ammo = &content->Instantiate("Prefabs/WorldActivity/Ammunition");
  if (ostov::Object* exit = ButtonExitTransform.Get()) exit->SetActive(true);
  PlaceProector();
  PlaceTarget(range);
}

// Sets an absolute pose, so repeated calls do not add up. From a firing position of (10, 0, 5) and
// the default vectorSee the monitor stands at (9, 1, 5).
void FclassTrain::PlaceProector() {
  ostov::Object* proector = Proector.Get();
  if (proector == nullptr) return;
  proector->SetRotation(ostov::Quat(1, 0, 0, 0));
  proector->SetPosition(_currentPosition + vectorSee + ostov::Vec3{0, 1, 0});
}

// The first turn swings the monitor round the firing position, the second spins it about its own.
// Both start from the present pose, so PlaceProector has to run before each call; a second call
// alone would swing the monitor further.
void FclassTrain::TurnProector() {
  ostov::Object* proector = Proector.Get();
  if (proector == nullptr) return;
  match::TurnAbout(*proector, _currentPosition, 45);
  match::TurnAbout(*proector, proector->Position(), -90);
}

void FclassTrain::InitUI() {
  InitPosition();
  TurnProector();
  for (ostov::Object* o : {Proector.Get(), Target.Get()})
    if (o != nullptr) o->SetActive(true);
  PrepareWind();
}

// Differs from the lane's own version in the last argument, which turns false for
// FClassTypeOpen1200. The variant comes from TournamentState, not from range.
void FclassTrain::DisableMoveAndOther() {
  SwitchMoveAndOtherControls(Sniper(), false,
                             TournamentState::FClassType != ::talvorek::FClassType::FClassTypeOpen1200);
}

void FclassTrain::SelectWeapon() {
  InitUI();
  if (ostov::Object* exit = ButtonExitTransform.Get()) exit->SetActive(false);
  if (ostov::Object* ammo = _ammo.Get()) GetWorld().Destroy(*ammo);
  FirstPersonSniper* rig = Sniper();
  if (rig != nullptr) {
    rig->Freeze(true, true);
    rig->ChangeTimeHour(14);
  }
  if (ostov::Object* weapon = Weapon.Get()) GetWorld().Destroy(*weapon);
  DisableMoveAndOther();
  int clicks = 0;
  if (const auto& rifle = WeaponState::Rifle) {
    const auto& table = rifle->DropDownTable;
    // The row index is the distance in metres less one, so 700 m reads row 699. A range of 0 wraps
    // to a huge index and fails the size test, as a table that is too short does, and clicks stays
    // 0.
    const auto row = static_cast<size_t>(range) - 1;
    if (row < table.size()) clicks = table[row].VClick;
  }
  // The briefing quotes the wind that the training then blows: the new speed is drawn first.
  WindInit* wind = SceneWind();
  if (wind != nullptr) {
    wind->SetGustyWind(false, ostov::Handle<IWindEvent>());
    wind->StartRandomWindSpeed();
    wind->IsPauseWind = true;
    wind->UpdateWind();
  }
  const auto& weather = WeaponState::Environment;
  // Without a scene wind the quoted speed falls back to WeaponState::Environment, and to 0 when
  // that is missing too.
  const double speed = wind != nullptr ? wind->Wind() : weather ? weather->SpeedWind() : 0;
  const std::string text =
      std::string("Габарит мишени 1.5х1.5 метра. Попадание в габарит - 1 очко и далее от 2 до 5 в центре. ") +
      fmt::format("Поправка по вертикале - {}. ", clicks) +
      fmt::format("Ветер порывистый, около {} м/с, может стихать полностью (следите за деревьями и травой). ", speed) +
      "Направление ветра показывают ветроуказатели на мишенном поле.";
  // The window may outlast this component, so the callback holds a handle and tests it instead of
  // capturing this.
  const ostov::Handle<FclassTrain> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Внимание", text,
      [self] {
        if (self) self->StartTrening();
      },
      SniperWindwosMessage::InSceneOf(*this), 28);
}

void FclassTrain::StartTrening() {
  if (FirstPersonSniper* rig = Sniper()) {
    rig->DistributeCartreidgies(100);
    rig->ButtonMode3Click();
  }
  EnableWindDirections(true);
}

// The receiver interface demands this method and the next, but a zone that calls either is set up
// for another kind of target; the exception shows that at once.
void FclassTrain::AddPoint(int /*point*/) { throw std::logic_error("F-class targets score by their rings only"); }

void FclassTrain::AddSilluetPoint(int /*point*/) { throw std::logic_error("F-class targets have no silhouettes"); }

// The centre flag changes the text for 5 points only; a value outside 1..5 gives no text, and
// AddFClassPoint then announces nothing.
std::string FclassTrain::HitText(int point, bool vible) {
  switch (point) {
    case 1:
      return "Попадание в щит! Одно очко.";
    case 2:
      return "Два очка.";
    case 3:
      return "Три очка.";
    case 4:
      return "Четыре очка.";
    case 5:
      return vible ? "Вибл! Пять очков." : "В яблочко! Пять очков.";
    default:
      return {};
  }
}

void FclassTrain::AddFClassPoint(int point, bool vible, const ostov::Vec3& /*position*/) {
  const std::string text = HitText(point, vible);
  if (FirstPersonSniper* rig = Sniper(); rig != nullptr && !text.empty()) rig->StartText(text);
  // A running sum over every hit, sighters included; the match replaces it in SetResult with the
  // sum from fclassDir.
  Points += point;
  const int shot = LandingShot();
  // try_emplace keeps the first entry of a shot number, so a second hit under the same number
  // raises Points but leaves the record as it was.
  fclassDir.try_emplace(shot, FClassShotInfo{point, vible, IsRecorded(shot)});
}

void FClassShot::Hit(const ostov::PhysicsHit& hit) {
  if (!hit.Transform && !hit.Collider) return;
  // A target made from a template does not know its match: the scene's running one hears it.
  if (!TargetReciever && !TargetBecnhrest) {
    // The benchrest match is looked for only when no F-class one is found. The find is stored, so
    // later hits on this zone need no search.
    TargetReciever = GetWorld().FindFirst<FclassTrain>();
    if (!TargetReciever) TargetBecnhrest = GetWorld().FindFirst<BenchrestLongRange>();
  }
  const ostov::Vec3 at(hit.Ray.Point);
  // One receiver hears the hit, the F-class one first if both are set. The call is virtual, so a
  // derived match can handle it in its own way.
  if (FclassTrain* train = TargetReciever.Get())
    train->AddFClassPoint(Point, IsVible, at);
  else if (BenchrestLongRange* bench = TargetBecnhrest.Get())
    bench->AddFClassPoint(Point, IsVible, at);
}

// _ammo and fclassDir are not registered: the code fills them while the training runs.
OSTOV_DESCRIBE(FclassTrain) {
  type.Extends<MatchLane>();
  type.Field("RangeSelector", &FclassTrain::RangeSelector)
      .Field("Weapon", &FclassTrain::Weapon)
      .Field("range", &FclassTrain::range)
      .Field("ButtonExitTransform", &FclassTrain::ButtonExitTransform);
  type.Method("Range700", &FclassTrain::Range700)
      .Method("Range800", &FclassTrain::Range800)
      .Method("Range900", &FclassTrain::Range900)
      .Method("SelectRange", &FclassTrain::SelectRange)
      .Method("SelectWeapon", &FclassTrain::SelectWeapon)
      .Method("StartTrening", &FclassTrain::StartTrening);
}

// The registered name "Hit" has to stay in step with the message the paper's hit reaction sends.
OSTOV_DESCRIBE(FClassShot) {
  type.Field("Point", &FClassShot::Point)
      .Field("IsVible", &FClassShot::IsVible)
      .Field("TargetReciever", &FClassShot::TargetReciever)
      .Field("TargetBecnhrest", &FClassShot::TargetBecnhrest);
  type.Method("Hit", &FClassShot::Hit);
}

}  // namespace talvorek
