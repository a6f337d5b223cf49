/*
 * Puts the lists of each track in time order and stretches the timeline over them. Both hold only
 * until a track is changed, after which Fit has to run again.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

namespace ostov {

double TimelineTrack::End() const {
  // All the lists are looked at whatever the track's kind; a track with nothing on it ends at 0.
  double end = 0;
  for (const TimelineSpan& s : Active) end = std::max(end, s.End());
  for (const TimelineClip& c : Clips) end = std::max(end, c.Span.End());
  for (const FieldKey& k : Keys) end = std::max(end, k.Time);
  for (const TimelineSignal& s : Signals) end = std::max(end, s.Time);
  for (const TimelineSound& s : Sounds) end = std::max(end, s.Span.End());
  return end;
}

void Timeline::Fit() {
  for (TimelineTrack& t : Tracks) {
    // Stable sorts keep entries with equal times in the order they were added.
    std::stable_sort(t.Active.begin(), t.Active.end(),
                     [](const TimelineSpan& a, const TimelineSpan& b) { return a.Start < b.Start; });
    std::stable_sort(t.Clips.begin(), t.Clips.end(),
                     [](const TimelineClip& a, const TimelineClip& b) { return a.Span.Start < b.Span.Start; });
    std::stable_sort(t.Keys.begin(), t.Keys.end(),
                     [](const FieldKey& a, const FieldKey& b) { return a.Time < b.Time; });
    std::stable_sort(t.Signals.begin(), t.Signals.end(),
                     [](const TimelineSignal& a, const TimelineSignal& b) { return a.Time < b.Time; });
    std::stable_sort(t.Sounds.begin(), t.Sounds.end(),
                     [](const TimelineSound& a, const TimelineSound& b) { return a.Span.Start < b.Span.Start; });
    // Duration never shrinks: over a track ending at 4 s, 10 stays 10 and 2 becomes 4.
    Duration = std::max(Duration, t.End());
  }
}

}  // namespace ostov
