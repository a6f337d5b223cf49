/*
 * Keeps process-wide atomic counts of builds by kind, and logs those made while the playing flag
 * is up.
 */
#include "engine/base/build_watch.h"

#include <array>
#include <atomic>

#include "engine/base/log.h"

namespace ostov {

namespace {
// The kinds index the arrays, so this must grow with BuildKind.
constexpr std::size_t kKinds = 3;
std::array<std::atomic<int>, kKinds> g_total{};
std::array<std::atomic<int>, kKinds> g_inPlay{};
std::atomic<bool> g_playing{false};

const char* KindName(BuildKind kind) {
  switch (kind) {
    case BuildKind::Shader:
      return "shader variant";
    case BuildKind::Mesh:
      return "mesh";
    case BuildKind::Sound:
      return "sound";
  }
  return "";
}
}  // namespace

void BuildWatch::Built(BuildKind kind, std::string_view what) {
  const auto k = std::size_t(kind);
  ++g_total[k];
  if (!g_playing) return;
  ++g_inPlay[k];
  Log::Warning("Built in play, a stalled frame: {} {}", KindName(kind), what);
}

int BuildWatch::Total(BuildKind kind) { return g_total[std::size_t(kind)]; }

int BuildWatch::InPlay(BuildKind kind) { return g_inPlay[std::size_t(kind)]; }

void BuildWatch::SetPlaying(bool playing) {
  // Only the change into play clears the counts: a repeated true keeps them, and they stay
  // readable after play ends. Clearing comes before the flag goes up.
  if (playing && !g_playing)
    for (auto& count : g_inPlay) count = 0;
  g_playing = playing;
}

bool BuildWatch::Playing() { return g_playing; }

}  // namespace ostov
