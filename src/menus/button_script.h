#pragma once
// A menu button's direction: where a press leads once its short delay has run out. The same
// component serves the back buttons of every screen.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class ButtonScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(ButtonScript)

  // The numbers are the values stored in the scenes.
  enum class ClickDirection : int32_t {
    Battle = 0,
    Ammunition = 1,
    Investigate = 2,
    BattleMap = 3,
    Exit = 4,
    Result = 5,
    About = 7,
    Help = 8,
    Settings = 9,
    Wiki = 10,
    SelectBattle = 11,
    BattleExercise = 12,
    Multiplayer = 13,
    Tir = 14,
    Trening = 15,
    OpenWorld = 16,
    ContinueWorld = 17,
    Main = 18,
    Tournaments = 19,
    TournamentsOrMain = 20,
    AcchivementResult = 21,
    Practice = 22,
  };

  static constexpr float PressDelay = 0.1F;  // s between a press and its action

  ClickDirection _direction = ClickDirection::Main;
  std::string ServerAddress;  // the game server written into the settings at start; empty: left alone
  float _delay = 0;           // s left of a pending press; 0 or less: idle
  bool isClick = false;

  ClickDirection Direction() const { return _direction; }
  void SetDirection(ClickDirection direction) { _direction = direction; }

  void Click();
  void MessageWindow();
  void MessageTraining();

  // The scene a direction opens outright, or empty for those that do something else.
  static std::string SceneOf(ClickDirection direction);
  // Opens the first lesson, with nothing of an earlier launch's scenario.
  static void LoadTraining();
  static bool NeedsRifle(ClickDirection direction);

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Perform();
  void SetRunFlags() const;
  // Battle and Tournaments offer the training once per installation; true when it did.
  bool OfferTrainingFirst();
};

}  // namespace talvorek
