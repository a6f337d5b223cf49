#pragma once
// The wire form of the match and room records: each record is a MessagePack array whose element
// k is the member with key k, as long as the highest key plus one, with nil where a key is not
// used. A record lists its members once, in a static `Wire(self, visit)` that calls
// `visit(key, member)` in rising key order; packing and reading both walk that list.
//
// Reading never trusts the bytes: cut, garbled or mistyped input throws WireError naming the
// record and key, and never reads past the buffer. A shorter array leaves the missing members at
// their defaults, as an older peer would send them; extra elements are skipped.

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <msgpack.hpp>

namespace talvorek::wire {

// A 128-bit identifier; travels as 16 bytes of binary.
using Guid = std::array<uint8_t, 16>;
// A date and time; travels as a MessagePack timestamp.
using DateTime = std::chrono::system_clock::time_point;

class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T>
concept Record = requires(T& t) {
  T::Wire(t, [](int, auto&) {});
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

using Packer = msgpack::packer<msgpack::sbuffer>;

template <typename T>
void Pack(Packer& pk, const T& value);

// A moment as the MessagePack timestamp: 12 bytes, nanoseconds then seconds, big-endian.
inline void PackTime(Packer& pk, const DateTime& value) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(value.time_since_epoch()).count();
  int64_t sec = ns / 1'000'000'000;
  int64_t nsec = ns % 1'000'000'000;
  if (nsec < 0) nsec += 1'000'000'000, sec -= 1;
  char body[12];
  for (int i = 0; i < 4; ++i) body[i] = static_cast<char>((static_cast<uint32_t>(nsec) >> (24 - 8 * i)) & 0xFF);
  for (int i = 0; i < 8; ++i) body[4 + i] = static_cast<char>((static_cast<uint64_t>(sec) >> (56 - 8 * i)) & 0xFF);
  pk.pack_ext(12, -1);
  pk.pack_ext_body(body, 12);
}

template <Record T>
void PackRecord(Packer& pk, const T& record) {
  int size = 0;
  T::Wire(record, [&](int key, const auto&) { size = key + 1; });
  pk.pack_array(static_cast<uint32_t>(size));
  int next = 0;
  T::Wire(record, [&](int key, const auto& member) {
    for (; next < key; ++next) pk.pack_nil();
    Pack(pk, member);
    next = key + 1;
  });
}

template <typename T>
void Pack(Packer& pk, const T& value) {
  if constexpr (Record<T>) {
    PackRecord(pk, value);
  } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
    if (value)
      Pack(pk, *value);
    else
      pk.pack_nil();
  } else if constexpr (IsVector<T>::value) {
    pk.pack_array(static_cast<uint32_t>(value.size()));
    for (const auto& item : value) Pack(pk, item);
  } else if constexpr (std::is_same_v<T, Guid>) {
    pk.pack_bin(16);
    pk.pack_bin_body(reinterpret_cast<const char*>(value.data()), 16);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    PackTime(pk, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    pk.pack(value);
  } else if constexpr (std::is_enum_v<T>) {
    pk.pack(static_cast<std::underlying_type_t<T>>(value));
  } else {
    static_assert(std::is_arithmetic_v<T>, "no wire form for this member");
    pk.pack(value);
  }
}

// Where a read went wrong, for the error text.
struct Place {
  const char* Record;
  int Key;
};

[[noreturn]] inline void Fail(const Place& at, const char* what) {
  throw WireError(std::string(at.Record) + ", key " + std::to_string(at.Key) + ": " + what);
}

template <typename T>
void Read(const msgpack::object& o, T& out, const Place& at);

inline DateTime ReadTime(const msgpack::object& o, const Place& at) {
  if (o.type != msgpack::type::EXT || o.via.ext.type() != -1) Fail(at, "expected a timestamp");
  const auto* b = reinterpret_cast<const uint8_t*>(o.via.ext.data());
  auto be = [b](int from, int count) {
    uint64_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | b[from + i];
    return v;
  };
  int64_t sec = 0, nsec = 0;
  switch (o.via.ext.size) {
    case 4:
      sec = static_cast<int64_t>(be(0, 4));
      break;
    case 8: {
      const uint64_t v = be(0, 8);
      nsec = static_cast<int64_t>(v >> 34), sec = static_cast<int64_t>(v & 0x3FFFFFFFFULL);
      break;
    }
    case 12:
      nsec = static_cast<int64_t>(be(0, 4)), sec = static_cast<int64_t>(be(4, 8));
      break;
    default:
      Fail(at, "a malformed timestamp");
  }
  // Far beyond what the clock can hold is an error, not an overflow.
  if (nsec >= 1'000'000'000 || sec > 9'000'000'000LL || sec < -9'000'000'000LL) Fail(at, "a timestamp out of range");
  return DateTime(
      std::chrono::duration_cast<DateTime::duration>(std::chrono::seconds(sec) + std::chrono::nanoseconds(nsec)));
}

template <Record T>
void ReadRecord(const msgpack::object& o, T& out, const char* name) {
  if (o.type != msgpack::type::ARRAY) throw WireError(std::string(name) + ": not an array");
  const auto& items = o.via.array;
  T::Wire(out, [&](int key, auto& member) {
    if (static_cast<uint32_t>(key) < items.size) Read(items.ptr[key], member, Place{name, key});
  });
}

template <typename T>
T ReadInteger(const msgpack::object& o, const Place& at) {
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    if (o.via.u64 > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail(at, "integer out of range");
    return static_cast<T>(o.via.u64);
  }
  if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    if (o.via.i64 < static_cast<int64_t>(std::numeric_limits<T>::min())) Fail(at, "integer out of range");
    return static_cast<T>(o.via.i64);
  }
  Fail(at, "expected an integer");
}

template <typename T>
void Read(const msgpack::object& o, T& out, const Place& at) {
  if constexpr (Record<T>) {
    if (o.type == msgpack::type::NIL) {
      out = T{};
      return;
    }
    ReadRecord(o, out, at.Record);
  } else if constexpr (IsOptional<T>::value) {
    if (o.type == msgpack::type::NIL) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    Read(o, value, at);
    out = std::move(value);
  } else if constexpr (IsShared<T>::value) {
    if (o.type == msgpack::type::NIL) {
      out.reset();
      return;
    }
    auto value = std::make_shared<typename T::element_type>();
    Read(o, *value, at);
    out = std::move(value);
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (o.type == msgpack::type::NIL) return;
    if (o.type != msgpack::type::ARRAY) Fail(at, "expected an array");
    out.resize(o.via.array.size);
    for (uint32_t i = 0; i < o.via.array.size; ++i) Read(o.via.array.ptr[i], out[i], at);
  } else if constexpr (std::is_same_v<T, Guid>) {
    if (o.type != msgpack::type::BIN || o.via.bin.size != 16) Fail(at, "expected a 16-byte identifier");
    std::copy(o.via.bin.ptr, o.via.bin.ptr + 16, reinterpret_cast<char*>(out.data()));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out = ReadTime(o, at);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (o.type == msgpack::type::NIL) {
      out.clear();
      return;
    }
    if (o.type != msgpack::type::STR) Fail(at, "expected a string");
    out.assign(o.via.str.ptr, o.via.str.size);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (o.type != msgpack::type::BOOLEAN) Fail(at, "expected a boolean");
    out = o.via.boolean;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(o, at));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64)
      out = static_cast<T>(o.via.f64);
    else
      out = static_cast<T>(ReadInteger<int64_t>(o, at));
  } else {
    static_assert(std::is_integral_v<T>, "no wire form for this member");
    out = ReadInteger<T>(o, at);
  }
}

// The bytes of a record.
template <Record T>
std::string Encode(const T& record) {
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  PackRecord(pk, record);
  return std::string(buffer.data(), buffer.size());
}

// A record read from bytes; throws WireError for anything but one whole, well-typed record.
template <Record T>
T Decode(std::string_view bytes, const char* name = "record") {
  msgpack::object_handle handle;
  std::size_t offset = 0;
  try {
    // Nesting and sizes are bounded, so that a few hostile bytes cannot ask for gigabytes.
    const msgpack::unpack_limit limit(1 << 16, 1 << 16, 1 << 20, 1 << 20, 1 << 16, 64);
    handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
  } catch (const std::exception& e) {
    throw WireError(std::string(name) + ": unreadable bytes (" + e.what() + ")");
  }
  if (offset != bytes.size()) throw WireError(std::string(name) + ": bytes left over after the record");
  T record{};
  ReadRecord(handle.get(), record, name);
  return record;
}

}  // namespace talvorek::wire
