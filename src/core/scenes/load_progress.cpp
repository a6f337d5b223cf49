#include "core/scenes/load_progress.h"

#include <algorithm>
#include <utility>

namespace talvorek {

int TruncatedPercent(float fraction) { return static_cast<int>(std::clamp(fraction, 0.0F, 1.0F) * 100.0F); }

std::string WithNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

PhaseProgress::PhaseProgress(ILoadingLines& lines, std::string percent, std::string full, float scale)
    : lines_(lines), percent_(std::move(percent)), full_(std::move(full)), scale_(scale) {}

void PhaseProgress::Frame(float progress) {
  if (shown_ < 1) {
    shown_ = std::clamp(progress / scale_, 0.0F, 1.0F);
    lines_.SetProgres(WithNumber(percent_, TruncatedPercent(shown_)));
  } else if (progress / scale_ >= 1) {
    lines_.SetProgres(full_);
  } else {
    shown_ = 0;
  }
}

StalledLoadWatch::StalledLoadWatch(ILoadingLines& lines, Texts texts) : lines_(lines), texts_(std::move(texts)) {}

void StalledLoadWatch::Begin(std::string_view startText) {
  shown_ = 0;
  lines_.SetProgres(startText.empty() ? WithNumber(texts_.Percent, 0) : std::string(startText));
}

bool StalledLoadWatch::Frame(float dt, float percentComplete, bool failed) {
  countdown_ -= dt;
  if (failed || countdown_ <= 0) return false;

  const bool stalled = !lines_.Progres2().empty();
  if (shown_ < 1) {
    shown_ = std::clamp(percentComplete / 0.9F, 0.0F, 1.0F);
    lines_.SetProgres(stalled ? texts_.Stalled : WithNumber(texts_.Percent, TruncatedPercent(shown_)));
  } else if (percentComplete / 0.9F >= 1) {
    // Compared after scaling, so that a load stuck between nine tenths and the end stays at
    // "100%" and runs into the stall limit instead of flickering back to 0 forever.
    lines_.SetProgres(stalled ? texts_.Stalled : texts_.Full);
  } else {
    shown_ = 0;
  }

  if (shown_ != last_) {
    countdown_ = reference_ = StallLimit;
    lines_.SetProgres2("");
  } else if (reference_ - countdown_ > (shown_ < 1 ? texts_.CountdownAfter : texts_.CountdownAfterFull)) {
    lines_.SetProgres2(WithNumber(loading_text::Countdown, static_cast<int>(countdown_)));
  }
  last_ = shown_;
  return true;
}

}  // namespace talvorek
