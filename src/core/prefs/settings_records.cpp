/*
 * Converts the options in GameSettings to and from one text record, and keeps three smaller
 * records beside it. One table of writers and readers, OptionFields, fixes the order: saving joins
 * what the writers return, and loading hands each stored field to the reader at the same position.
 * The options record is read once per process, until ForgetLoad clears the mark. World position
 * and the one-time flag are stored without a flush, the options and the attack flag with one.
 */
#include "core/prefs/settings_records.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/prefs/record_fields.h"
#include "engine/base/format.h"
#include "engine/platform/preferences.h"

namespace talvorek {

namespace {
ostov::Preferences& Store() { return ostov::Preferences::Shared(); }

// One field of the options record: how it is written, and how it is read back. A reader
// returns false on a field it cannot parse, which ends the load there.
struct OptionField {
  std::function<std::string()> write;
  std::function<bool(const std::string&, bool expensive)> read;
};

OptionField Flag(bool& member) {
  // Both lambdas keep a reference to the member and live as long as the static table, so only
  // variables of static lifetime may be passed in.
  return {[&member] { return std::string(ostov::BoolText(member)); },
          [&member](const std::string& text, bool) { return record::ParseBool(text, member); }};
}

// A slider's value: a number beyond the slider's ends, which only a damaged record holds, is
// brought back to the nearer end.
OptionField Ranged(int& member, int lowest, int highest) {
  return {[&member] { return std::to_string(member); },
          [&member, lowest, highest](const std::string& text, bool) {
            // Text that is no number ends the load; a number out of range does not.
            if (!record::ParseInt(text, member)) return false;
            // For the grass range, a stored -5 becomes 0.
            member = std::clamp(member, lowest, highest);
            return true;
          }};
}

const std::vector<OptionField>& OptionFields() {
  using G = GameSettings;
  // Position is the only link between a stored field and its option. A new option belongs at the
  // end: in the middle it would shift every later field of the records already stored. Built once,
  // on first use.
  static const std::vector<OptionField> fields = {
      Flag(G::IsDrawInstansing),
      // Saved through the getter, so a hidden rifle stores the scope camera as off.
      {[] { return std::string(ostov::BoolText(G::IsEnableScopeDisplay())); },
       [](const std::string& text, bool) {
         // Goes through a local because this option is changed by its setter, not by reference as
         // in Flag.
         bool value = false;
         if (!record::ParseBool(text, value)) return false;
         G::SetIsEnableScopeDisplay(value);
         return true;
       }},
      Flag(G::IsFullRifleDraw),
      Flag(G::IsShowWeaponEquipmentButtons),
      {[] { return std::to_string(QualityLevels::Current()); },
       [](const std::string& text, bool expensive) {
         int level = 0;
         if (!record::ParseInt(text, level)) return false;
         // An unchanged level is not set again, which spares the renderer a needless change of
         // presets.
         if (level != QualityLevels::Current()) QualityLevels::Set(level, expensive);
         return true;
       }},
      Flag(G::IsEnableAutoZeroVertical),
      Flag(G::IsForwardRendering),
      Flag(G::IsUseMoveTouchTypeAbsolute),
      Flag(G::IsUseRotateTouchTypeAbsolute),
      Ranged(G::GrassRange, 0, G::MaxGrassRange),
      Ranged(G::TreeRange, 0, G::MaxTreeRange),
      // Always a point on writing, whatever the device's number format; either mark reads.
      {[] { return ostov::FormatShortest(G::SpeedJoy); },
       [](const std::string& text, bool) {
         if (!record::ParseFloat(text, G::SpeedJoy)) return false;
         // The range is symmetric, so a negative speed is valid.
         G::SpeedJoy = std::clamp(G::SpeedJoy, -G::MaxSpeedJoy, G::MaxSpeedJoy);
         return true;
       }},
      Flag(G::IsShadow),
      // Any stored value turns rich nature on: players of older records get it back.
      {[] { return std::string(ostov::BoolText(G::IsRealNature)); },
       [](const std::string&, bool) {
         // The text is not even parsed, so a damaged field here cannot end the load.
         G::IsRealNature = true;
         return true;
       }},
      Flag(G::IsShowFlyBullet),
      Flag(G::IsMaxScreenResolution),
      Flag(G::IsShortPanelEnabled),
      {[] { return std::to_string(G::ResolutionWidth); },
       [](const std::string& text, bool) {
         // An unreadable width falls back to 800 and the load goes on, so the four fields after it
         // are still read.
         if (!record::ParseInt(text, G::ResolutionWidth)) G::ResolutionWidth = GameSettingsPrefs::MinWidth;
         return true;
       }},
      Flag(G::IsGibridRotateJoysticControlStyle),
      Flag(G::IsEnbaleDoubleFireButton),
      Flag(G::IsEnbaleAutoReload),
      Flag(G::IsBigFire),
  };
  return fields;
}
}  // namespace

std::string GameSettingsPrefs::RecordText() {
  std::vector<std::string> texts;
  // Writers read the live options at the moment of the call, so the text reflects any change made
  // since the load.
  for (const auto& field : OptionFields()) texts.push_back(field.write());
  return record::Join(texts);
}

bool GameSettingsPrefs::IsLoaded() { return _isLoad; }
void GameSettingsPrefs::ForgetLoad() { _isLoad = false; }

void GameSettingsPrefs::Save() {
  record::Guarded([] {
    Store().SetString(Key, RecordText());
    Store().Flush();
  });
}

void GameSettingsPrefs::Load(bool ShouldExpensiveChangesBeApplied) {
  // Checked before the once-per-process mark, so a record that has vanished is written anew even
  // after an earlier load.
  if (!Store().HasKey(Key)) {
    _isLoad = false;
    // Has to come before Save, which writes whatever level is current.
    QualityLevels::Set(1, true);
    Save();
    return;
  }
  if (_isLoad) return;
  // Set before reading, so a record that breaks off halfway is not read a second time over options
  // changed since.
  _isLoad = true;
  record::Guarded([&] {
    const auto texts = record::Split(Store().GetString(Key));
    const auto& fields = OptionFields();
    // Surplus stored fields are ignored, and options without a stored field keep their values. If
    // the third field cannot be parsed, the first two are applied and the remaining options stay
    // as they were.
    for (size_t i = 0; i < texts.size() && i < fields.size(); ++i)
      if (!fields[i].read(texts[i], ShouldExpensiveChangesBeApplied)) return;
  });
}

void WorldSettingsPrefs::Load() {
  if (!Store().HasKey(Key)) return;
  const auto fields = record::Split(Store().GetString(Key));
  // Split returns at least one field, so index 0 is valid even for an empty record. "5;2" gives
  // position 5 and scenario 2, while "5" alone leaves the scenario as it was.
  if (!record::ParseInt(fields[0], GameSettings::WorldBasePosition)) return;
  if (fields.size() > 1) record::ParseInt(fields[1], GameSettings::WorldScenarioNumber);
}

void WorldSettingsPrefs::Save(int worldBasePosition, int worldScenarioNumber) {
  record::Guarded(
      [&] { Store().SetString(Key, std::to_string(worldBasePosition) + ";" + std::to_string(worldScenarioNumber)); });
}

void SpecificVariablesPrefs::Get() {
  if (!Store().HasKey(Key)) {
    // Only the store gets the default; the flag in memory is left alone.
    record::Guarded([] { Store().SetString(Key, "False"); });
    return;
  }
  // Only the first field counts; anything after a ";" is ignored.
  record::ParseBool(record::Split(Store().GetString(Key))[0], GameSettings::IsLowMemoryMessageWasShown);
}

void SpecificVariablesPrefs::Save(const std::string& var1) {
  // The text is stored unchecked, so it must start with a field that ParseBool accepts for Get to
  // read it back.
  record::Guarded([&] { Store().SetString(Key, var1); });
}

void SecureAttackPrefs::Save(int val) {
  record::Guarded([&] {
    Store().SetInt(Key, val);
    Store().Flush();
  });
}

bool SecureAttackPrefs::Get() {
  if (!Store().HasKey(Key)) {
    // The first query writes and flushes a 0, so asking for the flag can touch the store.
    Save(0);
    return false;
  }
  // Exactly 1 means set; any other number reads as false.
  return Store().GetInt(Key, 0) == 1;
}

}  // namespace talvorek
