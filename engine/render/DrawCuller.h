#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Finds the items of a frame that cannot change a pixel: wholly transparent, outside the frame or their clip,
// or wholly under a later opaque rect or picture. What is left paints the same frame, pixel for pixel.
class DrawCuller {
 public:
  // Whether a quad hides every pixel under it (an opaque picture of its own, at full alpha).
  using OpaqueQuad = std::function<bool(const QuadItem&)>;
  // The pixels a text can touch (its laid-out glyphs, rim included).
  using TextBounds = std::function<Rect(const TextItem&)>;
  // The part of a quad its picture can show anything in, in fractions of the quad from its bottom-left.
  using QuadPart = std::function<Rect(const QuadItem&)>;
  // Whether a quad paints one colour over every pixel it covers (a picture of one colour, or none).
  using FlatQuad = std::function<bool(const QuadItem&)>;

  struct Result {
    std::vector<bool> drawn;       // one per item; clip items are always drawn
    double filled_pixels = 0;      // pixels the drawn items cover, counted once per item
    double all_filled_pixels = 0;  // the same for every item, as drawn without culling
    bool covers_frame = false;     // an opaque item paints every pixel: what was there before never shows
    // One per item: whole pixels in the middle of a one-colour rect or quad that a later opaque item paints over, so
    // it is drawn only round them (drawn_round); zero size: drawn whole.
    std::vector<Rect> hole;
  };

  DrawCuller(OpaqueQuad opaque, TextBounds text_bounds, QuadPart part = {}, FlatQuad flat = {})
      : opaque_(std::move(opaque)),
        text_bounds_(std::move(text_bounds)),
        part_(std::move(part)),
        flat_(std::move(flat)) {}

  Result cull(const DrawList& list, Vector2 frame_size) const;

  // Screen pixels an unrotated or rotated quad spans (or `part` of it), as its bounding box.
  static Rect quad_bounds(const QuadItem& q, const Rect& part = {0, 0, 1, 1});
  // What a colour's alpha becomes as a byte: nothing drawn at 0, nothing shows through at 255.
  static int alpha_byte(float a);
  // The parts of `box` round `hole` (inside it): up to four rects that meet on the hole's edges.
  static std::vector<Rect> drawn_round(const Rect& box, const Rect& hole);

 private:
  OpaqueQuad opaque_;
  TextBounds text_bounds_;
  QuadPart part_;
  FlatQuad flat_;
};

}  // namespace engine
