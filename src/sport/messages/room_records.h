/*
 * Defines plain data structs whose static Wire pairs members with array positions, and an
 * interface of callbacks that take some of them. PackRecord and ReadRecord in wire.h walk the same
 * Wire list, so one edit there changes both directions. The key, not the order of declaration,
 * fixes a member's place in the bytes, and a member left out of Wire lives in memory only. Records
 * nest by value, except that SurpriseAttackInfo points to its Fraction, because the two types
 * contain each other.
 */
#pragma once
// The records of network rooms: players, their motion, shots and kills, sides and surprise
// attackers, in their wire form (see wire.h). The game has no network play; the records are kept
// so that the form stays whole, and the match controller's network hooks take two of them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sport/messages/match_records.h"
#include "sport/messages/wire.h"

namespace talvorek {

// The numbers of these enums are what travels, so renumbering changes the meaning of bytes already
// packed. Reading checks only that the number fits int32_t: a 7 arrives as a value with no
// enumerator, and a switch over it must cope.
enum class NetworkSniperState : int32_t { Walk = 0, Crouch = 1, Lay = 2 };
enum class NetworkCartridgesType : int32_t { Sniper = 0, SniperAndThirdTracing = 1, Tracing = 2 };
enum class ShotHitTypeDublicate : int32_t { Spine = 0, Neck = 1, Head = 2, LegOrFoot = 3, ArmOrHand = 4 };
enum class KelmorType : int32_t { Default = 0, FlagCapture = 1 };
enum class KelmorRoleType : int32_t { Default = 0, FlagCapture = 1, PreventFlagCapture = 2 };

using wire::DateTime;
using wire::Guid;

// A player's motion.
struct CharacteNetworkInfo {
  Vector3Simple Position;
  float MoveAngle = 0;
  QuaternionSimple Rotation;
  ::talvorek::NetworkSniperState SniperState = ::talvorek::NetworkSniperState::Walk;
  bool IsWalking = false;
  bool IsAiming = false;
  float Velocity = 0;
  float CharacterHeght = 0;
  Vector3Simple Direction;
  // The braces matter: without them a plainly declared record would hold 16 undefined bytes, and
  // packing would send them.
  Guid ConnectionId{};
  bool IsStay = false;
  // S is the const record when packing and the mutable one when reading, which lets one list serve
  // both. The comma operator runs the visits from left to right, and the keys must rise:
  // PackRecord takes the array size from the last key visited and cannot go back to fill a lower
  // one.
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Position), v(1, s.MoveAngle), v(2, s.Rotation), v(3, s.SniperState), v(4, s.IsWalking);
    v(5, s.IsAiming), v(6, s.Velocity), v(7, s.CharacterHeght), v(8, s.Direction), v(9, s.ConnectionId);
    v(10, s.IsStay);
  }
};

// One shot.
struct FireNetworkInfo {
  Vector3Simple StartPosition;
  Vector3Simple Direction;
  RiflesEnumDublicate Rifle = RiflesEnumDublicate::None;
  Guid FiredConnectionID{};
  NetworkCartridgesType CartridgesOrderType = NetworkCartridgesType::Sniper;
  int ShotID = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.StartPosition), v(1, s.Direction), v(2, s.Rifle), v(3, s.FiredConnectionID);
    v(4, s.CartridgesOrderType), v(5, s.ShotID);
  }
};

// The confirmation of a kill between two connections.
struct KillInfo {
  bool IsKillerSent = false;
  Guid KillerConnectionID{};
  Guid KilledConnectionID{};
  bool IsHitFromKilled = false;
  bool IsHitFromKiller = false;
  // Empty travels as nil, which reads back as empty, so "no confirmation yet" stays distinct from
  // any real moment.
  std::optional<DateTime> TimestampKillConfirmation;
  int KillerCounter = 0;
  int KilledCounter = 0;
  int ShotID = 0;
  bool IsFromSurpriseAttack = false;
  std::string KillerGloablID;
  int Range = 0;  // m
  RiflesEnumDublicate RiflesType = RiflesEnumDublicate::None;
  ShotHitTypeDublicate HitType = ShotHitTypeDublicate::Spine;
  std::string KillerName;
  bool IsSurpriseEnemyKilled = false;
  std::string KilledGloablID;
  bool IsFakeKill = false;  // kept here only, never sent
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    // Keys 0 to 16 make an array of 17. IsFakeKill is absent, so a record packed with it true
    // decodes with it false.
    v(0, s.IsKillerSent), v(1, s.KillerConnectionID), v(2, s.KilledConnectionID), v(3, s.IsHitFromKilled);
    v(4, s.IsHitFromKiller), v(5, s.TimestampKillConfirmation), v(6, s.KillerCounter), v(7, s.KilledCounter);
    v(8, s.ShotID), v(9, s.IsFromSurpriseAttack), v(10, s.KillerGloablID), v(11, s.Range), v(12, s.RiflesType);
    v(13, s.HitType), v(14, s.KillerName), v(15, s.IsSurpriseEnemyKilled), v(16, s.KilledGloablID);
  }
};

// The short form that Player sends in its list; the full KillInfo records sit in Player's unsent
// maps.
struct KillInfoSlim {
  Guid KilledConnectionID{};
  std::string KilledNameID;
  std::string KilledGloablID;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.KilledConnectionID), v(1, s.KilledNameID), v(2, s.KilledGloablID);
  }
};

// A player in a room.
struct Player {
  std::string Name;
  Guid ConnectionId{};
  DateTime LastConnecteDateTime{};
  std::string UserID;
  DateTime Timestamp{};
  CharacteNetworkInfo Data;
  // This member hides the type of the same name inside Player, which is why the maps below spell
  // out ::talvorek::KillInfo.
  std::vector<KillInfoSlim> KillInfo;
  int BotKillCount = 0;
  KelmorRoleType RoleType = KelmorRoleType::Default;
  // Kept here only, never sent: the kill confirmations by connection.
  std::map<Guid, ::talvorek::KillInfo> KilledConfirmation;
  // Guid is a std::array, so its built-in lexicographic comparison is enough to order the map.
  std::map<Guid, ::talvorek::KillInfo> KilledConfirmed;
  std::map<Guid, ::talvorek::KillInfo> KilledFakeConfirmed;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    // The three maps cannot simply be added here: wire.h has no form for std::map and stops the
    // build at its static_assert.
    v(0, s.Name), v(1, s.ConnectionId), v(2, s.LastConnecteDateTime), v(3, s.UserID), v(4, s.Timestamp);
    v(5, s.Data), v(6, s.KillInfo), v(7, s.BotKillCount), v(8, s.RoleType);
  }
};

// Declared ahead because SurpriseAttackInfo needs only the name for its pointer, while Fraction
// holds a SurpriseAttackInfo by value and so must be defined after it.
struct Fraction;

// A surprise attacker.
struct SurpriseAttackInfo {
  Vector3Simple Position;
  QuaternionSimple Rotation;
  NetworkSniperState SniperState = NetworkSniperState::Walk;
  float CharacterHeght = 0;
  Vector3Simple Direction;
  Guid ConnectionId{};
  NetworkCartridgesType CartridgesOrderType = NetworkCartridgesType::Sniper;
  int HorizontalClick = 0;
  int VerticalClick = 0;
  Vector3Simple MainCameraPosition;
  RiflesEnumDublicate RiflesType = RiflesEnumDublicate::None;
  std::string GlobalId;
  // The attacker's side, or none; a side holds its attacker in turn, so it is held by pointer.
  std::shared_ptr<::talvorek::Fraction> Fraction;
  // The side above must not lead back to itself: if its own attacker pointed to that same side,
  // packing would recurse without end. Copies of an attacker share one side object, so a change
  // made through one shows in the others.
  std::vector<std::string> CreatorList;
  std::string Name;
  int GameCounter = 0;  // kept here only, never sent
  int IsWorked = 0;     // kept here only, never sent
  // The body follows Fraction, whose full definition is needed to pack or create the object behind
  // the pointer.
  template <class S, class V>
  static void Wire(S& s, V&& v);
};

// One side of a room.
struct Fraction {
  std::string FractionName;
  int FractionNumber = 0;
  Vector3Simple Position;
  std::optional<DateTime> DeleteFromFractionTime;
  // Held by value, so copying a side copies its attacker, though that attacker's own Fraction
  // pointer is still shared.
  std::optional<::talvorek::SurpriseAttackInfo> SurpriseAttackInfo;
  bool IsAllowFlagCaptureRole = false;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.FractionName), v(1, s.FractionNumber), v(2, s.Position), v(3, s.DeleteFromFractionTime);
    v(4, s.SurpriseAttackInfo), v(5, s.IsAllowFlagCaptureRole);
  }
};

template <class S, class V>
void SurpriseAttackInfo::Wire(S& s, V&& v) {
  // Keys 0 to 14 leave out GameCounter and IsWorked, which are 0 after decoding.
  v(0, s.Position), v(1, s.Rotation), v(2, s.SniperState), v(3, s.CharacterHeght), v(4, s.Direction);
  v(5, s.ConnectionId), v(6, s.CartridgesOrderType), v(7, s.HorizontalClick), v(8, s.VerticalClick);
  // A null Fraction is written as nil, any other in full. Reading makes a new object each time, so
  // two attackers that shared one side hold separate copies after a round trip.
  v(9, s.MainCameraPosition), v(10, s.RiflesType), v(11, s.GlobalId), v(12, s.Fraction), v(13, s.CreatorList);
  v(14, s.Name);
}

// A request to join a room.
struct ConnectionRequest {
  std::string Name;
  std::string Pass;
  std::string RoomName;
  // A plain number here, unlike the Fraction record that ConnectionStateMessage carries.
  int Fraction = 0;
  std::optional<Guid> AttachedRoomId;
  std::string GlobalId;
  ::talvorek::WeatherData WeatherData;
  ::talvorek::KelmorType KelmorType = ::talvorek::KelmorType::Default;
  KelmorRoleType RoleType = KelmorRoleType::Default;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    // Key 2 is unused: packing writes nil there and reading never looks at it, so ten elements
    // carry nine members. Closing the gap would move RoomName and everything after it to positions
    // the other side does not expect.
    v(0, s.Name), v(1, s.Pass), v(3, s.RoomName), v(4, s.Fraction), v(5, s.AttachedRoomId), v(6, s.GlobalId);
    v(7, s.WeatherData), v(8, s.KelmorType), v(9, s.RoleType);
  }
};

struct NotificationMessage {
  std::string Title;
  std::string Message;
  int MessageType = 0;
  int IntValue = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Title), v(1, s.Message), v(2, s.MessageType), v(3, s.IntValue);
  }
};

// The answer to a connection.
struct ConnectionStateMessage {
  bool State = false;
  Guid RoomId{};
  Guid ConnectionId{};
  std::optional<::talvorek::Fraction> Fraction;
  std::vector<Player> Players;
  bool IsRestoredAfteLoseConnection = false;
  ::talvorek::WeatherData WeatherData;
  bool IsUpdateData = false;
  bool IsNeedOnlyOneConfirmation = false;
  // Independent of the SurpriseAttacks list below: this one is nil or a single record at key 9,
  // the list an array at key 12.
  std::optional<SurpriseAttackInfo> SurpriseAttack;
  std::vector<NotificationMessage> Notifications;
  int GameInCurrentDay = 0;
  std::vector<SurpriseAttackInfo> SurpriseAttacks;
  std::vector<int> FlagsCaptured;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.State), v(1, s.RoomId), v(2, s.ConnectionId), v(3, s.Fraction), v(4, s.Players);
    v(5, s.IsRestoredAfteLoseConnection), v(6, s.WeatherData), v(7, s.IsUpdateData), v(8, s.IsNeedOnlyOneConfirmation);
    v(9, s.SurpriseAttack), v(10, s.Notifications), v(11, s.GameInCurrentDay), v(12, s.SurpriseAttacks);
    // A further member would take key 14: readers without it skip the extra element, and a shorter
    // array leaves it at its default.
    v(13, s.FlagsCaptured);
  }
};

struct MessageResponse {
  std::string UserName;
  std::string Message;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.UserName), v(1, s.Message);
  }
};

struct SyncInfoMessage {
  std::vector<Guid> Players;  // the live connections
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    // A record with one member is still an array around it: two connections travel as one element
    // that holds a list of two.
    v(0, s.Players);
  }
};

struct PlayersInfoMessage {
  std::vector<Player> Players;
  std::vector<std::string> SecureAttackNames;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Players), v(1, s.SecureAttackNames);
  }
};

struct RoomKeyInfo {
  std::string RoomName;
  Guid RoomID{};
  ::talvorek::KelmorType KelmorType = ::talvorek::KelmorType::Default;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.RoomName), v(1, s.RoomID), v(2, s.KelmorType);
  }
};

struct RoomStatistic {
  // Sent as it stands; nothing here ties it to the length of RoomKeys.
  int RoomCount = 0;
  int SurpriseAttackCount = 0;
  std::vector<RoomKeyInfo> RoomKeys;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.RoomCount), v(1, s.SurpriseAttackCount), v(2, s.RoomKeys);
  }
};

struct RoomInfo {
  RoomKeyInfo RoomKey;
  int SurpriseAttackCount = 0;
  std::vector<Fraction> FractionsVacancy;
  std::vector<Fraction> FractionsBusy;
  std::vector<Player> RealPlayers;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    // RoomKey is a nested array of three at key 0, whereas RoomServerInfo lays the same three
    // fields flat at keys 0 to 2, so the two forms cannot be read as each other.
    v(0, s.RoomKey), v(1, s.SurpriseAttackCount), v(2, s.FractionsVacancy), v(3, s.FractionsBusy);
    v(4, s.RealPlayers);
  }
};

struct RoomServerInfo {
  std::string RoomName;
  Guid RoomID{};
  ::talvorek::KelmorType KelmorType = ::talvorek::KelmorType::Default;
  bool IsRoomFind = false;
  int GameCountInDay = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.RoomName), v(1, s.RoomID), v(2, s.KelmorType), v(3, s.IsRoomFind), v(4, s.GameCountInDay);
  }
};

// What a room hub calls back on a client. Nothing in the game implements it.
class ITalvorekHubReceiver {
 public:
  // Lets an implementation be deleted through this interface. The callbacks are pure virtual, so a
  // class must define each of them before it can be created, and must copy whatever it wants to
  // keep from the references it is handed.
  virtual ~ITalvorekHubReceiver() = default;
  virtual void OnDettachFromRoom(const Guid& connectionID) = 0;
  virtual void OnAttachToRoom(const Player& player) = 0;
  virtual void OnMove(const CharacteNetworkInfo& info) = 0;
  virtual void OnStay(const CharacteNetworkInfo& info) = 0;
  virtual void OnFire(const FireNetworkInfo& info) = 0;
  virtual void OnKill(const KillInfo& info) = 0;
  virtual void OnSync(const SyncInfoMessage& info) = 0;
  virtual void OnCreateBotIfWanna() = 0;
  virtual void OnDeleteSurpriseAttack(const SurpriseAttackInfo& info) = 0;
  virtual void OnFlagCaptured(int flag) = 0;
  virtual void OnAllFlagCaptured() = 0;
  virtual void OnFlagCapturedClear() = 0;
  virtual void OnSetSurpriseAttackInfo(const SurpriseAttackInfo& info) = 0;
};

}  // namespace talvorek
