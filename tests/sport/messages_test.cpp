/*
 * Checks the match and room records by encoding them, decoding them again and looking at the raw
 * MessagePack array in between. Sample builders supply a task and a room with nested, optional and
 * unsent members, which the round-trip and damage tests share. The damage tests accept two
 * outcomes for bad bytes, a record or a WireError; another exception escapes the catch and fails
 * the test.
 */
#include <gtest/gtest.h>

#include <random>

#include "sport/messages/match_records.h"
#include "sport/messages/room_records.h"

namespace talvorek {
namespace {

using wire::Decode;
using wire::Encode;
using wire::WireError;

// The handle owns the memory its object points into, so a test keeps it in a variable or reads
// through it within the same full expression.
msgpack::object_handle Parse(const std::string& bytes) { return msgpack::unpack(bytes.data(), bytes.size()); }

TournamentInfoMessage Task() {
  TournamentInfoMessage task;
  task.RiflesType = RiflesEnumDublicate::VSS;
  task.WeatherData.SpeedWindDirection = {3, 0, -4};
  task.WeatherData.Alt = 745;
  task.WeatherData.SpeedWind = 5;
  task.WeatherData.IsGustyWind = true;
  task.Year = 2026;
  task.DayOfYear = 53;
  // Ranges is optional. Set, it travels as a list; the round-trip test later resets it and finds
  // nil at index 4.
  task.Ranges = std::vector<int>{120, 250, 399};
  task.MaxShot = 3;
  task.TargetType = TargetType::Gong;
  return task;
}

ConnectionStateMessage Room() {
  ConnectionStateMessage room;
  room.State = true;
  room.RoomId[3] = 7;
  Player player;
  player.Name = "Стрелок";
  player.KillInfo.push_back({.KilledNameID = "x"});
  // Filled on purpose although it is not sent: an empty map after decoding proves that the member
  // was left out.
  player.KilledConfirmed[room.RoomId] = KillInfo{};
  room.Players.push_back(player);
  Fraction side;
  side.FractionName = "Север";
  // A side holds an attack that points to a side again, so encoding and decoding must follow the
  // nesting through a shared pointer.
  side.SurpriseAttackInfo = SurpriseAttackInfo{};
  side.SurpriseAttackInfo->Fraction = std::make_shared<Fraction>();
  room.Fraction = side;
  room.FlagsCaptured = {1, 2};
  return room;
}

TEST(WireRecords, SkippedKeysTravelAsNilAndUnsentMembersStayHome) {
  ShooterInfo shooter{.Name = "Ив", .GlobalID = "g", .Points = 12, .Comment = "c"};
  auto h = Parse(Encode(shooter));
  // Position in the array is the key. A skipped key still takes its slot as nil, so the members
  // after it keep their indices: four members set here, five elements sent.
  ASSERT_EQ(h.get().via.array.size, 5U);
  EXPECT_TRUE(h.get().via.array.ptr[2].is_nil());
  EXPECT_EQ(Decode<ShooterInfo>(Encode(shooter)).Points, 12);

  ConnectionRequest request{.Name = "n", .RoomName = "r", .AttachedRoomId = Guid{1}};
  h = Parse(Encode(request));
  ASSERT_EQ(h.get().via.array.size, 10U);
  EXPECT_TRUE(h.get().via.array.ptr[2].is_nil());
  EXPECT_EQ(Decode<ConnectionRequest>(Encode(request)).AttachedRoomId, request.AttachedRoomId);

  KillInfo kill;
  // Set to true so that the false after decoding can only mean the flag did not travel.
  kill.IsFakeKill = true;
  kill.Range = 812;
  // Whole seconds keep the equality check below independent of how fractions of a second are
  // carried.
  kill.TimestampKillConfirmation = wire::DateTime(std::chrono::seconds(1'800'000'000));
  EXPECT_EQ(Parse(Encode(kill)).get().via.array.size, 17U);
  const KillInfo back = Decode<KillInfo>(Encode(kill));
  EXPECT_FALSE(back.IsFakeKill);
  EXPECT_EQ(back.Range, 812);
  EXPECT_EQ(back.TimestampKillConfirmation, kill.TimestampKillConfirmation);
}

TEST(WireRecords, ATaskAndARoomComeBackWhole) {
  TournamentInfoMessage task = Task();
  const auto back = Decode<TournamentInfoMessage>(Encode(task));
  EXPECT_EQ(back.Ranges, task.Ranges);
  EXPECT_EQ(back.TargetType, TargetType::Gong);
  EXPECT_EQ(back.WeatherData.SpeedWindDirection.z, -4);
  EXPECT_TRUE(back.WeatherData.IsGustyWind);

  task.Ranges.reset();
  const std::string bytes = Encode(task);
  EXPECT_TRUE(Parse(bytes).get().via.array.ptr[4].is_nil());
  EXPECT_FALSE(Decode<TournamentInfoMessage>(bytes).Ranges.has_value());

  const auto room = Decode<ConnectionStateMessage>(Encode(Room()));
  ASSERT_EQ(room.Players.size(), 1U);
  EXPECT_EQ(room.Players[0].Name, "Стрелок");
  EXPECT_TRUE(room.Players[0].KilledConfirmed.empty());
  ASSERT_TRUE(room.Fraction && room.Fraction->SurpriseAttackInfo);
  // Decoding builds a side of its own, so the check is for presence and not for the same pointer.
  EXPECT_NE(room.Fraction->SurpriseAttackInfo->Fraction, nullptr);
  EXPECT_EQ(room.RoomId[3], 7);
  EXPECT_EQ(room.FlagsCaptured, (std::vector<int>{1, 2}));
}

TEST(WireRecords, CutGarbledAndMistypedBytesAreErrors) {
  for (const std::string& bytes : {Encode(Task()), Encode(Room()), Encode(TournamentResult{.Name = "Имя"})}) {
    // `cut` stops short of the full size, so each input is an incomplete value, down to the empty
    // string at 0. That is an error whichever record the bytes came from.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
      EXPECT_THROW(Decode<ConnectionStateMessage>(bytes.substr(0, cut)), WireError) << cut;
    // A fixed seed repeats the same garbling on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
      std::string garbled = bytes;
      for (int k = 0; k < 3; ++k) garbled[random() % garbled.size()] = static_cast<char>(random());
      // Whatever the bytes say, reading ends in a record or a WireError, and nothing else.
      try {
        // When this read throws, the next one is skipped for that round; ReadDamaged below catches
        // for each record type separately.
        Decode<ConnectionStateMessage>(garbled);
        Decode<TournamentInfoMessage>(garbled);
      } catch (const WireError&) {
      }
    }
  }

  msgpack::sbuffer buffer;
  wire::Packer pk(buffer);
  pk.pack_array(3);
  pk.pack("Имя");
  pk.pack("не число");  // key 1, the kind, must be an integer
  pk.pack(true);
  EXPECT_THROW(Decode<TournamentRequest>(std::string(buffer.data(), buffer.size())), WireError);
  EXPECT_THROW(Decode<TournamentRequest>(Encode(Vector3Simple{})), WireError);  // floats for a string
  EXPECT_THROW(Decode<Vector3Simple>(std::string("\x93\x01\x02", 3)), WireError);
  // One byte after a complete record is an error too: a decode must use up its whole input.
  EXPECT_THROW(Decode<Vector3Simple>(Encode(Vector3Simple{}) + "\x01"), WireError);
}

// Bytes damaged in the ways a cut, a garbled or a hostile peer damages them: bytes changed, put
// in or taken out, spans doubled, and sizes inflated. Every record reads each one as a record or
// a WireError, and nothing else.
std::string Damaged(const std::string& bytes, std::mt19937& random) {
  std::string out = bytes;
  // Gives an index below `size`, and 0 for an empty range, where the remainder would divide by
  // zero. Insertions pass size() + 1 so that the end of the string is a possible place as well.
  auto at = [&](size_t size) { return size == 0 ? size_t{0} : static_cast<size_t>(random() % size); };
  // Headers that announce a size, each followed by a size of all ones.
  static const std::string kHeaders[] = {"\xdc\xff\xff",
                                         "\xdd\xff\xff\xff\xff",
                                         "\xde\xff\xff",
                                         "\xdf\xff\xff\xff\xff",
                                         "\xc6\xff\xff\xff\xff",
                                         "\xdb\xff\xff\xff\xff",
                                         "\xc9\xff\xff\xff\xff\x01",
                                         "\x9f",
                                         "\x8f"};
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 5) {
      case 0:
        if (!out.empty()) out[at(out.size())] = static_cast<char>(random());
        break;
      case 1:
        out.insert(at(out.size() + 1), 1, static_cast<char>(random()));
        break;
      case 2:
        // Takes out one to eight bytes. Near the end erase stops at the last byte, so the count
        // needs no limit of its own.
        if (!out.empty()) out.erase(at(out.size()), 1 + at(8));
        break;
      case 3: {
        // On an empty string `from` is 0, which substr accepts, and the doubled span is empty. The
        // span is a copy, so inserting it into the same string is sound.
        const size_t from = at(out.size());
        out.insert(at(out.size() + 1), out.substr(from, 1 + at(16)));
        break;
      }
      default: {
        const std::string& header = kHeaders[random() % std::size(kHeaders)];
        // The announced size has at most the rest of a short message behind it, so a reader cannot
        // rely on that size being present.
        out.insert(at(out.size() + 1), header);
        break;
      }
    }
  }
  return out;
}

// Reads each damaged copy as every type in T, left to right. The value handed to the lambda only
// carries its type, and the catch inside it lets the remaining types read the same bytes after an
// error.
template <typename... T>
void ReadDamaged(const std::string& bytes, std::mt19937& random, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    // Each round damages the intact bytes anew, so edits do not pile up from round to round.
    const std::string damaged = Damaged(bytes, random);
    auto read = [&](auto record) {
      try {
        wire::Decode<decltype(record)>(damaged);
      } catch (const WireError&) {
      }
    };
    (read(T{}), ...);
  }
}

TEST(WireRecords, EveryRecordReadsDamagedBytesAsARecordOrAnError) {
  // One generator serves all samples and both lists, so a new sample or another round count
  // changes the damage that follows it.
  std::mt19937 random(104);
  TournamentResult result{.GlobalId = "g", .Name = "Имя", .Shot = 10, .Comment = "СВ-98"};
  TournamentGameRating rating;
  // Three rows give the damage nested records to land in.
  rating.Rating.resize(3);
  SurpriseAttackInfo attack;
  attack.CreatorList = {"a", "b"};
  attack.Fraction = std::make_shared<Fraction>();
  KillInfo kill;
  kill.TimestampKillConfirmation = wire::DateTime(std::chrono::seconds(1'800'000'000));
  for (const std::string& bytes :
       {Encode(Task()), Encode(Room()), Encode(result), Encode(rating), Encode(attack), Encode(kill),
        Encode(ConnectionRequest{.Name = "n", .AttachedRoomId = Guid{1}}), std::string()}) {
    // Each sample is read as all the record types, not just its own: 8 samples, 300 rounds and 10
    // + 17 types make 64,800 reads. The lists are kept by hand, so a new record is covered only
    // once it is added to one of them.
    ReadDamaged<TournamentInfoMessage, TournamentRequest, TournamentResult, WeatherData, ShooterInfo, BestShootersInfo,
                TournamentGameRating, CommonTournamentGameRating, GameUserAchievements, GameRating>(bytes, random, 300);
    ReadDamaged<CharacteNetworkInfo, FireNetworkInfo, KillInfo, KillInfoSlim, Player, SurpriseAttackInfo, Fraction,
                ConnectionRequest, NotificationMessage, ConnectionStateMessage, MessageResponse, SyncInfoMessage,
                PlayersInfoMessage, RoomKeyInfo, RoomStatistic, RoomInfo, RoomServerInfo>(bytes, random, 300);
  }
}

}  // namespace
}  // namespace talvorek
