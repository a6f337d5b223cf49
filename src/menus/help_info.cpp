/*
 * Supplies the explanations shown in the menus, in two ways. HelpInfo picks its text once at Start
 * and opens it in a message window on Click, with a flag that keeps a second window from opening
 * until the first is confirmed. SelectGameHelp writes its text into a label at Start, and its
 * Click merely folds the panel in and out. Both choose the text by an enumeration value; some
 * texts come from the localization table and the others are fixed Russian strings that do not
 * follow the language.
 */
#include "menus/help_info.h"

#include "core/localization/localization.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "menus/label_text.h"

namespace talvorek {

namespace {

using K = HelpInfo::InfoType;

// Exact texts: their spacing and spelling are the game's own.
const char* const kSilhouette =
    "Силуэтная стрельба - международная спортивная стрелковая дисциплина в которой участники стремятся за "
    "ограниченное время сбить металлические силуэты, которые представляют собой различные стилизованные фигуры "
    "животных: куры, поросята, индюшки, барашки.";
// Shared tail of the F-class texts. The introductions put before it end in a space, because
// nothing is inserted at the join.
const char* const kFClass =
    "Ф-класс – дисциплина высокоточной стрельбы, в которой огонь ведется по бумажным мишеням на большие дистанции. "
    "Стрельба лежа на точность. Секрет победы - выбор правильного боеприпаса и чтение ветра.";
const char* const kBenchrest =
    "Бенчрест – дисциплина высокоточной стрельбы, в которой задачей является собрать на своей мишени минимальную "
    "группу из пяти выстрелов, то есть показать лучшую кучность. Секрет победы - выбор правильного боеприпаса и "
    "чтение ветра.";

}  // namespace

// Maps a kind to its full text without touching any component, so it can be called before Start or
// without an instance. The result is a fresh string that the caller owns.
std::string HelpInfo::TextOf(InfoType kind, const std::string& infoMessage) {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // There is no default branch, so a compiler that checks switches over enumerations can point out
  // a kind added without a text.
  switch (kind) {
    case K::Clicks:
      return texts.Text(180);
    case K::Accuracy:
      return texts.Text(181);
    case K::Cartridges:
      return "Стандартный заводской патрон с пулей";
    case K::Compaign:
      return "Кампании - последовательная повествовательная история снайпера. Моделируются различные ситуации, в "
             "которых необходимо сделать снайперский выстрел, от простых к сложным, с разными погодными условиями и "
             "условиями видимости. Может быть ограничено движение, лимитировано время или количество выстрелов, "
             "ограничено оснащение. Озвучено сурово, есть нецензурные выражения.";
    case K::FlagCapture:
      return "Захват зон - сетевая игра. Необходимо в течении определенного времени удерживать зоны, отмеченные на "
             "карте флагами. Успешное окончание миссии - захват необходимого колличества зон. Для противодествия "
             "захвату в любой момент могут присоединяться и выходить игроки. Могут быть засады. Дижение игрока "
             "ограничены только пределами карты. В этой игре нельзя установить засаду.";
    case K::PreventFlagCapture:
      return "Свободная охота - сетевая игра. Поиск и уничтожение игрока, осуществляющего захват зон, отмеченных на "
             "карте флагами. В этом режиме вы можете попасть на карту, где еще нет игрока который будет захватывать "
             "зону. Игра открытая. Окончания игры, как такового нет, захватчики зон могут появляться и "
             "выходить.Можно установить засаду, нацелившись на один из флагов, или на любое другое место, где по "
             "вашему может появиться враг.Дижение игрока ограничены зоной появления. ";
    case K::Duel:
      return "Сетевая игра. На карте максимум два игрока. В любой момент могут присоединяться и выходить игроки. Карта "
             "существет, пока есть хоть один игрок.";
    case K::Tournament:
      return "Ежедневный матч - соревнование, стрельба по мишеням на очки. Количество, тип, дальность до мишений "
             "каждый день меняется. Задача - поразить как можно больше мишений, или выбить как можно больше очков. ";
    case K::SilhouetteLong:
      // The first literal is made a std::string because two character pointers cannot be added;
      // the same holds for the joins below.
      return std::string("Ежедневный матч - силуэтная стрельба до 500 метров. ") + kSilhouette;
    case K::SilhouetteShort:
      return std::string("Ежедневный матч - силуэтная стрельба до 200 метров. ") + kSilhouette;
    case K::SilhouetteLongMonth:
      return std::string("Ежемесячный турнир - силуэтная стрельба до 500 метров. ") + kSilhouette;
    case K::SilhouetteShortMonth:
      return std::string("Ежемесячный турнир - силуэтная стрельба до 200 метров. ") + kSilhouette;
    case K::FClassTrening:
      return std::string("Тренировка по Ф-классу. Стрельба на точность. Дальность 700, 800 и 900 метров. ") + kFClass;
    case K::FClass:
      return std::string("Еженедельный турнир по Ф классу. Дальность 700, 800 и 900 метров. ") + kFClass;
    // The three distances share one text that names none of them. Giving one its own wording means
    // splitting its label off this group.
    case K::FClassMatch700:
    case K::FClassMatch800:
    case K::FClassMatch900:
      return std::string("Ежедневный матч по Ф классу. ") + kFClass;
    // Grouped by how often the event is held: these three are weekly, while the 1600 m event is
    // monthly and has its own introduction.
    case K::Benchrest500:
    case K::Benchrest700:
    case K::Benchrest1000:
      return std::string("Еженедельный турнир по бенчресту. ") + kBenchrest;
    case K::Benchrest1600:
      return std::string("Ежемесячный турнир по бенчресту на экстремальной дистанции 1600м. ") + kBenchrest;
    case K::BenchrestMatch500:
    case K::BenchrestMatch700:
      return std::string("Ежедневный матч по бенчресту. ") + kBenchrest;
    case K::FClass1200:
      return std::string("Ежемесячный турнир Ф классу. Дальность 1000, 1100 и 1200 метров. ") + kFClass;
    // The one kind that uses the argument; for the others infoMessage is ignored.
    case K::InfoMessage:
      return infoMessage;
    case K::PracticeShoting:
      return "Стрельбы в открытом тире.";
  }
  // Reached when the value is no enumerator, such as 26 cast to InfoType. Click would then open a
  // window with empty content.
  return {};
}

// The text is fixed here. Changing Info or InfoMessage afterwards does not alter what Click shows,
// and before Start the text is empty.
void HelpInfo::Start() { _info = TextOf(Info, InfoMessage); }

// Opens the explanation, at most one window at a time for this button. The flag goes up here and
// comes down in the ok callback, or at the end if no window was made.
void HelpInfo::Click() {
  if (_isMessWind) return;
  // Raised before the window is requested, so that the callback, whenever it runs, finds the flag
  // set and its reset is not overwritten afterwards.
  _isMessWind = true;
  // The table is asked at each click, so the window's header follows the current language even
  // though the body was chosen at Start.
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // The window can outlast this button. The handle lets the callback notice that and do nothing,
  // where a captured this would dangle.
  const ostov::Handle<HelpInfo> self(this);
  ostov::Object* window = ShowОк(
      texts.Text(25), _info,
      [self] {
        if (self) self->_isMessWind = false;
      },
      SniperWindwosMessage::InSceneOf(*this));
  // No window, nothing to wait for: the button stays usable.
  if (window == nullptr) _isMessWind = false;
}

// The к in the name is Cyrillic, so a call typed in Latin letters does not find this function. The
// returned pointer matters to Click: null means that no window exists and that ok will not come.
ostov::Object* HelpInfo::ShowОк(const std::string& header, const std::string& content, std::function<void()> ok,
                                const SniperWindwosMessage::Instanciate& instanciate) {
  // The fields are named in the order the message type declares them, as designated initializers
  // require. The callback is taken by value and moved on, so it is empty here afterwards in all
  // but name.
  return SniperWindwosMessage::Show({.Resource = "Messages/HelpInformation",
                                     .Caption = header,
                                     .Content = content,
                                     .OkText = "Ok",
                                     .Ok = std::move(ok)},
                                    instanciate);
}

// Ties each kind to the name it is known by in the type registry. A new kind needs a row here as
// well as a case in TextOf.
void HelpInfo::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<InfoType>({{"Clicks", K::Clicks},
                              {"Accuracy", K::Accuracy},
                              {"Cartridges", K::Cartridges},
                              {"Compaign", K::Compaign},
                              {"FlagCapture", K::FlagCapture},
                              {"PreventFlagCapture", K::PreventFlagCapture},
                              {"Duel", K::Duel},
                              {"Tournament", K::Tournament},
                              {"SilhouetteLong", K::SilhouetteLong},
                              {"SilhouetteShort", K::SilhouetteShort},
                              {"SilhouetteLongMonth", K::SilhouetteLongMonth},
                              {"SilhouetteShortMonth", K::SilhouetteShortMonth},
                              {"FClassTrening", K::FClassTrening},
                              {"FClass", K::FClass},
                              {"FClassMatch700", K::FClassMatch700},
                              {"FClassMatch800", K::FClassMatch800},
                              {"FClassMatch900", K::FClassMatch900},
                              {"Benchrest500", K::Benchrest500},
                              {"Benchrest700", K::Benchrest700},
                              {"Benchrest1000", K::Benchrest1000},
                              {"Benchrest1600", K::Benchrest1600},
                              {"BenchrestMatch500", K::BenchrestMatch500},
                              {"BenchrestMatch700", K::BenchrestMatch700},
                              {"FClass1200", K::FClass1200},
                              {"InfoMessage", K::InfoMessage},
                              {"PracticeShoting", K::PracticeShoting}});
}

// Returns an optional so that the caller can tell "no such type" from a text that happens to be
// empty; Start relies on this to leave the label alone.
std::optional<std::string> SelectGameHelp::TextOf(SelType type) {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // Tir and Trening read the localization table; the other four types return the same Russian text
  // in any language.
  switch (type) {
    case SelType::Arcade:
      return "Аркада. Необходимо отразить все атаки противника. Противник наступает волнами, с каждой новой атакой "
             "наращивая силы. Отсутствует баллистика. Пуля летит прямолинейно, игнорируя законы физики. Опыт не "
             "дается. Для выполнение миссии выдается 60 патронов.";
    case SelType::Realistic:
      return "Реалистичная баллистика. Траектория полета пули зависит от характеристик оружия, характеристик патрона, "
             "атмосферных параметров, угла расположения места цели. Сложно обнаружить цели. Враг ведет себя "
             "агрессивно, может легко обнаружить игрока после выстрела или во время передвижения.";
    case SelType::Exercises:
      return "Упражнения на кучность стрельбы. Грудная фигура с кругами (10, 9, 8, 7, 6 - очков на круг) "
             "последовательно располагается на расстояниях: 50, 100, 300, 700, 1200 метров. Выдается по три патрона "
             "для стрельбы на каждой из позиций, которыми необходимо выбить не менее 25 очков. При успешной стрельбе "
             "на последней позиции выдается приз – патроны (не менее 50 штук).";
    case SelType::Multiplayer:
      return "Сетевая игра. Пригласите друга поучаствовать в дуэли. Находится в стадии тестирования. Работает по "
             "принципу создания игровых комнат, где устройство, создавшее комнату, является сервером. Количество "
             "комнат ограничено. В игре присутствует от одной до двух целей с ИИ. Даются очки исследований.";
    case SelType::Tir:
      return texts.Text(129);
    case SelType::Trening:
      return texts.Text(184);
  }
  // Reached for a value that is no enumerator, such as 6 cast to SelType.
  return std::nullopt;
}

// The label is filled even while the panel is hidden, so Click has nothing to prepare. The panel
// is set from the flag, which starts false, so it is folded whatever state the scene gave it.
void SelectGameHelp::Start() {
  if (auto text = TextOf(Type)) SetLabel(Help, *text);
  if (ostov::Object* panel = Panel.Get()) panel->SetActive(_isShowHelp);
}

// The flag flips even when there is no panel, so IsShowHelp reports the wanted state and not that
// of the object: two clicks bring it back to false.
void SelectGameHelp::Click() {
  _isShowHelp = !_isShowHelp;
  if (ostov::Object* panel = Panel.Get()) panel->SetActive(_isShowHelp);
}

// The names are separate from the enumerators: renaming one in code leaves its registered name
// unchanged unless the string is edited too.
void SelectGameHelp::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<SelType>({{"Arcade", SelType::Arcade},
                             {"Realistic", SelType::Realistic},
                             {"Exercises", SelType::Exercises},
                             {"Multiplayer", SelType::Multiplayer},
                             {"Tir", SelType::Tir},
                             {"Trening", SelType::Trening}});
}

// The cached text and the open flag are left out, as both are made at run time.
OSTOV_DESCRIBE(HelpInfo) {
  type.Field("Info", &HelpInfo::Info).Field("InfoMessage", &HelpInfo::InfoMessage);
  type.Method("Click", &HelpInfo::Click);
}

OSTOV_DESCRIBE(SelectGameHelp) {
  type.Field("Type", &SelectGameHelp::Type).Field("Panel", &SelectGameHelp::Panel).Field("Help", &SelectGameHelp::Help);
  type.Method("Click", &SelectGameHelp::Click);
}

}  // namespace talvorek
