// Board objects: capsules and their frames, boxes, merge effects, magnet, flask and particles, and
// the shared coin, diamond and capsule painters.
#include <algorithm>

#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

// The colours and symbol that tell one currency's coin from another; the geometry is the same for
// all of them and lives in coin_at.
struct CoinStyle {
  Col face;
  Col rim;
  int symbol;  // 0 star, 1 leaf, 2 drop, 3 flame, 4 feather
};
// The position in this table is the currency number used by coin_colour and coin_at. Neither
// checks it, so callers must pass 0 to 4, and reordering the rows recolours the coins.
const CoinStyle kCoins[] = {
    {hex(0xffc93c), hex(0xe08a1e), 0},  // default coins
    {hex(0x9be35a), hex(0x4f9a2a), 1},  // bug coins
    {hex(0x6fd6ff), hex(0x2a7fd0), 2},  // ocean pearls
    {hex(0xff7a4a), hex(0xc0361e), 3},  // dragon coins
    {hex(0xffe27a), hex(0xd09a2a), 4},  // avian coins
};

// Builds the emblem round c, with all its measures scaled by r. Kind 0 has no case of its own: it
// gets the star through the default, as would any unknown number.
Sdf symbol(int kind, V2 c, float r) {
  switch (kind) {
    case 1:
      return leaf(c + V2{-r * 0.5f, -r * 0.5f}, c + V2{r * 0.55f, r * 0.55f}, r * 0.7f);
    case 2:
      // A round belly with a pointed top. For r = 1 the circle reaches from -0.62 to 0.22 and the
      // triangle from 0 to 0.7, and the blend smooths the joint where they overlap.
      return blend(circle(c + V2{0, -r * 0.2f}, r * 0.42f),
                   polygon({c + V2{-r * 0.3f, 0}, c + V2{0, r * 0.7f}, c + V2{r * 0.3f, 0}}), r * 0.1f);
    case 3:
      return unite(leaf(c + V2{0, -r * 0.55f}, c + V2{r * 0.1f, r * 0.7f}, r * 0.7f),
                   leaf(c + V2{-r * 0.2f, -r * 0.5f}, c + V2{-r * 0.45f, r * 0.25f}, r * 0.35f));
    case 4:
      return leaf(c + V2{-r * 0.35f, -r * 0.6f}, c + V2{r * 0.4f, r * 0.65f}, r * 0.45f);
    default:
      return star(c, 5, r * 0.62f, r * 0.28f);
  }
}

}  // namespace

Col coin_colour(int currency, bool rim) { return rim ? kCoins[currency].rim : kCoins[currency].face; }

// Paints from back to front: rim, face, engraved ring, emblem, glint. Tilt is in radians and only
// narrows the coin: every horizontal measure of the body is multiplied by sx, while heights stay
// as they are.
void coin_at(Canvas& c, V2 p, float r, int currency, float tilt) {
  const CoinStyle& s = kCoins[currency];
  // The floor keeps a coin seen nearly edge-on from vanishing. A tilt of 0.8 gives about 0.70; the
  // floor takes over from about 1.37.
  const float sx = std::max(0.2f, std::cos(tilt));
  // The same ellipse set a tenth of the radius lower. United with the face it shows as a strip
  // below it, which gives the coin its thickness.
  Sdf edge = ellipse(p + V2{0, -r * 0.1f}, {r * sx, r});
  Sdf face = ellipse(p, {r * sx, r});
  part(c, unite(edge, face), s.rim, 0.3f, r * 0.12f);
  part(c, face, s.face, 0.9f, 0.0f);
  Sdf inner = ellipse(p, {r * 0.74f * sx, r * 0.74f});
  c.fill(shell(inner, r * 0.04f), with_alpha(darken(s.face, 0.25f), 0.7f));
  // Squashed about the coin's centre by the same factor as the face, so the emblem turns with it.
  Sdf sym = squashed(symbol(s.symbol, p, r), p, {sx, 1});
  // A darker copy, shifted slightly right and down, goes under the emblem as its shadow and so
  // must be drawn before it.
  c.fill(moved(sym, {r * 0.03f, -r * 0.04f}), with_alpha(darken(s.rim, 0.2f), 0.8f));
  c.fill(sym, shaded(sym, look_of(lighten(s.face, 0.35f), 0.8f)));
  c.fill(inter(face, ellipse(p + V2{-r * 0.35f * sx, r * 0.4f}, {r * 0.3f * sx, r * 0.18f})), {1, 1, 1, 0.55f});
}

Canvas draw_coin(int currency, int size) {
  Canvas c = square(size);
  // Raised by 0.04 to make up for the rim below: the body then spans about -0.82 to 0.82 and sits
  // in the middle of the picture.
  coin_at(c, {0, 0.04f}, 0.78f, currency);
  return c;
}

// The size r is half the width. An enlarged ink shape goes down first as the outline, then the six
// facets on top of it.
void diamond_at(Canvas& c, V2 p, float r, Col base) {
  // Crown on top, pavilion below, facets in three shades.
  V2 tl = p + V2{-r, r * 0.3f}, tr = p + V2{r, r * 0.3f}, ctl = p + V2{-r * 0.55f, r * 0.8f},
     ctr = p + V2{r * 0.55f, r * 0.8f};
  V2 bottom = p + V2{0, -r * 0.95f};
  Sdf whole = polygon({tl, ctl, ctr, tr, bottom});
  c.fill(grow(whole, r * 0.1f), ink_of(base));
  // The facets drawn next tile this outline exactly, so this fill is only a ground that keeps ink
  // from showing through their joints.
  c.fill(whole, lighten(base, 0.1f));
  c.fill(polygon({tl, ctl, p + V2{-r * 0.2f, r * 0.3f}}), lighten(base, 0.45f));
  c.fill(polygon({ctl, ctr, p + V2{r * 0.2f, r * 0.3f}, p + V2{-r * 0.2f, r * 0.3f}}), lighten(base, 0.65f));
  c.fill(polygon({ctr, tr, p + V2{r * 0.2f, r * 0.3f}}), lighten(base, 0.25f));
  c.fill(polygon({tl, p + V2{-r * 0.2f, r * 0.3f}, bottom}), base);
  c.fill(polygon({p + V2{-r * 0.2f, r * 0.3f}, p + V2{r * 0.2f, r * 0.3f}, bottom}), lighten(base, 0.3f));
  c.fill(polygon({p + V2{r * 0.2f, r * 0.3f}, tr, bottom}), darken(base, 0.25f));
  c.fill(star(p + V2{-r * 0.45f, r * 0.55f}, 4, r * 0.28f, r * 0.06f), {1, 1, 1, 0.95f});
}

// Every part is built upright and then turned about p by the angle, so the pod tips as one piece.
// The shell colour also decides the outline; glass, band and lights keep their own colours.
void capsule_at(Canvas& c, V2 p, float r, float angle, Col shellc) {
  // A pod: coloured lower shell, glass dome on top with a swirl of light inside, a band with lights.
  auto T = [&](Sdf s) { return turned(s, p, angle); };
  Sdf body = T(ellipse(p + V2{0, 0}, {r * 0.78f, r * 0.95f}));
  // The half plane keeps the side its normal points away from: {0, 1} leaves what is below the
  // line and {0, -1} the dome above it. Both use the same line, so the halves meet without a gap.
  Sdf lower = T(inter(ellipse(p, {r * 0.78f, r * 0.95f}), half_plane(p + V2{0, -r * 0.05f}, {0, 1})));
  Sdf dome = T(inter(ellipse(p, {r * 0.78f, r * 0.95f}), half_plane(p + V2{0, -r * 0.05f}, {0, -1})));
  c.fill(grow(body, r * 0.07f), ink_of(shellc));
  // Filled as the dome but shaded as the whole body, so the light follows the full pod rather than
  // starting afresh at the cut. The lower shell does the same.
  c.fill(dome, shaded(body, look_of(hex(0xbfefff), 0.9f)));
  c.glow(T(circle(p + V2{0, r * 0.35f}, r * 0.18f)), hex(0xffffff), r * 0.2f, 0.6f);
  c.fill(T(star(p + V2{0, r * 0.38f}, 4, r * 0.22f, r * 0.06f)), {1, 1, 1, 0.9f});
  c.fill(lower, shaded(body, look_of(shellc, 0.6f)));
  Sdf band = T(box(p + V2{0, -r * 0.05f}, {r * 0.8f, r * 0.09f}, r * 0.06f));
  // The band is slightly wider than the body, 0.8 against 0.78 of r, and is clipped to it so that
  // its ends follow the curve of the shell.
  c.fill(inter(grow(body, r * 0.03f), grow(band, r * 0.04f)), ink_of(shellc));
  c.fill(inter(grow(body, r * 0.0f), band), shaded(band, look_of(hex(0xffd84a), 0.9f)));
  for (int i = -1; i <= 1; ++i) {
    Sdf l = T(circle(p + V2{i * r * 0.35f, -r * 0.05f}, r * 0.045f));
    c.fill(l, hex(0xfff8e0));
  }
  c.fill(T(inter(dome, ellipse(p + V2{-r * 0.35f, r * 0.5f}, {r * 0.18f, r * 0.3f}))), {1, 1, 1, 0.6f});
}

void digit_x2(Canvas& c, V2 p, float h, Col col) {
  // "x2" drawn as strokes, outlined.
  const float w = h * 0.1f;
  Sdf x = unite(capsule(p + V2{-h * 0.62f, -h * 0.2f}, p + V2{-h * 0.22f, h * 0.2f}, w),
                capsule(p + V2{-h * 0.62f, h * 0.2f}, p + V2{-h * 0.22f, -h * 0.2f}, w));
  Sdf two = unite({arc(p + V2{h * 0.32f, h * 0.2f}, h * 0.2f, -0.6f, kPi, w),
                   capsule(p + V2{h * 0.48f, h * 0.08f}, p + V2{h * 0.12f, -h * 0.35f}, w),
                   capsule(p + V2{h * 0.12f, -h * 0.35f}, p + V2{h * 0.55f, -h * 0.35f}, w)});
  // United before the outline is grown, so the ink runs round the combined shape and cannot cover
  // a neighbouring stroke's colour.
  Sdf all = unite(x, two);
  c.fill(grow(all, h * 0.08f), kInk);
  c.fill(all, vgrad(lighten(col, 0.5f), col, p.y + h * 0.4f, p.y - h * 0.4f));
}

void up_arrow(Canvas& c, V2 p, float h, Col col) {
  // The shaft reaches from -0.5h to 0.1h and the head from 0 to 0.5h. The overlap of 0.1h hides
  // the joint, and the arrow is h tall before it is grown.
  Sdf a = unite(polygon({p + V2{-h * 0.45f, 0}, p + V2{0, h * 0.5f}, p + V2{h * 0.45f, 0}}),
                box(p + V2{0, -h * 0.2f}, {h * 0.18f, h * 0.3f}, h * 0.04f));
  part(c, grow(a, h * 0.04f), col, 0.7f, h * 0.08f);
}

namespace {

// The ground shadow is painted straight on the canvas and never turned, so it stays put while the
// pod wobbles above it.
Canvas capsule_frame(float angle) {
  Canvas c = square(192);
  c.soft(ellipse({0, -0.86f}, {0.55f, 0.1f}), hex(0x1a0f2a), 0.06f, 0.28f);
  Canvas pod = square(192);
  capsule_at(pod, {0, -0.05f}, 0.8f, angle, hex(0x8a5cf0));
  c.blit(pod, 0, 0);
  return c;
}

Canvas capsule_boost() {
  // The capsule while the capsule-progress boost runs: a golden shell in a warm halo, a lightning bolt on it.
  Canvas c = square(192);
  c.soft(ellipse({0, -0.86f}, {0.55f, 0.1f}), hex(0x1a0f2a), 0.06f, 0.28f);
  // The halo has to come before the pod, which then covers its middle and leaves only the light
  // round the edge.
  c.glow(ellipse({0, -0.05f}, {0.6f, 0.72f}), hex(0xffc83a), 0.065f, 0.85f);
  Canvas pod = square(192);
  capsule_at(pod, {0, -0.05f}, 0.8f, 0, hex(0xf0a020));
  c.blit(pod, 0, 0);
  // The bolt starts at -0.16, right where the pod's band ends (-0.09 - 0.072 = -0.162), and stays
  // on the lower shell. It is placed for an upright pod, so it would not follow another angle.
  Sdf bolt = polygon({{0.1f, -0.16f}, {-0.2f, -0.5f}, {-0.02f, -0.5f}, {-0.1f, -0.76f}, {0.2f, -0.4f}, {0.02f, -0.4f}});
  part(c, bolt, hex(0xfff3a0), 0.8f, 0.035f);
  return c;
}

Canvas capsule_burst(int frame) {
  Canvas c(192, 192, 96 * 0.78f);  // smaller, so the flying halves stay in the frame
  // Frames 0 to 3 give t = 0.25, 0.5, 0.75 and 1, so even the first frame already shows the shell
  // apart.
  const float t = (frame + 1) / 4.f;
  c.glow(circle({0, -0.05f}, 0.2f + 0.3f * t), hex(0xfff3b0), 0.25f, 0.9f * (1 - t * 0.5f));
  // The shell halves fly apart.
  Col shellc = hex(0x8a5cf0);
  // The cut line moves along with the ellipse, so the half keeps its shape as it drops. The radii
  // 0.62 and 0.76 match the pod capsule_at draws at 0.8, which keeps the change from whole to
  // burst smooth.
  Sdf lower = inter(ellipse({0, -0.05f - 0.25f * t}, {0.62f, 0.76f}), half_plane({0, -0.09f - 0.25f * t}, {0, 1}));
  part(c, lower, shellc, 0.6f, 0.055f);
  Sdf dome = turned(inter(ellipse({0, -0.05f + 0.2f * t}, {0.62f, 0.76f}), half_plane({0, -0.09f + 0.2f * t}, {0, -1})),
                    {0, 0.3f}, 0.6f * t);
  Look gl = look_of(hex(0xbfefff), 0.9f, 0.055f);
  // Only the dome fades while it flies, from 0.85 in the first frame to 0.4 in the last; the lower
  // shell stays solid.
  gl.base.a = 1 - t * 0.6f;
  draw_part(c, dome, gl);
  for (int i = 0; i < 8; ++i) {
    // Eight stars 45 degrees apart on a ring that widens from 0.475 to 0.85 over the four frames,
    // while each star shrinks and fades.
    V2 d = polar(i * kPi / 4 + 0.3f, 0.35f + 0.5f * t);
    c.fill(star(d + V2{0, -0.05f}, 4, 0.12f * (1.2f - t * 0.5f), 0.03f), {1, 1, 0.8f, 1 - t * 0.7f});
  }
  return c;
}

Canvas burst_effect() {
  Canvas c = square(256);
  c.glow(circle({0, 0}, 0.25f), hex(0xfff6c0), 0.2f, 0.9f);
  // The wide yellow star must lie under the smaller white one, so that its points show as a
  // coloured fringe.
  c.fill(star({0, 0}, 12, 0.95f, 0.45f, 0.13f), hex(0xfff1a0), 0.55f);
  c.fill(star({0, 0}, 8, 0.7f, 0.3f), {1, 1, 1, 1}, 0.8f);
  c.fill(shell(circle({0, 0}, 0.78f), 0.03f), {1, 1, 1, 0.8f});
  return c;
}

// The crate has no ribbon and uses that colour for its paw mark instead.
struct BoxStyle {
  Col box, lid, ribbon;
};

// Kind 0 is a ribboned box, 1 adds a diamond on each side of the ribbon, and 2 is a crate without
// ribbon or bow. Opening moves and tips the lid, drops the bow and adds a glow and stars.
Canvas box_picture(const BoxStyle& s, bool open, int kind) {
  Canvas c(192, 192, 96 * (open ? 0.86f : 1.0f));  // the open lid needs room
  c.soft(ellipse({0, -0.86f}, {0.75f, 0.12f}), hex(0x1a0f2a), 0.06f, 0.3f);
  // Drawn before the body, so the light seems to come out from behind its upper edge.
  if (open) c.glow(box({0, 0.15f}, {0.4f, 0.1f}, 0.05f), hex(0xfff3b0), 0.25f, 0.9f);
  Sdf body = box({0, -0.4f}, {0.66f, 0.44f}, 0.1f);
  if (kind == 2) {
    // Wooden crate: planks.
    part(c, body, s.box, 0.3f);
    for (int i = 0; i < 3; ++i)
      c.fill(inter(body, capsule({-0.7f, -0.12f - i * 0.28f}, {0.7f, -0.12f - i * 0.28f}, 0.012f)),
             darken(s.box, 0.45f));
    c.fill(inter(body, capsule({-0.6f, -0.78f}, {0.6f, -0.06f}, 0.05f)), darken(s.box, 0.2f));
    c.fill(inter(body, capsule({0.6f, -0.78f}, {-0.6f, -0.06f}, 0.05f)), darken(s.box, 0.2f));
    // Paw mark: creatures inside.
    c.fill(circle({0, -0.48f}, 0.13f), with_alpha(s.ribbon, 0.95f));
    // Three toes at 45, 90 and 135 degrees, 0.2 away from the centre of the pad.
    for (int i = 0; i < 3; ++i) c.fill(circle(V2{0, -0.48f} + polar(kPi * (0.25f + 0.25f * i), 0.2f), 0.06f), s.ribbon);
  } else {
    part(c, body, s.box, 0.5f);
    c.fill(inter(body, box({0, -0.4f}, {0.11f, 0.5f}, 0)), shaded(body, look_of(s.ribbon, 0.7f)));
    if (kind == 1) {
      // Steps from -1 straight to 1, since the ribbon runs down the middle.
      for (int i = -1; i <= 1; i += 2) {
        V2 g{i * 0.4f, -0.45f};
        diamond_at(c, g, 0.12f, hex(0x7fe8ff));
      }
    }
  }
  // Closed, the lid reaches down to -0.08 while the body ends at 0.04, so they overlap and no gap
  // shows.
  V2 lid_at = open ? V2{0.18f, 0.3f} : V2{0, 0.08f};
  float lid_angle = open ? -0.35f : 0;
  Sdf lid = turned(box(lid_at, {0.74f, 0.16f}, 0.08f), lid_at, lid_angle);
  part(c, lid, s.lid, 0.6f);
  if (kind != 2) {
    c.fill(inter(lid, turned(box(lid_at, {0.11f, 0.3f}, 0), lid_at, lid_angle)), shaded(lid, look_of(s.ribbon, 0.7f)));
    if (!open) {
      // Bow.
      part(c, leaf({0, 0.28f}, {-0.38f, 0.52f}, 0.26f), s.ribbon, 0.6f);
      // Both loops start at the knot, which is drawn after them to cover their inner ends.
      part(c, leaf({0, 0.28f}, {0.38f, 0.52f}, 0.26f), s.ribbon, 0.6f);
      part(c, circle({0, 0.3f}, 0.1f), lighten(s.ribbon, 0.15f), 0.7f);
    }
  }
  if (open) {
    for (int i = 0; i < 5; ++i) {
      // The remainders scatter the stars in a fixed pattern, so each run draws the same picture:
      // the heights are 0.35, 0.65, 0.55, 0.55 and 0.45 from left to right.
      V2 p = V2{-0.45f + i * 0.22f, 0.35f + 0.2f * ((i * 3) % 2) + 0.1f * (i % 3)};
      c.fill(star(p, 4, 0.09f, 0.02f), {1, 1, 0.85f, 1});
    }
  }
  return c;
}

Canvas merge_cloud() {
  Canvas c = square(256);
  // One united shape is drawn in a single go, so the outline follows the whole puff and not each
  // circle.
  Sdf cloud = unite({circle({-0.45f, -0.1f}, 0.38f), circle({0.0f, 0.15f}, 0.5f), circle({0.48f, -0.05f}, 0.4f),
                     circle({0.2f, -0.35f}, 0.35f), circle({-0.25f, -0.38f}, 0.33f), circle({-0.65f, -0.35f}, 0.22f),
                     circle({0.72f, -0.35f}, 0.22f)});
  Look l = look_of(hex(0xf8f4ff), 0.2f, 0.04f);
  l.auto_outline = false;
  l.outline = hex(0xb9aee0);
  draw_part(c, cloud, l);
  c.fill(inter(cloud, circle({-0.15f, 0.35f}, 0.3f)), {1, 1, 1, 0.7f});
  return c;
}

Canvas merge_spark() {
  Canvas c = square(128);
  c.glow(circle({0, 0}, 0.18f), hex(0xfff0a0), 0.22f, 1);
  c.fill(star({0, 0}, 4, 0.9f, 0.14f), {1, 1, 0.9f, 1});
  // Turned by 45 degrees, the shorter rays fall between the long ones.
  c.fill(star({0, 0}, 4, 0.5f, 0.1f, kPi / 4), {1, 1, 1, 0.9f});
  return c;
}

Canvas magnet() {
  Canvas c = square(192);
  c.soft(ellipse({0, -0.86f}, {0.5f, 0.1f}), hex(0x1a0f2a), 0.06f, 0.25f);
  Sdf u = cut(circle({0, 0.05f}, 0.7f), circle({0, 0.05f}, 0.32f));
  u = cut(u, half_plane({0, 0.05f}, {0, 1}));  // keep the arch, the legs hang below
  // The arch is a ring from 0.32 to 0.7, cut at 0.05. Legs centred at 0.51 and 0.19 to either side
  // have the same inner and outer edges and reach up to that cut, so they continue the arch
  // exactly.
  Sdf legs = unite(box({-0.51f, -0.3f}, {0.19f, 0.35f}, 0.02f), box({0.51f, -0.3f}, {0.19f, 0.35f}, 0.02f));
  Sdf whole = unite(u, legs);
  c.fill(grow(whole, 0.05f), kInk);
  c.fill(whole, shaded(whole, look_of(hex(0xf0424a), 0.7f)));
  Sdf tips = unite(box({-0.51f, -0.55f}, {0.19f, 0.12f}, 0.02f), box({0.51f, -0.55f}, {0.19f, 0.12f}, 0.02f));
  Look m = look_of(hex(0xd8e0ee), 0.9f);
  m.metal = true;
  c.fill(tips, shaded(tips, m));
  // The ink lines sit at -0.43, the upper edge of the metal tips, and separate them from the red.
  c.fill(capsule({-0.7f, -0.43f}, {-0.32f, -0.43f}, 0.015f), kInk);
  c.fill(capsule({0.32f, -0.43f}, {0.7f, -0.43f}, 0.015f), kInk);
  return c;
}

Canvas flask() {
  Canvas c = square(192);
  c.soft(ellipse({0, -0.86f}, {0.5f, 0.1f}), hex(0x1a0f2a), 0.06f, 0.25f);
  Sdf glass = blend(circle({0, -0.3f}, 0.5f), box({0, 0.35f}, {0.16f, 0.35f}, 0.05f), 0.08f);
  c.fill(grow(glass, 0.05f), kInk);
  c.fill(glass, hex(0xdff6ff, 0.85f));
  // Growing by a negative amount shrinks the glass shape, which leaves a wall all round the
  // liquid; the half plane sets its level at -0.2.
  Sdf liquid = inter(grow(glass, -0.05f), half_plane({0, -0.2f}, {0, 1}));
  c.glow(liquid, hex(0x8aff6a), 0.12f, 0.5f);
  c.fill(liquid, shaded(circle({0, -0.3f}, 0.5f), look_of(hex(0x6ee84a), 0.8f)));
  // The shell of a half plane is a thin strip along its edge, here the bright line on the liquid's
  // surface.
  c.fill(inter(liquid, shell(half_plane({0, -0.2f}, {0, 1}), 0.02f)), lighten(hex(0x6ee84a), 0.5f));
  for (int i = 0; i < 4; ++i) {
    V2 b{-0.2f + i * 0.13f, -0.5f + 0.12f * (i % 2)};
    c.fill(circle(b, 0.04f + 0.015f * (i % 3)), {1, 1, 1, 0.7f});
  }
  // The cork comes after the glass because it overlaps the top of the neck, from 0.67 to 0.70.
  part(c, box({0, 0.75f}, {0.2f, 0.08f}, 0.04f), hex(0xb07a4a), 0.4f);
  c.fill(inter(glass, ellipse({-0.25f, -0.05f}, {0.08f, 0.22f})), {1, 1, 1, 0.6f});
  c.fill(inter(glass, box({-0.07f, 0.4f}, {0.03f, 0.22f}, 0.03f)), {1, 1, 1, 0.6f});
  return c;
}

Canvas pin() {
  Canvas c = square(128);
  // The needle goes first so that the head covers its upper end.
  part(c, capsule({0.05f, -0.1f}, {-0.05f, -0.85f}, 0.05f), hex(0xd8e0ee), 0.9f);
  part(c, blend(circle({0.1f, 0.35f}, 0.38f), box({0.07f, 0.0f}, {0.2f, 0.12f}, 0.05f), 0.1f), hex(0xff4f6a), 0.8f);
  return c;
}

Canvas sparkle_particle() {
  Canvas c = square(64);
  c.glow(circle({0, 0}, 0.1f), {1, 1, 1, 1}, 0.18f, 0.8f);
  c.fill(star({0, 0}, 4, 0.95f, 0.16f), {1, 1, 1, 1});
  return c;
}

Canvas star_particle() {
  Canvas c = square(64);
  Sdf s = grow(star({0, -0.05f}, 5, 0.8f, 0.36f), 0.04f);
  part(c, s, hex(0xffd23c), 0.8f, 0.08f);
  return c;
}

Canvas glow_particle() {
  Canvas c = square(64);
  c.glow(circle({0, 0}, 0.05f), {1, 1, 1, 1}, 0.2f, 1);
  return c;
}

Canvas ring_particle() {
  Canvas c = square(128);
  c.soft(shell(circle({0, 0}, 0.8f), 0.06f), {1, 1, 1, 1}, 0.05f, 0.9f);
  return c;
}

Canvas bubble_particle() {
  Canvas c = square(64);
  // Only a quarter opaque, so the board shows through; the rim and the glint carry the shape.
  c.fill(circle({0, 0}, 0.85f), hex(0xcff4ff, 0.25f));
  c.fill(shell(circle({0, 0}, 0.85f), 0.06f), hex(0xffffff, 0.9f));
  c.fill(circle({-0.35f, 0.35f}, 0.18f), {1, 1, 1, 0.9f});
  return c;
}

Canvas coin_burst() {
  Canvas c = square(256);
  for (int i = 0; i < 7; ++i) {
    // The coins stand 54 degrees apart, from 18 to 342, with tilts repeating 0, 0.4 and 0.8 so
    // they seem to tumble. The larger coin is drawn last and lies on top.
    V2 p = polar(kPi * (0.1f + 0.3f * i), 0.55f);
    coin_at(c, p, 0.22f, 0, 0.4f * (i % 3));
  }
  coin_at(c, {0, 0}, 0.32f, 0);
  return c;
}

// The event world's portal on the main board: a ring of amber stones round a swirl, standing on the ground.
Canvas portal() {
  Canvas c = square(256);
  c.soft(ellipse({0, -0.72f}, {0.7f, 0.14f}), hex(0x000000), 0.1f, 0.35f);
  const Sdf ring = shell(ellipse({0, 0.02f}, {0.62f, 0.78f}), 0.11f);
  c.glow(ellipse({0, 0.02f}, {0.62f, 0.78f}), hex(0xb07aff), 0.12f, 0.8f);
  c.fill(ellipse({0, 0.02f}, {0.52f, 0.68f}), hex(0x3a1a6a));
  for (int i = 0; i < 3; ++i) {
    // The swirl is three arcs of equal angle at radii 0.46, 0.33 and 0.20, each starting 1.1
    // radians further round than the one before. They are clipped to the dark opening.
    const float r = 0.46f - 0.13f * i;
    c.fill(inter(ellipse({0, 0.02f}, {0.52f, 0.68f}), arc({0, 0.02f}, r, 0.4f + 1.1f * i, 3.6f + 1.1f * i, 0.05f)),
           with_alpha(hex(i % 2 ? 0xffb347 : 0x9ae0ff), 0.85f));
  }
  c.glow(circle({0, 0.02f}, 0.08f), hex(0xffffff), 0.1f, 0.9f);
  // Drawn after the opening and the swirl, so the ring covers their edges; the stones then go on
  // top of the ring.
  part(c, ring, hex(0x8a6a4a), 0.4f, 0.04f);
  for (int i = 0; i < 8; ++i) {
    const float a = kPi * 2 * i / 8.f;
    part(c, circle({0.64f * std::cos(a), 0.02f + 0.8f * std::sin(a)}, 0.08f), hex(0xffa830), 0.8f, 0.025f);
  }
  return c;
}

}  // namespace

// Appends one entry per picture, holding a function that paints it; nothing is painted here. The
// sizes repeat those the painters give their canvases, so change both together.
void add_board_art(std::vector<Picture>& out) {
  out.push_back({"board/capsule", 192, 192, {}, [] { return capsule_frame(0); }, "a capsule at rest"});
  // Static because the lambdas read it without capturing it and run after this function may have
  // returned.
  static const float kWobble[] = {-0.24f, 0.0f, 0.24f};
  for (int i = 0; i < 3; ++i)
    out.push_back({"board/capsule-wobble-" + std::to_string(i),
                   192,
                   192,
                   {},
                   [i] { return capsule_frame(kWobble[i]); },
                   "wobble frame (tilted left, upright, right)"});
  // capsule_burst divides by four, so a fifth frame would push its t past 1; change the count in
  // both places.
  for (int i = 0; i < 4; ++i)
    out.push_back({"board/capsule-burst-" + std::to_string(i),
                   192,
                   192,
                   {},
                   [i] { return capsule_burst(i); },
                   "burst frames, the shell opening"});
  out.push_back({"board/capsule-boost", 192, 192, {}, capsule_boost, "a capsule while the capsule boost runs"});
  out.push_back({"board/burst", 256, 256, {}, burst_effect, "flash behind a bursting capsule or box"});
  // The box lambdas copy these styles, as the locals are gone by the time a picture is painted.
  const BoxStyle store{hex(0x4aa8ff), hex(0x6cc0ff), hex(0xff5a7a)};
  const BoxStyle premium{hex(0x9a5cf0), hex(0xb27cff), hex(0xffd23c)};
  const BoxStyle pack{hex(0xd8974a), hex(0xe8aa5c), hex(0x6b3f1e)};
  out.push_back({"board/store-box", 192, 192, {}, [=] { return box_picture(store, false, 0); }, "store box"});
  out.push_back(
      {"board/store-box-open", 192, 192, {}, [=] { return box_picture(store, true, 0); }, "store box, opened"});
  out.push_back(
      {"board/premium-box", 192, 192, {}, [=] { return box_picture(premium, false, 1); }, "premium store box"});
  out.push_back(
      {"board/premium-box-open", 192, 192, {}, [=] { return box_picture(premium, true, 1); }, "premium box, opened"});
  out.push_back({"board/pack-box", 192, 192, {}, [=] { return box_picture(pack, false, 2); }, "creature-pack crate"});
  out.push_back(
      {"board/pack-box-open", 192, 192, {}, [=] { return box_picture(pack, true, 2); }, "creature-pack crate, opened"});
  out.push_back({"board/merge-cloud", 256, 256, {}, merge_cloud, "puff where a merged creature appears"});
  out.push_back({"board/merge-spark", 128, 128, {}, merge_spark, "spark flying to the merge bar"});
  out.push_back({"board/magnet", 192, 192, {}, magnet, "the magnet"});
  out.push_back({"board/mutagen-flask", 192, 192, {}, flask, "the mutagen flask"});
  out.push_back({"board/pin", 128, 128, {}, pin, "auto-burst pin"});
  out.push_back({"board/portal", 256, 256, {}, portal, "the event world's portal on the main board"});
  out.push_back({"effects/sparkle", 64, 64, {}, sparkle_particle, "particle: four-point sparkle"});
  out.push_back({"effects/star", 64, 64, {}, star_particle, "particle: gold star"});
  out.push_back({"effects/glow", 64, 64, {}, glow_particle, "particle: soft white glow (tint it)"});
  out.push_back({"effects/ring", 128, 128, {}, ring_particle, "particle: burst ring (scale it up)"});
  out.push_back({"effects/bubble", 64, 64, {}, bubble_particle, "particle: bubble"});
  out.push_back({"effects/coin", 64, 64, {}, [] { return draw_coin(0, 64); }, "particle: small coin for coin bursts"});
  out.push_back({"effects/coin-burst", 256, 256, {}, coin_burst, "a burst of coins (collect popups)"});
}

}  // namespace art
