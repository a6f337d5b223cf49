/*
 * Fills the panel from a constant table that pairs an operation with its text and its leaderboard.
 * Each time it is enabled it first clears the label, the button and the static
 * StatisticClient::ShowStatistic, then asks the selection screen for the chosen operation and
 * applies the matching row. The choice is read only at that moment, so it has to be made before
 * the panel is enabled.
 */
#include "menus/operation_info.h"

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "menus/select_operation.h"
#include "menus/statistic_client.h"

namespace talvorek {

namespace {

using Op = SelectOperationScript::TypeDirector;
using Board = StatisticClient::TypeStatistic;

// One table row. The array below has a fixed size of 19: a new row needs that number raised, or
// the code does not compile, while a number larger than the rows given adds zeroed rows whose Text
// is null.
struct Description {
  Op Operation;
  const char* Text;
  Board Statistic;  // None: no board
};

// The silhouette matches open their own boards: the board modes of the daily matches are the
// "Match" ones, which the leaderboard reads as the daily boards, and the monthly ones the others.
constexpr std::array<Description, 19> kDescriptions = {{
    {Op::RandomNetworkFlagCapure, "Сетевая игра. Захват флагов. Уничтожение соперников на базовых точках.",
     Board::Game},
    {Op::RandomNetworkPreventFlagCapure, "Сетевая игра. Поиск и уничтожение противников. Установка засады.",
     Board::Game},
    {Op::Tournament, "Ежедневный матч-соревнование по стрельбе в открытом тире по мишенями на очки.",
     Board::SnipingMatch},
    {Op::SilhouetteLong, "Ежедневный матч-соревнование по силуэтной стрельбе на дистанции до 500 метров.",
     Board::SilhouetteLongMatch},
    {Op::SilhouetteShort, "Ежедневный матч-соревнование по силуэтной стрельбе на дистанции до 200 метров.",
     Board::SilhouetteShortMatch},
    {Op::SilhouetteLongMonth, "Ежемесячный турнир по силуэтной стрельбе на дистанции до 500 метров.",
     Board::SilhouetteLong},
    {Op::SilhouetteShortMonth, "Ежемесячный турнир по силуэтной стрельбе на дистанции до 200 метров.",
     Board::SilhouetteShort},
    {Op::FClassTrening,
     "Подготовка к соревнованиям по Ф-классу. Тренажер по стрельбе на дальности 700, 800 или 900 метров.", Board::None},
    {Op::FClassOpen, "Еженедельный турнир по Ф-классу. Стрельба на дальности 700, 800 и 900 метров.",
     Board::FClassOpen},
    {Op::FClassOpenMatch700, "Ежедневный матч-соревнование по Ф-классу. Стрельба на дальность 700 метров.",
     Board::FClassOpenMatch700},
    {Op::FClassOpenMatch800, "Ежедневный матч-соревнование по Ф-классу. Стрельба на дальность 800 метров.",
     Board::FClassOpenMatch800},
    {Op::FClassOpenMatch900, "Ежедневный матч-соревнование по Ф-классу. Стрельба на дальность 900 метров.",
     Board::FClassOpenMatch900},
    {Op::Benchrest500, "Еженедельный турнир по бенчресту на дальность 500 метров.", Board::Benchrest500},
    {Op::Benchrest700, "Еженедельный турнир по бенчресту на дальность 700 метров.", Board::Benchrest700},
    {Op::Benchrest1000, "Еженедельный турнир по бенчресту на дальность 1000 метров.", Board::Benchrest1000},
    {Op::Benchrest1600, "Ежемесячный турнир по бенчресту на экстремальную дальность 1600 метров.",
     Board::Benchrest1600},
    {Op::BenchrestMatch500, "Ежедневный матч-соревнование по бенчресту на дальность 500 метров.",
     Board::BenchrestMatch500},
    {Op::BenchrestMatch700, "Ежедневный матч-соревнование по бенчресту на дальность 700 метров.",
     Board::BenchrestMatch700},
    {Op::FClassOpen1200,
     "Ежемесячный турнир по Ф-классу. Стрельба на экстремальные дальности 1000, 1100 и 1200 метров.",
     Board::FClassOpen1200},
}};

}  // namespace

void OperationInfo::OnEnable() {
  // The label and the button are optional and tested separately, so a scene with only one of them
  // still gets that one filled.
  auto* info = Info.Get();
  auto* button = StatisticButton.Get();
  if (info != nullptr) info->SetText("");
  if (button != nullptr) button->SetActive(false);
  // Reset before the early return and the search, so an operation without a row or a board does
  // not leave the previous operation's board selected.
  StatisticClient::ShowStatistic = Board::None;
  const auto* screen = SelectScrip.Get();
  if (screen == nullptr) return;
  for (const Description& d : kDescriptions) {
    // Each operation occurs in one row, so the loop needs no early exit; with a duplicate, the
    // later text would win. An operation without a row leaves the label empty and the button
    // hidden.
    if (d.Operation != screen->SelectOperationClick()) continue;
    if (info != nullptr) info->SetText(d.Text);
    // FClassTrening, for example, has the board None: its text appears, but the button stays
    // hidden. Benchrest500 has a board, so it also shows the button and selects that board.
    if (d.Statistic != Board::None) {
      if (button != nullptr) button->SetActive(true);
      // Set even when the scene has no button, since the selection is shared state and not part of
      // the panel.
      StatisticClient::ShowStatistic = d.Statistic;
    }
  }
}

OSTOV_DESCRIBE(OperationInfo) {
  type.Field("SelectScrip", &OperationInfo::SelectScrip)
      .Field("Info", &OperationInfo::Info)
      .Field("StatisticButton", &OperationInfo::StatisticButton);
}

}  // namespace talvorek
