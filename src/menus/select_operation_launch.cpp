// The start button of the selection screens: each launch readies the game settings and the kit for its
// run, checks the match limits and loads the scene, or the loadout screen first.

#include "menus/select_operation.h"

#include <array>
#include <optional>

#include "ballistics/bullets/catalogue.h"
#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "menus/ammo_panel.h"
#include "missions/level.h"
#include "sport/participation_limit.h"
#include "sport/sport_shoting.h"
#include "sport/tournament_state.h"

namespace talvorek {

namespace {

using Act = SelectOperationScript::ClickDirection;

constexpr const char* NoNetworkText = "Не удалось подключиться к сети. Проверьте сетевые настройки.";
constexpr const char* DailyRefusal = "Матч не доступен. Попробуйте завтра.";
constexpr const char* WeeklyRefusal = "На этой неделе вы уже участвовали в турнире.";
constexpr const char* MonthlyRefusal = "В этом месяце вы уже участвовали в турнире.";

// The match kind of each limited launch.
struct Limited {
  Act Action;
  TournamentType Kind;
};

// A row ties a launch to the match kind whose record limits it. Actions absent here pass Admitted
// at once: the campaign, the practice range, FClassTrening and the second halves such as
// FClassOpenReal, whose limit was checked before the loadout screen. The size has to equal the
// number of rows, since spare elements would be zeroed and read as OilFactory.
constexpr std::array<Limited, 16> kLimited = {{
    {Act::Tournament, TournamentType::Tir},
    {Act::SilhouetteLong, TournamentType::SilhouetteLong},
    {Act::SilhouetteShort, TournamentType::SilhouetteShort},
    {Act::SilhouetteLongMonth, TournamentType::SilhouetteLongMonth},
    {Act::SilhouetteShortMonth, TournamentType::SilhouetteShortMonth},
    {Act::FClassOpen, TournamentType::FCalssOpen},
    {Act::FClassOpen_Match700, TournamentType::FCalssOpenMatch700},
    {Act::FClassOpen_Match800, TournamentType::FCalssOpenMatch800},
    {Act::FClassOpen_Match900, TournamentType::FCalssOpenMatch900},
    {Act::FClassOpen1200, TournamentType::FCalssOpenExtreme},
    {Act::Benchrest500, TournamentType::Benchrest500},
    {Act::Benchrest700, TournamentType::Benchrest700},
    {Act::Benchrest1000, TournamentType::Benchrest1000},
    {Act::Benchrest1600, TournamentType::Benchrest1600},
    {Act::BenchrestMatch500, TournamentType::BenchrestMatch500},
    {Act::BenchrestMatch700, TournamentType::BenchrestMatch700},
}};

const char* RefusalText(LimitPeriod period) {
  switch (period) {
    case LimitPeriod::Day:
      return DailyRefusal;
    case LimitPeriod::Week:
      return WeeklyRefusal;
    case LimitPeriod::Month:
      return MonthlyRefusal;
  }
  // Reached only by a value outside the enum; with no default in the switch, a compiler can still
  // warn about a period that has no text.
  return DailyRefusal;
}

// Tells the player that the launch is refused; true when it may go on.
bool Admitted(Act action, const ostov::Component& owner) {
  // The first row with the action decides, so a second row for the same action would never be
  // read.
  for (const Limited& limited : kLimited) {
    if (limited.Action != action) continue;
    const std::optional<ParticipationLimit> record = ParticipationLimitOf(limited.Kind);
    // A kind without a record has no limit to break. Otherwise the record judges the current UTC
    // moment, not the local one.
    if (!record || record->IsAdmitted(ostov::Calendar::Shared().UtcNow())) return true;
    SniperWindwosMessage::ShowОк(
        "Предупреждение", RefusalText(record->Period), [] {}, SniperWindwosMessage::InSceneOf(owner));
    return false;
  }
  return true;
}

AllowingRifles Rifles(uint16_t flags) { return static_cast<AllowingRifles>(flags); }

constexpr uint16_t kOrsisRifles = 1920;

// Called by the launches that begin a run. The second halves, OilFactoryNetwork, FClassOpenReal,
// BenchrestReal and PracticeShotingReal, must not call it, or the kit picked on the loadout screen
// would be lost.
void ClearKit() { WeaponState::ClearWeaponKits(); }

// Appends and never replaces; a run ends up with its own keys alone because Launch empties the
// list first.
void Setting(const char* name) { GameSettings::ContentKeys.emplace_back(name); }

// Runs ahead of the limit check, so a refused match has already cleared the kit. It must also
// follow AmmoPanel::Default(), which Launch calls first.
void TournamentSetUp() {
  AmmoPanel::DisableFuture();
  ClearKit();
}

// The match goes through the loadout screen, which finishes the launch with `next`.
void HandOver(Act next, bool matchBullets) {
  ClearKit();
  // Several launches share one second half: all five F-Class matches store FClassOpenReal, 25.
  // What tells them apart has to be kept elsewhere before this call, as
  // TournamentState::FClassType is.
  GameSettings::ClickDirection = static_cast<int32_t>(next);
  // Comes after the clearing above, so that the clearing cannot undo the bullets.
  if (matchBullets) SelectOperationScript::SetBulletsForFClassAndBenchrest();
  SceneHelper::LoadLevel("AmmoSelect", false);
}

}  // namespace

// Runs for both halves of a launch. The resets at the top therefore also wipe what the first half
// left in ScenarioPrefabs and ContentKeys, and each second half has to set its own again.
// AllowingRifles is not reset here: every case that leads to the loadout screen assigns it.
ostov::Routine SelectOperationScript::Launch(ClickDirection action) {
  AmmoPanel::Default();
  GameSettings::IsNetworkMarkerSet = false;
  Level::SetCartridgeOnLevel(0);
  // The value for all launches that do not choose their own; FClassOpen1200 and Benchrest1600
  // replace it further down.
  GameSettings::AllowingMeteo = static_cast<AllowingMeteo>(7);
  GameSettings::WeaponSelectStrategy.reset();
  GameSettings::FirstPersonSniperIsNotFreezeState = false;
  GameSettings::ScenarioPrefabs.clear();
  GameSettings::ContentKeys.clear();

  switch (action) {
    case Act::OilFactory:
      ClearKit();
      GameSettings::ScenarioPrefabs.clear();
      SceneHelper::LoadMissionLevel("Kelmor0");
      break;
    case Act::OilFactoryNetworkSelectWeapon: {
      // The one case that can suspend. The flag after the switch is worked out only once this has
      // finished, so it sees the load started inside.
      co_await LaunchNetworkMap();
      break;
    }
    case Act::OilFactoryNetwork:
      // Reached from the loadout: the kit the player has just chosen is kept.
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor0Scene1Network";
      GameSettings::KelmorName = "Kelmor0";
      SceneHelper::LoadMissionLevel("Kelmor0Network");
      break;
    // The four Berkino launches load the same Kelmor1 and differ in the content key alone:
    // Kelmor1Scene2 here, then Scene3 for the boiler and Scene4 and Scene5 for the block posts.
    case Act::BerkinoLevel:
      ClearKit();
      Setting("Kelmor1Scene2");
      SceneHelper::LoadBrenvarLevel("Kelmor1");
      break;
    case Act::BerkinoBoilerLevel:
      ClearKit();
      Setting("Kelmor1Scene3");
      SceneHelper::LoadBrenvarLevel("Kelmor1");
      break;
    case Act::RandomNetworkFlagCapure:
    case Act::RandomNetworkPreventFlagCapure: {
      // The rooms of network play are never available: the kit changes and the screen stays.
      ClearKit();
      WeaponState::BulletType = BulletType::Tactical;
      GameSettings::NetworkGameType =
          action == Act::RandomNetworkFlagCapure ? NetworkGameType::FlagCapture : NetworkGameType::PreventFlagCapture;
      RoomInfoClient rooms;
      rooms.StopGetRoomServerInfo();
      break;
    }
    // The two Next launches share Kelmor3 and are told apart by ScenarioPrefabs, not by a content
    // key.
    case Act::OilFactoryNext:
      ClearKit();
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor3Scene1";
      SceneHelper::LoadMissionLevel("Kelmor3");
      break;
    case Act::OilFactoryNext2:
      ClearKit();
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor3Scene2";
      SceneHelper::LoadMissionLevel("Kelmor3");
      break;
    case Act::BerkinoBlockPostLevel:
      ClearKit();
      Setting("Kelmor1Scene4");
      SceneHelper::LoadBrenvarLevel("Kelmor1");
      break;
    case Act::BerkinoBlockPostLevel2:
      ClearKit();
      Setting("Kelmor1Scene5");
      SceneHelper::LoadBrenvarLevel("Kelmor1");
      break;
    case Act::Tournament:
    case Act::SilhouetteLong:
    case Act::SilhouetteLongMonth:
      TournamentSetUp();
      // A refusal leaves the switch with break, not co_return, because the code after it must
      // still run to bring _launching up to date.
      if (!Admitted(action, *this)) break;
      GameSettings::KelmorName.clear();
      // These three matches share the Tournament scene, and the key alone says which is played. A
      // fourth label added to this case would fall into the last branch and run as
      // SilhouetteLongMonth.
      Setting(action == Act::Tournament       ? "Match"
              : action == Act::SilhouetteLong ? "SilhouetteLong"
                                              : "SilhouetteLongMonth");
      SceneHelper::LoadBrenvarLevel("Tournament");
      break;
    case Act::SilhouetteShort:
    case Act::SilhouetteShortMonth:
      TournamentSetUp();
      if (!Admitted(action, *this)) break;
      Setting(action == Act::SilhouetteShort ? "SilhouetteShort" : "SilhouetteShortMonth");
      SceneHelper::LoadLevel("TournamentTir", true);
      break;
    // Training has no limit and no loadout screen: it loads the scene directly with the cleared
    // kit.
    case Act::FClassTrening:
      TournamentSetUp();
      GameSettings::KelmorName.clear();
      Setting("FClassTraininig");
      SceneHelper::LoadBrenvarLevel("Tournament");
      break;
    case Act::FClassOpen:
    case Act::FClassOpen_Match700:
    case Act::FClassOpen_Match800:
    case Act::FClassOpen_Match900:
    case Act::FClassOpen1200: {
      TournamentSetUp();
      if (!Admitted(action, *this)) break;
      switch (action) {
        case Act::FClassOpen:
          TournamentState::FClassType = FClassType::FClassTypeOpen;
          break;
        case Act::FClassOpen_Match700:
          TournamentState::FClassType = FClassType::FClassTypeOpenMatch700;
          break;
        case Act::FClassOpen_Match800:
          TournamentState::FClassType = FClassType::FClassTypeOpenMatch800;
          break;
        case Act::FClassOpen_Match900:
          TournamentState::FClassType = FClassType::FClassTypeOpenMatch900;
          break;
        // Only FClassOpen1200 gets here, as the outer labels let in just five actions. A new
        // F-Class label without a case of its own would be played as the 1200 match.
        default:
          TournamentState::FClassType = FClassType::FClassTypeOpen1200;
          break;
      }
      // The 1200 match takes two rifles and one kind of meteo; the other four keep the meteo set
      // at the top of Launch.
      if (action == Act::FClassOpen1200) {
        GameSettings::AllowingRifles = AllowingRifles::ORSIS300 | AllowingRifles::ORSIS338;
        GameSettings::AllowingMeteo = AllowingMeteo::Simple;
      } else {
        GameSettings::AllowingRifles = Rifles(kOrsisRifles);
      }
      HandOver(Act::FClassOpenReal, true);
      break;
    }
    // Entered from the loadout screen, so neither the kit nor the limit is touched again. The
    // distance is still in TournamentState::FClassType, and the meteo type written here replaces
    // any earlier one.
    case Act::FClassOpenReal:
      GameSettings::KelmorName.clear();
      Setting("FClassOpen");
      WeaponState::CurrentMeteoType = MeteoEnum::SimpleMeteo;
      SceneHelper::LoadBrenvarLevel("Tournament");
      break;
    case Act::Benchrest500:
    case Act::Benchrest700:
    case Act::Benchrest1000:
    case Act::Benchrest1600:
    case Act::BenchrestMatch500:
    case Act::BenchrestMatch700: {
      TournamentSetUp();
      if (!Admitted(action, *this)) break;
      static constexpr std::array<std::pair<Act, BenchrestType>, 6> kKinds = {{
          {Act::Benchrest500, BenchrestType::Benchrest500},
          {Act::Benchrest700, BenchrestType::Benchrest700},
          {Act::Benchrest1000, BenchrestType::Benchrest1000},
          {Act::Benchrest1600, BenchrestType::Benchrest1600},
          {Act::BenchrestMatch500, BenchrestType::BenchrestMatch500},
          {Act::BenchrestMatch700, BenchrestType::BenchrestMatch700},
      }};
      // Each action stands in one row, so exactly one assignment is made. An action without a row
      // would silently keep the kind of the previous match.
      for (const auto& [launch, kind] : kKinds)
        if (launch == action) TournamentState::BenchrestType = kind;
      if (action == Act::Benchrest1600) {
        GameSettings::AllowingRifles = AllowingRifles::ORSIS338;
        GameSettings::AllowingMeteo = AllowingMeteo::Ballistic;
      } else {
        GameSettings::AllowingRifles = Rifles(kOrsisRifles);
      }
      HandOver(Act::BenchrestReal, true);
      break;
    }
    case Act::BenchrestReal:
      GameSettings::KelmorName.clear();
      Setting("Benchrest");
      WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
      SceneHelper::LoadBrenvarLevel("Tournament");
      break;
    case Act::PracticeShoting1:
    case Act::PracticeShoting2:
      AmmoPanel::DisableFuture();
      ClearKit();
      // Both practice launches hand over the same action, so the level is what carries the choice
      // across the loadout screen; the second half turns 1 or 2 back into its content key. Any
      // other level would add no key.
      SportShoting::Level = action == Act::PracticeShoting1 ? 1 : 2;
      GameSettings::AllowingRifles = action == Act::PracticeShoting1 ? Rifles(19) : Rifles(108);
      HandOver(Act::PracticeShotingReal, false);
      break;
    case Act::PracticeShotingReal:
      GameSettings::KelmorName.clear();
      if (SportShoting::Level == 2) Setting("PracticeShoting2");
      if (SportShoting::Level == 1) Setting("PracticeShoting1");
      WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
      SceneHelper::LoadBrenvarLevel("PracticeShoting");
      break;
  }
  // Refused, offline or nothing to load: the screen stays and its start button works again.
  const SceneHelper* service = SceneHelper::Instance();
  // True only while a load is still under way. Without a scene helper nothing can be loading, so
  // null gives false and the button is free again.
  _launching = service != nullptr && !service->DoneLoading();
}

// Both paths return a future, so the caller awaits them alike. Offline, the value is set before
// the promise goes out of scope; the future keeps the shared state alive and is ready at once.
std::shared_future<bool> SelectOperationScript::IsAllowNet() const {
  if (_netVerify.IsNetworkConnect()) return _netVerify.CheckInternetConnectionAsync();
  std::promise<bool> offline;
  offline.set_value(false);
  return offline.get_future().share();
}

ostov::Routine SelectOperationScript::LaunchNetworkMap() {
  bool online = false;
  // A check that throws counts as offline. The handler only logs and sets the flag, and the
  // message is shown below, in the one place that serves both kinds of failure.
  try {
    auto probe = ostov::Await(IsAllowNet());
    online = co_await probe;
  } catch (const std::exception& e) {
    ostov::Log::Warning("The internet check failed: {}", e.what());
    online = false;
  }
  if (!online) {
    ShowError(NoNetworkText, *this);
    co_return;
  }
  // Nothing is changed before the check has succeeded, so an offline player keeps the kit as it
  // was.
  ClearKit();
  GameSettings::NetworkGameType = NetworkGameType::Default;
  GameSettings::ClickDirection = static_cast<int32_t>(ClickDirection::OilFactoryNetwork);
  GameSettings::AllowingRifles =
      AllowingRifles::VSK94 | AllowingRifles::VSS | AllowingRifles::SVD | AllowingRifles::SVU;
  // The preselected rifle has to be one of the four allowed just above.
  WeaponState::CurrentRifleType = RiflesEnum::VSK94;
  SceneHelper::LoadLevel("AmmoSelect", false);
}

void SelectOperationScript::ShowError(const std::string& mess, const ostov::Component& owner) {
  // An empty message opens no window.
  if (mess.empty()) return;
  SniperWindwosMessage::Show({.Resource = "Messages/MessageOk",
                              .Caption = "Ошибка",
                              .Content = mess,
                              .OkText = LocalizationManager::Instance().LocalizationCollection().String18()},
                             SniperWindwosMessage::InSceneOf(owner));
}

// Sets a match bullet for each of the four calibres, since the rifle is picked only later, on the
// loadout screen.
void SelectOperationScript::SetBulletsForFClassAndBenchrest() {
  WeaponState::BulletType = BulletType::Matched;
  WeaponState::Current308WinBullet = std::make_shared<Sierra125MatchKing>();
  WeaponState::Current300WinMagBullet = std::make_shared<Hornady178GrAMAX>();
  WeaponState::Current338LapuaMagBullet = std::make_shared<NoslerAccubond225Gr>();
  WeaponState::Current264LapuaBullet = std::make_shared<Lapua103GrScenar>();
  GameSettings::IsNetworkMarkerSet = false;
}

// ISO weeks start on Monday and can belong to the neighbouring year: a 1 January that is a Friday
// gives 53, not 1.
int SelectOperationScript::WeekOfYearISO8601(const ostov::Date& date) { return date.IsoWeek(); }

}  // namespace talvorek
