#pragma once
// Whether and when to ask the player for a rating: after the 5th, 11th, 31st and 91st return
// from a game, and never again once the player has agreed.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class VoiteCounter {
 public:
  // The game's page in the application store; set from the game's configuration.
  static inline std::string StorePageAddress;
  // A game has just ended; the next selection screen counts the return and may ask.
  static inline bool IsVerifyVoiteAfterGame = false;

  bool IsVoite() const;
  void Voite(int res) const;
  // The returns counted so far; 0 when absent, unreadable or negative.
  int VoiteCounterLoad() const;
  void VoiteCounterIncrement() const;

  static void OpenStorePage();
};

// The rate button of a menu screen: opens the store page and counts the player as having rated.
class VoiteScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(VoiteScript)

  ostov::Handle<ostov::Label> TextButton;

  void Click();
  // Shows an answer of the games service in a notice.
  void OnGetProfiles(const std::string& response);

 protected:
  void Start() override;

 private:
  VoiteCounter _voiteCounter;
};

}  // namespace talvorek
