#pragma once
// The game's window with its OpenGL ES 3.0 context. Drawing is the renderer's; this owns the
// surface it draws on, presents frames and turns the system's events into input events.

#include <memory>
#include <string>

#include "engine/platform/input.h"

namespace ostov {

struct PixelSize {
  int Width = 0;   // pixels
  int Height = 0;  // pixels
  bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
  std::string Title = "Talvorek";
  PixelSize Size{1280, 720};  // the first window size, in screen units
  bool Fullscreen = false;    // fill the display instead
};

class Window {
 public:
  virtual ~Window() = default;
  // What the renderer draws into, in pixels (larger than the window size on dense screens).
  virtual PixelSize DrawableSize() const = 0;
  // The display that holds the window, in pixels.
  virtual PixelSize DisplaySize() const = 0;
  // Presents the frame drawn since the last swap.
  virtual void Swap() = 0;
  // Moves the events the system has for the window into `queue`.
  virtual void PumpEvents(InputQueue& queue) = 0;
  // Asks the system for text input (an on-screen keyboard where there is one).
  virtual void SetTextInput(bool enabled) = 0;
};

struct WindowResult {
  std::unique_ptr<Window> Opened;
  // Why no window could be had; empty when one was. Meant for the player, as it stands.
  std::string Error;
};

// A window with a current OpenGL ES 3.0 context. Works with SDL_VIDEODRIVER=offscreen too.
WindowResult OpenWindow(const WindowOptions& options);

// The ways up the screen may turn to as the device turns; a flag set.
enum class Orientations : unsigned {
  None = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 4,
  LandscapeRight = 8,
  Landscape = LandscapeLeft | LandscapeRight,
};
constexpr Orientations operator|(Orientations a, Orientations b) {
  return static_cast<Orientations>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Lets the screen turn between these, and no others, on a device that turns it. A desktop
// window keeps its shape; what was asked for is still kept and reported.
void AllowOrientations(Orientations allowed);
// What was allowed last; every orientation until something asks.
Orientations AllowedOrientations();

// A window for tests: sizes are set by hand and swaps are counted.
class FakeWindow : public Window {
 public:
  PixelSize DrawableSize() const override { return Drawable; }
  PixelSize DisplaySize() const override { return Display; }
  void Swap() override { ++Swaps; }
  void PumpEvents(InputQueue&) override {}
  void SetTextInput(bool enabled) override { TextInput = enabled; }

  PixelSize Drawable{1280, 720};
  PixelSize Display{1920, 1080};
  int Swaps = 0;
  bool TextInput = false;
};

}  // namespace ostov
