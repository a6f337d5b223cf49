#pragma once

#include <cstdint>

namespace talvorek {

// Binocular kinds; the saved loadout stores them by name.
enum class BinocularisEnum : int32_t { None = 0, x7 = 1, x8_RangeDetector = 2, x8_SpeedDetector = 3 };

// Weather-station kinds; the saved loadout stores them by name.
enum class MeteoEnum : int32_t { None = 0, SimpleMeteo = 1, MeteoWithBallisticCalc = 2, ZeroMeteo = 3 };

}  // namespace talvorek
