// The story's pictures: the guide (the little robot who speaks the story lines) and its speech bubble, the
// tutorial hand in its two poses with the ring of a tap, and the two comic pages: the keeper reaching a sleeping
// planet, the first capsule, the first creature hatching; the planet full and the ship leaving for new worlds.
#include <string>
#include <vector>

#include "tools/artgen/Creatures.h"
#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

const Col kGuide = hex(0x4aa8ff);
const Col kGuideFace = hex(0xeaf6ff);
const Col kSkin = hex(0xffd3b0);
const Col kSuit = hex(0xff8a3d);
const Col kHair = hex(0x7a4a2a);

// Places a figure: P(x, y) is a point of the figure's own frame, scaled and moved.
struct Frame {
  V2 o;
  float s;
  // Points take both scale and offset. With o = (0, -0.2) and s = 0.95, as in figure(), the feet
  // at y = -1 land at -1.15 and the antenna bulb's centre at 1.38 lands at 1.11, inside the canvas
  // half height of 1.25.
  V2 P(float x, float y) const { return o + V2{x, y} * s; }
  // Lengths take the scale alone. Radii, half sizes and outline widths must pass through here, or
  // a small figure such as the 0.28 guide in intro_landing() would get full-size limbs and lines.
  float L(float v) const { return v * s; }
};

// Paints from the back forward: dark rim, white, iris, pupil, two highlights. Every size is a
// fraction of r, so one drawing serves both figures. A happy eye is a single arch and ignores iris
// and look_dx.
void big_eye(Canvas& c, V2 e, float r, Col iris, float look_dx, bool happy = false) {
  if (happy) {
    c.fill(arc(e - V2{0, r * 0.3f}, r * 0.7f, 0.35f, kPi - 0.35f, r * 0.2f), kInk);
    return;
  }
  const V2 rr{r * 0.8f, r};
  c.fill(ellipse(e, rr + V2{r * 0.14f, r * 0.14f}), kInk);
  c.fill(ellipse(e, rr), vgrad({1, 1, 1, 1}, hex(0xdfe4f4), e.y + rr.y, e.y - rr.y));
  const V2 pc = e + V2{look_dx * r * 0.2f, -r * 0.1f};
  // The iris is cut to the white because it can reach past it: with look_dx = 1 its right edge is
  // at 0.2 r + 0.66 r = 0.86 r, while the white is only 0.8 r wide on each side. Uncut, it would
  // cover part of the dark rim.
  c.fill(inter(circle(pc, r * 0.66f), ellipse(e, rr)),
         vgrad(darken(iris, 0.7f), lighten(iris, 0.15f), pc.y + r * 0.6f, pc.y - r * 0.6f));
  c.fill(circle(pc, r * 0.36f), hex(0x160c22));
  c.fill(circle(pc + V2{-r * 0.22f, r * 0.26f}, r * 0.24f), {1, 1, 1, 1});
  c.fill(circle(pc + V2{r * 0.24f, -r * 0.22f}, r * 0.11f), {1, 1, 1, 0.9f});
}

void blush(Canvas& c, V2 p, float r) { c.soft(ellipse(p, {r, r * 0.6f}), hex(0xff6f9a), r * 0.3f, 0.5f); }

void shadow_at(Canvas& c, V2 p, float w) { c.soft(ellipse(p, {w, w * 0.2f}), hex(0x1a0f2a), w * 0.15f, 0.3f); }

// Both figures read a pose the same way: Wave raises the arm on the right of the picture, Cheer
// raises both arms, Point leaves both down. Cheer is also the one pose that changes the face, to
// arched eyes and an open mouth.
enum Pose { Wave, Cheer, Point };

// The guide: a round little robot with a face screen, big eyes and a glowing antenna. Feet at y = -1.
void guide(Canvas& c, Frame f, Pose pose) {
  // Later shapes cover earlier ones, so the order of the calls is the depth order: shadow, arms,
  // feet, body, neck, head, then the face. With the arms after the body, their inner ends would
  // show on top of the chest.
  shadow_at(c, f.P(0, -1), f.L(0.55f));
  // Arms behind the body.
  auto arm = [&](float side, bool up) {
    V2 a = f.P(side * 0.5f, -0.38f);
    V2 b = up ? f.P(side * 0.92f, 0.12f) : f.P(side * 0.78f, -0.72f);
    part(c, capsule(a, b, f.L(0.1f)), darken(kGuide, 0.15f), 0.5f, f.L(0.04f));
    part(c, circle(b, f.L(0.14f)), kGuideFace, 0.6f, f.L(0.04f));
  };
  arm(-1, pose == Cheer);
  arm(1, pose != Point);
  // Feet.
  for (float s : {-1.f, 1.f}) part(c, ellipse(f.P(s * 0.25f, -0.93f), {f.L(0.2f), f.L(0.1f)}), darken(kGuide, 0.3f), 0.5f, f.L(0.04f));
  // Body.
  Sdf body = box(f.P(0, -0.5f), {f.L(0.5f), f.L(0.42f)}, f.L(0.3f));
  part(c, body, kGuide, 0.6f, f.L(0.045f));
  part(c, circle(f.P(0, -0.5f), f.L(0.17f)), hex(0xffd84a), 0.9f, f.L(0.03f));
  c.glow(circle(f.P(0, -0.5f), f.L(0.1f)), hex(0xffe27a), f.L(0.1f), 0.5f);
  // Neck and head.
  part(c, box(f.P(0, -0.05f), {f.L(0.14f), f.L(0.08f)}, f.L(0.04f)), darken(kGuide, 0.35f), 0.6f, f.L(0.035f));
  const V2 head = f.P(0, 0.55f);
  // Ear lights.
  for (float s : {-1.f, 1.f}) part(c, box(head + V2{s * f.L(0.72f), 0}, {f.L(0.1f), f.L(0.2f)}, f.L(0.07f)), darken(kGuide, 0.3f), 0.7f, f.L(0.04f));
  // Antenna.
  part(c, curve(f.P(0, 1.05f), f.P(0.06f, 1.22f), f.P(0.16f, 1.36f), f.L(0.025f)), darken(kGuide, 0.4f), 0.5f, f.L(0.03f));
  c.glow(circle(f.P(0.16f, 1.38f), f.L(0.1f)), hex(0xffd84a), f.L(0.12f), 0.7f);
  part(c, circle(f.P(0.16f, 1.38f), f.L(0.1f)), hex(0xffd84a), 0.9f, f.L(0.035f));
  Sdf skull = box(head, {f.L(0.68f), f.L(0.52f)}, f.L(0.42f));
  part(c, skull, kGuide, 0.6f, f.L(0.045f));
  Sdf screen = box(head + V2{0, -f.L(0.02f)}, {f.L(0.54f), f.L(0.38f)}, f.L(0.32f));
  c.fill(grow(screen, f.L(0.025f)), ink_of(kGuide));
  c.fill(screen, vgrad(kGuideFace, hex(0xc8e4fa), head.y + f.L(0.4f), head.y - f.L(0.4f)));
  const bool happy = pose == Cheer;
  big_eye(c, head + V2{-f.L(0.22f), f.L(0.04f)}, f.L(0.15f), hex(0x2a6ad8), 1, happy);
  big_eye(c, head + V2{f.L(0.22f), f.L(0.04f)}, f.L(0.15f), hex(0x2a6ad8), 1, happy);
  blush(c, head + V2{-f.L(0.38f), -f.L(0.16f)}, f.L(0.08f));
  blush(c, head + V2{f.L(0.38f), -f.L(0.16f)}, f.L(0.08f));
  if (happy) {
    // The open mouth is the lower half of a circle: the half plane keeps what lies under the line
    // through the circle's centre. The grown copy filled before it leaves a dark line all round,
    // the flat top included.
    Sdf m = inter(circle(head + V2{0, -f.L(0.14f)}, f.L(0.12f)), half_plane(head + V2{0, -f.L(0.14f)}, {0, 1}));
    c.fill(grow(m, f.L(0.02f)), kInk);
    c.fill(m, hex(0x7a1f3d));
  } else {
    c.fill(arc(head + V2{0, -f.L(0.1f)}, f.L(0.1f), kPi * 1.2f, kPi * 1.8f, f.L(0.022f)), kInk);
  }
}

// The keeper: a child in an orange space suit with a round helmet. Feet at y = -1.
void keeper(Canvas& c, Frame f, Pose pose) {
  shadow_at(c, f.P(0, -1), f.L(0.5f));
  // Backpack.
  part(c, box(f.P(0.02f, -0.35f), {f.L(0.46f), f.L(0.36f)}, f.L(0.14f)), hex(0xd8dce8), 0.5f, f.L(0.045f));
  auto arm = [&](float side, bool up) {
    V2 a = f.P(side * 0.32f, -0.3f);
    V2 b = up ? f.P(side * 0.78f, 0.25f) : f.P(side * 0.62f, -0.68f);
    part(c, capsule(a, b, f.L(0.12f)), kSuit, 0.4f, f.L(0.04f));
    part(c, circle(b, f.L(0.13f)), hex(0xffffff), 0.5f, f.L(0.04f));
  };
  arm(-1, pose == Cheer);
  arm(1, pose == Cheer || pose == Wave);
  for (float s : {-1.f, 1.f})
    part(c, box(f.P(s * 0.18f, -0.9f), {f.L(0.15f), f.L(0.11f)}, f.L(0.08f)), hex(0x5a4a7a), 0.5f, f.L(0.04f));
  Sdf body = box(f.P(0, -0.45f), {f.L(0.36f), f.L(0.4f)}, f.L(0.22f));
  part(c, body, kSuit, 0.5f, f.L(0.045f));
  part(c, box(f.P(0, -0.42f), {f.L(0.14f), f.L(0.1f)}, f.L(0.04f)), hex(0x3e9bff), 0.8f, f.L(0.03f));
  // Head inside a glass helmet.
  const V2 head = f.P(0, 0.32f);
  part(c, circle(head, f.L(0.5f)), hex(0xbfe6ff), 0.9f, f.L(0.045f));
  part(c, circle(head + V2{0, -f.L(0.03f)}, f.L(0.38f)), kSkin, 0.4f, f.L(0.035f));
  // Hair: a fringe and a tuft.
  Sdf hair = cut(circle(head + V2{0, f.L(0.04f)}, f.L(0.38f)), circle(head + V2{f.L(0.05f), -f.L(0.2f)}, f.L(0.42f)));
  // The fringe is what remains of a head-sized disc after a larger one, lower and slightly to the
  // right, is cut away. Above the head's centre it runs from about 0.22 to 0.42. Joining the tuft
  // to it before drawing gives both a single outline.
  part(c, unite(hair, leaf(head + V2{0, f.L(0.3f)}, head + V2{f.L(0.14f), f.L(0.52f)}, f.L(0.12f))), kHair, 0.4f,
       f.L(0.03f));
  const bool happy = pose == Cheer;
  big_eye(c, head + V2{-f.L(0.14f), -f.L(0.04f)}, f.L(0.1f), hex(0x3a7a3a), 0.6f, happy);
  big_eye(c, head + V2{f.L(0.14f), -f.L(0.04f)}, f.L(0.1f), hex(0x3a7a3a), 0.6f, happy);
  blush(c, head + V2{-f.L(0.25f), -f.L(0.17f)}, f.L(0.06f));
  blush(c, head + V2{f.L(0.25f), -f.L(0.17f)}, f.L(0.06f));
  if (happy) {
    Sdf m = inter(circle(head + V2{0, -f.L(0.2f)}, f.L(0.08f)), half_plane(head + V2{0, -f.L(0.2f)}, {0, 1}));
    c.fill(grow(m, f.L(0.015f)), kInk);
    c.fill(m, hex(0x7a1f3d));
  } else {
    c.fill(arc(head + V2{0, -f.L(0.15f)}, f.L(0.07f), kPi * 1.2f, kPi * 1.8f, f.L(0.016f)), kInk);
  }
  // The helmet's shine over everything.
  c.fill(arc(head, f.L(0.4f), kPi * 0.55f, kPi * 0.85f, f.L(0.04f)), {1, 1, 1, 0.7f});
}

// The pointing hand, its fingertip at (-0.3, 1.09) of a 160 x 200 picture in both poses; pressing, the finger
// foreshortens and the hand comes up to it.
Canvas hand(bool pressed) {
  Canvas c(160, 200, 80);
  const Col skin = hex(0xffd9bd);
  const Col sleeve = hex(0x3e9bff);
  const float ow = 0.07f;
  // The one point that up does not move. When pressed, the finger's base rises from y = -0.1 to
  // 0.12 while the tip stays at 0.93, so the finger gets shorter and swapping the two pictures
  // keeps the fingertip on the same spot.
  const V2 tip{-0.3f, 0.93f};
  const V2 up{0, pressed ? 0.22f : 0};
  part(c, turned(box(V2{0.45f, -1.0f} + up, {0.42f, 0.26f}, 0.12f), V2{0.45f, -1.0f} + up, 0.35f), sleeve, 0.5f, ow);
  Sdf palm = turned(box(V2{0.12f, -0.36f} + up, {0.44f, 0.48f}, 0.3f), V2{0.12f, -0.36f} + up, 0.2f);
  std::vector<Sdf> curled;
  for (int i = 0; i < 3; ++i) curled.push_back(circle(V2{0.08f + i * 0.22f, -0.02f - i * 0.05f} + up, 0.16f));
  Sdf thumb = capsule(V2{-0.3f, -0.45f} + up, V2{-0.55f, -0.12f} + up, 0.15f);
  Sdf finger = capsule(V2{-0.2f, -0.1f} + up, tip, 0.16f);
  // Palm, fingers and thumb are joined before drawing, so the outline runs round the whole hand.
  // The creases added afterwards repeat the curled fingers' centres and radius, so both have to be
  // moved together.
  part(c, unite({palm, unite(curled), thumb, finger}), skin, 0.35f, ow);
  // Finger creases and the nail.
  for (int i = 0; i < 3; ++i)
    c.fill(arc(V2{0.08f + i * 0.22f, -0.02f - i * 0.05f} + up, 0.16f, kPi * 1.1f, kPi * 1.6f, 0.025f),
           darken(skin, 0.45f));
  c.fill(capsule(V2{-0.38f, -0.2f} + up, V2{-0.16f, -0.22f} + up, 0.02f), darken(skin, 0.4f));
  c.fill(box(tip - V2{0, 0.02f}, {0.09f, 0.1f}, 0.08f), lighten(skin, 0.6f));
  if (pressed) {
    // Little lines round the tip: the press lands.
    for (float a : {-1.5f, -0.9f, 0.9f, 1.5f}) {
      V2 d = polar(kPi * 0.5f + a, 1);
      // The four strokes leave out the straight-up direction and run from 0.1 to 0.2 away from
      // their centre at y = 1.05. The highest reaches about 1.05 + 0.2 * 0.62 + 0.03 = 1.20, just
      // inside the picture's top at 1.25.
      c.fill(capsule(tip + V2{0, 0.12f} + d * 0.1f, tip + V2{0, 0.12f} + d * 0.2f, 0.03f), hex(0xffffff));
    }
  }
  return c;
}

Canvas tap_ring() {
  Canvas c = square(128);
  c.glow(shell(circle({0, 0}, 0.7f), 0.06f), hex(0xffffff), 0.18f, 0.7f);
  c.fill(shell(circle({0, 0}, 0.7f), 0.07f), {1, 1, 1, 0.95f});
  c.fill(circle({0, 0}, 0.3f), {1, 1, 1, 0.45f});
  return c;
}

// The speech bubble, sliced: a white card with the game's dark outline.
Canvas bubble() {
  Canvas c = square(128);
  // Half size 0.9 with corner radius 0.5, at 64 pixels per unit, ends each corner curve (1 - 0.9 +
  // 0.5) * 64 = 38.4 pixels from the picture's edge. That fits in the 44 pixel slices given in
  // add_story_art(), so stretching does not bend the corners.
  Sdf card = box({0, 0}, {0.9f, 0.9f}, 0.5f);
  c.fill(grow(card, 0.06f), kInk);
  c.fill(card, vgrad(hex(0xffffff), hex(0xeef2fb), 0.9f, -0.9f));
  return c;
}

// The bubble's tail, pointing down to the left; its top edge tucks under the bubble's border.
Canvas bubble_tail() {
  Canvas c(64, 64, 32);
  Sdf tail = polygon({{-0.2f, 1.2f}, {0.75f, 1.2f}, {-0.8f, -0.8f}});
  // The outline stops at y = 0.7 but the fill runs on to the picture's top, so the upper strip has
  // no dark sides and can cover the bubble's border. Growing by 0.12 at 32 pixels per unit gives
  // 3.84 pixels, the same stroke as the bubble's 0.06 at 64.
  c.fill(inter(grow(tail, 0.12f), half_plane({0, 0.7f}, {0, 1})), kInk);
  // This flat colour equals the lower end of the bubble's gradient, so tail and card meet without
  // a change of tone. Change the two together.
  c.fill(tail, hex(0xeef2fb));
  return c;
}

// --- comics -----------------------------------------------------------------------------------------

// The panel backgrounds are drawn at half size; the page stretches them to 920 x 1460.
constexpr int kPanelW = 460, kPanelH = 730;
Canvas comic_ship(bool crewed);
Canvas panel_canvas() { return Canvas(kPanelW, kPanelH, kPanelW / 2.f); }

// Scatters n dots between y_min and the top edge. The numbers are drawn in a set order, x, y,
// radius, then opacity, so an added or moved draw changes every star after it. space_full() passes
// 0.4 to keep stars out of the ground.
void stars(Canvas& c, int seed, int n, float y_min) {
  Rng rng(seed);
  const V2 e = c.extent();
  for (int i = 0; i < n; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(y_min, e.y)};
    float r = rng.uniform(0.004f, 0.012f);
    c.fill(circle(p, r), {1, 1, 1, rng.uniform(0.4f, 1)});
    if (i % 17 == 0) c.fill(star(p, 4, r * 5, r * 0.7f), {1, 1, 1, 0.8f});
  }
}

void hill(Canvas& c, float y, float bulge, Col top, Col bottom) {
  // The centre lies 3 below y and the half height is 3, so the crest is exactly at y. bulge widens
  // the ellipse and so flattens the slope: with 0.5 the ground at x = 1 has dropped by about
  // 0.125.
  Sdf ground = ellipse({0, y - 3.f}, {3.f + bulge, 3.f});
  c.fill(grow(ground, 0.012f), ink_of(top));
  c.fill(ground, vgrad(top, bottom, y, y - 1.2f));
}

void grass(Canvas& c, int seed, float y, Col col) {
  Rng rng(seed);
  for (int i = 0; i < 40; ++i) {
    float x = rng.uniform(-1, 1);
    // Follows the hill without knowing its bulge. The factor 0.9 makes this curve fall a little
    // faster than the hills it is used on, about 0.15 at x = 1 against 0.125 for a bulge of 0.5,
    // so a blade's base stays on the ground. The last term spreads blades down the slope.
    float yy = y - 3.f + std::sqrt(std::max(0.f, 9.f - x * x * 0.9f)) - 0.01f - rng.uniform(0, 0.35f);
    c.fill(leaf({x, yy}, {x + rng.uniform(-0.03f, 0.03f), yy + rng.uniform(0.04f, 0.08f)}, 0.02f), col);
  }
}

// Puts a drawn picture on a panel with its centre at p, scaled down by `factor`.
void place(Canvas& c, const Canvas& pic, V2 p, int factor) {
  const Canvas small = factor > 1 ? pic.downscaled(factor) : pic;
  // Canvas units have y up from the middle, pixels have y down from the top left corner, hence the
  // minus for y only. On a panel, p = (0, -0.05) with the 256 pixel ship at factor 1 gives x = 230
  // - 128 = 102 and y = 376 - 128 = 248.
  const int x = static_cast<int>(c.width() / 2 + p.x * c.ppu()) - small.width() / 2;
  const int y = static_cast<int>(c.height() / 2 - p.y * c.ppu()) - small.height() / 2;
  c.blit(small, x, y);
}

Canvas intro_night() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0x140c36), hex(0x3a2a7a), 1.6f, -1.6f));
  c.glow(circle({0.5f, 0.9f}, 0.2f), hex(0x6a3aff), 0.6f, 0.25f);
  c.glow(circle({-0.6f, -0.2f}, 0.3f), hex(0xff4fb0), 0.5f, 0.15f);
  stars(c, 4201, 140, -1.6f);
  // A small moon.
  part(c, cut(circle({0.66f, 0.9f}, 0.13f), circle({0.74f, 0.95f}, 0.11f)), hex(0xfff3c0), 0.6f, 0.02f);
  return c;
}

Canvas intro_landing() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0x7fd0ff), hex(0xd8f2ff), 1.6f, -0.6f));
  c.glow(circle({0.62f, 0.85f}, 0.15f), hex(0xfff2a0), 0.4f, 0.6f);
  part(c, circle({0.62f, 0.85f}, 0.15f), hex(0xffe27a), 0.6f, 0.02f);
  for (V2 p : {V2{0.5f, 0.9f}, V2{-0.3f, 0.55f}}) {
    c.fill(unite({circle(p, 0.12f), circle(p + V2{0.13f, 0.02f}, 0.09f), circle(p - V2{0.13f, 0.03f}, 0.08f)}),
           {1, 1, 1, 0.9f});
  }
  hill(c, -0.75f, 0.5f, hex(0x9ee06a), hex(0x3f9a3a));
  grass(c, 77, -0.75f, hex(0x5cc24a));
  // The keeper's ship parked on the left, the keeper and the guide looking up.
  place(c, comic_ship(false), {-0.05f, -0.6f}, 2);
  // Both figures stand on one line: -0.62 - 0.34 and -0.68 - 0.28 both put the feet at y = -0.96.
  // If a scale changes, the origin has to move with it.
  keeper(c, {{-0.5f, -0.62f}, 0.34f}, Point);
  guide(c, {{0.52f, -0.68f}, 0.28f}, Point);
  return c;
}

Canvas intro_meadow() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0xffd6a0), hex(0xfff2d8), 1.6f, -0.4f));
  c.glow(circle({0, 0.4f}, 0.3f), hex(0xfff6c0), 0.9f, 0.5f);
  hill(c, -0.55f, 0.6f, hex(0xa8e070), hex(0x4aa040));
  grass(c, 93, -0.55f, hex(0x62c850));
  for (float x : {-0.88f, 0.86f}) {
    V2 p{x, -1.25f};
    std::vector<Sdf> petals;
    for (int i = 0; i < 5; ++i) petals.push_back(circle(p + polar(kPi / 2 + i * 2 * kPi / 5, 0.03f), 0.025f));
    part(c, unite(petals), x < 0 ? hex(0xff7fb0) : hex(0xffd84a), 0.4f, 0.008f);
  }
  // The opened capsule's halves on the ground.
  capsule_at(c, {-0.26f, -0.92f}, 0.14f, 0.9f, hex(0xff6f9a));
  capsule_at(c, {0.26f, -0.92f}, 0.14f, -0.9f, hex(0xff6f9a));
  return c;
}

Canvas space_full() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0x2a1a5a), hex(0xff9a6a), 1.6f, -0.6f));
  stars(c, 5107, 60, 0.4f);
  hill(c, -0.45f, 0.4f, hex(0x9ee06a), hex(0x3f9a3a));
  // Creatures crowd every bit of ground.
  Rng rng(61);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 6; ++i) {
      // Odd rows shift by about half a step, so creatures stand in the gaps of the row behind.
      // Rows go from the back forward, each 0.3 lower, so nearer creatures cover farther ones.
      const float x = -0.88f + i * 0.35f + (row % 2) * 0.17f;
      // The skip comes before the random draws, so an empty place uses up no numbers. It removes x
      // = -0.18 and 0.17 from the first row and x = -0.01 from the second, which leaves 15
      // creatures. Changing this test also changes which creatures follow.
      if (std::fabs(x) < 0.2f && row < 2) continue;  // the launch pad
      const float y = -0.62f - row * 0.3f;
      const int race = rng.below(3);
      const int level = rng.below(12);
      place(c, draw_creature(race, level), {x, y}, 2 + (row == 0));
    }
  // The launch pad.
  part(c, box({0, -0.58f}, {0.2f, 0.04f}, 0.02f), hex(0x8a90a8), 0.6f, 0.015f);
  return c;
}

Canvas deep_space() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0x0a0820), hex(0x1c1450), 1.6f, -1.6f));
  c.glow(circle({-0.5f, 0.6f}, 0.3f), hex(0x6a3aff), 0.7f, 0.25f);
  c.glow(circle({0.6f, -0.7f}, 0.3f), hex(0x3ac0ff), 0.6f, 0.2f);
  stars(c, 6203, 160, -1.6f);
  // The home planet, small behind, and the ship racing away from it.
  part(c, circle({-0.55f, -1.2f}, 0.3f), hex(0x5cc24a), 0.5f, 0.02f);
  c.glow(leaf({0, -0.2f}, {0, -1.0f}, 0.3f), hex(0x7ad8ff), 0.12f, 0.5f);
  place(c, comic_ship(true), {0, -0.05f}, 1);
  return c;
}

Canvas new_worlds_sky() {
  Canvas c = panel_canvas();
  c.paint_all(vgrad(hex(0x12104a), hex(0x3a1a6a), 1.6f, -1.6f));
  c.glow(circle({0, 0.3f}, 0.5f), hex(0x8a5cf0), 0.8f, 0.3f);
  stars(c, 7309, 150, -1.6f);
  c.glow(leaf({0, -1.2f}, {0, -1.6f}, 0.12f), hex(0x7ad8ff), 0.08f, 0.5f);
  place(c, comic_ship(true), {0, -1.1f}, 2);
  return c;
}

Canvas comic_ship(bool crewed) {
  Canvas c = square(256);
  c.glow(leaf({0.55f, -0.05f}, {0.98f, -0.1f}, 0.2f), hex(0x7ad8ff), 0.08f, 0.7f);
  part(c, ellipse({0, -0.1f}, {0.78f, 0.26f}), hex(0xd8dce8), 0.8f, 0.04f);
  part(c, capsule({-0.6f, -0.12f}, {0.6f, -0.12f}, 0.05f), hex(0xff6f9a), 0.6f, 0.03f);
  for (float x : {-0.4f, 0.f, 0.4f}) {
    c.glow(circle({x, -0.26f}, 0.05f), hex(0xffe27a), 0.06f, 0.8f);
    c.fill(circle({x, -0.26f}, 0.05f), hex(0xfff3c0));
  }
  // The keeper in the glass dome.
  part(c, inter(circle({0, 0.05f}, 0.42f), half_plane({0, 0.02f}, {0, 1})), hex(0xbfe6ff), 0.9f, 0.04f);
  // Without a crew this is the empty ship of intro_landing(), where the keeper is drawn outside
  // it. The figure comes from keeper(), so a change to the suit or face shows here too.
  if (crewed) keeper(c, {{0, -0.35f}, 0.42f}, Wave);
  c.fill(arc({0, 0.05f}, 0.34f, kPi * 0.55f, kPi * 0.85f, 0.03f), {1, 1, 1, 0.7f});
  return c;
}

Canvas sleeping_planet() {
  Canvas c = square(512);
  const Col ground = hex(0x8fb8a0);
  c.glow(circle({0, 0}, 0.8f), hex(0xbfe0ff), 0.07f, 0.4f);
  part(c, circle({0, 0}, 0.8f), ground, 0.4f, 0.03f);
  // Seas and hills, quiet and pale.
  Sdf planet = circle({0, 0}, 0.8f);
  c.fill(inter(planet, unite(ellipse({-0.35f, 0.35f}, {0.3f, 0.16f}), ellipse({0.45f, -0.35f}, {0.26f, 0.18f}))),
         hex(0x7aa6c8));
  c.fill(inter(planet, ellipse({0.3f, 0.45f}, {0.18f, 0.1f})), hex(0xa8ccb4));
  // Closed eyes and a small smile: asleep.
  for (float s : {-1.f, 1.f}) {
    c.fill(arc({s * 0.28f, 0.02f}, 0.12f, kPi * 1.15f, kPi * 1.85f, 0.03f), kInk);
    c.soft(ellipse({s * 0.44f, -0.14f}, {0.09f, 0.05f}), hex(0xff8aa8), 0.03f, 0.45f);
  }
  c.fill(arc({0, -0.12f}, 0.07f, kPi * 1.2f, kPi * 1.8f, 0.022f), kInk);
  return c;
}

Canvas zzz() {
  Canvas c = square(128);
  Sdf z = unite({capsule({-0.45f, 0.45f}, {0.45f, 0.45f}, 0.12f), capsule({0.45f, 0.45f}, {-0.45f, -0.45f}, 0.12f),
                 capsule({-0.45f, -0.45f}, {0.45f, -0.45f}, 0.12f)});
  part(c, z, hex(0xeaf0ff), 0.4f, 0.08f);
  return c;
}

Canvas hatchling() {
  Canvas c = square(192);
  c.glow(circle({0, -0.3f}, 0.4f), hex(0xfff6c0), 0.35f, 0.7f);
  c.blit(draw_creature(0, 0), 0, 0);
  return c;
}

Canvas figure(bool is_guide, Pose pose) {
  Canvas c(256, 320, 128);
  if (is_guide)
    guide(c, {{0, -0.2f}, 0.95f}, pose);
  else
    keeper(c, {{0, -0.2f}, 0.95f}, pose);
  return c;
}

Canvas joy_sparkles() {
  Canvas c = square(256);
  Rng rng(8111);
  for (int i = 0; i < 9; ++i) {
    // The sparkles sit a ninth of a turn apart, about 0.70 radians, and each drifts by at most
    // 0.2, so neighbours never trade places. At 0.55 to 0.85 from the middle, with arms up to 0.13
    // long, they leave the centre empty and stay inside the picture.
    V2 p = polar(i * 2 * kPi / 9 + rng.uniform(-0.2f, 0.2f), rng.uniform(0.55f, 0.85f));
    float r = rng.uniform(0.07f, 0.13f);
    Col col = i % 3 == 0 ? hex(0xffe27a) : i % 3 == 1 ? hex(0xff8ab8) : hex(0x8ad8ff);
    c.glow(circle(p, r * 0.2f), col, r * 0.5f, 0.6f);
    c.fill(star(p, 4, r, r * 0.25f), col);
  }
  return c;
}

Canvas star_streaks() {
  Canvas c(256, 512, 128);
  Rng rng(9203);
  for (int i = 0; i < 26; ++i) {
    V2 p{rng.uniform(-0.95f, 0.95f), rng.uniform(-1.9f, 1.9f)};
    float l = rng.uniform(0.15f, 0.45f);
    c.fill(tapered(p, p + V2{0, l}, 0.012f, 0.002f), {1, 1, 1, rng.uniform(0.35f, 0.8f)});
  }
  return c;
}

Canvas new_worlds() {
  Canvas c = square(512);
  struct World {
    V2 p;
    float r;
    Col col;
  };
  for (const World& w : {World{{-0.45f, 0.35f}, 0.26f, hex(0xff8a5a)}, World{{0.4f, 0.5f}, 0.2f, hex(0x5ad0ff)},
                         World{{0.1f, -0.3f}, 0.34f, hex(0xb07aff)}, World{{-0.6f, -0.5f}, 0.14f, hex(0xffd84a)}}) {
    c.glow(circle(w.p, w.r), lighten(w.col, 0.4f), w.r * 0.4f, 0.55f);
    part(c, circle(w.p, w.r), w.col, 0.5f, 0.025f);
    c.fill(inter(circle(w.p, w.r), ellipse(w.p + V2{w.r * 0.2f, -w.r * 0.25f}, {w.r * 0.5f, w.r * 0.2f})),
           darken(w.col, 0.25f));
  }
  // A ring round the big one.
  part(c, inter(shell(ellipse({0.1f, -0.3f}, {0.55f, 0.13f}), 0.025f), half_plane({0.1f, -0.3f}, {0, 1})),
       hex(0xffe2a8), 0.6f, 0.015f);
  return c;
}

}  // namespace

void add_story_art(std::vector<Picture>& out) {
  // Each entry stores a drawing function; nothing is drawn while the list is built. The size
  // written here repeats the size of the canvas that function makes, so change both together. The
  // braces after the size hold the 9-slice borders and are empty for a picture that is not sliced.
  out.push_back({"tutorial/guide", 256, 320, {}, [] {
                   Canvas c(256, 320, 128);
                   guide(c, {{0, -0.2f}, 0.95f}, Wave);
                   return c;
                 },
                 "the guide who speaks the story lines"});
  out.push_back({"tutorial/speech-bubble", 128, 128, {44, 44, 44, 44}, bubble, "9-slice speech bubble"});
  out.push_back({"tutorial/speech-tail", 64, 64, {}, bubble_tail, "the speech bubble's tail, toward the guide"});
  out.push_back({"tutorial/hand", 160, 200, {}, [] { return hand(false); }, "tutorial hand, pointing"});
  out.push_back({"tutorial/hand-tap", 160, 200, {}, [] { return hand(true); }, "tutorial hand, pressing"});
  out.push_back({"tutorial/tap-ring", 128, 128, {}, tap_ring, "ring under the pressing hand"});
  out.push_back({"comics/intro-0", kPanelW, kPanelH, {}, intro_night, "intro page: the night sky"});
  out.push_back({"comics/intro-1", kPanelW, kPanelH, {}, intro_landing, "intro page: the keeper and the guide wait"});
  out.push_back({"comics/intro-2", kPanelW, kPanelH, {}, intro_meadow, "intro page: the meadow and the open capsule"});
  out.push_back({"comics/space-0", kPanelW, kPanelH, {}, space_full, "space page: the planet full of creatures"});
  out.push_back({"comics/space-1", kPanelW, kPanelH, {}, deep_space, "space page: deep space"});
  out.push_back({"comics/space-2", kPanelW, kPanelH, {}, new_worlds_sky, "space page: the sky of new worlds"});
  out.push_back({"comics/ship", 256, 256, {}, [] { return comic_ship(true); }, "the keeper's ship"});
  out.push_back({"comics/sleeping-planet", 512, 512, {}, sleeping_planet, "the planet asleep"});
  out.push_back({"comics/zzz", 128, 128, {}, zzz, "a sleeper's Z"});
  out.push_back({"comics/hatchling", 192, 192, {}, hatchling, "the first creature, just hatched"});
  out.push_back({"comics/keeper-cheer", 256, 320, {}, [] { return figure(false, Cheer); }, "the keeper cheering"});
  out.push_back({"comics/guide-cheer", 256, 320, {}, [] { return figure(true, Cheer); }, "the guide cheering"});
  out.push_back({"comics/sparkles", 256, 256, {}, joy_sparkles, "sparkles of joy"});
  out.push_back({"comics/star-streaks", 256, 512, {}, star_streaks, "stars rushing past"});
  out.push_back({"comics/new-worlds", 512, 512, {}, new_worlds, "new worlds ahead"});
}

}  // namespace art
