#pragma once
// The scene service: the one component that lives through every scene change. It switches
// scenes behind the loading screen, loads what a gameplay scene needs before it starts,
// returns to the previous scene when content cannot be loaded, remembers the last menu, and
// carries the local-notification poll.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "core/scenes/load_progress.h"
#include "core/scenes/scene_backend.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"

namespace ostov {
class Label;
}

namespace talvorek {

class SniperNotification;

struct PushNotification {
  std::string Title;
  std::string Message;
};

class SceneHelper : public ostov::Component, public ILoadingLines {
 public:
  OSTOV_COMPONENT(SceneHelper)

  static constexpr const char* TemplatePath = "Prefabs/SceneHelper";
  static constexpr float ERROR_LOAD_TIME = 30;     // s without progress before a content load fails
  static constexpr float VerifyNotification = 30;  // s between notification polls

  // Set on the template.
  ostov::Handle<ostov::Object> Canvas;          // the loading screen, shown while a switch runs
  ostov::Handle<ostov::Label> Text1;            // the main line, may be empty
  ostov::Handle<ostov::Label> Text2;            // the second line: the stall countdown
  ostov::Handle<ostov::Object> Motor;           // animates the loading screen while it is up
  ostov::Handle<ostov::Object> Preloader;       // the animated part, shown while loading
  ostov::Handle<ostov::Object> SmallPreloader;  // a small waiting indicator for short waits

  // What the switch loaded for the next scene's start-up.
  std::vector<TemplateRef> PlayerPrefab;
  std::vector<TemplateRef> EnvironmentSkyPrefab;
  std::vector<TemplateRef> AssetPrefabs;

  // The loading screen's two lines.
  const std::string& Progres() const { return _progres; }
  void SetProgres(const std::string& text) override;
  const std::string& Progres2() const override { return _progres2; }
  void SetProgres2(const std::string& text) override;
  bool DoneLoading() const { return _doneLoading; }

  // The last menu scene reached: "Main", "TournamentSelect" or "CampaignSelect"; empty at first.
  static inline std::string LastSceneName;

  static void LoadLevel(const std::string& name, bool withLoadBrenvarsAssets);
  // A gameplay scene of the game's own (a campaign map, the first lesson): as with a content
  // package, the switch brings the player's rig and the sky for the scene to take.
  static void LoadMissionLevel(const std::string& name);
  static void LoadBrenvarLevel(const std::string& key);
  // A routine to wait on: the player and sky templates loaded by the service.
  static ostov::Routine LoadPlayerInstance();
  static void ShowErrorLoadBrenvarScene();
  static const std::string& PendingLoadError();
  static void SmallPerloaderStartStop(bool enable);
  // The lists of the registered service; null without one.
  static const std::vector<TemplateRef>* PlayerPrefabStore();
  static const std::vector<TemplateRef>* EnvironmentSkyStore();
  static const std::vector<TemplateRef>* AssetsPrefabStore();
  static void LevelStarted() {}
  // Creates the service from its template when none is registered.
  static void Init();
  static SceneHelper* Instance();

  void StartMotor();
  void StopMotor();
  void SetdoneLoading(bool value);
  // The template lists emptied: every switch starts from none, so nothing of one mode turns up
  // in the next scene.
  void ClearTemplateStores();
  // Loads the content templates by key at once; a load that has not succeeded throws.
  void LoadAssetsWEBGL(const std::vector<std::string>& references);

  // Notifications.
  static void EnableNotificationOneTime();
  static void EnableNotificationVerify();
  static void DisableNotificationVerify();
  static void SetSurpriceAttack();
  static void UnsetSurpriceAttack();
  static bool IsSetSurpriceAttack();
  static void ShowNotification(const std::vector<PushNotification>& res);
  // Any thread: a request for the next poll.
  void QueueNotification(PushNotification request);
  void CreateNotification(const std::vector<PushNotification>& res);
  float DelayVerifyNotification() const { return _delayVerifyNotification; }
  bool IsEnableGetNotification() const { return _isEnableGetNotification; }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  friend class SniperNotification;

  static void RequestSwitch(const std::string& target, ostov::Routine (SceneHelper::*routine)(std::string),
                            bool keepContentKeys);
  // With the content objects, the player's rig comes too.
  ostov::Routine SwitchScene(std::string sceneName, bool withAssets, bool withRig);
  ostov::Routine SwitchPlainScene(std::string sceneName) { return SwitchScene(std::move(sceneName), false, false); }
  ostov::Routine SwitchSceneWithAssets(std::string sceneName) { return SwitchScene(std::move(sceneName), true, true); }
  ostov::Routine SwitchMissionScene(std::string sceneName) { return SwitchScene(std::move(sceneName), false, true); }
  ostov::Routine SwitchBrenvarScene(std::string sceneName);
  ostov::Routine WarmScene();
  ostov::Routine UnloadScene();
  // Sets `failed` when a content load failed; the failure has then been handled.
  ostov::Routine LoadAssets(std::vector<std::string> references);
  ostov::Routine LoadPlayer();
  // Shows the progress of `operation` each frame until it is done; an operation that is not
  // there counts as done. The caller keeps it alive meanwhile.
  ostov::Routine ShowPhase(ILoadOperation* operation, std::string percent, std::string full, float scale = 1);
  void FailedContentObjects();
  void ReturnToPreviousScene();
  std::string WithFreeStorage(std::string_view text) const;
  void Notify(const std::string& title, const std::string& message);
  void ArmNotificationPoll(bool repeat);

  static inline ostov::Handle<SceneHelper> _instanceSceneHelper;
  // The scene that was active when the running switch was asked for.
  static inline std::string _currenSceneName;
  // A failed content load, shown once by the selection screen; empty: none.
  static inline std::string _pendingLoadError;

  std::string _progres;
  std::string _progres2;
  bool _doneLoading = true;
  bool _assetsFailed = false;  // the last LoadAssets failed and has returned to the previous scene
  std::shared_ptr<IContentSceneLoad> _brenvarScene;

  std::mutex _notificationsLock;
  std::deque<PushNotification> _notifications;
  std::mutex _lockNotify;
  float _delayVerifyNotification = 0;
  bool _isEnableGetNotification = false;
  ostov::Handle<SniperNotification> _sniperNotification;
};

}  // namespace talvorek
