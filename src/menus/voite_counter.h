#pragma once
// Whether and when to ask the player for a rating: after the 5th, 11th, 31st and 91st return
// from a game, and never again once the player has agreed.

#include <string>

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

}  // namespace talvorek
