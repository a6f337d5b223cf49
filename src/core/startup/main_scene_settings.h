#pragma once
// The start-up of the menu scene, each time it opens: the version label, sign-in to the games
// service (waiting up to 10 s, then offering one manual sign-in), the one real load of the
// options, the guard for devices with little memory, and the render size.

#include <string>

#include "core/threading/main_thread_dispatcher.h"
#include "engine/platform/games_service.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"

namespace ostov {
class Label;
class Object;
}  // namespace ostov

namespace talvorek {

class MainSceneSettings : public DravikMainThreadDispatcher {
 public:
  OSTOV_COMPONENT(MainSceneSettings)

  static inline int VersionCode = 73;  // the build number in the label
  static inline bool IsPlatformAuthenticationSuccessful = false;
  // The signed-in player's display name, for the match results; empty until known.
  static inline std::string PlayerName;
  static constexpr double SignInWait = 10;  // s of real time

  ostov::Handle<ostov::Label> VersionText;
  ostov::Handle<ostov::Label> NameText;
  ostov::Handle<ostov::Object> Image;  // the player's picture; hidden until there is one

  bool isManualEnable = true;   // this menu may still offer the manual sign-in
  bool _isMessageAuto = false;  // the sign-in question is on screen

  static void SetResolution();
  // The menu drains nothing: its queue waits for the next scene's dispatcher.
  void Update() override {}

  // Tests start a new run with these cleared.
  static void ForgetRun();

 protected:
  void Start() override;

 private:
  static inline bool _initLowMemoryMessage = false;

  void ProcessAuthentication(ostov::SignInStatus status);
  ostov::Routine WaitForAuthenticationCoroutine();
  void AuthenticationFailed();
  void AuthenticationSuccessful();
  void ShowPlayer();
  void SetTexture(const std::string& picture);
  void ShowLowMemory();
};

}  // namespace talvorek
