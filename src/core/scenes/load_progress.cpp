/*
 * Turns load fractions into percentage lines and gives up on a load that stops moving.
 * StalledLoadWatch takes Begin for the opening line and then Frame repeatedly; a change in the
 * shown share restarts its countdown, and false from Frame means the load failed or ran out of
 * time.
 */
#include "core/scenes/load_progress.h"

#include <algorithm>
#include <utility>

namespace talvorek {

// Cuts rather than rounds, so 0.756 gives 75 and 100 appears only at the full share.
int TruncatedPercent(float fraction) { return static_cast<int>(std::clamp(fraction, 0.0F, 1.0F) * 100.0F); }

std::string WithNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  const auto at = text.find("{0}");
  // Only the first "{0}" is replaced; a pattern without one comes back unchanged.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

PhaseProgress::PhaseProgress(ILoadingLines& lines, std::string percent, std::string full, float scale)
    : _lines(lines), _percent(std::move(percent)), _full(std::move(full)), _scale(scale) {}

void PhaseProgress::Frame(float progress) {
  if (_shown < 1) {
    // With a scale of 0.5, a progress of 0.25 shows as 50%.
    _shown = std::clamp(progress / _scale, 0.0F, 1.0F);
    _lines.SetProgres(WithNumber(_percent, TruncatedPercent(_shown)));
  } else if (progress / _scale >= 1) {
    _lines.SetProgres(_full);
  } else {
    // Progress fell back after a full phase, so the next frame starts counting again; this one
    // leaves the line as it is.
    _shown = 0;
  }
}

StalledLoadWatch::StalledLoadWatch(ILoadingLines& lines, Texts texts) : _lines(lines), _texts(std::move(texts)) {}

void StalledLoadWatch::Begin(std::string_view startText) {
  _shown = 0;
  _lines.SetProgres(startText.empty() ? WithNumber(_texts.Percent, 0) : std::string(startText));
}

bool StalledLoadWatch::Frame(float dt, float percentComplete, bool failed) {
  _countdown -= dt;
  if (failed || _countdown <= 0) return false;

  // A countdown in the second line marks the load as stalled. It is read before that line is
  // cleared below.
  const bool stalled = !_lines.Progres2().empty();
  if (_shown < 1) {
    // Nine tenths count as the full share, so 0.45 shows as 50%.
    _shown = std::clamp(percentComplete / 0.9F, 0.0F, 1.0F);
    _lines.SetProgres(stalled ? _texts.Stalled : WithNumber(_texts.Percent, TruncatedPercent(_shown)));
  } else if (percentComplete / 0.9F >= 1) {
    // Compared after scaling, so that a load stuck between nine tenths and the end stays at
    // "100%" and runs into the stall limit instead of flickering back to 0 forever.
    _lines.SetProgres(stalled ? _texts.Stalled : _texts.Full);
  } else {
    _shown = 0;
  }

  if (_shown != _last) {
    // Both start from the limit again, so their difference is the time since the share last
    // changed.
    _countdown = _reference = StallLimit;
    _lines.SetProgres2("");
  } else if (_reference - _countdown > (_shown < 1 ? _texts.CountdownAfter : _texts.CountdownAfterFull)) {
    // The cast drops the fraction, so 7.9 left shows as 7.
    _lines.SetProgres2(WithNumber(loading_text::Countdown, static_cast<int>(_countdown)));
  }
  _last = _shown;
  return true;
}

}  // namespace talvorek
