/*
 * Polls taps on the calculator's keys, builds the typed range and works out the corrections for
 * it. CalcButton casts a ray for each tap and, when its own collider is hit, hands its character
 * to the Textbox. UpdateText edits the range through SetRange or starts Compute, which looks up
 * one entry of a computed trajectory and shows its clicks. Typing leaves the last corrections on
 * display until the compute key is pressed again.
 */
#include "player/devices/range_calculator.h"

#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/ballistic.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/world_text.h"
#include "player/devices/screen_ray.h"

namespace talvorek {

namespace {

constexpr float kKeyReach = 2;  // m from the camera to a key that a tap can press

// A display part that is not assigned is skipped, and the others still show.
void Show(const ostov::Handle<ostov::WorldText>& text, const std::string& value) {
  if (ostov::WorldText* t = text.Get()) t->SetText(value);
}

// Rifles whose calculator shows only windage: their sights have a range drum, not clicks.
bool ShowsElevation(RiflesEnum kind) {
  switch (kind) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return false;
    default:
      return true;
  }
}

}  // namespace

OSTOV_DESCRIBE(CalcButton) {
  type.Field("Textbox", &CalcButton::_textbox);
  type.Field("CurrentCharacter", &CalcButton::_currentCharacter);
  type.Field("buttonCollider", &CalcButton::buttonCollider);
  type.Method("Click", &CalcButton::Click);
}

void CalcButton::Click() {
  if (Textbox* display = _textbox.Get())
    display->UpdateText(_currentCharacter);
  else
    ostov::Log::Warning("The calculator key {} has no display", GetObject().Name);
}

// Without a collider the key ignores taps, though Click can still be called. The first matching
// tap ends the loop, so two fingers on one key in the same frame count as one press.
void CalcButton::Update() {
  if (!buttonCollider) return;
  for (const ostov::Vec2& tap : TapsThisFrame(GetWorld())) {
    const auto hit = TapHit(GetWorld(), tap, kKeyReach, kDefaultRayLayers);
    if (hit && hit->Collider.Get() == buttonCollider.Get()) {
      Click();
      return;
    }
  }
}

OSTOV_DESCRIBE(Textbox) {
  type.Field("CurrentMesh", &Textbox::_currentMesh).Field("VertMesh", &Textbox::_vertMesh);
  type.Field("HorMesh", &Textbox::_horMesh).Field("Vert2Mesh", &Textbox::_vert2Mesh);
  type.Field("Hor2Mesh", &Textbox::_hor2Mesh);
}

// The rifle kind is read once here. The scene "Training1" uses SVD whatever the player carries.
void Textbox::Start() {
  _currentrifle = GetWorld().ActiveScene().Name() == "Training1" ? RiflesEnum::SVD : WeaponState::CurrentRifleType;
}

// Number and text change together here, since UpdateText edits the text while Compute reads the
// number.
void Textbox::SetRange(int value) {
  _range = value;
  _rangeText = ostov::FormatPattern(value, "0");
  Show(_currentMesh, _rangeText);
}

void Textbox::UpdateText(CalcButton::TypeCharacter currentCharacter) {
  const int key = static_cast<int>(currentCharacter);
  if (key >= 0 && key <= 9) {
    // The first digit replaces the lone zero, so no leading zeros build up: 8, 5, 0 gives "8",
    // "85", "850". A fifth digit is ignored, which caps the range at 9999.
    if (_rangeText == "0") {
      SetRange(key);
    } else if (!_rangeText.empty() && _rangeText.size() <= 3) {
      int value = 0;
      if (ostov::ParseInt(_rangeText + char('0' + key), value)) SetRange(value);
    }
  } else if (key == 10) {
    // Deleting the only digit leaves 0, so the text never becomes empty; "850" becomes "85".
    if (_rangeText.size() == 1) {
      SetRange(0);
    } else if (_rangeText.size() >= 2 && _rangeText.size() <= 4) {
      int value = 0;
      if (ostov::ParseInt(_rangeText.substr(0, _rangeText.size() - 1), value)) SetRange(value);
    }
  } else if (key == 11) {
    Compute();
  }
}

// Writes all four fields, so nothing of an earlier result remains. The double arrows stand for no
// direction.
void Textbox::ShowEmptyResult() {
  Show(_horMesh, "0");
  Show(_hor2Mesh, "←→");
  Show(_vertMesh, "0");
  Show(_vert2Mesh, "↑↓");
}

void Textbox::Compute() {
  // The entry lies one below the range: 300 reads entry 299. Ranges of 0 and 1 fall under the
  // lowest index allowed and show the empty result.
  const int index = _range - 1;
  const auto& weather = WeaponState::Environment;
  const int kind = static_cast<int>(_currentrifle);
  if (index < 1 || !weather || kind < 1 || kind > 14) {
    ShowEmptyResult();
    return;
  }
  const std::shared_ptr<IConcreteRifle> rifle = WeaponState::Rifle;
  const std::shared_ptr<IBullet> cartridge = StandardBullet(_currentrifle);
  if (!rifle || !cartridge) {
    ostov::Log::Warning("The range calculator has no rifle in hand to compute for");
    ShowEmptyResult();
    return;
  }
  ostov::Vec3 direction(0, 0, 1);
  if (const ostov::Camera* camera = ostov::Camera::Main(GetWorld()))
    direction = camera->GetObject().Forward();
  else
    ostov::Log::Warning("The range calculator finds no main camera; it computes for a shot along +z");
  // The solver works on a copy, which keeps the shared weather apart from the calculation.
  const std::shared_ptr<IShotEnvironment> copy = weather->DeepClone();
  const Trajectory path = Ballistic::CalculateBallisticForShot(*cartridge, *rifle, *copy, ostov::Vec3(0), direction, 1);
  // The trajectory may end before the typed range, and reading past its last entry must be
  // avoided.
  if (static_cast<int>(path.size()) <= index) {
    ShowEmptyResult();
    return;
  }
  const BulletSegementPath& p = path[static_cast<size_t>(index)];
  // The number goes without its sign, which the arrow carries: -3 shows "3" with "→". Exactly 0
  // also takes the right arrow, and the down arrow for elevation.
  Show(_horMesh, ostov::FormatPattern(std::abs(p.HClick), "0"));
  Show(_hor2Mesh, p.HClick > 0 ? "←" : "→");
  if (ShowsElevation(_currentrifle)) {
    Show(_vertMesh, ostov::FormatPattern(std::abs(p.VClick), "0"));
    Show(_vert2Mesh, p.VClick > 0 ? "↑" : "↓");
  } else {
    Show(_vertMesh, "-");
    Show(_vert2Mesh, "↑↓");
  }
}

}  // namespace talvorek
