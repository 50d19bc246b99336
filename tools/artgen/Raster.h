#pragma once

// A tiny vector painter for the game's art: shapes are signed distance functions in design units
// (origin at the canvas centre, y up), filled with one pixel of anti-aliasing, outlined by growing
// the shape, and shaded from the shape's own slope. Everything is deterministic: no clock, no
// unseeded randomness, one thread per picture.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct V2 {
  float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline V2 operator*(float s, V2 a) { return {a.x * s, a.y * s}; }
inline V2 operator/(V2 a, float s) { return {a.x / s, a.y / s}; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float len(V2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline V2 norm(V2 a) {
  float l = len(a);
  return l > 1e-9f ? a / l : V2{0, 0};
}
inline V2 rot(V2 a, float ang) {
  float c = std::cos(ang), s = std::sin(ang);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline V2 polar(float ang, float r) { return {std::cos(ang) * r, std::sin(ang) * r}; }

inline float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }
inline float smooth(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
constexpr float kPi = 3.14159265358979f;

// Straight (not premultiplied) colour, sRGB 0..1.
struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};
Col hex(std::uint32_t rgb, float a = 1);
Col hsl(float h_degrees, float s, float l, float a = 1);
Col mix(Col a, Col b, float t);
Col lighten(Col c, float t);  // toward white
Col darken(Col c, float t);   // toward a deep violet ink, not grey
Col with_alpha(Col c, float a);
Col hue_shift(Col c, float degrees);
// The outline colour of a fill: its own hue, very dark.
Col ink_of(Col c);
extern const Col kInk;

using Sdf = std::function<float(V2)>;

namespace sdf {
Sdf circle(V2 c, float r);
Sdf ellipse(V2 c, V2 radii);
Sdf box(V2 c, V2 half, float round = 0);
Sdf capsule(V2 a, V2 b, float r);
// A capsule whose radius runs from ra at a to rb at b.
Sdf tapered(V2 a, V2 b, float ra, float rb);
Sdf polygon(std::vector<V2> points);
Sdf star(V2 c, int points, float outer, float inner, float angle = kPi / 2);
// A pointed leaf (two circle arcs) from a to b, `width` at its widest.
Sdf leaf(V2 a, V2 b, float width);
// A stroke along a quadratic curve a-ctrl-b of half width w (tapering to w * end_scale at b).
Sdf curve(V2 a, V2 ctrl, V2 b, float w, float end_scale = 1);
// A circle arc stroke from angle a0 to a1 (radians, counter-clockwise).
Sdf arc(V2 c, float r, float a0, float a1, float w);
Sdf half_plane(V2 point, V2 outward_normal);

Sdf unite(Sdf a, Sdf b);
Sdf unite(std::vector<Sdf> parts);
Sdf blend(Sdf a, Sdf b, float k);  // smooth union
Sdf cut(Sdf a, Sdf b);             // a without b
Sdf inter(Sdf a, Sdf b);
Sdf grow(Sdf a, float r);
Sdf shell(Sdf a, float w);
Sdf moved(Sdf a, V2 by);
Sdf turned(Sdf a, V2 pivot, float angle);
Sdf scaled(Sdf a, V2 pivot, float s);
Sdf squashed(Sdf a, V2 pivot, V2 s);  // non-uniform; distances are approximate
Sdf mirrored(Sdf a, float x = 0);     // mirror image about the vertical line x (both halves)
}  // namespace sdf

// Per-pixel colour of a fill: the point, and its distance inside the shape (negative inside).
using Paint = std::function<Col(V2 p, float d)>;
Paint solid(Col c);
// Top to bottom between y0 and y1.
Paint vgrad(Col top, Col bottom, float y_top, float y_bottom);
Paint radial(Col centre, Col edge, V2 c, float r);

class Canvas {
 public:
  // pixels_per_unit: how many pixels one design unit spans; the origin is the centre.
  Canvas(int width, int height, float pixels_per_unit);

  int width() const { return w_; }
  int height() const { return h_; }
  float ppu() const { return ppu_; }
  float px() const { return 1.f / ppu_; }  // one pixel in design units
  V2 extent() const { return {w_ * 0.5f / ppu_, h_ * 0.5f / ppu_}; }

  void fill(const Sdf& shape, const Paint& paint, float alpha = 1);
  void fill(const Sdf& shape, Col c, float alpha = 1) { fill(shape, solid(c), alpha); }
  // A soft shape: fully on `blur` inside the edge, fading out to `blur` outside.
  void soft(const Sdf& shape, Col c, float blur, float alpha = 1);
  // A glow that falls off exponentially outside the shape.
  void glow(const Sdf& shape, Col c, float reach, float alpha = 1);
  // Whole-canvas gradient.
  void paint_all(const Paint& paint);

  // Straight-alpha RGBA8, rows top first.
  std::vector<std::uint8_t> rgba8() const;
  bool save_png(const std::string& path) const;
  // Copies another canvas in at a pixel offset (contact sheets).
  void blit(const Canvas& src, int x, int y);
  // Averages factor x factor blocks (contact sheets of large pictures).
  Canvas downscaled(int factor) const;

 private:
  template <class F>
  void each(const Sdf& shape, float margin, F&& pixel);

  int w_, h_;
  float ppu_;
  std::vector<float> px_;  // premultiplied RGBA
};

// The game's shading of a part: an outline, a body lit from the top left with a soft bevel, a
// specular rim and a little reflected light on the shadow side.
struct Look {
  Col base;
  Col outline = kInk;
  bool auto_outline = true;  // outline = ink_of(base)
  float outline_width = 0.045f;
  float bevel = 0.22f;
  float gloss = 0.55f;
  float shade = 1;     // strength of the light and shadow
  bool metal = false;  // banded reflections
  bool outlined = true;
};
void draw_part(Canvas& c, const Sdf& shape, const Look& look);
Look look_of(Col base, float gloss = 0.5f, float outline_width = 0.05f);
// draw_part with look_of: the usual way to put down one outlined, shaded piece.
void part(Canvas& c, const Sdf& shape, Col col, float gloss = 0.5f, float outline_width = 0.05f);
// Body light only (no outline), for parts painted inside another.
Paint shaded(const Sdf& shape, const Look& look);

// Deterministic pseudo random numbers from a seed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 6364136223846793005ull + 1442695040888963407ull) {}
  std::uint32_t next();
  float uniform(float lo = 0, float hi = 1) { return lo + (hi - lo) * (next() / 4294967296.f); }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t s_;
};

}  // namespace art
