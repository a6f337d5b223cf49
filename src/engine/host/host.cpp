#include "engine/host/host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_preloader.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/content/content.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas.h"
#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_materials.h"

namespace ostov {

namespace {
// Pictures drawn by the interface, loaded once each through the resource index.
void AddPictureKind() {
  Resources& resources = Resources::Shared();
  if (resources.HasKind("texture")) return;
  resources.AddKind<Texture>("texture", "", {".png", ".svg", ".jpg"},
                             [](const std::filesystem::path& file) -> std::shared_ptr<Texture> {
                               const Image image = Image::LoadFile(file.string());
                               if (image.Empty()) return nullptr;
                               return std::make_shared<Texture>(image);
                             });
}
}  // namespace

std::unique_ptr<Host> Host::Create(const HostOptions& options, std::string& error) {
  const std::filesystem::path root = options.ContentRoot.empty() ? Engine::ContentRoot() : options.ContentRoot;
  if (root.empty() || !std::filesystem::is_directory(root)) {
    error = "The game's content folder was not found" + (root.empty() ? std::string() : ": " + root.string());
    return nullptr;
  }
  std::unique_ptr<Host> host(new Host());
  if (options.Headless) {
    host->_headless = HeadlessContext::Create(&error);
    if (!host->_headless) return nullptr;
    host->_screen = options.Size;
  } else {
    WindowResult opened = OpenWindow({.Size = options.Size, .Fullscreen = options.Fullscreen});
    if (!opened.Opened) {
      error = opened.Error;
      return nullptr;
    }
    host->_window = std::move(opened.Opened);
    host->_screen = host->_window->DrawableSize();
  }
  host->_device = std::make_unique<Device>();
  host->_canvas = std::make_unique<Canvas>(*host->_device);
  host->_shaders = std::make_unique<ShaderLibrary>();
  AddWorldShaders(*host->_shaders);
  host->_renderer = std::make_unique<Renderer>(*host->_device, *host->_shaders);
  host->_sceneRenderer = std::make_unique<SceneRenderer>(*host->_renderer);
  host->_painter = std::make_unique<CanvasPainter>(*host->_canvas);
  if (!options.Headless) host->_audio = std::make_unique<AudioDevice>(AudioDevice::Mode::Output);
  host->_engine = std::make_unique<Engine>(root);
  AddPictureKind();
  host->_painter->SetPictureSource([](const std::string& path) -> const Texture* {
    // Resources keep what they loaded until UnloadUnused, which outlives the frame's drawing.
    static std::vector<std::shared_ptr<Texture>> held;
    auto texture = Resources::Shared().Load<Texture>(path, "texture");
    if (!texture) return nullptr;
    held.push_back(texture);
    if (held.size() > 512) held.erase(held.begin(), held.begin() + 256);
    return texture.get();
  });
  host->_ui = std::make_unique<UiSystem>(host->GetWorld());
  host->_ui->SetScreenSize(Vec2(static_cast<float>(host->_screen.Width), static_cast<float>(host->_screen.Height)));
  World& world = host->GetWorld();
  host->_frameEndHook =
      world.AddHook(FramePhase::FrameEnd, [&world](float) { EndPlatformFrame(world.Clock().UnscaledDeltaTime); });
  // Last, once every kind of resource is known.
  if (options.PreloadSounds) host->_sounds = std::make_unique<SoundPreloader>(Resources::Shared());
  return host;
}

Host::~Host() {
  if (_engine) GetWorld().RemoveHook(_frameEndHook);
  // The interface and the world go before the GL objects they may hold.
  _ui.reset();
  _sounds.reset();
  _engine.reset();
  _audio.reset();
  _painter.reset();
  _canvas.reset();
  _sceneRenderer.reset();
  _worldTarget.reset();
  _captureTarget.reset();
  _renderer.reset();
  _shaders.reset();
  _device.reset();
}

PixelSize Host::ScreenSize() const { return _window ? _window->DrawableSize() : _screen; }

PixelSize Host::DisplaySize() const { return _window ? _window->DisplaySize() : _screen; }

void Host::ResizeHeadless(PixelSize size) {
  if (_window || size.Width <= 0 || size.Height <= 0) return;
  _screen = size;
  InputQueue::Shared().Push(
      {.Type = InputEventType::Resize, .X = static_cast<float>(size.Width), .Y = static_cast<float>(size.Height)});
}

void Host::Frame(float deltaTime) {
  InputQueue& queue = InputQueue::Shared();
  if (_window) {
    _window->PumpEvents(queue);
    std::vector<InputEvent> events;
    while (auto e = queue.Next()) {
      if (e->Type == InputEventType::Quit) _quit = true;
      events.push_back(*e);
    }
    for (auto& e : events) queue.Push(e);
    _screen = _window->DrawableSize();
    _window->SetTextInput(_ui->WantsTextInput());
  }
  _ui->SetScreenSize(Vec2(static_cast<float>(_screen.Width), static_cast<float>(_screen.Height)));
  _engine->Step(deltaTime);
  if (_sounds) _sounds->Collect();
  if (_window) {
    _device->BindWindow(_screen.Width, _screen.Height);
    Draw(_screen.Width, _screen.Height, nullptr);
    _window->Swap();
  }
}

void Host::Draw(int width, int height, const RenderTarget* target) {
  PassClock& clock = _renderer->Clock();
  _device->ResetStats();
  clock.Start();
  _device->Clear(Color(0.05F, 0.06F, 0.07F, 1), true);
  const float seconds = float(GetWorld().Clock().Time);
  // A lower render resolution draws the world narrower and spreads it over the screen. Its
  // width is the setting's; its shape is always the screen's, so that a window resized to
  // another shape does not stretch the picture.
  const bool scaled = _renderSize.Width > 0 && _renderSize.Width < width && height > 0;
  if (scaled) {
    const int worldWidth = _renderSize.Width;
    const int worldHeight = std::max(1, int(std::lround(double(worldWidth) * height / width)));
    if (!_worldTarget || _worldTarget->Width() != worldWidth || _worldTarget->Height() != worldHeight)
      _worldTarget = std::make_unique<RenderTarget>(worldWidth, worldHeight);
    _device->BindTarget(*_worldTarget);
    _device->Clear(Color(0.05F, 0.06F, 0.07F, 1), true);
    _sceneRenderer->Render(GetWorld(), Screen{_worldTarget.get()}, seconds);
  } else {
    _sceneRenderer->Render(GetWorld(), Screen{target, width, height}, seconds);
  }
  // Cameras may have drawn into their own targets: the interface goes over the screen.
  if (target != nullptr) {
    _device->BindTarget(*target);
  } else {
    _device->BindWindow(width, height);
  }
  if (scaled && _sceneRenderer->Stats().cameras > 0) _renderer->Stretch(*_worldTarget);
  clock.Mark("stretch");
  _canvas->Begin(width, height);
  _ui->Draw(*_painter);
  _canvas->End();
  clock.Mark("interface");
}

namespace {
// How deep templates made in play are followed into the templates they make in turn.
constexpr int kTemplateDepth = 4;
}  // namespace

void Host::Warm() {
  World& world = GetWorld();
  if (world.SceneCount() == 0) return;
  if (_headless) _headless->MakeCurrent();
  // Copies of what the scene may make in play, under an inactive holder so that none wakes: they
  // are there to be prepared, then go.
  Object& holder = world.CreateObject("Warm-up");
  holder.SetActive(false);
  std::set<std::string> seen;
  std::vector<const Component*> asking;
  for (Component* c : world.FindAll<Component>(true)) asking.push_back(c);
  for (int depth = 0; depth < kTemplateDepth && !asking.empty(); ++depth) {
    std::vector<std::string> paths;
    for (const Component* c : asking) c->TemplatesMadeInPlay(paths);
    asking.clear();
    for (const std::string& path : paths) {
      if (!seen.insert(path).second) continue;
      try {
        Object& copy = GetContent().Instantiate(path, &holder);
        for (Component* c : copy.GetComponentsInChildren<Component>(true)) asking.push_back(c);
      } catch (const std::exception& e) {
        Log::Warning("\"{}\" is not built ahead: {}", path, e.what());
      }
    }
  }
  RenderTarget target(320, 180);
  if (target.Complete()) {
    _device->BindTarget(target);
    _sceneRenderer->Warm(world, Screen{&target}, float(world.Clock().Time));
  }
  world.DestroyNow(holder);
  if (_sounds) {
    while (!_sounds->Collect()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The device's copies too: the first shot's report would copy its samples in play.
    if (_audio)
      for (const auto& clip : _sounds->Clips()) _audio->Prepare(*clip);
  }
  // The copies made ahead and the building's scratch are gone: their pages go back.
  ReturnFreeMemory();
}

Image Host::Capture() {
  if (_headless) _headless->MakeCurrent();
  // Kept between captures: a new target each time costs more than the picture's read-back.
  if (!_captureTarget || _captureTarget->Width() != _screen.Width || _captureTarget->Height() != _screen.Height)
    _captureTarget = std::make_unique<RenderTarget>(_screen.Width, _screen.Height);
  if (!_captureTarget->Complete()) return {};
  _device->BindTarget(*_captureTarget);
  _ui->Layout();
  Draw(_screen.Width, _screen.Height, _captureTarget.get());
  Image image = _device->ReadTarget(*_captureTarget);
  _renderer->Clock().Mark("read back");
  return image;
}

bool Host::Screenshot(const std::filesystem::path& file) {
  Image image = Capture();
  // Leaf and wire edges leave part coverage in alpha; a viewer would show the page through them.
  image.MakeOpaque();
  if (image.Empty()) {
    Log::Error("Could not draw the screenshot {}", file.string());
    return false;
  }
  return image.SavePng(file.string());
}

}  // namespace ostov
