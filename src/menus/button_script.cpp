/*
 * Turns a press on a menu button into a change of scene, a question or a leaderboard, depending on
 * the button's direction. Click only latches isClick and starts a short delay; Update counts it
 * down and calls Perform, which checks for a rifle, sets the run flags and then acts. isClick
 * blocks further presses, so a path that stays in this scene has to release it, while one that
 * loads a scene leaves it set. The run flags live in the static GameSettings, where they outlast
 * the button.
 */
#include "menus/button_script.h"

#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/prefs/settings_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/platform/games_service.h"
#include "engine/platform/input.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "menus/statistic_client.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {

namespace {
using Dir = ButtonScript::ClickDirection;

bool HasRifle() { return WeaponState::CurrentRifleType != RiflesEnum::None; }

constexpr int MessageTextSize = 24;
constexpr const char* TrainingQuestion = "Боец, готов ли ты пройти обучение, чтобы вступить в отряд?";
}  // namespace

// Exit, Result and AcchivementResult have no scene and give an empty string; Perform returns
// before loading for all three. TournamentsOrMain depends on the moment of the call: it goes back
// to the last scene recorded, or to Main if there is none.
std::string ButtonScript::SceneOf(ClickDirection direction) {
  switch (direction) {
    case Dir::Battle:
    case Dir::OpenWorld:
      return "CampaignSelect";
    case Dir::Ammunition:
      return "AmmoSelect";
    case Dir::Investigate:
      return "WeaponTable";
    case Dir::BattleMap:
      return "Battle";
    case Dir::About:
      return "AboutGame";
    case Dir::Help:
      return "Control1";
    case Dir::Settings:
      return "Settings";
    case Dir::Wiki:
      return "Wiki";
    case Dir::SelectBattle:
      return "SelectBattle";
    case Dir::BattleExercise:
      return "Benchrest";
    case Dir::Multiplayer:
      return "Multiplayer";
    case Dir::Tir:
    case Dir::ContinueWorld:
      return "Tir";
    case Dir::Trening:
      return "Training";
    case Dir::Main:
      return "Main";
    case Dir::Tournaments:
      return "TournamentSelect";
    case Dir::TournamentsOrMain:
      return SceneHelper::LastSceneName.empty() ? "Main" : SceneHelper::LastSceneName;
    case Dir::Practice:
      return "TreningSelect";
    case Dir::Exit:
    case Dir::Result:
    case Dir::AcchivementResult:
      break;
  }
  return {};
}

// Perform asks this after the delay, for all six directions. Click checks only BattleMap and
// SelectBattle beforehand, so the other four are turned down a moment later.
bool ButtonScript::NeedsRifle(ClickDirection direction) {
  switch (direction) {
    case Dir::BattleMap:
    case Dir::SelectBattle:
    case Dir::BattleExercise:
    case Dir::Multiplayer:
    case Dir::Tir:
    case Dir::ContinueWorld:
      return true;
    default:
      return false;
  }
}

void ButtonScript::Start() {
  // The scene service only answers once it has started: make it now, long before any press.
  SceneHelper::Init();
  // An empty address leaves the shared setting as it is, so only a button with its own address
  // changes it.
  if (!ServerAddress.empty()) GameSettings::ServerAddress = ServerAddress;
  // The position must be loaded before it is tested. A negative one means there is no world to
  // continue, and the button hides itself.
  if (_direction == Dir::ContinueWorld) {
    WorldSettingsPrefs().Load();
    if (GameSettings::WorldBasePosition < 0) GetObject().SetActive(false);
  }
}

void ButtonScript::Click() {
  if (isClick) return;
  isClick = true;
  // Refused at once, without the delay; the latch is released so that the button works once a
  // rifle is chosen.
  if ((_direction == Dir::BattleMap || _direction == Dir::SelectBattle) && !HasRifle()) {
    isClick = false;
    return;
  }
  // PressDelay must be above zero, because Update takes zero or less as no press pending and would
  // not reach Perform.
  _delay = PressDelay;
}

void ButtonScript::Update() {
  if (_delay <= 0) return;
  // With 0.05 left, two frames of 0.03 leave 0.02 and then -0.01, and Perform runs. The next
  // Update stops at the first check, so one press acts once.
  _delay -= Clock().DeltaTime;
  if (_delay <= 0) Perform();
}

// The first group sets all three flags, and IsContinueWorld becomes true for ContinueWorld alone.
// The second group clears only IsArcade, so the other two flags keep the values an earlier button
// gave them. Other directions change nothing.
void ButtonScript::SetRunFlags() const {
  switch (_direction) {
    case Dir::Battle:
    case Dir::OpenWorld:
    case Dir::Tournaments:
    case Dir::Practice:
    case Dir::ContinueWorld:
      GameSettings::IsWorldCamera = true;
      GameSettings::IsArcade = false;
      GameSettings::IsContinueWorld = _direction == Dir::ContinueWorld;
      break;
    case Dir::BattleMap:
    case Dir::SelectBattle:
    case Dir::BattleExercise:
    case Dir::Multiplayer:
    case Dir::Tir:
      GameSettings::IsArcade = false;
      break;
    default:
      break;
  }
}

// Returns true when the training question was shown, and the caller must then not load its own
// scene. The mark is saved before the player answers, so a cancel counts as offered too and the
// next press goes straight on.
bool ButtonScript::OfferTrainingFirst() {
  LevelsPrefs levels;
  levels.Load();
  // A reference into the record, so the assignment below is what Save writes.
  int& offered = levels.Levels.at("Learn0");
  if (offered != 0) return false;
  offered = 1;
  levels.Save();
  MessageTraining();
  return true;
}

void ButtonScript::Perform() {
  if (NeedsRifle(_direction) && !HasRifle()) {
    isClick = false;
    return;
  }
  // Comes before any scene is loaded, so that the flags are in place when the new scene starts.
  SetRunFlags();
  switch (_direction) {
    case Dir::Exit:
      MessageWindow();
      return;
    case Dir::Result: {
      // The leaderboard opens without leaving this scene, so the button has to be freed for the
      // next press.
      isClick = false;
      const auto board = StatisticClient::BoardOf(StatisticClient::ShowStatistic);
      // A statistic without a board passes an empty id to the service.
      ostov::GamesService::Shared().ShowLeaderboard(board ? SniperGameBaseClient::GetLeaderBoardId(board->Kind)
                                                          : std::string());
      return;
    }
    case Dir::AcchivementResult:
      isClick = false;
      ostov::GamesService::Shared().ShowLeaderboard(SniperGameBaseClient::GetFullRating());
      return;
    case Dir::Battle:
    case Dir::Tournaments:
      // The latch stays set while the question is open; its cancel handler releases it, and the
      // player presses again to go on.
      if (OfferTrainingFirst()) return;
      break;
    case Dir::Trening:
      LoadTraining();
      return;
    default:
      break;
  }
  SceneHelper::LoadLevel(SceneOf(_direction), false);
}

void ButtonScript::LoadTraining() {
  // The lesson is a scene of its own: a scenario or content left from the last operation
  // launched must not come along into it.
  GameSettings::ScenarioPrefabs.clear();
  GameSettings::ContentKeys.clear();
  // A gameplay scene, whose rig comes with the switch.
  SceneHelper::LoadMissionLevel(SceneOf(ClickDirection::Trening));
}

void ButtonScript::MessageWindow() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // The window may be answered after this button is gone, so the cancel handler holds a handle and
  // tests it instead of keeping a plain pointer.
  const ostov::Handle<ButtonScript> self(this);
  SniperWindwosMessage::ShowYesCancel(
      texts.String3(), texts.String2(), [] { ostov::InputQueue::Shared().Push({.Type = ostov::InputEventType::Quit}); },
      [self] {
        if (self) self->isClick = false;
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/Message", MessageTextSize);
}

void ButtonScript::MessageTraining() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  const ostov::Handle<ButtonScript> self(this);
  SniperWindwosMessage::ShowYesCancel(
      texts.String3(), TrainingQuestion, [] { LoadTraining(); },
      [self] {
        if (self) self->isClick = false;
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/Message", MessageTextSize);
}

void ButtonScript::RegisterEnums(ostov::TypeRegistry& registry) {
  // A second list of the directions, by name: a new one needs a row here as well as a case in
  // SceneOf.
  registry.AddEnum<ClickDirection>({{"Battle", Dir::Battle},
                                    {"Ammunition", Dir::Ammunition},
                                    {"Investigate", Dir::Investigate},
                                    {"BattleMap", Dir::BattleMap},
                                    {"Exit", Dir::Exit},
                                    {"Result", Dir::Result},
                                    {"About", Dir::About},
                                    {"Help", Dir::Help},
                                    {"Settings", Dir::Settings},
                                    {"Wiki", Dir::Wiki},
                                    {"SelectBattle", Dir::SelectBattle},
                                    {"BattleExercise", Dir::BattleExercise},
                                    {"Multiplayer", Dir::Multiplayer},
                                    {"Tir", Dir::Tir},
                                    {"Trening", Dir::Trening},
                                    {"OpenWorld", Dir::OpenWorld},
                                    {"ContinueWorld", Dir::ContinueWorld},
                                    {"Main", Dir::Main},
                                    {"Tournaments", Dir::Tournaments},
                                    {"TournamentsOrMain", Dir::TournamentsOrMain},
                                    {"AcchivementResult", Dir::AcchivementResult},
                                    {"Practice", Dir::Practice}});
}

OSTOV_DESCRIBE(ButtonScript) {
  // The field is registered as Direction, without the member's underscore.
  type.Field("Direction", &ButtonScript::_direction).Field("ServerAddress", &ButtonScript::ServerAddress);
  type.Method("Click", &ButtonScript::Click)
      .Method("MessageWindow", &ButtonScript::MessageWindow)
      .Method("MessageTraining", &ButtonScript::MessageTraining);
}

}  // namespace talvorek
