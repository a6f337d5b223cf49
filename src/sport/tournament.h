#pragma once
// The target match and the silhouette matches, one controller for both. The target match
// gives twenty minutes for a task of attack figures at several ranges or one breast figure with
// rings; the silhouette matches shoot forty steel animals in four groups, eight series of five
// shots, each silhouette in its turn from left to right.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "player/rig/match_exit.h"
#include "sport/match_range.h"
#include "sport/sniper_game_base_client.h"
#include "sport/target_reciever.h"

namespace ostov {
class AudioSource;
class AudioClip;
class Label;
}  // namespace ostov

namespace talvorek {

class Tournament : public SniperGameBaseClient, public ITargetReciever, public IExitBuUser {
 public:
  OSTOV_COMPONENT(Tournament)

  static constexpr int SilhouetteCount = 40;
  static constexpr int SilhouettesPerSeries = 5;
  static constexpr int SeriesCount = 8;
  static constexpr float SeriesTime = 150;       // s
  static constexpr float ExerciseTime = 1200;    // s, the target match
  static constexpr float SeriesVerify = 3;       // s after a series' last shot
  static constexpr float LastVerify = 6;         // s after the match's last shot
  static constexpr int SilhouettePassMark = 15;  // scored silhouettes that pass
  static constexpr const char* PlaceholderId = "local-player";

  std::vector<std::string> ClipForHit;      // sounds of a scored silhouette
  std::vector<std::string> ClipForFailHit;  // sounds of a silhouette hit out of turn
  std::vector<std::string> ClipForFail;
  int _rifleType = 0;                          // RiflesEnumDublicate of the task
  ostov::Handle<ostov::Object> Proector;       // the monitor beside the shooter, with the board
  ostov::Handle<ostov::Object> WindDirection;  // the wind flag; its first child carries the cloth
  ostov::Handle<ostov::Object> Gunner;
  ostov::Handle<ostov::Object> AttackFigure;  // its first child carries the scoring part
  ostov::Handle<ostov::Object> Board;         // the breast figure; its rings are named "10" to "5"
  ostov::Handle<ostov::Object> Kura1, Kura2, Kaban1, Kaban2, Induk1, Induk2, Baran1, Baran2;
  ostov::Handle<ostov::Label> TournamentHeader;
  std::vector<ostov::Vec3> Positions;  // firing positions, where the body stands, world
  float _dalayVerify = 0;              // s; 0 or less idle
  int SilhouetteSerrios = 1;           // the series, 1..8
  float SilhouetteSerriosPeriod = SeriesTime;
  float _delayGameDuration = 0;  // s left; -1 stopped
  std::map<int, bool> silluet;   // silhouette number -> scored (true) or spoiled (false)
  std::mutex objSilLock;         // a silhouette hit is scored, and its series ended, in one step
  int _silhouetteCurShot = 0;    // shots of the running series
  int waitNextNumberShot = 0;    // the silhouette the coming shot belongs to
  bool isUpdateWaitNextNumber = false;
  bool _isShowSilhouetteGroupEnd = false;
  ostov::Handle<ostov::AudioSource> HitGolos;

  bool IsSilhouettes() const;
  // The rifles a task may hand the player as the match starts.
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;
  void InitializeUi();
  void InitPosition();
  void DisableMoveAndOther();
  void Verify();
  void VerifyAfterDaly();
  bool UpdateWaitNextNumber();
  void SilhouetteGroupEnd(const std::string& text);
  void PrepareNexSilhouetteSerrios();
  int GetHitInSilhoetteSerrios(int ser) const;
  std::string GetSilhouetteGrooupName(int sil) const;
  void PlayHit();
  void PlayFailHit();
  void PlayFail();
  void Final();
  std::string SetResult() override;
  void MessageResult() override;
  // The briefing's OK.
  void BeginMatch();
  // The silhouettes scored so far.
  int Scored() const;

  void Unfreeze() override;
  void SetTournament(const TournamentInfoMessage& task) override;
  void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) override;
  void Hit(const std::string& name) override;
  void AddPoint(int point) override { Points += point; }
  void AddSilluetPoint(int number) override;
  void AddFClassPoint(int /*point*/, bool /*vible*/, const ostov::Vec3& /*position*/) override {}
  void ExitBuUser() override;
  int ExitOrder() const override { return 0; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<ostov::Object*> Groups() const;
  void PlaceTargets(const TournamentInfoMessage& task);
  void PlaceSilhouettes();
  // Every scoring part below `target` reports to this match.
  void Claim(ostov::Object& target);
  void Play(const std::vector<std::string>& clips);
  // The series is over: a window between series, the delayed end after the last one; while
  // bullets of the series are still on their way, the end waits for them.
  void SeriesDone();
  // The distance of the running series' group, m.
  int SeriesRange() const;
  // Five cartridges for the next series, the magazine still to go in.
  void DealSeries();
  void StopTimers() { _delayGameDuration = _dalayVerify = -1; }
  void ShowHeader(float seconds);

  std::string _typeText;
  bool _verifyPending = false;  // a figure's hit waits for its points before the match decides
  // The silhouettes' shots on their way, each under the silhouette it was fired at (-1: none).
  match::ShotsInFlight _flying;
  std::map<std::string, std::shared_ptr<ostov::AudioClip>> _clips;
};

}  // namespace talvorek
