/*
 * Copies small surfaces into shared page textures and returns a Piece that tells where each one
 * landed. add() puts a one-pixel border round the picture, has place() find or open room for it,
 * uploads the pixels and counts the piece on its shelf; remove() lowers that count and wins the
 * room back once the shelf is empty. Pages open on demand and stay until clear(). A Piece names
 * its page and shelf by index, so neither may be reordered while pieces are in use.
 */
#include "engine/sdl/SdlTextureAtlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

SdlTextureAtlas::SdlTextureAtlas(SDL_Renderer* renderer, int page_size, int max_pages, SDL_ScaleMode scale_mode)
    : renderer_(renderer), max_pages_(max_pages), scale_mode_(scale_mode) {
  page_width_ = page_height_ = page_size;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // A reported limit of 0 leaves the requested size alone; a page_size of 4096 under a limit of
    // 2048 gives 2048.
    if (info.max_texture_width > 0) page_width_ = std::min(page_width_, info.max_texture_width);
    if (info.max_texture_height > 0) page_height_ = std::min(page_height_, info.max_texture_height);
  }
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too.
SdlTextureAtlas::~SdlTextureAtlas() { clear(); }

void SdlTextureAtlas::clear() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
  pages_.clear();
}

bool SdlTextureAtlas::open_page() {
  if (static_cast<int>(pages_.size()) >= max_pages_) return false;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page_width_, page_height_);
  if (!texture) {
    Log::warningf("Renderer: cannot create a {}x{} atlas page: {}", page_width_, page_height_, SDL_GetError());
    // Lowers the limit to the pages already open, so later calls stop at the first check instead
    // of failing and logging again for each picture.
    max_pages_ = static_cast<int>(pages_.size());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, scale_mode_);
  pages_.push_back(Page{texture, {}, 0});
  return true;
}

// Tries the open shelves first, then a new shelf on an open page, and a new page last. It sets
// page and shelf only on success, and leaves moving the shelf's x to add().
bool SdlTextureAtlas::place(int width, int height, int& page, int& shelf) {
  // The lowest shelf it fits on, wasting at most a quarter of its height.
  int best_height = 0;
  for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
    const std::vector<Shelf>& shelves = pages_[p].shelves;
    for (int s = 0; s < static_cast<int>(shelves.size()); ++s) {
      const Shelf& candidate = shelves[s];
      // For a height of 18 this accepts shelves from 18 to 23 rows (18 + 4 + 1).
      if (candidate.height < height || candidate.height > height + height / 4 + 1) continue;
      if (candidate.x + width > page_width_) continue;
      if (best_height == 0 || candidate.height < best_height) {
        best_height = candidate.height;
        page = p;
        shelf = s;
      }
    }
  }
  if (best_height > 0) return true;
  auto open_shelf = [&](int p) {
    Page& on = pages_[p];
    // Only the height needs a check: add() has already refused anything wider than a page, and a
    // new shelf starts at x 0.
    if (on.top + height > page_height_) return false;
    on.shelves.push_back(Shelf{on.top, height, 0, 0});
    on.top += height;
    page = p;
    shelf = static_cast<int>(on.shelves.size()) - 1;
    return true;
  };
  for (int p = 0; p < static_cast<int>(pages_.size()); ++p)
    if (open_shelf(p)) return true;
  return open_page() && open_shelf(static_cast<int>(pages_.size()) - 1);
}

SdlTextureAtlas::Piece SdlTextureAtlas::add(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  const int width = surface->w + 2, height = surface->h + 2;
  if (width > page_width_ || height > page_height_) return {};
  int page = -1, shelf = -1;
  if (!place(width, height, page, shelf)) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  // The picture with its edge pixels repeated once all round.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < height; ++y) {
    // The clamp repeats the first and last rows: a picture 2 rows high fills 4 rows, taken from 0,
    // 0, 1 and 1. Rows are found through the pitch, which may be more than width times 4.
    const int from_y = std::clamp(y - 1, 0, rgba->h - 1);
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                             static_cast<std::ptrdiff_t>(from_y) * rgba->pitch);
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
    out[0] = row[0];
    std::memcpy(out + 1, row, static_cast<std::size_t>(rgba->w) * 4);
    out[width - 1] = row[rgba->w - 1];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  Shelf& on = pages_[page].shelves[shelf];
  const SDL_Rect bordered{on.x, on.y, width, height};
  if (SDL_UpdateTexture(pages_[page].texture, &bordered, pixels.data(), width * 4) != 0) {
    if (on.live == 0) on.x = 0;
    return {};
  }
  // The piece is counted only after its upload succeeded, so a failed one takes no room on the
  // shelf.
  on.x += width;
  ++on.live;
  return Piece{pages_[page].texture,
               SDL_Rect{bordered.x + 1, bordered.y + 1, surface->w, surface->h},
               page_width_,
               page_height_,
               page,
               shelf};
}

void SdlTextureAtlas::remove(const Piece& piece) {
  if (!piece || piece.page < 0 || piece.page >= static_cast<int>(pages_.size())) return;
  Page& page = pages_[piece.page];
  if (piece.shelf < 0 || piece.shelf >= static_cast<int>(page.shelves.size())) return;
  Shelf& shelf = page.shelves[piece.shelf];
  // Room comes back only when the whole shelf is empty; the gap of a single removed piece stays
  // unused until then.
  if (shelf.live > 0 && --shelf.live == 0) shelf.x = 0;
  // Empty shelves at the bottom give their rows back to shelves of any height.
  while (!page.shelves.empty() && page.shelves.back().live == 0) {
    // Popping only from the end keeps the shelf indexes held by other pieces valid. An empty shelf
    // with an occupied one below it stays, for pieces of a fitting height.
    page.top = page.shelves.back().y;
    page.shelves.pop_back();
  }
}

}  // namespace engine
