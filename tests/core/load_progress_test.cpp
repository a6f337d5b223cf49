/*
 * Feeds made-up load fractions and frame times to the progress helpers and reads back the text
 * they write. No real loading or clock is involved: time passes only through the seconds given to
 * each call, so the stall limits can be counted out frame by frame.
 */
#include "core/scenes/load_progress.h"

#include <gtest/gtest.h>

#include <string>

namespace talvorek {

namespace {
// Stands in for the loading screen by keeping the last text written to each of its two lines.
struct Lines : ILoadingLines {
  std::string main, second;
  void SetProgres(const std::string& text) override { main = text; }
  void SetProgres2(const std::string& text) override { second = text; }
  const std::string& Progres2() const override { return second; }
};

StalledLoadWatch::Texts AssetTexts() {
  return {std::string(loading_text::Assets), "Загрузка ресурсов 100%", std::string(loading_text::AssetsStalled)};
}
}  // namespace

TEST(LoadProgress, PercentagesAreTruncated) {
  // Fractions are cut, not rounded, so 0.999 stays at 99 and 100 means really finished. Values
  // outside 0 to 1 are clamped.
  struct Case {
    float fraction;
    int percent;
  } cases[] = {{0, 0}, {0.999F, 99}, {0.5F, 50}, {1, 100}, {1.7F, 100}, {-0.2F, 0}};
  for (const auto& c : cases) EXPECT_EQ(TruncatedPercent(c.fraction), c.percent) << c.fraction;
  EXPECT_EQ(WithNumber(loading_text::Cleaning, 42), "Очистка ресурсов 42%");
}

TEST(LoadProgress, PhaseShowsFullOnceReachedAndRestartsWhenProgressFalls) {
  Lines lines;
  PhaseProgress phase(lines, "{0}%", "100%");
  phase.Frame(0.999F);
  EXPECT_EQ(lines.main, "99%");
  phase.Frame(1);
  EXPECT_EQ(lines.main, "100%");
  phase.Frame(1);
  EXPECT_EQ(lines.main, "100%");
  phase.Frame(0.2F);  // a second stage of the load starts again from nothing
  // The frame on which progress falls resets the phase to 0; the next one shows the new stage's
  // 30%.
  EXPECT_EQ(phase.Shown(), 0);
  phase.Frame(0.3F);
  EXPECT_EQ(lines.main, "30%");
}

TEST(LoadProgress, ContentProgressIsScaledByNineTenths) {
  Lines lines;
  StalledLoadWatch watch(lines, AssetTexts());
  watch.Begin();
  EXPECT_EQ(lines.main, "Загрузка ресурсов 0%");
  // Loading counts as full at 0.9: 0.45 / 0.9 gives 50%, and 0.95 / 0.9 is over one and is held at
  // 100%.
  ASSERT_TRUE(watch.Frame(0.016F, 0.45F, false));
  EXPECT_EQ(lines.main, "Загрузка ресурсов 50%");
  ASSERT_TRUE(watch.Frame(0.016F, 0.95F, false));
  EXPECT_EQ(lines.main, "Загрузка ресурсов 100%");
  ASSERT_TRUE(watch.Frame(0.016F, 1, false));
  EXPECT_EQ(lines.main, "Загрузка ресурсов 100%");
}

TEST(LoadProgress, StalledLoadCountsDownAndFailsAfterThirtySeconds) {
  Lines lines;
  StalledLoadWatch watch(lines, AssetTexts());
  watch.Begin();
  float elapsed = 0;
  // Seven frames of half a second without progress leave 30 - 3.5 = 26.5 seconds, shown as 26.
  while (elapsed < 3.5F) {
    ASSERT_TRUE(watch.Frame(0.5F, 0, false));
    elapsed += 0.5F;
  }
  EXPECT_EQ(lines.second, "Осталось 26 сек");
  watch.Frame(0.5F, 0, false);
  EXPECT_EQ(lines.main, "Загрузка ресурсов прервана");

  // Any visible progress starts the limit again.
  ASSERT_TRUE(watch.Frame(0.5F, 0.09F, false));
  EXPECT_EQ(lines.second, "");
  EXPECT_EQ(watch.Countdown(), StalledLoadWatch::StallLimit);
  ASSERT_TRUE(watch.Frame(0.5F, 0.09F, false));
  EXPECT_EQ(lines.main, "Загрузка ресурсов 10%");

  // Starts at one for the frame just checked, the first without progress. 59 frames make 29.5
  // seconds, and the sixtieth returns false.
  int frames = 1;
  while (watch.Frame(0.5F, 0.09F, false)) ++frames;
  EXPECT_EQ(frames, 59) << "fails on the frame that reaches 30 s";
}

TEST(LoadProgress, ReportedErrorFailsAtOnce) {
  Lines lines;
  StalledLoadWatch watch(lines, AssetTexts());
  watch.Begin();
  EXPECT_FALSE(watch.Frame(0.016F, 0.5F, true));
}

TEST(LoadProgress, SceneDownloadWaitsLongerBeforeTheCountdown) {
  Lines lines;
  // The last two numbers are the seconds without progress before the countdown shows: ten while
  // loading is partial, three once it is full.
  StalledLoadWatch watch(
      lines, {std::string(loading_text::Download), "Загрузка 100%", std::string(loading_text::DownloadStalled), 10, 3});
  watch.Begin(loading_text::DownloadStart);
  EXPECT_EQ(lines.main, "Загрузка");
  watch.Frame(1, 0.45F, false);  // the first progress starts the limit
  for (int i = 0; i < 10; ++i) watch.Frame(1, 0.45F, false);
  EXPECT_EQ(lines.second, "") << "ten seconds at half way is no stall yet";
  // The eleventh second without progress passes the ten-second wait, and the countdown shows 30 -
  // 11 = 19.
  watch.Frame(1, 0.45F, false);
  EXPECT_EQ(lines.second, "Осталось 19 сек");

  // Full at nine tenths: three seconds are enough now, and a load stuck short of the end
  // still runs into the limit.
  watch.Frame(1, 0.95F, false);
  // The rise to full restarted the limit, so five idle seconds leave 25. 24 more bring it to 29,
  // and the next frame fails.
  for (int i = 0; i < 5; ++i) watch.Frame(1, 0.95F, false);
  EXPECT_EQ(lines.second, "Осталось 25 сек");
  EXPECT_EQ(lines.main, "Загрузка прервана");
  int frames = 0;
  while (watch.Frame(1, 0.95F, false)) ++frames;
  EXPECT_EQ(frames, 24);
}

}  // namespace talvorek
