/*
 * Carries what the matches share: fetching the task, holding the player, setting the weather, and
 * closing with a result. Connect has GetTournament make the task and queue it for SetTournament;
 * at the other end EndMatch calls SetResult, then MessageResult, and the result window leads to
 * GameExit. Errors travel as strings, where an empty one means success. Window and queue callbacks
 * hold a handle to this object and do nothing once it is gone.
 */
#include "sport/sniper_game_base_client.h"

#include <cmath>

#include <fmt/format.h>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/solver/environment.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/global_variables.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/sky.h"
#include "player/body/sniper_touch_pad.h"
#include "player/devices/scene_wind.h"
#include "player/rig/first_person_sniper.h"
#include "sport/shooting_relay.h"

namespace talvorek {

namespace {

constexpr int kResultFontSize = 28;

}  // namespace

// A sound that fails to load is logged and leaves _finalClip unset, so PlayAudioFinal stays silent
// and the match runs on.
void SniperGameBaseClient::Start() {
  if (!FinalAudioClip.empty()) {
    try {
      _finalClip = ostov::LoadSound(FinalAudioClip);
    } catch (const std::exception& e) {
      ostov::Log::Warning("The final sound {} of {} cannot be loaded: {}", FinalAudioClip, GetObject().Path(),
                          e.what());
    }
  }
}

// The rig is cached by handle, and the search runs again once that handle no longer leads to an
// object. A tagged object without the component is passed over. Null means no rig was found, so
// callers test for it.
FirstPersonSniper* SniperGameBaseClient::Sniper() {
  if (!_firstPersonSniper)
    for (ostov::Object* o : GetWorld().FindWithTag("Sniper", true))
      if (auto* rig = o->GetComponent<FirstPersonSniper>()) {
        _firstPersonSniper = rig;
        break;
      }
  return _firstPersonSniper.Get();
}

// Aiming is left first, before the rig is frozen.
void SniperGameBaseClient::Freeze() {
  if (FirstPersonSniper* rig = Sniper()) {
    rig->SetFromAiming();
    rig->Freeze(false, false);
  }
}

// The pad may be missing: the walking and player mode switches still run. "Jump" is looked for
// beside the pad, among its parent's children, and the first match ends the search. Without
// withToggleGroup the rifle's toggle group keeps its state.
void SniperGameBaseClient::SwitchMoveAndOtherControls(FirstPersonSniper* firstPersonSniper, bool enable,
                                                      bool withToggleGroup) {
  if (firstPersonSniper == nullptr) return;
  firstPersonSniper->SwitchMove(enable);
  if (SniperTouchPad* pad = firstPersonSniper->LeftTouchPad()) {
    if (ostov::Object* parent = pad->GetObject().Parent())
      for (int i = 0; i < parent->ChildCount(); ++i)
        if (ostov::Object& child = parent->Child(i); child.Name == "Jump") {
          if (auto* image = child.GetComponent<ostov::UiImage>()) image->RaycastTarget = enable;
          break;
        }
    if (auto* image = pad->GetObject().GetComponent<ostov::UiImage>()) image->RaycastTarget = enable;
    pad->SetEnabled(enable);
    // A stick that cannot walk is not shown.
    for (int i = 0; i < pad->GetObject().ChildCount(); ++i) pad->GetObject().Child(i).SetActive(enable);
  }
  firstPersonSniper->SwitchPlayerMode(enable);
  if (withToggleGroup) firstPersonSniper->SwitchToogleGroupRifle(enable);
}

void SniperGameBaseClient::ClearCartridges() {
  if (WeaponState::Ammunition) WeaponState::Ammunition->Ammo().clear();
}

void SniperGameBaseClient::DistributeCartriges(int car) {
  if (FirstPersonSniper* rig = Sniper()) rig->DistributeCartreidgies(car);
}

void SniperGameBaseClient::PlayAudioFinal() {
  if (ostov::AudioSource* source = audiosrc.Get(); source != nullptr && _finalClip) source->PlayOneShot(_finalClip);
}

// Goes back to the scene the player came from, or to "Main" when none is recorded.
void SniperGameBaseClient::GameExit() {
  const std::string& last = SceneHelper::LastSceneName;
  SceneHelper::LoadLevel(last.empty() ? "Main" : last, false);
}

// The duration is in unscaled time, so slowed or paused game time does not shorten it. isShowFinal
// is set before the result is made, which stops a series match from ending another series behind
// the result.
void SniperGameBaseClient::EndMatch() {
  Freeze();
  _duration = GetWorld().Clock().UnscaledTime - _beginTime;
  isShowFinal = true;
  PlayAudioFinal();
  // Runs before Points is tested, so points that it fills in count towards the experience.
  const std::string error = SetResult();
  // The points are the player's, whether or not the result could be reported.
  if (Points > 0 && _experience == 0) {
    // The test for _experience == 0 keeps a second EndMatch from paying again. The amount is
    // stored before MessageResult so that ShowResults can print it.
    _experience = ExperienceRewards::MatchWithPoints;
    GlobalVariables::EarnExperience(_experience);
  }
  if (error.empty()) {
    MessageResult();
    return;
  }
  // The error window's OK still leads to the result, so a failed save does not hide the score.
  const ostov::Handle<SniperGameBaseClient> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Ошибка", error + " К сожалению, результаты игры сохранить не удалось!",
      [self] {
        if (self) self->MessageResult();
      },
      SniperWindwosMessage::InSceneOf(*this), kResultFontSize);
}

// Runs `make` at most once: later calls return an empty string at once. A std::exception from
// `make` becomes the general connection error, so the closing lines still run and switch off the
// preloader that BeginConnection started.
std::string SniperGameBaseClient::StoreResult(const std::function<std::string()>& make) {
  if (isSetReult) return {};
  isSetReult = true;
  std::string error = BeginConnection();
  if (error.empty()) {
    try {
      error = make();
    } catch (const std::exception& e) {
      ostov::Log::Warning("The result of {} could not be made: {}", GetObject().Path(), e.what());
      error = ConnectionErrorText;
    }
  }
  StopServerInfo();
  SceneHelper::SmallPerloaderStartStop(false);
  return error;
}

// The experience is added only when some was earned: with 50, the text is followed by "Опыт боёв:
// +50."
void SniperGameBaseClient::ShowResults(const std::string& text) {
  const ostov::Handle<SniperGameBaseClient> self(this);
  // A no-break space keeps the figure on the line of its words.
  SniperWindwosMessage::ShowBigОк(
      "Результаты стрельбы", _experience > 0 ? fmt::format("{} Опыт боёв:\u00A0+{}.", text, _experience) : text,
      [self] {
        if (self) self->GameExit();
      },
      SniperWindwosMessage::InSceneOf(*this), kResultFontSize);
}

// Sky and ballistic environment are set independently, since either may be missing. The scene's
// wind object comes last and needs both, because it hangs under the sky and follows the wind
// worked out for the environment.
void SniperGameBaseClient::SetWeatherData(ostov::World& world, const WeatherData& data, bool isNormalizedWind) {
  ostov::SkySystem* sky = world.FindFirst<ostov::SkySystem>();
  if (sky != nullptr) {
    sky->SetHour(static_cast<float>(data.Hours));
    sky->SetSeason(data.CurrentSeason);
    sky->SetWeather(data.CurrentWeather);
  }
  const auto& weather = WeaponState::Environment;
  if (!weather) return;
  weather->SetAlt(data.Alt);
  weather->SetPsi(data.Psi);
  weather->SetTemp(data.Temp);
  weather->SetSpeedWind(data.SpeedWind);
  const ostov::Vec3 given{data.SpeedWindDirection.x, data.SpeedWindDirection.y, data.SpeedWindDirection.z};
  ostov::Vec3 wind = given;
  // The task's vector gives only a direction here and SpeedWind the strength: (3, 0, 4) has length
  // 5, so at speed 10 it becomes (6, 0, 8). A length of 1e-5 or less gives a zero wind instead of
  // a division by almost nothing. Without normalizing, the vector is used as given.
  if (isNormalizedWind) {
    const float length = glm::length(given);
    wind = length > 1e-5F ? given / length * static_cast<float>(data.SpeedWind) : ostov::Vec3{0, 0, 0};
  }
  weather->SetSpeedWindVector(wind);
  if (sky == nullptr) return;
  WindInit* windObject = sky->GetObject().GetComponentInChildren<WindInit>();
  if (windObject == nullptr) return;
  windObject->SetWind(data.SpeedWind);
  if (isNormalizedWind) {
    // A calm task's zero vector looks nowhere: the object takes the identity.
    windObject->GetObject().SetRotation(ostov::LookRotation(wind));
  } else {
    // The task's own rotation is used here, not one derived from the vector. The Quat constructor
    // takes w first.
    const auto& q = data.WindRotation;
    windObject->GetObject().SetRotation(ostov::Quat(q.w, q.x, q.y, q.z));
  }
  windObject->SetWindStrenghtManual();
  windObject->SetSkyWindSynchronize();
}

// Only shows the small preloader and reports no error; whoever calls it must switch the preloader
// off again.
std::string SniperGameBaseClient::BeginConnection() {
  SceneHelper::SmallPerloaderStartStop(true);
  return {};
}

// Makes the task for this object's TournamentType and keeps it in TournamentInfo. SetTournament
// gets its own copy through the queue, so a later change to TournamentInfo does not reach it. The
// preloader is switched off on success and on a caught failure alike.
std::string SniperGameBaseClient::GetTournament() {
  std::string error;
  try {
    error = BeginConnection();
    if (error.empty()) {
      TournamentInfo = getTournamentInfoMessage(generatTourney(TournamentType));
      const ostov::Handle<SniperGameBaseClient> self(this);
      const TournamentInfoMessage task = *TournamentInfo;
      Enqueue(
          [self, task](const ostov::Value&) {
            if (self) self->SetTournament(task);
          },
          ostov::Value());
    }
  } catch (const std::exception& e) {
    ostov::Log::Warning("The task of {} could not be made: {}", GetObject().Path(), e.what());
    error = ConnectionErrorText;
  }
  StopServerInfo();
  SceneHelper::SmallPerloaderStartStop(false);
  return error;
}

// Without a task there is no match to play, so the error window's OK leaves the scene.
void SniperGameBaseClient::Connect() {
  const std::string error = GetTournament();
  if (error.empty()) return;
  const ostov::Handle<SniperGameBaseClient> self(this);
  SniperWindwosMessage::ShowОк(
      "Ошибка", error,
      [self] {
        if (self) self->GameExit();
      },
      SniperWindwosMessage::InSceneOf(*this));
}

// The registered names are literals, so renaming a member does not change them. TournamentType
// matters most: it picks the task in GetTournament.
OSTOV_DESCRIBE(SniperGameBaseClient) {
  type.Extends<DravikMainThreadDispatcher>();
  type.Field("audiosrc", &SniperGameBaseClient::audiosrc)
      .Resource("FinalAudioClip", &SniperGameBaseClient::FinalAudioClip, "sound")
      .Field("TournamentType", &SniperGameBaseClient::TournamentType)
      .Field("CurrentScore", &SniperGameBaseClient::CurrentScore)
      .Field("CurrentScoreCahampion", &SniperGameBaseClient::CurrentScoreCahampion)
      .Field("CurrentScoreExtCahampion", &SniperGameBaseClient::CurrentScoreExtCahampion);
  type.Method("Connect", &SniperGameBaseClient::Connect)
      .Method("GameExit", &SniperGameBaseClient::GameExit)
      .Method("PlayAudioFinal", &SniperGameBaseClient::PlayAudioFinal);
}

}  // namespace talvorek
