#pragma once
// Gyroscopic stability of a bullet in a barrel (Miller's rule) and the twists the tunable rifles offer.

#include <vector>

namespace talvorek {

// Stability factor. caliber in inches, length in mm, mass in grams, tvist in inches per turn,
// bulletSpeed in m/s, p in mm of mercury, t in degrees C; isFtp applies the atmosphere
// correction, isFv the velocity correction.
double GetSG(double caliber, double length, double mass, double tvist, double bulletSpeed, double p, double t,
             bool isFtp, bool isFv);

// Barrel twists, inches per turn.
struct TWIST {
  static constexpr double TWIST7 = 7;
  static constexpr double TWIST8 = 8;
  static constexpr double TWIST9 = 9;
  static constexpr double TWIST9_5 = 9.5;
  static constexpr double TWIST10 = 10;
  static constexpr double TWIST10_5 = 10.5;
  static constexpr double TWIST11 = 11;
  static constexpr double TWIST11_5 = 11.5;
  static constexpr double TWIST12 = 12;
  static constexpr double TWIST13 = 13;
  static constexpr double TWIST14 = 14;
  static inline const std::vector<double> Orsis338AllowingTwists = {7, 8, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
  static inline const std::vector<double> Orsis300AllowingTwists = Orsis338AllowingTwists;
  static inline const std::vector<double> Orsis308AllowingTwists = Orsis338AllowingTwists;
};

}  // namespace talvorek
