// The silhouette series, and how a target or silhouette match ends: the result, the prize, the
// boards and the results window.

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "sport/match_range.h"
#include "sport/network_name.h"
#include "sport/tournament.h"

namespace talvorek {

namespace {

using TT = TournamentType;

}  // namespace

// Moves the turn to the next silhouette of the series not yet hit, once per shot; while the flag
// is set, further calls return true and change nothing. In series 3 the numbers run from 11 to 15:
// with the turn at 11 and 12 already spoiled, it goes to 13. False means that none is left. The
// flag stays set then too, so the question has to be reopened before it can be asked again.
bool Tournament::UpdateWaitNextNumber() {
  if (isUpdateWaitNextNumber) return true;
  isUpdateWaitNextNumber = true;
  const int first = SilhouettesPerSeries * SilhouetteSerrios - SilhouettesPerSeries;
  const int last = SilhouettesPerSeries * SilhouetteSerrios;
  for (int k = waitNextNumberShot + 1;; ++k) {
    if (k < first || k > SilhouetteCount || k > last) return false;
    if (!silluet.contains(k)) {
      waitNextNumberShot = k;
      return true;
    }
  }
}

// Two series share a group, so series 5 gives (5 - 1) / 2 = 2, which is 385 m in the long match
// and 200 m in the short one. Shot turns this into the bullet's flight time.
int Tournament::SeriesRange() const {
  static constexpr int kLong[] = {200, 300, 385, 500};
  static constexpr int kShort[] = {100, 150, 200, 200};
  const bool isShort = TournamentType == TT::SilhouetteShort || TournamentType == TT::SilhouetteShortMonth;
  const int group = std::clamp((SilhouetteSerrios - 1) / 2, 0, 3);
  return isShort ? kShort[group] : kLong[group];
}

void Tournament::AddSilluetPoint(int number) {
  // Held until SeriesDone returns. A std::mutex cannot be taken twice by one thread, so nothing
  // called from here may come back into this method.
  const std::scoped_lock lock(objSilLock);
  const bool fresh = !silluet.contains(number);
  // A quick next shot leaves before this bullet lands: the hit counts for the silhouette its own
  // shot was fired at, not for the one the turn has moved on to.
  const int landed = _flying.Landed(Clock().Time);
  // Zero means that no tracked shot matches this landing, and the current turn is used instead. A
  // shot fired at no silhouette carries -1, which equals no number, so its hit can only spoil.
  const int aimed = landed != 0 ? landed : waitNextNumberShot;
  if (number == aimed && fresh) {
    Points += 1;
    silluet[number] = true;
    PlayHit();
  } else if (fresh) {
    silluet[number] = false;  // out of turn: it can no longer score
    PlayFailHit();
  }
  // A hit on the silhouette after the current one takes the turn with it: with the turn at 7, a
  // hit on 8 spoils 8, and the next shot belongs to 9.
  if (number == waitNextNumberShot || number == waitNextNumberShot + 1) waitNextNumberShot = number;
  if (IsSilhouettes() && !isShowFinal && !UpdateWaitNextNumber()) SeriesDone();
}

void Tournament::SeriesDone() {
  // The last series ends the match once its bullets are in, without a window of its own; any
  // other waits for bullets still on their way, so that their hits are in its count.
  const auto flying = static_cast<float>(_flying.Remaining(Clock().Time));
  if (SilhouetteSerrios >= SeriesCount || flying > 0) {
    ClearCartridges();
    _delayGameDuration = -1;
    // Half a second is added to the flight time left: 0.4 s becomes a wait of 0.9 s. In the last
    // series, with no pause running yet, it is raised to 3 s.
    float wait = flying > 0 ? flying + 0.5F : 0.0F;
    if (SilhouetteSerrios >= SeriesCount && _dalayVerify <= 0) wait = std::max(wait, SeriesVerify);
    // The pause is only ever lengthened here, so one that Verify has already armed is not cut
    // short.
    if (_dalayVerify < wait) _dalayVerify = wait;
    // The next bullet to land asks again, and ends the series at once when it is the last.
    if (flying > 0) isUpdateWaitNextNumber = false;
    return;
  }
  SilhouetteGroupEnd(fmt::format("Стрельба по группе мишеней {} завершена. Засчитано попаданий: {}",
                                 GetSilhouetteGrooupName(SilhouetteSerrios),
                                 GetHitInSilhoetteSerrios(SilhouetteSerrios)));
}

// The time-out, the pause and the last hit can all end the same series. The flag lets the first of
// them open a window and drops the others until the next series is prepared.
void Tournament::SilhouetteGroupEnd(const std::string& text) {
  if (_isShowSilhouetteGroupEnd) return;
  _isShowSilhouetteGroupEnd = true;
  StopTimers();
  ClearCartridges();
  const ostov::Handle<Tournament> self(this);
  SniperWindwosMessage::ShowОк(
      "Стрельба закончена", text,
      [self] {
        if (!self) return;
        // The next series is queued and not started inside the window's own callback. The match
        // may be gone by either moment, so both steps test the handle.
        self->Enqueue(
            [self](const ostov::Value&) {
              if (self) self->PrepareNexSilhouetteSerrios();
            },
            ostov::Value());
      },
      SniperWindwosMessage::InSceneOf(*this));
}

void Tournament::PrepareNexSilhouetteSerrios() {
  StopTimers();
  _silhouetteCurShot = 0;
  // Must be worked out before the series number goes up: when series 2 ends, the turn is set to
  // 10, and the search in series 3 begins at 11.
  waitNextNumberShot = SilhouettesPerSeries * SilhouetteSerrios;
  SilhouetteSerrios += 1;
  isUpdateWaitNextNumber = false;
  _isShowSilhouetteGroupEnd = false;
  // Stray hits may already have spoiled all five silhouettes of the new series. It is then closed
  // without a shot, by another window or, for the eighth, by Final.
  if (!IsSilhouettes() || isShowFinal || UpdateWaitNextNumber()) {
    _delayGameDuration = SilhouetteSerriosPeriod;
    DealSeries();
    return;
  }
  if (SilhouetteSerrios >= SeriesCount)
    Final();
  else
    SilhouetteGroupEnd(fmt::format("Стрельба по группе мишеней {} завершена. Засчитано попаданий: {}",
                                   GetSilhouetteGrooupName(SilhouetteSerrios),
                                   GetHitInSilhoetteSerrios(SilhouetteSerrios)));
}

int Tournament::GetHitInSilhoetteSerrios(int ser) const {
  int n = 0;
  // Series 3 covers 11 to 15. The lookup uses find because adding an entry would make a silhouette
  // count as already hit.
  for (int k = SilhouettesPerSeries * ser - SilhouettesPerSeries + 1; k <= SilhouettesPerSeries * ser; ++k)
    if (const auto it = silluet.find(k); it != silluet.end() && it->second) ++n;
  return n;
}

std::string Tournament::GetSilhouetteGrooupName(int sil) const {
  static const char* const names[] = {"(КУРЫ)", "(ПОРОСЯТА)", "(ИНДЮШКИ)", "(БАРАШКИ)"};
  std::string text = fmt::format("{} ", sil);
  if (sil >= 1 && sil <= SeriesCount) text += names[(sil - 1) / 2];
  return text;
}

int Tournament::Scored() const {
  int n = 0;
  for (const auto& [number, scored] : silluet) n += scored ? 1 : 0;
  return n;
}

// Stops the timers first, so that Update cannot decide the match a second time.
void Tournament::Final() {
  StopTimers();
  match::HideInfo(TournamentHeader.Get());
  EndMatch();
}

std::string Tournament::SetResult() {
  return StoreResult([this] {
    TournamentResult result;
    result.GlobalId = PlaceholderId;
    result.Points = Points;
    result.Shot = _curShot;
    result.Hit = TargetHit;
    // Seconds are stored as units of 100 ns: 90 s becomes 900,000,000.
    result.Duration = static_cast<int64_t>(_duration * 1e7);
    result.Name = NetworkName::Name;
    result.TournamentType = TournamentType;
    int prize = 0;
    if (_targetType == TargetType::Board) {
      // A board is passed with 40 points from five shots or 25 from three; a task with any other
      // number of shots is never marked as passed.
      result.IsHappend = (_maxShot == 5 && Points >= 40) || (_maxShot == 3 && Points >= 25);
      if (Points >= 1) prize = basegold + Points;
    } else if (IsSilhouettes()) {
      const int n = Scored();
      result.Points = result.Hit = n;
      result.IsHappend = n >= SilhouettePassMark;
      // Thirty scored silhouettes give step 4, so 40 gold in a plain match and 80 in a month one.
      // One hit already earns the base, though passing takes 15.
      const int times = n >= 35 ? 5 : n >= 29 ? 4 : n >= 22 ? 3 : n >= 15 ? 2 : n >= 1 ? 1 : 0;
      prize = basegold * times;
    } else {
      result.IsHappend = TargetHit == TargetCount;
      if (Points >= 1) prize = basegold + Points;
    }
    if (prize > 0) GoldPrefs().AddGold(prize);
    // Kept for MessageResult, which names the prize of a target match and so has to run after
    // this.
    _gold = prize;
    return SetTournamentResultAsync(result, 0);
  });
}

void Tournament::MessageResult() {
  std::string text;
  if (TournamentType == TT::Tir) {
    text = fmt::format("Сделано выстрелов {}.", _curShot);
    if (_targetType == TargetType::Board)
      text += fmt::format(" Попаданий в мишень: {}. Очков выбито: {}.", TargetHit, Points);
    else
      text += fmt::format(" Мишеней поражено: {}.", TargetHit);
    text += " На упражнение затрачено: " + match::MinutesSeconds(_duration) + " мин.";
    if (_gold > 0) text += fmt::format(" Призовых начислено: {}.", _gold);
  } else if (IsSilhouettes()) {
    text = fmt::format("Сделано выстрелов {}.", _curShot) + fmt::format(" Мишеней засчитано: {}. ", Scored()) +
           " На упражнение затрачено: " + match::MinutesSeconds(_duration) + " мин.";
  } else {
    return;
  }
  ShowResults(text);
}

}  // namespace talvorek
