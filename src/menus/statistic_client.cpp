/*
 * Shows the results of a chosen competition by mapping a statistic mode to a leaderboard, asking
 * the games service for its scores and writing them into rows that already stand in the scene.
 * Start settles the mode and calls StartStatistics, which blanks the rows and passes on to
 * GetStatisticPlatform. The answer comes back to ShowScores, which makes a second request for the
 * players' names and fills the rows when that one is answered. Both callbacks hold a handle to the
 * screen and check it before use, since the screen may have gone by then. The tab and calendar
 * handlers mostly switch panels on and off, and SelectDate also runs the loading path again.
 */
#include "menus/statistic_client.h"

#include <array>
#include <memory>

#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/calendar_script.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {

namespace {

using Mode = StatisticClient::TypeStatistic;
using Span = ostov::LeaderboardTimeSpan;
using Kind = TournamentType;

// Joins a screen mode to the tournament kind that gives the board's id and to the time span its
// scores are taken over.
struct Row {
  Mode mode;
  Kind kind;
  Span span;
};

// Both lookups below take the first matching row, so a mode should appear once. The size is
// written out: if it were larger than the list, the rest would be zero-filled rows that a lookup
// could match. Modes such as Rooms, Acchivement and FClassOpenMatch900 have no row and so no
// board.
constexpr std::array<Row, 15> kBoards = {{
    {Mode::SnipingMatch, Kind::Tir, Span::Daily},
    {Mode::SilhouetteLong, Kind::SilhouetteLongMonth, Span::AllTime},
    {Mode::SilhouetteLongMatch, Kind::SilhouetteLong, Span::Daily},
    {Mode::SilhouetteShort, Kind::SilhouetteShortMonth, Span::AllTime},
    {Mode::SilhouetteShortMatch, Kind::SilhouetteShort, Span::Daily},
    {Mode::FClassOpen, Kind::FCalssOpen, Span::Weekly},
    {Mode::FClassOpenMatch700, Kind::FCalssOpenMatch700, Span::Daily},
    {Mode::FClassOpenMatch800, Kind::FCalssOpenMatch800, Span::Daily},
    {Mode::Benchrest500, Kind::Benchrest500, Span::Weekly},
    {Mode::Benchrest700, Kind::Benchrest700, Span::Weekly},
    {Mode::Benchrest1000, Kind::Benchrest1000, Span::Weekly},
    {Mode::Benchrest1600, Kind::Benchrest1600, Span::AllTime},
    {Mode::BenchrestMatch500, Kind::BenchrestMatch500, Span::Daily},
    {Mode::BenchrestMatch700, Kind::BenchrestMatch700, Span::Daily},
    {Mode::FClassOpen1200, Kind::FCalssOpenExtreme, Span::AllTime},
}};

// The number of scores asked for in one request. The panel may have fewer or more rows, and
// ShowScores stops at whichever runs out first.
constexpr int kRows = 11;
// These must equal the child names in the scene rows. The last three carry a suffix here, unlike
// the benchrest cells, and a name that is not found is skipped without notice.
constexpr const char* kMatchCells[] = {"Text1", "Text2",       "Text3",       "Text4",
                                       "Text5", "Text6Match1", "Text7Match2", "Text8Match3"};
constexpr const char* kBenchrestCells[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};

// Gives null both when the row has no child of that name and when the child carries no label, so
// callers need one test for the two cases.
ostov::Label* Cell(ostov::Object& row, const char* name) {
  ostov::Object* cell = row.Find(name);
  return cell != nullptr ? cell->GetComponent<ostov::Label>() : nullptr;
}

void SetCell(ostov::Object& row, const char* name, const std::string& text) {
  if (auto* label = Cell(row, name)) label->SetText(text);
}

void HideCell(ostov::Object& row, const char* name) {
  if (ostov::Object* cell = row.Find(name)) cell->SetActive(false);
}

// The array is taken by reference so that its length N is deduced, which lets the lists of eight
// and seven cells share this code.
template <size_t N>
void ClearRows(ostov::Object* panel, const char* const (&cells)[N]) {
  if (panel == nullptr) return;
  // Counting starts at 1 because child 0 holds the column heads, which must keep their text.
  for (int i = 1; i < panel->ChildCount(); ++i) {
    ostov::Object& row = panel->Child(i);
    for (const char* cell : cells) SetCell(row, cell, "");
    HideCell(row, "BnComment");
  }
}

// A score of an F-class board: series points times 100 plus the V count, shown "35.12".
std::string FClassScore(int64_t value) { return std::to_string(value / 100) + "." + std::to_string(value % 100); }

}  // namespace

// An empty result means the mode has no leaderboard; GetStatisticPlatform then falls back to an
// empty id and the all-time span.
std::optional<StatisticClient::Board> StatisticClient::BoardOf(TypeStatistic mode) {
  for (const Row& row : kBoards)
    if (row.mode == mode) return Board{row.kind, row.span};
  return std::nullopt;
}

// The reverse of BoardOf, comparing the id of each row's kind with the given one. If two kinds
// shared an id, the earlier row would win.
StatisticClient::TypeStatistic StatisticClient::ModeOfBoard(const std::string& boardId) {
  // Without this test an empty id would match the first kind whose own board id is empty.
  if (boardId.empty()) return Mode::None;
  for (const Row& row : kBoards)
    if (SniperGameBaseClient::GetLeaderBoardId(row.kind) == boardId) return row.mode;
  return Mode::None;
}

void StatisticClient::Start() {
  // The calendar's window is the parent of the picker, so the parent is what gets hidden, here and
  // in CancelDate.
  if (auto* picker = DatePanel.Get())
    if (ostov::Object* window = picker->GetObject().Parent()) window->SetActive(false);
  // A mode left in ShowStatistic overrides the StatisticMode the component was set up with; None
  // means no such request, and the component's own mode stands.
  if (ShowStatistic != Mode::None) StatisticMode = ShowStatistic;
  StartStatistics();
  // A scene with the common panel shows only that one and hides the other panels, the date
  // controls and the tabs. Without it the panels keep the state the scene gave them.
  if (auto* common = VerticalCommonMatch.Get()) {
    common->SetActive(true);
    for (auto* hidden :
         {DateSelector.Get(), VerticalMatch.Get(), Vertical.Get(), VerticalAchivement.Get(), VerticalBenchrest.Get()})
      if (hidden != nullptr) hidden->SetActive(false);
    if (auto* label = DateText.Get()) label->GetObject().SetActive(false);
    if (auto* toggle = VerticalCommonMatchToggle.Get()) {
      // The toggle's object is active while it is switched on and hidden straight after, so the
      // common tab ends up chosen but unseen.
      toggle->GetObject().SetActive(true);
      toggle->SetIsOn(true);
      toggle->GetObject().SetActive(false);
    }
    for (auto* toggle : {VerticalToggle.Get(), VerticalMatchToggle.Get(), VerticalMatch2Toggle.Get()})
      if (toggle != nullptr) toggle->GetObject().SetActive(false);
  }
}

void StatisticClient::OnDestroy() {
  // The request in ShowStatistic is dropped so that it does not carry over to a later opening. The
  // two room modes are the exception and leave it as it is.
  if (StatisticMode != Mode::Rooms && StatisticMode != Mode::ServerRoomInfo) ShowStatistic = Mode::None;
}

void StatisticClient::StartStatistics() {
  // Rows are blanked before the request because the answer comes through a callback, and
  // ShowScores writes only as many rows as there are scores. With 4 scores, children 1 to 4 are
  // filled and the rest stay blank from here.
  ClearRows(VerticalMatch.Get(), kMatchCells);
  ClearRows(VerticalBenchrest.Get(), kBenchrestCells);
  if (ostov::Object* common = VerticalCommonMatch.Get()) {
    for (int i = 1; i < common->ChildCount(); ++i) {
      ostov::Object& row = common->Child(i);
      if (ostov::Object* img = row.Find("Img")) {
        // The picture is cleared as well as hidden, so a row shown again does not bring back an
        // earlier image.
        if (auto* picture = img->GetComponent<ostov::UiImage>()) picture->Picture.clear();
        img->SetActive(false);
      }
      for (const char* cell : {"Text1", "Text2", "Text3"}) SetCell(row, cell, "");
    }
  }
  if (StatisticMode != Mode::Rooms && StatisticMode != Mode::ServerRoomInfo && StatisticMode != Mode::None)
    GetStatisticPlatform(false);
}

void StatisticClient::GetStatisticPlatform(bool isChampion) {
  // The heads are reached by position: child 1 is the shooter, child 2 the points, and child 3 is
  // hidden to match the third cell that ShowScores hides in its rows. Each position is checked
  // against the child count first.
  if (ostov::Object* common = VerticalCommonMatch.Get(); common != nullptr && common->ChildCount() > 0) {
    ostov::Object& header = common->Child(0);
    if (header.ChildCount() > 1)
      if (auto* label = header.Child(1).GetComponent<ostov::Label>()) label->SetText("Стрелок");
    if (header.ChildCount() > 2)
      if (auto* label = header.Child(2).GetComponent<ostov::Label>()) label->SetText("Очки");
    if (header.ChildCount() > 3) header.Child(3).SetActive(false);
  }
  // With isChampion set, the column heads are renamed and no scores are requested.
  if (isChampion) return;
  const auto board = BoardOf(StatisticMode);
  const std::string id = board ? SniperGameBaseClient::GetLeaderBoardId(board->Kind) : std::string();
  const Span span = board ? board->Span : Span::AllTime;
  // The callback keeps a handle instead of the bare pointer, so it can find out whether the screen
  // still exists when the scores arrive.
  const ostov::Handle<StatisticClient> self(this);
  // An exception thrown by the request itself ends as a warning in the log, and the screen stays
  // open with its blanked rows.
  try {
    ostov::GamesService::Shared().LoadScores(id, ostov::LeaderboardStart::PlayerCentered, kRows, span,
                                             [self](const ostov::LeaderboardData& data) {
                                               if (auto* screen = self.Get()) screen->ShowScores(data);
                                             });
  } catch (const std::exception& e) {
    ostov::Log::Warning("The board {} could not be asked for: {}", id, e.what());
  }
}

void StatisticClient::ShowScores(const ostov::LeaderboardData& board) {
  if (auto* title = BoardTitle.Get(); title != nullptr && board.Valid) title->SetText(board.Title);
  // A failed request and a board without scores are treated alike: the notice is shown. The title
  // changes only for a valid answer, so a failure leaves the old one.
  const bool none = !board.Valid || board.Scores.empty();
  if (auto* empty = EmptyText.Get()) empty->SetActive(none);
  // With no results the list's empty stripes and column heads would stand round the notice.
  if (auto* rows = VerticalCommonMatch.Get()) rows->SetActive(!none);
  if (none || !VerticalCommonMatch) return;
  // The kind of score is told from the board's title and not from StatisticMode. The search is
  // case-sensitive, and a title without this word gets the service's own formatted values.
  const bool fclass = board.Title.find("класс") != std::string::npos;
  std::vector<std::string> ids;
  ids.reserve(board.Scores.size());
  for (const auto& score : board.Scores) ids.push_back(score.UserId);
  // The scores are copied because the names arrive in a later callback, when the board passed in
  // here may no longer exist. The shared pointer lets copies of that callback use one list.
  const auto scores = std::make_shared<std::vector<ostov::LeaderboardScore>>(board.Scores);
  const ostov::Handle<StatisticClient> self(this);
  ostov::GamesService::Shared().LoadUsers(ids, [self, scores, fclass](const std::vector<ostov::UserProfile>& users) {
    auto* screen = self.Get();
    ostov::Object* common = screen != nullptr ? screen->VerticalCommonMatch.Get() : nullptr;
    if (common == nullptr) return;
    // Child 0 is the heading, so score 0 goes to child 1. The loop ends at the last row or the
    // last score, whichever comes first.
    for (int i = 1; i < common->ChildCount() && i <= static_cast<int>(scores->size()); ++i) {
      const ostov::LeaderboardScore& score = (*scores)[static_cast<size_t>(i - 1)];
      std::string name = "Неизвестно";
      // Names are matched by user id and not by position, so the profiles may come in another
      // order or be incomplete. A player without a profile keeps the placeholder name.
      for (const auto& user : users)
        if (user.Id == score.UserId) {
          name = user.UserName;
          break;
        }
      ostov::Object& row = common->Child(i);
      SetCell(row, "Text1", std::to_string(score.Rank) + ". " + name);
      SetCell(row, "Text2", fclass ? FClassScore(score.Value) : score.FormattedValue);
      HideCell(row, "Text3");
    }
  });
}

bool StatisticClient::IsOn(const ostov::Handle<ostov::Toggle>& toggle) const {
  const auto* t = toggle.Get();
  return t != nullptr && t->IsOn();
}

// Shows the given panel and hides the others of these four. An empty handle equals none of them,
// so all four are hidden. VerticalAchivement is not handled here.
void StatisticClient::ShowOnly(const ostov::Handle<ostov::Object>& panel) {
  for (auto* each : {VerticalCommonMatch.Get(), Vertical.Get(), VerticalMatch.Get(), VerticalBenchrest.Get()})
    if (each != nullptr) each->SetActive(each == panel.Get());
}

void StatisticClient::EnableDate() {
  if (auto* picker = DatePanel.Get())
    if (ostov::Object* window = picker->GetObject().Parent()) window->SetActive(true);
}

void StatisticClient::SelectDate() {
  // Closes the calendar first, then clears the rows and asks for the scores again.
  CancelDate();
  StartStatistics();
}

void StatisticClient::CancelDate() {
  if (auto* picker = DatePanel.Get())
    if (ostov::Object* window = picker->GetObject().Parent()) window->SetActive(false);
}

void StatisticClient::BattleClick() {
  // Nothing happens while the tab's toggle is off, so a call made for a tab being left does not
  // bring its panel back. The other tab handlers start with the same test.
  if (!IsOn(VerticalToggle)) return;
  ShowOnly(Vertical);
  if (auto* label = DateText.Get()) label->GetObject().SetActive(true);
}

void StatisticClient::MatchClick() {
  if (!IsOn(VerticalMatchToggle)) return;
  const int mode = static_cast<int>(StatisticMode);
  // Relies on the numeric order of the enum: benchrest modes must lie between these two values. A
  // benchrest mode added outside that range would open VerticalMatch instead.
  const bool benchrest =
      mode >= static_cast<int>(Mode::Benchrest500) && mode <= static_cast<int>(Mode::BenchrestMatch700);
  ShowOnly(benchrest ? VerticalBenchrest : VerticalMatch);
  if (auto* label = DateText.Get()) label->GetObject().SetActive(true);
  if (auto* selector = DateSelector.Get()) selector->SetActive(true);
  CancelDate();
}

void StatisticClient::MatchClick2() {
  if (!IsOn(VerticalMatch2Toggle)) return;
  // Unlike MatchClick, this tab opens the same panel whatever the mode is.
  ShowOnly(VerticalMatch);
  if (auto* label = DateText.Get()) label->GetObject().SetActive(true);
  if (auto* selector = DateSelector.Get()) selector->SetActive(true);
  CancelDate();
}

void StatisticClient::CommonMatchClick() {
  if (!IsOn(VerticalCommonMatchToggle)) return;
  ShowOnly(VerticalCommonMatch);
  if (auto* label = DateText.Get()) label->GetObject().SetActive(true);
  // The common list has no use for the date selector, so it is hidden here, while the two match
  // tabs show it.
  if (auto* selector = DateSelector.Get()) selector->SetActive(false);
  CancelDate();
}

// Opens the service's own leaderboard view with the id from GetHelmet, whatever StatisticMode is.
void StatisticClient::Best() { ostov::GamesService::Shared().ShowLeaderboard(SniperGameBaseClient::GetHelmet()); }

void StatisticClient::ShowError(const std::string& mess) {
  // An empty message means there is nothing to report, so no window is opened.
  if (mess.empty()) return;
  SniperWindwosMessage::Show({.Resource = "Messages/MessageOk",
                              .Caption = "Ошибка",
                              .Content = mess,
                              .OkText = LocalizationManager::Instance().LocalizationCollection().String18()},
                             SniperWindwosMessage::InSceneOf(*this));
}

// Gives the modes the names by which the registry knows them. Names and values are paired by hand,
// so a new mode needs an entry here and, if it has a board, a row in kBoards.
void StatisticClient::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<TypeStatistic>({{"Game", Mode::Game},
                                   {"Rooms", Mode::Rooms},
                                   {"ServerRoomInfo", Mode::ServerRoomInfo},
                                   {"SnipingMatch", Mode::SnipingMatch},
                                   {"SilhouetteLong", Mode::SilhouetteLong},
                                   {"SilhouetteLongMatch", Mode::SilhouetteLongMatch},
                                   {"SilhouetteShort", Mode::SilhouetteShort},
                                   {"SilhouetteShortMatch", Mode::SilhouetteShortMatch},
                                   {"Acchivement", Mode::Acchivement},
                                   {"None", Mode::None},
                                   {"FClassOpen", Mode::FClassOpen},
                                   {"FClassOpenMatch700", Mode::FClassOpenMatch700},
                                   {"FClassOpenMatch800", Mode::FClassOpenMatch800},
                                   {"FClassOpenMatch900", Mode::FClassOpenMatch900},
                                   {"Benchrest500", Mode::Benchrest500},
                                   {"Benchrest700", Mode::Benchrest700},
                                   {"Benchrest1000", Mode::Benchrest1000},
                                   {"Benchrest1600", Mode::Benchrest1600},
                                   {"BenchrestMatch500", Mode::BenchrestMatch500},
                                   {"BenchrestMatch700", Mode::BenchrestMatch700},
                                   {"FClassOpen1200", Mode::FClassOpen1200}});
}

OSTOV_DESCRIBE(StatisticClient) {
  using S = StatisticClient;
  // ShowStatistic is not among the registered fields, so it has to be set from code, unlike
  // StatisticMode.
  type.Field("StatisticMode", &S::StatisticMode)
      .Field("VerticalCommonMatch", &S::VerticalCommonMatch)
      .Field("Vertical", &S::Vertical)
      .Field("VerticalMatch", &S::VerticalMatch)
      .Field("VerticalBenchrest", &S::VerticalBenchrest)
      .Field("VerticalAchivement", &S::VerticalAchivement)
      .Field("VerticalToggle", &S::VerticalToggle)
      .Field("VerticalMatchToggle", &S::VerticalMatchToggle)
      .Field("VerticalMatch2Toggle", &S::VerticalMatch2Toggle)
      .Field("VerticalCommonMatchToggle", &S::VerticalCommonMatchToggle)
      .Field("DateText", &S::DateText)
      .Field("DateSelector", &S::DateSelector)
      .Field("DatePanel", &S::DatePanel)
      .Field("BoardTitle", &S::BoardTitle)
      .Field("EmptyText", &S::EmptyText);
  type.Method("EnableDate", &S::EnableDate)
      .Method("SelectDate", &S::SelectDate)
      .Method("CancelDate", &S::CancelDate)
      .Method("BattleClick", &S::BattleClick)
      .Method("MatchClick", &S::MatchClick)
      .Method("MatchClick2", &S::MatchClick2)
      .Method("CommonMatchClick", &S::CommonMatchClick)
      .Method("Best", &S::Best);
}

}  // namespace talvorek
