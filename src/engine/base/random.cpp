/*
 * Generates repeatable random numbers, from one shared generator or from one per topic. Every draw
 * goes through NextU32, which moves the state on by one step, so the order of draws decides the
 * results. Nothing here locks: one generator must not be drawn from on two threads at once.
 */
#include "engine/base/random.h"

#include <map>
#include <string>

namespace ostov {

// PCG32 (XSH RR): small, fast and identical on every platform, unlike the
// standard library's distributions.
void Random::Seed(uint64_t seed) {
  _state = 0;
  // The increment must be odd for the generator to reach its full period.
  _inc = (seed << 1U) | 1U;
  NextU32();
  _state += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = _state;
  _state = old * 6364136223846793005ULL + _inc;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<uint32_t>(old >> 59U);
  // The mask keeps the shift in range: with rot 0 it shifts by 0, not by 32, which is undefined.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Taken in 64 bits, since the span from the lowest int to the highest does not fit an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

// A float holds 24 bits exactly, and the largest draw, 16777215, divided by itself gives 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8U) / static_cast<float>((1U << 24U) - 1U); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

namespace {

constexpr uint64_t kDefaultSeed = 20261229;

struct Streams {
  uint64_t session = kDefaultSeed;
  std::map<std::string, Random, std::less<>> byTopic;
};

Streams& AllStreams() {
  static Streams streams;
  return streams;
}

// FNV-1a over the topic, mixed into the session seed: each topic its own sequence.
uint64_t TopicSeed(uint64_t session, std::string_view topic) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : topic) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return session ^ hash;
}

}  // namespace

Random& Random::Shared() {
  static Random instance(kDefaultSeed);
  return instance;
}

Random& Random::Stream(std::string_view topic) {
  Streams& streams = AllStreams();
  auto it = streams.byTopic.find(topic);
  if (it == streams.byTopic.end())
    it = streams.byTopic.emplace(std::string(topic), Random(TopicSeed(streams.session, topic))).first;
  return it->second;
}

void Random::SeedSession(uint64_t seed) {
  Shared().Seed(seed);
  Streams& streams = AllStreams();
  // Kept for the topics that are first asked for after this call.
  streams.session = seed;
  for (auto& [topic, random] : streams.byTopic) random.Seed(TopicSeed(seed, topic));
}

}  // namespace ostov
