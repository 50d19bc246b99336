/*
 * Paints pictures into a float pixel buffer from signed distance functions. Shape builders return
 * closures holding their own copies of the inputs, and the combining functions wrap such closures,
 * so one evaluation runs through the whole nest. The canvas visits pixels near a shape, turns
 * distance into coverage, asks a paint for a straight colour and lays it over a premultiplied
 * buffer; export divides the alpha back out. A shaded part is a body fill, usually over an ink
 * fill, with its light taken from the shape's slope. Later draws cover earlier ones, so call order
 * is layer order.
 */
#include "tools/artgen/Raster.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"

namespace art {

const Col kInk = {0.16f, 0.10f, 0.22f, 1};

Col hex(std::uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

// Wraps any hue into 0..360, negatives included, then places chroma c and the second component x
// by 60 degree sector. For h = 210, s = 1, l = 0.5: c = 1, hp = 3.5, x = 0.5 and m = 0, giving (0,
// 0.5, 1).
Col hsl(float h, float s, float l, float a) {
  h = std::fmod(h, 360.f);
  if (h < 0) h += 360;
  float c = (1 - std::fabs(2 * l - 1)) * s;
  float hp = h / 60;
  float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  float m = l - c / 2;
  return {r + m, g + m, b + m, a};
}

// Alpha is interpolated too, and t is not clamped, so a t outside 0..1 extrapolates.
Col mix(Col a, Col b, float t) { return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)}; }
// The target carries c's own alpha, so only the colour moves and a translucent fill stays as
// translucent.
Col lighten(Col c, float t) { return mix(c, {1, 0.98f, 0.94f, c.a}, t); }
Col darken(Col c, float t) { return mix(c, {0.18f, 0.09f, 0.26f, c.a}, t); }
Col with_alpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

Col hue_shift(Col c, float degrees) {
  // Rotation about the grey axis keeps lightness roughly.
  float a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  const float k = 1.f / 3, sq = std::sqrt(1.f / 3);
  // One row of the rotation matrix about (1, 1, 1). The other two rows have the same coefficients
  // shifted round, hence the cyclic arguments below. At 120 degrees the weights are 0, 0 and 1, so
  // pure red becomes pure green.
  auto row = [&](float x, float y, float z) {
    return x * (cs + (1 - cs) * k) + y * (k * (1 - cs) - sq * sn) + z * (k * (1 - cs) + sq * sn);
  };
  Col o{row(c.r, c.g, c.b), row(c.g, c.b, c.r), row(c.b, c.r, c.g), c.a};
  // Rotating a saturated colour can leave the RGB cube, so the channels are clipped back.
  o.r = clamp01(o.r), o.g = clamp01(o.g), o.b = clamp01(o.b);
  return o;
}

Col ink_of(Col c) { return mix(c, kInk, 0.8f); }

namespace sdf {

Sdf circle(V2 c, float r) {
  return [=](V2 p) { return len(p - c) - r; };
}

// An estimate, not a true distance: k0 is 1 on the edge and k0 / k1 scales the error back to
// design units. For radii (2, 1) and a point 4 along x from the centre, k0 = 2 and k1 = 1, giving
// 2. Both radii must be above zero.
Sdf ellipse(V2 c, V2 r) {
  return [=](V2 p) {
    V2 q = p - c;
    float k0 = len({q.x / r.x, q.y / r.y});
    float k1 = len({q.x / (r.x * r.x), q.y / (r.y * r.y)});
    // k1 is zero at the centre, where the division would fail; the nearest edge there is the
    // smaller radius away.
    if (k1 < 1e-9f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1) / k1;
  };
}

// The box is shrunk by round and the distance then reduced by it, so corners become arcs while the
// outer size stays 2 * half. Keep round no larger than the smaller half extent.
Sdf box(V2 c, V2 half, float round) {
  return [=](V2 p) {
    V2 q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
    V2 o{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return len(o) + std::min(std::max(q.x, q.y), 0.f) - round;
  };
}

namespace {
float segment(V2 p, V2 a, V2 b) {
  V2 pa = p - a, ba = b - a;
  // Clamping h gives the segment its ends. The floor on the divisor handles a == b, which then
  // measures the distance to a point, so such a capsule is a circle.
  float h = clamp01(dot(pa, ba) / std::max(dot(ba, ba), 1e-12f));
  return len(pa - ba * h);
}
}  // namespace

Sdf capsule(V2 a, V2 b, float r) {
  return [=](V2 p) { return segment(p, a, b) - r; };
}

Sdf tapered(V2 a, V2 b, float ra, float rb) {
  // Round cone between two circles.
  return [=](V2 p) {
    V2 ba = b - a;
    float h = len(ba);
    if (h < 1e-6f) return len(p - a) - std::max(ra, rb);
    V2 u = ba / h, v{-u.y, u.x};
    // Local frame: x is the distance from the axis, folded because both sides are alike, and y
    // runs from a towards b.
    V2 q{std::fabs(dot(p - a, v)), dot(p - a, u)};
    float k0 = (ra - rb) / h;
    // The length does not exceed the radius difference, so one circle contains the other and no
    // slanted side exists; the square root below would otherwise see a negative number.
    if (std::fabs(k0) >= 1) return std::min(len(p - a) - ra, len(p - b) - rb);
    float m = std::sqrt(1 - k0 * k0);
    // Position along the slanted side: below 0 the cap at a is nearest, above m * h the cap at b.
    // With ra = 3, rb = 0, h = 5, k0 is 0.6 and m is 0.8; q = (4, 3) gives k = 0, where cap and
    // side formulas agree on 2.
    float k = dot(q, V2{-k0, m});
    if (k < 0) return len(q) - ra;
    if (k > m * h) return len(q - V2{0, h}) - rb;
    return dot(q, V2{m, k0}) - ra;
  };
}

// Takes the nearest edge by squared distance, with one root at the end, and flips the sign for
// each edge crossed by a horizontal ray. Either winding works. The list must not be empty, as v[0]
// is read straight away.
Sdf polygon(std::vector<V2> v) {
  return [v = std::move(v)](V2 p) {
    float d = dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      V2 e = v[j] - v[i], w = p - v[i];
      V2 b = w - e * clamp01(dot(w, e) / std::max(dot(e, e), 1e-12f));
      d = std::min(d, dot(b, b));
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf star(V2 c, int n, float outer, float inner, float angle) {
  std::vector<V2> pts;
  for (int i = 0; i < n * 2; ++i) {
    // Outer and inner points alternate, starting with an outer one at angle. Five points give ten
    // corners, 36 degrees apart.
    float a = angle + i * kPi / n;
    pts.push_back(c + polar(a, i % 2 == 0 ? outer : inner));
  }
  return polygon(std::move(pts));
}

Sdf leaf(V2 a, V2 b, float width) {
  // Intersection of two circles whose chord is a-b and whose lens is `width` thick.
  V2 m = (a + b) * 0.5f;
  float half = len(b - a) * 0.5f;
  float h = width * 0.5f;
  // Radius of a circle through a and b that bulges h beyond the chord. For a chord of 8 and width
  // 4: half = 4, h = 2, r = 5, with centres 3 either side of the midpoint, and 3-4-5 puts both
  // tips on the circles. The width must be above zero.
  float r = (half * half + h * h) / (2 * h);
  V2 n = norm(V2{-(b - a).y, (b - a).x});
  V2 c1 = m + n * (r - h), c2 = m - n * (r - h);
  return [=](V2 p) { return std::max(len(p - c1) - r, len(p - c2) - r); };
}

// The curve is flattened into 24 straight pieces once, when the shape is built; each evaluation
// then tests all of them.
Sdf curve(V2 a, V2 c, V2 b, float w, float end_scale) {
  constexpr int kSteps = 24;
  std::vector<V2> pts;
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    pts.push_back(a * ((1 - t) * (1 - t)) + c * (2 * (1 - t) * t) + b * (t * t));
  }
  return [=](V2 p) {
    float best = 1e9f;
    for (int i = 0; i < kSteps; ++i) {
      V2 pa = p - pts[i], ba = pts[i + 1] - pts[i];
      float h = clamp01(dot(pa, ba) / std::max(dot(ba, ba), 1e-12f));
      // Curve parameter, not arc length, so the taper follows the quadratic's own pace.
      float t = (i + h) / kSteps;
      float r = w * mixf(1, end_scale, t);
      best = std::min(best, len(pa - ba * h) - r);
    }
    return best;
  };
}

Sdf arc(V2 c, float r, float a0, float a1, float w) {
  return [=](V2 p) {
    V2 q = p - c;
    float ang = std::atan2(q.y, q.x);
    float mid = (a0 + a1) / 2, span = (a1 - a0) / 2;
    // Wraps the difference into -pi..pi so arcs may cross the atan2 seam. For 170 to 190 degrees,
    // a point at -175 is -355 from the middle, which wraps to 5 and lies within the span of 10. a1
    // must not be below a0.
    float rel = std::remainder(ang - mid, 2 * kPi);
    if (std::fabs(rel) <= span) return std::fabs(len(q) - r) - w;
    V2 e0 = c + polar(a0, r), e1 = c + polar(a1, r);
    return std::min(len(p - e0), len(p - e1)) - w;
  };
}

Sdf half_plane(V2 point, V2 n) {
  n = norm(n);
  return [=](V2 p) { return dot(p - point, n); };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](V2 p) { return std::min(a(p), b(p)); };
}
// An empty list yields 1e9 everywhere, a shape that paints nothing.
Sdf unite(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](V2 p) {
    float d = 1e9f;
    for (const auto& s : parts) d = std::min(d, s(p));
    return d;
  };
}
// Where the distances differ by k or more this is the plain minimum; where they are equal it is k
// / 4 lower, which fills the joint. k must be above zero.
Sdf blend(Sdf a, Sdf b, float k) {
  return [=](V2 p) {
    float da = a(p), db = b(p);
    float h = clamp01(0.5f + 0.5f * (db - da) / k);
    return mixf(db, da, h) - k * h * (1 - h);
  };
}
Sdf cut(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), -b(p)); };
}
Sdf inter(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), b(p)); };
}
Sdf grow(Sdf a, float r) {
  return [=](V2 p) { return a(p) - r; };
}
// w is a half thickness: the band reaches w to both sides of the old edge.
Sdf shell(Sdf a, float w) {
  return [=](V2 p) { return std::fabs(a(p)) - w; };
}
Sdf moved(Sdf a, V2 by) {
  return [=](V2 p) { return a(p - by); };
}
// The point is turned backwards, which turns the shape forwards by angle, counter-clockwise with y
// up.
Sdf turned(Sdf a, V2 pivot, float angle) {
  return [=](V2 p) { return a(pivot + rot(p - pivot, -angle)); };
}
Sdf scaled(Sdf a, V2 pivot, float s) {
  // Multiplying by s returns the result to design units; otherwise edge softness and outline
  // widths would change with the scale.
  return [=](V2 p) { return a(pivot + (p - pivot) / s) * s; };
}
Sdf squashed(Sdf a, V2 pivot, V2 s) {
  return [=](V2 p) {
    V2 q = p - pivot;
    // The smaller factor keeps the result from exceeding the real distance, so canvas blocks are
    // not skipped wrongly. The price is uneven outlines: a unit circle squashed by (2, 1) reads
    // 0.05 at a point 0.1 beyond its long end.
    return a(pivot + V2{q.x / s.x, q.y / s.y}) * std::min(s.x, s.y);
  };
}
// Only the part of a at or to the right of x is sampled; anything it has on the left is replaced
// by the reflection.
Sdf mirrored(Sdf a, float x) {
  return [=](V2 p) { return a({x + std::fabs(p.x - x), p.y}); };
}

}  // namespace sdf

Paint solid(Col c) {
  return [=](V2, float) { return c; };
}
Paint vgrad(Col top, Col bottom, float y_top, float y_bottom) {
  // y_top is normally the larger value; the negative divisor inside smooth cancels out, but equal
  // values would divide by zero.
  return [=](V2 p, float) { return mix(top, bottom, smooth(y_top, y_bottom, p.y)); };
}
Paint radial(Col centre, Col edge, V2 c, float r) {
  return [=](V2 p, float) { return mix(centre, edge, clamp01(len(p - c) / r)); };
}

Canvas::Canvas(int width, int height, float pixels_per_unit)
    : w_(width), h_(height), ppu_(pixels_per_unit), px_(static_cast<std::size_t>(width) * height * 4, 0.f) {}

template <class F>
void Canvas::each(const Sdf& shape, float margin, F&& pixel) {
  // Blocks of 8 x 8 pixels whose centre lies far outside the shape are skipped: the distance bounds
  // how far the edge can be. Approximate distances get a generous factor.
  constexpr int kBlock = 8;
  // Half the diagonal of a block, in design units.
  const float block_radius = kBlock * 0.7072f / ppu_;
  for (int by = 0; by < h_; by += kBlock) {
    for (int bx = 0; bx < w_; bx += kBlock) {
      V2 centre{(bx + kBlock * 0.5f - w_ * 0.5f) / ppu_, (h_ * 0.5f - (by + kBlock * 0.5f)) / ppu_};
      // With no margin the limit is about 11 pixels from the block's centre, against 5.7 to its
      // corner. The margin must reach as far as the caller's coverage does, or the effect is cut
      // off in square steps.
      if (shape(centre) > block_radius * 1.6f + margin + 2 / ppu_) continue;
      for (int y = by; y < std::min(by + kBlock, h_); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, w_); ++x) {
          V2 p{(x + 0.5f - w_ * 0.5f) / ppu_, (h_ * 0.5f - (y + 0.5f)) / ppu_};
          pixel(x, y, p);
        }
      }
    }
  }
}

namespace {
// Source-over: c is straight and gets multiplied by its alpha here, while dst already is
// premultiplied.
void over(float* dst, Col c, float cover) {
  float a = clamp01(c.a * cover);
  if (a <= 0) return;
  dst[0] = c.r * a + dst[0] * (1 - a);
  dst[1] = c.g * a + dst[1] * (1 - a);
  dst[2] = c.b * a + dst[2] * (1 - a);
  dst[3] = a + dst[3] * (1 - a);
}
}  // namespace

void Canvas::fill(const Sdf& shape, const Paint& paint, float alpha) {
  each(shape, 0, [&](int x, int y, V2 p) {
    float d = shape(p);
    // The ramp is one pixel wide and centred on the edge: half covered at d = 0, full half a pixel
    // inside, nothing half a pixel outside.
    float cover = clamp01(0.5f - d * ppu_);
    if (cover <= 0) return;
    over(&px_[(static_cast<std::size_t>(y) * w_ + x) * 4], paint(p, d), cover * alpha);
  });
}

void Canvas::soft(const Sdf& shape, Col c, float blur, float alpha) {
  each(shape, blur, [&](int x, int y, V2 p) {
    // The edges are passed in reverse so coverage rises inwards, reaching one half on the outline
    // itself. blur must not be zero.
    float cover = smooth(blur, -blur, shape(p));
    if (cover <= 0) return;
    over(&px_[(static_cast<std::size_t>(y) * w_ + x) * 4], c, cover * alpha);
  });
}

void Canvas::glow(const Sdf& shape, Col c, float reach, float alpha) {
  each(shape, reach * 4, [&](int x, int y, V2 p) {
    float d = shape(p);
    // Falls to exactly nothing at four reaches, so a glow never tints the whole picture.
    float cover = d <= 0 ? 1 : (std::exp(-d / reach) - 0.0183f) / (1 - 0.0183f);
    if (cover <= 0) return;
    over(&px_[(static_cast<std::size_t>(y) * w_ + x) * 4], c, cover * alpha);
  });
}

void Canvas::paint_all(const Paint& paint) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      V2 p{(x + 0.5f - w_ * 0.5f) / ppu_, (h_ * 0.5f - (y + 0.5f)) / ppu_};
      // There is no shape here, so the paint receives a distance of 0.
      over(&px_[(static_cast<std::size_t>(y) * w_ + x) * 4], paint(p, 0), 1);
    }
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  std::vector<std::uint8_t> out(px_.size());
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    float a = px_[i + 3];
    std::uint8_t a8 = byte(a);
    // Testing the rounded alpha first also keeps the divisions below away from zero.
    if (a8 == 0) {
      out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;  // clean zeros compress better
      continue;
    }
    out[i] = byte(px_[i] / a);
    out[i + 1] = byte(px_[i + 1] / a);
    out[i + 2] = byte(px_[i + 2] / a);
    out[i + 3] = a8;
  }
  return out;
}

bool Canvas::save_png(const std::string& path) const {
  engine::Image image(w_, h_);
  image.bytes() = rgba8();
  return engine::SdlImageCodec::save_png(image, path);
}

// Composites rather than overwrites, pixel for pixel whatever the two scales are. Parts falling
// outside this canvas are dropped, so negative offsets are fine.
void Canvas::blit(const Canvas& src, int ox, int oy) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) {
      int tx = ox + x, ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      const float* s = &src.px_[(static_cast<std::size_t>(y) * src.w_ + x) * 4];
      float* d = &px_[(static_cast<std::size_t>(ty) * w_ + tx) * 4];
      float a = s[3];
      // The source is already premultiplied, so it is added without another factor of a.
      for (int k = 0; k < 3; ++k) d[k] = s[k] + d[k] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
}

// Scaling ppu along with the size keeps design coordinates in place. Integer division drops
// leftover pixels at the right and bottom: 101 wide by 4 gives 25 columns. Averaging premultiplied
// values stops transparent pixels from tinting the edges.
Canvas Canvas::downscaled(int f) const {
  Canvas out(w_ / f, h_ / f, ppu_ / f);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x)
      for (int k = 0; k < 4; ++k) {
        float sum = 0;
        for (int dy = 0; dy < f; ++dy)
          for (int dx = 0; dx < f; ++dx) sum += px_[((static_cast<std::size_t>(y) * f + dy) * w_ + x * f + dx) * 4 + k];
        out.px_[(static_cast<std::size_t>(y) * out.w_ + x) * 4 + k] = sum / (f * f);
      }
  return out;
}

namespace {
// Central differences give the outward direction. The step size cancels in norm, which also
// returns (0, 0) where the slope vanishes, so flat spots are lit as if facing the viewer.
V2 gradient(const Sdf& s, V2 p, float e) {
  return norm(V2{s({p.x + e, p.y}) - s({p.x - e, p.y}), s({p.x, p.y + e}) - s({p.x, p.y - e})});
}
}  // namespace

Paint shaded(const Sdf& shape, const Look& look) {
  const Col lit = lighten(hue_shift(look.base, -8), 0.32f);
  const Col dark = darken(hue_shift(look.base, 14), 0.42f);
  // Shape and look are captured by copy, so the paint may outlive the arguments. Each pixel costs
  // four more shape evaluations for the slope.
  return [=](V2 p, float d) {
    V2 g = gradient(shape, p, 0.004f);
    // Depth as a share of the bevel: 0 at the edge, 1 once look.bevel deep, where slope is 0 and
    // the surface faces the viewer.
    float t = clamp01(-d / look.bevel);
    float slope = std::pow(1 - t, 1.6f) * 1.7f;
    float nx = g.x * slope, ny = g.y * slope, nz = 1;
    float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl, ny /= nl, nz /= nl;
    const float lx = -0.42f, ly = 0.62f, lz = 0.66f;
    float diff = nx * lx + ny * ly + nz * lz;
    float k = smooth(0.05f, 1.0f, diff);
    // Both halves give exactly the base colour at k = 0.6, so no seam shows. A flat interior has
    // diff of about 0.66 and k of about 0.71, so it sits some 15% of the way to lit.
    Col c = k < 0.6f ? mix(dark, look.base, smooth(0, 0.6f, k) * 1) : mix(look.base, lit, (k - 0.6f) / 0.4f * 0.55f);
    c = mix(look.base, c, look.shade);
    if (look.metal) {
      // Bands of a polished surface: sky above the horizon, ground below.
      float band = std::sin((p.y * 5.5f + nx * 2.2f)) * 0.5f + 0.5f;
      c = mix(c, lighten(c, 0.4f), band * 0.18f * (1 - t * 0.3f));
    }
    // Specular highlight near the lit rim.
    float hx = lx, hy = ly, hz = lz + 1;
    float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    float spec = std::pow(std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl), look.metal ? 14.f : 28.f);
    c = mix(c, {1, 1, 1, 1}, clamp01(spec * look.gloss * (1 - t * 0.6f)));
    // Reflected light on the shadow side, a thin band inside the outline.
    float rim = std::pow(1 - t, 4.f) * clamp01(-(g.x * lx + g.y * ly) * 1.3f);
    c = mix(c, lighten(look.base, 0.5f), rim * 0.35f * look.shade);
    // Mixing towards opaque white also raised the alpha, so the base value is put back.
    c.a = look.base.a;
    return c;
  };
}

Look look_of(Col base, float gloss, float outline_width) {
  Look l;
  l.base = base;
  l.gloss = gloss;
  l.outline_width = outline_width;
  return l;
}

void part(Canvas& c, const Sdf& shape, Col col, float gloss, float outline_width) {
  draw_part(c, shape, look_of(col, gloss, outline_width));
}

// The ink fills the whole grown shape, not just a ring, so it has to go down first, and a
// translucent base lets it show through.
void draw_part(Canvas& c, const Sdf& shape, const Look& look) {
  if (look.outlined) {
    Col ink = look.auto_outline ? ink_of(look.base) : look.outline;
    c.fill(sdf::grow(shape, look.outline_width), ink);
  }
  c.fill(shape, shaded(shape, look));
}

std::uint32_t Rng::next() {
  // PCG32.
  std::uint64_t old = s_;
  // The state advances first, but the output is mixed from the old value. Changing any constant
  // here changes every picture drawn from a seed.
  s_ = old * 6364136223846793005ull + 1442695040888963407ull;
  std::uint32_t xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  std::uint32_t r = static_cast<std::uint32_t>(old >> 59u);
  // Rotates right by r. The mask turns a left shift of 32, undefined for this type, into 0 when r
  // is 0.
  return (xorshifted >> r) | (xorshifted << ((32 - r) & 31));
}

}  // namespace art
