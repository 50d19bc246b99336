#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ArtBounds.h"
#include "engine/render/DrawCuller.h"
#include "engine/render/OpaqueCore.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlFontMetrics.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlTextureAtlas.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {

constexpr Color kMissingTexture{1, 0, 1, 1};
// Cached run textures and run-time image textures unused this many frames are dropped.
constexpr std::int64_t kTextKeepFrames = 120;
constexpr std::size_t kTextCacheSoftLimit = 1024;
constexpr std::int64_t kImageKeepFrames = 600;
// Art up to this size and text runs are packed into shared pages; larger art (backgrounds) keeps its own texture.
constexpr int kAtlasPageSize = 2048;
constexpr int kAtlasPages = 6;
constexpr int kPackedArtSide = 512;
constexpr int kPackedTextWidth = 1024;
constexpr int kPackedTextHeight = 256;

SDL_Color to_sdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(math::clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Where a texture's pixels are drawn from: a texture of their own, or a piece of an atlas page.
struct TextureArea {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};  // the pixels inside `texture`
  int texture_width = 0;
  int texture_height = 0;
  bool packed = false;
  Rect opaque_core{};  // the picture's pixels at full alpha, inset from its edges (OpaqueCore)
  Rect visible{};      // the box round its pixels that are not clear (ArtBounds); zero size: none
  bool flat = false;   // every pixel the same colour
  bool art_known = false;
};

// What the culling and the trimming of quads need to know of a picture's pixels.
void learn_art(TextureArea& area, const Image& image) {
  area.opaque_core = OpaqueCore::find(image);
  area.visible = ArtBounds::visible(image);
  const auto& bytes = image.bytes();
  area.flat = bytes.size() >= 4;
  for (std::size_t i = 4; area.flat && i < bytes.size(); ++i) area.flat = bytes[i] == bytes[i % 4];
  area.art_known = true;
}

TextureArea whole(SDL_Texture* texture) {
  TextureArea area{texture, {}, 0, 0, false};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &area.texture_width, &area.texture_height);
  area.rect = SDL_Rect{0, 0, area.texture_width, area.texture_height};
  return area;
}

TextureArea packed_area(const SdlTextureAtlas::Piece& piece) {
  return TextureArea{piece.texture, piece.rect, piece.page_width, piece.page_height, true};
}

// A packed area's corners in its page; a texture of its own keeps 0 to 1, exactly as drawn before packing.
void packed_uv(const TextureArea& area, float& u0, float& v0, float& u1, float& v1) {
  if (!area.packed) return;
  const float tw = static_cast<float>(area.texture_width), th = static_cast<float>(area.texture_height);
  u0 = static_cast<float>(area.rect.x) / tw;
  u1 = static_cast<float>(area.rect.x + area.rect.w) / tw;
  v0 = static_cast<float>(area.rect.y) / th;
  v1 = static_cast<float>(area.rect.y + area.rect.h) / th;
}

struct ImageTexture {
  SDL_Texture* texture = nullptr;
  TextureArea area{};
  std::uint64_t revision = 0;
  std::int64_t last_used = 0;
};

struct TextTexture {
  TextureArea area{};
  SdlTextureAtlas::Piece piece{};  // when packed
  int width = 0;
  int height = 0;
  std::int64_t last_used = 0;
};

Image to_image(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.bytes().data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

struct SdlRenderer::Impl {
  SdlRendererOptions options;
  SDL_Window* window = nullptr;    // null when drawing to a surface only
  SDL_Surface* surface = nullptr;  // the software renderer's canvas
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;  // frames of a window renderer are drawn here first
  int target_width = 0, target_height = 0;

  int frame_width = 0, frame_height = 0;
  bool in_frame = false;
  bool has_frame = false;
  std::int64_t frame = 0;
  int batches = 0, last_batches = 0;
  FrameCoverage coverage{}, last_coverage{};
  std::optional<Color> pending_clear;
  bool software = false;  // SDL's own rasteriser draws

  std::shared_ptr<SdlFontCache> fonts;
  std::unique_ptr<SdlFontMetrics> metrics;

  std::unordered_map<std::string, TextureArea> path_textures;  // no texture = missing
  std::unordered_map<std::uint64_t, ImageTexture> image_textures;
  std::unordered_map<std::string, TextTexture> text_textures;

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* batch_texture = nullptr;
  std::vector<SDL_Rect> clips;

  // A renderer with a GPU draws small art, text runs and untextured shapes (a white pixel) from shared pages, so
  // runs of items batch whatever they show. The pages filter as art does; text, drawn pixel on texel, reads the
  // same through the filter as from a texture of its own.
  std::unique_ptr<SdlTextureAtlas> atlas;
  TextureArea white{};

  ~Impl() {
    release_textures();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  void release_textures() {
    for (auto& [p, t] : path_textures)
      if (t.texture && !t.packed) SDL_DestroyTexture(t.texture);
    for (auto& [id, t] : image_textures) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : text_textures)
      if (!t.piece) SDL_DestroyTexture(t.area.texture);
    path_textures.clear();
    image_textures.clear();
    text_textures.clear();
    atlas.reset();
    white = {};
  }

  void make_atlas() {
    atlas = std::make_unique<SdlTextureAtlas>(renderer, kAtlasPageSize, kAtlasPages, SDL_ScaleModeLinear);
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dot) return;
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 255, 255, 255, 255));
    if (SdlTextureAtlas::Piece piece = atlas->add(dot)) white = packed_area(piece);
    SDL_FreeSurface(dot);
  }

  void destroy(const TextTexture& t) {
    if (t.piece)
      atlas->remove(t.piece);
    else
      SDL_DestroyTexture(t.area.texture);
  }

  bool make_surface_renderer(int width, int height) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      Log::errorf("Renderer: cannot create a surface: {}", SDL_GetError());
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    software = true;
    if (!renderer) {
      Log::errorf("Renderer: cannot create the software renderer: {}", SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
  }

  // --- batching -----------------------------------------------------------------------

  void flush() {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer, batch_texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++batches;
    vertices.clear();
    indices.clear();
  }

  void use_texture(SDL_Texture* texture) {
    if (texture != batch_texture) {
      flush();
      batch_texture = texture;
    }
  }

  // Corners in SDL pixels (y down) in the order bottom-left, bottom-right, top-right, top-left.
  void push_quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color) {
    use_texture(texture);
    int base = static_cast<int>(vertices.size());
    // SDL's software rasteriser maps textures wrongly on triangles wound counter-clockwise
    // on screen, so the corners go in clockwise (a flipped-size quad is re-wound).
    static constexpr int kClockwise[4] = {3, 2, 1, 0};
    static constexpr int kMirrored[4] = {0, 1, 2, 3};
    float cross = (corners[2].x - corners[3].x) * (corners[1].y - corners[3].y) -
                  (corners[2].y - corners[3].y) * (corners[1].x - corners[3].x);
    const int* order = cross >= 0 ? kClockwise : kMirrored;
    for (int i = 0; i < 4; ++i) vertices.push_back(SDL_Vertex{corners[order[i]], color, uv[order[i]]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }

  SDL_FPoint to_sdl_point(Vector2 p) const { return {p.x, frame_height - p.y}; }

  // --- textures -----------------------------------------------------------------------

  SDL_Texture* upload(const Image& image) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) {
      Log::errorf("Renderer: cannot create a {}x{} texture: {}", image.width(), image.height(), SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.bytes().data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }

  std::string resolve(const std::string& path) const {
    if (options.assets_root.empty() || std::filesystem::path(path).is_absolute()) return path;
    return (std::filesystem::path(options.assets_root) / path).string();
  }

  // An art file as a texture of its own, or packed when it is small enough.
  TextureArea load_art(const std::string& path) {
    SDL_Surface* picture = IMG_Load(resolve(path).c_str());
    if (!picture) {
      Log::warningf("Renderer: missing texture {}: {}", path, IMG_GetError());
      return {};
    }
    TextureArea area{};
    if (atlas && picture->w <= kPackedArtSide && picture->h <= kPackedArtSide)
      if (SdlTextureAtlas::Piece piece = atlas->add(picture)) area = packed_area(piece);
    // A packed piece keeps a border of its own edge pixels, so it filters at its edges as a texture of its own.
    const Image pixels = to_image(picture);
    if (!area.texture) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, picture);
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      } else {
        Log::warningf("Renderer: missing texture {}: {}", path, SDL_GetError());
      }
      area = whole(t);
    }
    if (area.texture && !pixels.empty()) learn_art(area, pixels);
    SDL_FreeSurface(picture);
    return area;
  }

  // Null when the texture cannot be drawn; `missing` tells a failed load from an empty handle.
  const TextureArea* texture_for(const Texture& texture, bool& missing) {
    missing = false;
    if (!texture.valid()) return nullptr;
    if (const Image* image = texture.image()) {
      auto& entry = image_textures[texture.id()];
      entry.last_used = frame;
      if (entry.texture && entry.revision != texture.revision()) {
        if (entry.area.rect.w == image->width() && entry.area.rect.h == image->height()) {
          SDL_UpdateTexture(entry.texture, nullptr, image->bytes().data(), image->width() * 4);
          learn_art(entry.area, *image);
        } else {
          SDL_DestroyTexture(entry.texture);
          entry.texture = nullptr;
        }
        entry.revision = texture.revision();
      }
      if (!entry.texture && !image->empty()) {
        entry.texture = upload(*image);
        entry.area = whole(entry.texture);
        learn_art(entry.area, *image);
        entry.revision = texture.revision();
      }
      missing = entry.texture == nullptr;
      return entry.texture ? &entry.area : nullptr;
    }
    auto it = path_textures.find(texture.path());
    if (it == path_textures.end()) it = path_textures.emplace(texture.path(), load_art(texture.path())).first;
    const TextureArea& area = it->second;
    if (area.texture && texture.width() == 0) texture.set_loaded_size(area.rect.w, area.rect.h);
    missing = area.texture == nullptr;
    return area.texture ? &area : nullptr;
  }

  const TextTexture* text_texture(const std::string& text, float font_size) {
    int size = SdlFontCache::pixel_size(font_size);
    std::string key = std::to_string(size);
    key += '\x1f';
    key += text;
    auto it = text_textures.find(key);
    if (it == text_textures.end()) {
      TTF_Font* font = fonts->font(font_size);
      if (!font) return nullptr;
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) return nullptr;
      TextTexture entry;
      if (atlas && s->w <= kPackedTextWidth && s->h <= kPackedTextHeight) entry.piece = atlas->add(s);
      if (entry.piece) {
        entry.area = packed_area(entry.piece);
      } else {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        entry.area = whole(t);
      }
      entry.width = s->w;
      entry.height = s->h;
      SDL_FreeSurface(s);
      if (!entry.area.texture) return nullptr;
      it = text_textures.emplace(std::move(key), entry).first;
    }
    it->second.last_used = frame;
    return &it->second;
  }

  void evict() {
    if (text_textures.size() > kTextCacheSoftLimit) {
      std::erase_if(text_textures, [&](auto& kv) {
        bool old = frame - kv.second.last_used > kTextKeepFrames;
        if (old) destroy(kv.second);
        return old;
      });
    }
    std::erase_if(image_textures, [&](auto& kv) {
      bool old = frame - kv.second.last_used > kImageKeepFrames;
      if (old && kv.second.texture) SDL_DestroyTexture(kv.second.texture);
      return old;
    });
  }

  // --- items --------------------------------------------------------------------------

  void draw(const QuadItem& q) {
    bool missing = false;
    const TextureArea* area = texture_for(q.texture, missing);
    Color color = q.color;
    if (missing) {
      color = kMissingTexture.with_alpha(q.color.a);
      area = nullptr;
    }
    float turns = q.rotation / 360.f;
    if (!area || std::fabs(turns - std::round(turns)) < 1e-6f) {
      draw_geometry(area, q, color);
      return;
    }
    SDL_Texture* t = area->texture;
    // Rotated textured quads go through the copy path: SDL's software rasteriser maps
    // textures on rotated triangles wrongly, while its rotated copy is exact.
    flush();
    batch_texture = nullptr;
    bool flip_x = q.flip_x != (q.size.x < 0);
    bool flip_y = q.flip_y != (q.size.y < 0);
    float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
    SDL_FPoint top_left = to_sdl_point({q.center.x - w / 2, q.center.y + h / 2});
    SDL_FRect dst{top_left.x, top_left.y, w, h};
    SDL_FPoint pivot{q.pivot.x * w, (1 - q.pivot.y) * h};
    SDL_Rect src{};
    const SDL_Rect* src_ptr = nullptr;
    if (q.source.width > 0 && q.source.height > 0) {
      src = SDL_Rect{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                     static_cast<int>(std::lround(q.source.width)), static_cast<int>(std::lround(q.source.height))};
      src_ptr = &src;
    }
    if (area->packed) {
      if (!src_ptr) src = SDL_Rect{0, 0, area->rect.w, area->rect.h};
      src.x += area->rect.x;
      src.y += area->rect.y;
      src_ptr = &src;
    }
    SDL_Color c = to_sdl(color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    SDL_RenderCopyExF(renderer, t, src_ptr, &dst, -q.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
    // The copy took the tint when it was queued; batched quads tint by their vertices.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    ++batches;
  }

  // Batched with its neighbours that share the texture.
  // The part of a textured quad that can show; nothing when that is all of it.
  std::optional<ArtBounds::Part> visible_part(const TextureArea& area, const QuadItem& q) const {
    // SDL's software rasteriser maps a texture onto a part of a quad a little differently from the whole.
    if (!area.art_known || !options.cull_hidden || software) return std::nullopt;
    return ArtBounds::trim(q.source, area.visible, area.rect.w, area.rect.h, q.flip_x, q.flip_y);
  }

  void draw_geometry(const TextureArea* area, const QuadItem& q, Color color) {
    float hw = q.size.x / 2, hh = q.size.y / 2;
    Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Rect source = q.source;
    // Clear margins of the art are left out: they would only blend nothing over the pixels under them.
    if (const auto part = area ? visible_part(*area, q) : std::nullopt) {
      if (part->source.width <= 0) return;
      const Rect& f = part->local;
      const float x0 = -hw + f.x * q.size.x, x1 = -hw + f.x_max() * q.size.x;
      const float y0 = -hh + f.y * q.size.y, y1 = -hh + f.y_max() * q.size.y;
      local[0] = {x0, y0};
      local[1] = {x1, y0};
      local[2] = {x1, y1};
      local[3] = {x0, y1};
      source = part->source;
    }
    Vector2 pivot{(q.pivot.x - 0.5f) * q.size.x, (q.pivot.y - 0.5f) * q.size.y};
    float rad = q.rotation * math::kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) {
      Vector2 v = local[i] - pivot;
      Vector2 r{v.x * c - v.y * s, v.x * s + v.y * c};
      corners[i] = to_sdl_point(q.center + pivot + r);
    }
    if (!area) {
      push_untextured(corners, to_sdl(color));
      return;
    }
    const float tw = static_cast<float>(area->texture_width), th = static_cast<float>(area->texture_height);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tw > 0 && th > 0) {
      if (source.width > 0 && source.height > 0) {
        const float x = static_cast<float>(area->rect.x) + source.x;
        const float y = static_cast<float>(area->rect.y) + source.y;
        u0 = x / tw;
        u1 = (x + source.width) / tw;
        v0 = y / th;
        v1 = (y + source.height) / th;
      } else {
        packed_uv(*area, u0, v0, u1, v1);
      }
    }
    if (q.flip_x) std::swap(u0, u1);
    if (q.flip_y) std::swap(v0, v1);
    // Texture rows run top first, so the quad's bottom edge samples v1.
    SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    push_quad(area->texture, corners, uv, to_sdl(color));
  }

  // The middle of the atlas's white pixel when there is one, so a shape joins the batch of the art around it.
  SDL_FPoint white_point() const {
    if (!white.texture) return {0, 0};
    return {(static_cast<float>(white.rect.x) + 0.5f) / static_cast<float>(white.texture_width),
            (static_cast<float>(white.rect.y) + 0.5f) / static_cast<float>(white.texture_height)};
  }

  void push_untextured(const SDL_FPoint (&corners)[4], SDL_Color color) {
    const SDL_FPoint w = white_point();
    SDL_FPoint uv[4] = {w, w, w, w};
    push_quad(white.texture, corners, uv, color);
  }

  void draw(const RectItem& r) {
    SDL_FPoint corners[4] = {to_sdl_point({r.rect.x, r.rect.y}), to_sdl_point({r.rect.x_max(), r.rect.y}),
                             to_sdl_point({r.rect.x_max(), r.rect.y_max()}), to_sdl_point({r.rect.x, r.rect.y_max()})};
    push_untextured(corners, to_sdl(r.color));
  }

  void draw(const CircleItem& item) {
    if (item.radius <= 0) return;
    use_texture(white.texture);
    const SDL_FPoint w = white_point();
    int segments = std::clamp(static_cast<int>(item.radius), 16, 128);
    SDL_Color color = to_sdl(item.color);
    int base = static_cast<int>(vertices.size());
    vertices.push_back(SDL_Vertex{to_sdl_point(item.center), color, w});
    for (int i = 0; i < segments; ++i) {
      float a = 2 * math::kPi * i / segments;
      Vector2 p = item.center + Vector2{std::cos(a), std::sin(a)} * item.radius;
      vertices.push_back(SDL_Vertex{to_sdl_point(p), color, w});
    }
    for (int i = 0; i < segments; ++i) {
      indices.push_back(base);
      indices.push_back(base + 1 + i);
      indices.push_back(base + 1 + (i + 1) % segments);
    }
  }

  void draw(const TextItem& item) {
    if (item.text.empty() || item.color.a <= 0) return;
    TextLayout layout = TextLayout::place(*metrics, item);
    // The rim is the glyphs drawn in its colour at eight offsets under them, about a fourteenth of the size wide.
    const float rim = item.outline.a > 0 ? std::max(1.f, std::round(item.font_size / 14)) : 0;
    for (const auto& line : layout.lines) {
      for (const auto& run : line.runs) {
        if (run.text.empty() || run.color.a <= 0) continue;
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        const TextTexture* t = text_texture(run.text, item.font_size);
        if (!t) continue;
        SDL_FPoint tl = to_sdl_point(run.position);
        float x0 = std::round(tl.x), y0 = std::round(tl.y);
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        packed_uv(t->area, u0, v0, u1, v1);
        const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        auto glyphs = [&](float dx, float dy, Color color) {
          float l = x0 + dx, t0 = y0 + dy, r = l + t->width, b = t0 + t->height;
          SDL_FPoint corners[4] = {{l, b}, {r, b}, {r, t0}, {l, t0}};
          push_quad(t->area.texture, corners, uv, to_sdl(color));
        };
        if (rim > 0)
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (dx || dy) glyphs(dx * rim, dy * rim, item.outline);
        glyphs(0, 0, run.color);
      }
    }
  }

  // --- culling ------------------------------------------------------------------------

  Rect text_bounds(const TextItem& item) const {
    TextLayout layout = TextLayout::place(*metrics, item);
    float x0 = item.box.x, y0 = item.box.y, x1 = item.box.x_max(), y1 = item.box.y_max();
    for (const auto& line : layout.lines)
      for (const auto& run : line.runs) {
        x0 = std::min(x0, run.position.x);
        x1 = std::max(x1, run.position.x + run.width);
        y0 = std::min(y0, run.position.y - layout.line_height);
        y1 = std::max(y1, run.position.y);
      }
    // Glyphs overhang their advance, the rendered run is rounded, and the rim reaches past both.
    const float margin = item.font_size + std::max(1.f, std::round(item.font_size / 14)) + 2;
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
  }

  void clear_now() {
    if (!pending_clear) return;
    SDL_Color c = to_sdl(*pending_clear);
    pending_clear.reset();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  void draw_visible(const DrawList& list) {
    DrawCuller culler(
        [&](const QuadItem& q) {
          bool missing = false;
          const TextureArea* area = texture_for(q.texture, missing);
          return area && OpaqueCore::covers(area->opaque_core, q.source, area->rect.w, area->rect.h);
        },
        [&](const TextItem& t) { return text_bounds(t); },
        [&](const QuadItem& q) {
          bool missing = false;
          const TextureArea* area = texture_for(q.texture, missing);
          // Turned copies are drawn whole.
          const float turns = q.rotation / 360.f;
          const auto part =
              area && std::fabs(turns - std::round(turns)) < 1e-6f ? visible_part(*area, q) : std::nullopt;
          return part ? part->local : Rect{0, 0, 1, 1};
        },
        [&](const QuadItem& q) {
          bool missing = false;
          const TextureArea* area = texture_for(q.texture, missing);
          return missing || !q.texture.valid() || (area && area->art_known && area->flat);
        });
    DrawCuller::Result seen = culler.cull(list, {float(frame_width), float(frame_height)});
    if (seen.covers_frame)
      pending_clear.reset();
    else
      clear_now();
    coverage.filled_pixels += seen.filled_pixels;
    coverage.all_filled_pixels += seen.all_filled_pixels;
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (seen.drawn[i]) {
        ++coverage.drawn;
        if (seen.hole[i].width > 0)
          draw_round(items[i], seen.hole[i]);
        else
          std::visit([&](const auto& item) { draw(item); }, items[i]);
      } else if (auto* q = std::get_if<QuadItem>(&items[i])) {
        // Still loaded and kept warm: its size is reported and its cache entry lives as if it were drawn.
        bool missing = false;
        texture_for(q->texture, missing);
      }
    }
    flush();
  }

  // A one-colour rect or unturned quad drawn in the pieces round `hole`: pixels an opaque item paints later.
  void draw_round(const DrawItem& item, const Rect& hole) {
    if (auto* r = std::get_if<RectItem>(&item)) {
      for (const Rect& piece : DrawCuller::drawn_round(r->rect, hole)) draw(RectItem{piece, r->color});
    } else if (auto* q = std::get_if<QuadItem>(&item)) {
      for (const Rect& piece : DrawCuller::drawn_round(DrawCuller::quad_bounds(*q), hole)) {
        QuadItem p = *q;
        p.center = {piece.x + piece.width / 2, piece.y + piece.height / 2};
        p.size = {piece.width, piece.height};
        p.flip_x = p.flip_y = false;
        draw(p);
      }
    }
  }

  void apply_clip() {
    if (clips.empty())
      SDL_RenderSetClipRect(renderer, nullptr);
    else
      SDL_RenderSetClipRect(renderer, &clips.back());
  }

  void draw(const PushClipItem& item) {
    flush();
    SDL_Rect r{static_cast<int>(std::floor(item.rect.x)),
               static_cast<int>(std::floor(frame_height - item.rect.y_max())),
               static_cast<int>(std::ceil(item.rect.width)), static_cast<int>(std::ceil(item.rect.height))};
    if (!clips.empty()) {
      SDL_Rect out{};
      if (!SDL_IntersectRect(&clips.back(), &r, &out)) out = SDL_Rect{0, 0, 0, 0};
      r = out;
    }
    // An empty clip rect means "no clipping" to SDL, so an empty intersection clips to a
    // pixel outside the frame instead.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    clips.push_back(r);
    apply_clip();
  }

  void draw(const PopClipItem&) {
    if (clips.empty()) return;
    flush();
    clips.pop_back();
    apply_clip();
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::create(SdlWindow& window, const SdlRendererOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->window = static_cast<SDL_Window*>(window.native_handle());
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.software ? SDL_RENDERER_SOFTWARE : 0);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  if (impl->renderer) {
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  } else {
    // Some headless drivers have no renderer for their windows: draw to memory instead.
    Log::warningf("Renderer: no renderer for the window ({}); drawing off-screen in software", SDL_GetError());
    impl->window = nullptr;
    WindowSize s = window.drawable_size();
    if (!impl->make_surface_renderer(s.width, s.height)) return nullptr;
    impl->frame_width = s.width;
    impl->frame_height = s.height;
  }
  impl->fonts = std::make_shared<SdlFontCache>(options.font_path);
  impl->metrics = std::make_unique<SdlFontMetrics>(impl->fonts);
  if (impl->window) {
    WindowSize s = window.drawable_size();
    impl->frame_width = s.width;
    impl->frame_height = s.height;
    SDL_RendererInfo info{};
    impl->software = SDL_GetRendererInfo(impl->renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    if (options.pack_textures && !impl->software) impl->make_atlas();
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::create_offscreen(int width, int height, const SdlRendererOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  if (!impl->make_surface_renderer(width, height)) return nullptr;
  impl->frame_width = width;
  impl->frame_height = height;
  impl->fonts = std::make_shared<SdlFontCache>(options.font_path);
  impl->metrics = std::make_unique<SdlFontMetrics>(impl->fonts);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::begin_frame(int width, int height, Color clear_color) {
  Impl& m = *impl_;
  if (m.in_frame) throw std::logic_error("SdlRenderer: begin_frame inside a frame");
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (m.window) {
    if (!m.target || m.target_width != width || m.target_height != height) {
      if (m.target) SDL_DestroyTexture(m.target);
      m.target = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
      if (!m.target) Log::errorf("Renderer: cannot create the frame target: {}", SDL_GetError());
      m.target_width = width;
      m.target_height = height;
    }
    SDL_SetRenderTarget(m.renderer, m.target);
  } else if (m.surface && (m.surface->w != width || m.surface->h != height)) {
    // Textures belong to the renderer they were made with.
    m.release_textures();
    m.make_surface_renderer(width, height);
  }
  m.frame_width = width;
  m.frame_height = height;
  m.in_frame = true;
  m.batches = 0;
  m.coverage = {};
  ++m.frame;
  m.clips.clear();
  SDL_RenderSetClipRect(m.renderer, nullptr);
  // Cleared when the frame's first list is drawn, unless it paints every pixel itself.
  m.pending_clear = clear_color;
  m.batch_texture = nullptr;
}

void SdlRenderer::submit(const DrawList& list) {
  Impl& m = *impl_;
  if (!m.in_frame) throw std::logic_error("SdlRenderer: submit outside a frame");
  const auto& items = list.items();
  m.coverage.items += items.size();
  m.coverage.frame_pixels = double(m.frame_width) * double(m.frame_height);
  if (!m.options.cull_hidden) {
    m.clear_now();
    for (const auto& item : items) std::visit([&](const auto& i) { m.draw(i); }, item);
    m.coverage.drawn += items.size();
    m.flush();
  } else {
    m.draw_visible(list);
  }
  // A list's clips end with it.
  if (!m.clips.empty()) {
    m.clips.clear();
    m.apply_clip();
  }
}

void SdlRenderer::end_frame() {
  Impl& m = *impl_;
  if (!m.in_frame) throw std::logic_error("SdlRenderer: end_frame without begin_frame");
  m.clear_now();
  m.flush();
  m.in_frame = false;
  m.has_frame = true;
  m.last_batches = m.batches;
  m.last_coverage = m.coverage;
  SDL_RenderSetClipRect(m.renderer, nullptr);
  if (m.window) {
    SDL_SetRenderTarget(m.renderer, nullptr);
    // The frame is copied over the whole window unblended, so the window needs no clearing under it.
    if (!m.target) {
      SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
      SDL_RenderClear(m.renderer);
    } else {
      SDL_SetTextureBlendMode(m.target, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(m.renderer, m.target, nullptr, nullptr);
    }
    SDL_RenderPresent(m.renderer);
  } else {
    SDL_RenderFlush(m.renderer);
  }
  m.evict();
}

Image SdlRenderer::read_pixels() {
  Impl& m = *impl_;
  if (!m.has_frame && !m.in_frame) return {};
  if (m.in_frame) m.clear_now();
  m.flush();
  Image image(m.frame_width, m.frame_height);
  if (m.window) {
    if (!m.target) return {};
    SDL_SetRenderTarget(m.renderer, m.target);
  }
  if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(), m.frame_width * 4) != 0) {
    Log::errorf("Renderer: cannot read pixels: {}", SDL_GetError());
    image = {};
  }
  if (m.window && !m.in_frame) SDL_SetRenderTarget(m.renderer, nullptr);
  return image;
}

bool SdlRenderer::save_screenshot(const std::string& png_path) {
  Image image = read_pixels();
  if (image.empty()) return false;
  return SdlImageCodec::save_png(image, png_path);
}

Vector2 SdlRenderer::screen_size() const {
  const Impl& m = *impl_;
  if (m.window) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m.renderer, &w, &h) == 0) return {float(w), float(h)};
  }
  return {float(m.frame_width), float(m.frame_height)};
}

const IFontMetrics& SdlRenderer::font_metrics() const { return *impl_->metrics; }

std::string SdlRenderer::backend_name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return {};
  return info.name;
}

bool SdlRenderer::is_software() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

int SdlRenderer::last_frame_batches() const { return impl_->last_batches; }
FrameCoverage SdlRenderer::last_frame_coverage() const { return impl_->last_coverage; }
void SdlRenderer::set_cull_hidden(bool on) { impl_->options.cull_hidden = on; }
std::size_t SdlRenderer::cached_text_count() const { return impl_->text_textures.size(); }

}  // namespace engine
