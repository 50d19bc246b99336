// Per planet: the five region backgrounds (ages), the coin set, region bubbles, the capsule-upgrade
// picture; and the planet pictures of the space map.
#include <algorithm>

#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

// One row feeds three places: currency picks the coins, hue tints the map picture, and ageHue
// tints the region backgrounds. sat goes into both tints, so changing it alters the map picture
// and the backgrounds together.
struct PlanetTheme {
  int currency;
  float hue;     // hue shift of the map picture's glow and ring
  float sat;     // saturation scale
  float ageHue;  // hue shift of every age's palette, far enough from the others' to tell the planets apart
};
// Planets 0-4 and 9-11 use the default coins; 5-8 are the event reward planets.
const PlanetTheme kPlanets[] = {
    {0, 0, 1, 0},     {0, 28, 1, 115},    {0, -30, 1, -30}, {0, 55, 0.95f, 55}, {0, -60, 1, -60},   {1, 20, 1.1f, 195},
    {2, -80, 1, -80}, {3, -140, 1, -140}, {4, 140, 1, 140}, {0, 90, 0.9f, 90},  {0, -100, 1, -100}, {0, 170, 0.9f, 170},
};

// Background colours go through the planet's tint.
struct Tint {
  float hue;
  float sat;
  // Rotates the hue first, then moves each channel towards or away from the mean of the three.
  // With sat 0.9, channels 1, 0.5 and 0 have the mean 0.5 and become 0.95, 0.5 and 0.05. Alpha
  // passes through the scaling unchanged.
  Col operator()(std::uint32_t rgb, float a = 1) const {
    Col c = hue_shift(hex(rgb, a), hue);
    if (sat != 1) {
      float g = (c.r + c.g + c.b) / 3;
      c = {g + (c.r - g) * sat, g + (c.g - g) * sat, g + (c.b - g) * sat, c.a};
    }
    return c;
  }
};

// Rolling hills silhouette along y, as a shape below the line.
Sdf hills(float base, float amp, float freq, float phase) {
  // The result is negative below the line, which makes the ground the inside of the shape. The
  // parameters are captured by value because the returned function outlives this call. The weights
  // 0.6 and 0.4 add up to 1, so the line stays within amp of base: hills(0.34, 0.015, ...) lies
  // between 0.325 and 0.355.
  return [=](V2 p) {
    float h = base + amp * (std::sin(p.x * freq + phase) * 0.6f + std::sin(p.x * freq * 2.3f + phase * 1.7f) * 0.4f);
    // On a slope the vertical gap is longer than the distance to the nearest point of the line, so
    // it is scaled down to come closer to a true distance.
    return (p.y - h) * 0.7f;
  };
}

// Scatters flat dots from the bottom edge up to y_top, which must lie above the bottom edge
// because the depth divides by that height. The radius grows from 0.4 to 1.4 times size: with
// y_top 0.3, size 0.01 and a bottom at -1, a dot at -0.35 has depth 0.5 and radius 0.009.
void ground_texture(Canvas& c, Rng& rng, Col dot, float y_top, int count, float size) {
  V2 e = c.extent();
  for (int i = 0; i < count; ++i) {
    // Every draw advances the generator shared with the caller, so adding, removing or swapping
    // draws here also moves whatever the age painter places afterwards.
    float y = rng.uniform(-e.y, y_top);
    float x = rng.uniform(-e.x, e.x);
    float depth = (y_top - y) / (y_top + e.y);  // nearer is larger
    float r = size * (0.4f + depth);
    c.fill(ellipse({x, y}, {r * 1.8f, r * 0.7f}), dot, 0.5f);
  }
}

void stars(Canvas& c, Rng& rng, float y_from, int count) {
  V2 e = c.extent();
  for (int i = 0; i < count; ++i) {
    // Values inside braces are evaluated from left to right, so x is drawn before y and the same
    // seed gives the same sky.
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(y_from, e.y)};
    float r = rng.uniform(0.002f, 0.006f);
    c.fill(circle(p, r), {1, 1, 1, rng.uniform(0.5f, 1)});
    // A ninth of the stars, beginning with the first, also get a four-pointed sparkle; the 90
    // stars of the space age give ten.
    if (i % 9 == 0) c.fill(star(p, 4, r * 4, r * 0.6f), {1, 1, 1, 0.8f});
  }
}

// All measures scale with h. The trunk ends at 0.6 h, while the middle crown disc reaches down to
// 0.47 h, so painting the crown second hides the trunk's upper end.
void tree(Canvas& c, V2 base, float h, Col trunk, Col crown) {
  part(c, tapered(base, base + V2{0, h * 0.6f}, h * 0.06f, h * 0.04f), trunk, 0.2f, 0.008f);
  Sdf top = unite({circle(base + V2{0, h * 0.75f}, h * 0.28f), circle(base + V2{-h * 0.2f, h * 0.6f}, h * 0.2f),
                   circle(base + V2{h * 0.2f, h * 0.6f}, h * 0.21f)});
  part(c, top, crown, 0.2f, 0.008f);
}

// lean is the sideways shift of the top as a share of the height: h 0.5 with lean 0.25 puts the
// top 0.125 to the right. The leaves come after the trunk and cover its end.
void palm(Canvas& c, V2 base, float h, float lean, Col trunk, Col leafc) {
  V2 top = base + V2{lean * h, h};
  part(c, curve(base, base + V2{lean * h * 0.2f, h * 0.6f}, top, h * 0.045f, 0.7f), trunk, 0.2f, 0.008f);
  for (int i = 0; i < 6; ++i) {
    // Six leaves with five equal gaps fan out from 0.2 to pi - 0.2 radians.
    float a = 0.2f + i * (kPi - 0.4f) / 5;
    // The droop follows the cosine, so it is strongest for the leaves that point sideways. The
    // first leaf, at 0.2 radians, would end 0.09 h above the top and is pulled to about 0.03 h
    // below it.
    V2 tip = top + polar(a, h * 0.45f) + V2{0, -h * 0.12f * std::fabs(std::cos(a))};
    part(c, leaf(top, tip, h * 0.11f), leafc, 0.2f, 0.008f);
  }
}

// ---- the five ages -------------------------------------------------------------------------------

void age_sea(Canvas& c, const Tint& t, Rng& rng) {
  // Like the other ages, this paints from far to near: sky, distance, ground, then the things
  // standing on it. Later shapes cover earlier ones, so the order of the calls is the depth order.
  const V2 e = c.extent();
  c.paint_all(vgrad(t(0xffd6e8), t(0x8fe0f0), 1.0f, 0.45f));
  // A far volcano with a puff of smoke.
  c.fill(polygon({{-0.6f, 0.42f}, {-0.25f, 0.7f}, {-0.12f, 0.7f}, {0.15f, 0.42f}}), t(0xb89ac8));
  // The puffs drift up and to the right while growing, with radii 0.04, 0.055 and 0.07.
  for (int i = 0; i < 3; ++i)
    c.fill(circle({-0.18f + i * 0.05f, 0.76f + i * 0.06f}, 0.04f + i * 0.015f), t(0xf4eaf4, 0.8f));
  // The sea band.
  c.fill(half_plane({0, 0.47f}, {0, 1}), vgrad(t(0x5ac8e8), t(0x3aa0d8), 0.47f, 0.3f));
  // The wave strokes step down from 0.44 to 0.308. The beach, whose edge lies near 0.34, is
  // painted later and covers the lowest one.
  for (int i = 0; i < 7; ++i) {
    float y = 0.44f - i * 0.022f;
    float x = rng.uniform(-e.x, e.x);
    c.fill(capsule({x - 0.05f, y}, {x + 0.05f, y}, 0.004f), {1, 1, 1, 0.6f});
  }
  // The beach the creatures walk on.
  c.fill(hills(0.34f, 0.015f, 6, 1), vgrad(t(0xf6e0b0), t(0xe8c890), 0.35f, -1));
  c.fill(hills(0.355f, 0.012f, 9, 2), t(0xffffff, 0.55f));
  ground_texture(c, rng, t(0xd8b878), 0.3f, 60, 0.01f);
  for (int i = 0; i < 5; ++i) {
    // Limiting x to nine tenths of the half width keeps the puddles' centres away from the side
    // edges.
    V2 p{rng.uniform(-e.x * 0.9f, e.x * 0.9f), rng.uniform(-0.9f, 0.1f)};
    c.fill(ellipse(p, {0.07f, 0.025f}), t(0x8ad8e8, 0.6f));
    c.fill(ellipse(p + V2{-0.015f, 0.005f}, {0.03f, 0.008f}), {1, 1, 1, 0.5f});
  }
  // Rocks and shells at the sides.
  part(c, ellipse({-0.52f, -0.78f}, {0.14f, 0.09f}), t(0x9a8aa8), 0.3f, 0.01f);
  part(c, ellipse({0.5f, -0.55f}, {0.1f, 0.07f}), t(0xa898b0), 0.3f, 0.01f);
  part(c, star({0.42f, -0.85f}, 5, 0.04f, 0.02f), t(0xff9a7a), 0.3f, 0.008f);
  part(c, circle({-0.4f, -0.35f}, 0.025f), t(0xffc0d0), 0.5f, 0.006f);
}

void age_jungle(Canvas& c, const Tint& t, Rng& rng) {
  const V2 e = c.extent();
  c.paint_all(vgrad(t(0xf8f0b0), t(0xc8ecb0), 1.0f, 0.4f));
  c.fill(circle({0.32f, 0.8f}, 0.09f), t(0xfff8d0));
  c.fill(hills(0.55f, 0.05f, 5, 0.5f), t(0x9ad88a));
  c.fill(hills(0.47f, 0.04f, 7, 2.1f), t(0x6fc070));
  for (int i = 0; i < 6; ++i)
    tree(c, {-0.5f + i * 0.2f + rng.uniform(-0.04f, 0.04f), 0.38f}, 0.16f + rng.uniform(0, 0.05f), t(0x7a5a3a),
         t(0x4aa85a));
  c.fill(hills(0.36f, 0.012f, 8, 0.3f), vgrad(t(0x8ad860), t(0x5ab848), 0.36f, -1));
  ground_texture(c, rng, t(0x4a9a40), 0.3f, 90, 0.012f);
  for (int i = 0; i < 18; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(-0.95f, 0.3f)};
    // The flower colours go round in threes: yellow, pink, white, each passed through the planet's
    // tint.
    Col f = i % 3 == 0 ? t(0xffe066) : i % 3 == 1 ? t(0xff8ab0) : t(0xffffff);
    // Four petals at right angles, 0.008 from the centre with radius 0.007, overlap their
    // neighbours and read as one small flower.
    for (int k = 0; k < 4; ++k) c.fill(circle(p + polar(k * kPi / 2, 0.008f), 0.007f), f);
  }
  // Both palms are rooted outside the visible half width of 0.5625 and lean inwards, so they frame
  // the scene. This one starts at x -0.6 and its top ends at -0.475; the next goes from 0.62 to
  // about 0.49.
  palm(c, {-0.6f, -0.75f}, 0.5f, 0.25f, t(0x8a6a4a), t(0x3a9a4a));
  palm(c, {0.62f, -0.4f}, 0.42f, -0.3f, t(0x8a6a4a), t(0x4aaa50));
  for (int i = 0; i < 4; ++i)
    part(c, leaf({-0.56f, -1.0f}, V2{-0.56f, -1.0f} + polar(0.6f + i * 0.3f, 0.25f), 0.08f), t(0x2f8a3a), 0.2f, 0.01f);
}

void age_stone(Canvas& c, const Tint& t, Rng& rng) {
  const V2 e = c.extent();
  c.paint_all(vgrad(t(0xffe0a8), t(0xffb888), 1.0f, 0.4f));
  c.fill(circle({-0.3f, 0.74f}, 0.11f), t(0xfff0c0));
  // Mesas.
  c.fill(polygon({{-0.7f, 0.42f}, {-0.55f, 0.62f}, {-0.3f, 0.62f}, {-0.2f, 0.42f}}), t(0xd88a60));
  c.fill(polygon({{0.05f, 0.42f}, {0.15f, 0.56f}, {0.45f, 0.56f}, {0.6f, 0.42f}}), t(0xc87a58));
  c.fill(hills(0.44f, 0.02f, 5, 1.3f), t(0xe0a070));
  c.fill(hills(0.37f, 0.01f, 7, 0.2f), vgrad(t(0xf0c890), t(0xd8a070), 0.37f, -1));
  ground_texture(c, rng, t(0xc08858), 0.3f, 70, 0.012f);
  for (int i = 0; i < 10; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(-0.95f, 0.3f)};
    // One radius sets both half axes, 1.4 r by r, so pebbles differ in size but keep the same flat
    // shape.
    float r = rng.uniform(0.01f, 0.025f);
    part(c, ellipse(p, {r * 1.4f, r}), t(0xb0a090), 0.3f, 0.006f);
  }
  // Standing stones at the sides and a campfire.
  part(c, box({-0.5f, -0.62f}, {0.06f, 0.16f}, 0.04f), t(0xa89888), 0.3f, 0.012f);
  part(c, box({-0.36f, -0.7f}, {0.05f, 0.12f}, 0.04f), t(0x988878), 0.3f, 0.012f);
  // The logs, glow and flames are placed relative to this point, so moving it moves the whole
  // campfire.
  V2 fire{0.45f, -0.72f};
  part(c, capsule(fire + V2{-0.06f, -0.03f}, fire + V2{0.06f, 0.0f}, 0.015f), t(0x8a5a3a), 0.2f, 0.006f);
  // The fire colours come straight from hex() and skip the tint, so the fire stays orange on
  // planets whose scenery is shifted to another hue. The street lamp's light and the space tower's
  // beacon do the same.
  c.glow(circle(fire + V2{0, 0.04f}, 0.03f), hex(0xffa040), 0.04f, 0.7f);
  c.fill(leaf(fire, fire + V2{0, 0.1f}, 0.06f), hex(0xffa030));
  c.fill(leaf(fire, fire + V2{0, 0.06f}, 0.03f), hex(0xfff0a0));
}

void age_city(Canvas& c, const Tint& t, Rng& rng) {
  const V2 e = c.extent();
  c.paint_all(vgrad(t(0xb8d8ff), t(0xffd8e8), 1.0f, 0.4f));
  for (int i = 0; i < 3; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(0.7f, 0.95f)};
    c.fill(unite({circle(p, 0.04f), circle(p + V2{0.05f, 0.01f}, 0.05f), circle(p + V2{0.1f, 0}, 0.035f)}),
           {1, 1, 1, 0.8f});
  }
  // Skyline.
  float x = -e.x;
  int k = 0;
  // Buildings are added from the left edge until x passes the right one. Each takes 0.06 to 0.12
  // plus a gap of 0.01, so the canvas width of 1.125 holds roughly 9 to 17 of them, the last
  // usually cut off by the edge.
  while (x < e.x) {
    float w = rng.uniform(0.06f, 0.12f), h = rng.uniform(0.08f, 0.26f);
    Col b = k % 2 ? t(0x8a9ad8) : t(0x7a8ac8);
    c.fill(box({x + w / 2, 0.4f + h / 2}, {w / 2, h / 2}, 0.005f), b);
    // Windows start 0.02 above the building's foot and stop 0.03 short of its roof, so the lowest
    // buildings, 0.08 high, get a single row. The number of random draws depends on the building's
    // size, so changing the spacing also changes the buildings that follow.
    for (float wy = 0.42f; wy < 0.4f + h - 0.03f; wy += 0.035f)
      for (float wx = x + 0.015f; wx < x + w - 0.015f; wx += 0.025f)
        if (rng.below(3)) c.fill(box({wx + 0.005f, wy}, {0.005f, 0.008f}, 0.002f), t(0xfff3b0, 0.9f));
    x += w + 0.01f;
    ++k;
  }
  c.fill(hills(0.39f, 0.004f, 9, 0.2f), vgrad(t(0x8ad070), t(0x62b050), 0.39f, -1));
  ground_texture(c, rng, t(0x58a048), 0.3f, 60, 0.01f);
  // A paved path through the park.
  c.fill(polygon({{-0.05f, 0.39f}, {0.05f, 0.39f}, {0.35f, -1.0f}, {-0.35f, -1.0f}}), t(0xe8dcc8, 0.75f));
  tree(c, {-0.48f, -0.2f}, 0.3f, t(0x7a5a3a), t(0x4aa85a));
  tree(c, {0.5f, -0.55f}, 0.34f, t(0x7a5a3a), t(0x5ab860));
  // A street lamp.
  part(c, box({-0.45f, -0.72f}, {0.012f, 0.2f}, 0.005f), t(0x4a4a6a), 0.4f, 0.008f);
  c.glow(circle({-0.45f, -0.5f}, 0.02f), hex(0xfff0a0), 0.04f, 0.8f);
  part(c, circle({-0.45f, -0.5f}, 0.025f), hex(0xfff8d0), 0.8f, 0.008f);
}

void age_space(Canvas& c, const Tint& t, Rng& rng) {
  c.paint_all(vgrad(t(0x1a1050), t(0x6a3aa0), 1.0f, 0.35f));
  stars(c, rng, 0.45f, 90);
  part(c, circle({0.32f, 0.78f}, 0.1f), t(0xff9ad0), 0.4f, 0.01f);
  c.fill(turned(shell(ellipse({0.32f, 0.78f}, {0.17f, 0.04f}), 0.008f), {0.32f, 0.78f}, 0.3f), t(0xffe0f0, 0.8f));
  part(c, circle({-0.35f, 0.65f}, 0.04f), t(0x9ad8ff), 0.4f, 0.008f);
  // Domes and towers on the horizon.
  for (int i = 0; i < 4; ++i) {
    // Four domes stand 0.3 apart with radii alternating between 0.07 and 0.09; the half plane
    // keeps the upper half of each circle.
    V2 b{-0.45f + i * 0.3f, 0.42f};
    part(c, inter(circle(b, 0.07f + 0.02f * (i % 2)), half_plane(b, {0, -1})), t(0xb0e0ff, 0.9f), 0.8f, 0.008f);
  }
  part(c, box({0.12f, 0.52f}, {0.015f, 0.12f}, 0.01f), t(0xd0d8f0), 0.7f, 0.008f);
  c.glow(circle({0.12f, 0.65f}, 0.01f), hex(0xff5ad0), 0.02f, 0.9f);
  // Metal floor with a glowing grid in perspective.
  c.fill(half_plane({0, 0.4f}, {0, 1}), vgrad(t(0x5a5a9a), t(0x3a3a6a), 0.4f, -1));
  const V2 vanish{0, 0.9f};
  for (int i = -8; i <= 8; ++i) {
    V2 bottom{i * 0.16f, -1.0f};
    // The floor lines aim at a vanishing point at height 0.9 but must stop at the horizon, 0.4.
    // That is 0.5 of the 1.9 units from the vanishing point down to the bottom edge, so the line
    // ending at x 1.28 starts at about 0.34. Without this cut the lines would cross the sky.
    V2 at_horizon = vanish + (bottom - vanish) * ((0.9f - 0.4f) / 1.9f);
    c.fill(capsule(at_horizon, bottom, 0.0025f), t(0x8ae8ff, 0.35f));
  }
  for (int i = 0; i < 9; ++i) {
    float y = 0.4f - 1.4f * (1 - 1.f / (1 + i * 0.35f));
    c.fill(capsule({-0.6f, y}, {0.6f, y}, 0.0025f), t(0x8ae8ff, 0.3f));
  }
  // Glowing pads at the sides.
  c.glow(ellipse({-0.45f, -0.8f}, {0.08f, 0.02f}), t(0x5affd0), 0.02f, 0.7f);
  c.glow(ellipse({0.46f, -0.45f}, {0.07f, 0.018f}), t(0xff6ad8), 0.02f, 0.7f);
}

using AgeFn = void (*)(Canvas&, const Tint&, Rng&);
// The position is the region number. planet_bundle_art() asks for regions 0 to 4, so its loop and
// this table have to change together.
const AgeFn kAges[] = {age_sea, age_jungle, age_stone, age_city, age_space};

// Draws one region of one planet on a canvas spanning 0.5625 units to each side and 1 up and down,
// the range the age painters' coordinates assume. The seed depends only on planet and age, so a
// picture comes out the same on each run, and pairs differ while ages stay below 16: planet 2, age
// 3 gives 36.
Canvas background(int planet, int age) {
  Canvas c(540, 960, 480);
  Tint t{kPlanets[planet].ageHue, kPlanets[planet].sat};
  Rng rng(static_cast<std::uint64_t>(planet * 16 + age + 1));
  kAges[age](c, t, rng);
  // A soft vignette keeps the eye in the middle.
  c.soft(cut(box({0, 0}, {2, 2}), ellipse({0, -0.05f}, {0.75f, 1.25f})), hex(0x1a0f2a), 0.25f, 0.18f);
  return c;
}

// Only the glow and the ring go through the planet's tint; the sphere's colour comes from kBase,
// so changing hue in the theme does not recolour the globe itself.
Canvas planet_picture(int planet) {
  Canvas c = square(256);
  Tint t{kPlanets[planet].hue, kPlanets[planet].sat};
  Rng rng(static_cast<std::uint64_t>(planet + 100));
  const float r = 0.68f;
  Sdf ball = circle({0, 0}, r);
  c.glow(ball, t(0x9ad8ff), 0.06f, 0.6f);
  // Planets 1, 4, 7 and 10 of the table get a ring.
  bool ringed = planet % 3 == 1;
  const float tilt = 0.3f;
  Sdf ring = turned(shell(ellipse({0, 0}, {0.9f, 0.22f}), 0.045f), {0, 0}, tilt);
  // The ring is painted in two halves around the ball: this one is hidden where the ball covers
  // it, and the other, painted last, passes in front. The half planes are turned by the same tilt
  // as the ring, so the cut follows its long axis.
  if (ringed) part(c, inter(ring, turned(half_plane({0, 0}, {0, 1}), {0, 0}, tilt)), t(0xffd890), 0.5f, 0.035f);
  static const std::uint32_t kBase[] = {0x5ab8ff, 0x7ad070, 0xff9a6a, 0xb08aff, 0x5ad8c0, 0x9ad840,
                                        0x3a8aff, 0xff5a4a, 0xffd060, 0xff8ad0, 0x60e0ff, 0xd0a070};
  // The table has one colour for each of the twelve planets; a thirteenth would repeat the first
  // planet's colour.
  Col base = hex(kBase[planet % 12]);
  part(c, ball, base, 0.5f, 0.04f);
  // Bands and continents.
  for (int i = 0; i < 3; ++i) {
    float y = rng.uniform(-0.5f, 0.5f);
    // The bands run from -1 to 1, past the ball's radius of 0.68, and are clipped to it so their
    // round ends do not show. Shading them with the ball's shape instead of their own makes them
    // follow the light on the sphere.
    c.fill(inter(ball, capsule({-1, y}, {1, y + rng.uniform(-0.1f, 0.1f)}, rng.uniform(0.04f, 0.09f))),
           shaded(ball, look_of(i % 2 ? lighten(base, 0.3f) : darken(base, 0.2f), 0.3f)), 0.8f);
  }
  for (int i = 0; i < 4; ++i) {
    V2 p{rng.uniform(-0.45f, 0.45f), rng.uniform(-0.45f, 0.45f)};
    c.fill(inter(ball, circle(p, rng.uniform(0.06f, 0.12f))), shaded(ball, look_of(darken(base, 0.3f), 0.2f)), 0.7f);
  }
  c.fill(inter(ball, ellipse({-0.3f, 0.35f}, {0.2f, 0.12f})), {1, 1, 1, 0.35f});
  if (ringed) part(c, inter(ring, turned(half_plane({0, 0}, {0, -1}), {0, 0}, tilt)), t(0xffd890), 0.5f, 0.035f);
  return c;
}

// Region bubbles: a soap bubble holding a capsule, tinted per region (1 to 3). The recharge picture's grey capsule
// is the capsule timer's rising fill; its clock is a picture of its own over the fill (ui/capsule-indicator/clock),
// so the fill never cuts it.
Canvas bubble(int region, bool recharge) {
  Canvas c = square(192);
  static const std::uint32_t kTint[] = {0x8ae8ff, 0xffa8e8, 0xc8ff8a};
  Col tint = hex(kTint[region % 3]);
  // The capsule gets its own canvas of equal pixel size but 0.62 of the scale, so its radius of
  // 0.8 comes to about 0.5 in bubble units and fits inside the 0.86 disc.
  Canvas pod(192, 192, 96 * 0.62f);
  capsule_at(pod, {0, 0}, 0.8f, 0.2f, recharge ? hex(0x9a9aaa) : hex(0x8a5cf0));
  // The tinted disc goes under the capsule, while the rims and highlights go over it, which makes
  // the capsule appear to be inside the bubble.
  c.fill(circle({0, 0}, 0.86f), with_alpha(tint, 0.28f));
  c.blit(pod, 0, 0);
  c.fill(shell(circle({0, 0}, 0.84f), 0.035f), with_alpha(lighten(tint, 0.3f), 0.95f));
  c.fill(shell(circle({0, 0}, 0.9f), 0.012f), with_alpha(darken(tint, 0.4f), 0.7f));
  c.fill(arc({0, 0}, 0.7f, kPi * 0.6f, kPi * 0.85f, 0.04f), {1, 1, 1, 0.9f});
  c.fill(circle({-0.25f, 0.62f}, 0.05f), {1, 1, 1, 0.9f});
  return c;
}

Canvas capsule_upgrade() {
  Canvas c = square(192);
  capsule_at(c, {-0.12f, -0.08f}, 0.72f, 0, hex(0x8a5cf0));
  up_arrow(c, {0.52f, 0.42f}, 0.6f, hex(0x5ad04a));
  return c;
}

// The coin set of a currency.
Canvas coin_x2(int cur, bool high) {
  Canvas c = square(128);
  if (high) c.glow(circle({0, 0}, 0.7f), hex(0xff8ad8), 0.12f, 0.9f);
  coin_at(c, {-0.12f, 0.02f}, 0.72f, cur);
  // The badge canvas has half the scale of the main one, so its circle at (1.0, -0.95) with radius
  // 0.75 lands at (0.5, -0.475) with radius 0.375, over the coin's lower right.
  Canvas b(128, 128, 64 * 0.5f);
  draw_part(b, circle({1.0f, -0.95f}, 0.75f), look_of(high ? hex(0xff3a9a) : hex(0xff5ab0), 0.7f, 0.14f));
  digit_x2(b, {1.02f, -0.95f}, 0.95f, {1, 1, 1, 1});
  c.blit(b, 0, 0);
  return c;
}

Canvas coins_bank(int cur, bool upgrade) {
  Canvas c = square(192);
  // A round money pot with coins on top.
  c.soft(ellipse({0, -0.86f}, {0.6f, 0.1f}), hex(0x1a0f2a), 0.05f, 0.25f);
  Sdf pot = blend(ellipse({0, -0.3f}, {0.7f, 0.55f}), box({0, 0.22f}, {0.42f, 0.12f}, 0.08f), 0.1f);
  // These two coins are painted before the pot, whose neck reaches up to 0.34, so their lower
  // parts disappear behind it and they seem to stick out of the opening.
  coin_at(c, {-0.2f, 0.35f}, 0.26f, cur);
  coin_at(c, {0.18f, 0.42f}, 0.26f, cur, 0.5f);
  part(c, pot, hex(0x8a5cf0), 0.6f);
  // The gold band is wider than the pot and clipped to it; the coin emblem follows so that it lies
  // on top of the band.
  c.fill(inter(pot, capsule({-0.8f, -0.15f}, {0.8f, -0.15f}, 0.06f)), hex(0xffc83d));
  coin_at(c, {0, -0.45f}, 0.2f, cur);
  if (upgrade) up_arrow(c, {0.62f, 0.45f}, 0.55f, hex(0x5ad04a));
  return c;
}

Canvas coins_pack(int cur, int count) {
  Canvas c = square(192);
  c.soft(ellipse({0, -0.82f}, {0.75f, 0.12f}), hex(0x1a0f2a), 0.05f, 0.25f);
  // The seed mixes count and currency, so each pack keeps its own arrangement from run to run.
  Rng rng(static_cast<std::uint64_t>(count * 7 + cur));
  // A pile: rows from the back, fewer on top.
  int placed = 0;
  for (int row = 0; placed < count; ++row) {
    // Rows hold 4, 3, 2 and then 1 coin, so ten coins make a full pyramid. The minimum of 1
    // matters above ten: at row 4 the difference is 0, no coin would be placed, and the outer loop
    // would not end.
    int in_row = std::max(1, 4 - row);
    for (int i = 0; i < in_row && placed < count; ++i, ++placed) {
      // Centres the row's slots on x 0 before the small random shift: four slots fall at -0.54,
      // -0.18, 0.18 and 0.54.
      float x = (i - (in_row - 1) * 0.5f) * 0.36f + rng.uniform(-0.04f, 0.04f);
      float y = -0.52f + row * 0.3f;
      coin_at(c, {x, y}, 0.3f, cur, rng.uniform(0, 0.9f));
    }
  }
  return c;
}

Canvas coin_stack(int cur) {
  Canvas c = square(128);
  const Col face = coin_colour(cur, false), rim = coin_colour(cur, true);
  // Coins go from the bottom up in steps of 0.2, shifted left and right in turn, so each covers
  // part of the one below and the stack looks hand-piled.
  for (int i = 0; i < 5; ++i) {
    float y = -0.62f + i * 0.2f, x = (i % 2 ? 0.04f : -0.03f);
    // The coin's edge is a lower ellipse joined to a box reaching up to the face's centre line,
    // giving a thickness of 0.08; the face ellipse is then painted over its top.
    Sdf layer = unite(ellipse({x, y - 0.08f}, {0.62f, 0.2f}), box({x, y - 0.04f}, {0.62f, 0.04f}, 0));
    part(c, layer, rim, 0.3f, 0.06f);
    c.fill(ellipse({x, y}, {0.6f, 0.19f}), face);
  }
  Sdf top = ellipse({0.04f, 0.18f}, {0.6f, 0.19f});
  c.fill(top, shaded(top, look_of(lighten(face, 0.1f), 0.9f)));
  // Squeezing the star to 0.33 of its height matches the face, whose half axes 0.6 and 0.19 have
  // nearly the same ratio, so it seems to lie flat on the coin.
  c.fill(squashed(star({0.04f, 0.18f}, 5, 0.3f, 0.13f), {0.04f, 0.18f}, {1, 0.33f}), darken(face, 0.25f));
  return c;
}

// A planet not bought yet: a dark sphere with a question mark.
Canvas locked_planet() {
  Canvas c = square(256);
  // The same radius as the ball in planet_picture(), so a locked planet and a bought one have
  // equal size on the map.
  Sdf ball = circle({0, 0}, 0.68f);
  c.glow(ball, hex(0x6a7aa8), 0.05f, 0.5f);
  part(c, ball, hex(0x3a3f5c), 0.35f, 0.04f);
  c.fill(inter(ball, circle({0.25f, -0.3f}, 0.16f)), darken(hex(0x3a3f5c), 0.3f), 0.8f);
  c.fill(inter(ball, circle({-0.35f, 0.1f}, 0.1f)), darken(hex(0x3a3f5c), 0.3f), 0.8f);
  const Col mark = hex(0xc8d0f0);
  // The hook runs from -63 to 189 degrees and is open at the lower left. Its right end, near
  // (0.09, 0), meets the first stroke, which leads to the stem and the dot.
  c.fill(arc({0, 0.18f}, 0.2f, -kPi * 0.35f, kPi * 1.05f, 0.09f), mark);
  c.fill(capsule({0.12f, 0.02f}, {0, -0.12f}, 0.045f), mark);
  c.fill(capsule({0, -0.12f}, {0, -0.2f}, 0.045f), mark);
  c.fill(circle({0, -0.38f}, 0.065f), mark);
  c.fill(inter(ball, ellipse({-0.3f, 0.35f}, {0.2f, 0.12f})), {1, 1, 1, 0.2f});
  return c;
}

// The titan circling a finished planet: a small golden moon with a crown of spikes.
Canvas titan() {
  Canvas c = square(128);
  c.glow(circle({0, 0}, 0.5f), hex(0xffe08a), 0.15f, 0.8f);
  part(c, star({0, 0}, 8, 0.78f, 0.5f), hex(0xffc83d), 0.6f, 0.05f);
  // The face disc's radius, 0.44, is smaller than the star's inner radius of 0.5, so a gold rim
  // stays visible between the spikes.
  part(c, circle({0, 0}, 0.44f), hex(0xffe7a0), 0.7f, 0.04f);
  c.fill(circle({-0.14f, 0.08f}, 0.07f), kInk);
  c.fill(circle({0.14f, 0.08f}, 0.07f), kInk);
  c.fill(circle({-0.12f, 0.11f}, 0.025f), {1, 1, 1, 1});
  c.fill(circle({0.16f, 0.11f}, 0.025f), {1, 1, 1, 1});
  // Angles from 216 to 324 degrees take the lower part of the circle, which makes the mouth a
  // smile.
  c.fill(arc({0, -0.05f}, 0.14f, kPi * 1.2f, kPi * 1.8f, 0.03f), kInk);
  return c;
}

// One rock of the asteroid field.
Canvas asteroid() {
  Canvas c = square(128);
  Rng rng(4242);
  std::vector<V2> points;
  // Nine corners stand 40 degrees apart at random distances, so the outline goes round without
  // crossing itself. Growing it by 0.06 rounds the corners and still stays within 0.86 of the
  // centre, inside the canvas.
  for (int i = 0; i < 9; ++i) points.push_back(polar(2 * kPi * i / 9.f, rng.uniform(0.55f, 0.8f)));
  Sdf rock = grow(polygon(points), 0.06f);
  part(c, rock, hex(0x8a7a6a), 0.35f, 0.05f);
  for (int i = 0; i < 3; ++i) {
    V2 p{rng.uniform(-0.35f, 0.35f), rng.uniform(-0.35f, 0.35f)};
    c.fill(inter(rock, circle(p, rng.uniform(0.08f, 0.14f))), darken(hex(0x8a7a6a), 0.35f), 0.8f);
  }
  return c;
}

// The nebula: soft clouds of colour.
Canvas nebula() {
  Canvas c(384, 256, 128);
  c.soft(ellipse({-0.4f, 0.05f}, {0.8f, 0.45f}), hex(0x9a5aff), 0.35f, 0.55f);
  c.soft(ellipse({0.45f, -0.1f}, {0.7f, 0.4f}), hex(0xff5ab0), 0.35f, 0.45f);
  c.soft(ellipse({0.05f, 0.2f}, {0.6f, 0.3f}), hex(0x5ad8ff), 0.3f, 0.4f);
  Rng rng(77);
  for (int i = 0; i < 14; ++i)
    c.fill(circle({rng.uniform(-1.3f, 1.3f), rng.uniform(-0.8f, 0.8f)}, rng.uniform(0.012f, 0.03f)), {1, 1, 1, 0.9f});
  return c;
}

// An event world's planet on the space map: the world's sphere with one of its eggs and a band of amber.
Canvas event_world_planet(int world) {
  // The three tables are read with the same world index, so sphere, egg and spots of one world
  // share a position; a new world needs an entry in each, a larger divisor and a longer loop in
  // add_planet_art().
  static const std::uint32_t kBase[] = {0x3f8a5a, 0x4a6ab8, 0x2a8ab0, 0xd0709a};
  static const std::uint32_t kEgg[] = {0xffe2a8, 0xd8ff9a, 0xb0f0ff, 0xfff0f8};
  static const std::uint32_t kSpots[] = {0xd06a30, 0x5a9a2a, 0x2a70c0, 0xc05a90};
  Canvas c = square(256);
  const V2 centre{0, -0.04f};
  const Col base = hex(kBase[world % 4]);
  const Sdf ball = circle(centre, 0.6f);
  c.glow(ball, hex(0xffb347), 0.1f, 0.7f);
  const float tilt = -0.25f;
  const Sdf ring = turned(shell(ellipse(centre, {0.92f, 0.22f}), 0.045f), centre, tilt);
  part(c, inter(ring, turned(half_plane(centre, {0, 1}), centre, tilt)), hex(0xffa830), 0.6f, 0.035f);
  part(c, ball, base, 0.5f, 0.04f);
  Rng rng(static_cast<std::uint64_t>(world + 300));
  for (int i = 0; i < 4; ++i) {
    V2 p{rng.uniform(-0.45f, 0.45f), rng.uniform(-0.5f, 0.4f)};
    c.fill(inter(ball, circle(p, rng.uniform(0.06f, 0.11f))), shaded(ball, look_of(darken(base, 0.25f), 0.2f)), 0.7f);
  }
  c.fill(inter(ball, ellipse({-0.3f, 0.3f}, {0.18f, 0.1f})), {1, 1, 1, 0.3f});
  // The circle set low on the ellipse widens the bottom and reaches down to -0.34, which gives an
  // egg and not an oval.
  const Sdf egg = unite(ellipse({0, 0.02f}, {0.24f, 0.3f}), circle({0, -0.1f}, 0.24f));
  part(c, egg, hex(kEgg[world % 4]), 0.7f, 0.035f);
  c.fill(inter(egg, circle({0.09f, 0.12f}, 0.055f)), hex(kSpots[world % 4]));
  c.fill(inter(egg, circle({-0.1f, -0.02f}, 0.045f)), hex(kSpots[world % 4]));
  c.fill(inter(egg, circle({0.05f, -0.18f}, 0.04f)), hex(kSpots[world % 4]));
  // This half of the ring comes after the egg, so it passes in front of both the sphere and the
  // egg.
  part(c, inter(ring, turned(half_plane(centre, {0, -1}), centre, tilt)), hex(0xffa830), 0.6f, 0.035f);
  return c;
}

// The colours of the three best places, then of every lower one.
constexpr std::uint32_t kPlaceColours[] = {0xffc83d, 0xd8dde8, 0xd08a4a, 0x8a86a0};

// The crown over an event planet for place 1, 2 or 3: three points with pearls on a band and a gem.
Canvas place_crown(int place) {
  Canvas c(192, 144, 72);
  // place counts from 0 here, so first place is 0 and takes gold; it must be a valid index of
  // kPlaceColours.
  const Col gold = hex(kPlaceColours[place]);
  const Sdf points = polygon(
      {{-1.05f, -0.55f}, {-1.15f, 0.55f}, {-0.55f, 0.05f}, {0, 0.8f}, {0.55f, 0.05f}, {1.15f, 0.55f}, {1.05f, -0.55f}});
  // The band covers -0.82 to -0.42 and so hides the lower edge of the points at -0.55.
  const Sdf band = box({0, -0.62f}, {1.1f, 0.2f}, 0.08f);
  c.glow(unite(points, band), lighten(gold, 0.4f), 0.12f, 0.5f);
  part(c, points, gold, 0.7f, 0.06f);
  part(c, band, darken(gold, 0.12f), 0.8f, 0.06f);
  // The pearls repeat the three upper corners of the polygon above, so both lists must be changed
  // together.
  for (V2 tip : {V2{-1.15f, 0.55f}, V2{0, 0.8f}, V2{1.15f, 0.55f}})
    part(c, circle(tip, 0.14f), hex(0xfff4e0), 0.9f, 0.04f);
  part(c, ellipse({0, -0.62f}, {0.2f, 0.13f}), hex(place == 0 ? 0xff4a6a : 0x4ab0ff), 0.9f, 0.04f);
  return c;
}

// A moon circling an event planet for a season placed 1, 2 or 3, or lower (3).
Canvas place_moon(int place) {
  Canvas c = square(64);
  const Col base = hex(kPlaceColours[place]);
  const Sdf ball = circle({0, 0}, 0.8f);
  part(c, ball, base, 0.6f, 0.08f);
  c.fill(inter(ball, circle({0.3f, -0.25f}, 0.2f)), darken(base, 0.25f), 0.7f);
  c.fill(inter(ball, circle({-0.3f, 0.3f}, 0.13f)), darken(base, 0.25f), 0.7f);
  return c;
}

// The shine that sweeps over a crown: a soft slanted streak of light.
Canvas crown_shine() {
  Canvas c(64, 192, 32);
  // Tilted by 0.35 radians, the half length of 3.2 still reaches about 3.0 up and down, the
  // canvas's half height, so the streak runs from edge to edge.
  c.soft(turned(box({0, 0}, {0.28f, 3.2f}, 0), {0, 0}, 0.35f), {1, 1, 1, 1}, 0.35f, 0.75f);
  return c;
}

}  // namespace

int planet_count() { return static_cast<int>(std::size(kPlanets)); }

void add_planet_art(std::vector<Picture>& out) {
  // The drawing functions run after the loop has ended, so they capture the loop variable by
  // value. The sizes listed with each picture repeat the ones its painter builds its canvas with.
  for (int p = 0; p < planet_count(); ++p)
    out.push_back({"planets/planet_" + std::to_string(p),
                   256,
                   256,
                   {},
                   [p] { return planet_picture(p); },
                   "planet on the space map"});
  out.push_back({"planets/locked", 256, 256, {}, [] { return locked_planet(); }, "a planet not bought yet"});
  out.push_back({"planets/titan", 128, 128, {}, [] { return titan(); }, "titan circling a finished planet"});
  out.push_back({"planets/asteroid", 128, 128, {}, [] { return asteroid(); }, "a rock of the asteroid field"});
  out.push_back({"planets/nebula", 384, 256, {}, [] { return nebula(); }, "the nebula on the space map"});
  for (int world = 0; world < 4; ++world)
    out.push_back({"planets/event-world-" + std::to_string(world),
                   256,
                   256,
                   {},
                   [world] { return event_world_planet(world); },
                   "an event world's planet on the space map"});
  // Crowns use just the first three colours; the fourth stands for the lower places, which get a
  // moon but no crown.
  for (int place = 0; place < 3; ++place)
    out.push_back({"planets/crown-" + std::to_string(place),
                   192,
                   144,
                   {},
                   [place] { return place_crown(place); },
                   "the crown over an event planet for the best place of its seasons"});
  out.push_back({"planets/crown-shine", 64, 192, {}, [] { return crown_shine(); }, "the shine sweeping over a crown"});
  for (int place = 0; place < 4; ++place)
    out.push_back({"planets/moon-" + std::to_string(place),
                   64,
                   64,
                   {},
                   [place] { return place_moon(place); },
                   "a moon circling an event planet for a season placed 1 to 10"});
}

// Only lists the pictures; nothing is painted until an entry's draw is called. planet must be
// below planet_count(), since it indexes the theme table, and planet 3 gives names such as
// "planets/planet-3/Coin". Captures are by value, so the entries do not depend on this call's
// locals.
std::vector<PlanetBundleArt> planet_bundle_art(int planet) {
  const std::string prefix = "planets/planet-" + std::to_string(planet) + "/";
  const int cur = kPlanets[planet].currency;
  std::vector<PlanetBundleArt> out;
  for (int r = 0; r < 5; ++r)
    out.push_back({"region-" + std::to_string(r) + ".png", prefix + "region-" + std::to_string(r),
                   [planet, r] { return background(planet, r); }});
  out.push_back({"Coin.png", prefix + "Coin", [cur] { return draw_coin(cur, 128); }});
  out.push_back({"CoinX2.png", prefix + "CoinX2", [cur] { return coin_x2(cur, false); }});
  out.push_back({"CoinX2High.png", prefix + "CoinX2High", [cur] { return coin_x2(cur, true); }});
  out.push_back({"CoinsBank.png", prefix + "CoinsBank", [cur] { return coins_bank(cur, false); }});
  out.push_back({"CoinsUpgradeBank.png", prefix + "CoinsUpgradeBank", [cur] { return coins_bank(cur, true); }});
  out.push_back({"CoinsPackSmall.png", prefix + "CoinsPackSmall", [cur] { return coins_pack(cur, 3); }});
  out.push_back({"CoinsPackMedium.png", prefix + "CoinsPackMedium", [cur] { return coins_pack(cur, 6); }});
  out.push_back({"CoinsPackBig.png", prefix + "CoinsPackBig", [cur] { return coins_pack(cur, 10); }});
  out.push_back({"CoinStack.png", prefix + "CoinStack", [cur] { return coin_stack(cur); }});
  out.push_back({"CoinX2Upgrade.png", prefix + "CoinX2Upgrade", [cur] {
                   Canvas c = coin_x2(cur, false);
                   // The arrow goes to the upper left, away from the badge that coin_x2() puts at
                   // the lower right.
                   up_arrow(c, {-0.55f, 0.5f}, 0.5f, hex(0x5ad04a));
                   return c;
                 }});
  // The recharge picture uses region 0, so it has the same tint and rims as bubble-0 and differs
  // only in the grey capsule.
  out.push_back({"bubble-recharge.png", prefix + "bubble-recharge", [] { return bubble(0, true); }});
  for (int b = 0; b < 3; ++b)
    out.push_back({"bubble-" + std::to_string(b) + ".png", prefix + "bubble-" + std::to_string(b),
                   [b] { return bubble(b, false); }});
  out.push_back({"capsule-upgrade.png", prefix + "capsule-upgrade", capsule_upgrade});
  return out;
}

}  // namespace art
