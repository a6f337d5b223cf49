/*
 * Opens an SDL window with its GL context and turns SDL's events into entries of the InputQueue.
 * OpenWindow() prepares hints, video system, driver and attributes in that order, then hands
 * window and context to an SdlWindow, which deletes them at its end. PumpEvents() passes each
 * waiting event through Translate(), where the mouse is pointer 0 and fingers count from 1, with
 * positions in drawable pixels. The allowed orientations are kept apart from any window, so they
 * can be set before one is opened.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace ostov {

namespace {

class SdlWindow : public Window {
 public:
  // Takes over both handles; the caller must not delete them afterwards.
  SdlWindow(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
  ~SdlWindow() override {
    // The video system and the GL driver stay loaded for the rest of the process: unloading
    // the driver leaves its leftovers reading as leaks, and a later window reuses it anyway.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
  }

  PixelSize DrawableSize() const override {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.Width, &size.Height);
    return size;
  }

  PixelSize DisplaySize() const override {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window);
    // Falls back to the drawable size when the window's display or its mode can't be read, so
    // `mode` is never used unfilled.
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return DrawableSize();
    return {mode.w, mode.h};
  }

  void Swap() override { SDL_GL_SwapWindow(_window); }

  void PumpEvents(InputQueue& queue) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, queue);
  }

  void SetTextInput(bool enabled) override {
    if (enabled) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }

 private:
  // Mouse positions come in window units; the game works in drawable pixels.
  void MouseToPixels(int x, int y, float& outX, float& outY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    PixelSize pixels = DrawableSize();
    // In a window 1280 units wide with 2560 drawable pixels, x = 100 becomes 200. A window of no
    // width gives 0 instead of a division by zero.
    outX = w > 0 ? static_cast<float>(x) * static_cast<float>(pixels.Width) / static_cast<float>(w) : 0.0f;
    outY = h > 0 ? static_cast<float>(y) * static_cast<float>(pixels.Height) / static_cast<float>(h) : 0.0f;
  }

  // The lowest pointer number not held by another finger, so that the first finger is 1.
  int FingerPointer(SDL_FingerID finger, bool allocate) {
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    // Moves and lifts come with `allocate` false: a finger whose press was never seen gets -1, and
    // its events are dropped.
    if (!allocate) return -1;
    int pointer = 1;
    // With pointers 1 and 3 held, 1 is taken and 2 is free, so the new finger becomes 2. Numbers
    // are reused, so one names a finger just from its press to its lift.
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [pointer](const auto& held) { return held.second == pointer; })) {
      ++pointer;
    }
    _fingers[finger] = pointer;
    return pointer;
  }

  void Translate(const SDL_Event& event, InputQueue& queue) {
    switch (event.type) {
      case SDL_QUIT:
        queue.Push({.Type = InputEventType::Quit});
        break;
      case SDL_WINDOWEVENT:
        TranslateWindow(event.window, queue);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Events that SDL makes up from touches are skipped, since the same touch arrives as a
        // finger event and would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        float x, y;
        MouseToPixels(event.button.x, event.button.y, x, y);
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        queue.PushPointer(down ? InputEventType::PointerDown : InputEventType::PointerUp, 0, x, y, down);
        break;
      }
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        float x, y;
        MouseToPixels(event.motion.x, event.motion.y, x, y);
        // Moves are passed on with the button up too, and the flag tells a drag from a hover.
        queue.PushPointer(InputEventType::PointerMove, 0, x, y, (event.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
      }
      case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        queue.Push({.Type = InputEventType::Scroll, .X = event.wheel.preciseX, .Y = event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        TranslateFinger(event.tfinger, queue);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The name follows the keyboard layout, not the key's place. Repeats of a held key are
        // passed on too, marked by the last argument.
        queue.PushKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
        break;
      case SDL_TEXTINPUT:
        queue.PushText(event.text.text);
        break;
      default:
        break;
    }
  }

  void TranslateWindow(const SDL_WindowEvent& event, InputQueue& queue) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // Asks for the drawable size, because the event itself carries window units, which differ
        // on dense screens.
        PixelSize size = DrawableSize();
        queue.Push({.Type = InputEventType::Resize,
                    .X = static_cast<float>(size.Width),
                    .Y = static_cast<float>(size.Height)});
        break;
      }
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        queue.Push({.Type = InputEventType::FocusGained});
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        queue.Push({.Type = InputEventType::FocusLost});
        break;
      default:
        break;
    }
  }

  void TranslateFinger(const SDL_TouchFingerEvent& finger, InputQueue& queue) {
    bool down = finger.type == SDL_FINGERDOWN;
    int pointer = FingerPointer(finger.fingerId, down);
    if (pointer < 0) return;  // a finger that went down before the window had it
    // Finger positions arrive as shares of the window, so x = 0.25 in a drawable 1280 wide is
    // pixel 320.
    PixelSize size = DrawableSize();
    float x = finger.x * static_cast<float>(size.Width);
    float y = finger.y * static_cast<float>(size.Height);
    if (finger.type == SDL_FINGERUP) {
      // Frees the number for the next finger; `pointer` still holds it for the event below.
      _fingers.erase(finger.fingerId);
      queue.PushPointer(InputEventType::PointerUp, pointer, x, y, false);
    } else {
      queue.PushPointer(down ? InputEventType::PointerDown : InputEventType::PointerMove, pointer, x, y, true);
    }
  }

  SDL_Window* _window;
  SDL_GLContext _context;
  std::map<SDL_FingerID, int> _fingers;
};

// Call it right after the SDL call that failed, since later SDL calls can replace the error text.
std::string Failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

// On failure whatever was made so far is undone and the result carries no window, just the error
// text.
WindowResult OpenWindow(const WindowOptions& options) {
  // Software GL would otherwise offer a newer version than the devices the game is for.
  setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
  // The mouse is the first finger and each touch its own; the system must not mirror one as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A click that brings the window to the front is a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, Failure("No display could be opened")};
  // Loaded once and kept (see ~SdlWindow); otherwise the last window's end would unload it.
  static bool driverLoaded = false;
  if (!driverLoaded && SDL_GL_LoadLibrary(nullptr) != 0) {
    // The text is built before the video system is let go, because quitting may change SDL's last
    // error.
    std::string error = Failure("No OpenGL ES 3.0 context could be created");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  driverLoaded = true;

  // The attributes must be set before the window is created, as the window's pixel format is
  // chosen from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Size.Width, options.Size.Height, flags);
  if (!window) {
    std::string error = Failure("No window with OpenGL ES 3.0 could be created");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  int major = 0;
  if (context) SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  // A context can be created and still be older than asked for, so its real major version is
  // checked. `major` stays 0 if it can't be read, which counts as too old.
  if (!context || major < 3) {
    std::string error =
        context ? "The OpenGL ES context is older than 3.0" : Failure("No OpenGL ES 3.0 context could be created");
    if (context) SDL_GL_DeleteContext(context);
    // Undone in reverse order: the context belongs to the window, and the window to the video
    // system.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  // A refusal is just logged: the window works without it, but Swap() may then return without
  // waiting for the display.
  if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("The display does not wait for vertical sync");
  return {std::make_unique<SdlWindow>(window, context), {}};
}

namespace {
// Holds the last set given to AllowOrientations(), beginning with all four ways up. Being a
// function's static, it is ready whenever it is first asked for.
Orientations& Allowed() {
  static Orientations allowed = Orientations::Portrait | Orientations::PortraitUpsideDown | Orientations::Landscape;
  return allowed;
}
}  // namespace

void AllowOrientations(Orientations allowed) {
  Allowed() = allowed;
  std::string names;
  // Tests single bits, so a combined value matches each of its parts: Landscape is 4 | 8 = 12 and
  // yields "LandscapeLeft LandscapeRight", the space-separated form the hint expects.
  const auto has = [&](Orientations o) { return (static_cast<unsigned>(allowed) & static_cast<unsigned>(o)) != 0; };
  for (const auto& [flag, name] :
       {std::pair{Orientations::LandscapeLeft, "LandscapeLeft"},
        std::pair{Orientations::LandscapeRight, "LandscapeRight"}, std::pair{Orientations::Portrait, "Portrait"},
        std::pair{Orientations::PortraitUpsideDown, "PortraitUpsideDown"}})
    if (has(flag)) names += (names.empty() ? "" : " ") + std::string(name);
  // The system reads the hint as it sets the window up, and again whenever the device turns.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, names.c_str());
}

Orientations AllowedOrientations() { return Allowed(); }

}  // namespace ostov
