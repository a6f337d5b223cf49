/*
 * Carries a piece of equipment from its resting place to a slot and back. Start records the
 * resting position and, for devices, builds the piece; a press tints the card it belongs to, and
 * drag events move the rectangle. The end of the drag compares the position with the slots, writes
 * a hit into the static WeaponState, refreshes the card and the panel, then returns the piece and
 * saves.
 */
#include "menus/pan_move.h"

#include <cmath>

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "menus/current_rifle.h"

namespace talvorek {

namespace {

constexpr float kSlotHalfHeight = 70;       // reference units
constexpr float kDeviceSlotHalfWidth = 70;  // reference units
constexpr float kRifleSlotHalfWidth = 160;  // reference units

// Both limits are exclusive: with a half width of 70, an offset of 69 is inside and one of exactly
// 70 is outside.
bool Within(ostov::Vec2 at, ostov::Vec2 centre, float halfWidth, float halfHeight) {
  return std::abs(at.x - centre.x) < halfWidth && std::abs(at.y - centre.y) < halfHeight;
}

void Tint(const ostov::Handle<CurrentRifle>& card, const ostov::Color& color) {
  const CurrentRifle* c = card.Get();
  if (c == nullptr) return;
  if (ostov::Object* image = c->Image.Get())
    if (auto* graphic = image->GetComponent<ostov::UiImage>()) graphic->Color = color;
}

}  // namespace

void PanMove::Start() {
  if (auto* rect = GetObject().GetComponent<ostov::UiRect>()) {
    CachedTransform = rect;
    // Taken once; every release returns the piece to this position, even if something has moved it
    // since the start.
    _panelPosition = rect->Position;
  }
  // A rifle piece gets no CurrentWeapon here, so it has to be assigned from elsewhere. Until then
  // a press tints nothing and a drop equips nothing.
  if (!IsAmmo || (Binocularis == BinocularisEnum::None && Meteo == MeteoEnum::None)) return;
  CurrentWeapon = Weapon{.Binocularis = Binocularis, .Meteo = Meteo};
  // A station the coming mode does not allow is not offered.
  if (Meteo != MeteoEnum::None &&
      (AmmoPanel::MeteoTypeConvert(Meteo) & static_cast<uint16_t>(GameSettings::AllowingMeteo)) == 0)
    GetObject().SetActive(false);
}

uint32_t PanMove::PointerMask() const {
  return ostov::PointerKind::Down | ostov::PointerKind::Up | ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag |
         ostov::PointerKind::EndDrag;
}

ostov::Vec2 PanMove::Position() const {
  const auto* rect = CachedTransform.Get();
  return rect != nullptr ? rect->Position : ostov::Vec2{0, 0};
}

bool PanMove::HasBinoculars() const { return CurrentWeapon && CurrentWeapon->Binocularis != BinocularisEnum::None; }

bool PanMove::IsValid() const {
  // The first slot serves both kinds of piece, and a rifle is accepted up to 160 units to either
  // side, a device only up to 70.
  return Within(Position(), FixedLocalPosition, IsAmmo ? kDeviceSlotHalfWidth : kRifleSlotHalfWidth, kSlotHalfHeight);
}

bool PanMove::IsValid2() const {
  return Within(Position(), FixedLocalPosition2, kDeviceSlotHalfWidth, kSlotHalfHeight);
}

void PanMove::PointerDown(const ostov::PointerEvent&) {
  if (!CurrentWeapon) return;
  // Rifles and binoculars belong to the first card, weather stations to the second; a piece with
  // both kinds counts as binoculars.
  Tint(!IsAmmo || HasBinoculars() ? CurrentRifleScript : CurrentRifleScript2, PrepareMaterial);
}

void PanMove::PointerUp(const ostov::PointerEvent&) {
  // Both cards are restored, so there is no need to remember which one was tinted.
  Tint(CurrentRifleScript, LastMaterial);
  Tint(CurrentRifleScript2, LastMaterial);
}

void PanMove::Move(ostov::Vec2 screenDelta) {
  auto* rect = CachedTransform.Get();
  if (rect == nullptr) return;
  const ostov::UiCanvas* canvas = rect->GetCanvas();
  const float scale = canvas != nullptr && canvas->Scale() > 0 ? canvas->Scale() : 1;
  // Pointer movement is in screen pixels and the position in reference units: with a scale of 2, a
  // movement of 30 pixels shifts the piece by 15 units.
  rect->Position = rect->Position + screenDelta / scale;
}

void PanMove::BeginDrag(const ostov::PointerEvent& data) {
  // The event that opens the drag has a movement of its own; applying it keeps the piece from
  // trailing the pointer.
  if (CurrentWeapon) Move(data.delta);
}

void PanMove::Drag(const ostov::PointerEvent& data) { Move(data.delta); }

void PanMove::EndDrag(const ostov::PointerEvent&) {
  if (CurrentWeapon) {
    // Called in each branch after WeaponState has been written, so the card and the panel reload
    // with the new choice already stored.
    const auto refresh = [this](const ostov::Handle<CurrentRifle>& card) {
      if (auto* c = card.Get()) c->Reload();
      if (auto* panel = AmmoPanel.Get()) panel->Reload();
    };
    if (IsAmmo) {
      // A weather station released over the first slot fails this test, and unless it also lies
      // over the second slot, nothing is equipped.
      if (HasBinoculars() && IsValid()) {
        WeaponState::CurrentBinocularisType = CurrentWeapon->Binocularis;
        refresh(CurrentRifleScript);
      } else if (CurrentWeapon->Meteo != MeteoEnum::None && IsValid2()) {  // binoculars would empty it
        WeaponState::CurrentMeteoType = CurrentWeapon->Meteo;
        refresh(CurrentRifleScript2);
      }
    } else if (IsValid()) {
      WeaponState::CurrentRifleType = CurrentWeapon->Rifle;
      refresh(CurrentRifleScript);
    }
  }
  // Has to follow the slot tests, which read the current position; restored earlier, they would
  // judge the resting place instead of the drop.
  if (auto* rect = CachedTransform.Get()) rect->Position = _panelPosition;
  // Created at the first release and kept for later ones. The save runs after any drop, including
  // one that hit no slot.
  if (_prefs == nullptr) _prefs = std::make_unique<PlayerAmmunitionPrefs>();
  _prefs->Save();
}

void PanMove::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<BinocularisEnum>({{"None", BinocularisEnum::None},
                                     {"x7", BinocularisEnum::x7},
                                     {"x8_RangeDetector", BinocularisEnum::x8_RangeDetector},
                                     {"x8_SpeedDetector", BinocularisEnum::x8_SpeedDetector}});
  registry.AddEnum<MeteoEnum>({{"None", MeteoEnum::None},
                               {"SimpleMeteo", MeteoEnum::SimpleMeteo},
                               {"MeteoWithBallisticCalc", MeteoEnum::MeteoWithBallisticCalc},
                               {"ZeroMeteo", MeteoEnum::ZeroMeteo}});
}

OSTOV_DESCRIBE(PanMove) {
  using S = PanMove;
  // Binocularis, Meteo and IsAmmo have to be set before Start, which reads them once to build the
  // piece. CurrentWeapon is not registered here, so it can only be set by code.
  type.Field("Binocularis", &S::Binocularis)
      .Field("Meteo", &S::Meteo)
      .Field("Speed", &S::Speed)
      .Field("FixedLocalPosition", &S::FixedLocalPosition)
      .Field("FixedLocalPosition2", &S::FixedLocalPosition2)
      .Field("AmmoPanel", &S::AmmoPanel)
      .Field("IsAmmo", &S::IsAmmo)
      .Field("CurrentRifleScript", &S::CurrentRifleScript)
      .Field("CurrentRifleScript2", &S::CurrentRifleScript2)
      .Field("PrepareMaterial", &S::PrepareMaterial)
      .Field("LastMaterial", &S::LastMaterial);
}

}  // namespace talvorek
