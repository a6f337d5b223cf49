/*
 * Builds the drop-table window's texts from trajectories the rifle already carries. The rifle kind
 * picks a row step and a last row; the loop then walks those distances and appends one line to
 * each of the five columns, reading the drop table and the wind table at the same index.
 */
#include "player/rig/drop_table.h"

#include <memory>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/localization/localization.h"
#include "engine/base/format.h"

namespace talvorek {

DropTableLayout DropTableLayoutFor(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::SV98:
    case RiflesEnum::M110SASS:
    case RiflesEnum::M40A5:
      return {100, 1300};
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return {50, 400};
    case RiflesEnum::VSSK:
      return {50, 600};
    case RiflesEnum::SV98338:
      return {100, 1500};
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      return {100, 1600};
    case RiflesEnum::ORSIS300:
      return {100, 1200};
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS264:
      return {100, 1000};
    case RiflesEnum::None:
      break;
  }
  // None ends here with a zero step, which MakeDropTableTexts takes as a table without rows.
  return {};
}

namespace {

std::string Pair(double value, int click) {
  return ostov::FormatPattern(value, "0.0") + " (" + ostov::FormatPattern(click, "0") + ")";
}

}  // namespace

DropTableTexts MakeDropTableTexts(const IConcreteRifle& rifle, RiflesEnum kind) {
  const ILocalization& text = LocalizationManager::Instance().LocalizationCollection();
  DropTableTexts out;

  // The weather the tables were computed in; a rifle without one was computed in the defaults.
  std::shared_ptr<IShotEnvironment> weather = rifle.DropDownTableEnvironment;
  if (!weather) weather = std::make_shared<BaseEnvironment>();
  const std::string bullet = rifle.Bullet ? rifle.Bullet->Name() : std::string();
  out.Caption = text.String12() + " " + bullet + ",  " + ostov::FormatPattern(weather->Psi(), "0") + "%, " +
                ostov::FormatPattern(weather->Alt(), "0.0") + "mm Hg, " + ostov::FormatShortest(weather->Temp()) +
                "°C " + text.String11() + ":" + ostov::FormatShortest(rifle.RifleDistanceShot);
  out.Headers = {text.String13(), text.String14(), text.String15(), text.String16(), text.String17()};

  const DropTableLayout layout = DropTableLayoutFor(kind);
  // A zero step would keep the loop from advancing, so such a kind returns with caption and
  // headers but empty columns.
  if (layout.Step <= 0) return out;
  const Trajectory& path = rifle.DropDownTable;
  const Trajectory& wind = rifle.DropDownTableWind;
  // Stands in for the click count when the rifle's vertical correction is mapped. It grows by 2 a
  // row whatever the step: with a step of 100, the row for 300 m shows 6.
  int drumMark = 2;
  for (int r = layout.Step; r <= layout.LastRow; r += layout.Step) {
    // The tables hold one entry a metre starting at 1 m, so the row for 100 m reads index 99.
    const auto index = static_cast<size_t>(r - 1);
    if (index >= path.size() || index >= wind.size()) break;
    const BulletSegementPath& p = path[index];
    const BulletSegementPath& w = wind[index];
    out.Columns[0] += ostov::FormatPattern(r, "0") + "\n";
    out.Columns[1] +=
        (rifle.IsMapedVerticalCorrection ? Pair(p.Drop * 100, drumMark) : Pair(p.Drop * 100, p.VClick)) + "\n";
    out.Columns[2] += Pair(w.HorizontalOffset * 100, w.HClick) + "\n";
    out.Columns[3] += Pair(p.HorizontalDeflection, p.HorizontalDeflectionClick) + "\n";
    out.Columns[4] += Pair(p.HorizontalOffset * 100, p.HClick) + "\n";
    drumMark += 2;
  }
  return out;
}

}  // namespace talvorek
