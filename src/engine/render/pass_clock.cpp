/*
 * Times a frame's passes: Start takes a baseline of three clocks and a triangle count, and Mark
 * books the growth since then to a named entry and moves the baseline on, so Start comes first.
 */
#include "engine/render/pass_clock.h"

#include <chrono>
#include <ctime>

#include "engine/render/gl.h"

namespace ostov {

namespace {

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

void PassClock::Start(std::int64_t triangles) {
  if (!_enabled) return;
  glFinish();
  _wall = WallSeconds();
  _cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  _own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  _triangles = triangles;
}

void PassClock::Mark(std::string_view name, std::int64_t triangles) {
  if (!_enabled) return;
  // Without this wait, work still queued in the GL would be booked to a later pass.
  glFinish();
  const double wall = WallSeconds();
  const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  Entry* entry = nullptr;
  for (Entry& e : _entries)
    if (e.name == name) entry = &e;
  if (entry == nullptr) entry = &_entries.emplace_back(Entry{std::string(name)});
  entry->wallMs += (wall - _wall) * 1000;
  entry->cpuMs += (cpu - _cpu) * 1000;
  entry->ownMs += (own - _own) * 1000;
  if (triangles >= 0) {
    // A count that fell, say from 80 to 50, books nothing but still becomes the new base.
    if (triangles >= _triangles) entry->triangles += triangles - _triangles;
    _triangles = triangles;
  }
  _wall = wall;
  _cpu = cpu;
  _own = own;
}

}  // namespace ostov
