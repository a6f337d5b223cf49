#pragma once
// The selection screens of the campaign, the matches and the practice range: one toggle per
// operation, a preview of the chosen one, and the start button that prepares the run and loads
// its scene, or hands over to the loadout screen first. The loadout screen holds a second one,
// whose start button finishes the launch that the first began.

#include <cstdint>
#include <future>
#include <string>

#include "core/game_settings.h"
#include "core/threading/sync_context.h"
#include "engine/base/clock.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "sport/network_verify.h"

namespace ostov {
class Director;
class Label;
class Object;
class Toggle;
}  // namespace ostov

namespace talvorek {

class SelectOperationScript : public SyncContext {
 public:
  OSTOV_COMPONENT(SelectOperationScript)

  // The operations offered; the numbers are those the scenes and the description panel use.
  enum class TypeDirector : int32_t {
    Fabriq = 0,
    FabriqNetwork = 2,
    Berkino = 3,
    BerkinoBoler = 5,
    RandomNetworkFlagCapure = 6,
    FabriqNext = 7,
    FabriqNext2 = 8,
    BerkinoBlockPost = 9,
    RandomNetworkPreventFlagCapure = 10,
    Tournament = 11,
    SilhouetteLong = 12,
    SilhouetteShort = 13,
    SilhouetteLongMonth = 14,
    SilhouetteShortMonth = 15,
    FClassTrening = 16,
    FClassOpen = 17,
    FClassOpenMatch700 = 18,
    FClassOpenMatch800 = 19,
    FClassOpenMatch900 = 20,
    BerkinoBlockPost2 = 21,
    Benchrest500 = 22,
    Benchrest700 = 23,
    Benchrest1000 = 24,
    Benchrest1600 = 25,
    BenchrestMatch500 = 26,
    BenchrestMatch700 = 27,
    FClassOpen1200 = 28,
    PracticeShoting1 = 29,
    PracticeShoting2 = 30,
  };

  // The launch actions; the number also crosses the loadout screen in GameSettings::ClickDirection.
  enum class ClickDirection : int32_t {
    OilFactory = 0,
    OilFactoryNetworkSelectWeapon = 2,
    OilFactoryNetwork = 3,
    BerkinoLevel = 5,
    BerkinoBoilerLevel = 8,
    RandomNetworkFlagCapure = 9,
    OilFactoryNext = 11,
    OilFactoryNext2 = 12,
    BerkinoBlockPostLevel = 13,
    RandomNetworkPreventFlagCapure = 14,
    Tournament = 15,
    SilhouetteLong = 16,
    SilhouetteShort = 17,
    SilhouetteLongMonth = 18,
    SilhouetteShortMonth = 19,
    FClassTrening = 20,
    FClassOpen = 21,
    FClassOpen_Match700 = 22,
    FClassOpen_Match800 = 23,
    FClassOpen_Match900 = 24,
    FClassOpenReal = 25,
    BerkinoBlockPostLevel2 = 26,
    Benchrest500 = 27,
    Benchrest700 = 28,
    Benchrest1000 = 29,
    Benchrest1600 = 30,
    BenchrestMatch500 = 31,
    BenchrestMatch700 = 32,
    BenchrestReal = 33,
    FClassOpen1200 = 34,
    PracticeShoting1 = 35,
    PracticeShoting2 = 36,
    PracticeShotingReal = 38,
  };

  // Rifles for the sides of a battle on the oil works and in the village. No launch offers such a
  // battle, so the screen only clears the strategy; these are what a battle would be given.
  class BOilFactoryKelmorWeaponSelect : public IWeaponSelectStrategy {
   public:
    BOilFactoryKelmorWeaponSelect() { RifleSelectType = 1; }  // by side
    RiflesEnum GetRifleByFraction(int /*fraction*/) override { return RiflesEnum::VSK94; }
  };
  class BerkinoKelmorWeaponSelect : public IWeaponSelectStrategy {
   public:
    BerkinoKelmorWeaponSelect() { RifleSelectType = 1; }  // by side
    RiflesEnum GetRifleByFraction(int fraction) override {
      return fraction == 3 ? RiflesEnum::SV98338 : RiflesEnum::SV98;
    }
  };

  // Set in the scene.
  bool IsRealToggle = false;  // locks and prize money are applied at start
  bool IsTournament = false;  // the match screen (prize money), not the campaign screen (locks)
  ostov::Handle<ostov::Label> GoldText;
  bool _isMessVoite = false;  // the rating prompt is open
  ostov::Handle<ostov::Object> Video0, Video1, Video2, Video3;

  ostov::Handle<ostov::Toggle> RandomNetworkToggle, RandomNetworkPreventCaptureToggle, FabriqToggle, FabriqNextToggle,
      FabriqNext2Toggle, BerkinoToggle, FabriqNetworkToggle, BerkinoLevelToggle, Berkino2Toggle,
      BerkinoBoilerLevelToggle, BerkinoBlockPostLevelToggle, BerkinoBlockPostLevel2Toggle, TournamentToggle,
      FClassTreningToggle, FClassOpenToggle, FClassOpen700Toggle, FClassOpen800Toggle, FClassOpen1200Toggle,
      Becnhrest500Toggle, Becnhrest700Toggle, Becnhrest1000Toggle, Becnhrest1600Toggle, BecnhrestMatch500Toggle,
      BecnhrestMatch700Toggle, PracticeShoting1Toggle, PracticeShoting2Toggle, SilhouetteLongToggle,
      SilhouetteShortToggle, SilhouetteLongMonthToggle, SilhouetteShortMonthToggle;

  ostov::Handle<ostov::Director> BerkinoLevelDirector, BerkinoDirector, FabriqDirector, FabriqNextDirector,
      FabriqNext2Director, FabriqNetworkDirector, Berkino2Director, BerkinoBoilerDirector, BerkinoBlockPostDirector,
      TournamentDirector, FClassDirector, BenchrestDirector;

  ostov::Handle<ostov::Object> Camera;  // the preview camera

  ostov::Handle<ostov::Director> CurrentDirector;  // the preview playing now
  ClickDirection thenSelectOperationClick = ClickDirection::OilFactory;
  TypeDirector clickType = TypeDirector::Fabriq;

  TypeDirector SelectOperationClick() const { return clickType; }

  // Toggle handlers: `Motor` takes the operation's number, the named ones are Motor of theirs.
  void Motor(int operation);
  void RandomNetworkFlagCapureBattle();
  void RandomNetworPreventFlagCapurekBattle();
  void Match();
  void SilhouetteLong();
  void SilhouetteShort();
  void SilhouetteLongMonth();
  void SilhouetteShortMonth();
  void FClassTrening();
  void FClassOpen();
  void FClassOpen700();
  void FClassOpen800();
  void FClassOpen900();
  void Benchrest500();
  void Benchrest700();
  void Benchrest1000();
  void Benchrest1600();
  void BenchrestMatch500();
  void BenchrestMatch700();
  void FClassOpen1200();
  void PracticeShoting1();
  void PracticeShoting2();

  // The start buttons: of a selection screen, and "MainButton" of the loadout screen.
  void CleclLevel();
  void ClickAfterSelectAmmo();
  void ShowStatisticGame();
  void BundleEventManager_NotEnoughDiskSpace();

  // The launch; it waits only for the internet check of the network map.
  void Click(int clickDirection);
  // The rating prompt after a return from a game.
  void VerifyVoiteAfterGame();
  void MessageWindowForVoite(int attempt);
  ostov::Routine requireRate();
  void RequestReview();

  static void ShowError(const std::string& mess, const ostov::Component& owner);
  static void SetBulletsForFClassAndBenchrest();
  static int WeekOfYearISO8601(const ostov::Date& date);
  static bool IsAdmin() { return false; }

 protected:
  void Start() override;

 private:
  ostov::Routine Launch(ClickDirection action);
  ostov::Routine LaunchNetworkMap();
  // Whether the internet answers: no request is made while the device has no way out.
  std::shared_future<bool> IsAllowNet() const;
  void NotEnoughDiskSpaceMessageWindow();
  void StartMotor(const ostov::Handle<ostov::Director>& director);
  void StopMotor();
  void ApplyCampaignLocks();
  void ChooseTheTileThatIsOn();

  NetworkVerify _netVerify;
  bool _isChosen = false;   // an operation is chosen: the start button has something to launch
  bool _launching = false;  // a launch runs or waits for the internet check
};

}  // namespace talvorek
