// Reading and writing picture files through the picture library.
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/assets/image.h"
#include "engine/assets/texture_recipes.h"
#include "engine/base/log.h"

namespace ostov {

namespace {

// The library's surface, freed when it leaves scope.
struct SurfacePtr {
  SDL_Surface* surface = nullptr;
  explicit SurfacePtr(SDL_Surface* s) : surface(s) {}
  // Two owners would free the same surface twice.
  SurfacePtr(const SurfacePtr&) = delete;
  SurfacePtr& operator=(const SurfacePtr&) = delete;
  ~SurfacePtr() {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
};

// Copies the pixels out, so the result does not depend on `loaded`, which stays the caller's to
// free. When the conversion fails the picture is empty and nothing is logged here.
Image FromSurface(SDL_Surface* loaded) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (rgba.surface == nullptr) return {};
  Image image(rgba.surface->w, rgba.surface->h);
  SDL_LockSurface(rgba.surface);
  const auto* rows = static_cast<const std::uint8_t*>(rgba.surface->pixels);
  // Goes row by row because a surface may pad its rows: the source advances by pitch, the picture
  // by exactly width * 4.
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(image.Data() + std::size_t(y) * image.Width() * 4, rows + std::size_t(y) * rgba.surface->pitch,
                std::size_t(image.Width()) * 4);
  }
  SDL_UnlockSurface(rgba.surface);
  return image;
}

}  // namespace

bool Image::SavePng(const std::string& path) const {
  if (Empty()) {
    Log::Error("cannot save an empty picture to {}", path);
    return false;
  }
  // The surface borrows our bytes: RGBA32 means R, G, B, A in memory whatever the byte order.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Data()), _width, _height, 32,
                                                        _width * 4, SDL_PIXELFORMAT_RGBA32));
  // The surface only points at the picture's bytes, so freeing it leaves them alone.
  if (surface.surface == nullptr || IMG_SavePNG(surface.surface, path.c_str()) != 0) {
    Log::Error("cannot save picture {}: {}", path, SDL_GetError());
    return false;
  }
  return true;
}

Image Image::LoadFile(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (loaded.surface == nullptr) {
    Log::Error("cannot read picture {}: {}", path, SDL_GetError());
    return {};
  }
  return FromSurface(loaded.surface);
}

Image Image::LoadBytes(const void* data, std::size_t size) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
  // The 1 hands the stream over to the loader, which closes it whether or not loading works;
  // closing it here as well would be a second close.
  SurfacePtr loaded(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr);
  if (loaded.surface == nullptr) {
    Log::Error("cannot read picture from memory: {}", SDL_GetError());
    return {};
  }
  return FromSurface(loaded.surface);
}

Image SvgImage(const std::string& svg, int width, int height) {
  // The stream reads straight from the string's memory, so `svg` must stay unchanged until the
  // drawing is done.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SurfacePtr loaded(stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr);
  // Unlike IMG_Load_RW above, this loader leaves the stream open, so it is closed here on success
  // and failure alike.
  if (stream != nullptr) SDL_RWclose(stream);
  if (loaded.surface == nullptr) {
    Log::Error("cannot draw SVG: {}", SDL_GetError());
    return {};
  }
  return FromSurface(loaded.surface);
}

}  // namespace ostov
