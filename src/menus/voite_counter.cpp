#include "menus/voite_counter.h"

#include <string>

#include "engine/base/format.h"
#include "engine/platform/preferences.h"
#include "engine/platform/store_page.h"

namespace talvorek {

namespace {
constexpr const char* VoiteKey = "Voite";
constexpr const char* CounterKey = "VoiteCounter";

int StoredNumber(const char* key) {
  int value = 0;
  if (!ostov::ParseInt(ostov::Preferences::Shared().GetString(key), value)) return 0;
  return value;
}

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

void VoiteCounter::VoiteCounterIncrement() const { StoreNumber(CounterKey, VoiteCounterLoad() + 1); }

void VoiteCounter::OpenStorePage() { ostov::AddressOpener::Shared().Open(StorePageAddress); }

}  // namespace talvorek
