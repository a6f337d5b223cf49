/*
 * Builds the scope rows from the list given to Init and writes the pick to WeaponState. Each row
 * carries a SkopeForSelect holding its entry and the rifle current at that moment, and its toggle
 * is tied to Select. Init may be called repeatedly, as it destroys the former rows before making
 * new ones. Close hides the window and has the loadout panel reload its scope.
 */
#include "menus/select_skope.h"

#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/picker_rows.h"

namespace talvorek {

namespace {

// The row's labels sit under its first child, from this position on: name, focal plane, reticle.
constexpr int kFirstLabel = 2;

void WriteLabel(ostov::Object& row, int position, const std::string& text) {
  if (row.ChildCount() == 0) return;
  ostov::Object& texts = row.Child(0);
  // A template with fewer labels is accepted; the surplus text is dropped.
  if (position >= texts.ChildCount()) return;
  if (auto* label = texts.Child(position).GetComponent<ostov::Label>()) label->SetText(text);
}

}  // namespace

void SelectSkope::Init(const std::vector<Weapon>& weapons) {
  // A handle whose object is already gone yields null and is skipped.
  for (const auto& row : _skopes)
    if (ostov::Object* object = row.Get()) GetWorld().Destroy(*object);
  _skopes.clear();

  const RiflesEnum rifle = WeaponState::CurrentRifleType;
  const ScopeEnum current = WeaponState::CurrentScopeType;
  ostov::Content* content = ostov::Content::For(GetWorld());
  for (const Weapon& entry : weapons) {
    if (content == nullptr) break;
    ostov::Object& row = content->Instantiate(Prefab, Content.Get());
    auto& offer = row.AddComponent<SkopeForSelect>();
    offer.Weapon = entry;
    offer.Rile = rifle;
    if (auto* toggle = row.GetComponent<ostov::Toggle>()) {
      toggle->SetGroup(ToggleGroup);
      // The mounted scope is marked without notice and before SelectWhenOn, so opening the window
      // does not select it anew.
      if (entry.ScopeType == current) toggle->SetIsOnWithoutNotify(true);
      SelectWhenOn(*toggle, offer);
    }
    const auto& scope = entry.Scope;
    // An entry without a scope shows its own text and leaves the other two labels empty.
    WriteLabel(row, kFirstLabel, scope != nullptr ? scope->Name() : entry.Text);
    WriteLabel(row, kFirstLabel + 1, scope != nullptr ? GetFocal(scope->FocalPlane()) : "");
    WriteLabel(row, kFirstLabel + 2, scope != nullptr ? "Сетка " + scope->ReticleName() : "");
    _skopes.emplace_back(&row);
  }
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(true);
}

void SelectSkope::Close() {
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(false);
  if (auto* panel = CurrentAmmoPanel.Get()) panel->ReloadSkopeInfo();
}

void SkopeForSelect::Select() {
  switch (Rile) {
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      WeaponState::SetCurrentSkope(Weapon.Scope);
      break;
    // For other rifles a click changes nothing.
    default:
      break;
  }
}

OSTOV_DESCRIBE(SelectSkope) {
  using S = SelectSkope;
  type.Field("Prefab", &S::Prefab)
      .Field("ToggleGroup", &S::ToggleGroup)
      .Field("Content", &S::Content)
      .Field("CurrentAmmoPanel", &S::CurrentAmmoPanel);
  type.Method("Close", &S::Close);
}

OSTOV_DESCRIBE(SkopeForSelect) {
  using S = SkopeForSelect;
  type.Method("Select", &S::Select);
}

}  // namespace talvorek
