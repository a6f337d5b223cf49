/*
 * Drives a match from scene start to result through three countdowns that Update runs: the wait
 * before the briefing, the series clock, and the wait for the last bullet. Shot counts and Verify
 * decides when a series is full; the clock or the wait then leads to ShotGroupEnd, whose window
 * leads to PrepareGroupEnd, and that deals the next series or calls Final. The countdowns, the
 * shot counters and _isShowGroupEnd are shared by all these steps, so each step must leave them
 * ready for the next.
 */
#include "sport/series_match.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/messages/sniper_windwos_message.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/rig/first_person_sniper.h"
#include "sport/fclass_train.h"
#include "sport/match_lane.h"
#include "sport/participation_limit.h"
#include "sport/shooting_relay.h"

namespace talvorek {

// The relay is taken off the rifle first, while this object is still whole, because the rifle
// outlives the scene. If another controller has been installed meanwhile, Uninstall leaves that
// one in place.
template <class Lane>
void SeriesMatch<Lane>::OnDestroy() {
  ShootingRelay::Uninstall(*this);
  Lane::OnDestroy();
}

template <class Lane>
void SeriesMatch<Lane>::SceneStart() {
  for (ostov::Object* o : {this->Proector.Get(), this->Target.Get()})
    if (o != nullptr) o->SetActive(false);
  // Called for its side effect: the rig is looked up and cached.
  this->Sniper();
  // Drawn before InitMatch, which calls InitPosition.
  this->_currentPosition = match::DrawPosition(match::OrTagged(this->GetWorld(), this->Positions, match::PositionTag));
  InitMatch();
}

// Leaves the player frozen and the rifle reporting to this match. The freeze lasts until
// EnterMessage calls Unfreeze.
template <class Lane>
void SeriesMatch<Lane>::InitMatch() {
  this->InitPosition();
  if (FirstPersonSniper* rig = this->Sniper())
    for (const auto& o : rig->EnabledWhenNetowrk)
      if (ostov::Object* object = o.Get()) object->SetActive(false);
  ShootingRelay::Install(*this);
  this->DisableMoveAndOther();
  this->Freeze();
}

// A tournament type without a limit stores nothing. The period is the task's own day and year, not
// the current clock. A std::exception stops here, so the match goes on even when its entry is not
// recorded.
template <class Lane>
void SeriesMatch<Lane>::StoreEntry(const TournamentInfoMessage& task) {
  try {
    if (const auto limit = ParticipationLimitOf(this->TournamentType))
      limit->Store(PeriodStamp{task.DayOfYear, task.Year});
  } catch (const std::exception& e) {
    ostov::Log::Warning("The entry of {} could not be recorded: {}", this->GetObject().Path(), e.what());
  }
}

// The weather goes in first with its wind vector scaled to SpeedWind; gusts and pauses are then
// set on the scene wind, with this match passed as its IWindEvent. Without a scene wind the flags
// are still prepared and null is returned.
template <class Lane>
WindInit* SeriesMatch<Lane>::ApplyWeather(const TournamentInfoMessage& task) {
  SniperGameBaseClient::SetWeatherData(this->GetWorld(), task.WeatherData, true);
  WindInit* wind = this->SceneWind();
  if (wind != nullptr && task.WeatherData.IsGustyWind) {
    wind->SetGustyWind(false, ostov::Handle<IWindEvent>(this));
    wind->IsPauseWind = task.WeatherData.IsPauseWind;
  }
  this->PrepareWind();
  return wind;
}

// Psi is printed as the humidity in percent and Alt as the air pressure in mm, whatever the field
// names suggest.
template <class Lane>
std::string SeriesMatch<Lane>::WeatherBrief(const WeatherData& weather, bool pauses) {
  return fmt::format("Положение - лежа. Ветер порывистый, около {} м/с{}", weather.SpeedWind,
                     pauses ? ", чередуется с периодами затишья. " : ". ") +
         fmt::format("Относительная влажность: {}%. ", weather.Psi) +
         fmt::format("Температура воздуха: {} ℃. Атмосферное давление: {} mm.р.ст.", weather.Temp, weather.Alt);
}

// _maxShotSerrios must be set before this call, since the match's shot total is worked out here: 4
// series of 5 cartridges give _maxShot = 20. Setting _delayEnter starts the countdown by which
// Update opens the window.
template <class Lane>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the text is moved into the briefing.
void SeriesMatch<Lane>::OpenBriefing(std::string text) {
  this->TargetCount = 1;
  this->_maxShot = _maxShotSerrios * _cartridges;
  this->_enterTextSize = 18;
  this->_enterText = std::move(text);
  this->_delayEnter = 1;
}

// Each countdown runs only while above 0, so it fires once, in the frame it reaches 0 or passes
// it. When the clock ends the series, ShotGroupEnd sets _dalayVerify to -1, so the block below
// cannot end the same series again in that frame.
template <class Lane>
void SeriesMatch<Lane>::Update() {
  Lane::Update();
  const float dt = this->Clock().DeltaTime;
  if (_delayGameDuration > 0) {
    _delayGameDuration -= dt;
    if (ostov::Label* header = TimeHeader.Get()) header->SetText(match::MinutesSeconds(_delayGameDuration));
    if (_delayGameDuration <= 0) {
      this->ClearCartridges();
      ShotGroupEnd(SeriesEndText(Ending::ClockRanOut));
    }
  }
  if (_dalayVerify > 0) {
    _dalayVerify -= dt;
    if (_dalayVerify <= 0) VerifyAfterDaly();
  }
  if (this->_delayEnter > 0) {
    this->_delayEnter -= dt;
    if (this->_delayEnter <= 0) EnterMessage();
  }
}

// The cartridges are cleared last, so the freed player has none to fire until BeginMatch deals
// them.
template <class Lane>
void SeriesMatch<Lane>::Unfreeze() {
  if (FirstPersonSniper* rig = this->Sniper()) rig->Freeze(true, true);
  // The kit was built anew: its rifle must tell this match of its shots.
  ShootingRelay::Install(*this);
  this->ClearCartridges();
}

template <class Lane>
void SeriesMatch<Lane>::EnterMessage() {
  Unfreeze();
  const ostov::Handle<SeriesMatch> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Вводные", this->_enterText,
      [self] {
        if (self) self->BeginMatch();
      },
      SniperWindwosMessage::InSceneOf(*this), this->_enterTextSize);
}

// The start time is unscaled because EndMatch subtracts it from the unscaled clock to get the
// duration. Old cartridges are cleared before the new ones are dealt, and the series clock starts
// in the same call as the dealing.
template <class Lane>
void SeriesMatch<Lane>::BeginMatch() {
  TimeHeader = match::InfoLabel(this->GetWorld());
  if (ostov::Object* target = this->Target.Get())
    if (auto* body = target->template GetComponent<ostov::Rigidbody>()) body->SetIsKinematic(true);
  this->_beginTime = this->Clock().UnscaledTime;
  this->ClearCartridges();
  FirstPersonSniper* rig = this->Sniper();
  if (rig != nullptr) rig->ButtonMode3Click();
  this->EnableWindDirections(true);
  _delayGameDuration = _serriosPeriod;
  if (rig != nullptr) rig->DistributeCartreidgies(_cartridges);
  WeaponState::RifleState = RifleState::ForReload;
}

// At the test against _maxShot, _shotNumber is still the number of the shot before this one. The
// new number is then given to _flying, so that LandingShot can match the bullet to its shot.
// Verify comes last because it reads both counters and the flight just added. After the result is
// shown, shots are still counted but end no series.
template <class Lane>
void SeriesMatch<Lane>::Shot(const ostov::Vec3& /*bulletStartPosition*/, const ostov::Vec3& /*bulletShotDirection*/) {
  _serriosCurShot += 1;
  if (!this->isShowFinal && !isUpdateWaitNextNumber) {
    isUpdateWaitNextNumber = true;
    if (_serriosCurShot <= _cartridges - 1 && _shotNumber >= this->_maxShot)
      ShotGroupEnd(SeriesEndText(Ending::ShotPastTheEnd));
  }
  isUpdateWaitNextNumber = false;
  this->_curShot += 1;
  _shotNumber += 1;
  if (this->IsRecorded(_shotNumber)) _recordedShot += 1;
  _flying.Fired(_shotNumber, this->Clock().Time, match::FlightTime(SeriesRange()));
  Verify();
}

// When no flight is reported as landed, the hit is put down to the latest shot fired.
template <class Lane>
int SeriesMatch<Lane>::LandingShot() {
  const int shot = _flying.Landed(this->Clock().Time);
  return shot > 0 ? shot : _shotNumber;
}

// Stopping the clock keeps it from ending the series while the last bullet flies. The wait is the
// remaining flight plus 0.5 s, but at least 3 s, or 6 s after the match's last shot: with 4.2 s
// left to fly it is 4.7 s between series and 6 s at the end.
template <class Lane>
void SeriesMatch<Lane>::Verify() {
  if (this->isShowFinal) return;
  // The series is measured once its last bullet is in.
  const double landing = _flying.Remaining(this->Clock().Time) + 0.5;
  if (_shotNumber >= this->_maxShot) {
    _delayGameDuration = -1;
    _dalayVerify = static_cast<float>(std::max(6.0, landing));
  } else if (_serriosCurShot >= _cartridges) {
    _delayGameDuration = -1;
    _dalayVerify = static_cast<float>(std::max(3.0, landing));
  }
}

// Asking changes the state: the first call sets the flag and tells whether both the match and the
// series have shots left; later calls return true until Shot clears the flag.
template <class Lane>
bool SeriesMatch<Lane>::UpdateWaitNextNumber() {
  if (isUpdateWaitNextNumber) return true;
  isUpdateWaitNextNumber = true;
  return _shotNumber < this->_maxShot && _serriosCurShot < _cartridges;
}

template <class Lane>
void SeriesMatch<Lane>::VerifyAfterDaly() {
  if (!this->isShowFinal) ShotGroupEnd(SeriesEndText(Ending::LastBulletIn));
}

// _isShowGroupEnd lets one window through per series and is cleared by PrepareGroupEnd. The next
// step is queued instead of run inside the window's callback, and the handle is tested again there
// because the match may be gone by then.
template <class Lane>
void SeriesMatch<Lane>::ShotGroupEnd(const std::string& text) {
  if (_isShowGroupEnd) return;
  _isShowGroupEnd = true;
  _dalayVerify = -1;
  _delayGameDuration = -1;
  this->ClearCartridges();
  const ostov::Handle<SeriesMatch> self(this);
  ShowSeriesEnd(text, [self] {
    if (self)
      self->Enqueue(
          [self](const ostov::Value&) {
            if (self) self->PrepareGroupEnd();
          },
          ostov::Value());
  });
}

template <class Lane>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the action is moved into the window.
void SeriesMatch<Lane>::ShowSeriesEnd(const std::string& text, std::function<void()> next) {
  SniperWindwosMessage::ShowОк("Стрельба закончена", text, std::move(next), SniperWindwosMessage::InSceneOf(*this));
}

// ShotSerrios goes up before TurnSeries, which prepares the series of that number. With 5
// cartridges and a first series cut short after 3 shots, ShotSerrios becomes 2 and _shotNumber 5,
// so the next shot is number 6, not 4.
template <class Lane>
void SeriesMatch<Lane>::PrepareGroupEnd() {
  this->ClearHitPoint();
  _delayGameDuration = -1;
  ShotSerrios += 1;
  TurnSeries();
  _serriosCurShot = 0;
  _dalayVerify = -1;
  _isShowGroupEnd = false;
  isUpdateWaitNextNumber = false;
  // A series cut short by its clock leaves numbers unused: the next one starts at its own. A
  // bullet still on its way from the series before lands on its own shot.
  _shotNumber = _cartridges * (ShotSerrios - 1);
  if (this->isShowFinal) return;
  isUpdateWaitNextNumber = true;
  if (ShotSerrios <= _maxShotSerrios) {
    this->ClearCartridges();
    _delayGameDuration = _serriosPeriod;
    this->DistributeCartriges(_cartridges);
  } else {
    Final();
  }
}

// Dropping the label handle leaves Update nothing to write the time on.
template <class Lane>
void SeriesMatch<Lane>::Final() {
  _delayGameDuration = -1;
  match::HideInfo(TimeHeader.Get());
  TimeHeader = {};
  this->EndMatch();
}

// On resuming, the flags are switched off before their gravity changes and on again after it.
template <class Lane>
void SeriesMatch<Lane>::Pause(bool isPause) {
  if (isPause) {
    this->WindDirectionSetGravity(true);
    return;
  }
  this->EnableWindDirections(false);
  this->WindDirectionSetGravity(false);
  this->EnableWindDirections(true);
}

// The benchrest match stands on the bare lane, the F-class match on the F-class training's.
template class SeriesMatch<MatchLane>;
// The member bodies are in this .cpp, so SeriesMatch over another lane links only once it has its
// own line here.
template class SeriesMatch<FclassTrain>;

}  // namespace talvorek
