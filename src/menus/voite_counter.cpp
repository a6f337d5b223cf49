/*
 * Keeps two numbers, the rating answer and the count of returns, as text in the shared
 * preferences, and runs the button that leads to the store. Every read goes through StoredNumber
 * and every write through StoreNumber, so other code sees plain integers. The store address must
 * be set before the button's Start, which hides the button when there is none.
 */
#include "menus/voite_counter.h"

#include <limits>
#include <string>

#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "engine/base/format.h"
#include "engine/platform/preferences.h"
#include "engine/platform/store_page.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
constexpr const char* VoiteKey = "Voite";
constexpr const char* CounterKey = "VoiteCounter";

// Text that ParseInt refuses counts as 0, so a broken entry reads as "not rated" or "no returns
// yet".
int StoredNumber(const char* key) {
  int value = 0;
  if (!ostov::ParseInt(ostov::Preferences::Shared().GetString(key), value)) return 0;
  return value;
}

// Each write is flushed at once instead of waiting for some later save.
void StoreNumber(const char* key, int value) {
  auto& store = ostov::Preferences::Shared();
  store.SetString(key, std::to_string(value));
  store.Flush();
}
}  // namespace

bool VoiteCounter::IsVoite() const { return StoredNumber(VoiteKey) > 0; }

void VoiteCounter::Voite(int res) const { StoreNumber(VoiteKey, res); }

int VoiteCounter::VoiteCounterLoad() const {
  const int count = StoredNumber(CounterKey);
  return count < 0 ? 0 : count;
}

void VoiteCounter::VoiteCounterIncrement() const {
  // A damaged count at the largest number stays there rather than wrap around.
  const int count = VoiteCounterLoad();
  StoreNumber(CounterKey, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

void VoiteCounter::OpenStorePage() { ostov::AddressOpener::Shared().Open(StorePageAddress); }

void VoiteScript::Start() {
  // Without a store page the button could only pretend: it is not offered.
  if (VoiteCounter::StorePageAddress.empty()) {
    GetObject().SetActive(false);
    return;
  }
  // The language is told by the type of the current text table; under Russian the label keeps the
  // text it already has.
  const bool russian =
      dynamic_cast<const RuLocalization*>(&LocalizationManager::Instance().LocalizationCollection()) != nullptr;
  if (auto* text = TextButton.Get(); text != nullptr && !russian) text->SetText("Leave a review");
}

void VoiteScript::Click() {
  VoiteCounter::OpenStorePage();
  _voiteCounter.Voite(1);
}

void VoiteScript::OnGetProfiles(const std::string& response) {
  SniperWindwosMessage::ShowОк(
      LocalizationManager::Instance().LocalizationCollection().String25(), response, [] {},
      SniperWindwosMessage::InSceneOf(*this));
}

OSTOV_DESCRIBE(VoiteScript) {
  type.Field("TextButton", &VoiteScript::TextButton);
  type.Method("Click", &VoiteScript::Click);
}

}  // namespace talvorek
