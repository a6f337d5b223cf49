#pragma once
// What the loading screen says while a scene switch runs: percentages of each phase, and the
// countdown of a content load that has stopped making progress.

#include <string>
#include <string_view>

namespace talvorek {

// The two lines of the loading screen.
class ILoadingLines {
 public:
  virtual ~ILoadingLines() = default;
  virtual void SetProgres(const std::string& text) = 0;
  virtual void SetProgres2(const std::string& text) = 0;
  virtual const std::string& Progres2() const = 0;
};

// A fraction 0..1 as a whole percentage, truncated: 0.999 is 99.
int TruncatedPercent(float fraction);
// `pattern` with "{0}" replaced by `number`.
std::string WithNumber(std::string_view pattern, int number);

// A phase without a stall limit: each frame shows its progress until it reaches 1, then
// `full`; a progress that falls back below 1 starts the shown fraction again from 0.
class PhaseProgress {
 public:
  // `percent` holds "{0}" for the number; `scale` divides the raw progress first.
  PhaseProgress(ILoadingLines& lines, std::string percent, std::string full, float scale = 1);
  void Frame(float progress);
  float Shown() const { return _shown; }

 private:
  ILoadingLines& _lines;
  std::string _percent;
  std::string _full;
  float _scale;
  float _shown = 0;
};

// A content load with the stall limit: it fails when it reports an error or makes no visible
// progress for StallLimit seconds; after a few seconds without progress the second line counts
// the time that is left, and the main line says the load has stalled.
class StalledLoadWatch {
 public:
  static constexpr float StallLimit = 30;  // s

  struct Texts {
    std::string Percent;  // with "{0}" for the number
    std::string Full;
    std::string Stalled;
    float CountdownAfter = 3;      // s without progress before the countdown shows
    float CountdownAfterFull = 3;  // the same once the shown fraction has reached 1
  };

  StalledLoadWatch(ILoadingLines& lines, Texts texts);
  // Starts watching the next load: the shown fraction from 0, the main line at 0% or at
  // `startText` when one is given.
  void Begin(std::string_view startText = {});
  // One waited frame of `dt` seconds; false when the load has failed.
  bool Frame(float dt, float percentComplete, bool failed);
  float Countdown() const { return _countdown; }

 private:
  ILoadingLines& _lines;
  Texts _texts;
  float _shown = 0;
  float _countdown = StallLimit;
  float _reference = StallLimit;
  float _last = 0;
};

// The texts of the loading screen.
namespace loading_text {
inline constexpr std::string_view Plain = "{0}%";
inline constexpr std::string_view Cleaning = "Очистка ресурсов {0}%";
inline constexpr std::string_view Assets = "Загрузка ресурсов {0}%";
inline constexpr std::string_view AssetsStalled = "Загрузка ресурсов прервана";
inline constexpr std::string_view Preparing = "Подготовка ресурсов {0}%";
inline constexpr std::string_view Download = "Загрузка {0}%";
inline constexpr std::string_view DownloadStart = "Загрузка";
inline constexpr std::string_view DownloadStalled = "Загрузка прервана";
inline constexpr std::string_view Activation = "Подготовка {0}%";
inline constexpr std::string_view Countdown = "Осталось {0} сек";
// Followed by the free storage in megabytes and " МБ".
inline constexpr std::string_view AssetsFailed = "Неизвестная ошибка. Доступная память ";
inline constexpr std::string_view SceneFailed = "Загрузка прервана с непредвиденной ошибкой. Доступная память ";
inline constexpr std::string_view Megabytes = " МБ";
}  // namespace loading_text

}  // namespace talvorek
