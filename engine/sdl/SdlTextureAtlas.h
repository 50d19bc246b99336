#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

// Small pictures packed side by side into a few large textures of one renderer, so the quads of a frame mostly
// share a texture and reach the GPU in a few draws instead of one each. Each piece keeps a one-pixel border
// copied from its edge pixels: a filtered sample at the piece's edge then reads what it would read from a texture
// of its own, clamped at the edge. Pages are filled in shelves (rows of pieces of about one height); a shelf
// whose pieces are all removed takes new ones again.
class SdlTextureAtlas {
 public:
  // Where a piece went: its pixels (border excluded) inside a page. Empty when it did not go in.
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    int page_width = 0;
    int page_height = 0;
    int page = -1;
    int shelf = -1;
    explicit operator bool() const { return texture != nullptr; }
  };

  // Pages of at most `page_size` pixels a side (less when the renderer cannot make them), at most `max_pages` of
  // them, sampled with `scale_mode`.
  SdlTextureAtlas(SDL_Renderer* renderer, int page_size, int max_pages, SDL_ScaleMode scale_mode);
  ~SdlTextureAtlas();
  SdlTextureAtlas(const SdlTextureAtlas&) = delete;
  SdlTextureAtlas& operator=(const SdlTextureAtlas&) = delete;

  // Copies the surface in (any pixel format). Empty when it is too large for a page or every page is full: the
  // caller then gives it a texture of its own.
  Piece add(SDL_Surface* surface);
  void remove(const Piece& piece);
  // Every page destroyed (their renderer is going).
  void clear();

  std::size_t page_count() const { return pages_.size(); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;     // where the next piece goes
    int live = 0;  // pieces on it
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int top = 0;  // below the last shelf
  };

  bool place(int width, int height, int& page, int& shelf);
  bool open_page();

  SDL_Renderer* renderer_;
  int page_width_ = 0;
  int page_height_ = 0;
  int max_pages_;
  SDL_ScaleMode scale_mode_;
  std::vector<Page> pages_;
};

}  // namespace engine
