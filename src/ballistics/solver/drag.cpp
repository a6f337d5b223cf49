#include "ballistics/solver/drag.h"

#include <array>
#include <cmath>
#include <vector>

namespace talvorek {

namespace {

constexpr double kFeetPerSecondAtMach1 = 1120.4068;

// Rows i-1 and i of a table, i the first index from 1 to N-1 whose Mach is at least `mach`, or N;
// the straight line through them (beyond the last row the last segment is extended).
template <size_t N>
double Interpolate(const std::array<Grag, N>& table, double mach) {
  size_t i = N - 1;
  for (size_t k = 1; k < N - 1; ++k) {
    if (table[k].speed >= mach) {
      i = k;
      break;
    }
  }
  const Grag& a = table[i - 1];
  const Grag& b = table[i];
  return a.drag + (b.drag - a.drag) * (mach - a.speed) / (b.speed - a.speed);
}

constexpr std::array<Grag, 81> kGS = {{
    {0.00, 0.4662}, {0.05, 0.4689}, {0.10, 0.4717}, {0.15, 0.4745}, {0.20, 0.4772}, {0.25, 0.48},   {0.30, 0.4827},
    {0.35, 0.4852}, {0.40, 0.4882}, {0.45, 0.492},  {0.50, 0.497},  {0.55, 0.508},  {0.60, 0.526},  {0.65, 0.559},
    {0.70, 0.592},  {0.75, 0.6258}, {0.80, 0.661},  {0.85, 0.6985}, {0.90, 0.737},  {0.95, 0.7757}, {1.00, 0.814},
    {1.05, 0.8512}, {1.10, 0.887},  {1.15, 0.921},  {1.20, 0.951},  {1.25, 0.974},  {1.30, 0.991},  {1.35, 0.999},
    {1.40, 1.003},  {1.45, 1.006},  {1.50, 1.008},  {1.55, 1.009},  {1.60, 1.009},  {1.65, 1.009},  {1.70, 1.009},
    {1.75, 1.008},  {1.80, 1.007},  {1.85, 1.006},  {1.90, 1.004},  {1.95, 1.0025}, {2.00, 1.001},  {2.05, 0.999},
    {2.10, 0.997},  {2.15, 0.9956}, {2.20, 0.994},  {2.25, 0.9916}, {2.30, 0.989},  {2.35, 0.9869}, {2.40, 0.985},
    {2.45, 0.983},  {2.50, 0.981},  {2.55, 0.979},  {2.60, 0.977},  {2.65, 0.975},  {2.70, 0.973},  {2.75, 0.971},
    {2.80, 0.969},  {2.85, 0.967},  {2.90, 0.965},  {2.95, 0.963},  {3.00, 0.961},  {3.05, 0.9589}, {3.10, 0.957},
    {3.15, 0.9555}, {3.20, 0.954},  {3.25, 0.952},  {3.30, 0.95},   {3.35, 0.9485}, {3.40, 0.947},  {3.45, 0.945},
    {3.50, 0.943},  {3.55, 0.9414}, {3.60, 0.94},   {3.65, 0.9385}, {3.70, 0.937},  {3.75, 0.9355}, {3.80, 0.934},
    {3.85, 0.9325}, {3.90, 0.931},  {3.95, 0.9295}, {4.00, 0.928},
}};

constexpr std::array<Grag, 87> kRA4 = {{
    {0, 0.2283},    {0.05, 0.2283},  {0.1, 0.2282},  {0.15, 0.2281},  {0.2, 0.2281},  {0.25, 0.2281},
    {0.3, 0.2281},  {0.35, 0.2281},  {0.4, 0.2281},  {0.45, 0.2281},  {0.5, 0.2281},  {0.55, 0.2281},
    {0.6, 0.2281},  {0.65, 0.2281},  {0.7, 0.2288},  {0.725, 0.2296}, {0.75, 0.2307}, {0.775, 0.232},
    {0.8, 0.2334},  {0.825, 0.2359}, {0.85, 0.2389}, {0.875, 0.248},  {0.9, 0.2604},  {0.925, 0.2819},
    {0.95, 0.3111}, {0.975, 0.3496}, {1.0, 0.3975},  {1.025, 0.453},  {1.05, 0.501},  {1.075, 0.5476},
    {1.1, 0.5719},  {1.125, 0.5895}, {1.15, 0.5943}, {1.175, 0.5933}, {1.2, 0.5881},  {1.225, 0.581},
    {1.25, 0.5736}, {1.275, 0.569},  {1.3, 0.5651},  {1.325, 0.5629}, {1.35, 0.5609}, {1.375, 0.5591},
    {1.4, 0.5575},  {1.425, 0.5558}, {1.45, 0.5543}, {1.475, 0.5527}, {1.5, 0.5513},  {1.525, 0.5499},
    {1.55, 0.5485}, {1.575, 0.5472}, {1.6, 0.546},   {1.625, 0.5449}, {1.65, 0.5438}, {1.675, 0.5428},
    {1.7, 0.5419},  {1.725, 0.541},  {1.75, 0.5401}, {1.775, 0.5393}, {1.8, 0.5385},  {1.825, 0.5377},
    {1.85, 0.5369}, {1.875, 0.5361}, {1.9, 0.5354},  {1.925, 0.5346}, {1.95, 0.5338}, {2.0, 0.5323},
    {2.1, 0.5294},  {2.2, 0.5267},   {2.3, 0.524},   {2.4, 0.5216},   {2.5, 0.5193},  {2.6, 0.517},
    {2.65, 0.516},  {2.7, 0.5149},   {2.8, 0.5129},  {2.9, 0.5109},   {3.0, 0.5091},  {3.1, 0.5074},
    {3.2, 0.5058},  {3.3, 0.5043},   {3.4, 0.5029},  {3.5, 0.5017},   {3.6, 0.5006},  {3.7, 0.4995},
    {3.8, 0.4986},  {3.9, 0.4977},   {4.0, 0.4969},
}};

double NoDrag(double) { return 0; }

}  // namespace

DragLaw DragLawByName(std::string_view name) {
  if (name == "G1") return DragLaw::G1;
  if (name == "G7") return DragLaw::G7;
  if (name == "GS") return DragLaw::GS;
  if (name == "RA" || name == "RA4") return DragLaw::RA4;
  return DragLaw::None;
}

namespace {

// One band of a power-law drag law: a * v^n, v in feet per second.
struct PowerBand {
  double a;
  double n;
};

// v^n for the bands of a power-law drag law without a pow at every step of a flight. It is taken
// as k^n (1 + t)^n, k the whole part of v and t = (v - k) / k: k^n comes from a table made once,
// (1 + t)^n from six terms of its binomial series. From the table's lowest speed up t stays under
// 1/256, where the terms left out weigh less than a unit in the last place. A speed outside the
// table, or one in a whole-speed step that a band's edge cuts, goes to pow.
class PowerTable {
 public:
  // `bandOf` names the band of a speed; the table's steps take the band of their middle.
  template <size_t N, typename BandOf>
  PowerTable(const std::array<PowerBand, N>& bands, BandOf bandOf) : _bands(bands.begin(), bands.end()) {
    for (const PowerBand& band : bands) {
      std::array<double, kTerms>& c = _series.emplace_back();
      double term = 1;
      for (int j = 0; j < kTerms; ++j) {
        term *= (band.n - j) / (j + 1);
        c[j] = term;
      }
    }
    for (int k = kLowest; k < kHighest; ++k) {
      const size_t band = bandOf(k + 0.5);
      const double n = band < N ? bands[band].n : 0;
      _cells.push_back({std::pow(double(k), n), 1.0 / k, band});
    }
  }

  double Power(size_t band, double v) const {
    if (v >= kLowest && v < kHighest) {
      const int k = static_cast<int>(v);  // v lies in [k, k + 1)
      const Cell& cell = _cells[k - kLowest];
      if (cell.band == band) {
        const double t = (v - k) * cell.inverse;
        // The series in pairs, so that its terms need not wait on each other.
        const std::array<double, kTerms>& c = _series[band];
        const double t2 = t * t;
        const double sum = (c[0] + c[1] * t) + t2 * ((c[2] + c[3] * t) + t2 * (c[4] + c[5] * t));
        return cell.power * (1 + sum * t);
      }
    }
    return std::pow(v, _bands[band].n);
  }

 private:
  static constexpr int kTerms = 6;
  static constexpr int kLowest = 256;
  static constexpr int kHighest = 6000;  // ft/s, above Mach 5
  struct Cell {
    double power;    // k^n
    double inverse;  // 1 / k
    size_t band;
  };
  std::vector<PowerBand> _bands;
  std::vector<std::array<double, kTerms>> _series;
  std::vector<Cell> _cells;
};

// The G1 bands, each up to the Mach number beside it; from the last limit on the law gives 0.
constexpr std::array<PowerBand, 7> kG1 = {{{74.422 / 1e8, 1.6},
                                           {59.939 / 1e12, 3},
                                           {23.385 / 1e22, 6.45},
                                           {95.408 / 1e12, 3},
                                           {59.814 / 1e8, 1.8},
                                           {58.495 / 1e7, 1.5},
                                           {15.366 / 1e7, 1.67}}};
constexpr std::array<double, 7> kG1Below = {0.74973, 0.92823, 1.06211, 1.3031, 1.78507, 2.32059, 3.57013};

size_t G1Band(double mach) {
  for (size_t i = 0; i < kG1Below.size(); ++i) {
    if (mach < kG1Below[i]) return i;
  }
  return kG1Below.size();
}

// The G7 bands, fastest first, each above the speed (ft/s) beside it; the last reaches down to 0.
constexpr std::array<PowerBand, 9> kG7 = {{{1.29081656775919e-9, 3.24121295355962},
                                           {0.0171422231434847, 1.27907168025204},
                                           {0.00233355948302505, 1.52693913274526},
                                           {0.000797592111627665, 1.67688974440324},
                                           {5.71086414289273e-12, 4.3212826264889},
                                           {3.02865108244904e-17, 5.99074203776707},
                                           {7.52285155782535e-6, 2.1738019851075},
                                           {1.31766281225189e-5, 2.08774690257991},
                                           {1.34504843776525e-5, 2.08702306738884}}};
constexpr std::array<double, 8> kG7Above = {4200, 3000, 1470, 1260, 1110, 960, 670, 540};

size_t G7Band(double v) {
  for (size_t i = 0; i < kG7Above.size(); ++i) {
    if (v > kG7Above[i]) return i;
  }
  return kG7Above.size();
}

const PowerTable& G1Table() {
  static const PowerTable table(kG1, [](double v) { return G1Band(v / kFeetPerSecondAtMach1); });
  return table;
}

const PowerTable& G7Table() {
  static const PowerTable table(kG7, G7Band);
  return table;
}

}  // namespace

double G1_funktion(double mach) {
  const size_t band = G1Band(mach);
  if (band == kG1.size()) return 0;
  const double v = mach * kFeetPerSecondAtMach1;
  return 304.8 * kG1[band].a * G1Table().Power(band, v);
}

double G7_funktion(double mach) {
  const double v = mach * kFeetPerSecondAtMach1;
  const size_t band = G7Band(v);
  return 0.3048 * kG7[band].a * G7Table().Power(band, v);
}

double GS_funktion(double mach) {
  const double speed = mach * 341.5;
  return speed * speed * Interpolate(kGS, mach) * 1.2090211742994856 * 5.648e-4;
}

double RA4_funktion(double mach) {
  const double speed = mach * 341.5;
  return speed * speed * Interpolate(kRA4, mach) * 1.209019861942227 * 5.648e-4;
}

DragFunction DragFunctionOf(DragLaw law) {
  switch (law) {
    case DragLaw::G1:
      return &G1_funktion;
    case DragLaw::G7:
      return &G7_funktion;
    case DragLaw::GS:
      return &GS_funktion;
    case DragLaw::RA4:
      return &RA4_funktion;
    case DragLaw::None:
      break;
  }
  return &NoDrag;
}

double R_funktion(DragLaw law, double mach) { return DragFunctionOf(law)(mach); }

}  // namespace talvorek
