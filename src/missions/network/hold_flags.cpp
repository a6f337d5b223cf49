/*
 * Runs the flag capture: a player who stays near a flag long enough takes it, and taking them all
 * ends the battle. FixedUpdate drives everything. It counts down to the next LookAtZones, which
 * begins or breaks off a hold, and calls Capture once the hold has lasted its time. _holdedFlag,
 * -1 when nothing is held, links these steps with SpawnCreateBotPrefabs, which places a defender
 * for the held flag. After the last flag a message appears, and its answer starts the short
 * countdown to the exit.
 */
#include "missions/network/hold_flags.h"

#include <fmt/format.h>

#include "core/game_settings.h"
#include "core/messages/sniper_windwos_message.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/hits/player_death_collider.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

void HoldFlags::SetCurrentValue(float value) {
  // The bar and the text follow the clamped value: with a maximum of 1, a value of 0.5 fills half
  // the bar and reads 50%. A maximum of zero shows 0% rather than dividing by it.
  currentValue = std::clamp(value, minValue, maxValue);
  const float share = maxValue != 0 ? currentValue / maxValue : 0;
  if (ostov::UiImage* bar = fillImage.Get()) bar->FillAmount = share;
  if (ostov::Label* text = displayText.Get()) text->SetText(ostov::FormatPattern(share * 100, "0") + "%");
}

void HoldFlags::Start() {
  if (ostov::Label* count = CountFlags.Get()) count->SetText("Захвачено: 0");
  if (ostov::Object* panel = Progress.Get()) panel->SetActive(false);
  SetCurrentValue(0);
  // Flags are known by their index in Flags, which is also the key for their state, their defender
  // and their list of positions.
  for (int i = 0; i < static_cast<int>(Flags.size()); ++i) HappendFalgs[i] = false;
  ostov::World& world = GetWorld();
  for (ostov::Object* tagged : world.FindWithTag("Sniper"))
    if (auto* rig = tagged->GetComponent<FirstPersonSniper>()) {
      _player = rig;
      break;
    }
  _sniper = ostov::Camera::Main(world);
  // Without a main camera, the first one found under the second child of a tagged object serves as
  // the player's eye.
  if (!_sniper)
    for (ostov::Object* common : world.FindWithTag("FirstPersonCommon"))
      if (common->ChildCount() > 1)
        if (auto* eye = common->Child(1).GetComponentInChildren<ostov::Camera>()) {
          _sniper = eye;
          break;
        }
  _playerDeathCollider = world.FindFirst<PlayerDeathCollider>();
}

void HoldFlags::FixedUpdate() {
  if (GameSettings::NetworkGameType != NetworkGameType::FlagCapture) return;
  const float dt = Clock().DeltaTime;
  // Checked before everything else, so that once the exit is counting down no zone is looked at
  // and no flag is taken.
  if (_delayExit > 0) {
    _delayExit -= dt;
    if (_delayExit <= 0) {
      if (FirstPersonSniper* rig = _player.Get())
        rig->GameExit();
      else
        ostov::Log::Warning("{}: no player to take out of the battle", GetObject().Path());
    }
    return;
  }
  // Stays set after the countdown has run out, so GameExit is not asked for again on the next
  // step.
  if (_isExit) return;

  // Flag 0 is a valid index, hence the test against zero and not for a non-zero value.
  if (_holdedFlag >= 0) {
    // Measured from the clock, not summed step by step. If HoldFlagDelta were 20, a hold of 5 s
    // would set the bar's value to 0.25.
    const double held = Clock().Time - _holdTime;
    if (held > HoldFlagDelta)
      Capture();
    else
      SetCurrentValue(static_cast<float>(held / HoldFlagDelta));
  }

  if (_delay <= 0) return;  // every flag is taken: no more looking
  _delay -= dt;
  if (_delay <= 0) LookAtZones();
}

void HoldFlags::Capture() {
  // Kept aside because EndHold sets _holdedFlag back to -1.
  const int taken = _holdedFlag;
  HoldFlag(taken);
  EndHold();
  PlayAudioHoldFlag();
  const int count = CapturedCount();
  if (ostov::Label* text = CountFlags.Get()) text->SetText(fmt::format("Захвачено: {}", count));
  if (count < static_cast<int>(Flags.size())) return;
  PlayAudioHoldAllFlag();
  if (FirstPersonSniper* rig = _player.Get()) rig->Freeze(false, false);
  // The answer may come after this component is gone, so the callback holds a handle and does
  // nothing when it no longer resolves. Only the answer sets the exit going.
  SniperWindwosMessage::ShowОк(
      "Захват", "Все зоны захвачены!",
      [self = ostov::Handle<HoldFlags>(this)] {
        if (HoldFlags* flags = self.Get()) {
          flags->_isExit = true;
          flags->_delayExit = 0.5F;
        }
      },
      SniperWindwosMessage::InSceneOf(*this));
}

void HoldFlags::LookAtZones() {
  // Set first, so that each early return below still leaves another look due in 5 s. A player who
  // steps out of the zone is therefore noticed at the next look, not at once.
  _delay = 5;
  const PlayerDeathCollider* death = _playerDeathCollider.Get();
  const ostov::Camera* eye = _sniper.Get();
  // With the player dead or no camera to measure from, a hold is neither begun nor broken off.
  if ((death != nullptr && death->IsDead()) || eye == nullptr) return;
  const ostov::Vec3 player = eye->GetObject().Position();
  if (_holdedFlag < 0) {
    int taken = 0;
    for (int i = 0; i < static_cast<int>(Flags.size()); ++i) {
      if (HappendFalgs[i]) {
        ++taken;
        continue;
      }
      // Empty entries are skipped before the distance is taken, since ZoneCentre would give the
      // world's origin for them. Where zones overlap, the flag earlier in the list is held.
      if (!Flags[i] || glm::distance(ZoneCentre(i), player) > Radius) continue;
      _holdedFlag = i;
      _holdTime = Clock().Time;
      if (ostov::Object* panel = Progress.Get()) panel->SetActive(true);
      // Started after _holdedFlag is set, because the routine reads the flag from there.
      StartRoutine(SpawnCreateBotPrefabs());
      break;
    }
    // The count reaches the full number only when the loop found every flag taken. A delay of zero
    // then stops the looking for good in FixedUpdate.
    if (taken == static_cast<int>(Flags.size())) _delay = 0;
    return;
  }
  _holdedRange = glm::distance(ZoneCentre(_holdedFlag), player);
  if (_holdedRange <= Radius) return;
  // The index is needed after EndHold has cleared it, to find the defender of the zone just left.
  const int left = _holdedFlag;
  EndHold();
  // The defender's sight is switched on when the player leaves the zone. SpawnCreateBotPrefabs
  // switches it off again when the player comes back to that flag.
  if (auto bot = Bots.find(left); bot != Bots.end())
    if (ostov::Object* soldier = bot->second.Get())
      if (auto* s = soldier->GetComponent<Soldier2AnimationScript>()) s->IsDetectByVisual = true;
}

// Resets the clock, the index and the bar together, since FixedUpdate takes any index from 0 up as
// a running hold. The defender is left standing.
void HoldFlags::EndHold() {
  _holdTime = -1;
  _holdedFlag = -1;
  SetCurrentValue(0);
  if (ostov::Object* panel = Progress.Get()) panel->SetActive(false);
}

ostov::Routine HoldFlags::SpawnCreateBotPrefabs() {
  co_await ostov::Seconds(static_cast<float>(ostov::Random::Shared().Range(0, 1)));
  // Read after the wait, so a hold that has ended in the meantime places no defender.
  const int flag = _holdedFlag;
  if (flag < 0) co_return;
  // A defender that was killed and taken away no longer counts: the flag gets a new one.
  if (auto bot = Bots.find(flag); bot != Bots.end()) {
    ostov::Object* soldier = bot->second.Get();
    if (soldier != nullptr && !soldier->Destroying()) {
      // A living defender of this flag is kept and only has its sight switched off, so coming back
      // to a zone does not add a second one.
      if (auto* s = soldier->GetComponent<Soldier2AnimationScript>()) s->IsDetectByVisual = false;
      co_return;
    }
    Bots.erase(bot);
  }
  ostov::Log::Info("Создание бота ");
  // Defenders of other flags are removed before the new one is placed: starting on flag 2 takes
  // away the soldier left at flag 1.
  ClearPrefabsBot();
  const std::vector<ostov::Vec3>* positions = BotPositions(flag);
  // An index beyond the nine lists ends here without a message, while an existing but empty list
  // is logged below.
  if (positions == nullptr) co_return;
  if (positions->empty()) {
    ostov::Log::Warning("{}: flag {} has no defender positions", GetObject().Path(), flag);
    co_return;
  }
  ostov::Content* content = ostov::Content::For(GetWorld());
  if (content == nullptr) co_return;
  const ostov::Vec3 at =
      (*positions)[static_cast<size_t>(ostov::Random::Shared().Range(0, static_cast<int>(positions->size())))];
  ostov::Object* soldier = nullptr;
  // A template that can't be loaded or placed costs only the defender: the error is logged and the
  // hold goes on.
  try {
    soldier = &content->Instantiate(*content->LoadTemplate(PrefabSource), at, ostov::Quat{1, 0, 0, 0});
  } catch (const std::exception& e) {
    ostov::Log::Warning("{}: no defender from {}: {}", GetObject().Path(), PrefabSource, e.what());
    co_return;
  }
  SetSettengSoldier(soldier);
  // The entry is what lets a later hold find this soldier again. It is stored after the set-up,
  // and the slot is free because the old entry was erased above.
  Bots.try_emplace(flag, soldier);
}

// Makes a soldier who lies still at his place, with none of the run points an attacker gets. No
// death listener is set, so a killed defender is noticed only when his handle is next resolved.
void HoldFlags::SetSettengSoldier(ostov::Object* soldier) {
  if (soldier == nullptr) return;
  soldier->Name = "FlagDefender";
  auto* s = soldier->GetComponent<Soldier2AnimationScript>();
  if (s == nullptr) {
    ostov::Log::Warning("{}: the defender {} is no soldier", GetObject().Path(), soldier->Path());
    return;
  }
  ostov::Random& random = ostov::Random::Shared();
  s->IsAutoDestroyAfterKill = true;
  s->WalkDetectFire = 1600;
  s->CroachDetectFire = 1600;
  s->DecreaseDetectedRangeWithShot = static_cast<float>(random.Range(5, 50));
  s->MaxVisualDistanse = static_cast<float>(random.Range(700, 1600));
  s->SetIsProne(true);
  s->IsDefenderShot = true;
  // Starts without sight because he is placed while the player is inside the zone; LookAtZones
  // turns it on when the player leaves.
  s->IsDetectByVisual = false;
  s->IsAnimatorDisabledWhenShot = false;
  s->SoldierDifficultAfterMovingStop = 0;
  s->SoldierDifficult = 1;
  s->SoldierDifficultMin = 0;
  s->IsPlayerDetected = true;
  s->SetIsAimNavigationWalk(true);
  s->SetAware(false);
  s->SetIsMove(false);
  s->MoveStopNavigation(true);
}

const std::vector<ostov::Vec3>* HoldFlags::BotPositions(int flagi) const {
  // The order of the array ties each list to the flag of the same index, so a tenth list needs a
  // larger MaxDefended as well as an entry here.
  const std::vector<ostov::Vec3>* all[MaxDefended] = {&BotPositions0, &BotPositions1, &BotPositions2,
                                                      &BotPositions3, &BotPositions4, &BotPositions5,
                                                      &BotPositions6, &BotPositions7, &BotPositions8};
  return flagi >= 0 && flagi < MaxDefended ? all[flagi] : nullptr;
}

int HoldFlags::CapturedCount() const {
  int count = 0;
  // A cleared flag stays in the map as false, so the map's size would not do as the count.
  for (const auto& [flag, taken] : HappendFalgs) count += taken ? 1 : 0;
  return count;
}

// The index must be valid, as it is not checked here. The first child marks the centre when there
// is one, otherwise the flag's own position does.
ostov::Vec3 HoldFlags::ZoneCentre(int flagi) const {
  const ostov::MeshRenderer* flag = Flags[static_cast<size_t>(flagi)].Get();
  if (flag == nullptr) return ostov::Vec3(0);
  const ostov::Object& object = flag->GetObject();
  return object.ChildCount() > 0 ? object.Child(0).Position() : object.Position();
}

void HoldFlags::SetFlagMaterial(int flagi, const std::string& material) {
  if (flagi < 0 || flagi >= static_cast<int>(Flags.size())) return;
  // An empty material path leaves the flag looking as it did, though its state has already
  // changed.
  if (ostov::MeshRenderer* flag = Flags[static_cast<size_t>(flagi)].Get(); flag != nullptr && !material.empty())
    flag->MaterialPath = material;
}

// HoldFlag and ClearFlag are registered by name and may be given any number, so both ask here
// before writing to the map.
bool HoldFlags::IsFlag(int flagi) const {
  if (flagi >= 0 && flagi < static_cast<int>(Flags.size())) return true;
  ostov::Log::Warning("{}: there is no flag {} among {}", GetObject().Path(), flagi, Flags.size());
  return false;
}

void HoldFlags::HoldFlag(int flagi) {
  // A flag that is not on the list would count among the taken ones and end the battle early.
  if (!IsFlag(flagi)) return;
  HappendFalgs[flagi] = true;
  SetFlagMaterial(flagi, GreenTexture);
}

void HoldFlags::ClearFlag(int flagi) {
  if (!IsFlag(flagi)) return;
  HappendFalgs[flagi] = false;
  SetFlagMaterial(flagi, RedTexture);
}

void HoldFlags::ClearAllHold() {
  for (int i = 0; i < static_cast<int>(Flags.size()); ++i) ClearFlag(i);
}

// Goes through the possible indices rather than the map itself, so erasing an entry can't upset
// the loop. Entries whose soldier is already gone are dropped too.
void HoldFlags::ClearPrefabsBot() {
  for (int i = 0; i < MaxDefended; ++i) {
    auto bot = Bots.find(i);
    if (bot == Bots.end()) continue;
    if (ostov::Object* soldier = bot->second.Get(); soldier != nullptr && !soldier->Destroying())
      GetWorld().Destroy(*soldier);
    Bots.erase(bot);
  }
}

// Without a source or a clip the capture simply stays silent.
void HoldFlags::PlayAudioHoldFlag() {
  if (ostov::AudioSource* source = audiosrc.Get(); source != nullptr && !HoldFlagAudioClip.empty())
    source->PlaySound(HoldFlagAudioClip);
}

void HoldFlags::PlayAudioHoldAllFlag() {
  if (ostov::AudioSource* source = audiosrc.Get(); source != nullptr && !HoldFlagAllAudioClip.empty())
    source->PlaySound(HoldFlagAllAudioClip);
}

// HoldFlagDelta and the bar's limits are not among the described fields, and neither is the state
// of the running hold.
OSTOV_DESCRIBE(HoldFlags) {
  type.Field("Flags", &HoldFlags::Flags)
      .Field("BotPositions0", &HoldFlags::BotPositions0)
      .Field("BotPositions1", &HoldFlags::BotPositions1)
      .Field("BotPositions2", &HoldFlags::BotPositions2)
      .Field("BotPositions3", &HoldFlags::BotPositions3)
      .Field("BotPositions4", &HoldFlags::BotPositions4)
      .Field("BotPositions5", &HoldFlags::BotPositions5)
      .Field("BotPositions6", &HoldFlags::BotPositions6)
      .Field("BotPositions7", &HoldFlags::BotPositions7)
      .Field("BotPositions8", &HoldFlags::BotPositions8)
      .Resource("GreenTexture", &HoldFlags::GreenTexture, "material")
      .Resource("RedTexture", &HoldFlags::RedTexture, "material")
      .Field("CountFlags", &HoldFlags::CountFlags)
      .Field("Progress", &HoldFlags::Progress)
      .Field("Radius", &HoldFlags::Radius)
      .Field("fillImage", &HoldFlags::fillImage)
      .Field("displayText", &HoldFlags::displayText)
      .Field("audiosrc", &HoldFlags::audiosrc)
      .Resource("HoldFlagAudioClip", &HoldFlags::HoldFlagAudioClip, "sound")
      .Resource("HoldFlagAllAudioClip", &HoldFlags::HoldFlagAllAudioClip, "sound")
      .Field("PrefabSource", &HoldFlags::PrefabSource);
  type.Method("HoldFlag", &HoldFlags::HoldFlag)
      .Method("ClearFlag", &HoldFlags::ClearFlag)
      .Method("ClearAllHold", &HoldFlags::ClearAllHold)
      .Method("ClearPrefabsBot", &HoldFlags::ClearPrefabsBot)
      .Method("PlayAudioHoldFlag", &HoldFlags::PlayAudioHoldFlag)
      .Method("PlayAudioHoldAllFlag", &HoldFlags::PlayAudioHoldAllFlag)
      .Method("SpawnCreateBotPrefabs", &HoldFlags::SpawnCreateBotPrefabs);
}

}  // namespace talvorek
