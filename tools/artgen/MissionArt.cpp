// The mission popup's pictures: the starfield that scrolls behind the rocket, the two rockets standing and
// flying, the exhaust flame and the asteroids of the tap game (two plain rocks and four treasure rocks).
#include <string>
#include <vector>

#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

const Col kHull = hex(0xeef2fa);
const Col kRed = hex(0xf0465a);
const Col kBlue = hex(0x3e9bff);
const Col kGold = hex(0xffc83d);
const Col kViolet = hex(0x8a5cf0);

// Tiles top to bottom: whatever reaches over an edge is drawn again at the other.
Canvas starfield() {
  Canvas c(512, 1024, 256);
  c.paint_all(solid(hex(0x0f0a2c)));
  const V2 e = c.extent();
  const float h = 2 * e.y;
  Rng rng(9101);
  for (int i = 0; i < 6; ++i) {
    V2 p{rng.uniform(-0.8f, 0.8f), rng.uniform(-e.y, e.y)};
    Col col = i % 3 == 0 ? hex(0x6a3aff) : i % 3 == 1 ? hex(0xff4fb0) : hex(0x3ac0ff);
    const float reach = rng.uniform(0.25f, 0.45f);
    for (float shift : {-h, 0.f, h}) c.glow(circle({p.x, p.y + shift}, 0.08f), col, reach, 0.22f);
  }
  for (int i = 0; i < 320; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(-e.y, e.y)};
    const float r = rng.uniform(0.004f, 0.012f);
    const float a = rng.uniform(0.35f, 1);
    for (float shift : {-h, 0.f, h}) {
      const V2 q{p.x, p.y + shift};
      c.fill(circle(q, r), {1, 1, 1, a});
      if (i % 29 == 0) c.fill(star(q, 4, r * 5, r * 0.7f), {1, 1, 1, 0.85f});
    }
  }
  return c;
}

// A rocket pointing up; the flying one trails its flame, the standing one sits on its legs.
Canvas rocket(bool rare, bool flying) {
  Canvas c = square(256);
  const Col body = rare ? hex(0xffe08a) : kHull;
  const Col trim = rare ? kViolet : kRed;
  if (flying) {
    c.glow(leaf({0, -0.55f}, {0, -0.98f}, 0.24f), hex(0xffa030), 0.05f, 0.8f);
    c.fill(leaf({0, -0.55f}, {0, -0.95f}, 0.2f), hex(0xffd060));
    c.fill(leaf({0, -0.55f}, {0, -0.82f}, 0.11f), hex(0xfff6c0));
  } else {
    part(c, capsule({-0.36f, -0.55f}, {-0.5f, -0.86f}, 0.05f), darken(trim, 0.15f), 0.4f);
    part(c, capsule({0.36f, -0.55f}, {0.5f, -0.86f}, 0.05f), darken(trim, 0.15f), 0.4f);
  }
  part(c, polygon({{-0.24f, -0.15f}, {-0.56f, -0.62f}, {-0.18f, -0.5f}}), trim, 0.6f);
  part(c, polygon({{0.24f, -0.15f}, {0.56f, -0.62f}, {0.18f, -0.5f}}), trim, 0.6f);
  part(c, box({0, -0.56f}, {0.16f, 0.07f}, 0.03f), hex(0x6a6f86), 0.5f);
  const Sdf hull = blend(ellipse({0, 0.1f}, {0.27f, 0.72f}), circle({0, -0.3f}, 0.25f), 0.1f);
  part(c, hull, body, 0.8f);
  c.fill(inter(hull, half_plane({0, 0.5f}, {0, -1})), trim);
  part(c, circle({0, 0.12f}, 0.14f), rare ? hex(0x6adfff) : kBlue, 0.9f, 0.04f);
  c.fill(circle({-0.05f, 0.17f}, 0.04f), {1, 1, 1, 0.8f});
  if (rare) c.fill(star({0, -0.22f}, 5, 0.1f, 0.045f), kViolet);
  return c;
}

// The exhaust: a drop of fire, hot at its root; the game stretches it with the speed.
Canvas flame() {
  Canvas c(64, 128, 32);
  c.glow(leaf({0, 1.5f}, {0, -1.7f}, 0.7f), hex(0xff7a20), 0.2f, 0.7f);
  c.fill(leaf({0, 1.5f}, {0, -1.6f}, 0.6f), hex(0xffb030));
  c.fill(leaf({0, 1.4f}, {0, -0.7f}, 0.34f), hex(0xfff2b0));
  return c;
}

// A rock; a treasure rock glitters in its colour.
Canvas rock(int kind) {
  Canvas c = square(128);
  Rng rng(4300 + kind);
  std::vector<V2> points;
  for (int i = 0; i < 9; ++i) points.push_back(polar(2 * kPi * i / 9.f, rng.uniform(0.55f, 0.78f)));
  const Sdf shape = grow(polygon(points), 0.06f);
  static const std::uint32_t colours[] = {0x8a7a6a, 0x6f6a80, 0xffc83d, 0x5ac8ff, 0xff6fb0, 0x5ad08a};
  const Col base = hex(colours[kind]);
  const bool treasure = kind >= 2;
  if (treasure) c.glow(shape, base, 0.12f, 0.7f);
  part(c, shape, treasure ? base : base, treasure ? 0.9f : 0.35f, 0.05f);
  for (int i = 0; i < 3; ++i) {
    V2 p{rng.uniform(-0.35f, 0.35f), rng.uniform(-0.35f, 0.35f)};
    c.fill(inter(shape, circle(p, rng.uniform(0.08f, 0.14f))), darken(base, treasure ? 0.2f : 0.35f), 0.8f);
  }
  if (treasure) {
    c.fill(star({-0.22f, 0.2f}, 4, 0.22f, 0.04f), {1, 1, 1, 0.95f});
    c.fill(star({0.28f, -0.18f}, 4, 0.13f, 0.03f), {1, 1, 1, 0.85f});
  }
  return c;
}

}  // namespace

void add_mission_art(std::vector<Picture>& out) {
  out.push_back({"missions/starfield", 512, 1024, {}, starfield, "mission popup: the starfield, tiling top to bottom"});
  out.push_back({"missions/rocket-fly", 256, 256, {}, [] { return rocket(false, true); }, "mission rocket, flying"});
  out.push_back({"missions/rocket-idle", 256, 256, {}, [] { return rocket(false, false); }, "mission rocket, standing"});
  out.push_back(
      {"missions/rare-rocket-fly", 256, 256, {}, [] { return rocket(true, true); }, "rare mission rocket, flying"});
  out.push_back(
      {"missions/rare-rocket-idle", 256, 256, {}, [] { return rocket(true, false); }, "rare mission rocket, standing"});
  out.push_back({"missions/flame", 64, 128, {}, flame, "rocket exhaust, stretched with the speed"});
  for (int k = 0; k < 6; ++k)
    out.push_back({"missions/rock-" + std::to_string(k),
                   128,
                   128,
                   {},
                   [k] { return rock(k); },
                   k < 2 ? "asteroid of the tap game" : "treasure asteroid of the tap game (always pays)"});
}

}  // namespace art
