/*
 * Hands the interface its texts by number and supplies the language suffix for localized resource
 * files. A screen goes from LocalizationManager::Instance() to LocalizationCollection() and then
 * to a StringN accessor, which ends in the table's virtual Text. The table and the suffix are
 * independent of each other: the constructor creates the same table for each device language,
 * while the suffix follows the device and affects resource names alone. Both are set at
 * construction, and no member function here replaces them afterwards, so a text reference can be
 * used for as long as the manager that owns the table exists.
 */
#pragma once
// The numbered texts of the interface. A caller picks a text by its number; the numbers are
// the contract between the screens and the table, so they never move.

#include <memory>
#include <optional>
#include <string>

namespace talvorek {

// A table has one function to supply, Text; the accessors below are non-virtual and reach it
// through virtual dispatch, so they work unchanged for each implementation. Text returns a
// reference, so an implementation has to keep its strings stored, including the empty one it gives
// for a number out of range. Returning a temporary there would leave the caller with a dangling
// reference.
class ILocalization {
 public:
  // The bound is inclusive because numbering starts at 1: Text(1) and Text(236) are in range,
  // Text(0) and Text(237) give the empty text. It equals the number of the last accessor below, so
  // a text added at the end needs this constant, a new accessor and the table to change together.
  static constexpr int Count = 236;
  // LocalizationManager owns its table as a unique_ptr to this interface, so the derived table is
  // deleted through a base pointer. Without a virtual destructor that deletion would be undefined
  // behaviour.
  virtual ~ILocalization() = default;
  // Text `number` (1 to Count); the empty text outside that range.
  virtual const std::string& Text(int number) const = 0;

  // Each accessor passes the number in its own name to Text. The compiler does not check that the
  // two agree, so a mismatched pair would build and quietly show another text. Calling by name has
  // one advantage over calling Text directly: String237() does not compile, whereas Text(237)
  // compiles and yields the empty text.
  const std::string& String1() const { return Text(1); }
  const std::string& String2() const { return Text(2); }
  const std::string& String3() const { return Text(3); }
  // SniperWindwosMessage::ShowYesCancel puts this text on the button that runs its `yes` action,
  // so the wording must suit any question asked through that window.
  const std::string& String4() const { return Text(4); }
  // The counterpart of text 4: ShowYesCancel puts it on the button that runs the `cancel` action.
  const std::string& String5() const { return Text(5); }
  const std::string& String6() const { return Text(6); }
  const std::string& String7() const { return Text(7); }
  const std::string& String8() const { return Text(8); }
  const std::string& String9() const { return Text(9); }
  const std::string& String10() const { return Text(10); }
  const std::string& String11() const { return Text(11); }
  const std::string& String12() const { return Text(12); }
  const std::string& String13() const { return Text(13); }
  const std::string& String14() const { return Text(14); }
  const std::string& String15() const { return Text(15); }
  const std::string& String16() const { return Text(16); }
  const std::string& String17() const { return Text(17); }
  const std::string& String18() const { return Text(18); }
  const std::string& String19() const { return Text(19); }
  const std::string& String20() const { return Text(20); }
  const std::string& String21() const { return Text(21); }
  const std::string& String22() const { return Text(22); }
  const std::string& String23() const { return Text(23); }
  const std::string& String24() const { return Text(24); }
  const std::string& String25() const { return Text(25); }
  const std::string& String26() const { return Text(26); }
  const std::string& String27() const { return Text(27); }
  const std::string& String28() const { return Text(28); }
  const std::string& String29() const { return Text(29); }
  const std::string& String30() const { return Text(30); }
  const std::string& String31() const { return Text(31); }
  const std::string& String32() const { return Text(32); }
  const std::string& String33() const { return Text(33); }
  const std::string& String34() const { return Text(34); }
  const std::string& String35() const { return Text(35); }
  const std::string& String36() const { return Text(36); }
  const std::string& String37() const { return Text(37); }
  const std::string& String38() const { return Text(38); }
  const std::string& String39() const { return Text(39); }
  const std::string& String40() const { return Text(40); }
  const std::string& String41() const { return Text(41); }
  const std::string& String42() const { return Text(42); }
  const std::string& String43() const { return Text(43); }
  const std::string& String44() const { return Text(44); }
  const std::string& String45() const { return Text(45); }
  const std::string& String46() const { return Text(46); }
  const std::string& String47() const { return Text(47); }
  const std::string& String48() const { return Text(48); }
  const std::string& String49() const { return Text(49); }
  const std::string& String50() const { return Text(50); }
  const std::string& String51() const { return Text(51); }
  const std::string& String52() const { return Text(52); }
  const std::string& String53() const { return Text(53); }
  const std::string& String54() const { return Text(54); }
  const std::string& String55() const { return Text(55); }
  const std::string& String56() const { return Text(56); }
  const std::string& String57() const { return Text(57); }
  const std::string& String58() const { return Text(58); }
  const std::string& String59() const { return Text(59); }
  const std::string& String60() const { return Text(60); }
  const std::string& String61() const { return Text(61); }
  const std::string& String62() const { return Text(62); }
  const std::string& String63() const { return Text(63); }
  const std::string& String64() const { return Text(64); }
  const std::string& String65() const { return Text(65); }
  const std::string& String66() const { return Text(66); }
  const std::string& String67() const { return Text(67); }
  const std::string& String68() const { return Text(68); }
  const std::string& String69() const { return Text(69); }
  const std::string& String70() const { return Text(70); }
  const std::string& String71() const { return Text(71); }
  const std::string& String72() const { return Text(72); }
  const std::string& String73() const { return Text(73); }
  const std::string& String74() const { return Text(74); }
  const std::string& String75() const { return Text(75); }
  const std::string& String76() const { return Text(76); }
  const std::string& String77() const { return Text(77); }
  const std::string& String78() const { return Text(78); }
  const std::string& String79() const { return Text(79); }
  const std::string& String80() const { return Text(80); }
  const std::string& String81() const { return Text(81); }
  const std::string& String82() const { return Text(82); }
  const std::string& String83() const { return Text(83); }
  const std::string& String84() const { return Text(84); }
  const std::string& String85() const { return Text(85); }
  const std::string& String86() const { return Text(86); }
  const std::string& String87() const { return Text(87); }
  const std::string& String88() const { return Text(88); }
  const std::string& String89() const { return Text(89); }
  const std::string& String90() const { return Text(90); }
  const std::string& String91() const { return Text(91); }
  const std::string& String92() const { return Text(92); }
  const std::string& String93() const { return Text(93); }
  const std::string& String94() const { return Text(94); }
  const std::string& String95() const { return Text(95); }
  const std::string& String96() const { return Text(96); }
  const std::string& String97() const { return Text(97); }
  const std::string& String98() const { return Text(98); }
  const std::string& String99() const { return Text(99); }
  const std::string& String100() const { return Text(100); }
  const std::string& String101() const { return Text(101); }
  const std::string& String102() const { return Text(102); }
  const std::string& String103() const { return Text(103); }
  const std::string& String104() const { return Text(104); }
  const std::string& String105() const { return Text(105); }
  const std::string& String106() const { return Text(106); }
  const std::string& String107() const { return Text(107); }
  const std::string& String108() const { return Text(108); }
  const std::string& String109() const { return Text(109); }
  const std::string& String110() const { return Text(110); }
  const std::string& String111() const { return Text(111); }
  const std::string& String112() const { return Text(112); }
  const std::string& String113() const { return Text(113); }
  const std::string& String114() const { return Text(114); }
  const std::string& String115() const { return Text(115); }
  const std::string& String116() const { return Text(116); }
  const std::string& String117() const { return Text(117); }
  const std::string& String118() const { return Text(118); }
  const std::string& String119() const { return Text(119); }
  const std::string& String120() const { return Text(120); }
  const std::string& String121() const { return Text(121); }
  const std::string& String122() const { return Text(122); }
  const std::string& String123() const { return Text(123); }
  const std::string& String124() const { return Text(124); }
  const std::string& String125() const { return Text(125); }
  const std::string& String126() const { return Text(126); }
  const std::string& String127() const { return Text(127); }
  const std::string& String128() const { return Text(128); }
  const std::string& String129() const { return Text(129); }
  const std::string& String130() const { return Text(130); }
  const std::string& String131() const { return Text(131); }
  const std::string& String132() const { return Text(132); }
  const std::string& String133() const { return Text(133); }
  const std::string& String134() const { return Text(134); }
  const std::string& String135() const { return Text(135); }
  const std::string& String136() const { return Text(136); }
  const std::string& String137() const { return Text(137); }
  const std::string& String138() const { return Text(138); }
  const std::string& String139() const { return Text(139); }
  const std::string& String140() const { return Text(140); }
  const std::string& String141() const { return Text(141); }
  const std::string& String142() const { return Text(142); }
  const std::string& String143() const { return Text(143); }
  const std::string& String144() const { return Text(144); }
  const std::string& String145() const { return Text(145); }
  const std::string& String146() const { return Text(146); }
  const std::string& String147() const { return Text(147); }
  const std::string& String148() const { return Text(148); }
  const std::string& String149() const { return Text(149); }
  const std::string& String150() const { return Text(150); }
  const std::string& String151() const { return Text(151); }
  const std::string& String152() const { return Text(152); }
  const std::string& String153() const { return Text(153); }
  const std::string& String154() const { return Text(154); }
  const std::string& String155() const { return Text(155); }
  const std::string& String156() const { return Text(156); }
  const std::string& String157() const { return Text(157); }
  const std::string& String158() const { return Text(158); }
  const std::string& String159() const { return Text(159); }
  const std::string& String160() const { return Text(160); }
  const std::string& String161() const { return Text(161); }
  const std::string& String162() const { return Text(162); }
  const std::string& String163() const { return Text(163); }
  const std::string& String164() const { return Text(164); }
  const std::string& String165() const { return Text(165); }
  const std::string& String166() const { return Text(166); }
  const std::string& String167() const { return Text(167); }
  const std::string& String168() const { return Text(168); }
  const std::string& String169() const { return Text(169); }
  const std::string& String170() const { return Text(170); }
  const std::string& String171() const { return Text(171); }
  const std::string& String172() const { return Text(172); }
  const std::string& String173() const { return Text(173); }
  const std::string& String174() const { return Text(174); }
  const std::string& String175() const { return Text(175); }
  const std::string& String176() const { return Text(176); }
  const std::string& String177() const { return Text(177); }
  const std::string& String178() const { return Text(178); }
  const std::string& String179() const { return Text(179); }
  const std::string& String180() const { return Text(180); }
  const std::string& String181() const { return Text(181); }
  const std::string& String182() const { return Text(182); }
  const std::string& String183() const { return Text(183); }
  const std::string& String184() const { return Text(184); }
  const std::string& String185() const { return Text(185); }
  const std::string& String186() const { return Text(186); }
  const std::string& String187() const { return Text(187); }
  const std::string& String188() const { return Text(188); }
  const std::string& String189() const { return Text(189); }
  const std::string& String190() const { return Text(190); }
  const std::string& String191() const { return Text(191); }
  const std::string& String192() const { return Text(192); }
  const std::string& String193() const { return Text(193); }
  const std::string& String194() const { return Text(194); }
  const std::string& String195() const { return Text(195); }
  const std::string& String196() const { return Text(196); }
  const std::string& String197() const { return Text(197); }
  const std::string& String198() const { return Text(198); }
  const std::string& String199() const { return Text(199); }
  const std::string& String200() const { return Text(200); }
  const std::string& String201() const { return Text(201); }
  const std::string& String202() const { return Text(202); }
  const std::string& String203() const { return Text(203); }
  const std::string& String204() const { return Text(204); }
  const std::string& String205() const { return Text(205); }
  const std::string& String206() const { return Text(206); }
  const std::string& String207() const { return Text(207); }
  const std::string& String208() const { return Text(208); }
  const std::string& String209() const { return Text(209); }
  const std::string& String210() const { return Text(210); }
  const std::string& String211() const { return Text(211); }
  const std::string& String212() const { return Text(212); }
  const std::string& String213() const { return Text(213); }
  const std::string& String214() const { return Text(214); }
  const std::string& String215() const { return Text(215); }
  const std::string& String216() const { return Text(216); }
  const std::string& String217() const { return Text(217); }
  const std::string& String218() const { return Text(218); }
  const std::string& String219() const { return Text(219); }
  const std::string& String220() const { return Text(220); }
  const std::string& String221() const { return Text(221); }
  const std::string& String222() const { return Text(222); }
  const std::string& String223() const { return Text(223); }
  const std::string& String224() const { return Text(224); }
  const std::string& String225() const { return Text(225); }
  const std::string& String226() const { return Text(226); }
  const std::string& String227() const { return Text(227); }
  const std::string& String228() const { return Text(228); }
  const std::string& String229() const { return Text(229); }
  const std::string& String230() const { return Text(230); }
  const std::string& String231() const { return Text(231); }
  const std::string& String232() const { return Text(232); }
  const std::string& String233() const { return Text(233); }
  const std::string& String234() const { return Text(234); }
  const std::string& String235() const { return Text(235); }
  // The last number, equal to Count. A new text continues from here; inserting one earlier would
  // shift the numbers that callers already use.
  const std::string& String236() const { return Text(236); }
};

// The Russian table, the game's only one.
class RuLocalization : public ILocalization {
 public:
  // The one function this table adds. Callers hold the table as an ILocalization, so the accessors
  // arrive here by virtual dispatch; `override` turns any drift from the base signature into a
  // compile error rather than a separate, uncalled function.
  const std::string& Text(int number) const override;
};

// Owns the text table and the language suffix. Screens share the one from Instance(), but the
// constructor is public too, so a separate manager can be built for a given language string
// without touching the shared one. The unique_ptr member makes the class movable but not copyable.
class LocalizationManager {
 public:
  // The holder, created at the first call from the device's system language; a change of
  // language shows at the next start.
  static LocalizationManager& Instance();

  // Dereferences without a check, because the constructor always creates the table. The exception
  // is a manager that has been moved from, whose pointer is null, so this must not be called on
  // one. The reference is to the owned table and ends with the manager.
  const ILocalization& LocalizationCollection() const { return *_collection; }
  // "Ru" on a Russian device, "En" on any other.
  const std::string& LanguageCode() const { return _languageCode; }

  // The suffix is joined directly, with no separator: "Rules" becomes "RulesRu" or "RulesEn". Pass
  // the name without an extension, since "Rules.txt" would become "Rules.txtRu"; LoadResource adds
  // its extension after this call for the same reason.
  std::string LocalizeResourceName(const std::string& resourceName) const { return resourceName + _languageCode; }
  // The text file named by LocalizeResourceName (with ".txt") below the content folder, if
  // there is one.
  std::optional<std::string> LoadResource(const std::string& resourceName) const;

  // Takes the language as the device reports it, such as "ru_RU" or "Russian", and reduces it to
  // one of the two suffixes; an empty string gives "En". `explicit` keeps an ordinary string from
  // turning into a manager by implicit conversion.
  explicit LocalizationManager(const std::string& systemLanguage);

 private:
  // Never null after construction. Texts handed out by reference depend on this table, so
  // replacing it while the program runs would invalidate those that screens still hold.
  std::unique_ptr<ILocalization> _collection;
  // Either "Ru" or "En", in exactly this case. It becomes part of file names, so a change of
  // spelling has to be matched by the names of the localized files. It does not tell which table
  // is in use: with "En" the texts still come from RuLocalization.
  std::string _languageCode;
};

}  // namespace talvorek
