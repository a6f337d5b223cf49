#pragma once
// Where a frame's drawing goes, pass by pass, for profiling. While on, each mark waits for the
// GL to finish what was asked of it so far and books to the pass the time since the last mark:
// on the wall clock, and as CPU time of the whole process, the software rasteriser's threads
// with it (which a busy machine does not inflate). The waits cost what overlapping the passes
// would save, so the clock stays off in play.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostov {

class PassClock {
 public:
  struct Entry {
    std::string name;
    double wallMs = 0;
    double cpuMs = 0;
    double ownMs = 0;  // of the CPU time, the drawing thread's own: a software GL shades vertices there
    std::int64_t triangles = 0;
  };

  void SetEnabled(bool on) { _enabled = on; }
  bool Enabled() const { return _enabled; }
  // Finer still: drawers mark after each material as well, under "<pass> <material>".
  void SetDetailed(bool on) { _detailed = on; }
  bool Detailed() const { return _enabled && _detailed; }
  // Counts from here; what was asked before is finished first and booked to nothing. `triangles`
  // is the running count of triangles drawn that later marks go on from.
  void Start(std::int64_t triangles = 0);
  // Books the time since the last mark to `name`, adding to what the name already holds;
  // `triangles`, a running count of what was drawn, books its growth likewise.
  void Mark(std::string_view name, std::int64_t triangles = -1);
  const std::vector<Entry>& Entries() const { return _entries; }
  void Clear() { _entries.clear(); }

 private:
  bool _enabled = false;
  bool _detailed = false;
  double _wall = 0;  // seconds, at the last mark
  double _cpu = 0;
  double _own = 0;
  std::int64_t _triangles = 0;  // the count at the last mark that gave one
  std::vector<Entry> _entries;
};

}  // namespace ostov
