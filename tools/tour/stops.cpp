#include "tour/stops.h"

#include <array>

#include <fmt/format.h>

namespace talvorek::tour {

namespace {

// The progress record with the lesson and every operation done, so that every operation is
// open; `history` is the stored stage (0 = the first) at field `field`.
std::string Progress(int field = -1, int history = 0) {
  std::array<int, 19> values{1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0};
  if (field >= 0) values[static_cast<size_t>(field)] = history;
  std::string text;
  for (const int v : values) text += std::to_string(v) + ";";
  return fmt::format("set-pref LevelsSettings \"{}\"\n", text);
}

// The shooting screen as it comes, then through the sight: the scope button raises it.
std::string WideAndScope(const std::string& prefix) {
  return fmt::format(
      "wait 1.5\nscreenshot {0}-wide.png\n"
      "key E\nwait 2.5\nscreenshot {0}-scope.png\n",
      prefix);
}

// The sight turned up to its highest power: the target at its distance as a marksman sees it.
std::string FullPower(const std::string& prefix) {
  return fmt::format("hold ZoomCorrect 0 -1200 4\nwait 1.5\nscreenshot {0}-scope-full.png\n", prefix);
}

const char* kToMatches =
    "wait-scene Main\n"
    "tap Tournaments\n"
    "wait-scene TournamentSelect\n";

std::vector<Stop> Screens() {
  std::vector<Stop> stops;
  stops.push_back({"menu", std::string("set-pref TournamentExp 2600\n") +
                               "wait-scene Main\nwait 1\nscreenshot menu-main.png\n"
                               "tap Campaign\n"
                               "wait-text \"Боец, готов ли ты пройти обучение\"\n"
                               "screenshot menu-lesson-offer.png\n"
                               "tap Cancel\nwait 0.3\n"
                               "tap Campaign\nwait-scene CampaignSelect\ntap Berkino\nwait 1\n"
                               "screenshot menu-campaign.png\n"
                               "tap Main\nwait-scene Main\n"
                               "tap Tournaments\nwait-scene TournamentSelect\ntap Benchrest500\nwait 1\n"
                               "screenshot menu-matches.png\n"
                               "tap Shop\nwait-text \"Призовой магазин\"\n"
                               "screenshot menu-prize-shop.png\n"
                               "tap orsis6.5х47Lapua\n"
                               "wait-text \"Действительно хотите потратить призовые на покупку?\"\n"
                               "screenshot menu-prize-shop-confirm.png\n"
                               "tap Cancel\nwait 0.3\ntap CloseShop\nwait 0.3\n"
                               "key Escape\nwait-scene Main\n"
                               "tap Practice\nwait-scene TreningSelect\ntap PracticeShoting2\nwait 1\n"
                               "screenshot menu-practice.png\n"
                               "tap Main\nwait-scene Main\n"
                               "tap Investigate\nwait-scene WeaponTable\nwait 1\n"
                               "screenshot menu-research.png\n"
                               "tap \"ВСС (Винторез)\"\n"
                               "wait-text \"ВСС (Винторез)(не исследовано)\"\n"
                               "screenshot menu-research-rifle.png\n"
                               "tap Ok\nwait 0.5\ntap Main\nwait-scene Main\n"
                               "tap Settings\nwait-scene Settings\nwait 0.5\n"
                               "screenshot menu-settings.png\n"
                               "key Escape\nwait-scene Main\n"
                               "tap Result\nwait-scene GlobalStatistic\nwait-text \"Открытый тир\"\n"
                               "screenshot menu-leaderboard.png\n"
                               "key Escape\nwait-scene Main\n"
                               "tap About\nwait-scene AboutGame\nwait 0.5\n"
                               "screenshot menu-about.png\n"});
  stops.push_back({"help",
                   "wait-scene Main\n"
                   "tap Help\nwait-scene Control1\nwait 0.5\nscreenshot help-1-controls.png\n"
                   "tap Next\nwait-scene Control2\nwait 0.5\nscreenshot help-2-rifle.png\n"
                   "tap Next\nwait-scene Control3\nwait 0.5\nscreenshot help-3-binoculars.png\n"
                   "tap Next\nwait-scene Control4\nwait 0.5\nscreenshot help-4-weather-station.png\n"
                   "tap Next\nwait-scene Help\nwait 0.5\nscreenshot help-5-rifle-card.png\n"
                   "tap Main\nwait-scene Main\n"
                   "tap Wiki\nwait-scene Wiki\nwait 0.5\nscreenshot wiki-1.png\n"
                   "tap Next\nwait-scene Wiki1Ru\nwait 0.5\nscreenshot wiki-2.png\n"});
  stops.push_back({"loadout", Progress() + kToMatches +
                                  "tap BenchrestMatch500\nwait 0.3\ntap Start\nwait-scene AmmoSelect\nwait 1\n"
                                  "screenshot loadout-rifle.png\n"
                                  "tap SelectSkopeBn\nwait-text \"Прицелы\"\nwait 0.3\n"
                                  "screenshot loadout-scopes.png\n"
                                  "tap Close\nwait 0.3\n"
                                  "tap ReticleButton\nwait 0.3\n"
                                  "screenshot loadout-reticle.png\n"});
  return stops;
}

std::vector<Stop> Ranges() {
  std::vector<Stop> stops;
  stops.push_back({"range-training",
                   "set-pref PlayerAmmunition \"SV98;x8_SpeedDetector;MeteoWithBallisticCalc;False;False;False\"\n"
                   "wait-scene Main\ntap Trening\nwait-scene Training\n"
                   "wait-text \"Обучение · шаг 1 из 7\"\n"
                   "screenshot range-training-briefing.png\n"
                   "tap Ok\n" +
                       WideAndScope("range-training") +
                       "key E\nwait 1.5\n"
                       "tap PanelHandle\nwait 0.6\nscreenshot range-training-kit-drawer.png\n"
                       "tap binToggle\nwait 1.5\nscreenshot range-training-binoculars-in-hand.png\n"
                       "tap SkopeButton\nwait 3\nscreenshot range-training-binoculars.png\n"
                       "tap SkopeButton\nwait 1.5\n"
                       "tap PanelHandle\nwait 0.6\ntap metToggle\nwait 1.5\n"
                       "screenshot range-training-weather-station-in-hand.png\n"
                       "tap SkopeButton\nwait 1.5\nscreenshot range-training-weather-station.png\n"
                       "tap SkopeButton\nwait 1.5\n"
                       "tap PanelHandle\nwait 0.6\ntap riffleToggle\nwait 1.5\n"
                       "tap ButtonStat\nwait 0.5\nscreenshot range-training-shots-panel.png\n"
                       "tap ButtonStatClose\nwait 0.3\n"
                       "tap ButtonExit\nwait 0.5\nscreenshot range-training-leave.png\n"});
  // The bullet camera is a stored option of the settings record.
  stops.push_back({"bullet-camera",
                   "set-pref GameSettings "
                   "\"True;False;True;True;1;True;True;False;True;20;2000;0;False;True;True;False;False;800;False;"
                   "False;True;False\"\n"
                   "wait-scene Main\ntap Campaign\ntap Ok\nwait-scene Training\nwait 1\ntap Ok\nwait 0.5\n"
                   "tap FireButton\nwait 4\n"
                   "screenshot bullet-camera-flight.png 6\n"
                   "shoot Plate100\nwait 1\n"});
  const char* practice =
      "wait-scene Main\ntap Practice\nwait-scene TreningSelect\ntap PracticeShoting{0}\nwait 0.3\ntap Start\n"
      "wait-scene AmmoSelect\nwait 1\ntap MainButton\nwait-text \"Упражнение 1.\"\n";
  for (int course = 1; course <= 2; ++course) {
    const std::string name = fmt::format("range-practice{}", course);
    stops.push_back({name, fmt::format(fmt::runtime(practice), course) + "screenshot " + name + "-briefing.png\n" +
                               "tap Ok\n" + WideAndScope(name)});
  }
  // A match: the name panel, the briefing, then the firing line.
  const auto match = [&](const std::string& name, const std::string& button, bool loadout) {
    std::string script = Progress() + kToMatches + "tap " + button + "\nwait 0.3\ntap Start\n";
    if (loadout) script += "wait-scene AmmoSelect\nwait 1\ntap MainButton\n";
    script += "wait-text \"Участник\"\ntap ConfirmName\nwait-text \"Вводные\"\n";
    script += "screenshot " + name + "-briefing.png\ntap Ok\n" + WideAndScope(name);
    // The paper matches shoot a match rifle, whose sight has a power ring.
    if (loadout) script += FullPower(name);
    stops.push_back({name, script});
  };
  match("range-benchrest-500", "BenchrestMatch500", true);
  match("range-benchrest-1600", "Benchrest1600", true);
  match("range-fclass-700", "FClassOpen700", true);
  match("range-fclass-1200", "FClassOpen1200", true);
  match("range-silhouettes-200", "SilhouetteShort", false);
  match("range-silhouettes-500", "SilhouetteLong", false);
  match("range-target-match", "Tournament", false);
  stops.push_back({"range-fclass-training",
                   Progress() + kToMatches +
                       "tap FClassTrening\nwait 0.3\ntap Start\nwait-text \"Тренировка Ф-класс\"\ntap Range800\n"
                       "screenshot range-fclass-training-choice.png\n"
                       // The loadout fills its list of match rifles a moment after it opens:
                       // the rifle is taken once it shows, with its 3-12 power sight.
                       "tap SelectRange\nwait-text \"Снаряжение\"\n"
                       "wait-text \"ORSIS T-5000 .308W\"\nexpect-text \"Dedal DH 3_12x56\"\ntap StartButton\n"
                       "wait-text \"Поправка по вертикале\"\n"
                       "screenshot range-fclass-training-briefing.png\ntap Ok\n" +
                       WideAndScope("range-fclass-training") + FullPower("range-fclass-training")});
  stops.push_back({"range-open-map",
                   Progress() +
                       "wait-scene Main\ntap Campaign\nwait-scene CampaignSelect\ntap FabriqNetwork\ntap Start\n"
                       "wait-scene AmmoSelect\nwait 1\ntap MainButton\nwait-scene Kelmor0Network\n" +
                       WideAndScope("range-open-map"),
                   {},
                   "",
                   true});
  return stops;
}

struct Operation {
  const char* Name;
  const char* Button;
  const char* Scene;
  const char* Title;  // as the stage's caption names it
  int Stages;
  int HistoryField;  // where the progress record keeps its stage
  // The stages the mission takes up again, as bits from the first stage's up: its checkpoints.
  // Another stage is played to from the checkpoint before it.
  unsigned Resumed = ~0U;
};

constexpr std::array<Operation, 7> kOperations = {{
    {"fabriq", "Fabriq", "Kelmor0", "Нефтезавод", 3, 2},
    {"berkino", "Berkino", "Kelmor1", "Берково", 3, 4},
    {"boiler-house", "BerkinoBoler", "Kelmor1", "Котельная", 3, 6},
    {"second-works", "FabriqNext", "Kelmor3", "Второй завод", 5, 8},
    {"second-works-stores", "FabriqNext2", "Kelmor3", "Второй завод: склады", 3, 10},
    {"block-post", "BerkinoBlockPost", "Kelmor1", "Блокпост", 3, 12},
    {"night-block-post", "BerkinoBlockPost2", "Kelmor1", "Ночной блокпост", 7, 14, 0b101001},
}};

// Each stage of each operation, resumed from its checkpoint as the campaign screen does, or
// played to from the one before it.
std::vector<Stop> Missions() {
  std::vector<Stop> stops;
  for (const Operation& op : kOperations) {
    for (int stage = 1; stage <= op.Stages; ++stage) {
      const std::string name = fmt::format("mission-{}-{}", op.Name, stage);
      int from = stage;
      while (from > 1 && (op.Resumed & (1U << (from - 1))) == 0) --from;
      const auto caption = [&](int n) {
        return fmt::format("\"Операция «{}» · этап {} из {}\"", op.Title, n, op.Stages);
      };
      std::string script =
          Progress(op.HistoryField, from - 1) +
          fmt::format("wait-scene Main\ntap Campaign\nwait-scene CampaignSelect\ntap {}\nwait 1\n", op.Button);
      if (stage == 1) script += "screenshot " + name + "-choice.png\n";
      script += "tap Start\n";
      // The loading screen, a frame or so after the start: the switch is over in a few frames.
      if (stage == 1) script += "screenshot " + name + "-loading.png 0.02\n";
      script += fmt::format("wait-scene {}\nwait-text {}\n", op.Scene, caption(from));
      if (from != stage) script += fmt::format("autoplay 600 {}\n", caption(stage));
      script += "wait 0.5\n";
      script += "screenshot " + name + "-briefing.png\ntap Ok\n";
      // Played to, the stage comes in with the marksman's scope still up.
      if (from != stage)
        script +=
            fmt::format("screenshot {0}-scope.png\nkey E\nwait 1.5\nscreenshot {0}-wide.png\nkey E\nwait 2.5\n", name);
      else
        script += WideAndScope(name);
      // The sight's switches are in the kit drawer.
      const auto vision = [&](const char* button, const char* picture) {
        script += fmt::format("key Tab\nwait 0.6\ntap {}\nwait 0.3\nkey Tab\nwait 1\nscreenshot {}-{}.png\n", button,
                              name, picture);
      };
      if (std::string(op.Name) == "boiler-house" && stage == 3) vision("NightVisionButtonComponent", "night-sight");
      // Every night stage through the thermal sight, which is how a person finds its men.
      if (std::string(op.Name) == "night-block-post") {
        vision("ThermoVisionButtonComponent", "thermal-sight");
        script += FullPower(name + "-thermal");
      }
      if (stage == 1) script += "key E\nwait 1.5\ntap ButtonExit\nwait 0.5\nscreenshot " + name + "-leave.png\n";
      stops.push_back({name, script});
    }
  }
  // A rifleman aiming back: the stores' riflemen lie in wait for the shooter from the start; the
  // picture is taken while the marksman's scope is on the first of them, before the shot.
  stops.push_back({"mission-soldier-aiming",
                   Progress(10, 0) +
                       "wait-scene Main\ntap Campaign\nwait-scene CampaignSelect\ntap FabriqNext2\nwait 1\n"
                       "tap Start\nwait-scene Kelmor3\n"
                       "wait-text \"Операция «Второй завод: склады» · этап 1 из 3\"\nwait 0.5\ntap Ok\n"
                       "screenshot mission-soldier-aiming-scope.png 9\nshoot SoldierSniper3\n"});
  return stops;
}

// Every rifle the loadout offers, chosen there with its arrow and carried onto the range that
// offers it.
std::vector<Stop> Rifles() {
  struct Route {
    const char* Start;  // the way to the loadout
    const char* Enter;  // from its start button to the firing line
    std::vector<const char*> Rifles;
  };
  const std::string practice =
      "wait-scene Main\ntap Practice\nwait-scene TreningSelect\ntap PracticeShoting{}\nwait 0.3\ntap Start\n";
  const std::string practiceEnter = "tap MainButton\nwait-text \"Упражнение 1.\"\ntap Ok\n";
  const std::string bench = std::string("set-pref deviceorsis6.5х47Lapua 1\n") + Progress() + kToMatches +
                            "tap BenchrestMatch500\nwait 0.3\ntap Start\n";
  const std::string benchEnter =
      "tap MainButton\nwait-text \"Участник\"\ntap ConfirmName\nwait-text \"Вводные\"\ntap Ok\n";
  const std::vector<std::pair<std::string, std::string>> starts = {
      {fmt::format(fmt::runtime(practice), 1), practiceEnter},
      {fmt::format(fmt::runtime(practice), 2), practiceEnter},
      {bench, benchEnter}};
  const std::vector<std::vector<const char*>> rifles = {
      {"VSK94", "VSS", "VSSK"}, {"SVD", "SVU", "SV98", "SV98338"}, {"ORSIS308", "ORSIS300", "ORSIS338", "ORSIS264"}};
  std::vector<Stop> stops;
  for (size_t r = 0; r < starts.size(); ++r) {
    for (size_t i = 0; i < rifles[r].size(); ++i) {
      const std::string name = fmt::format("rifle-{}", rifles[r][i]);
      std::string script = starts[r].first + "wait-scene AmmoSelect\nwait 1\n";
      for (size_t up = 0; up < i; ++up) script += "tap RifleUp\nwait 0.5\n";
      script += "screenshot " + name + "-loadout.png\n" + starts[r].second + WideAndScope(name);
      stops.push_back({name, script});
    }
  }
  return stops;
}

}  // namespace

std::vector<Stop> AllStops() {
  std::vector<Stop> stops = Screens();
  for (auto* part : {&Ranges, &Missions, &Rifles})
    for (Stop& s : part()) stops.push_back(std::move(s));
  // The thermal sight by day, which no mode of the game offers (the night operation has it): drawn
  // over the range with a warm figure on the lane.
  stops.push_back(
      {"vision-thermal-day",
       "",
       {"vision-thermal-day-scope.png", "--rifle", "SV98", "--vision", "thermal", "--target", "300", "--hot"},
       "RangeValley"});
  // The sport range by day, at dusk, at night, in rain and in snow, down the lane and through a 20x
  // scope onto its far end, the reticle on the northern 1,600 m targets with the nearer rows beside
  // them: the pictures the range is judged by.
  struct Weather {
    const char* Name;
    const char* Hour;
    const char* Season;
    const char* Preset;
  };
  for (const Weather& w :
       {Weather{"day", "14", "1", "2"}, Weather{"dusk", "20.3", "1", "2"}, Weather{"night", "23.5", "1", "0"},
        Weather{"rain", "14", "1", "7"}, Weather{"snow", "12", "3", "8"}}) {
    const std::string name = fmt::format("range-valley-{}", w.Name);
    const std::vector<std::string> when = {"--hour", w.Hour, "--season", w.Season, "--weather", w.Preset};
    Stop wide{name, "", {name + "-wide.png", "--at", "0,1.0,0", "--look", "-1000,0,0", "--frames", "3"}, "Tournament"};
    wide.Tool = "worldshot";
    wide.Args.insert(wide.Args.end(), when.begin(), when.end());
    stops.push_back(std::move(wide));
    Stop scope{
        name + "-x20",
        "",
        {name + "-scope.png", "--rifle", "ORSIS338", "--zoom", "20", "--at", "0,1.0,0", "--look", "-1600,3.6,18"},
        "Tournament"};
    scope.Args.insert(scope.Args.end(), when.begin(), when.end());
    stops.push_back(std::move(scope));
  }
  return stops;
}

}  // namespace talvorek::tour
