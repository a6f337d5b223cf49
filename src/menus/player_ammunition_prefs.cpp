/*
 * Keeps the player's kit between runs as one text record under a single preference key. Save turns
 * the kit fields of WeaponState into seven strings in a fixed order and joins them; Load splits
 * the record and feeds the strings, in that same order, to seven small steps that write back into
 * WeaponState. The name tables serve both directions, so what NameOf writes from them Parse can
 * read. Both methods work on WeaponState directly and keep no state of their own.
 */
#include "menus/player_ammunition_prefs.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prefs/record_fields.h"
#include "core/weapon_state.h"
#include "engine/platform/preferences.h"

namespace talvorek {

namespace {

constexpr const char* kKey = "PlayerAmmunition";

// N has to equal the number of entries: a spare slot would hold an empty name, and Parse would
// match an empty field to it.
template <typename E, std::size_t N>
using Names = std::array<std::pair<E, std::string_view>, N>;

// These strings are the stored form, not display text. After a rename, records holding the old
// name no longer parse at this field, and Load stops there.
constexpr Names<BinocularisEnum, 4> kBinoculars = {{{BinocularisEnum::None, "None"},
                                                    {BinocularisEnum::x7, "x7"},
                                                    {BinocularisEnum::x8_RangeDetector, "x8_RangeDetector"},
                                                    {BinocularisEnum::x8_SpeedDetector, "x8_SpeedDetector"}}};
constexpr Names<MeteoEnum, 4> kMeteo = {{{MeteoEnum::None, "None"},
                                         {MeteoEnum::SimpleMeteo, "SimpleMeteo"},
                                         {MeteoEnum::MeteoWithBallisticCalc, "MeteoWithBallisticCalc"},
                                         {MeteoEnum::ZeroMeteo, "ZeroMeteo"}}};
constexpr Names<ScopeEnum, 7> kScopes = {{{ScopeEnum::None, "None"},
                                          {ScopeEnum::DedalDH_3_12, "DedalDH_3_12"},
                                          {ScopeEnum::DedalDH_5_20, "DedalDH_5_20"},
                                          {ScopeEnum::DedalDH_7_28, "DedalDH_7_28"},
                                          {ScopeEnum::DedalDHF_3_12, "DedalDHF_3_12"},
                                          {ScopeEnum::DedalDHF_5_20, "DedalDHF_5_20"},
                                          {ScopeEnum::DedalDH_7_28_2, "DedalDH_7_28_2"}}};

// A value outside the table is written as its number, so 9 becomes "9". Parse refuses that number
// later, since it accepts only kinds the table lists.
template <typename E, std::size_t N>
std::string NameOf(const Names<E, N>& names, E value) {
  for (const auto& [kind, name] : names)
    if (kind == value) return std::string(name);
  return std::to_string(static_cast<int>(value));
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep; without this exit the arithmetic below would run on
  // npos.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  // For " x7\r\n" first is 1 and last is 2, so two characters from position 1 are kept: "x7".
  return text.substr(first, last - first + 1);
}

// Folds only A to Z, independent of the locale; other bytes must be equal. "X7" matches "x7".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A member's name in any case, or its number; a number that names no member does not parse.
template <typename E, std::size_t N>
std::optional<E> Parse(const Names<E, N>& names, const std::string& field) {
  const std::string text = Trimmed(field);
  int number = 0;
  // The result is kept beside the number because 0 is also a possible kind: text that is no number
  // must not match by the initial 0.
  const bool isNumber = record::ParseInt(text, number);
  for (const auto& [kind, name] : names)
    if (SameIgnoringCase(text, name) || (isNumber && static_cast<int>(kind) == number)) return kind;
  return std::nullopt;
}

std::optional<RiflesEnum> ParseRifle(const std::string& field) {
  const std::string text = Trimmed(field);
  if (auto kind = ParseRiflesEnum(text)) return kind;
  int number = 0;
  if (!record::ParseInt(text, number)) return std::nullopt;
  const auto kind = static_cast<RiflesEnum>(number);
  // The cast accepts any integer, so a number counts as a rifle only if RiflesEnumName knows a
  // name for it.
  if (RiflesEnumName(kind).empty()) return std::nullopt;
  return kind;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void PlayerAmmunitionPrefs::Save() {
  const std::string text = record::Join({std::string(RiflesEnumName(WeaponState::CurrentRifleType)),
                                         NameOf(kBinoculars, WeaponState::CurrentBinocularisType),
                                         NameOf(kMeteo, WeaponState::CurrentMeteoType), Flag(WeaponState::IsGlushitel),
                                         Flag(WeaponState::IsNight), Flag(WeaponState::IsThermo),
                                         NameOf(kScopes, WeaponState::CurrentScopeType)});
  // Setting and flushing share one guard, so a failure in either leaves the game running with its
  // kit in WeaponState unchanged.
  record::Guarded([&] {
    auto& store = ostov::Preferences::Shared();
    store.SetString(kKey, text);
    store.Flush();
  });
}

void PlayerAmmunitionPrefs::Load() {
  auto& store = ostov::Preferences::Shared();
  if (!store.HasKey(kKey)) {
    Save();
    return;
  }
  const std::vector<std::string> fields = record::Split(store.GetString(kKey));
  // Null stands for a field the record is too short to have. The pointer looks into `fields`,
  // which must stay unchanged while it is used.
  const auto field = [&](std::size_t i) -> const std::string* { return i < fields.size() ? &fields[i] : nullptr; };
  // Each step applies one field and tells whether to go on.
  const auto rifle = [](const std::string& f) {
    auto v = ParseRifle(f);
    if (v) WeaponState::CurrentRifleType = *v;
    return v.has_value();
  };
  const auto binoculars = [](const std::string& f) {
    auto v = Parse(kBinoculars, f);
    if (v) WeaponState::CurrentBinocularisType = *v;
    return v.has_value();
  };
  const auto meteo = [](const std::string& f) {
    auto v = Parse(kMeteo, f);
    if (v) WeaponState::CurrentMeteoType = *v;
    return v.has_value();
  };
  const auto flag = [](bool& target) {
    // The closure refers to the WeaponState flag itself, not to the parameter, so it stays valid
    // after `flag` has returned.
    return [&target](const std::string& f) {
      bool v = false;
      if (!record::ParseBool(f, v)) return false;
      target = v;
      return true;
    };
  };
  const auto scope = [](const std::string& f) {
    auto v = Parse(kScopes, f);
    if (v) WeaponState::CurrentScopeType = *v;
    return v.has_value();
  };
  // The order must match the Join in Save, since fields carry no names: position alone decides
  // what a string means.
  const std::array<std::function<bool(const std::string&)>, 7> steps = {
      rifle, binoculars, meteo, flag(WeaponState::IsGlushitel), flag(WeaponState::IsNight), flag(WeaponState::IsThermo),
      scope};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string* f = field(i);
    // Fields already applied stay applied. If the third field is unreadable, rifle and binoculars
    // come from the record while weather station, extras and scope keep their present values.
    // Fields past the seventh are ignored.
    if (f == nullptr || !steps[i](*f)) return;
  }
}

}  // namespace talvorek
