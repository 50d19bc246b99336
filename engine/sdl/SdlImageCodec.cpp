/*
 * Converts between PNG bytes and tightly packed RGBA images, in memory or through files. load_png
 * reads a whole file and passes it to decode_png; save_png opens its file only after encode_png
 * has returned bytes, so a failed encode leaves an existing file untouched. The encoder writes
 * through callbacks that share an output vector and a position, both locals of encode_png.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A write-only RWops appending to a vector: SDL's memory RWops need the size up front.
Sint64 vec_size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// Moves only the position. With 10 bytes stored, -4 from the end gives 6; a position past the end
// is accepted, and the next write fills the gap with zeros.
Sint64 vec_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* pos = static_cast<Sint64*>(rw->hidden.unknown.data2);
  Sint64 size = vec_size(rw);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? *pos : size;
  Sint64 next = base + offset;
  if (next < 0) return -1;
  *pos = next;
  return next;
}
size_t vec_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t vec_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  auto* pos = static_cast<Sint64*>(rw->hidden.unknown.data2);
  size_t n = size * count;
  size_t end = static_cast<size_t>(*pos) + n;
  // Bytes before the end are overwritten in place: at position 6 of 10, writing 8 grows the vector
  // to 14.
  if (end > out->size()) out->resize(end);
  std::memcpy(out->data() + *pos, data, n);
  *pos = static_cast<Sint64>(end);
  return count;
}
int vec_close(SDL_RWops* rw) {
  // Frees the stream alone; the vector and position belong to encode_png.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::optional<Image> SdlImageCodec::decode_png(std::span<const std::uint8_t> png) {
  if (png.empty()) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (!rw) return std::nullopt;
  // The 1 makes SDL_image close rw even when decoding fails, so it is not freed here.
  SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, "PNG"));
  if (!loaded) {
    Log::warningf("Image: cannot decode PNG: {}", IMG_GetError());
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  auto& bytes = image.bytes();
  // Rows are copied one at a time because a surface's pitch may be wider than its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(bytes.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  return image;
}

std::vector<std::uint8_t> SdlImageCodec::encode_png(const Image& image) {
  std::vector<std::uint8_t> out;
  if (image.empty()) return out;
  // The surface borrows the image's pixels without copying them, so the image must outlive it.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes().data()), image.width(),
                                                        image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::errorf("Image: cannot wrap pixels: {}", SDL_GetError());
    return out;
  }
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return out;
  Sint64 pos = 0;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = vec_size;
  rw->seek = vec_seek;
  rw->read = vec_read;
  rw->write = vec_write;
  rw->close = vec_close;
  rw->hidden.unknown.data1 = &out;
  rw->hidden.unknown.data2 = &pos;
  if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
    Log::errorf("Image: cannot encode PNG: {}", IMG_GetError());
    // Drops a partly written PNG, so callers can take empty as failure.
    out.clear();
  }
  return out;
}

std::optional<Image> SdlImageCodec::load_png(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::warningf("Image: cannot open {}", path);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decode_png(bytes);
}

bool SdlImageCodec::save_png(const Image& image, const std::string& path) {
  auto png = encode_png(image);
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Covers a failed open as well, since the stream is then already in a failed state.
  if (!out) {
    Log::errorf("Image: cannot write {}", path);
    return false;
  }
  return true;
}

}  // namespace engine
