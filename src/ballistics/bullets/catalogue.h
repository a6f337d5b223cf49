/*
 * Holds bullet data as classes and declares the list through which they can be made by class name.
 * Each constructor hands one BulletRow to BaseBullet, which copies it; the classes add no fields
 * and override nothing. A field that a row leaves out keeps its BulletRow default: family Matched,
 * no bands, the default picture, radius 0. A class added here appears in BulletCatalogue once it
 * also has an entry there.
 */
#pragma once
// The match, tactical and hunting bullets that the tunable rifles can fire in place of their
// standard cartridge. Each class is one row of data; the odd names are the makers' as we carry them.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ballistics/bullets/bullet.h"

namespace talvorek {

// No bands, so the map is empty and 0.424 applies at every speed. The mass follows from the
// grains: 103 x 0.0648 = 6.67, stored as 6.7 g.
class Lapua103GrScenar : public BaseBullet {
 public:
  // Designated initialisers must come in the order in which BulletRow declares its fields, or the
  // row does not compile.
  Lapua103GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 103Gr",
                    .Drag = "G1",
                    .Bc = 0.424,
                    .Speed = 925,
                    .SpeedMin = 830,
                    .SpeedMax = 955,
                    .Mass = 6.7,
                    .Length = 33}) {}
};

// The muzzle speed of exactly 910 belongs to the top band, whose lower edge is included. The
// coefficient leaves 0.231 just between 380 and 600 m/s, where it is 0.228.
class Sierra107GrMatchKing : public BaseBullet {
 public:
  // BandValues takes six numbers, fastest band first. A shorter list would still compile and leave
  // the slower bands at 0.
  Sierra107GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 107Gr",
                    .Drag = "G7",
                    .Bc = 0.23,
                    .Speed = 910,
                    .SpeedMin = 820,
                    .SpeedMax = 950,
                    .Mass = 6.9,
                    .Length = 32.3F,
                    .Bands = BandValues{0.231, 0.231, 0.231, 0.228, 0.231, 0.231}}) {}
};

// At 905 m/s flight starts in the second band with 0.23, then steps to 0.227 below 830 and to
// 0.221 below 600.
class Lapua108GrScenar : public BaseBullet {
 public:
  Lapua108GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 108Gr",
                    .Drag = "G7",
                    .Bc = 0.225,
                    .Speed = 905,
                    .SpeedMin = 810,
                    .SpeedMax = 945,
                    .Mass = 7,
                    .Length = 33,
                    .Bands = BandValues{0.23, 0.23, 0.227, 0.221, 0.221, 0.221}}) {}
};

// The slider ends at 905, so no speed it offers reaches the 910 band; that entry is filled all the
// same, because a band map is either empty or complete.
class Lapua123GrScenar : public BaseBullet {
 public:
  Lapua123GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 123Gr",
                    .Drag = "G7",
                    .Bc = 0.265,
                    .Speed = 850,
                    .SpeedMin = 770,
                    .SpeedMax = 905,
                    .Mass = 8,
                    .Length = 33,
                    .Bands = BandValues{0.267, 0.267, 0.266, 0.263, 0.266, 0.266}}) {}
};

// Exactly Tactical, so SetIsTracing(true) is kept. The standard speed is also the slider's
// maximum, so the player can go down from it but not up. At 830 the coefficient is 0.286, just
// below it 0.284.
class Berger130GrHybridOTMTactical : public BaseBullet {
 public:
  Berger130GrHybridOTMTactical()
      : BaseBullet({.Name = "Berger AR Hybrid OTM 130Gr",
                    .Drag = "G7",
                    .Bc = 0.282,
                    .Speed = 830,
                    .SpeedMin = 720,
                    .SpeedMax = 830,
                    .Mass = 9,
                    .Length = 35.5F,
                    .Type = BulletType::Tactical,
                    .Bands = BandValues{0.286, 0.286, 0.284, 0.279, 0.281, 0.281}}) {}
};

// Starts at 820, in the 600 to 830 band, with 0.288. Moving the slider to 830 or more starts the
// flight at 0.293 instead.
class Lapua139GrScenar : public BaseBullet {
 public:
  Lapua139GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 139Gr",
                    .Drag = "G7",
                    .Bc = 0.285,
                    .Speed = 820,
                    .SpeedMin = 720,
                    .SpeedMax = 840,
                    .Mass = 9,
                    .Length = 34.6F,
                    .Bands = BandValues{0.293, 0.293, 0.288, 0.28, 0.278, 0.278}}) {}
};

// The map is not empty, so the band values, from 0.307 down to 0.292, stand in for the single
// 0.285. Changing Bc alone would leave them as they are.
class Hornady140GrAmax : public BaseBullet {
 public:
  Hornady140GrAmax()
      : BaseBullet({.Name = "Hornady Amax 140Gr",
                    .Drag = "G7",
                    .Bc = 0.285,
                    .Speed = 830,
                    .SpeedMin = 720,
                    .SpeedMax = 850,
                    .Mass = 9,
                    .Length = 35,
                    .Bands = BandValues{0.307, 0.307, 0.302, 0.293, 0.292, 0.292}}) {}
};

// Two families: 1 | 2 = 3, which shares a bit with a Matched or a Tactical filter but not with
// Hunter (3 & 4 = 0). As 3 is not exactly Tactical, SetIsTracing(true) leaves the flag false.
class JLK140GrVLD : public BaseBullet {
 public:
  JLK140GrVLD()
      : BaseBullet({.Name = "JLK VLD 140Gr",
                    .Drag = "G7",
                    .Bc = 0.285,
                    .Speed = 830,
                    .SpeedMin = 710,
                    .SpeedMax = 850,
                    .Mass = 9,
                    .Length = 35.7F,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Bands = BandValues{0.327, 0.327, 0.324, 0.316, 0.317, 0.317}}) {}
};

// The slider crosses the 910 edge on its way to 930, yet the coefficient does not change there,
// since both upper bands hold 0.244. At the low end, 816, it is 0.242.
class Hornady178GrAMAX : public BaseBullet {
 public:
  Hornady178GrAMAX()
      : BaseBullet({.Name = "Hornady A-MAX 178gr",
                    .Drag = "G7",
                    .Bc = 0.24,
                    .Speed = 905,
                    .SpeedMin = 816,
                    .SpeedMax = 930,
                    .Mass = 11.5,
                    .Length = 33.48F,
                    .Bands = BandValues{0.244, 0.244, 0.242, 0.236, 0.237, 0.237}}) {}
};

// The coefficient falls with speed, from 0.295 to 0.276. The single 0.285 lies between the values
// for 600 to 830 (0.289) and 380 to 600 (0.28).
class Sierra200GrMatchKing : public BaseBullet {
 public:
  Sierra200GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 200gr",
                    .Drag = "G7",
                    .Bc = 0.285,
                    .Speed = 880,
                    .SpeedMin = 790,
                    .SpeedMax = 910,
                    .Mass = 13,
                    .Length = 35.2F,
                    .Bands = BandValues{0.295, 0.295, 0.289, 0.28, 0.276, 0.276}}) {}
};

// Uses the G1 law, so 0.491 cannot be compared with the G7 figures of its neighbours. Drag, Bc and
// Bands belong together and have to change together. The bands peak at 0.5 between 380 and 600
// m/s.
class Lapua200GrD46 : public BaseBullet {
 public:
  Lapua200GrD46()
      : BaseBullet({.Name = "Lapua D46 200gr",
                    .Drag = "G1",
                    .Bc = 0.491,
                    .Speed = 890,
                    .SpeedMin = 800,
                    .SpeedMax = 915,
                    .Mass = 13,
                    .Length = 34,
                    .Bands = BandValues{0.476, 0.476, 0.493, 0.5, 0.476, 0.476},
                    .Image = "Bullets/BulletD46"}) {}
};

// The slider's range lies in two bands: from 770 up to 830 the flight starts with 0.321, from 830
// to 895 with 0.328.
class Sierra210GrMatchKing : public BaseBullet {
 public:
  Sierra210GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 210gr",
                    .Drag = "G7",
                    .Bc = 0.316,
                    .Speed = 875,
                    .SpeedMin = 770,
                    .SpeedMax = 895,
                    .Mass = 13.6,
                    .Length = 37.5F,
                    .Bands = BandValues{0.328, 0.328, 0.321, 0.31, 0.306, 0.306}}) {}
};

// Starts at 865 with 0.318, then uses 0.314 below 830, 0.305 below 600 and 0.304 below 380.
class Sierra220GrMatchKing : public BaseBullet {
 public:
  Sierra220GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 220gr",
                    .Drag = "G7",
                    .Bc = 0.31,
                    .Speed = 865,
                    .SpeedMin = 770,
                    .SpeedMax = 885,
                    .Mass = 14.3,
                    .Length = 37.8F,
                    .Bands = BandValues{0.318, 0.318, 0.314, 0.305, 0.304, 0.304}}) {}
};

// Without bands, 0.364 holds for the whole flight, whatever speed the slider sets. The family is
// Tactical alone, so the tracer flag can be set.
class Berger230grHybridOTMTactical : public BaseBullet {
 public:
  Berger230grHybridOTMTactical()
      : BaseBullet({.Name = "Berger Hybrid OTM Tactical 230gr",
                    .Drag = "G7",
                    .Bc = 0.364,
                    .Speed = 855,
                    .SpeedMin = 770,
                    .SpeedMax = 880,
                    .Mass = 14.9,
                    .Length = 40.8F,
                    .Type = BulletType::Tactical}) {}
};

// In effect two bands: 0.414 from 830 m/s up and 0.408 below. The standard 860 starts in the upper
// one, the slider's low end of 765 in the lower.
class Hornady230ATipMatch : public BaseBullet {
 public:
  Hornady230ATipMatch()
      : BaseBullet({.Name = "Hornady A-Tip Match 230gr",
                    .Drag = "G7",
                    .Bc = 0.414,
                    .Speed = 860,
                    .SpeedMin = 765,
                    .SpeedMax = 885,
                    .Mass = 14.9,
                    .Length = 41.2F,
                    .Bands = BandValues{0.414, 0.414, 0.408, 0.408, 0.408, 0.408}}) {}
};

// Here the coefficient rises as the bullet slows, from 0.313 at 830 and above to 0.357 below 380,
// so do not assume that band values fall from left to right.
class Sierra240GrMatchKing : public BaseBullet {
 public:
  Sierra240GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 240gr",
                    .Drag = "G7",
                    .Bc = 0.332,
                    .Speed = 840,
                    .SpeedMin = 765,
                    .SpeedMax = 875,
                    .Mass = 15.5,
                    .Length = 40.4F,
                    .Bands = BandValues{0.313, 0.313, 0.324, 0.333, 0.357, 0.357}}) {}
};

// Starts at 820 with 0.44. The last stretch of the slider, 830 to 840, starts in the band above
// with 0.442.
class Hornady250ATipMatch : public BaseBullet {
 public:
  Hornady250ATipMatch()
      : BaseBullet({.Name = "Hornady A-Tip Match 250gr",
                    .Drag = "G7",
                    .Bc = 0.442,
                    .Speed = 820,
                    .SpeedMin = 760,
                    .SpeedMax = 840,
                    .Mass = 16.2,
                    .Length = 41.8F,
                    .Bands = BandValues{0.442, 0.442, 0.44, 0.44, 0.439, 0.439}}) {}
};

class NoslerAccubond225Gr : public BaseBullet {
 public:
  NoslerAccubond225Gr()
      : BaseBullet({.Name = "Nosler Accubond 225gr",
                    .Drag = "G7",
                    .Bc = 0.268,
                    .Speed = 950,
                    .SpeedMin = 840,
                    .SpeedMax = 1080,
                    .Mass = 14.5,
                    .Length = 36.8F,
                    .Bands = BandValues{0.27, 0.27, 0.269, 0.265, 0.269, 0.269}}) {}
};

// Starts at 930 in the top band with 0.284, dips to 0.279 between 380 and 600, and is back at
// 0.284 below 380. With both families set, it is offered for either filter but cannot be a tracer.
class LehighDefense230Gr : public BaseBullet {
 public:
  LehighDefense230Gr()
      : BaseBullet({.Name = " Lehigh Defense 230gr",
                    .Drag = "G7",
                    .Bc = 0.283,
                    .Speed = 930,
                    .SpeedMin = 810,
                    .SpeedMax = 1050,
                    .Mass = 14.9,
                    .Length = 40.8F,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Bands = BandValues{0.284, 0.284, 0.283, 0.279, 0.284, 0.284}}) {}
};

// Its lowest value, 0.306, sits in the 600 to 830 band; slower bands go back up to 0.31 and 0.311.
// The combined family keeps the tracer flag false.
class GSCustom232Gr : public BaseBullet {
 public:
  GSCustom232Gr()
      : BaseBullet({.Name = "GS Custom 232gr",
                    .Drag = "G7",
                    .Bc = 0.309,
                    .Speed = 925,
                    .SpeedMin = 810,
                    .SpeedMax = 1050,
                    .Mass = 15,
                    .Length = 45,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Bands = BandValues{0.31, 0.31, 0.306, 0.31, 0.311, 0.311}}) {}
};

class Lapua248GrArmorPiercing : public BaseBullet {
 public:
  Lapua248GrArmorPiercing()
      : BaseBullet({.Name = "Lapua Armor Piercing 248gr",
                    .Drag = "G1",
                    .Bc = 0.562,
                    .Speed = 905,
                    .SpeedMin = 810,
                    .SpeedMax = 1010,
                    .Mass = 16.1,
                    .Length = 39,
                    .Type = BulletType::Tactical,
                    .Bands = BandValues{0.564, 0.564, 0.562, 0.539, 0.559, 0.559},
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// Has the same standard speed and slider limits as the 248 grain bullet above, but its
// coefficients are for G7: 0.307 at the start, 0.302 between 380 and 600.
class Lapua250GrScenar : public BaseBullet {
 public:
  Lapua250GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 250gr",
                    .Drag = "G7",
                    .Bc = 0.305,
                    .Speed = 905,
                    .SpeedMin = 810,
                    .SpeedMax = 1010,
                    .Mass = 16.2,
                    .Length = 39.4F,
                    .Bands = BandValues{0.307, 0.307, 0.306, 0.302, 0.306, 0.306}}) {}
};

// The picture is set apart from the family: this row names its own image and still keeps the
// default Matched. At 890 the coefficient is 0.324, and below 380 it is 0.305.
class Sierra250grMatchKing : public BaseBullet {
 public:
  Sierra250grMatchKing()
      : BaseBullet({.Name = "Sierra Match King 250gr",
                    .Drag = "G7",
                    .Bc = 0.314,
                    .Speed = 890,
                    .SpeedMin = 820,
                    .SpeedMax = 985,
                    .Mass = 16.2,
                    .Length = 39.5F,
                    .Bands = BandValues{0.324, 0.324, 0.318, 0.308, 0.305, 0.305},
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// Starts at 885 with 0.332. The slider's low end, 820, is already under the 830 edge and starts
// with 0.327.
class Hornady250GrBTHPMatch : public BaseBullet {
 public:
  Hornady250GrBTHPMatch()
      : BaseBullet({.Name = "Hornady BTHP Match 250gr",
                    .Drag = "G7",
                    .Bc = 0.358,
                    .Speed = 885,
                    .SpeedMin = 820,
                    .SpeedMax = 980,
                    .Mass = 16.2,
                    .Length = 39.8F,
                    .Bands = BandValues{0.332, 0.332, 0.327, 0.317, 0.314, 0.314}}) {}
};

// The G1 bands spread widely, from 0.621 at 830 and above to 0.527 between 380 and 600. The single
// 0.589 equals just the 600 to 830 value, so the map matters much here.
class Lapua250GrLockBase : public BaseBullet {
 public:
  Lapua250GrLockBase()
      : BaseBullet({.Name = "Lapua Lock Base 250gr",
                    .Drag = "G1",
                    .Bc = 0.589,
                    .Speed = 900,
                    .SpeedMin = 800,
                    .SpeedMax = 1000,
                    .Mass = 16.2,
                    .Length = 39.5F,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Bands = BandValues{0.621, 0.621, 0.589, 0.527, 0.545, 0.545},
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// The slider from 800 to 920 touches three bands. At the standard 840 the coefficient is 0.359; it
// is 0.354 between 600 and 830 and 0.359 again below 600.
class Hornady285GrELDMatch : public BaseBullet {
 public:
  Hornady285GrELDMatch()
      : BaseBullet({.Name = "Hornady ELD Match 250gr",
                    .Drag = "G7",
                    .Bc = 0.358,
                    .Speed = 840,
                    .SpeedMin = 800,
                    .SpeedMax = 920,
                    .Mass = 18.5,
                    .Length = 43.8F,
                    .Bands = BandValues{0.359, 0.359, 0.354, 0.359, 0.359, 0.359}}) {}
};

// The standard speed is exactly on an edge: 830 counts as the upper band with 0.726, and the first
// loss of speed brings 0.707. Below 380 it is 0.632. All are G1 figures.
class Lapua300rArmorPiercing : public BaseBullet {
 public:
  Lapua300rArmorPiercing()
      : BaseBullet({.Name = "Lapua Armor Piercing 300gr",
                    .Drag = "G1",
                    .Bc = 0.707,
                    .Speed = 830,
                    .SpeedMin = 800,
                    .SpeedMax = 910,
                    .Mass = 19.4,
                    .Length = 43.9F,
                    .Type = BulletType::Tactical,
                    .Bands = BandValues{0.726, 0.726, 0.707, 0.683, 0.632, 0.632},
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// Also starts on the 830 edge, with 0.394, and drops to 0.388 just under it. The slider's maximum
// of 910 is the one setting that lands in the top band.
class Lapua300rScenar : public BaseBullet {
 public:
  Lapua300rScenar()
      : BaseBullet({.Name = "Lapua Scenar 300gr",
                    .Drag = "G7",
                    .Bc = 0.392,
                    .Speed = 830,
                    .SpeedMin = 800,
                    .SpeedMax = 910,
                    .Mass = 19.4,
                    .Length = 44,
                    .Bands = BandValues{0.394, 0.394, 0.388, 0.393, 0.394, 0.394}}) {}
};

// Starts at 840 with 0.393. At the slider's minimum of 800 it starts with 0.386, then falls to
// 0.374 below 600 and 0.37 below 380.
class Sierra300grMatchKing : public BaseBullet {
 public:
  Sierra300grMatchKing()
      : BaseBullet({.Name = "Sierra Match King 300gr",
                    .Drag = "G7",
                    .Bc = 0.381,
                    .Speed = 840,
                    .SpeedMin = 800,
                    .SpeedMax = 920,
                    .Mass = 19.4,
                    .Length = 43.2F,
                    .Bands = BandValues{0.393, 0.393, 0.386, 0.374, 0.37, 0.37}}) {}
};

// Starts at 820 with 0.418, the same as the single coefficient. The value dips to 0.413 below 600
// and is highest, 0.42, below 380. Tactical alone, so the tracer flag is kept.
class Berger300grHybridOTMTactical : public BaseBullet {
 public:
  Berger300grHybridOTMTactical()
      : BaseBullet({.Name = "Berger Hybrid OTM Tactical 300gr",
                    .Drag = "G7",
                    .Bc = 0.418,
                    .Speed = 820,
                    .SpeedMin = 800,
                    .SpeedMax = 905,
                    .Mass = 19.4,
                    .Length = 45.72F,
                    .Type = BulletType::Tactical,
                    .Bands = BandValues{0.419, 0.419, 0.418, 0.413, 0.42, 0.42}}) {}
};

// Hunter alone is 4, so the chooser offers it just when the filter has that bit; a Matched filter
// gives 4 & 1 = 0. With no bands, the G1 value 0.293 applies at every speed.
class Nosler110Varmagedon : public BaseBullet {
 public:
  Nosler110Varmagedon()
      : BaseBullet({.Name = "Nosler Varmagedon 110gr",
                    .Drag = "G1",
                    .Bc = 0.293,
                    .Speed = 945,
                    .SpeedMin = 880,
                    .SpeedMax = 1000,
                    .Mass = 7.1,
                    .Length = 23.4F,
                    .Type = BulletType::Hunter,
                    .Image = "Bullets/BulletHP"}) {}
};

// A Hunter bullet with bands: 0.171 from the start at 935 down to 830, then less in each slower
// band until 0.163 below 380.
class Nosler125grBallisticTip : public BaseBullet {
 public:
  Nosler125grBallisticTip()
      : BaseBullet({.Name = "Nosler Ballistic Tip 125gr",
                    .Drag = "G7",
                    .Bc = 0.171,
                    .Speed = 935,
                    .SpeedMin = 820,
                    .SpeedMax = 960,
                    .Mass = 8.1,
                    .Length = 27.2F,
                    .Type = BulletType::Hunter,
                    .Bands = BandValues{0.171, 0.171, 0.169, 0.164, 0.163, 0.163}}) {}
};

// Shares its picture with the 110 grain Hunter bullet above but is Matched by default, so a Hunter
// filter does not show it. Its 910 start counts as the top band, with 0.349 for G1.
class Sierra125MatchKing : public BaseBullet {
 public:
  Sierra125MatchKing()
      : BaseBullet({.Name = "Sierra Match King 125gr",
                    .Drag = "G1",
                    .Bc = 0.349,
                    .Speed = 910,
                    .SpeedMin = 820,
                    .SpeedMax = 960,
                    .Mass = 8.1,
                    .Length = 27.5F,
                    .Bands = BandValues{0.349, 0.349, 0.338, 0.33, 0.31, 0.31},
                    .Image = "Bullets/BulletHP"}) {}
};

// Without bands, moving the slider between 700 and 910 changes the muzzle speed alone; the
// coefficient stays 0.2.
class Lapua150LockBase : public BaseBullet {
 public:
  Lapua150LockBase()
      : BaseBullet({.Name = "Lapua Lock Base 150gr",
                    .Drag = "G7",
                    .Bc = 0.2,
                    .Speed = 850,
                    .SpeedMin = 700,
                    .SpeedMax = 910,
                    .Mass = 9.7,
                    .Length = 33,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// Starts at 860 with 0.244. The single 0.24 is the value of the 600 to 830 band, and the slowest
// two bands hold 0.23.
class Lapua155GrScenar : public BaseBullet {
 public:
  Lapua155GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 155gr",
                    .Drag = "G7",
                    .Bc = 0.24,
                    .Speed = 860,
                    .SpeedMin = 690,
                    .SpeedMax = 900,
                    .Mass = 10,
                    .Length = 32.8F,
                    .Bands = BandValues{0.244, 0.244, 0.24, 0.232, 0.23, 0.23}}) {}
};

// Same mass, standard speed and slider limits as the 155 grain Scenar above; the two differ in
// length and in coefficient, here 0.214 at the start.
class Nosler155grCustomCompetition : public BaseBullet {
 public:
  Nosler155grCustomCompetition()
      : BaseBullet({.Name = "Nosler Custom Competition 155gr",
                    .Drag = "G7",
                    .Bc = 0.214,
                    .Speed = 860,
                    .SpeedMin = 690,
                    .SpeedMax = 900,
                    .Mass = 10,
                    .Length = 26.5F,
                    .Bands = BandValues{0.214, 0.214, 0.213, 0.21, 0.213, 0.213}}) {}
};

// The slider lies wholly above 830, from 835 to 965, and the two bands it covers are equal, so
// every setting starts with 0.235. Both family bits are set, so no tracer.
class Nosler165grAccubond : public BaseBullet {
 public:
  Nosler165grAccubond()
      : BaseBullet({.Name = "Nosler Accubond 165gr",
                    .Drag = "G1",
                    .Bc = 0.228,
                    .Speed = 895,
                    .SpeedMin = 835,
                    .SpeedMax = 965,
                    .Mass = 10.7,
                    .Length = 33.6F,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Bands = BandValues{0.235, 0.235, 0.231, 0.223, 0.221, 0.221}}) {}
};

// Starts at 820 with 0.219, equal to the single coefficient. Settings from 830 to 860 start with
// 0.221; below 600 the value stays at 0.213.
class Lapua167GrScenar : public BaseBullet {
 public:
  Lapua167GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 167gr",
                    .Drag = "G7",
                    .Bc = 0.219,
                    .Speed = 820,
                    .SpeedMin = 710,
                    .SpeedMax = 860,
                    .Mass = 10.85,
                    .Length = 31.4F,
                    .Bands = BandValues{0.221, 0.221, 0.219, 0.213, 0.213, 0.213}}) {}
};

// The mass is the exact conversion, 168 x 0.0648 = 10.886 g. The bands are nearly flat and end
// highest, 0.222 below 380.
class Nosler168grCustomCompetition : public BaseBullet {
 public:
  Nosler168grCustomCompetition()
      : BaseBullet({.Name = "Nosler Custom Competition 168gr",
                    .Drag = "G7",
                    .Bc = 0.218,
                    .Speed = 825,
                    .SpeedMin = 680,
                    .SpeedMax = 850,
                    .Mass = 10.886,
                    .Length = 30.1F,
                    .Bands = BandValues{0.217, 0.217, 0.218, 0.217, 0.222, 0.222}}) {}
};

// Has the mass and slider limits of the other 168 grain bullet above, but its coefficient falls
// with speed: 0.222 at the standard 820, 0.211 below 380.
class Sierra168grMatchKing : public BaseBullet {
 public:
  Sierra168grMatchKing()
      : BaseBullet({.Name = "ierra MatchKing 168gr",
                    .Drag = "G7",
                    .Bc = 0.218,
                    .Speed = 820,
                    .SpeedMin = 680,
                    .SpeedMax = 850,
                    .Mass = 10.886,
                    .Length = 30.9F,
                    .Bands = BandValues{0.226, 0.226, 0.222, 0.214, 0.211, 0.211}}) {}
};

// The standard 840 is just 5 m/s under the slider's maximum, while 130 m/s remain below it. No
// bands, so 0.228 applies throughout.
class Lapua170LockBase : public BaseBullet {
 public:
  Lapua170LockBase()
      : BaseBullet({.Name = "Lapua Lock Base 170gr",
                    .Drag = "G7",
                    .Bc = 0.228,
                    .Speed = 840,
                    .SpeedMin = 710,
                    .SpeedMax = 845,
                    .Mass = 11,
                    .Length = 33.5F,
                    .Type = BulletType::Matched | BulletType::Tactical,
                    .Image = "Bullets/LockBaseBullet"}) {}
};

// The slider stops at 820, under the 830 edge, and the three upper bands are equal, so flight
// starts with 0.26 at any setting. Tracers are possible, as the family is Tactical alone.
class Berger175grOTMTactical : public BaseBullet {
 public:
  Berger175grOTMTactical()
      : BaseBullet({.Name = "Berger OTM Tactical 175gr",
                    .Drag = "G7",
                    .Bc = 0.259,
                    .Speed = 810,
                    .SpeedMin = 700,
                    .SpeedMax = 820,
                    .Mass = 11.3,
                    .Length = 32,
                    .Type = BulletType::Tactical,
                    .Bands = BandValues{0.26, 0.26, 0.26, 0.256, 0.26, 0.26}}) {}
};

// The whole slider, 660 to 805, lies in the 600 to 830 band, so any setting starts with 0.243. The
// two faster entries just complete the map.
class Sierra175grMatchKing : public BaseBullet {
 public:
  Sierra175grMatchKing()
      : BaseBullet({.Name = "Sierra Match King 175gr",
                    .Drag = "G7",
                    .Bc = 0.243,
                    .Speed = 780,
                    .SpeedMin = 660,
                    .SpeedMax = 805,
                    .Mass = 11.3,
                    .Length = 31.5F,
                    .Bands = BandValues{0.242, 0.242, 0.243, 0.241, 0.246, 0.246}}) {}
};

// One band differs: 0.288 between 380 and 600, against 0.292 elsewhere. Matched by default, so the
// tracer flag stays false.
class Berger185grVLD : public BaseBullet {
 public:
  Berger185grVLD()
      : BaseBullet({.Name = "Berger VLD 185gr",
                    .Drag = "G7",
                    .Bc = 0.292,
                    .Speed = 790,
                    .SpeedMin = 665,
                    .SpeedMax = 805,
                    .Mass = 12,
                    .Length = 36.5F,
                    .Bands = BandValues{0.292, 0.292, 0.292, 0.288, 0.292, 0.292}}) {}
};

// A Tactical row without bands: it can carry the tracer flag, and 0.283 holds from the muzzle to
// the end of the flight.
class Berger185grJuggernautOTMTactical : public BaseBullet {
 public:
  Berger185grJuggernautOTMTactical()
      : BaseBullet({.Name = "Berger Juggernaut OTM Tactical 185gr",
                    .Drag = "G7",
                    .Bc = 0.283,
                    .Speed = 795,
                    .SpeedMin = 660,
                    .SpeedMax = 805,
                    .Mass = 12,
                    .Length = 34.4F,
                    .Type = BulletType::Tactical}) {}
};

// Starts at 755 with 0.251. The single 0.242 matches the 380 to 600 band, and 0.239 applies below
// 380.
class Lapua185GrScenar : public BaseBullet {
 public:
  Lapua185GrScenar()
      : BaseBullet({.Name = "Lapua Scenar 185gr",
                    .Drag = "G7",
                    .Bc = 0.242,
                    .Speed = 755,
                    .SpeedMin = 660,
                    .SpeedMax = 805,
                    .Mass = 12,
                    .Length = 33.2F,
                    .Bands = BandValues{0.255, 0.255, 0.251, 0.242, 0.239, 0.239}}) {}
};

// Shares its picture with the 200 grain D46, but that one is given for G1 and this one for G7, so
// 0.25 and 0.491 are not on the same scale.
class Lapua185GrD46 : public BaseBullet {
 public:
  Lapua185GrD46()
      : BaseBullet({.Name = "Lapua D46 185gr",
                    .Drag = "G7",
                    .Bc = 0.25,
                    .Speed = 760,
                    .SpeedMin = 665,
                    .SpeedMax = 825,
                    .Mass = 12,
                    .Length = 28.9F,
                    .Bands = BandValues{0.257, 0.257, 0.258, 0.255, 0.261, 0.261},
                    .Image = "Bullets/BulletD46"}) {}
};

// Starts at 740 with 0.269, drops to 0.264 below 600 and regains 0.267 below 380.
class Sierra190GrMatchKing : public BaseBullet {
 public:
  Sierra190GrMatchKing()
      : BaseBullet({.Name = "Sierra Match King 190gr",
                    .Drag = "G7",
                    .Bc = 0.268,
                    .Speed = 740,
                    .SpeedMin = 670,
                    .SpeedMax = 800,
                    .Mass = 12.3,
                    .Length = 34.4F,
                    .Bands = BandValues{0.27, 0.27, 0.269, 0.264, 0.267, 0.267}}) {}
};

class Hornady208GrAMAX : public BaseBullet {
 public:
  Hornady208GrAMAX()
      : BaseBullet({.Name = "Hornady A-MAX 208gr",
                    .Drag = "G7",
                    .Bc = 0.324,
                    .Speed = 710,
                    .SpeedMin = 630,
                    .SpeedMax = 740,
                    .Mass = 13.5,
                    .Length = 38.9F,
                    .Bands = BandValues{0.326, 0.326, 0.325, 0.321, 0.325, 0.325}}) {}
};

// Starts at 700 with 0.344. The slider's minimum, 620, leaves 20 m/s before the step to 0.34 at
// 600; below 380 it is 0.345.
class JLK210GrVldLbt : public BaseBullet {
 public:
  JLK210GrVldLbt()
      : BaseBullet({.Name = "JLK VLD LBT 210gr",
                    .Drag = "G7",
                    .Bc = 0.343,
                    .Speed = 700,
                    .SpeedMin = 620,
                    .SpeedMax = 730,
                    .Mass = 13.6,
                    .Length = 37.9F,
                    .Bands = BandValues{0.345, 0.345, 0.344, 0.34, 0.345, 0.345}}) {}
};

// Speeds and mass equal those of the 210 grain bullet above. The coefficient starts at 0.32, is
// 0.318 between 380 and 600 and ends highest, 0.326, below 380.
class Berger210grVLD : public BaseBullet {
 public:
  Berger210grVLD()
      : BaseBullet({.Name = "Berger VLD 210gr",
                    .Drag = "G7",
                    .Bc = 0.319,
                    .Speed = 700,
                    .SpeedMin = 620,
                    .SpeedMax = 730,
                    .Mass = 13.6,
                    .Length = 37.8F,
                    .Bands = BandValues{0.319, 0.319, 0.32, 0.318, 0.326, 0.326}}) {}
};

// Lets code pick a bullet class by text, without naming the type. Copying an entry copies the view
// and the function, not a bullet.
struct CatalogueBullet {
  // The C++ class name, not the name shown to players: "Lapua103GrScenar" here, "Lapua Scenar
  // 103Gr" from Name(). A view owns nothing, so its text must outlive the entry.
  std::string_view ClassName;
  // Returns a new bullet per call with the row's standard values, owned by the caller through the
  // shared pointer.
  std::function<std::shared_ptr<IBullet>()> Make;
};

// Every catalogue class, in the order of the table above.
const std::vector<CatalogueBullet>& BulletCatalogue();

}  // namespace talvorek
