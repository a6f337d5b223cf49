/*
 * Runs the operation-selection screen: a tile switched on plays its preview and becomes what the
 * start button launches. The small per-tile handlers funnel into Motor, which looks the operation
 * up in kChoices, remembers its action and hands its director to StartMotor. CleclLevel later
 * passes the remembered action to Click, which starts the Launch routine once. Start sets up
 * shared game state, then the locks or the prize money, then replays the tile that is already on.
 * It also handles the request for a rating after a game, which leads either to the in-app review
 * or to the store page.
 */
#include "menus/select_operation.h"

#include <array>
#include <optional>

#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "engine/animation/director.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/store_page.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/statistic_client.h"
#include "menus/voite_counter.h"

namespace talvorek {

namespace {

using Op = SelectOperationScript::TypeDirector;
using Act = SelectOperationScript::ClickDirection;
using DirectorField = ostov::Handle<ostov::Director> SelectOperationScript::*;
using ToggleField = ostov::Handle<ostov::Toggle> SelectOperationScript::*;

constexpr const char* RatePrompt =
    "Спасибо за интерес к игре! Не хотите поставить оценку, оставить отзыв? Информативный отзыв поможет улучшить "
    "игру и будет способствовать ее развитию!";

// What choosing an operation plays and what its start button will launch.
struct Choice {
  // The fields are pointers to members, so one constant table serves whichever screen instance
  // applies them with this->*.
  Op Operation;
  ToggleField Toggle;
  DirectorField Director;  // RandomNetworkFlagCapure picks between two
  Act Action;
};

using S = SelectOperationScript;
// Row order matters only to ChooseTheTileThatIsOn, which takes the first tile that is on.
// Operations may share a director: SilhouetteLong and SilhouetteShort both play FabriqDirector,
// yet launch different actions.
constexpr std::array<Choice, 28> kChoices = {{
    {Op::Fabriq, &S::FabriqToggle, &S::FabriqDirector, Act::OilFactory},
    {Op::FabriqNetwork, &S::FabriqNetworkToggle, &S::FabriqNetworkDirector, Act::OilFactoryNetworkSelectWeapon},
    {Op::Berkino, &S::BerkinoLevelToggle, &S::BerkinoLevelDirector, Act::BerkinoLevel},
    {Op::BerkinoBoler, &S::BerkinoBoilerLevelToggle, &S::BerkinoBoilerDirector, Act::BerkinoBoilerLevel},
    {Op::RandomNetworkFlagCapure, &S::RandomNetworkToggle, &S::BerkinoDirector, Act::RandomNetworkFlagCapure},
    {Op::FabriqNext, &S::FabriqNextToggle, &S::FabriqNextDirector, Act::OilFactoryNext},
    {Op::FabriqNext2, &S::FabriqNext2Toggle, &S::FabriqNext2Director, Act::OilFactoryNext2},
    {Op::BerkinoBlockPost, &S::BerkinoBlockPostLevelToggle, &S::BerkinoBlockPostDirector, Act::BerkinoBlockPostLevel},
    {Op::RandomNetworkPreventFlagCapure, &S::RandomNetworkPreventCaptureToggle, &S::BerkinoLevelDirector,
     Act::RandomNetworkPreventFlagCapure},
    {Op::Tournament, &S::TournamentToggle, &S::TournamentDirector, Act::Tournament},
    {Op::SilhouetteLong, &S::SilhouetteLongToggle, &S::FabriqDirector, Act::SilhouetteLong},
    {Op::SilhouetteShort, &S::SilhouetteShortToggle, &S::FabriqDirector, Act::SilhouetteShort},
    {Op::SilhouetteLongMonth, &S::SilhouetteLongMonthToggle, &S::FabriqNextDirector, Act::SilhouetteLongMonth},
    {Op::SilhouetteShortMonth, &S::SilhouetteShortMonthToggle, &S::FabriqNextDirector, Act::SilhouetteShortMonth},
    {Op::FClassTrening, &S::FClassTreningToggle, &S::FClassDirector, Act::FClassTrening},
    {Op::FClassOpen, &S::FClassOpenToggle, &S::FClassDirector, Act::FClassOpen},
    {Op::FClassOpenMatch700, &S::FClassOpen700Toggle, &S::FClassDirector, Act::FClassOpen_Match700},
    {Op::FClassOpenMatch800, &S::FClassOpen800Toggle, &S::FClassDirector, Act::FClassOpen_Match800},
    {Op::BerkinoBlockPost2, &S::BerkinoBlockPostLevel2Toggle, &S::BerkinoLevelDirector, Act::BerkinoBlockPostLevel2},
    {Op::Benchrest500, &S::Becnhrest500Toggle, &S::BenchrestDirector, Act::Benchrest500},
    {Op::Benchrest700, &S::Becnhrest700Toggle, &S::BenchrestDirector, Act::Benchrest700},
    {Op::Benchrest1000, &S::Becnhrest1000Toggle, &S::BenchrestDirector, Act::Benchrest1000},
    {Op::Benchrest1600, &S::Becnhrest1600Toggle, &S::BenchrestDirector, Act::Benchrest1600},
    {Op::BenchrestMatch500, &S::BecnhrestMatch500Toggle, &S::BenchrestDirector, Act::BenchrestMatch500},
    {Op::BenchrestMatch700, &S::BecnhrestMatch700Toggle, &S::BenchrestDirector, Act::BenchrestMatch700},
    {Op::FClassOpen1200, &S::FClassOpen1200Toggle, &S::FClassDirector, Act::FClassOpen1200},
    {Op::PracticeShoting1, &S::PracticeShoting1Toggle, &S::TournamentDirector, Act::PracticeShoting1},
    {Op::PracticeShoting2, &S::PracticeShoting2Toggle, &S::TournamentDirector, Act::PracticeShoting2},
}};

// Null means the operation has no row; Motor then records it in clickType and leaves the preview
// and the chosen action alone.
const Choice* ChoiceOf(Op operation) {
  for (const Choice& c : kChoices)
    if (c.Operation == operation) return &c;
  return nullptr;
}

}  // namespace

void SelectOperationScript::Start() {
  // Clears what ShowStatisticGame may have left in this static on an earlier visit.
  StatisticClient::ShowStatistic = StatisticClient::TypeStatistic::None;
  GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
  if (IsRealToggle) {
    LevelsPrefs levels;
    levels.Load();
    if (IsTournament) {
      // Prize money is only decoration here: a standard exception is logged, and the screen still
      // goes on to choose its tile.
      try {
        SceneHelper::EnableNotificationOneTime();
        const int gold = GoldPrefs().Load();
        if (auto* text = GoldText.Get()) text->SetText("Призовые: " + std::to_string(gold));
      } catch (const std::exception& e) {
        ostov::Log::Warning("The prize money could not be shown: {}", e.what());
      }
    } else {
      ApplyCampaignLocks();
    }
    // Comes after the locks and the prize text, since it fires the tile's own handlers, which
    // should find the screen already set up.
    ChooseTheTileThatIsOn();
  }
  VerifyVoiteAfterGame();
  SceneHelper::ShowErrorLoadBrenvarScene();
}

// Opens the campaign tiles according to the levels recorded as finished. Each chain asks for all
// its earlier levels, not just the last: with Kelmor2 done but Kelmor1 not,
// BerkinoBlockPostLevelToggle stays locked.
void SelectOperationScript::ApplyCampaignLocks() {
  LevelsPrefs prefs;
  prefs.Load();
  // A missing key and a stored 0 both count as not done; contains is tested first because at would
  // throw on a missing key.
  const auto done = [&prefs](const char* key) { return prefs.Levels.contains(key) && prefs.Levels.at(key) != 0; };
  const auto lock = [](const ostov::Handle<ostov::Toggle>& toggle, bool open) {
    if (auto* t = toggle.Get()) t->SetInteractable(open);
  };
  lock(FabriqNextToggle, done("Kelmor0"));
  lock(FabriqNext2Toggle, done("Kelmor0") && done("Kelmor12"));
  lock(BerkinoBoilerLevelToggle, done("Kelmor1"));
  lock(BerkinoBlockPostLevelToggle, done("Kelmor1") && done("Kelmor2"));
  lock(BerkinoBlockPostLevel2Toggle, done("Kelmor1") && done("Kelmor2") && done("Kelmor3"));
}

void SelectOperationScript::ChooseTheTileThatIsOn() {
  // The screen opens with its first entry on, so that its start button launches what is shown.
  for (const Choice& c : kChoices)
    if (ostov::Toggle* toggle = (this->*(c.Toggle)).Get(); toggle != nullptr && toggle->IsOn()) {
      // As if it had been tapped: the preview plays and the description panel fills.
      toggle->OnValueChanged.Invoke(true);
      return;
    }
}

// Serves both directions of a toggle, telling them apart by reading the toggle's state rather than
// by an argument. Switching on records the action and starts the preview. Switching off stops the
// preview but keeps thenSelectOperationClick and _isChosen, so CleclLevel still launches the last
// operation that was switched on.
void SelectOperationScript::Motor(int operation) {
  const auto op = static_cast<Op>(operation);
  clickType = op;
  const Choice* choice = ChoiceOf(op);
  // An operation without a row ends here, before any preview is touched.
  if (choice == nullptr) return;
  const ostov::Toggle* toggle = (this->*(choice->Toggle)).Get();
  if (toggle == nullptr || !toggle->IsOn()) {
    // The network map keeps its preview when its toggle goes off.
    if (op != Op::FabriqNetwork) StopMotor();
    return;
  }
  thenSelectOperationClick = choice->Action;
  _isChosen = true;
  DirectorField director = choice->Director;
  // A draw of 1 swaps in Berkino2Director; otherwise the table's BerkinoDirector plays. The action
  // to launch is the same either way.
  if (op == Op::RandomNetworkFlagCapure && ostov::Random::Shared().Range(0, 2) == 1)
    director = &SelectOperationScript::Berkino2Director;
  StartMotor(this->*director);
}

void SelectOperationScript::RandomNetworkFlagCapureBattle() {
  Motor(static_cast<int>(Op::RandomNetworkFlagCapure));
  // The rooms' figures beside the tile follow it: asked for while it is on.
  auto* rooms = GetObject().GetComponent<StatisticClient>();
  // The tile works without the figures: when no StatisticClient sits on this object, only the
  // preview is affected.
  if (rooms == nullptr) return;
  const ostov::Toggle* toggle = RandomNetworkToggle.Get();
  if (toggle != nullptr && toggle->IsOn())
    rooms->StartGetRoomStatistics();
  else
    rooms->StopGetRoomStatistics();
}
void SelectOperationScript::RandomNetworPreventFlagCapurekBattle() {
  Motor(static_cast<int>(Op::RandomNetworkPreventFlagCapure));
}
void SelectOperationScript::Match() { Motor(static_cast<int>(Op::Tournament)); }
void SelectOperationScript::SilhouetteLong() { Motor(static_cast<int>(Op::SilhouetteLong)); }
void SelectOperationScript::SilhouetteShort() { Motor(static_cast<int>(Op::SilhouetteShort)); }
void SelectOperationScript::SilhouetteLongMonth() { Motor(static_cast<int>(Op::SilhouetteLongMonth)); }
void SelectOperationScript::SilhouetteShortMonth() { Motor(static_cast<int>(Op::SilhouetteShortMonth)); }
void SelectOperationScript::FClassTrening() { Motor(static_cast<int>(Op::FClassTrening)); }
void SelectOperationScript::FClassOpen() { Motor(static_cast<int>(Op::FClassOpen)); }
void SelectOperationScript::FClassOpen700() { Motor(static_cast<int>(Op::FClassOpenMatch700)); }
void SelectOperationScript::FClassOpen800() { Motor(static_cast<int>(Op::FClassOpenMatch800)); }
void SelectOperationScript::FClassOpen900() { clickType = Op::FClassOpenMatch900; }
void SelectOperationScript::Benchrest500() { Motor(static_cast<int>(Op::Benchrest500)); }
void SelectOperationScript::Benchrest700() { Motor(static_cast<int>(Op::Benchrest700)); }
void SelectOperationScript::Benchrest1000() { Motor(static_cast<int>(Op::Benchrest1000)); }
void SelectOperationScript::Benchrest1600() { Motor(static_cast<int>(Op::Benchrest1600)); }
void SelectOperationScript::BenchrestMatch500() { Motor(static_cast<int>(Op::BenchrestMatch500)); }
void SelectOperationScript::BenchrestMatch700() { Motor(static_cast<int>(Op::BenchrestMatch700)); }
void SelectOperationScript::FClassOpen1200() { Motor(static_cast<int>(Op::FClassOpen1200)); }
void SelectOperationScript::PracticeShoting1() { Motor(static_cast<int>(Op::PracticeShoting1)); }
void SelectOperationScript::PracticeShoting2() { Motor(static_cast<int>(Op::PracticeShoting2)); }

// Replaces the running preview with the given one. With an empty handle the old preview is still
// stopped and nothing takes its place.
void SelectOperationScript::StartMotor(const ostov::Handle<ostov::Director>& director) {
  // Has to come first: it works on CurrentDirector, and it hides the director's object. When two
  // tiles share a director, this rewinds and hides it, and the lines below show it and play it
  // again from the start.
  StopMotor();
  auto* d = director.Get();
  if (d == nullptr) return;
  if (!d->GetObject().ActiveSelf()) d->GetObject().SetActive(true);
  if (!d->IsPlaying()) {
    d->Play();
    CurrentDirector = director;
  }
}

// Does nothing when no preview is recorded in CurrentDirector, so it can be called repeatedly; in
// that case the camera and the videos are left as they are too.
void SelectOperationScript::StopMotor() {
  auto* d = CurrentDirector.Get();
  if (d == nullptr) return;
  // The preview rests on its first frame, hidden, until it is chosen again.
  d->InitialTime = 0;
  d->SetTime(0);
  d->Stop();
  // Applies the pose at time 0 while the object is still active; hiding it first would leave that
  // to a disabled object.
  d->Evaluate();
  d->GetObject().SetActive(false);
  CurrentDirector = {};
  if (auto* camera = Camera.Get()) camera->SetActive(false);
  for (auto* video : {Video0.Get(), Video1.Get(), Video2.Get(), Video3.Get()})
    if (video != nullptr) video->SetActive(false);
}

void SelectOperationScript::CleclLevel() {
  // Until Motor has recorded a choice, thenSelectOperationClick means nothing, so the press is
  // ignored.
  if (_isChosen) Click(static_cast<int>(thenSelectOperationClick));
}

// Launches the direction kept in GameSettings instead of this screen's own choice, so it does not
// depend on _isChosen.
void SelectOperationScript::ClickAfterSelectAmmo() { Click(GameSettings::ClickDirection); }

void SelectOperationScript::ShowStatisticGame() {
  // Set before the scene is loaded, so that the statistics scene can already read which figures
  // are wanted.
  StatisticClient::ShowStatistic = StatisticClient::TypeStatistic::Game;
  SceneHelper::LoadLevel("GlobalStatistic", false);
}

void SelectOperationScript::BundleEventManager_NotEnoughDiskSpace() { NotEnoughDiskSpaceMessageWindow(); }

// Only informs the player: the button's callback is empty, and closing the message retries
// nothing.
void SelectOperationScript::NotEnoughDiskSpaceMessageWindow() {
  SniperWindwosMessage::ShowОк(
      "Ошибка загрузки компонента", "Не хватает памяти для загрузки компонента игры!", [] {},
      SniperWindwosMessage::InSceneOf(*this));
}

void SelectOperationScript::Click(int clickDirection) {
  // A second press while the first launch waits for the internet check or for the scene switch
  // would launch twice.
  if (_launching) return;
  // Raised before the routine starts, because Click returns while Launch may still be waiting.
  _launching = true;
  StartRoutine(Launch(static_cast<ClickDirection>(clickDirection)));
}

// Runs its body once for each time the flag is raised, and decides whether this is a moment to ask
// for a rating. A player who has already voted is neither asked nor counted any further.
void SelectOperationScript::VerifyVoiteAfterGame() {
  if (!VoiteCounter::IsVerifyVoiteAfterGame) return;
  // Lowered before the early return below, so that coming back to this screen without a new game
  // does not count again.
  VoiteCounter::IsVerifyVoiteAfterGame = false;
  VoiteCounter counter;
  if (counter.IsVoite()) return;
  const int attempt = counter.VoiteCounterLoad();
  // Without a store page both answers of the prompt lead nowhere (the in-app dialog falls back on
  // the page), so the player is not asked; the count goes on for a build that has one.
  const bool asked = attempt == 4 || attempt == 10 || attempt == 30 || attempt == 90;
  if (asked && !VoiteCounter::StorePageAddress.empty()) MessageWindowForVoite(attempt);
  // Happens after the attempt was read and whether or not the prompt appeared. With a loaded count
  // of 4 the prompt is shown, and the increment moves the count past 4 so that the next game does
  // not ask again.
  counter.VoiteCounterIncrement();
}

// Shows at most one rating window at a time: _isMessVoite is raised here and lowered by either
// answer. Accepting records the vote at once, before the review or store page opens, so the player
// counts as having voted even if no review follows.
void SelectOperationScript::MessageWindowForVoite(int attempt) {
  if (_isMessVoite) return;
  _isMessVoite = true;
  // The callbacks run later, when the screen may be gone, so they hold a handle and check it
  // instead of capturing this.
  const ostov::Handle<SelectOperationScript> self(this);
  SniperWindwosMessage::ShowYesCancel(
      LocalizationManager::Instance().LocalizationCollection().String3(), RatePrompt,
      [self, attempt] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        screen->_isMessVoite = false;
        VoiteCounter().Voite(1);
        // Of the counts that prompt, 4 and 10 try the in-app review, while 30 and 90 go straight
        // to the store page.
        if (attempt >= 30) {
          VoiteCounter::OpenStorePage();
        } else {
          screen->StartRoutine(screen->requireRate());
        }
      },
      [self] {
        // These calls do not touch the screen, so they run even if it has been destroyed; only the
        // flag needs the handle check.
        SceneHelper::UnsetSurpriceAttack();
        SceneHelper::DisableNotificationVerify();
        if (auto* screen = self.Get()) screen->_isMessVoite = false;
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/MessageBig", 24);
}

// Asks for the review in two steps, request then launch, and waits for each callback by polling a
// flag. There is no time limit: a callback that never arrives leaves the routine waiting.
ostov::Routine SelectOperationScript::requireRate() {
  // Held by shared_ptr because the callback may arrive after the routine has been dropped; its own
  // copy keeps the storage alive. The optional tells "no answer yet" from an answer that carries
  // an error.
  auto info = std::make_shared<std::optional<ostov::ReviewInfo>>();
  ostov::ReviewService::Shared().RequestReviewInfo([info](const ostov::ReviewInfo& answer) { *info = answer; });
  auto requested = [info] { return info->has_value(); };
  co_await ostov::WaitUntil(requested);
  // Without review information the dialog cannot be launched, so the player is taken to the store
  // page instead.
  if (!(*info)->Error.empty()) {
    VoiteCounter::OpenStorePage();
    co_return;
  }
  auto launched = std::make_shared<bool>(false);
  // The double dereference goes through the shared_ptr and then the optional, which the wait above
  // has filled. The result text is ignored, so a failed launch ends the wait just as a successful
  // one does.
  ostov::ReviewService::Shared().LaunchReview(**info, [launched](const std::string&) { *launched = true; });
  auto done = [launched] { return *launched; };
  co_await ostov::WaitUntil(done);
}

// The fire-and-forget form of requireRate: it waits for nothing, and an error in the request ends
// it silently, without opening the store page.
void SelectOperationScript::RequestReview() {
  ostov::ReviewService::Shared().RequestReviewInfo([](const ostov::ReviewInfo& info) {
    if (info.Error.empty()) ostov::ReviewService::Shared().LaunchReview(info, [](const std::string&) {});
  });
}

OSTOV_DESCRIBE(SelectOperationScript) {
  // Registers the toggles, directors and panels the screen works with. Running state such as
  // clickType, CurrentDirector and thenSelectOperationClick is left out, since Motor and
  // StartMotor set it. A new tile needs its toggle here as well as a row in kChoices.
  type.Field("IsRealToggle", &S::IsRealToggle)
      .Field("IsTournament", &S::IsTournament)
      .Field("GoldText", &S::GoldText)
      .Field("Video0", &S::Video0)
      .Field("Video1", &S::Video1)
      .Field("Video2", &S::Video2)
      .Field("Video3", &S::Video3)
      .Field("RandomNetworkToggle", &S::RandomNetworkToggle)
      .Field("RandomNetworkPreventCaptureToggle", &S::RandomNetworkPreventCaptureToggle)
      .Field("FabriqToggle", &S::FabriqToggle)
      .Field("FabriqNextToggle", &S::FabriqNextToggle)
      .Field("FabriqNext2Toggle", &S::FabriqNext2Toggle)
      .Field("BerkinoToggle", &S::BerkinoToggle)
      .Field("FabriqNetworkToggle", &S::FabriqNetworkToggle)
      .Field("BerkinoLevelToggle", &S::BerkinoLevelToggle)
      .Field("Berkino2Toggle", &S::Berkino2Toggle)
      .Field("BerkinoBoilerLevelToggle", &S::BerkinoBoilerLevelToggle)
      .Field("BerkinoBlockPostLevelToggle", &S::BerkinoBlockPostLevelToggle)
      .Field("BerkinoBlockPostLevel2Toggle", &S::BerkinoBlockPostLevel2Toggle)
      .Field("TournamentToggle", &S::TournamentToggle)
      .Field("FClassTreningToggle", &S::FClassTreningToggle)
      .Field("FClassOpenToggle", &S::FClassOpenToggle)
      .Field("FClassOpen700Toggle", &S::FClassOpen700Toggle)
      .Field("FClassOpen800Toggle", &S::FClassOpen800Toggle)
      .Field("FClassOpen1200Toggle", &S::FClassOpen1200Toggle)
      .Field("Becnhrest500Toggle", &S::Becnhrest500Toggle)
      .Field("Becnhrest700Toggle", &S::Becnhrest700Toggle)
      .Field("Becnhrest1000Toggle", &S::Becnhrest1000Toggle)
      .Field("Becnhrest1600Toggle", &S::Becnhrest1600Toggle)
      .Field("BecnhrestMatch500Toggle", &S::BecnhrestMatch500Toggle)
      .Field("BecnhrestMatch700Toggle", &S::BecnhrestMatch700Toggle)
      .Field("PracticeShoting1Toggle", &S::PracticeShoting1Toggle)
      .Field("PracticeShoting2Toggle", &S::PracticeShoting2Toggle)
      .Field("SilhouetteLongToggle", &S::SilhouetteLongToggle)
      .Field("SilhouetteShortToggle", &S::SilhouetteShortToggle)
      .Field("SilhouetteLongMonthToggle", &S::SilhouetteLongMonthToggle)
      .Field("SilhouetteShortMonthToggle", &S::SilhouetteShortMonthToggle)
      .Field("BerkinoLevelDirector", &S::BerkinoLevelDirector)
      .Field("BerkinoDirector", &S::BerkinoDirector)
      .Field("FabriqDirector", &S::FabriqDirector)
      .Field("FabriqNextDirector", &S::FabriqNextDirector)
      .Field("FabriqNext2Director", &S::FabriqNext2Director)
      .Field("FabriqNetworkDirector", &S::FabriqNetworkDirector)
      .Field("Berkino2Director", &S::Berkino2Director)
      .Field("BerkinoBoilerDirector", &S::BerkinoBoilerDirector)
      .Field("BerkinoBlockPostDirector", &S::BerkinoBlockPostDirector)
      .Field("TournamentDirector", &S::TournamentDirector)
      .Field("FClassDirector", &S::FClassDirector)
      .Field("BenchrestDirector", &S::BenchrestDirector)
      .Field("Camera", &S::Camera);
  // These names repeat the members' spelling exactly, odd ones included, so renaming a handler
  // means checking whatever refers to it by its registered name. Click is not among them: launches
  // by name go through CleclLevel or ClickAfterSelectAmmo.
  type.Method("Motor", &S::Motor)
      .Method("RandomNetworkFlagCapureBattle", &S::RandomNetworkFlagCapureBattle)
      .Method("RandomNetworPreventFlagCapurekBattle", &S::RandomNetworPreventFlagCapurekBattle)
      .Method("Match", &S::Match)
      .Method("SilhouetteLong", &S::SilhouetteLong)
      .Method("SilhouetteShort", &S::SilhouetteShort)
      .Method("SilhouetteLongMonth", &S::SilhouetteLongMonth)
      .Method("SilhouetteShortMonth", &S::SilhouetteShortMonth)
      .Method("FClassTrening", &S::FClassTrening)
      .Method("FClassOpen", &S::FClassOpen)
      .Method("FClassOpen700", &S::FClassOpen700)
      .Method("FClassOpen800", &S::FClassOpen800)
      .Method("FClassOpen900", &S::FClassOpen900)
      .Method("Benchrest500", &S::Benchrest500)
      .Method("Benchrest700", &S::Benchrest700)
      .Method("Benchrest1000", &S::Benchrest1000)
      .Method("Benchrest1600", &S::Benchrest1600)
      .Method("BenchrestMatch500", &S::BenchrestMatch500)
      .Method("BenchrestMatch700", &S::BenchrestMatch700)
      .Method("FClassOpen1200", &S::FClassOpen1200)
      .Method("PracticeShoting1", &S::PracticeShoting1)
      .Method("PracticeShoting2", &S::PracticeShoting2)
      .Method("CleclLevel", &S::CleclLevel)
      .Method("ClickAfterSelectAmmo", &S::ClickAfterSelectAmmo)
      .Method("ShowStatisticGame", &S::ShowStatisticGame)
      .Method("BundleEventManager_NotEnoughDiskSpace", &S::BundleEventManager_NotEnoughDiskSpace);
}

}  // namespace talvorek
