#include "menus/select_operation.h"

#include <array>
#include <optional>

#include "ballistics/bullets/catalogue.h"
#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/message.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/animation/director.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/store_page.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/ammo_panel.h"
#include "menus/statistic_client.h"
#include "menus/voite_counter.h"
#include "missions/level.h"
#include "sport/participation_limit.h"
#include "sport/sport_shoting.h"
#include "sport/tournament_state.h"

namespace talvorek {

namespace {

using Op = SelectOperationScript::TypeDirector;
using Act = SelectOperationScript::ClickDirection;
using DirectorField = ostov::Handle<ostov::Director> SelectOperationScript::*;
using ToggleField = ostov::Handle<ostov::Toggle> SelectOperationScript::*;

constexpr const char* NoNetworkText = "Не удалось подключиться к сети. Проверьте сетевые настройки.";
constexpr const char* DailyRefusal = "Матч не доступен. Попробуйте завтра.";
constexpr const char* WeeklyRefusal = "На этой неделе вы уже участвовали в турнире.";
constexpr const char* MonthlyRefusal = "В этом месяце вы уже участвовали в турнире.";
constexpr const char* RatePrompt =
    "Спасибо за интерес к игре! Не хотите поставить оценку, оставить отзыв? Информативный отзыв поможет улучшить "
    "игру и будет способствовать ее развитию!";

// What choosing an operation plays and what its start button will launch.
struct Choice {
  Op Operation;
  ToggleField Toggle;
  DirectorField Director;  // RandomNetworkFlagCapure picks between two
  Act Action;
};

using S = SelectOperationScript;
constexpr std::array<Choice, 28> kChoices = {{
    {Op::Fabriq, &S::FabriqToggle, &S::FabriqDirector, Act::OilFactory},
    {Op::FabriqNetwork, &S::FabriqNetworkToggle, &S::FabriqNetworkDirector, Act::OilFactoryNetworkSelectWeapon},
    {Op::Berkino, &S::BerkinoLevelToggle, &S::BerkinoLevelDirector, Act::BerkinoLevel},
    {Op::BerkinoBoler, &S::BerkinoBoilerLevelToggle, &S::BerkinoBoilerDirector, Act::BerkinoBoilerLevel},
    {Op::RandomNetworkFlagCapure, &S::RandomNetworkToggle, &S::BerkinoDirector, Act::RandomNetworkFlagCapure},
    {Op::FabriqNext, &S::FabriqNextToggle, &S::FabriqNextDirector, Act::OilFactoryNext},
    {Op::FabriqNext2, &S::FabriqNext2Toggle, &S::FabriqNext2Director, Act::OilFactoryNext2},
    {Op::BerkinoBlockPost, &S::BerkinoBlockPostLevelToggle, &S::BerkinoBlockPostDirector, Act::BerkinoBlockPostLevel},
    {Op::RandomNetworkPreventFlagCapure, &S::RandomNetworkPreventCaptureToggle, &S::BerkinoLevelDirector,
     Act::RandomNetworkPreventFlagCapure},
    {Op::Tournament, &S::TournamentToggle, &S::TournamentDirector, Act::Tournament},
    {Op::SilhouetteLong, &S::SilhouetteLongToggle, &S::FabriqDirector, Act::SilhouetteLong},
    {Op::SilhouetteShort, &S::SilhouetteShortToggle, &S::FabriqDirector, Act::SilhouetteShort},
    {Op::SilhouetteLongMonth, &S::SilhouetteLongMonthToggle, &S::FabriqNextDirector, Act::SilhouetteLongMonth},
    {Op::SilhouetteShortMonth, &S::SilhouetteShortMonthToggle, &S::FabriqNextDirector, Act::SilhouetteShortMonth},
    {Op::FClassTrening, &S::FClassTreningToggle, &S::FClassDirector, Act::FClassTrening},
    {Op::FClassOpen, &S::FClassOpenToggle, &S::FClassDirector, Act::FClassOpen},
    {Op::FClassOpenMatch700, &S::FClassOpen700Toggle, &S::FClassDirector, Act::FClassOpen_Match700},
    {Op::FClassOpenMatch800, &S::FClassOpen800Toggle, &S::FClassDirector, Act::FClassOpen_Match800},
    {Op::BerkinoBlockPost2, &S::BerkinoBlockPostLevel2Toggle, &S::BerkinoLevelDirector, Act::BerkinoBlockPostLevel2},
    {Op::Benchrest500, &S::Becnhrest500Toggle, &S::BenchrestDirector, Act::Benchrest500},
    {Op::Benchrest700, &S::Becnhrest700Toggle, &S::BenchrestDirector, Act::Benchrest700},
    {Op::Benchrest1000, &S::Becnhrest1000Toggle, &S::BenchrestDirector, Act::Benchrest1000},
    {Op::Benchrest1600, &S::Becnhrest1600Toggle, &S::BenchrestDirector, Act::Benchrest1600},
    {Op::BenchrestMatch500, &S::BecnhrestMatch500Toggle, &S::BenchrestDirector, Act::BenchrestMatch500},
    {Op::BenchrestMatch700, &S::BecnhrestMatch700Toggle, &S::BenchrestDirector, Act::BenchrestMatch700},
    {Op::FClassOpen1200, &S::FClassOpen1200Toggle, &S::FClassDirector, Act::FClassOpen1200},
    {Op::PracticeShoting1, &S::PracticeShoting1Toggle, &S::TournamentDirector, Act::PracticeShoting1},
    {Op::PracticeShoting2, &S::PracticeShoting2Toggle, &S::TournamentDirector, Act::PracticeShoting2},
}};

const Choice* ChoiceOf(Op operation) {
  for (const Choice& c : kChoices)
    if (c.Operation == operation) return &c;
  return nullptr;
}

// The match kind of each limited launch.
struct Limited {
  Act Action;
  TournamentType Kind;
};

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
  return DailyRefusal;
}

// Tells the player that the launch is refused; true when it may go on.
bool Admitted(Act action, const ostov::Component& owner) {
  for (const Limited& limited : kLimited) {
    if (limited.Action != action) continue;
    const std::optional<ParticipationLimit> record = ParticipationLimitOf(limited.Kind);
    if (!record || record->IsAdmitted(ostov::Calendar::Shared().UtcNow())) return true;
    SniperWindwosMessage::ShowОк(
        "Предупреждение", RefusalText(record->Period), [] {}, SniperWindwosMessage::InSceneOf(owner));
    return false;
  }
  return true;
}

AllowingRifles Rifles(uint16_t flags) { return static_cast<AllowingRifles>(flags); }

constexpr uint16_t kOrsisRifles = 1920;

void ClearKit() { WeaponState::ClearWeaponKits(); }

void Setting(const char* name) { GameSettings::ContentKeys.emplace_back(name); }

void TournamentSetUp() {
  AmmoPanel::DisableFuture();
  ClearKit();
}

// The match goes through the loadout screen, which finishes the launch with `next`.
void HandOver(Act next, bool matchBullets) {
  ClearKit();
  GameSettings::ClickDirection = static_cast<int32_t>(next);
  if (matchBullets) SelectOperationScript::SetBulletsForFClassAndBenchrest();
  SceneHelper::LoadLevel("AmmoSelect", false);
}

}  // namespace

void SelectOperationScript::Start() {
  StatisticClient::ShowStatistic = StatisticClient::TypeStatistic::None;
  GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
  if (IsRealToggle) {
    LevelsPrefs levels;
    levels.Load();
    if (IsTournament) {
      try {
        SceneHelper::EnableNotificationOneTime();
        const int gold = GoldPrefs().Load();
        if (auto* text = GoldText.Get()) text->SetText("Призовые: " + std::to_string(gold));
      } catch (const std::exception& e) {
        ostov::Log::Warning("The prize money could not be shown: {}", e.what());
      }
    } else {
      ApplyCampaignLocks();
    }
  }
  VerifyVoiteAfterGame();
  SceneHelper::ShowErrorLoadBrenvarScene();
}

void SelectOperationScript::ApplyCampaignLocks() {
  LevelsPrefs prefs;
  prefs.Load();
  const auto done = [&prefs](const char* key) { return prefs.Levels.contains(key) && prefs.Levels.at(key) != 0; };
  const auto lock = [](const ostov::Handle<ostov::Toggle>& toggle, bool open) {
    if (auto* t = toggle.Get()) t->SetInteractable(open);
  };
  lock(FabriqNextToggle, done("Kelmor0"));
  lock(FabriqNext2Toggle, done("Kelmor0") && done("Kelmor12"));
  lock(BerkinoBoilerLevelToggle, done("Kelmor1"));
  lock(BerkinoBlockPostLevelToggle, done("Kelmor1") && done("Kelmor2"));
  lock(BerkinoBlockPostLevel2Toggle, done("Kelmor1") && done("Kelmor2") && done("Kelmor3"));
}

void SelectOperationScript::Motor(int operation) {
  const auto op = static_cast<Op>(operation);
  clickType = op;
  const Choice* choice = ChoiceOf(op);
  if (choice == nullptr) return;
  const ostov::Toggle* toggle = (this->*(choice->Toggle)).Get();
  if (toggle == nullptr || !toggle->IsOn()) {
    // The network map keeps its preview when its toggle goes off.
    if (op != Op::FabriqNetwork) StopMotor();
    return;
  }
  thenSelectOperationClick = choice->Action;
  DirectorField director = choice->Director;
  if (op == Op::RandomNetworkFlagCapure && ostov::Random::Shared().Range(0, 2) == 1)
    director = &SelectOperationScript::Berkino2Director;
  StartMotor(this->*director);
}

void SelectOperationScript::RandomNetworkFlagCapureBattle() { Motor(static_cast<int>(Op::RandomNetworkFlagCapure)); }
void SelectOperationScript::RandomNetworPreventFlagCapurekBattle() {
  Motor(static_cast<int>(Op::RandomNetworkPreventFlagCapure));
}
void SelectOperationScript::Match() { Motor(static_cast<int>(Op::Tournament)); }
void SelectOperationScript::SilhouetteLong() { Motor(static_cast<int>(Op::SilhouetteLong)); }
void SelectOperationScript::SilhouetteShort() { Motor(static_cast<int>(Op::SilhouetteShort)); }
void SelectOperationScript::SilhouetteLongMonth() { Motor(static_cast<int>(Op::SilhouetteLongMonth)); }
void SelectOperationScript::SilhouetteShortMonth() { Motor(static_cast<int>(Op::SilhouetteShortMonth)); }
void SelectOperationScript::FClassTrening() { Motor(static_cast<int>(Op::FClassTrening)); }
void SelectOperationScript::FClassOpen() { Motor(static_cast<int>(Op::FClassOpen)); }
void SelectOperationScript::FClassOpen700() { Motor(static_cast<int>(Op::FClassOpenMatch700)); }
void SelectOperationScript::FClassOpen800() { Motor(static_cast<int>(Op::FClassOpenMatch800)); }
void SelectOperationScript::FClassOpen900() { clickType = Op::FClassOpenMatch900; }
void SelectOperationScript::Benchrest500() { Motor(static_cast<int>(Op::Benchrest500)); }
void SelectOperationScript::Benchrest700() { Motor(static_cast<int>(Op::Benchrest700)); }
void SelectOperationScript::Benchrest1000() { Motor(static_cast<int>(Op::Benchrest1000)); }
void SelectOperationScript::Benchrest1600() { Motor(static_cast<int>(Op::Benchrest1600)); }
void SelectOperationScript::BenchrestMatch500() { Motor(static_cast<int>(Op::BenchrestMatch500)); }
void SelectOperationScript::BenchrestMatch700() { Motor(static_cast<int>(Op::BenchrestMatch700)); }
void SelectOperationScript::FClassOpen1200() { Motor(static_cast<int>(Op::FClassOpen1200)); }
void SelectOperationScript::PracticeShoting1() { Motor(static_cast<int>(Op::PracticeShoting1)); }
void SelectOperationScript::PracticeShoting2() { Motor(static_cast<int>(Op::PracticeShoting2)); }

void SelectOperationScript::StartMotor(const ostov::Handle<ostov::Director>& director) {
  StopMotor();
  auto* d = director.Get();
  if (d == nullptr) return;
  if (!d->GetObject().ActiveSelf()) d->GetObject().SetActive(true);
  if (!d->IsPlaying()) {
    d->Play();
    CurrentDirector = director;
  }
}

void SelectOperationScript::StopMotor() {
  auto* d = CurrentDirector.Get();
  if (d == nullptr) return;
  // The preview rests on its first frame, hidden, until it is chosen again.
  d->InitialTime = 0;
  d->SetTime(0);
  d->Stop();
  d->Evaluate();
  d->GetObject().SetActive(false);
  CurrentDirector = {};
  if (auto* camera = Camera.Get()) camera->SetActive(false);
  for (auto* video : {Video0.Get(), Video1.Get(), Video2.Get(), Video3.Get()})
    if (video != nullptr) video->SetActive(false);
}

void SelectOperationScript::CleclLevel() { Click(static_cast<int>(thenSelectOperationClick)); }

void SelectOperationScript::ClickAfterSelectAmmo() { Click(GameSettings::ClickDirection); }

void SelectOperationScript::ShowStatisticGame() {
  StatisticClient::ShowStatistic = StatisticClient::TypeStatistic::Game;
  SceneHelper::LoadLevel("GlobalStatistic", false);
}

void SelectOperationScript::BundleEventManager_NotEnoughDiskSpace() {
  SniperWindwosMessage::ShowОк(
      "Ошибка загрузки компонента", "Не хватает памяти для загрузки компонента игры!", [] {},
      SniperWindwosMessage::InSceneOf(*this));
}

void SelectOperationScript::Click(int clickDirection) {
  StartRoutine(Launch(static_cast<ClickDirection>(clickDirection)));
}

ostov::Routine SelectOperationScript::Launch(ClickDirection action) {
  AmmoPanel::Default();
  GameSettings::IsNetworkMarkerSet = false;
  Level::SetCartridgeOnLevel(0);
  GameSettings::AllowingMeteo = static_cast<AllowingMeteo>(7);
  GameSettings::WeaponSelectStrategy.reset();
  GameSettings::FirstPersonSniperIsNotFreezeState = false;
  GameSettings::ScenarioPrefabs.clear();
  GameSettings::ContentKeys.clear();

  switch (action) {
    case Act::OilFactory:
      ClearKit();
      GameSettings::ScenarioPrefabs.clear();
      SceneHelper::LoadLevel("Kelmor0", false);
      break;
    case Act::OilFactoryNetworkSelectWeapon: {
      co_await LaunchNetworkMap();
      break;
    }
    case Act::OilFactoryNetwork:
      // Reached from the loadout: the kit the player has just chosen is kept.
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor0Scene1Network";
      GameSettings::KelmorName = "Kelmor0";
      SceneHelper::LoadLevel("Kelmor0Network", false);
      break;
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
    case Act::OilFactoryNext:
      ClearKit();
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor3Scene1";
      SceneHelper::LoadLevel("Kelmor3", false);
      break;
    case Act::OilFactoryNext2:
      ClearKit();
      GameSettings::ScenarioPrefabs = "Prefabs\\Scenarios\\Kelmor3Scene2";
      SceneHelper::LoadLevel("Kelmor3", false);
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
      if (!Admitted(action, *this)) break;
      GameSettings::KelmorName.clear();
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
        default:
          TournamentState::FClassType = FClassType::FClassTypeOpen1200;
          break;
      }
      if (action == Act::FClassOpen1200) {
        GameSettings::AllowingRifles = AllowingRifles::ORSIS300 | AllowingRifles::ORSIS338;
        GameSettings::AllowingMeteo = AllowingMeteo::Simple;
      } else {
        GameSettings::AllowingRifles = Rifles(kOrsisRifles);
      }
      HandOver(Act::FClassOpenReal, true);
      break;
    }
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
}

ostov::Routine SelectOperationScript::LaunchNetworkMap() {
  bool online = false;
  if (_netVerify.IsNetworkConnect()) {
    auto probe = ostov::Await(_netVerify.CheckInternetConnectionAsync());
    online = co_await probe;
  }
  if (!online) {
    ShowError(NoNetworkText, *this);
    co_return;
  }
  ClearKit();
  GameSettings::NetworkGameType = NetworkGameType::Default;
  GameSettings::ClickDirection = static_cast<int32_t>(ClickDirection::OilFactoryNetwork);
  GameSettings::AllowingRifles =
      AllowingRifles::VSK94 | AllowingRifles::VSS | AllowingRifles::SVD | AllowingRifles::SVU;
  WeaponState::CurrentRifleType = RiflesEnum::VSK94;
  SceneHelper::LoadLevel("AmmoSelect", false);
}

void SelectOperationScript::ShowError(const std::string& mess, const ostov::Component& owner) {
  if (mess.empty()) return;
  SniperWindwosMessage::Show({.Resource = "Messages/MessageOk",
                              .Caption = "Ошибка",
                              .Content = mess,
                              .OkText = LocalizationManager::Instance().LocalizationCollection().String18()},
                             SniperWindwosMessage::InSceneOf(owner));
}

void SelectOperationScript::SetBulletsForFClassAndBenchrest() {
  WeaponState::BulletType = BulletType::Matched;
  WeaponState::Current308WinBullet = std::make_shared<Sierra125MatchKing>();
  WeaponState::Current300WinMagBullet = std::make_shared<Hornady178GrAMAX>();
  WeaponState::Current338LapuaMagBullet = std::make_shared<NoslerAccubond225Gr>();
  WeaponState::Current264LapuaBullet = std::make_shared<Lapua103GrScenar>();
  GameSettings::IsNetworkMarkerSet = false;
}

int SelectOperationScript::WeekOfYearISO8601(const ostov::Date& date) { return date.IsoWeek(); }

void SelectOperationScript::VerifyVoiteAfterGame() {
  if (!VoiteCounter::IsVerifyVoiteAfterGame) return;
  VoiteCounter::IsVerifyVoiteAfterGame = false;
  VoiteCounter counter;
  if (counter.IsVoite()) return;
  const int attempt = counter.VoiteCounterLoad();
  if (attempt == 4 || attempt == 10 || attempt == 30 || attempt == 90) MessageWindowForVoite(attempt);
  counter.VoiteCounterIncrement();
}

void SelectOperationScript::MessageWindowForVoite(int attempt) {
  if (_isMessVoite) return;
  _isMessVoite = true;
  const ostov::Handle<SelectOperationScript> self(this);
  SniperWindwosMessage::ShowYesCancel(
      LocalizationManager::Instance().LocalizationCollection().String3(), RatePrompt,
      [self, attempt] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        screen->_isMessVoite = false;
        VoiteCounter().Voite(1);
        if (attempt >= 30) {
          VoiteCounter::OpenStorePage();
        } else {
          screen->StartRoutine(screen->requireRate());
        }
      },
      [self] {
        SceneHelper::UnsetSurpriceAttack();
        SceneHelper::DisableNotificationVerify();
        if (auto* screen = self.Get()) screen->_isMessVoite = false;
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/MessageBig", 24);
}

ostov::Routine SelectOperationScript::requireRate() {
  auto info = std::make_shared<std::optional<ostov::ReviewInfo>>();
  ostov::ReviewService::Shared().RequestReviewInfo([info](const ostov::ReviewInfo& answer) { *info = answer; });
  auto requested = [info] { return info->has_value(); };
  co_await ostov::WaitUntil(requested);
  if (!(*info)->Error.empty()) {
    VoiteCounter::OpenStorePage();
    co_return;
  }
  auto launched = std::make_shared<bool>(false);
  ostov::ReviewService::Shared().LaunchReview(**info, [launched](const std::string&) { *launched = true; });
  auto done = [launched] { return *launched; };
  co_await ostov::WaitUntil(done);
}

void SelectOperationScript::RequestReview() {
  ostov::ReviewService::Shared().RequestReviewInfo([](const ostov::ReviewInfo& info) {
    if (info.Error.empty()) ostov::ReviewService::Shared().LaunchReview(info, [](const std::string&) {});
  });
}

OSTOV_DESCRIBE(SelectOperationScript) {
  type.Field("IsRealToggle", &S::IsRealToggle)
      .Field("IsTournament", &S::IsTournament)
      .Field("GoldText", &S::GoldText)
      .Field("Video0", &S::Video0)
      .Field("Video1", &S::Video1)
      .Field("Video2", &S::Video2)
      .Field("Video3", &S::Video3)
      .Field("RandomNetworkToggle", &S::RandomNetworkToggle)
      .Field("RandomNetworkPreventCaptureToggle", &S::RandomNetworkPreventCaptureToggle)
      .Field("FabriqToggle", &S::FabriqToggle)
      .Field("FabriqNextToggle", &S::FabriqNextToggle)
      .Field("FabriqNext2Toggle", &S::FabriqNext2Toggle)
      .Field("BerkinoToggle", &S::BerkinoToggle)
      .Field("FabriqNetworkToggle", &S::FabriqNetworkToggle)
      .Field("BerkinoLevelToggle", &S::BerkinoLevelToggle)
      .Field("Berkino2Toggle", &S::Berkino2Toggle)
      .Field("BerkinoBoilerLevelToggle", &S::BerkinoBoilerLevelToggle)
      .Field("BerkinoBlockPostLevelToggle", &S::BerkinoBlockPostLevelToggle)
      .Field("BerkinoBlockPostLevel2Toggle", &S::BerkinoBlockPostLevel2Toggle)
      .Field("TournamentToggle", &S::TournamentToggle)
      .Field("FClassTreningToggle", &S::FClassTreningToggle)
      .Field("FClassOpenToggle", &S::FClassOpenToggle)
      .Field("FClassOpen700Toggle", &S::FClassOpen700Toggle)
      .Field("FClassOpen800Toggle", &S::FClassOpen800Toggle)
      .Field("FClassOpen1200Toggle", &S::FClassOpen1200Toggle)
      .Field("Becnhrest500Toggle", &S::Becnhrest500Toggle)
      .Field("Becnhrest700Toggle", &S::Becnhrest700Toggle)
      .Field("Becnhrest1000Toggle", &S::Becnhrest1000Toggle)
      .Field("Becnhrest1600Toggle", &S::Becnhrest1600Toggle)
      .Field("BecnhrestMatch500Toggle", &S::BecnhrestMatch500Toggle)
      .Field("BecnhrestMatch700Toggle", &S::BecnhrestMatch700Toggle)
      .Field("PracticeShoting1Toggle", &S::PracticeShoting1Toggle)
      .Field("PracticeShoting2Toggle", &S::PracticeShoting2Toggle)
      .Field("SilhouetteLongToggle", &S::SilhouetteLongToggle)
      .Field("SilhouetteShortToggle", &S::SilhouetteShortToggle)
      .Field("SilhouetteLongMonthToggle", &S::SilhouetteLongMonthToggle)
      .Field("SilhouetteShortMonthToggle", &S::SilhouetteShortMonthToggle)
      .Field("BerkinoLevelDirector", &S::BerkinoLevelDirector)
      .Field("BerkinoDirector", &S::BerkinoDirector)
      .Field("FabriqDirector", &S::FabriqDirector)
      .Field("FabriqNextDirector", &S::FabriqNextDirector)
      .Field("FabriqNext2Director", &S::FabriqNext2Director)
      .Field("FabriqNetworkDirector", &S::FabriqNetworkDirector)
      .Field("Berkino2Director", &S::Berkino2Director)
      .Field("BerkinoBoilerDirector", &S::BerkinoBoilerDirector)
      .Field("BerkinoBlockPostDirector", &S::BerkinoBlockPostDirector)
      .Field("TournamentDirector", &S::TournamentDirector)
      .Field("FClassDirector", &S::FClassDirector)
      .Field("BenchrestDirector", &S::BenchrestDirector)
      .Field("Camera", &S::Camera);
  type.Method("Motor", &S::Motor)
      .Method("RandomNetworkFlagCapureBattle", &S::RandomNetworkFlagCapureBattle)
      .Method("RandomNetworPreventFlagCapurekBattle", &S::RandomNetworPreventFlagCapurekBattle)
      .Method("Match", &S::Match)
      .Method("SilhouetteLong", &S::SilhouetteLong)
      .Method("SilhouetteShort", &S::SilhouetteShort)
      .Method("SilhouetteLongMonth", &S::SilhouetteLongMonth)
      .Method("SilhouetteShortMonth", &S::SilhouetteShortMonth)
      .Method("FClassTrening", &S::FClassTrening)
      .Method("FClassOpen", &S::FClassOpen)
      .Method("FClassOpen700", &S::FClassOpen700)
      .Method("FClassOpen800", &S::FClassOpen800)
      .Method("FClassOpen900", &S::FClassOpen900)
      .Method("Benchrest500", &S::Benchrest500)
      .Method("Benchrest700", &S::Benchrest700)
      .Method("Benchrest1000", &S::Benchrest1000)
      .Method("Benchrest1600", &S::Benchrest1600)
      .Method("BenchrestMatch500", &S::BenchrestMatch500)
      .Method("BenchrestMatch700", &S::BenchrestMatch700)
      .Method("FClassOpen1200", &S::FClassOpen1200)
      .Method("PracticeShoting1", &S::PracticeShoting1)
      .Method("PracticeShoting2", &S::PracticeShoting2)
      .Method("CleclLevel", &S::CleclLevel)
      .Method("ClickAfterSelectAmmo", &S::ClickAfterSelectAmmo)
      .Method("ShowStatisticGame", &S::ShowStatisticGame)
      .Method("BundleEventManager_NotEnoughDiskSpace", &S::BundleEventManager_NotEnoughDiskSpace);
}

}  // namespace talvorek
