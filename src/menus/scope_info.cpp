/*
 * Each click flips the view between open and closed. On opening, GetInfo maps the current rifle to
 * an entry of the localization collection, which becomes the reticle's picture; the panel then
 * follows the open state.
 */
#include "menus/scope_info.h"

#include "core/localization/localization.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

// Rifles that share a reticle share an entry. A kind without a case gives an empty string, which
// OnClick takes as having no picture.
std::string ScopeInfo::GetInfo(RiflesEnum rifle) {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  switch (rifle) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
      return texts.String79();
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return texts.String82();
    case RiflesEnum::VSSK:
      return texts.String83();
    case RiflesEnum::SV98:
    case RiflesEnum::SV98338:
      return texts.String80();
    case RiflesEnum::M110SASS:
    case RiflesEnum::AWM:
    case RiflesEnum::M40A5:
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      return texts.String230();
    default:
      return {};
  }
}

void ScopeInfo::OnClick() {
  if (WeaponState::CurrentRifleType == RiflesEnum::None) return;
  _isShow = !_isShow;
  auto* reticle = ImageReticle.Get();
  if (_isShow && reticle != nullptr) reticle->Picture = GetInfo(WeaponState::CurrentRifleType);
  // Picture and notes show together or not at all. On closing the old picture stays set, and
  // switching off the panel ends the view.
  const bool hasPicture = reticle != nullptr && !reticle->Picture.empty();
  if (reticle != nullptr) reticle->GetObject().SetActive(hasPicture);
  if (auto* text = Text.Get()) text->GetObject().SetActive(hasPicture);
  if (auto* panel = ImageInfo.Get()) panel->SetActive(_isShow);
}

OSTOV_DESCRIBE(ScopeInfo) {
  using S = ScopeInfo;
  type.Field("ImageInfo", &S::ImageInfo).Field("ImageReticle", &S::ImageReticle).Field("Text", &S::Text);
  type.Method("OnClick", &S::OnClick);
}

}  // namespace talvorek
