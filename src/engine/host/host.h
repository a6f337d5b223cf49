#pragma once
// The running engine as one piece: a world with its content and interface, and either a
// window to draw into and take input from, or a headless context that draws only when a
// screenshot is asked for. The game's main() and the playtest tool both drive a Host; they
// differ only in where frame time and input come from.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/content/engine.h"
#include "engine/platform/window.h"

namespace ostov {

class UiSystem;
class Device;
class Renderer;
class RenderTarget;
class SceneRenderer;
class ShaderLibrary;
class Canvas;
class CanvasPainter;
class HeadlessContext;
class AudioDevice;
class SoundPreloader;
class Image;

struct HostOptions {
  std::filesystem::path ContentRoot;  // empty: Engine::ContentRoot()
  bool Headless = false;              // no window: draw only for screenshots
  PixelSize Size{1280, 720};          // window size, or the headless screen
  bool Fullscreen = false;
  bool PreloadSounds = false;  // every sound rendered on a thread of its own from the start
};

class Host {
 public:
  // Null, with the reason in `error`, when no GL context can be had or there is no content.
  static std::unique_ptr<Host> Create(const HostOptions& options, std::string& error);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Engine& GetEngine() { return *_engine; }
  World& GetWorld() { return _engine->GetWorld(); }
  Content& GetContent() { return _engine->GetContent(); }
  UiSystem& Ui() { return *_ui; }
  // The 3D picture: its quality, the scene's air and sky, the last frame's draw calls.
  Renderer& GetRenderer() { return *_renderer; }
  SceneRenderer& GetSceneRenderer() { return *_sceneRenderer; }

  // One frame of `deltaTime` seconds: input, the world's step, and (with a window) drawing.
  void Frame(float deltaTime);
  // The window was closed or the system asked the game to end.
  bool QuitRequested() const { return _quit; }
  void RequestQuit() { _quit = true; }

  // The screen in pixels: the window's drawable size, or the headless size.
  PixelSize ScreenSize() const;
  PixelSize DisplaySize() const;
  // Without a window: the headless screen takes a new size, as a window's drawable does when the
  // player resizes it, and the interface hears of it the same way. With a window it does nothing.
  void ResizeHeadless(PixelSize size);
  // The size the 3D picture is drawn at, as wide as this and of the screen's shape; the interface
  // always uses the full screen.
  void SetRenderResolution(PixelSize size) { _renderSize = size; }
  PixelSize RenderResolution() const { return _renderSize; }

  // For a scene just loaded, before its first frame of play: builds what its first shots, hits
  // and kills will draw and play. Every shader variant and mesh its objects, hidden or shown, its
  // cameras in any mode, and the templates it may make in play (and those make in turn) can
  // need, spare meshes for the geometry made in play, and every sound.
  void Warm();

  // Draws the current frame off screen and returns its pixels (empty when drawing failed).
  Image Capture();
  bool Screenshot(const std::filesystem::path& file);

 private:
  Host() = default;
  // The world's cameras, then the interface over them; `target` null draws to the window.
  void Draw(int width, int height, const RenderTarget* target);

  std::unique_ptr<Window> _window;
  std::unique_ptr<HeadlessContext> _headless;
  std::unique_ptr<SoundPreloader> _sounds;
  std::unique_ptr<AudioDevice> _audio;  // only with a window: scripted plays stay silent
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<UiSystem> _ui;
  std::unique_ptr<Device> _device;
  std::unique_ptr<ShaderLibrary> _shaders;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<SceneRenderer> _sceneRenderer;
  std::unique_ptr<RenderTarget> _worldTarget;  // the world at a lower render resolution
  std::unique_ptr<RenderTarget> _captureTarget;
  std::unique_ptr<Canvas> _canvas;
  std::unique_ptr<CanvasPainter> _painter;
  PixelSize _screen{1280, 720};
  PixelSize _renderSize{0, 0};
  int _frameEndHook = 0;
  bool _quit = false;
};

}  // namespace ostov
