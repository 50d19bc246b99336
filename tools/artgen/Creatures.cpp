/*
 * Paints one creature picture for a race and level, built entirely from distance-function shapes.
 * The level becomes an index within its race, and plain arithmetic on that index picks the body
 * kind, hue, head, side and back from fixed tables. The body is shaped first, evened out in area
 * and stood on the ground, then stored in a context that the drawing helpers share. Those helpers
 * find their attachment points by searching for the body's outline, so the body has to be final
 * before any of them runs. Layers are painted back to front, so the call order in draw_creature
 * decides what hides what.
 */
#include "tools/artgen/Creatures.h"

#include <algorithm>
#include <array>

namespace art {

using namespace sdf;

// A race's number is its row here. The same number indexes the recipes and is compared with the
// Race enumerators, so a race must keep the same position in all three. The table is built on the
// first call and the returned reference stays good until the program ends.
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

// A player tells two creatures apart by outline first, colour second. Each level of a race takes one of six
// body kinds (neighbours never share one), a head, side and back feature from the race's lists (they turn over
// at different paces, so no two levels repeat the set) and one of six hues (so levels closer than six apart
// never share one).
enum BodyKind { Round, TallEgg, WideLoaf, Pear, Onion, Acorn, kKinds };
// Looked up with index % 6, just as the hues are, so within a race a kind always comes with the
// same hue. Levels six apart share both and are told apart by their features. The wrap from Pear
// back to Round also keeps neighbours different.
constexpr BodyKind kKindOrder[6] = {Round, WideLoaf, TallEgg, Onion, Acorn, Pear};

enum Head {
  EarsRound,
  EarsCat,
  EarsLong,
  HornsNub,
  HornsCurved,
  HornSingle,
  HornsRam,
  Antenna1,
  Antenna2,
  Sprout,
  Tuft,
  CrestFin,
  Spikes,
  Plume,
  Flower,
  Leaves,
  BugAntennae,
  Dish,
  Propeller,
  Frill,
  EarTufts,
  HelmCrest,
  Mushroom,
};
enum Side { NoSide, ArmsWave, ArmsUp, Claws, Fins, Legs, SideWings, Pauldrons, Bolts, LeafArms, SideSpikes, Feelers };
enum Back {
  NoBack,
  TailCurl,
  TailSpade,
  TailFish,
  TailFeathers,
  WingsBat,
  WingsFeather,
  WingsInsect,
  WingsLeaf,
  Jets,
  WingsFin,
  TailLeaf,
};

// The three feature lists may differ in length between races but must not be empty: draw_creature
// takes a remainder by the size of two of them and subtracts one from the size of the third.
struct Recipe {
  // Degrees on the colour wheel, one for each value of index % 6. The accent colour is taken from
  // the opposite side of the wheel.
  std::array<float, 6> hues;
  float sat;
  float light;
  float square;  // 0 a soft round body, up to 0.5 a rounded box (robots, templars)
  // Moves one entry per level plus one extra every six levels: index 5 takes entry 5, index 6
  // takes (6 + 1) % 6 = 1. With six entries, a level therefore never has the head of the level six
  // before it, which shares its body kind and hue.
  std::vector<Head> heads;
  // Moves on every second level, so indexes 0 and 1 share an entry; a list of four starts again at
  // index 8.
  std::vector<Side> sides;
  std::vector<Back> backs;  // by thirds of the first levels, the last one from then on
};

// The race is used as an index without a range check, so it must be a valid Race value.
const Recipe& recipe(int race) {
  static const std::vector<Recipe> recipes = {
      // Simple: candy blobs.
      {{125, 205, 330, 50, 270, 15},
       0.62f,
       0.60f,
       0,
       {Sprout, EarsRound, Antenna1, EarsCat, Tuft, EarsLong},
       {NoSide, ArmsWave, ArmsUp, Feelers},
       {NoBack, NoBack, TailCurl, TailLeaf, WingsFeather, WingsBat}},
      // Hybrids: horns and fins.
      {{172, 268, 20, 305, 95, 215},
       0.55f,
       0.55f,
       0,
       {HornsNub, CrestFin, HornsCurved, EarsCat, HornSingle, Spikes},
       {Fins, ArmsWave, SideSpikes, Claws},
       {NoBack, TailCurl, WingsFin, WingsBat, WingsBat, WingsFeather}},
      // Robots: painted metal boxes.
      {{200, 10, 125, 50, 270, 310},
       0.50f,
       0.55f,
       0.42f,
       {Antenna1, Dish, Antenna2, Propeller, HelmCrest, EarsCat},
       {Bolts, Claws, ArmsUp, Pauldrons, ArmsWave},
       {NoBack, NoBack, Jets, Jets, WingsFin, WingsFeather}},
      // Chaos: dark and spiky.
      {{270, 340, 210, 25, 160, 90},
       0.65f,
       0.42f,
       0,
       {Spikes, HornsCurved, HornsRam, EarsCat, HornSingle, Frill},
       {Claws, SideSpikes, ArmsUp, NoSide},
       {NoBack, TailSpade, WingsBat, WingsFin, WingsBat}},
      // Biomass: leafy.
      {{100, 55, 150, 25, 190, 330},
       0.55f,
       0.50f,
       0,
       {Leaves, Flower, Mushroom, Sprout, Tuft, EarsLong},
       {LeafArms, NoSide, Feelers, ArmsWave},
       {NoBack, TailLeaf, WingsLeaf, WingsLeaf, WingsFeather}},
      // Templars: armoured, with a halo.
      {{45, 190, 0, 130, 280, 330},
       0.50f,
       0.58f,
       0.30f,
       {Plume, HelmCrest, HornsNub, EarsLong, HornSingle, Spikes},
       {Pauldrons, ArmsUp, NoSide, Claws},
       {NoBack, WingsFeather, WingsFeather}},
      // Bugs: beetles.
      {{100, 28, 355, 205, 55, 280},
       0.65f,
       0.52f,
       0,
       {BugAntennae, HornSingle, EarTufts, HornsNub, Antenna2, Spikes},
       {Legs, Claws, Legs, Feelers},
       {NoBack, NoBack, WingsInsect, WingsInsect, WingsInsect}},
      // Merfolk: fish folk.
      {{185, 250, 150, 10, 290, 50},
       0.60f,
       0.56f,
       0,
       {CrestFin, Frill, Tuft, HornsNub, EarsCat, Antenna1},
       {Fins, ArmsWave, Fins, SideSpikes},
       {TailFish, TailFish, TailCurl, WingsFin, WingsFin}},
      // Dragons.
      {{2, 130, 272, 30, 205, 60},
       0.62f,
       0.50f,
       0,
       {HornsCurved, Spikes, Frill, HornSingle, EarsCat, HornsRam},
       {Claws, ArmsUp, SideSpikes, ArmsWave},
       {TailSpade, TailSpade, WingsBat, WingsBat, WingsBat}},
      // Avians: round birds.
      {{48, 200, 8, 320, 140, 260},
       0.68f,
       0.60f,
       0,
       {Tuft, EarTufts, Plume, CrestFin, Flower, Spikes},
       {SideWings, ArmsWave, NoSide, ArmsUp},
       {TailFeathers, NoBack, WingsFeather, TailFeathers, WingsFeather}},
  };
  return recipes[race];
}

// Everything the drawing helpers need for one picture. draw_creature fills it by position, so the
// order of the fields must match that initialiser. It refers to the canvas instead of owning it
// and must not outlive it.
struct Ctx {
  Canvas& c;
  int race;
  int level;
  int index;  // 0 for the race's first level
  float lv;   // 0 smallest .. 1 largest of the race
  int tier;   // one step every six levels
  bool glows;
  V2 C;     // body centre
  float R;  // body radius of a round body of the same area
  // Negative inside the outline and positive outside, in canvas units. edge, half_width and face
  // all rely on that sign.
  Sdf body;
  Col col, accent, belly;
  Head head;
  Side side;
  Back back;

  // Where the body's outline crosses the ray from its centre at `deg` degrees (0 right, 90 up).
  V2 edge(float deg, float out = 0) const {
    // Halves the interval from the centre to 3R, keeping lo inside the body and hi outside. This
    // needs the centre to lie inside and the ray to cross the outline once. After 26 halvings the
    // error is 3R / 2^26, far below a pixel. A positive `out` moves the point beyond the outline;
    // a negative one sinks it into the body, which is how features get a hidden root.
    const V2 d = polar(deg * kPi / 180, 1);
    float lo = 0, hi = R * 3;
    for (int k = 0; k < 26; ++k) {
      float m = (lo + hi) / 2;
      (body(C + d * m) < 0 ? lo : hi) = m;
    }
    return C + d * (lo + out);
  }
  float half_width(float y) const {
    // The same search, made sideways from the centre line at height y. Only the right half is
    // measured, as the bodies are symmetric. Where the centre line is already outside the body at
    // that height, no sample is inside and the result stays 0.
    float lo = 0, hi = R * 3;
    for (int k = 0; k < 26; ++k) {
      float m = (lo + hi) / 2;
      (body({C.x + m, y}) < 0 ? lo : hi) = m;
    }
    return lo;
  }
};

constexpr float kFeet = -0.86f;
constexpr float kOw = 0.045f;
// The canvas scale leaves about 1 / 0.92 = 1.087 units from the centre to the frame's edge, so a
// tip held at 1.02 still has roughly 0.067 for its outline and thickness.
constexpr float kReach = 1.02f;  // nothing goes further from the centre line than this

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
  // The pattern is cut to the body by the intersection, so callers may draw past the outline
  // freely. Shading is computed from the body and not from the pattern, otherwise a spot would
  // look like a separate bump.
  Look l = look(col, 0.3f);
  l.shade = 0.55f;
  x.c.fill(inter(body, pattern), shaded(body, l), alpha);
}

// Keeps a tip inside the picture: pulls it back toward its root.
V2 fit(V2 root, V2 tip) {
  // The factor k shortens the root-to-tip line without changing its direction. With the root at x
  // = 0.8 and the tip at x = 1.2, k is (1.02 - 0.8) / 0.4 = 0.55 and the tip lands on 1.02. The
  // sides and the top are checked and the smaller factor wins; the bottom is not checked. The 1e-3
  // keeps the division away from zero.
  float k = 1;
  if (std::fabs(tip.x) > kReach) k = std::min(k, (kReach - std::fabs(root.x)) / std::max(1e-3f, std::fabs(tip.x - root.x)));
  if (tip.y > kReach) k = std::min(k, (kReach - root.y) / std::max(1e-3f, tip.y - root.y));
  // Keeps at least a fifth of the length, so a feature rooted close to the limit does not vanish
  // or turn inside out when the room left is zero or negative. In that case the tip may still pass
  // kReach.
  k = std::max(k, 0.2f);
  return root + (tip - root) * k;
}

// Calls f for the left side first, then for the right. Callers multiply x offsets by the sign and
// mirror angles about 90 degrees: 90 - s * 42 gives 132 on the left and 48 on the right.
void both(const std::function<void(float)>& f) {
  f(-1);
  f(1);
}

void ground_shadow(Ctx& x) {
  // Measured 0.2R above the feet line because the body's bottom sits at 0.12R above it; at or
  // below that height half_width would return 0 and the shadow would have no width.
  float w = x.half_width(kFeet + x.R * 0.2f);
  x.c.soft(ellipse({x.C.x, kFeet + 0.01f}, {w * 1.1f, x.R * 0.2f}), hex(0x1a0f2a), 0.06f, 0.28f);
}

void sparkle(Canvas& c, V2 p, float r, Col col, float alpha = 1) {
  c.glow(circle(p, r * 0.12f), with_alpha(col, 1), r * 0.25f, 0.6f * alpha);
  c.fill(star(p, 4, r, r * 0.22f), col, alpha);
}

enum EyeKind { RoundEye, Happy, Glowing, Sleepy };

// k is the face scale worked out by face(), so eyes shrink with a narrow body. Happy and Glowing
// are complete drawings and return early; Sleepy is a round eye with a lid added at the end.
// look_dx shifts the pupil sideways, with positive values to the right.
void eye(Ctx& x, V2 e, float k, EyeKind kind, Col iris, float look_dx) {
  const float R = x.R * k;
  if (kind == Happy) {
    x.c.fill(arc(e, R * 0.13f, 0.25f, kPi - 0.25f, R * 0.045f), kInk);
    return;
  }
  if (kind == Glowing) {
    x.c.glow(ellipse(e, {R * 0.15f, R * 0.19f}), with_alpha(iris, 1), R * 0.12f, 0.9f);
    x.c.fill(ellipse(e, {R * 0.15f, R * 0.19f}), vgrad(lighten(iris, 0.8f), iris, e.y + R * 0.2f, e.y - R * 0.2f));
    x.c.fill(circle(e + V2{-R * 0.05f, R * 0.07f}, R * 0.05f), {1, 1, 1, 0.95f});
    return;
  }
  const V2 r{R * 0.2f, R * 0.25f};
  // The ink rim is a larger ellipse painted underneath, with a fixed width of 0.032, so it does
  // not get thinner on small creatures.
  x.c.fill(ellipse(e, r + V2{0.032f, 0.032f}), kInk);
  x.c.fill(ellipse(e, r), vgrad({1, 1, 1, 1}, hex(0xdfe4f4), e.y + r.y, e.y - r.y));
  V2 pc = e + V2{look_dx * R * 0.05f, -R * 0.03f};
  // Clipped to the white of the eye, because an iris moved by the glance could otherwise spill
  // over the rim.
  Sdf iris_s = inter(circle(pc, R * 0.175f), ellipse(e, r));
  x.c.fill(iris_s, vgrad(darken(iris, 0.7f), lighten(iris, 0.15f), pc.y + R * 0.15f, pc.y - R * 0.15f));
  x.c.fill(circle(pc, R * 0.095f), hex(0x160c22));
  x.c.fill(circle(pc + V2{-R * 0.055f, R * 0.065f}, R * 0.06f), {1, 1, 1, 1});
  x.c.fill(circle(pc + V2{R * 0.06f, -R * 0.06f}, R * 0.028f), {1, 1, 1, 0.9f});
  if (kind == Sleepy) {
    // The lid keeps the part of the eye above a line at a quarter of its half-height, which covers
    // (1 - 0.25) / 2 = 37.5% of the eye. It is painted in the body colour, over the finished iris,
    // and the ink line then marks its lower edge.
    Sdf lid = inter(ellipse(e, r + V2{0.01f, 0.01f}), half_plane(e + V2{0, r.y * 0.25f}, {0, -1}));
    x.c.fill(lid, shaded(lid, look(x.col, 0.2f)));
    x.c.fill(capsule(e + V2{-r.x, r.y * 0.25f}, e + V2{r.x, r.y * 0.25f}, 0.018f), kInk);
  }
}

enum MouthKind { Smile, Open, CatMouth, Fang, Grin };

void mouth(Ctx& x, V2 m, float k, MouthKind kind) {
  const float R = x.R * k;
  // The line width has a floor: below R of about 0.457 the proportional width would drop under
  // 0.016 and the mouth would fade on small bodies.
  const float w = std::max(R * 0.035f, 0.016f);
  switch (kind) {
    // The arc's centre lies 0.1R above m and its radius is 0.14R, so the lowest point of the smile
    // is 0.04R below m. The angles from 1.18 to 1.82 pi take only the bottom of the circle.
    case Smile:
      x.c.fill(arc(m + V2{0, R * 0.1f}, R * 0.14f, kPi * 1.18f, kPi * 1.82f, w), kInk);
      break;
    case Open: {
      Sdf hole = inter(circle(m + V2{0, R * 0.04f}, R * 0.13f), half_plane(m + V2{0, R * 0.04f}, {0, 1}));
      // The grown copy in ink goes first and the hole on top, which leaves an even rim of width w.
      // The tongue is then intersected with the hole so it cannot cross that rim.
      x.c.fill(grow(hole, w), kInk);
      x.c.fill(hole, hex(0x7a1f3d));
      x.c.fill(inter(hole, circle(m + V2{0, -R * 0.1f}, R * 0.08f)), hex(0xff7f9e));
      break;
    }
    case CatMouth:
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
  both([&](float s) {
    x.c.soft(ellipse(centre + V2{s * spacing, 0}, {x.R * 0.12f * k, x.R * 0.07f * k}), pink, 0.03f, 0.5f);
  });
}

Col gold() { return hex(0xffc83d); }
Col cream() { return hex(0xfff0d6); }

// `base` is the middle of the lower edge and w is half the width. The outer points lean out to
// 1.1w, so the crown is a little wider than 2w at the top.
void crown(Ctx& x, V2 base, float w, Col gem) {
  const float h = w * 0.75f;
  Sdf s = polygon({base + V2{-w, 0}, base + V2{-w * 1.1f, h}, base + V2{-w * 0.5f, h * 0.55f}, base + V2{0, h * 1.15f},
                   base + V2{w * 0.5f, h * 0.55f}, base + V2{w * 1.1f, h}, base + V2{w, 0}});
  part(x, blend(s, box(base + V2{0, h * 0.08f}, {w, h * 0.12f}, h * 0.06f), 0.01f), gold(), 0.9f);
  part(x, circle(base + V2{0, h * 0.38f}, w * 0.16f), gem, 0.9f);
}

void halo(Ctx& x, V2 c, float r) {
  Sdf ring = shell(ellipse(c, {r, r * 0.32f}), r * 0.08f);
  x.c.glow(ring, hex(0xfff2a8), r * 0.12f, 0.35f);
  part(x, ring, hex(0xffe066), 0.9f);
}

Sdf bat_wing(V2 root, float side, float span) {
  // Maps wing coordinates, where 1 is the full span, to the canvas and flips x by `side`. One list
  // of points thus serves both wings, and the farthest point lies exactly one span from the root
  // sideways.
  auto P = [&](float dx, float dy) { return root + V2{dx * side * span, dy * span}; };
  Sdf w = polygon({P(0, 0.05f), P(0.35f, 0.55f), P(0.75f, 0.7f), P(1.0f, 0.45f), P(0.85f, 0.1f), P(0.62f, 0.2f),
                   P(0.5f, -0.1f), P(0.3f, 0.05f), P(0.12f, -0.2f)});
  return blend(w, circle(P(0.75f, 0.68f), span * 0.04f), 0.02f);
}

Sdf feather_wing(V2 root, float side, float span, int feathers) {
  std::vector<Sdf> parts;
  for (int i = 0; i < feathers; ++i) {
    // t runs from 0 at the top feather to 1 at the lowest; the special case avoids dividing by
    // zero with a single feather. Angles go from 1.15 down to 0.05 radians, and the sine makes the
    // middle feathers longest: five feathers reach about 0.75, 0.93, 1, 0.93 and 0.75 of the span.
    float t = feathers == 1 ? 0.5f : static_cast<float>(i) / (feathers - 1);
    V2 dir = polar(mixf(1.15f, 0.05f, t), 1);
    dir.x *= side;
    parts.push_back(leaf(root, root + dir * (span * mixf(0.75f, 1.0f, std::sin(t * kPi))), span * 0.3f));
  }
  return unite(parts);
}

// The circle blended in at the root rounds off the leaf's pointed end, so the fin meets the body
// with some width.
Sdf fin(V2 root, V2 tip, float width) { return blend(leaf(root, tip, width), circle(root, width * 0.35f), 0.03f); }

// --- the body --------------------------------------------------------------------------------------

// x squeezed toward the centre line by `taper` at the top (and widened at the bottom): pears and acorns.
Sdf tapered_x(Sdf a, float taper, float height) {
  // With a taper of 0.22, k is 0.78 at the top and 1.22 at the bottom; dividing x by k narrows the
  // top and widens the bottom. A negative taper does the reverse. The taper must stay between -1
  // and 1, or k could reach zero. Multiplying by min(1, k) lowers the result where the shape is
  // squeezed, since the unscaled value would overstate the distance there.
  return [=](V2 p) {
    float k = 1 - taper * std::clamp(p.y / height, -1.f, 1.f);
    return a({p.x / k, p.y}) * std::min(1.f, k);
  };
}

// A body kind at unit size, centred on the origin, before its area is evened out.
Sdf unit_body(BodyKind kind, float square) {
  // For boxes the corner radius is 1.6 * square of the shorter half-size: 0.42 gives 0.672 of it
  // and 0.30 gives 0.48. At 0.5 it would be 0.8, still under the full half-size. Only this base
  // shape changes; the parts blended onto it stay soft.
  auto base = [square](V2 c, V2 r) -> Sdf {
    return square > 0 ? box(c, r, square * std::min(r.x, r.y) * 1.6f) : ellipse(c, r);
  };
  // Each kind must contain the origin, because the searches for the outline start there, and must
  // fit within 2.5 units of it, because area_of samples no farther.
  switch (kind) {
    case Round:
      return blend(base({0, 0.05f}, {0.98f, 0.92f}), ellipse({0, -0.42f}, {1.08f, 0.5f}), 0.25f);
    case TallEgg:
      return tapered_x(base({0, 0}, {0.78f, 1.25f}), 0.22f, 1.25f);
    case WideLoaf:
      return blend(base({0, 0}, {1.32f, 0.72f}), ellipse({0, -0.3f}, {1.38f, 0.42f}), 0.2f);
    case Pear:
      return blend(base({0, 0.5f}, {0.62f, 0.6f}), ellipse({0, -0.35f}, {1.08f, 0.7f}), 0.28f);
    case Onion:
      return blend(base({0, -0.1f}, {1.0f, 0.86f}), polygon({{-0.42f, 0.5f}, {0, 1.35f}, {0.42f, 0.5f}}), 0.22f);
    case Acorn:
      return tapered_x(blend(base({0, 0.15f}, {1.1f, 0.8f}), ellipse({0, -0.5f}, {0.6f, 0.5f}), 0.3f), -0.25f,
                       1.0f);
    default:
      return circle({0, 0}, 1);
  }
}

float area_of(const Sdf& s) {
  // Counts the cell centres that fall inside the shape on a 160 by 160 grid over a square of side
  // 5. Each cell stands for 25 / 25600 of area, so a circle of radius 1 gives about 3217 hits and
  // an area near 3.14. Every call costs 25600 evaluations of the shape.
  constexpr int kN = 160;
  int in = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i)
      if (s({-2.5f + 5.f * (i + 0.5f) / kN, -2.5f + 5.f * (j + 0.5f) / kN}) < 0) ++in;
  return 25.f * in / (kN * kN);
}

// --- features --------------------------------------------------------------------------------------

void draw_back(Ctx& x) {
  // Roots use a negative offset in edge(), so they start inside the outline. The body is painted
  // later and covers the joint.
  const float R = x.R;
  const Col wing = lighten(x.col, 0.35f);
  switch (x.back) {
    case NoBack:
      break;
    case TailCurl:
    case TailSpade:
    case TailFish:
    case TailLeaf: {
      // Out of the lower right, curling up beside the body.
      V2 a = x.edge(-35, -R * 0.2f);
      // The end point is fitted before anything is attached to it, so the spade, fish or leaf tip
      // follows the shortened tail. The control point lies low and to the right, which makes the
      // tail sweep outward before it rises.
      V2 b = fit(a, a + V2{R * 0.75f, R * 0.55f});
      V2 ctrl = a + V2{R * 0.75f, -R * 0.2f};
      part(x, curve(a, ctrl, b, R * 0.15f, 0.45f), x.col);
      if (x.back == TailSpade)
        part(x, polygon({b + V2{-R * 0.05f, -R * 0.12f}, b + V2{R * 0.18f, R * 0.05f}, b + V2{0, R * 0.3f},
                         b + V2{-R * 0.18f, R * 0.05f}}),
             x.accent);
      else if (x.back == TailFish)
        part(x, unite(leaf(b, b + V2{-R * 0.22f, R * 0.42f}, R * 0.24f), leaf(b, b + V2{R * 0.2f, R * 0.4f}, R * 0.24f)),
             lighten(x.col, 0.25f));
      else if (x.back == TailLeaf)
        part(x, leaf(b, b + V2{R * 0.05f, R * 0.45f}, R * 0.3f), hsl(110, 0.55f, 0.45f));
      else
        part(x, circle(b, R * 0.11f), lighten(x.col, 0.2f));
      break;
    }
    case TailFeathers:
      for (int i = 0; i < 4; ++i) {
        V2 root = x.edge(-25, -R * 0.25f);
        // The four feathers share one root and fan out from -0.1 to 1.0 radians. Later ones
        // overlap earlier ones, and the alternating shades keep them apart.
        V2 tip = fit(root, root + polar(mixf(-0.1f, 1.0f, i / 3.f), R * 0.75f));
        part(x, leaf(root, tip, R * 0.26f), i % 2 ? lighten(x.col, 0.2f) : darken(x.col, 0.1f), 0.3f);
      }
      break;
    case WingsBat:
    case WingsFeather:
    case WingsInsect:
    case WingsLeaf:
    case WingsFin: {
      const float span = R * (0.85f + 0.15f * x.lv);
      both([&](float s) {
        V2 root = x.edge(s > 0 ? 40 : 140, -R * 0.3f);
        // Wings are scaled as a whole instead of having their tips passed through fit, which would
        // distort them. With R = 0.62, lv = 1 and a root at x = 0.5, the wanted span is 0.62 but
        // the room is 0.52 / 0.95 = 0.547, so 0.547 is used. The floor of 0.45R keeps a wing
        // visible when there is little room.
        float room = (kReach - std::fabs(root.x)) / 0.95f;
        float sp = std::max(R * 0.45f, std::min(span, room));
        if (x.back == WingsBat)
          part(x, bat_wing(root, s, sp), darken(x.col, 0.15f), 0.3f);
        else if (x.back == WingsFeather)
          part(x, feather_wing(root, s, sp, 5), lighten(x.col, 0.55f), 0.3f);
        else if (x.back == WingsInsect)
          part(x,
               turned(ellipse(root + V2{s * sp * 0.5f, sp * 0.3f}, {sp * 0.55f, sp * 0.26f}), root, s * 0.45f),
               {0.85f, 0.95f, 1, 0.75f}, 0.8f);
        else if (x.back == WingsLeaf)
          part(x, leaf(root, root + V2{s * sp, sp * 0.7f}, sp * 0.55f), hsl(105, 0.5f, 0.42f));
        else
          part(x, fin(root, root + V2{s * sp, sp * 0.65f}, sp * 0.55f), wing);
      });
      break;
    }
    case Jets:
      both([&](float s) {
        V2 n = x.edge(s > 0 ? -50 : 230, -R * 0.1f);
        // The flame is painted before the nozzle so that the nozzle covers its upper end. The
        // angle 230 is the mirror of -50.
        x.c.glow(leaf(n, n + V2{s * R * 0.2f, -R * 0.55f}, R * 0.25f), hex(0xffa030), R * 0.1f, 0.8f);
        part(x, box(n, {R * 0.16f, R * 0.2f}, R * 0.08f), darken(x.col, 0.35f), 0.8f);
      });
      break;
  }
}

// Head features sit on the upper outline; those drawn before the body tuck in behind it.
void draw_head_behind(Ctx& x) {
  const float R = x.R;
  const V2 top = x.edge(90);
  switch (x.head) {
    case EarsRound:
      both([&](float s) { part(x, circle(x.edge(90 - s * 42, R * 0.05f), R * 0.27f), x.col); });
      break;
    case EarsCat:
      both([&](float s) {
        V2 b = x.edge(90 - s * 38, -R * 0.1f);
        // d points straight out from the body centre and n runs along the outline at right angles
        // to it. The ear is a triangle with its base along n, so it stands upright on the surface
        // whatever the body kind. The small blended circle softens the tip.
        V2 d = norm(b - x.C);
        V2 t = fit(b, b + d * (R * 0.55f) + V2{0, R * 0.1f});
        V2 n{-d.y, d.x};
        part(x, blend(polygon({b + n * (R * 0.28f), t, b - n * (R * 0.28f)}), circle(t, R * 0.04f), 0.03f), x.col);
      });
      break;
    case EarsLong:
      both([&](float s) {
        V2 b = x.edge(90 - s * 20, -R * 0.1f);
        V2 t = fit(b, b + V2{s * R * 0.35f, R * 0.85f});
        part(x, tapered(b, t, R * 0.16f, R * 0.12f), x.col);
      });
      break;
    case HornsNub:
      both([&](float s) {
        V2 b = x.edge(90 - s * 35, -R * 0.05f);
        part(x, tapered(b, fit(b, b + norm(b - x.C) * (R * 0.38f)), R * 0.14f, R * 0.05f), cream());
      });
      break;
    case HornsCurved:
      both([&](float s) {
        // The control point lies 0.5R outward while the tip is only 0.1R outward, so the horn bows
        // away from the head and comes back in.
        V2 b = x.edge(90 - s * 40, -R * 0.05f);
        V2 t = fit(b, b + V2{s * R * 0.1f, R * 0.62f});
        part(x, curve(b, b + V2{s * R * 0.5f, R * 0.3f}, t, R * 0.14f, 0.2f), cream());
      });
      break;
    case HornSingle: {
      V2 b = x.edge(90, -R * 0.1f);
      part(x, tapered(b, fit(b, b + V2{R * 0.12f, R * 0.6f}), R * 0.17f, R * 0.035f), cream());
      break;
    }
    case HornsRam:
      both([&](float s) {
        V2 b = x.edge(90 - s * 50, -R * 0.05f);
        part(x, arc(b + V2{s * R * 0.22f, 0}, R * 0.22f, s > 0 ? -kPi * 0.6f : kPi * -0.4f,
                    s > 0 ? kPi * 1.0f : kPi * 1.6f, R * 0.09f),
             cream());
      });
      break;
    case Antenna1:
    case Antenna2: {
      const int n = x.head == Antenna1 ? 1 : 2;
      for (int i = 0; i < n; ++i) {
        // A single antenna stands at the top; a pair stands at 118 and 62 degrees, 28 to either
        // side of it.
        float deg = n == 1 ? 90 : (i ? 62 : 118);
        V2 a = x.edge(deg, -R * 0.05f);
        V2 b = fit(a, a + norm(a - x.C) * (R * 0.5f) + V2{0, R * 0.1f});
        part(x, capsule(a, b, 0.018f), darken(x.col, 0.4f));
        x.c.glow(circle(b, R * 0.12f), x.accent, R * 0.08f, 0.6f);
        part(x, circle(b, R * 0.12f), x.accent, 0.9f);
      }
      break;
    }
    case Sprout:
      part(x, curve(top - V2{0, 0.03f}, top + V2{R * 0.05f, R * 0.2f}, top + V2{R * 0.02f, R * 0.34f}, 0.02f),
           hex(0x3f9a3a));
      part(x, leaf(top + V2{R * 0.02f, R * 0.32f}, top + V2{R * 0.38f, R * 0.52f}, R * 0.2f), hex(0x6fd25a));
      part(x, leaf(top + V2{R * 0.02f, R * 0.3f}, top + V2{-R * 0.32f, R * 0.48f}, R * 0.17f), hex(0x5cc24a));
      break;
    case Tuft:
      for (int i = 0; i < 3; ++i) {
        float deg = 90 + (i - 1) * 22;
        V2 root = x.edge(deg, -R * 0.08f);
        // All three tufts lean 12 degrees to the left of their own root direction. The comparison
        // counts as 1 for the middle tuft, making it 0.50R long against 0.42R for the others.
        part(x, leaf(root, fit(root, root + polar((deg + 12) * kPi / 180, R * (0.42f + 0.08f * (i == 1)))), R * 0.16f),
             darken(x.col, 0.15f), 0.3f);
      }
      break;
    case CrestFin: {
      // The fin spans the top from 125 to 55 degrees, with two fitted peaks and a lower notch
      // between them at 0.2R above the top.
      V2 a = x.edge(125, -R * 0.05f), b = x.edge(55, -R * 0.05f);
      part(x,
           grow(polygon({a, fit(a, a + V2{R * 0.15f, R * 0.45f}), top + V2{0, R * 0.2f}, fit(b, b + V2{-R * 0.1f, R * 0.5f}), b}),
                0.015f),
           lighten(x.col, 0.3f));
      break;
    }
    case Spikes:
      for (int i = 0; i < 5; ++i) {
        float deg = 90 + (i - 2) * 26;
        V2 b = x.edge(deg, -R * 0.1f);
        V2 d = norm(b - x.C);
        // Spikes shrink away from the middle one: 0.42R, then 0.34R, then 0.26R at the two ends,
        // which stand at 38 and 142 degrees.
        part(x, tapered(b, fit(b, b + d * (R * (0.42f - 0.08f * std::abs(i - 2)))), R * 0.14f, R * 0.025f),
             darken(x.col, 0.25f));
      }
      break;
    case Plume:
      part(x, curve(top - V2{0, R * 0.05f}, top + V2{R * 0.1f, R * 0.5f}, fit(top, top + V2{-R * 0.6f, R * 0.35f}),
                    R * 0.17f, 0.3f),
           x.accent, 0.3f);
      break;
    case Frill:
      for (int i = 0; i < 5; ++i) {
        float deg = 90 + (i - 2) * 30;
        V2 b = x.edge(deg, -R * 0.2f);
        part(x, leaf(b, fit(b, b + norm(b - x.C) * (R * 0.5f)), R * 0.3f), lighten(x.col, 0.3f), 0.3f);
      }
      break;
    case EarTufts:
      both([&](float s) {
        V2 b = x.edge(90 - s * 50, -R * 0.1f);
        part(x, leaf(b, fit(b, b + V2{s * R * 0.32f, R * 0.42f}), R * 0.2f), darken(x.col, 0.15f), 0.3f);
      });
      break;
    case Leaves:
      for (int i = 0; i < 4; ++i) {
        float deg = 90 + (i - 1.5f) * 28;
        V2 b = x.edge(deg, -R * 0.15f);
        part(x, leaf(b, fit(b, b + norm(b - x.C) * (R * 0.55f)), R * 0.28f),
             i % 2 ? hsl(100, 0.55f, 0.42f) : hsl(120, 0.5f, 0.5f));
      }
      break;
    case Dish: {
      V2 a = x.edge(90, -R * 0.05f);
      part(x, capsule(a, a + V2{0, R * 0.3f}, 0.02f), darken(x.col, 0.4f));
      part(x, inter(circle(a + V2{0, R * 0.62f}, R * 0.4f), half_plane(a + V2{0, R * 0.36f}, {0, -1})),
           lighten(x.col, 0.4f), 0.8f);
      break;
    }
    case Propeller: {
      V2 a = x.edge(90, -R * 0.05f);
      part(x, capsule(a, a + V2{0, R * 0.32f}, 0.022f), darken(x.col, 0.4f));
      part(x, unite(ellipse(a + V2{-R * 0.3f, R * 0.36f}, {R * 0.3f, R * 0.08f}),
                    ellipse(a + V2{R * 0.3f, R * 0.36f}, {R * 0.3f, R * 0.08f})),
           x.accent, 0.7f);
      break;
    }
    case HelmCrest: {
      V2 a = x.edge(90, -R * 0.1f);
      part(x, box(a + V2{0, R * 0.22f}, {R * 0.1f, R * 0.3f}, R * 0.08f), x.accent, 0.7f);
      break;
    }
    case Mushroom: {
      V2 a = x.edge(90, -R * 0.1f);
      part(x, capsule(a, a + V2{0, R * 0.25f}, R * 0.09f), cream());
      part(x, inter(ellipse(a + V2{0, R * 0.28f}, {R * 0.48f, R * 0.34f}), half_plane(a + V2{0, R * 0.26f}, {0, -1})),
           hsl(5, 0.7f, 0.55f), 0.6f);
      break;
    }
    // These two are painted by draw_head_front, after the body and face, so they are skipped here
    // to avoid being drawn twice.
    case Flower:
    case BugAntennae:
      break;  // in front
  }
}

void flower(Ctx& x, V2 f, float size, Col petal) {
  std::vector<Sdf> petals;
  // Five petals, 72 degrees apart, starting from straight up. They are united before drawing so
  // that one outline runs round the whole flower and not round each petal.
  for (int i = 0; i < 5; ++i) petals.push_back(circle(f + polar(kPi / 2 + i * 2 * kPi / 5, size * 0.2f), size * 0.15f));
  Look l = look(petal, 0.4f);
  l.outline_width = 0.03f;
  draw_part(x.c, unite(petals), l);
  l.base = hex(0xffd84a);
  l.gloss = 0.7f;
  draw_part(x.c, circle(f, size * 0.1f), l);
}

void draw_head_front(Ctx& x) {
  const float R = x.R;
  if (x.head == Flower) flower(x, x.edge(70, R * 0.05f), R * 1.1f, x.accent);
  if (x.head == BugAntennae)
    both([&](float s) {
      V2 a = x.edge(90 - s * 22, -R * 0.05f);
      V2 b = fit(a, a + V2{s * R * 0.45f, R * 0.62f});
      part(x, curve(a, a + V2{s * R * 0.05f, R * 0.45f}, b, 0.018f), kInk);
      part(x, circle(b, R * 0.11f), x.accent, 0.7f);
    });
}

// Side features: drawn before the body when `behind`, after it otherwise.
void draw_side(Ctx& x, bool behind) {
  const float R = x.R;
  // draw_creature calls this twice, once before and once after the body. Each kind leaves on the
  // pass that is not its own and so is painted once; a new kind without such a test would be
  // painted in both layers.
  switch (x.side) {
    case NoSide:
      break;
    case ArmsWave:
    case ArmsUp:
      if (behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? -5 : 185, -R * 0.12f);
        // ArmsUp raises both arms. ArmsWave raises only the left one, since s is negative there,
        // and lowers the right.
        bool up = x.side == ArmsUp || s < 0;
        V2 b = fit(a, a + V2{s * R * 0.38f, up ? R * 0.42f : -R * 0.3f});
        part(x, capsule(a, b, R * 0.13f), x.col);
      });
      break;
    case Claws:
      if (behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? -20 : 200, -R * 0.1f);
        V2 b = fit(a, a + V2{s * R * 0.3f, R * 0.05f});
        part(x, capsule(a, b, R * 0.12f), x.col);
        for (int k = -1; k <= 1; ++k)
          part(x, tapered(b, fit(b, b + polar((s > 0 ? 0.f : kPi) + k * 0.55f * s, R * 0.22f)), R * 0.06f, R * 0.015f),
               cream());
      });
      break;
    case Fins:
      if (!behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? 10 : 170, -R * 0.1f);
        part(x, fin(a, fit(a, a + V2{s * R * 0.6f, R * 0.35f}), R * 0.34f), lighten(x.col, 0.3f));
      });
      break;
    case Legs:
      if (!behind) break;
      for (int i = 0; i < 2; ++i)
        both([&](float s) {
          // Two legs on each side, at -15 and -40 degrees on the right, mirrored to 195 and 220 on
          // the left.
          V2 a = x.edge(s > 0 ? -15 - 25 * i : 195 + 25 * i, -R * 0.1f);
          V2 b = fit(a, a + V2{s * R * 0.42f, -R * 0.3f});
          part(x, curve(a, a + V2{s * R * 0.4f, R * 0.05f}, b, R * 0.06f, 0.7f), darken(x.col, 0.55f));
        });
      break;
    case SideWings:
      if (behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? 0 : 180, -R * 0.2f);
        part(x, turned(ellipse(a + V2{s * R * 0.05f, -R * 0.05f}, {R * 0.24f, R * 0.5f}), a, s * 0.45f),
             darken(x.col, 0.12f), 0.3f);
      });
      break;
    case Pauldrons:
      if (behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? 15 : 165, -R * 0.05f);
        part(x, ellipse(a, {R * 0.32f, R * 0.22f}), gold(), 0.9f);
      });
      break;
    case Bolts:
      if (!behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? 20 : 160, -R * 0.05f);
        part(x, box(a + V2{s * R * 0.08f, 0}, {R * 0.14f, R * 0.22f}, R * 0.06f), darken(x.col, 0.35f), 0.8f);
      });
      break;
    case LeafArms:
      if (behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? -10 : 190, -R * 0.12f);
        part(x, leaf(a, fit(a, a + V2{s * R * 0.55f, -R * 0.25f}), R * 0.28f), hsl(110, 0.5f, 0.48f));
      });
      break;
    case SideSpikes:
      if (!behind) break;
      for (int i = 0; i < 2; ++i)
        both([&](float s) {
          V2 a = x.edge(s > 0 ? 15 - 30 * i : 165 + 30 * i, -R * 0.08f);
          part(x, tapered(a, fit(a, a + norm(a - x.C) * (R * 0.35f)), R * 0.12f, R * 0.02f), darken(x.col, 0.25f));
        });
      break;
    case Feelers:
      if (!behind) break;
      both([&](float s) {
        V2 a = x.edge(s > 0 ? 25 : 155, -R * 0.05f);
        V2 b = fit(a, a + V2{s * R * 0.45f, R * 0.3f});
        part(x, curve(a, a + V2{s * R * 0.35f, 0}, b, R * 0.05f, 0.8f), darken(x.col, 0.2f));
        part(x, circle(b, R * 0.1f), x.accent, 0.8f);
      });
      break;
  }
}

void feet(Ctx& x) {
  const float R = x.R;
  Col foot = x.race == Avians ? hex(0xffa030) : darken(x.col, 0.2f);
  // The width is read a little above the body's bottom, where it is not zero, and capped at 0.9R
  // so that wide bodies do not get feet too far apart. Each foot stands at 0.55 of that width from
  // the centre.
  float w = std::min(x.half_width(kFeet + R * 0.25f), R * 0.9f);
  both([&](float s) {
    V2 f{x.C.x + s * w * 0.55f, kFeet + R * 0.1f};
    if (x.race == Avians) {
      part(x,
           unite({capsule(f, f + V2{-R * 0.12f, -R * 0.08f}, 0.018f), capsule(f, f + V2{R * 0.12f, -R * 0.08f}, 0.018f),
                  capsule(f, f + V2{0, R * 0.12f}, 0.02f)}),
           foot);
    } else if (x.race == Robots) {
      part(x, box(f, {R * 0.26f, R * 0.13f}, R * 0.1f), darken(x.col, 0.35f), 0.7f);
    } else {
      // The foot reaches down to 0.05R below the feet line while the body ends 0.12R above it. The
      // body is painted afterwards and hides the upper part.
      part(x, ellipse(f, {R * 0.28f, R * 0.15f}), foot);
    }
  });
}

// Patterns inside the body: more with the tiers.
void patterns(Ctx& x) {
  // Tier 1 starts at index 6, so a race's first six levels get at most the belly patch. Bugs are
  // left out of the spots and stripes because race_details gives their shell spots of its own.
  const float R = x.R;
  const V2 C = x.C;
  const Sdf& b = x.body;
  if (x.race != Robots && x.race != Templars)
    inside(x, b, ellipse(C + V2{0, -R * 0.5f}, {R * 0.58f, R * 0.4f}), x.belly);
  if (x.tier >= 1 && x.race != Robots && x.race != Templars && x.race != Bugs) {
    // Spots on odd levels, stripes on even ones.
    if (x.index % 2)
      for (int i = 0; i < 3; ++i)
        inside(x, b, circle(x.edge(150 - i * 50, -R * 0.28f), R * 0.1f), darken(x.col, 0.2f), 0.85f);
    else
      for (int i = 0; i < 3; ++i) {
        float yy = R * (0.55f - i * 0.25f);
        both([&](float s) {
          float hw = x.half_width(C.y + yy);
          // Each stripe starts 5% beyond the outline and runs in to 75% of the half-width at that
          // height. inside() trims the outer end, so the stripe meets the edge with no gap.
          inside(x, b, capsule({C.x + s * hw * 1.05f, C.y + yy}, {C.x + s * hw * 0.75f, C.y + yy - R * 0.05f}, R * 0.05f),
                 darken(x.col, 0.25f));
        });
      }
  }
}

void face(Ctx& x) {
  const float R = x.R;
  // The face sits where the body is wide enough for it.
  float fy = x.C.y + R * 0.12f;
  // If the point 0.55R above the usual face height is outside the body, the head is too low there
  // and the face is hung 0.55R below the actual top instead.
  if (x.body({x.C.x, fy + R * 0.55f}) > 0) fy = x.edge(90).y - R * 0.55f;
  // Scales the face with the width at its own height: a half-width of 0.76R gives 0.8. The limits
  // stop features from becoming unreadable on narrow bodies or oversized on wide ones.
  const float k = std::clamp(x.half_width(fy) / (R * 0.95f), 0.72f, 1.1f);
  const V2 at{x.C.x, fy};
  static const MouthKind kMouths[] = {Smile, Open, CatMouth, Grin, Fang};
  if (x.race == Robots) {
    // Robots get only a visor with glowing eyes and leave here, so the mouth, cheeks and iris
    // choices below do not apply to them. Templars only get a skin-coloured window and go on to
    // the ordinary face inside it.
    Sdf visor = box(at + V2{0, R * 0.1f * k}, {R * 0.68f * k, R * 0.34f * k}, R * 0.28f * k);
    x.c.fill(grow(visor, 0.02f), kInk);
    x.c.fill(visor, vgrad(hex(0x2b3550), hex(0x10142a), at.y + R * 0.45f, at.y - R * 0.25f));
    x.c.fill(inter(visor, ellipse(at + V2{-R * 0.3f, R * 0.35f * k}, {R * 0.4f, R * 0.12f})), {1, 1, 1, 0.18f});
    both([&](float s) { eye(x, at + V2{s * R * 0.3f * k, R * 0.12f * k}, k * 1.05f, Glowing, x.accent, 0); });
    return;
  }
  if (x.race == Templars) {
    Sdf window = box(at + V2{0, R * 0.05f}, {R * 0.62f * k, R * 0.34f * k}, R * 0.28f * k);
    x.c.fill(grow(window, 0.02f), kInk);
    x.c.fill(window, hex(0xffe1c4));
  }
  // The tests run in order: Chaos always glows, then indexes 3, 10, 17 and so on are happy in the
  // other races, and only then can a Biomass creature be sleepy.
  const EyeKind kind = x.race == Chaos ? Glowing : (x.index % 7 == 3 ? Happy : (x.race == Biomass && x.index % 5 == 1 ? Sleepy : RoundEye));
  // Outside Chaos the hue grows by 47 degrees per level and passes 360 from index 4 on (4 * 47 +
  // 200 = 388), so this relies on hsl accepting angles beyond a full turn.
  const Col iris = x.race == Chaos ? hsl(55 + (x.index % 6) * 20, 1, 0.6f) : hsl(x.index * 47 + 200, 0.65f, 0.42f);
  // Passing -s turns each eye toward the centre line: the left one looks right and the right one
  // looks left.
  both([&](float s) { eye(x, at + V2{s * R * 0.33f * k, R * 0.12f * k}, k, kind, iris, -s); });
  if (x.race == Chaos)
    both([&](float s) {
      // Brows run from a higher outer end down to a lower inner end, which gives the frown.
      x.c.fill(capsule(at + V2{s * R * 0.5f * k, R * 0.42f * k}, at + V2{s * R * 0.18f * k, R * 0.34f * k}, R * 0.04f),
               kInk);
    });
  if (x.race == Avians) {
    Sdf beak = polygon({at + V2{-R * 0.17f, -R * 0.02f}, at + V2{R * 0.17f, -R * 0.02f}, at + V2{0, -R * 0.3f}});
    part(x, grow(beak, 0.015f), hex(0xffa62b), 0.7f);
    cheeks(x, at + V2{0, -R * 0.08f}, R * 0.56f * k, k);
    return;
  }
  if (x.race != Chaos) cheeks(x, at + V2{0, -R * 0.08f * k}, R * 0.56f * k, k);
  // Steps of 3 through a list of 5 visit every mouth before repeating. For race 0 the order is
  // Smile, Grin, Open, Fang, CatMouth; adding the race shifts the starting point for the others.
  mouth(x, at + V2{0, -R * 0.16f * k}, k, x.race == Chaos ? (x.index % 2 ? Fang : Grin) : kMouths[(x.index * 3 + x.race) % 5]);
  if (x.race == Dragons)
    both([&](float s) { x.c.fill(circle(at + V2{s * R * 0.08f, -R * 0.04f}, R * 0.025f), kInk); });
}

// Race details over the body: the beetle's shell, the robot's chest lights, the templar's tabard.
void race_details(Ctx& x) {
  const float R = x.R;
  const V2 C = x.C;
  if (x.race == Bugs) {
    const float split = C.y - R * 0.05f;
    // The wing case is the body shrunk by 0.02 and cut to the part above the split, which leaves
    // the body's own edge showing round it. Its shading still comes from the whole body, so the
    // light runs on across the split.
    Sdf shell_s = inter(grow(x.body, -0.02f), half_plane({0, split}, {0, -1}));
    x.c.fill(inter(x.body, capsule({-2, split}, {2, split}, 0.022f)), kInk);
    x.c.fill(shell_s, shaded(x.body, look(darken(x.col, 0.1f), 0.9f)));
    x.c.fill(inter(shell_s, capsule({C.x, split}, {C.x, C.y + R * 3}, 0.018f)), kInk);
    const int spots = 2 + x.tier * 2;
    for (int i = 0; i < spots; ++i) {
      float s = i % 2 ? 1 : -1;
      // Even spots go left and odd ones right, and each pair moves up by 0.2R. The sideways offset
      // alternates between 0.35R and 0.55R from row to row. Spots that run past the shell are cut
      // off by inside().
      V2 p = C + V2{s * R * (0.35f + 0.2f * ((i / 2) % 2)), R * (0.25f + 0.2f * (i / 2))};
      inside(x, shell_s, circle(p, R * 0.11f), darken(x.col, 0.6f), 0.9f);
    }
  }
  if (x.race == Robots) {
    if (x.tier >= 1) {
      Sdf panel = box(C + V2{0, -R * 0.5f}, {R * 0.4f, R * 0.18f}, R * 0.08f);
      x.c.fill(grow(panel, 0.015f), kInk);
      x.c.fill(panel, hex(0x252b40));
      static const std::uint32_t lights[] = {0xff5a5a, 0xffd84a, 0x5aff8a};
      for (int i = 0; i < 3; ++i) {
        V2 l = C + V2{(i - 1) * R * 0.24f, -R * 0.5f};
        // Adding the index rotates the three colours by one place per level, so neighbouring
        // levels show them in a different order.
        x.c.glow(circle(l, R * 0.06f), hex(lights[(i + x.index) % 3]), R * 0.05f, 0.7f);
        x.c.fill(circle(l, R * 0.06f), lighten(hex(lights[(i + x.index) % 3]), 0.3f));
      }
    }
    both([&](float s) {
      V2 r = x.edge(s > 0 ? -40 : 220, -R * 0.16f);
      x.c.fill(circle(r, R * 0.05f), darken(x.col, 0.4f));
      x.c.fill(circle(r + V2{-R * 0.015f, R * 0.02f}, R * 0.025f), lighten(x.col, 0.6f));
    });
  }
  if (x.race == Templars) {
    inside(x, x.body, box(C + V2{0, -R * 0.6f}, {R * 0.55f, R * 0.45f}, R * 0.15f), lighten(x.col, 0.45f));
    // The tabard's top edge is at -0.6R + 0.45R = -0.15R, exactly where this gold band runs, so
    // the band has to be painted after it to cover the seam.
    inside(x, x.body, capsule(C + V2{-R * 2, -R * 0.15f}, C + V2{R * 2, -R * 0.15f}, R * 0.06f), gold());
    part(x, star(C + V2{0, -R * 0.5f}, 5, R * 0.16f, R * 0.07f), gold(), 0.9f);
  }
}

}  // namespace

// Neither argument is checked: race must be a row of creature_races(), and level must not be below
// that race's first level, or the index becomes negative and the table lookups go wrong.
Canvas draw_creature(int race, int level) {
  const RaceArt& info = creature_races()[race];
  const Recipe& rc = recipe(race);
  // Drawn a little inside the frame, so wings, tails and glows never touch its edge.
  Canvas canvas(kCreatureSize, kCreatureSize, kCreatureSize / 2.f * 0.92f);
  const int index = level - info.first_level;
  // Size follows the level itself and not the index, so a race that starts at a higher level also
  // starts larger.
  const float lv = static_cast<float>(level) / info.max_level;
  const int tier = index / 6;
  const float hue = rc.hues[index % 6];
  // Later tiers are richer: more saturated and a touch deeper.
  const float s = std::min(1.f, rc.sat + tier * 0.06f);
  const float l = rc.light - tier * 0.02f;
  Col col = hsl(hue, s, l);
  // Painted metal: enough of the paint shows to carry the level's hue.
  if (race == Robots || race == Templars) col = mix(hex(0xb4b4bc), hsl(hue, std::min(1.f, s + 0.25f), l), 0.9f);
  const Col accent = hsl(hue + 180, std::min(1.f, s + 0.2f), std::min(0.68f, l + 0.08f));

  const BodyKind kind = kKindOrder[index % 6];
  const float square = rc.square;
  const Sdf unit = unit_body(kind, square);
  // Calculated once and kept, because it does not depend on the arguments. The soft round body is
  // the reference for the boxed races too.
  static const float kRoundArea = area_of(unit_body(Round, 0));
  // Area grows with the square of the scale, hence the root: a kind with 1.44 times the round
  // body's area is scaled by 1 / 1.2 = 0.83. Without this, wide or tall kinds would look bigger
  // than others of the same level.
  const float even = std::sqrt(kRoundArea / area_of(unit));
  // The first levels are already a good size on the board; the database's scale grows them too.
  const float R = 0.42f + 0.2f * lv;
  const float k = R * even;
  // The body's lowest point stands on the feet line.
  float lo = 0, hi = 3;
  for (int i = 0; i < 26; ++i) {
    // Finds how far the unit shape reaches below its origin on the centre line, with the same
    // halving as Ctx::edge. Multiplied by k, it sets the centre's height so that the bottom ends
    // 0.12R above kFeet, leaving room for the feet.
    float m = (lo + hi) / 2;
    (unit({0, -m}) < 0 ? lo : hi) = m;
  }
  const V2 C{0, kFeet + R * 0.12f + lo * k};
  // Points are taken back to unit size, and the result is multiplied by k so that it is a distance
  // in canvas units again; outlines and grow() would otherwise change thickness with the size. The
  // captures are copies, so the shape does not depend on this function's locals.
  Sdf body = [unit, C, k](V2 p) { return unit((p - C) / k) * k; };

  Ctx x{canvas,
        race,
        level,
        index,
        lv,
        tier,
        level > info.max_level - 3,
        C,
        R,
        body,
        col,
        accent,
        lighten(col, 0.5f),
        rc.heads[(index + index / 6) % rc.heads.size()],
        rc.sides[(index / 2) % rc.sides.size()],
        rc.backs[std::min<std::size_t>(index / 3, rc.backs.size() - 1)]};

  // Painted before everything else, so the aura stays behind wings and tail. With a top level of
  // 24, it starts at 22.
  if (x.glows)
    canvas.glow(grow(body, R * 0.08f), with_alpha(lighten(col, 0.5f), 1), R * 0.16f, 0.7f);
  draw_back(x);
  ground_shadow(x);
  draw_side(x, true);
  draw_head_behind(x);
  feet(x);
  // Everything up to feet() lies behind the body and has its roots covered by it; everything after
  // it is painted on top. Patterns come before the face so that they cannot cover the eyes or
  // mouth.
  Look bl = look(col, race == Robots || race == Templars ? 0.8f : 0.55f);
  bl.metal = race == Robots || race == Templars;
  draw_part(canvas, body, bl);
  patterns(x);
  race_details(x);
  face(x);
  draw_side(x, false);
  draw_head_front(x);
  // The halo and crown are anchored to the body's top, not to the head feature, and are painted
  // late so that they lie over it.
  if (race == Templars) halo(x, x.edge(90, R * 0.3f), R * 0.5f);
  // A crown for the last two levels a race has.
  if (level >= info.max_level - 1) crown(x, x.edge(90, -R * 0.08f), R * 0.3f, hsl(hue + 180, 0.8f, 0.6f));
  // The sparkles stand at fixed places in the picture, and only their size follows the creature.
  if (x.glows) {
    sparkle(canvas, {-0.85f, 0.75f}, R * 0.22f, {1, 1, 0.85f, 1});
    sparkle(canvas, {0.85f, 0.35f}, R * 0.16f, {1, 1, 0.85f, 1});
  }
  return canvas;
}

}  // namespace art
