/*
 * Mirrors the static GameSettings::CartridgesOrder as a green tint on one of three belts, and
 * folds those belts in and out. Each choice handler stores the order first, then repaints from the
 * stored value, then flips the fold, so the tint follows the setting and never a separate copy.
 */
#include "menus/lenta_select.h"

#include <array>

#include "core/game_settings.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {

// Depth-first: the object's own image wins over its children's, and one child's whole subtree is
// searched before the next child. Null when there is none.
ostov::UiImage* FirstImage(ostov::Object& object) {
  if (auto* image = object.GetComponent<ostov::UiImage>()) return image;
  for (int i = 0; i < object.ChildCount(); ++i)
    if (auto* image = FirstImage(object.Child(i))) return image;
  return nullptr;
}

}  // namespace

void LentaSelect::Start() { Select(); }

void LentaSelect::Select() {
  const int chosen = static_cast<int>(GameSettings::CartridgesOrder);
  // An order outside 0..2 has no belt, so the present tints stay.
  if (chosen < 0 || chosen > 2) return;
  const std::array<const ostov::Handle<ostov::Object>*, 3> belts = {&Lenta1, &Lenta2, &Lenta3};
  for (int i = 0; i < 3; ++i) {
    ostov::Object* belt = belts[static_cast<std::size_t>(i)]->Get();
    if (belt == nullptr) continue;
    if (auto* image = FirstImage(*belt))
      image->Color = i == chosen ? ostov::Color{0, 1, 0, 1} : ostov::Color{1, 1, 1, 1};
  }
}

void LentaSelect::Click() {
  // The flag starts false, so the first call shows the belts.
  _isActive = !_isActive;
  for (const auto* belt : {&Lenta1, &Lenta2, &Lenta3})
    if (ostov::Object* object = belt->Get()) object->SetActive(_isActive);
}

void LentaSelect::Click1() {
  GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
  Select();
  Click();
}

void LentaSelect::Click2() {
  GameSettings::CartridgesOrder = CartridgesOrderType::SniperAndThirdTracing;
  Select();
  Click();
}

void LentaSelect::Click3() {
  GameSettings::CartridgesOrder = CartridgesOrderType::Tracing;
  Select();
  Click();
}

OSTOV_DESCRIBE(LentaSelect) {
  using S = LentaSelect;
  type.Field("Lenta1", &S::Lenta1).Field("Lenta2", &S::Lenta2).Field("Lenta3", &S::Lenta3);
  type.Method("Select", &S::Select)
      .Method("Click", &S::Click)
      .Method("Click1", &S::Click1)
      .Method("Click2", &S::Click2)
      .Method("Click3", &S::Click3);
}

}  // namespace talvorek
