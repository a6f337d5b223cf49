#pragma once
// Standard drag laws: for a Mach number, the deceleration (m/s^2) of a bullet with ballistic
// coefficient 1 in reference air (speed of sound 341.5 m/s).

#include <string_view>

namespace talvorek {

enum class DragLaw { None, G1, G7, GS, RA4 };

// "G1", "G7", "GS", "RA" or "RA4", compared exactly; any other name flies without drag.
DragLaw DragLawByName(std::string_view name);

// A table row of the tabulated laws.
struct Grag {
  double speed;  // Mach number
  double drag;   // drag coefficient
};

double G1_funktion(double mach);
double G7_funktion(double mach);
double GS_funktion(double mach);
double RA4_funktion(double mach);
double R_funktion(DragLaw law, double mach);

using DragFunction = double (*)(double mach);
// The law's function; a law of None gives one that always returns 0.
DragFunction DragFunctionOf(DragLaw law);

}  // namespace talvorek
