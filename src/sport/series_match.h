#pragma once
// The course of a paper match on a lane, shared by the benchrest and F-class matches: the
// briefing, then series of a fixed number of cartridges against a clock, each closed by a
// window once its last bullet is in, then the result. A match brings its numbers, its texts and
// its scoring; `Lane` is what it stands on.

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "player/devices/scene_wind.h"
#include "sport/match_range.h"
#include "sport/messages/match_records.h"

namespace ostov {
class Label;
}

namespace talvorek {

template <class Lane>
class SeriesMatch : public Lane, public IWindEvent {
 public:
  int ShotSerrios = 1;           // the series, from 1
  int _serriosCurShot = 0;       // shots fired in the series
  int _maxShotSerrios = 1;       // series in the match
  int _recordedShot = 0;         // scored shots fired
  float _delayGameDuration = 0;  // s left in the series; -1 stopped
  float _dalayVerify = 0;        // s to the series' end; -1 or 0 idle
  float _serriosPeriod;          // s a series
  bool isUpdateWaitNextNumber = false;
  bool _isShowGroupEnd = false;
  ostov::Handle<ostov::Label> TimeHeader;
  // The number of the last shot in the match's numbering: series s runs from n(s - 1) + 1 for n
  // cartridges a series, also after a series cut short by its clock.
  int _shotNumber = 0;

  // The briefing window; its OK starts the first series.
  void EnterMessage();
  void Verify();
  void VerifyAfterDaly();
  bool UpdateWaitNextNumber();
  // The series is over: its window, whose OK leads to the next series.
  void ShotGroupEnd(const std::string& text);
  void PrepareGroupEnd();
  void Final();

  void Unfreeze() override;
  void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) override;
  void Pause(bool isPause) override;

 protected:
  // How a series can end, each with its own words.
  enum class Ending { ClockRanOut, ShotPastTheEnd, LastBulletIn };

  SeriesMatch(int cartridgesPerSeries, float seriesPeriod)
      : _serriosPeriod(seriesPeriod), _cartridges(cartridgesPerSeries) {}

  void Update() override;
  void OnDestroy() override;
  void SceneStart() override;
  int LandingShot() override;

  // The distance of the running series, m.
  virtual int SeriesRange() const = 0;
  // What the series' window says as it ends `how`.
  virtual std::string SeriesEndText(Ending how) = 0;
  // The series' window; `next` goes on to the next series.
  virtual void ShowSeriesEnd(const std::string& text, std::function<void()> next);
  // The lane made ready for series `ShotSerrios`, before its cartridges are dealt.
  virtual void TurnSeries() {}

  // The match's entry counted against its limit; a failure is logged.
  void StoreEntry(const TournamentInfoMessage& task);
  // The task's weather on the scene, its wind gusting at this match, and the flags turned to it;
  // the scene wind, or null.
  WindInit* ApplyWeather(const TournamentInfoMessage& task);
  // The briefing's closing sentences: stance, wind, humidity, temperature and pressure.
  static std::string WeatherBrief(const WeatherData& weather, bool pauses);
  // The briefing `text` shown a second from now, for a match of `_maxShotSerrios` series.
  void OpenBriefing(std::string text);

 private:
  void InitMatch();
  void BeginMatch();

  int _cartridges;  // cartridges a series
  match::ShotsInFlight _flying;
};

}  // namespace talvorek
