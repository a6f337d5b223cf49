/*
 * Tests and prints a connection's identity byte by byte, in stored order.
 */
#include "player/hits/hit_info.h"

#include <algorithm>

namespace talvorek {

bool ConnectionGuid::IsEmpty() const {
  return std::all_of(Bytes.begin(), Bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::string ConnectionGuid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    // Dashes before these bytes group the digits 8-4-4-4-12; 32 digits and 4 dashes fill the 36
    // reserved.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kDigits[Bytes[i] >> 4];
    out += kDigits[Bytes[i] & 15];
  }
  return out;
}

}  // namespace talvorek
