#include "tools/artgen/Creatures.h"

#include <algorithm>

namespace art {

using namespace sdf;

const std::vector<RaceArt>& creature_races() {
  static const std::vector<RaceArt> races = {
      {"simple", 0, 24, 24},  {"hybrids", 0, 24, 24},   {"robots", 0, 24, 24}, {"chaos", 12, 24, 24},
      {"biomass", 6, 24, 24}, {"templars", 18, 24, 24}, {"bugs", 0, 12, 12},   {"merfolk", 0, 12, 12},
      {"dragons", 0, 12, 12}, {"avians", 0, 12, 12},
  };
  return races;
}

namespace {

enum Race { Simple, Hybrids, Robots, Chaos, Biomass, Templars, Bugs, Merfolk, Dragons, Avians };

// Five hues per race; a level takes hue (level % 5), so neighbours never share a colour, and the
// level's stage (size and features) tells apart those that do.
struct Palette {
  float hue[5];
  float sat;
  float light;
};
const Palette kPalettes[] = {
    {{125, 200, 330, 48, 22}, 0.62f, 0.62f},    // Simple: pastel candy
    {{172, 268, 305, 190, 240}, 0.55f, 0.56f},  // Hybrids
    {{200, 15, 125, 45, 285}, 0.55f, 0.55f},    // Robots (accent lights; the body is metal)
    {{275, 345, 225, 300, 5}, 0.50f, 0.36f},    // Chaos: dark and rich
    {{100, 68, 150, 42, 178}, 0.58f, 0.50f},    // Biomass
    {{45, 210, 230, 28, 265}, 0.55f, 0.60f},    // Templars
    {{100, 28, 2, 205, 50}, 0.65f, 0.52f},      // Bugs
    {{190, 215, 165, 10, 280}, 0.60f, 0.58f},   // Merfolk
    {{2, 130, 272, 25, 205}, 0.62f, 0.50f},     // Dragons
    {{48, 200, 8, 320, 140}, 0.70f, 0.60f},     // Avians
};

struct Ctx {
  Canvas& c;
  int race;
  int level;
  float lv;   // 0 smallest .. 1 largest of the race
  int stage;  // 0..8: features added as the level grows
  int sub;    // colour slot
  V2 C;       // body centre
  float R;    // body radius
  Col body, accent, belly;
  Rng rng;
};

constexpr float kFeet = -0.86f;
constexpr float kOw = 0.045f;

Look look(Col c, float gloss = 0.5f) {
  Look l;
  l.base = c;
  l.outline_width = kOw;
  l.gloss = gloss;
  return l;
}

void part(Ctx& x, const Sdf& s, Col col, float gloss = 0.5f) { draw_part(x.c, s, look(col, gloss)); }

// A pattern painted inside a body, lit as the body is.
void inside(Ctx& x, const Sdf& body, const Sdf& pattern, Col col, float alpha = 1) {
  Look l = look(col, 0.3f);
  l.shade = 0.55f;
  x.c.fill(inter(body, pattern), shaded(body, l), alpha);
}

void ground_shadow(Ctx& x, float width_scale = 1.1f) {
  x.c.soft(ellipse({x.C.x, kFeet + 0.01f}, {x.R * width_scale, x.R * 0.2f}), hex(0x1a0f2a), 0.06f, 0.28f);
}

void sparkle(Canvas& c, V2 p, float r, Col col, float alpha = 1) {
  c.glow(circle(p, r * 0.12f), with_alpha(col, 1), r * 0.25f, 0.6f * alpha);
  c.fill(star(p, 4, r, r * 0.22f), col, alpha);
}

void aura(Ctx& x, Col col) {
  x.c.glow(circle(x.C + V2{0, x.R * 0.15f}, x.R * 0.95f), with_alpha(col, 1), x.R * 0.15f, 0.45f);
}

enum EyeKind { Round, Happy, Glowing, Sleepy };

void eye(Ctx& x, V2 e, float k, EyeKind kind, Col iris, float look_dx) {
  const float R = x.R * k;
  if (kind == Happy) {
    x.c.fill(arc(e, R * 0.13f, 0.25f, kPi - 0.25f, R * 0.04f), kInk);
    return;
  }
  if (kind == Glowing) {
    x.c.glow(ellipse(e, {R * 0.15f, R * 0.19f}), with_alpha(iris, 1), R * 0.12f, 0.9f);
    x.c.fill(ellipse(e, {R * 0.15f, R * 0.19f}), vgrad(lighten(iris, 0.8f), iris, e.y + R * 0.2f, e.y - R * 0.2f));
    x.c.fill(circle(e + V2{-R * 0.05f, R * 0.07f}, R * 0.05f), {1, 1, 1, 0.95f});
    return;
  }
  const V2 r{R * 0.2f, R * 0.25f};
  x.c.fill(ellipse(e, r + V2{0.032f, 0.032f}), kInk);
  x.c.fill(ellipse(e, r), vgrad({1, 1, 1, 1}, hex(0xdfe4f4), e.y + r.y, e.y - r.y));
  V2 pc = e + V2{look_dx * R * 0.05f, -R * 0.03f};
  Sdf iris_s = inter(circle(pc, R * 0.175f), ellipse(e, r));
  x.c.fill(iris_s, vgrad(darken(iris, 0.7f), lighten(iris, 0.15f), pc.y + R * 0.15f, pc.y - R * 0.15f));
  x.c.fill(circle(pc, R * 0.095f), hex(0x160c22));
  x.c.fill(circle(pc + V2{-R * 0.055f, R * 0.065f}, R * 0.06f), {1, 1, 1, 1});
  x.c.fill(circle(pc + V2{R * 0.06f, -R * 0.06f}, R * 0.028f), {1, 1, 1, 0.9f});
  if (kind == Sleepy) {
    // A lid over the top third, in the body colour.
    Sdf lid = inter(ellipse(e, r + V2{0.01f, 0.01f}), half_plane(e + V2{0, r.y * 0.25f}, {0, -1}));
    x.c.fill(lid, shaded(lid, look(x.body, 0.2f)));
    x.c.fill(capsule(e + V2{-r.x, r.y * 0.25f}, e + V2{r.x, r.y * 0.25f}, 0.018f), kInk);
  }
}

void eyes(Ctx& x, V2 centre, float spacing, float k, EyeKind kind, Col iris) {
  eye(x, centre + V2{-spacing, 0}, k, kind, iris, 1);
  eye(x, centre + V2{spacing, 0}, k, kind, iris, -1);
}

enum MouthKind { Smile, Open, Cat, Fang, Grin };

void mouth(Ctx& x, V2 m, float k, MouthKind kind) {
  const float R = x.R * k;
  const float w = std::max(R * 0.035f, 0.016f);
  switch (kind) {
    case Smile:
      x.c.fill(arc(m + V2{0, R * 0.1f}, R * 0.14f, kPi * 1.18f, kPi * 1.82f, w), kInk);
      break;
    case Open: {
      Sdf hole = inter(circle(m + V2{0, R * 0.04f}, R * 0.13f), half_plane(m + V2{0, R * 0.04f}, {0, 1}));
      x.c.fill(grow(hole, w), kInk);
      x.c.fill(hole, hex(0x7a1f3d));
      x.c.fill(inter(hole, circle(m + V2{0, -R * 0.1f}, R * 0.08f)), hex(0xff7f9e));
      break;
    }
    case Cat:
      x.c.fill(arc(m + V2{-R * 0.07f, R * 0.03f}, R * 0.07f, kPi * 1.05f, kPi * 1.95f, w), kInk);
      x.c.fill(arc(m + V2{R * 0.07f, R * 0.03f}, R * 0.07f, kPi * 1.05f, kPi * 1.95f, w), kInk);
      break;
    case Fang:
      x.c.fill(arc(m + V2{0, R * 0.1f}, R * 0.15f, kPi * 1.2f, kPi * 1.8f, w), kInk);
      x.c.fill(
          grow(polygon({m + V2{R * 0.03f, -R * 0.04f}, m + V2{R * 0.11f, -R * 0.02f}, m + V2{R * 0.07f, -R * 0.12f}}),
               w * 0.5f),
          kInk);
      x.c.fill(polygon({m + V2{R * 0.045f, -R * 0.045f}, m + V2{R * 0.1f, -R * 0.03f}, m + V2{R * 0.07f, -R * 0.1f}}),
               {1, 1, 1, 1});
      break;
    case Grin: {
      Sdf hole = inter(ellipse(m, {R * 0.16f, R * 0.1f}), half_plane(m + V2{0, R * 0.01f}, {0, 1}));
      x.c.fill(grow(hole, w), kInk);
      x.c.fill(hole, {1, 1, 1, 1});
      x.c.fill(capsule(m + V2{-R * 0.14f, -R * 0.035f}, m + V2{R * 0.14f, -R * 0.035f}, w * 0.35f), hex(0xc9c2d6));
      break;
    }
  }
}

void cheeks(Ctx& x, V2 centre, float spacing, float k) {
  Col pink = hex(0xff6f9a);
  x.c.soft(ellipse(centre + V2{-spacing, 0}, {x.R * 0.12f * k, x.R * 0.07f * k}), pink, 0.03f, 0.55f);
  x.c.soft(ellipse(centre + V2{spacing, 0}, {x.R * 0.12f * k, x.R * 0.07f * k}), pink, 0.03f, 0.55f);
}

// The usual face on a body centred at C.
void face(Ctx& x, V2 at, float k, EyeKind kind, Col iris, bool blush = true) {
  const float R = x.R * k;
  static const MouthKind kMouths[] = {Smile, Open, Cat, Grin, Fang};
  eyes(x, at + V2{0, R * 0.12f}, R * 0.33f, k, kind, iris);
  if (blush) cheeks(x, at + V2{0, -R * 0.08f}, R * 0.56f, k);
  mouth(x, at + V2{0, -R * 0.16f}, k, kMouths[(x.level * 3 + x.race) % 5]);
}

Col gold() { return hex(0xffc83d); }

void crown(Ctx& x, V2 base, float w, Col gem) {
  const float h = w * 0.75f;
  Sdf s = polygon({base + V2{-w, 0}, base + V2{-w * 1.1f, h}, base + V2{-w * 0.5f, h * 0.55f}, base + V2{0, h * 1.15f},
                   base + V2{w * 0.5f, h * 0.55f}, base + V2{w * 1.1f, h}, base + V2{w, 0}});
  part(x, blend(s, box(base + V2{0, h * 0.08f}, {w, h * 0.12f}, h * 0.06f), 0.01f), gold(), 0.9f);
  part(x, circle(base + V2{0, h * 0.38f}, w * 0.16f), gem, 0.9f);
  x.c.fill(circle(base + V2{-w * 1.1f, h}, w * 0.1f), gold());
  x.c.fill(circle(base + V2{w * 1.1f, h}, w * 0.1f), gold());
}

void halo(Ctx& x, V2 c, float r) {
  Sdf ring = shell(ellipse(c, {r, r * 0.32f}), r * 0.08f);
  x.c.glow(ring, hex(0xfff2a8), r * 0.25f, 0.7f);
  part(x, ring, hex(0xffe066), 0.9f);
}

// Bat-like wing on the given side (+1 right, -1 left), root at `root`.
Sdf bat_wing(V2 root, float side, float span) {
  auto P = [&](float dx, float dy) { return root + V2{dx * side * span, dy * span}; };
  Sdf w = polygon({P(0, 0.05f), P(0.35f, 0.55f), P(0.75f, 0.7f), P(1.0f, 0.45f), P(0.85f, 0.1f), P(0.62f, 0.2f),
                   P(0.5f, -0.1f), P(0.3f, 0.05f), P(0.12f, -0.2f)});
  return blend(w, circle(P(0.75f, 0.68f), span * 0.04f), 0.02f);
}

// Feathered wing: overlapping ovals fanned from the root.
Sdf feather_wing(V2 root, float side, float span, int feathers) {
  std::vector<Sdf> parts;
  for (int i = 0; i < feathers; ++i) {
    float t = feathers == 1 ? 0.5f : static_cast<float>(i) / (feathers - 1);
    float ang = mixf(1.15f, 0.05f, t);
    V2 dir = polar(ang, 1);
    dir.x *= side;
    parts.push_back(leaf(root, root + dir * (span * mixf(0.75f, 1.0f, std::sin(t * kPi))), span * 0.3f));
  }
  return unite(parts);
}

Sdf fin(V2 root, V2 tip, float width) { return blend(leaf(root, tip, width), circle(root, width * 0.35f), 0.03f); }

// ---------------------------------------------------------------------------------------------------

void simple(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  Sdf body = blend(ellipse(C + V2{0, R * 0.05f}, {R * 0.98f, R * 0.9f}),
                   ellipse(C - V2{0, R * 0.42f}, {R * 1.1f, R * 0.5f}), R * 0.25f);
  if (x.stage >= 2) {
    // Round ears.
    body = blend(body, circle(C + V2{-R * 0.68f, R * 0.72f}, R * 0.26f), R * 0.12f);
    body = blend(body, circle(C + V2{R * 0.68f, R * 0.72f}, R * 0.26f), R * 0.12f);
  }
  if (x.stage >= 8) aura(x, lighten(x.body, 0.4f));
  ground_shadow(x);
  if (x.stage >= 1) {
    part(x, ellipse(C + V2{-R * 0.5f, -R * 0.86f}, {R * 0.3f, R * 0.16f}), darken(x.body, 0.15f));
    part(x, ellipse(C + V2{R * 0.5f, -R * 0.86f}, {R * 0.3f, R * 0.16f}), darken(x.body, 0.15f));
  }
  if (x.stage >= 6) {
    // Little arms waving.
    part(x, capsule(C + V2{-R * 0.9f, -R * 0.1f}, C + V2{-R * 1.25f, R * 0.3f}, R * 0.14f), x.body);
    part(x, capsule(C + V2{R * 0.9f, -R * 0.1f}, C + V2{R * 1.22f, -R * 0.4f}, R * 0.14f), x.body);
  }
  if (x.stage <= 4) {
    // Sprout on top.
    V2 top = C + V2{0, R * 0.9f};
    part(x, curve(top - V2{0, 0.03f}, top + V2{R * 0.05f, R * 0.2f}, top + V2{R * 0.02f, R * 0.34f}, 0.018f),
         hex(0x3f9a3a));
    part(x, leaf(top + V2{R * 0.02f, R * 0.32f}, top + V2{R * 0.32f, R * 0.5f}, R * 0.16f), hex(0x6fd25a));
    if (x.stage >= 1)
      part(x, leaf(top + V2{R * 0.02f, R * 0.3f}, top + V2{-R * 0.25f, R * 0.45f}, R * 0.13f), hex(0x5cc24a));
  } else {
    // Antenna with a bobble.
    V2 top = C + V2{0, R * 0.88f};
    part(x, curve(top, top + V2{R * 0.25f, R * 0.25f}, top + V2{R * 0.1f, R * 0.5f}, 0.02f), darken(x.body, 0.2f));
    part(x, circle(top + V2{R * 0.1f, R * 0.55f}, R * 0.12f), x.accent, 0.8f);
  }
  part(x, body, x.body, 0.6f);
  if (x.stage >= 2) {
    inside(x, body, circle(C + V2{-R * 0.68f, R * 0.72f}, R * 0.13f), lighten(x.accent, 0.3f));
    inside(x, body, circle(C + V2{R * 0.68f, R * 0.72f}, R * 0.13f), lighten(x.accent, 0.3f));
  }
  if (x.stage >= 3) inside(x, body, ellipse(C + V2{0, -R * 0.45f}, {R * 0.6f, R * 0.42f}), lighten(x.body, 0.55f));
  if (x.stage >= 4) {
    inside(x, body, circle(C + V2{-R * 0.55f, R * 0.45f}, R * 0.1f), darken(x.body, 0.2f), 0.8f);
    inside(x, body, circle(C + V2{R * 0.3f, R * 0.72f}, R * 0.08f), darken(x.body, 0.2f), 0.8f);
    inside(x, body, circle(C + V2{R * 0.75f, R * 0.15f}, R * 0.07f), darken(x.body, 0.2f), 0.8f);
  }
  face(x, C + V2{0, R * 0.1f}, 1, x.level % 7 == 3 ? Happy : Round, x.accent);
  if (x.stage >= 7) crown(x, C + V2{0, R * 0.86f}, R * 0.34f, hex(0xff4f7b));
  if (x.stage >= 8) {
    sparkle(x.c, C + V2{-R * 1.15f, R * 0.9f}, R * 0.22f, {1, 1, 0.85f, 1});
    sparkle(x.c, C + V2{R * 1.2f, R * 0.55f}, R * 0.16f, {1, 1, 0.85f, 1});
  }
}

void hybrids(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  Sdf body = blend(ellipse(C + V2{0, R * 0.02f}, {R * 0.95f, R * 0.95f}),
                   ellipse(C - V2{0, R * 0.5f}, {R * 1.0f, R * 0.45f}), R * 0.2f);
  if (x.stage >= 8) aura(x, hsl(280, 0.8f, 0.75f));
  // Tail behind.
  if (x.stage >= 2) {
    part(x,
         curve(C + V2{R * 0.6f, -R * 0.6f}, C + V2{R * 1.4f, -R * 0.7f}, C + V2{R * 1.3f, R * 0.1f}, R * 0.16f, 0.35f),
         x.body);
    part(x, fin(C + V2{R * 1.3f, R * 0.08f}, C + V2{R * 1.45f, R * 0.45f}, R * 0.3f), x.accent);
  }
  // Small wings behind.
  if (x.stage >= 6) {
    part(x, fin(C + V2{-R * 0.6f, R * 0.3f}, C + V2{-R * 1.45f, R * 0.85f}, R * 0.5f), lighten(x.accent, 0.2f));
    part(x, fin(C + V2{R * 0.6f, R * 0.3f}, C + V2{R * 1.45f, R * 0.85f}, R * 0.5f), lighten(x.accent, 0.2f));
  }
  ground_shadow(x);
  // Ear fins at the sides.
  if (x.stage >= 1) {
    float fl = x.stage >= 5 ? 0.75f : 0.55f;
    part(x, fin(C + V2{-R * 0.8f, R * 0.2f}, C + V2{-R * (0.8f + fl), R * 0.5f}, R * 0.32f), x.accent);
    part(x, fin(C + V2{R * 0.8f, R * 0.2f}, C + V2{R * (0.8f + fl), R * 0.5f}, R * 0.32f), x.accent);
  }
  // Dorsal spikes.
  if (x.stage >= 4) {
    for (int i = -1; i <= 1; ++i) {
      V2 b = C + V2{i * R * 0.35f, R * 0.85f - std::abs(i) * R * 0.08f};
      part(x,
           polygon({b + V2{-R * 0.13f, -R * 0.05f}, b + V2{i * R * 0.08f, R * (0.38f - std::abs(i) * 0.1f)},
                    b + V2{R * 0.13f, -R * 0.05f}}),
           x.accent);
    }
  }
  // Horns: nubs, then curved horns.
  if (x.stage >= 3) {
    part(x,
         curve(C + V2{-R * 0.45f, R * 0.7f}, C + V2{-R * 0.75f, R * 1.05f}, C + V2{-R * 0.45f, R * 1.3f}, R * 0.13f,
               0.2f),
         hex(0xfff0d6));
    part(x,
         curve(C + V2{R * 0.45f, R * 0.7f}, C + V2{R * 0.75f, R * 1.05f}, C + V2{R * 0.45f, R * 1.3f}, R * 0.13f, 0.2f),
         hex(0xfff0d6));
  } else {
    part(x, tapered(C + V2{-R * 0.42f, R * 0.7f}, C + V2{-R * 0.5f, R * 1.02f}, R * 0.12f, R * 0.05f), hex(0xfff0d6));
    part(x, tapered(C + V2{R * 0.42f, R * 0.7f}, C + V2{R * 0.5f, R * 1.02f}, R * 0.12f, R * 0.05f), hex(0xfff0d6));
  }
  part(x, body, x.body, 0.55f);
  inside(x, body, ellipse(C + V2{0, -R * 0.5f}, {R * 0.55f, R * 0.4f}), lighten(x.body, 0.5f));
  if (x.stage >= 5) {
    for (int i = 0; i < 3; ++i) {
      float yy = R * (0.55f - i * 0.28f);
      inside(x, body, capsule(C + V2{-R * 1.1f, yy}, C + V2{-R * 0.82f, yy - R * 0.05f}, R * 0.06f),
             darken(x.body, 0.25f));
      inside(x, body, capsule(C + V2{R * 1.1f, yy}, C + V2{R * 0.82f, yy - R * 0.05f}, R * 0.06f),
             darken(x.body, 0.25f));
    }
  }
  face(x, C + V2{0, R * 0.08f}, 1, x.level % 6 == 4 ? Happy : Round, hsl(x.sub * 70 + 30, 0.7f, 0.45f));
  if (x.stage >= 7) {
    part(x, star(C + V2{0, R * 0.62f}, 4, R * 0.14f, R * 0.06f), hex(0x7df2ff), 0.9f);
  }
  if (x.stage >= 8) sparkle(x.c, C + V2{-R * 1.2f, R * 1.0f}, R * 0.2f, {1, 1, 0.9f, 1});
}

void robots(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  const Col metal = mix(hex(0xaab4c8), x.body, 0.35f);
  const Col dark_metal = darken(metal, 0.35f);
  Look ml = look(metal, 0.8f);
  ml.metal = true;
  if (x.stage >= 8) aura(x, lighten(x.accent, 0.3f));
  // Jet flames behind.
  if (x.stage >= 7) {
    for (int s = -1; s <= 1; s += 2) {
      V2 n = C + V2{s * R * 0.55f, -R * 0.55f};
      x.c.glow(leaf(n, n + V2{s * R * 0.15f, -R * 0.6f}, R * 0.25f), hex(0xffa030), R * 0.1f, 0.8f);
      x.c.fill(leaf(n, n + V2{s * R * 0.12f, -R * 0.45f}, R * 0.16f), hex(0xfff1a0));
    }
  }
  ground_shadow(x);
  // Wheels / feet.
  if (x.stage >= 2) {
    part(x, box(C + V2{-R * 0.5f, -R * 0.88f}, {R * 0.28f, R * 0.14f}, R * 0.12f), dark_metal, 0.7f);
    part(x, box(C + V2{R * 0.5f, -R * 0.88f}, {R * 0.28f, R * 0.14f}, R * 0.12f), dark_metal, 0.7f);
  }
  // Arms.
  if (x.stage >= 4) {
    part(x, capsule(C + V2{-R * 0.95f, 0}, C + V2{-R * 1.25f, -R * 0.35f}, R * 0.09f), dark_metal);
    part(x, capsule(C + V2{R * 0.95f, 0}, C + V2{R * 1.25f, R * 0.35f}, R * 0.09f), dark_metal);
    part(x, cut(circle(C + V2{-R * 1.27f, -R * 0.45f}, R * 0.17f), circle(C + V2{-R * 1.27f, -R * 0.58f}, R * 0.1f)),
         metal, 0.8f);
    part(x, cut(circle(C + V2{R * 1.27f, R * 0.45f}, R * 0.17f), circle(C + V2{R * 1.27f, R * 0.58f}, R * 0.1f)), metal,
         0.8f);
  }
  // Antennae.
  {
    V2 top = C + V2{0, R * 0.85f};
    int n = x.stage >= 5 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
      float dx = n == 1 ? 0 : (i == 0 ? -R * 0.35f : R * 0.35f);
      V2 a = top + V2{dx, 0}, b = top + V2{dx * 1.4f, R * 0.45f};
      part(x, capsule(a, b, 0.016f), dark_metal);
      x.c.glow(circle(b, R * 0.09f), x.accent, R * 0.08f, 0.7f);
      part(x, circle(b, R * 0.09f), lighten(x.accent, 0.2f), 0.9f);
    }
  }
  // Ear bolts.
  if (x.stage >= 1) {
    part(x, box(C + V2{-R * 1.0f, R * 0.2f}, {R * 0.12f, R * 0.2f}, R * 0.06f), dark_metal, 0.8f);
    part(x, box(C + V2{R * 1.0f, R * 0.2f}, {R * 0.12f, R * 0.2f}, R * 0.06f), dark_metal, 0.8f);
  }
  Sdf body = box(C + V2{0, 0}, {R * 0.92f, R * 0.88f}, R * 0.42f);
  if (x.stage >= 6) {
    // Shoulder plates.
    body = blend(body, box(C + V2{0, -R * 0.1f}, {R * 1.02f, R * 0.25f}, R * 0.2f), R * 0.1f);
  }
  draw_part(x.c, body, ml);
  // Visor.
  Sdf visor = box(C + V2{0, R * 0.25f}, {R * 0.7f, R * 0.36f}, R * 0.3f);
  x.c.fill(grow(visor, 0.02f), kInk);
  x.c.fill(visor, vgrad(hex(0x2b3550), hex(0x10142a), C.y + R * 0.6f, C.y - R * 0.1f));
  x.c.fill(inter(visor, ellipse(C + V2{-R * 0.3f, R * 0.5f}, {R * 0.4f, R * 0.12f})), {1, 1, 1, 0.18f});
  EyeKind kind = x.level % 5 == 2 ? Happy : Glowing;
  if (kind == Happy) {
    x.c.glow(arc(C + V2{-R * 0.3f, R * 0.2f}, R * 0.13f, 0.3f, kPi - 0.3f, R * 0.04f), x.accent, R * 0.06f, 0.8f);
    x.c.glow(arc(C + V2{R * 0.3f, R * 0.2f}, R * 0.13f, 0.3f, kPi - 0.3f, R * 0.04f), x.accent, R * 0.06f, 0.8f);
    x.c.fill(arc(C + V2{-R * 0.3f, R * 0.2f}, R * 0.13f, 0.3f, kPi - 0.3f, R * 0.04f), lighten(x.accent, 0.6f));
    x.c.fill(arc(C + V2{R * 0.3f, R * 0.2f}, R * 0.13f, 0.3f, kPi - 0.3f, R * 0.04f), lighten(x.accent, 0.6f));
  } else {
    eye(x, C + V2{-R * 0.3f, R * 0.27f}, 1.05f, Glowing, x.accent, 0);
    eye(x, C + V2{R * 0.3f, R * 0.27f}, 1.05f, Glowing, x.accent, 0);
  }
  // Mouth grille.
  x.c.fill(arc(C + V2{0, R * 0.05f}, R * 0.13f, kPi * 1.2f, kPi * 1.8f, R * 0.03f), lighten(x.accent, 0.5f));
  // Chest panel.
  if (x.stage >= 3) {
    Sdf panel = box(C + V2{0, -R * 0.45f}, {R * 0.4f, R * 0.2f}, R * 0.08f);
    x.c.fill(grow(panel, 0.015f), kInk);
    x.c.fill(panel, hex(0x252b40));
    static const std::uint32_t lights[] = {0xff5a5a, 0xffd84a, 0x5aff8a};
    for (int i = 0; i < 3; ++i) {
      V2 l = C + V2{(i - 1) * R * 0.24f, -R * 0.45f};
      x.c.glow(circle(l, R * 0.06f), hex(lights[(i + x.sub) % 3]), R * 0.05f, 0.7f);
      x.c.fill(circle(l, R * 0.06f), lighten(hex(lights[(i + x.sub) % 3]), 0.3f));
    }
  }
  // Rivets.
  for (int s = -1; s <= 1; s += 2) {
    x.c.fill(circle(C + V2{s * R * 0.72f, -R * 0.62f}, R * 0.05f), dark_metal);
    x.c.fill(circle(C + V2{s * R * 0.72f - R * 0.015f, -R * 0.6f}, R * 0.025f), lighten(metal, 0.6f));
  }
  if (x.stage >= 8) sparkle(x.c, C + V2{R * 1.15f, R * 1.0f}, R * 0.2f, {1, 1, 0.9f, 1});
}

void chaos(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  const int spikes = 7 + x.stage;
  Sdf core = blend(ellipse(C + V2{0, R * 0.02f}, {R * 0.95f, R * 0.9f}),
                   ellipse(C - V2{0, R * 0.45f}, {R * 1.0f, R * 0.45f}), R * 0.2f);
  std::vector<Sdf> sp;
  for (int i = 0; i < spikes; ++i) {
    float a = kPi * 0.08f + (kPi * 0.84f) * i / (spikes - 1);  // over the top half and the sides
    V2 d = polar(a, 1);
    float l = (0.28f + 0.1f * ((i * 7 + x.level) % 3)) * R;
    sp.push_back(tapered(C + d * (R * 0.75f), C + d * (R * 0.95f + l), R * 0.15f, R * 0.025f));
  }
  Sdf body = blend(core, unite(sp), R * 0.08f);
  if (x.stage >= 6) x.c.glow(body, hsl(x.sub * 70 + 280, 0.9f, 0.55f), R * 0.1f, 0.55f);
  if (x.stage >= 4) {
    part(x, bat_wing(C + V2{-R * 0.6f, R * 0.15f}, -1, R * 1.0f), darken(x.body, 0.25f), 0.3f);
    part(x, bat_wing(C + V2{R * 0.6f, R * 0.15f}, 1, R * 1.0f), darken(x.body, 0.25f), 0.3f);
  }
  ground_shadow(x);
  part(x, ellipse(C + V2{-R * 0.45f, -R * 0.88f}, {R * 0.26f, R * 0.14f}), darken(x.body, 0.3f));
  part(x, ellipse(C + V2{R * 0.45f, -R * 0.88f}, {R * 0.26f, R * 0.14f}), darken(x.body, 0.3f));
  part(x, body, x.body, 0.5f);
  inside(x, body, ellipse(C + V2{0, -R * 0.5f}, {R * 0.5f, R * 0.35f}), lighten(x.body, 0.18f));
  if (x.stage >= 2) {
    // Horns.
    Col horn = hex(0xf3e6d0);
    part(x,
         curve(C + V2{-R * 0.5f, R * 0.65f}, C + V2{-R * 1.1f, R * 0.8f}, C + V2{-R * 0.95f, R * 1.3f}, R * 0.14f,
               0.15f),
         horn);
    part(x,
         curve(C + V2{R * 0.5f, R * 0.65f}, C + V2{R * 1.1f, R * 0.8f}, C + V2{R * 0.95f, R * 1.3f}, R * 0.14f, 0.15f),
         horn);
  }
  Col glow = hsl(55 + x.sub * 25, 1, 0.6f);
  eyes(x, C + V2{0, R * 0.15f}, R * 0.33f, 1.05f, Glowing, glow);
  // Brows: mischievous, not mean.
  x.c.fill(capsule(C + V2{-R * 0.5f, R * 0.42f}, C + V2{-R * 0.18f, R * 0.34f}, R * 0.04f), kInk);
  x.c.fill(capsule(C + V2{R * 0.5f, R * 0.42f}, C + V2{R * 0.18f, R * 0.34f}, R * 0.04f), kInk);
  mouth(x, C + V2{0, -R * 0.12f}, 1, x.level % 2 ? Fang : Grin);
  if (x.stage >= 7) {
    // Floating embers.
    for (int i = 0; i < 4; ++i) {
      V2 p = C + polar(kPi * (0.15f + 0.23f * i), R * 1.35f);
      x.c.glow(circle(p, R * 0.04f), glow, R * 0.06f, 0.8f);
      x.c.fill(circle(p, R * 0.04f), lighten(glow, 0.6f));
    }
  }
  if (x.stage >= 8) crown(x, C + V2{0, R * 1.02f}, R * 0.3f, hex(0x9bff5a));
}

void biomass(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  const Col leafc = hsl(x.sub * 12 + 95, 0.6f, 0.45f);
  Sdf body = blend(ellipse(C + V2{0, R * 0.03f}, {R * 0.96f, R * 0.9f}),
                   ellipse(C - V2{0, R * 0.45f}, {R * 1.06f, R * 0.48f}), R * 0.22f);
  if (x.stage >= 8) aura(x, hsl(90, 0.8f, 0.75f));
  // Leaf wings behind.
  if (x.stage >= 6) {
    part(x, leaf(C + V2{-R * 0.6f, R * 0.1f}, C + V2{-R * 1.5f, R * 0.75f}, R * 0.5f), leafc);
    part(x, leaf(C + V2{R * 0.6f, R * 0.1f}, C + V2{R * 1.5f, R * 0.75f}, R * 0.5f), leafc);
    x.c.fill(curve(C + V2{-R * 0.7f, R * 0.15f}, C + V2{-R * 1.1f, R * 0.35f}, C + V2{-R * 1.4f, R * 0.7f}, 0.01f),
             darken(leafc, 0.4f));
    x.c.fill(curve(C + V2{R * 0.7f, R * 0.15f}, C + V2{R * 1.1f, R * 0.35f}, C + V2{R * 1.4f, R * 0.7f}, 0.01f),
             darken(leafc, 0.4f));
  }
  ground_shadow(x);
  // Root feet.
  part(x, ellipse(C + V2{-R * 0.5f, -R * 0.88f}, {R * 0.3f, R * 0.14f}), hex(0x8a5a3a));
  part(x, ellipse(C + V2{R * 0.5f, -R * 0.88f}, {R * 0.3f, R * 0.14f}), hex(0x8a5a3a));
  // Leaves on top: more with the level.
  int leaves = 2 + std::min(x.stage, 5);
  for (int i = 0; i < leaves; ++i) {
    float t = leaves == 1 ? 0.5f : static_cast<float>(i) / (leaves - 1);
    float a = mixf(kPi * 0.78f, kPi * 0.22f, t);
    V2 root = C + polar(a, R * 0.72f);
    V2 tip = C + polar(a, R * (1.25f + 0.12f * ((i + x.level) % 2)));
    part(x, leaf(root, tip, R * 0.3f), i % 2 ? leafc : lighten(leafc, 0.18f));
  }
  part(x, body, x.body, 0.45f);
  // Leaf veins pattern on the belly.
  inside(x, body, ellipse(C + V2{0, -R * 0.45f}, {R * 0.55f, R * 0.38f}), lighten(x.body, 0.45f));
  if (x.stage >= 2) {
    for (int i = 0; i < 3; ++i) {
      V2 p = C + V2{(i - 1) * R * 0.55f, R * (0.55f - (i % 2) * 0.25f)};
      inside(x, body, leaf(p, p + V2{R * 0.22f, R * 0.12f}, R * 0.1f), darken(x.body, 0.15f), 0.8f);
    }
  }
  // Leafy arms.
  if (x.stage >= 4) {
    part(x, leaf(C + V2{-R * 0.8f, -R * 0.15f}, C + V2{-R * 1.35f, -R * 0.45f}, R * 0.26f), lighten(leafc, 0.1f));
    part(x, leaf(C + V2{R * 0.8f, -R * 0.15f}, C + V2{R * 1.35f, -R * 0.45f}, R * 0.26f), lighten(leafc, 0.1f));
  }
  face(x, C + V2{0, R * 0.1f}, 1, x.level % 5 == 1 ? Sleepy : Round, hex(0x6b4a2a));
  // Flowers on the head: petals in one shape with a thin outline, so they stay bright.
  auto flower = [&](V2 f, float size, Col petal) {
    std::vector<Sdf> petals;
    for (int i = 0; i < 5; ++i)
      petals.push_back(circle(f + polar(kPi / 2 + i * 2 * kPi / 5, size * 0.17f), size * 0.13f));
    Look l = look(petal, 0.4f);
    l.outline_width = 0.03f;
    draw_part(x.c, unite(petals), l);
    l.base = hex(0xffd84a);
    l.gloss = 0.7f;
    draw_part(x.c, circle(f, size * 0.09f), l);
  };
  if (x.stage >= 3) flower(C + V2{R * 0.45f, R * 0.84f}, R, x.accent);
  if (x.stage >= 7) flower(C + V2{-R * 0.55f, R * 0.76f}, R * 0.8f, lighten(x.accent, 0.35f));
  if (x.stage >= 8) sparkle(x.c, C + V2{R * 1.2f, R * 1.0f}, R * 0.2f, {1, 1, 0.85f, 1});
}

void templars(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  const Col steel = mix(hex(0xc8d0e0), x.body, 0.35f);
  Look ml = look(steel, 0.8f);
  ml.metal = true;
  if (x.stage >= 5) aura(x, hex(0xfff4c0));
  // Wings behind from the second half of the race.
  if (x.stage >= 4) {
    part(x, feather_wing(C + V2{-R * 0.5f, R * 0.2f}, -1, R * 1.0f, 5), hex(0xf8f6ff), 0.3f);
    part(x, feather_wing(C + V2{R * 0.5f, R * 0.2f}, 1, R * 1.0f, 5), hex(0xf8f6ff), 0.3f);
  }
  halo(x, C + V2{0, R * 1.22f}, R * 0.55f);
  ground_shadow(x);
  part(x, box(C + V2{-R * 0.45f, -R * 0.88f}, {R * 0.27f, R * 0.14f}, R * 0.1f), darken(steel, 0.3f), 0.8f);
  part(x, box(C + V2{R * 0.45f, -R * 0.88f}, {R * 0.27f, R * 0.14f}, R * 0.1f), darken(steel, 0.3f), 0.8f);
  // Plume.
  if (x.stage >= 1) {
    part(x, curve(C + V2{0, R * 0.85f}, C + V2{R * 0.1f, R * 1.25f}, C + V2{-R * 0.45f, R * 1.1f}, R * 0.16f, 0.3f),
         x.accent, 0.3f);
  }
  Sdf body = box(C, {R * 0.92f, R * 0.9f}, R * 0.55f);
  draw_part(x.c, body, ml);
  // Tabard in the level's colour over the lower half.
  inside(x, body, box(C + V2{0, -R * 0.55f}, {R * 0.6f, R * 0.5f}, R * 0.15f), x.accent);
  inside(x, body, capsule(C + V2{-R * 1, -R * 0.08f}, C + V2{R * 1, -R * 0.08f}, R * 0.06f), gold());
  // Face window in the helmet.
  Sdf window = box(C + V2{0, R * 0.25f}, {R * 0.62f, R * 0.32f}, R * 0.28f);
  x.c.fill(grow(window, 0.02f), kInk);
  x.c.fill(window, hex(0xffe1c4));
  face(x, C + V2{0, R * 0.2f}, 0.85f, x.level % 3 == 1 ? Happy : Round, hex(0x3a6ad8));
  // Shoulder pauldrons from level 20.
  if (x.stage >= 3) {
    part(x, ellipse(C + V2{-R * 0.95f, -R * 0.05f}, {R * 0.3f, R * 0.22f}), gold(), 0.9f);
    part(x, ellipse(C + V2{R * 0.95f, -R * 0.05f}, {R * 0.3f, R * 0.22f}), gold(), 0.9f);
  }
  // Emblem on the chest.
  part(x, star(C + V2{0, -R * 0.45f}, 5, R * 0.17f, R * 0.075f), gold(), 0.9f);
  if (x.stage >= 7) crown(x, C + V2{0, R * 0.86f}, R * 0.28f, hex(0x5ad0ff));
  if (x.stage >= 6) {
    sparkle(x.c, C + V2{-R * 1.2f, R * 1.1f}, R * 0.2f, {1, 1, 0.85f, 1});
    sparkle(x.c, C + V2{R * 1.25f, R * 0.7f}, R * 0.15f, {1, 1, 0.85f, 1});
  }
}

void bugs(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  if (x.stage >= 8) aura(x, hsl(60, 0.9f, 0.75f));
  // Translucent wings.
  if (x.stage >= 6) {
    Col wing = {0.85f, 0.95f, 1, 0.7f};
    part(x, turned(ellipse(C + V2{-R * 0.9f, R * 0.6f}, {R * 0.55f, R * 0.28f}), C + V2{-R * 0.9f, R * 0.6f}, 0.6f),
         wing, 0.8f);
    part(x, turned(ellipse(C + V2{R * 0.9f, R * 0.6f}, {R * 0.55f, R * 0.28f}), C + V2{R * 0.9f, R * 0.6f}, -0.6f),
         wing, 0.8f);
  }
  ground_shadow(x, 1.2f);
  // Legs.
  if (x.stage >= 1) {
    for (int i = 0; i < 2; ++i) {
      float y = -R * (0.35f + 0.4f * i);
      Col leg = darken(x.body, 0.55f);
      part(x,
           curve(C + V2{-R * 0.8f, y}, C + V2{-R * 1.2f, y + R * 0.05f}, C + V2{-R * 1.25f, y - R * 0.25f}, R * 0.055f,
                 0.7f),
           leg);
      part(x,
           curve(C + V2{R * 0.8f, y}, C + V2{R * 1.2f, y + R * 0.05f}, C + V2{R * 1.25f, y - R * 0.25f}, R * 0.055f,
                 0.7f),
           leg);
    }
  }
  // Antennae.
  {
    float l = x.stage >= 3 ? 0.75f : 0.5f;
    for (int s = -1; s <= 1; s += 2) {
      V2 a = C + V2{s * R * 0.3f, R * 0.8f}, b = C + V2{s * R * 0.75f, R * (0.85f + l)};
      part(x, curve(a, C + V2{s * R * 0.2f, R * (1.0f + l * 0.5f)}, b, 0.016f), kInk);
      part(x, circle(b, R * 0.11f), x.accent, 0.7f);
    }
  }
  Sdf body = blend(ellipse(C + V2{0, -R * 0.02f}, {R * 0.98f, R * 0.92f}),
                   ellipse(C - V2{0, R * 0.45f}, {R * 1.02f, R * 0.45f}), R * 0.2f);
  // Rhino horn.
  if (x.stage >= 4)
    body = blend(body, tapered(C + V2{0, R * 0.75f}, C + V2{R * 0.15f, R * 1.28f}, R * 0.18f, R * 0.04f), R * 0.08f);
  part(x, body, lighten(x.body, 0.2f), 0.5f);
  // The shell over the upper body, split in two.
  Sdf shell_s = inter(body, half_plane(C + V2{0, -R * 0.05f}, {0, -1}));
  shell_s = inter(shell_s, grow(body, -0.02f));
  x.c.fill(grow(cut(body, half_plane(C + V2{0, -R * 0.05f}, {0, -1})), 0.0f), kInk, 0);
  Sdf lower_edge = capsule(C + V2{-R * 1.0f, -R * 0.05f}, C + V2{R * 1.0f, -R * 0.05f}, 0.022f);
  x.c.fill(inter(body, lower_edge), kInk);
  x.c.fill(shell_s, shaded(body, look(x.body, 0.9f)));
  x.c.fill(inter(shell_s, capsule(C + V2{0, -R * 0.05f}, C + V2{0, R * 1.2f}, 0.018f)), kInk);
  if (x.stage >= 2) {
    int spots = 2 + x.stage / 2;
    for (int i = 0; i < spots; ++i) {
      float side = i % 2 ? 1 : -1;
      V2 p = C + V2{side * R * (0.35f + 0.2f * ((i / 2) % 2)), R * (0.25f + 0.22f * (i / 2))};
      inside(x, shell_s, circle(p, R * 0.11f), darken(x.body, 0.55f), 0.9f);
    }
  }
  // The face on the belly below the shell.
  face(x, C + V2{0, -R * 0.35f}, 0.8f, x.level % 4 == 2 ? Happy : Round, hex(0x3a2a1a));
  if (x.stage >= 7) crown(x, C + V2{-R * 0.25f, R * 0.88f}, R * 0.24f, hex(0x5affb0));
  if (x.stage >= 8) sparkle(x.c, C + V2{R * 1.25f, R * 1.0f}, R * 0.2f, {1, 1, 0.85f, 1});
}

void merfolk(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  const Col finc = x.accent;
  if (x.stage >= 8) aura(x, hsl(190, 0.9f, 0.8f));
  // Tail fin behind, curling up at the side.
  part(x,
       curve(C + V2{R * 0.5f, -R * 0.55f}, C + V2{R * 1.3f, -R * 0.75f}, C + V2{R * 1.25f, -R * 0.1f}, R * 0.2f, 0.45f),
       x.body);
  {
    V2 t = C + V2{R * 1.25f, -R * 0.05f};
    part(x, unite(leaf(t, t + V2{-R * 0.25f, R * 0.5f}, R * 0.25f), leaf(t, t + V2{R * 0.3f, R * 0.42f}, R * 0.25f)),
         finc);
  }
  ground_shadow(x);
  // Side fins.
  float fl = x.stage >= 3 ? 0.7f : 0.45f;
  part(x, fin(C + V2{-R * 0.85f, R * 0.15f}, C + V2{-R * (0.85f + fl), R * 0.55f}, R * 0.35f), finc);
  part(x, fin(C + V2{R * 0.85f, R * 0.15f}, C + V2{R * (0.85f + fl), R * 0.55f}, R * 0.35f), finc);
  // Crest fin.
  if (x.stage >= 2) {
    Sdf crest = polygon({C + V2{-R * 0.35f, R * 0.8f}, C + V2{-R * 0.15f, R * 1.3f}, C + V2{R * 0.05f, R * 1.05f},
                         C + V2{R * 0.25f, R * 1.3f}, C + V2{R * 0.4f, R * 0.78f}});
    part(x, grow(crest, 0.01f), finc);
  }
  Sdf body = blend(ellipse(C + V2{0, R * 0.02f}, {R * 0.95f, R * 0.93f}),
                   ellipse(C - V2{0, R * 0.48f}, {R * 1.0f, R * 0.45f}), R * 0.2f);
  part(x, body, x.body, 0.7f);
  // Scales on the lower body.
  if (x.stage >= 1) {
    int rows = 2 + x.stage / 3;
    for (int r = 0; r < rows; ++r)
      for (int i = -3; i <= 3; ++i) {
        V2 p = C + V2{(i + (r % 2) * 0.5f) * R * 0.3f, -R * (0.25f + r * 0.2f)};
        inside(x, body, arc(p, R * 0.14f, kPi * 1.1f, kPi * 1.9f, 0.01f), darken(x.body, 0.3f), 0.7f);
      }
  }
  inside(x, body, ellipse(C + V2{0, -R * 0.55f}, {R * 0.45f, R * 0.3f}), lighten(x.body, 0.45f), 0.6f);
  face(x, C + V2{0, R * 0.15f}, 1, x.level % 4 == 3 ? Happy : Round, hex(0x1f6ad0));
  // Pearl tiara / crown.
  if (x.stage >= 5) {
    for (int i = -2; i <= 2; ++i)
      part(x, circle(C + V2{i * R * 0.16f, R * (0.86f + 0.05f * (2 - std::abs(i)))}, R * 0.07f), hex(0xfff6fa), 0.9f);
  }
  if (x.stage >= 7) crown(x, C + V2{0, R * 0.95f}, R * 0.25f, hex(0xff6fb0));
  // Bubbles.
  if (x.stage >= 4) {
    for (int i = 0; i < 3; ++i) {
      V2 p = C + V2{-R * 1.1f + i * R * 0.12f, R * (0.7f + i * 0.28f)};
      float r = R * (0.06f + i * 0.03f);
      x.c.fill(shell(circle(p, r), 0.01f), {1, 1, 1, 0.9f});
      x.c.fill(circle(p + V2{-r * 0.35f, r * 0.35f}, r * 0.25f), {1, 1, 1, 0.9f});
    }
  }
}

void dragons(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  if (x.stage >= 8) aura(x, hsl(30, 0.9f, 0.7f));
  // Wings behind.
  float span = x.stage >= 4 ? 1.05f : 0.7f;
  part(x, bat_wing(C + V2{-R * 0.5f, R * 0.25f}, -1, R * span), darken(x.accent, 0.1f), 0.3f);
  part(x, bat_wing(C + V2{R * 0.5f, R * 0.25f}, 1, R * span), darken(x.accent, 0.1f), 0.3f);
  // Tail with a spade tip.
  part(x,
       curve(C + V2{R * 0.6f, -R * 0.6f}, C + V2{R * 1.35f, -R * 0.85f}, C + V2{R * 1.3f, -R * 0.2f}, R * 0.16f, 0.4f),
       x.body);
  part(x,
       polygon({C + V2{R * 1.3f, -R * 0.3f}, C + V2{R * 1.5f, -R * 0.1f}, C + V2{R * 1.3f, R * 0.15f},
                C + V2{R * 1.12f, -R * 0.1f}}),
       x.accent);
  ground_shadow(x);
  part(x, ellipse(C + V2{-R * 0.48f, -R * 0.88f}, {R * 0.28f, R * 0.15f}), darken(x.body, 0.15f));
  part(x, ellipse(C + V2{R * 0.48f, -R * 0.88f}, {R * 0.28f, R * 0.15f}), darken(x.body, 0.15f));
  // Spines along the head.
  if (x.stage >= 3) {
    for (int i = -1; i <= 1; ++i) {
      V2 b = C + polar(kPi / 2 + i * 0.45f, R * 0.85f);
      V2 d = norm(b - C);
      part(x, tapered(b, b + d * (R * 0.3f), R * 0.1f, R * 0.02f), x.accent);
    }
  }
  // Horns.
  Col horn = hex(0xfff0d6);
  float hl = x.stage >= 6 ? 1.45f : 1.15f;
  part(x,
       curve(C + V2{-R * 0.5f, R * 0.62f}, C + V2{-R * 0.65f, R * 1.0f}, C + V2{-R * 0.85f, R * hl}, R * 0.12f, 0.2f),
       horn);
  part(x, curve(C + V2{R * 0.5f, R * 0.62f}, C + V2{R * 0.65f, R * 1.0f}, C + V2{R * 0.85f, R * hl}, R * 0.12f, 0.2f),
       horn);
  Sdf body = blend(ellipse(C + V2{0, R * 0.02f}, {R * 0.95f, R * 0.9f}),
                   ellipse(C - V2{0, R * 0.45f}, {R * 1.03f, R * 0.48f}), R * 0.2f);
  part(x, body, x.body, 0.55f);
  // Belly plates.
  Sdf belly = ellipse(C + V2{0, -R * 0.45f}, {R * 0.55f, R * 0.45f});
  inside(x, body, belly, hex(0xffe6a8));
  if (x.stage >= 2) {
    for (int i = 0; i < 3; ++i)
      inside(x, inter(body, belly),
             capsule(C + V2{-R * 0.6f, -R * (0.3f + i * 0.22f)}, C + V2{R * 0.6f, -R * (0.3f + i * 0.22f)}, 0.008f),
             hex(0xc89a50));
  }
  face(x, C + V2{0, R * 0.12f}, 1, x.level % 4 == 1 ? Happy : Round, hex(0xd89a10));
  // Nostrils.
  x.c.fill(circle(C + V2{-R * 0.08f, -R * 0.02f}, R * 0.025f), kInk);
  x.c.fill(circle(C + V2{R * 0.08f, -R * 0.02f}, R * 0.025f), kInk);
  if (x.stage >= 5) {
    // A little puff of flame.
    V2 f = C + V2{-R * 1.05f, -R * 0.15f};
    x.c.glow(circle(f, R * 0.12f), hex(0xff8a20), R * 0.1f, 0.7f);
    part(x, leaf(f + V2{R * 0.15f, 0}, f - V2{R * 0.25f, -R * 0.05f}, R * 0.22f), hex(0xffb030), 0.6f);
    x.c.fill(leaf(f + V2{R * 0.1f, 0}, f - V2{R * 0.12f, -R * 0.03f}, R * 0.1f), hex(0xfff0a0));
  }
  if (x.stage >= 7) crown(x, C + V2{0, R * 0.86f}, R * 0.26f, hex(0x5ad0ff));
  if (x.stage >= 8) sparkle(x.c, C + V2{-R * 1.25f, R * 1.05f}, R * 0.2f, {1, 1, 0.85f, 1});
}

void avians(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  if (x.stage >= 8) aura(x, hsl(50, 0.9f, 0.8f));
  // Tail feathers behind.
  if (x.stage >= 2) {
    int n = x.stage >= 5 ? 5 : 3;
    for (int i = 0; i < n; ++i) {
      float a = mixf(-0.05f, 0.95f, n == 1 ? 0.5f : static_cast<float>(i) / (n - 1));
      V2 root = C + V2{R * 0.7f, -R * 0.35f};
      V2 tip = root + polar(a, R * (x.stage >= 5 ? 0.78f : 0.62f));
      part(x, leaf(root, tip, R * 0.26f), i % 2 ? x.accent : lighten(x.accent, 0.25f), 0.3f);
    }
  }
  ground_shadow(x);
  // Feet.
  for (int s = -1; s <= 1; s += 2) {
    V2 f = C + V2{s * R * 0.35f, -R * 0.9f};
    part(x,
         unite({capsule(f, f + V2{-R * 0.12f, -R * 0.05f}, 0.018f), capsule(f, f + V2{R * 0.12f, -R * 0.05f}, 0.018f),
                capsule(f, f + V2{0, R * 0.12f}, 0.02f)}),
         hex(0xffa030));
  }
  // Head tuft.
  if (x.stage >= 1) {
    int n = 2 + std::min(x.stage, 6) / 2;
    for (int i = 0; i < n; ++i) {
      float a = kPi / 2 + (i - (n - 1) * 0.5f) * 0.35f;
      V2 root = C + polar(a, R * 0.8f);
      part(x, leaf(root, root + polar(a + 0.25f, R * (0.35f + 0.05f * (i % 2))), R * 0.14f), x.accent, 0.3f);
    }
  }
  Sdf body = blend(ellipse(C + V2{0, R * 0.02f}, {R * 0.98f, R * 0.95f}),
                   ellipse(C - V2{0, R * 0.45f}, {R * 1.0f, R * 0.48f}), R * 0.2f);
  part(x, body, x.body, 0.5f);
  inside(x, body, ellipse(C + V2{0, -R * 0.45f}, {R * 0.62f, R * 0.5f}), lighten(x.body, 0.55f));
  // Chest feather scallops.
  if (x.stage >= 3) {
    for (int r = 0; r < 2; ++r)
      for (int i = -1; i <= 1; ++i) {
        V2 p = C + V2{(i + (r % 2) * 0.5f - 0.25f) * R * 0.3f, -R * (0.4f + r * 0.2f)};
        inside(x, body, arc(p, R * 0.12f, kPi * 1.1f, kPi * 1.9f, 0.009f), darken(lighten(x.body, 0.55f), 0.25f), 0.8f);
      }
  }
  // Wings at the sides.
  float wr = x.stage >= 4 ? 0.55f : 0.42f;
  part(x, turned(ellipse(C + V2{-R * 0.92f, -R * 0.05f}, {R * 0.25f, R * wr}), C + V2{-R * 0.92f, -R * 0.05f}, -0.35f),
       darken(x.body, 0.12f), 0.3f);
  part(x, turned(ellipse(C + V2{R * 0.92f, -R * 0.05f}, {R * 0.25f, R * wr}), C + V2{R * 0.92f, -R * 0.05f}, 0.35f),
       darken(x.body, 0.12f), 0.3f);
  // Eyes and beak.
  eyes(x, C + V2{0, R * 0.25f}, R * 0.33f, 1, x.level % 5 == 2 ? Happy : Round, hex(0x2a3a6a));
  cheeks(x, C + V2{0, R * 0.02f}, R * 0.58f, 1);
  Sdf beak = polygon({C + V2{-R * 0.18f, R * 0.05f}, C + V2{R * 0.18f, R * 0.05f}, C + V2{0, -R * 0.22f}});
  part(x, grow(beak, 0.015f), hex(0xffa62b), 0.7f);
  x.c.fill(capsule(C + V2{-R * 0.12f, -R * 0.02f}, C + V2{R * 0.12f, -R * 0.02f}, 0.008f), darken(hex(0xffa62b), 0.5f));
  if (x.stage >= 6) crown(x, C + V2{0, R * 0.9f}, R * 0.24f, hex(0xff4f7b));
  if (x.stage >= 8) sparkle(x.c, C + V2{-R * 1.2f, R * 0.95f}, R * 0.2f, {1, 1, 0.85f, 1});
}

}  // namespace

Canvas draw_creature(int race, int level) {
  const RaceArt& info = creature_races()[race];
  // Drawn a little inside the frame, so wings, tails and glows never touch its edge.
  Canvas canvas(kCreatureSize, kCreatureSize, kCreatureSize / 2.f * 0.92f);
  const float lv = static_cast<float>(level) / info.max_level;
  const Palette& pal = kPalettes[race];
  const int sub = level % 5;
  const int tier = level * 5 / (info.max_level + 1);
  // Later tiers are richer: more saturated and a touch deeper.
  float s = std::min(1.f, pal.sat + tier * 0.06f);
  float l = pal.light - tier * 0.025f;
  Col body = hsl(pal.hue[sub] + tier * 6, s, l);
  Col accent = hsl(pal.hue[(sub + 2) % 5] + 20, std::min(1.f, s + 0.15f), std::min(0.7f, l + 0.06f));
  if (race == Biomass) {
    // Flowers stand out from the leaves.
    static const float kFlowers[] = {330, 50, 280, 8, 200};
    accent = hsl(kFlowers[sub], 0.85f, 0.66f);
  }
  Ctx x{canvas,
        race,
        level,
        lv,
        // Races that only begin late (evolved forms) run through their features over their own levels.
        std::min(8, static_cast<int>(static_cast<float>(level - info.first_level) /
                                         std::max(1, info.max_level - info.first_level) * 8 +
                                     0.001f)),
        sub,
        {0, 0},
        // The first levels are already a good size on the board; the database's scale grows them too.
        0.46f + 0.18f * lv,
        body,
        accent,
        lighten(body, 0.5f),
        Rng(static_cast<std::uint64_t>(race * 100 + level))};
  x.C = {0, kFeet + x.R * 0.95f};
  switch (race) {
    case Simple:
      simple(x);
      break;
    case Hybrids:
      hybrids(x);
      break;
    case Robots:
      robots(x);
      break;
    case Chaos:
      chaos(x);
      break;
    case Biomass:
      biomass(x);
      break;
    case Templars:
      templars(x);
      break;
    case Bugs:
      bugs(x);
      break;
    case Merfolk:
      merfolk(x);
      break;
    case Dragons:
      dragons(x);
      break;
    case Avians:
      avians(x);
      break;
    default:
      break;
  }
  return canvas;
}

}  // namespace art
