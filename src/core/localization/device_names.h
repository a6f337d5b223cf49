#pragma once
// The names that the text table gives the weather stations, for the menus and for the maker's
// mark on the station in hand.

#include <string>

#include "ballistics/devices/device_kinds.h"

namespace talvorek {

// Empty for no station.
std::string MeteoName(MeteoEnum kind);

}  // namespace talvorek
