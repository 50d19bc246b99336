// HUD icons, buttons, popup frames, badges, bars, the capsule indicator and the region buttons.
#include <algorithm>

#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

// Icons are drawn bolder than board objects: a glossier look and a thicker outline.
Look look(Col c, float gloss = 0.6f, float ow = 0.07f) { return look_of(c, gloss, ow); }
void icon_part(Canvas& c, const Sdf& s, Col col, float gloss = 0.6f, float ow = 0.07f) {
  draw_part(c, s, look(col, gloss, ow));
}

const Col kWhite = hex(0xfdfbff);
const Col kGold = hex(0xffc83d);
const Col kRed = hex(0xf0465a);
const Col kBlue = hex(0x3e9bff);
const Col kGreen = hex(0x5ad04a);
const Col kPurple = hex(0x8a5cf0);

// Icons share one frame: 128 x 128, the art within about 0.85 of the half size, with an outline.
using IconFn = void (*)(Canvas&);

void icon_coins(Canvas& c) {
  coin_at(c, {-0.28f, -0.2f}, 0.5f, 0);
  coin_at(c, {0.28f, 0.2f}, 0.5f, 0);
}
void icon_diamonds(Canvas& c) { diamond_at(c, {0, 0.05f}, 0.78f, hex(0x3fd7ff)); }
void icon_income(Canvas& c) {
  coin_at(c, {-0.1f, -0.1f}, 0.68f, 0);
  up_arrow(c, {0.5f, 0.35f}, 0.7f, kGreen);
}
void icon_settings(Canvas& c) {
  Sdf gear = blend(circle({0, 0}, 0.6f), star({0, 0}, 8, 0.9f, 0.55f), 0.06f);
  // The hole is cut after the blend. The star covers the middle as well, so a hole cut from the
  // disc alone would be filled in again by the star.
  gear = cut(gear, circle({0, 0}, 0.26f));
  Look l = look(hex(0xb8c4dc), 0.8f);
  l.metal = true;
  draw_part(c, gear, l);
}
void icon_store(Canvas& c) {
  // A shopping bag.
  Sdf bag = box({0, -0.2f}, {0.68f, 0.6f}, 0.16f);
  // The handle goes first so that the bag covers its ends: they come down to about y = 0.36, below
  // the bag's top edge at 0.4.
  icon_part(c, arc({0, 0.4f}, 0.32f, 0.1f, kPi - 0.1f, 0.07f), hex(0x8a4a2a));
  icon_part(c, bag, hex(0xff7a4a));
  c.fill(inter(bag, box({0, 0.25f}, {0.7f, 0.08f}, 0)), darken(hex(0xff7a4a), 0.2f));
  c.fill(grow(star({0, -0.28f}, 5, 0.3f, 0.13f), 0.03f), kWhite);
}
void icon_space_map(Canvas& c) {
  // A ringed planet: the ring's far half behind the planet, its near half in front.
  const float tilt = 0.35f;
  Sdf ring = turned(shell(ellipse({0, 0}, {0.82f, 0.25f}), 0.065f), {0, 0}, tilt);
  // The ring is split along its long axis, so the half planes are turned by the same tilt; a level
  // cut would part the ring away from its tips. The planet and its stripes go between the two
  // halves, which is what makes the ring pass around it.
  Sdf far_half = inter(ring, turned(half_plane({0, 0}, {0, 1}), {0, 0}, tilt));
  Sdf near_half = inter(ring, turned(half_plane({0, 0}, {0, -1}), {0, 0}, tilt));
  icon_part(c, far_half, kGold, 0.7f, 0.05f);
  icon_part(c, circle({0, 0}, 0.55f), hex(0x6fa8ff));
  c.fill(inter(circle({0, 0}, 0.55f), capsule({-0.6f, 0.15f}, {0.6f, 0.3f}, 0.08f)), hex(0x9ac4ff));
  c.fill(inter(circle({0, 0}, 0.55f), capsule({-0.6f, -0.2f}, {0.6f, -0.05f}, 0.06f)), hex(0x4a80e0));
  icon_part(c, near_half, kGold, 0.7f, 0.05f);
  c.fill(star({0.6f, 0.62f}, 4, 0.18f, 0.04f), kWhite);
}
void icon_upgrades(Canvas& c) {
  up_arrow(c, {0, 0.22f}, 0.95f, kGreen);
  up_arrow(c, {0, -0.38f}, 0.7f, lighten(kGreen, 0.2f));
}
void icon_missions(Canvas& c) {
  // A rocket.
  Sdf hull = blend(ellipse({0, 0.05f}, {0.3f, 0.7f}), circle({0, -0.35f}, 0.28f), 0.1f);
  // Fins and flame come before the hull, which covers their inner ends. The red nose is the hull
  // itself cut above y = 0.52, so it follows the hull's curve. age_icon() reuses this drawing for
  // its last age, so a change here shows on the region buttons too.
  icon_part(c, polygon({{-0.28f, -0.25f}, {-0.6f, -0.65f}, {-0.2f, -0.55f}}), kRed);
  icon_part(c, polygon({{0.28f, -0.25f}, {0.6f, -0.65f}, {0.2f, -0.55f}}), kRed);
  c.glow(leaf({0, -0.6f}, {0, -0.84f}, 0.2f), hex(0xffa030), 0.03f, 0.8f);
  c.fill(leaf({0, -0.6f}, {0, -0.84f}, 0.16f), hex(0xfff0a0));
  icon_part(c, hull, hex(0xeef2fa), 0.8f);
  icon_part(c, circle({0, 0.15f}, 0.15f), kBlue, 0.9f, 0.05f);
  c.fill(inter(hull, half_plane({0, 0.52f}, {0, -1})), kRed);
}
void icon_quests(Canvas& c) {
  // A scroll.
  Sdf paper = box({0, 0}, {0.55f, 0.62f}, 0.05f);
  icon_part(c, paper, hex(0xfff0c8), 0.3f);
  icon_part(c, capsule({-0.7f, 0.62f}, {0.7f, 0.62f}, 0.13f), hex(0xe0b070));
  icon_part(c, capsule({-0.7f, -0.62f}, {0.7f, -0.62f}, 0.13f), hex(0xe0b070));
  for (int i = 0; i < 3; ++i)
    c.fill(capsule({-0.35f, 0.25f - i * 0.25f}, {0.35f - 0.12f * (i % 2), 0.25f - i * 0.25f}, 0.035f), hex(0xa07a50));
  c.fill(capsule({0.1f, -0.28f}, {0.22f, -0.4f}, 0.05f), kGreen);
  c.fill(capsule({0.22f, -0.4f}, {0.45f, -0.12f}, 0.05f), kGreen);
}
void icon_achievements(Canvas& c) {
  // A trophy: bowl, handles, stem and base.
  Sdf bowl = blend(inter(circle({0, 0.5f}, 0.58f), half_plane({0, 0.5f}, {0, 1})), box({0, 0.58f}, {0.6f, 0.1f}, 0.05f),
                   0.04f);
  // The bowl comes last and hides the inner sides of the handles and the top of the stem. The
  // parts overlap slightly so that no gap opens: the stem's top is at -0.05 and the bowl reaches
  // down to -0.08; the stem's foot at -0.55 dips under the base's top at -0.54.
  icon_part(c, shell(circle({-0.58f, 0.38f}, 0.2f), 0.06f), kGold, 0.8f, 0.05f);
  icon_part(c, shell(circle({0.58f, 0.38f}, 0.2f), 0.06f), kGold, 0.8f, 0.05f);
  icon_part(c, box({0, -0.3f}, {0.1f, 0.25f}, 0.02f), darken(kGold, 0.2f), 0.8f);
  icon_part(c, box({0, -0.68f}, {0.45f, 0.14f}, 0.05f), hex(0x8a5a3a), 0.5f);
  icon_part(c, bowl, kGold, 0.9f);
  c.fill(star({0, 0.22f}, 5, 0.22f, 0.1f), lighten(kGold, 0.6f));
}
void icon_leaderboards(Canvas& c) {
  icon_part(c, box({-0.55f, -0.35f}, {0.26f, 0.35f}, 0.05f), hex(0xb8c4dc));
  icon_part(c, box({0.55f, -0.45f}, {0.26f, 0.25f}, 0.05f), hex(0xd8945a));
  icon_part(c, box({0, -0.22f}, {0.28f, 0.5f}, 0.05f), kGold, 0.8f);
  icon_part(c, grow(star({0, 0.6f}, 5, 0.28f, 0.12f), 0.02f), kGold, 0.8f, 0.05f);
}
void icon_encyclopedia(Canvas& c) {
  icon_part(c, box({0.05f, -0.05f}, {0.62f, 0.72f}, 0.1f), hex(0xfff6e0), 0.3f);
  // The cover sits 0.1 up and to the left of the pages, so a strip of them shows along the right
  // and the bottom: the pages reach x = 0.67, the cover 0.55.
  Sdf cover = box({-0.05f, 0.05f}, {0.6f, 0.72f}, 0.1f);
  icon_part(c, cover, kPurple);
  c.fill(inter(cover, box({-0.55f, 0.05f}, {0.1f, 0.8f}, 0)), darken(kPurple, 0.3f));
  icon_part(c, circle({0.05f, 0.12f}, 0.24f), hex(0x9be35a), 0.6f, 0.05f);
  c.fill(circle({-0.03f, 0.17f}, 0.05f), kInk);
  c.fill(circle({0.13f, 0.17f}, 0.05f), kInk);
}
void icon_close(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kRed);
  Sdf x = unite(capsule({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.12f), capsule({-0.32f, 0.32f}, {0.32f, -0.32f}, 0.12f));
  c.fill(x, kWhite);
}
void icon_back(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kBlue);
  Sdf a = unite(polygon({{-0.5f, 0}, {-0.02f, 0.42f}, {-0.02f, -0.42f}}), box({0.18f, 0}, {0.3f, 0.13f}, 0.06f));
  c.fill(a, kWhite);
}
void icon_lock(Canvas& c) {
  Look m = look(hex(0xc8d0e0), 0.8f);
  m.metal = true;
  // shell() follows the whole edge of the half disc, so it also draws a straight bar along y =
  // 0.05, up to about 0.14. The body painted later has its top at 0.15 and hides that bar;
  // lowering the body would uncover it.
  draw_part(c, shell(inter(circle({0, 0.2f}, 0.38f), half_plane({0, 0.05f}, {0, -1})), 0.09f), m);
  draw_part(c, capsule({-0.38f, 0.05f}, {-0.38f, 0.2f}, 0.09f), m);
  draw_part(c, capsule({0.38f, 0.05f}, {0.38f, 0.2f}, 0.09f), m);
  icon_part(c, box({0, -0.3f}, {0.6f, 0.45f}, 0.12f), kGold, 0.8f);
  c.fill(unite(circle({0, -0.22f}, 0.11f), box({0, -0.4f}, {0.05f, 0.14f}, 0.03f)), darken(kGold, 0.6f));
}
void icon_video(Canvas& c) {
  icon_part(c, box({0, 0}, {0.8f, 0.58f}, 0.2f), hex(0x4ad0a0));
  c.fill(grow(polygon({{-0.2f, -0.3f}, {-0.2f, 0.3f}, {0.32f, 0}}), 0.05f), kWhite);
}
void icon_timer(Canvas& c) {
  icon_part(c, box({0, 0.8f}, {0.18f, 0.1f}, 0.04f), kRed, 0.6f, 0.05f);
  icon_part(c, capsule({0.55f, 0.6f}, {0.7f, 0.72f}, 0.07f), kRed, 0.6f, 0.05f);
  icon_part(c, circle({0, -0.05f}, 0.72f), hex(0xeef2fa), 0.7f);
  c.fill(shell(circle({0, -0.05f}, 0.6f), 0.02f), hex(0xb8c4dc));
  c.fill(capsule({0, -0.05f}, {0, 0.38f}, 0.06f), kInk);
  c.fill(capsule({0, -0.05f}, {0.28f, -0.2f}, 0.06f), kInk);
  c.fill(circle({0, -0.05f}, 0.08f), kRed);
}
// Shared by both sound icons, so the speaker stays in place when the toggle changes; each caller
// adds its waves or its cross on the right. note() does the same for the music pair.
void speaker(Canvas& c) {
  Sdf s = unite(box({-0.45f, 0}, {0.2f, 0.25f}, 0.05f),
                polygon({{-0.35f, 0.25f}, {0.1f, 0.62f}, {0.1f, -0.62f}, {-0.35f, -0.25f}}));
  icon_part(c, grow(s, 0.03f), hex(0x6fa8ff));
}
void icon_sound_on(Canvas& c) {
  speaker(c);
  c.fill(arc({0.1f, 0}, 0.35f, -0.8f, 0.8f, 0.06f), kInk);
  c.fill(arc({0.1f, 0}, 0.6f, -0.8f, 0.8f, 0.06f), kInk);
}
void icon_sound_off(Canvas& c) {
  speaker(c);
  icon_part(c, unite(capsule({0.3f, -0.25f}, {0.75f, 0.25f}, 0.07f), capsule({0.3f, 0.25f}, {0.75f, -0.25f}, 0.07f)),
            kRed, 0.5f, 0.05f);
}
void note(Canvas& c) {
  // The two heads, two stems and the beam are joined first, so one outline runs round the whole
  // note instead of crossing it where they meet.
  Sdf n = unite({ellipse({-0.35f, -0.5f}, {0.22f, 0.17f}), ellipse({0.4f, -0.35f}, {0.22f, 0.17f}),
                 box({-0.17f, 0.05f}, {0.05f, 0.55f}, 0.02f), box({0.58f, 0.2f}, {0.05f, 0.55f}, 0.02f),
                 turned(box({0.2f, 0.62f}, {0.42f, 0.1f}, 0.03f), {0.2f, 0.62f}, 0.2f)});
  icon_part(c, n, kPurple);
}
void icon_music_on(Canvas& c) { note(c); }
void icon_music_off(Canvas& c) {
  note(c);
  icon_part(c, capsule({-0.7f, -0.7f}, {0.7f, 0.7f}, 0.08f), kRed, 0.5f, 0.05f);
}
void icon_share(Canvas& c) {
  c.fill(capsule({-0.4f, 0}, {0.4f, 0.45f}, 0.07f), kInk);
  c.fill(capsule({-0.4f, 0}, {0.4f, -0.45f}, 0.07f), kInk);
  icon_part(c, circle({-0.4f, 0}, 0.26f), kBlue);
  icon_part(c, circle({0.4f, 0.45f}, 0.26f), kBlue);
  icon_part(c, circle({0.4f, -0.45f}, 0.26f), kBlue);
}
void icon_plus(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kGreen);
  c.fill(unite(box({0, 0}, {0.42f, 0.12f}, 0.06f), box({0, 0}, {0.12f, 0.42f}, 0.06f)), kWhite);
}
void icon_check(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kGreen);
  c.fill(unite(capsule({-0.35f, 0}, {-0.1f, -0.28f}, 0.11f), capsule({-0.1f, -0.28f}, {0.38f, 0.3f}, 0.11f)), kWhite);
}
void icon_info(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kBlue);
  c.fill(circle({0, 0.38f}, 0.12f), kWhite);
  c.fill(box({0, -0.15f}, {0.1f, 0.3f}, 0.05f), kWhite);
}
void icon_magnet(Canvas& c) {
  // The arch is a ring from 0.32 to 0.7 with everything below y = 0.1 cut away. The legs continue
  // it exactly: centred at 0.51 with half width 0.19 they span the same 0.32 to 0.7, and their
  // tops are at 0.1. A change to either radius has to be carried into the legs and the pale pole
  // tips.
  Sdf u = cut(cut(circle({0, 0.1f}, 0.7f), circle({0, 0.1f}, 0.32f)), half_plane({0, 0.1f}, {0, 1}));
  Sdf legs = unite(box({-0.51f, -0.25f}, {0.19f, 0.35f}, 0.02f), box({0.51f, -0.25f}, {0.19f, 0.35f}, 0.02f));
  icon_part(c, unite(u, legs), kRed);
  c.fill(unite(box({-0.51f, -0.5f}, {0.19f, 0.1f}, 0.02f), box({0.51f, -0.5f}, {0.19f, 0.1f}, 0.02f)), hex(0xe0e6f0));
}
void icon_mutagen(Canvas& c) {
  Sdf glass = blend(circle({0, -0.25f}, 0.52f), box({0, 0.4f}, {0.17f, 0.35f}, 0.05f), 0.08f);
  icon_part(c, glass, hex(0xdff6ff), 0.8f);
  // The liquid is the flask's own shape shrunk by 0.04, so a thin wall of glass stays visible
  // around it. The half plane keeps what lies below y = -0.15, which is the liquid's level.
  c.fill(inter(grow(glass, -0.04f), half_plane({0, -0.15f}, {0, 1})), hex(0x6ee84a));
  c.fill(circle({-0.12f, -0.45f}, 0.07f), {1, 1, 1, 0.8f});
  c.fill(circle({0.15f, -0.3f}, 0.05f), {1, 1, 1, 0.8f});
}
void icon_capsule(Canvas& c) { capsule_at(c, {0, -0.02f}, 0.8f, 0, kPurple); }
void icon_x2(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.8f), hex(0xff5ab0));
  digit_x2(c, {0.02f, 0}, 0.95f, kWhite);
}
void icon_exclamation(Canvas& c) {
  icon_part(c, circle({0, 0}, 0.78f), kRed);
  c.fill(box({0, 0.15f}, {0.11f, 0.35f}, 0.08f), kWhite);
  c.fill(circle({0, -0.42f}, 0.12f), kWhite);
}

// Each call paints on a new canvas, so icons share no state. The drawing functions take the canvas
// as an argument, which lets other code reuse them at another scale, as region_frame() does with
// icon_lock().
Canvas icon(IconFn fn) {
  Canvas c = square(128);
  fn(c);
  return c;
}

// 9-slice button: a pill with a darker lip underneath; pressed drops onto the lip.
Canvas button(Col base, bool pressed) {
  Canvas c(192, 96, 48);  // x in [-2, 2], y in [-1, 1]
  // lip sets how much of the dark lower edge shows, top how far the face sinks. Released, the face
  // spans y = -0.68 to 0.80 above a lip that ends at -0.92, so 0.24 units or 11.5 pixels of it
  // show; pressed, the face spans -0.88 to 0.72 and only 0.04 units remain.
  const float lip = pressed ? 0.04f : 0.16f;
  const float top = pressed ? -0.08f : 0.0f;
  // This outline and the lip's bottom edge do not depend on pressed, so swapping the two pictures
  // moves the face but not the button. The corner curves end (0.1 + 0.6) * 48 = 33.6 pixels from
  // the side, within the 44 pixel slices.
  Sdf full = box({0, -0.08f}, {1.9f, 0.84f}, 0.6f);
  c.fill(grow(full, 0.06f), ink_of(base));
  c.fill(box({0, -0.08f - lip * 0.5f}, {1.9f, 0.84f - lip * 0.5f}, 0.6f), darken(base, 0.35f));
  Sdf face = box({0, top + lip * 0.5f - 0.02f}, {1.9f, 0.84f - lip * 0.5f - 0.02f}, 0.56f);
  c.fill(face,
         vgrad(lighten(base, pressed ? 0.1f : 0.25f), pressed ? darken(base, 0.1f) : base, top + 0.7f, top - 0.5f));
  c.fill(inter(face, box({0, top + 0.45f}, {1.6f, 0.2f}, 0.2f)), {1, 1, 1, pressed ? 0.18f : 0.35f});
  return c;
}

Canvas round_button(Col base, bool pressed) {
  Canvas c = square(160);
  const float lip = pressed ? 0.04f : 0.12f;
  c.fill(circle({0, -0.04f}, 0.9f), ink_of(base));
  c.fill(circle({0, -0.04f - lip * 0.5f}, 0.84f - lip * 0.3f), darken(base, 0.35f));
  // The face gives up some radius to the lip and shifts. Released, it is centred at y = 0.036 with
  // radius 0.76; pressed, at -0.048 with radius 0.80. Its lower edge so goes from -0.724 to
  // -0.848, close to the lip's, while the outline circle stays the same.
  Sdf face = circle({0, (pressed ? -0.06f : 0) + lip * 0.3f}, 0.82f - lip * 0.5f);
  c.fill(face, vgrad(lighten(base, 0.3f), base, 0.7f, -0.6f));
  c.fill(inter(face, ellipse({0, 0.45f}, {0.55f, 0.25f})), {1, 1, 1, pressed ? 0.15f : 0.3f});
  return c;
}

// The popup panel: cream face, thick coloured frame, rounded corners. 9-slice border 72.
Canvas panel() {
  Canvas c(256, 256, 128);
  Sdf outer = box({0, 0}, {0.95f, 0.95f}, 0.42f);
  c.fill(grow(outer, 0.03f), kInk);
  c.fill(outer, vgrad(hex(0x7e6af0), hex(0x5a44c8), 0.95f, -0.95f));
  c.fill(inter(outer, box({0, 0.8f}, {0.9f, 0.1f}, 0.1f)), {1, 1, 1, 0.2f});
  // This card's upper corners decide the slice size. Its top is at 0.75 and the radius is 0.3, so
  // the curve ends (0.25 + 0.3) * 128 = 70.4 pixels from the picture's top, just within the 72
  // pixel border. A larger radius or a lower top would need a wider border, or stretching would
  // bend the corners.
  Sdf inner = box({0, -0.03f}, {0.8f, 0.78f}, 0.3f);
  c.fill(grow(inner, 0.025f), darken(hex(0x5a44c8), 0.4f));
  c.fill(inner, vgrad(hex(0xfffaf0), hex(0xf1e6d6), 0.8f, -0.8f));
  return c;
}

Canvas panel_inner() {
  Canvas c(128, 128, 64);
  Sdf s = box({0, 0}, {0.92f, 0.92f}, 0.45f);
  c.fill(grow(s, 0.04f), hex(0xd9c9b0));
  c.fill(s, vgrad(hex(0xf3e9da), hex(0xe9dcc8), 0.9f, -0.9f));
  return c;
}

// Title ribbon with folded tails. 9-slice border 120 left and right.
Canvas ribbon() {
  Canvas c(512, 128, 64);  // x in [-4, 4]
  const Col red = hex(0xf04a6a);
  // s is -1 for the left tail and 1 for the right and mirrors every x. Each tail is notched at
  // 3.55 between its two points at 3.88, and the darkest piece is the fold where the cloth turns
  // behind the band. The band is painted after both sides and covers their inner ends.
  for (int s = -1; s <= 1; s += 2) {
    Sdf tail =
        polygon({{s * 3.1f, 0.35f}, {s * 3.88f, 0.35f}, {s * 3.55f, -0.1f}, {s * 3.88f, -0.55f}, {s * 3.1f, -0.55f}});
    c.fill(grow(tail, 0.06f), kInk);
    c.fill(tail, darken(red, 0.25f));
    Sdf fold = polygon({{s * 3.1f, -0.55f}, {s * 3.35f, -0.75f}, {s * 3.35f, -0.4f}});
    c.fill(grow(fold, 0.04f), kInk);
    c.fill(fold, darken(red, 0.5f));
  }
  // Tails, folds and the band's corners lie at about 3 units or more from the middle, so within
  // some 64 pixels of each side. The 120 pixel slices keep them whole, and only the plain middle
  // of the band stretches.
  Sdf band = box({0, 0.05f}, {3.35f, 0.62f}, 0.18f);
  c.fill(grow(band, 0.07f), kInk);
  c.fill(band, vgrad(lighten(red, 0.2f), red, 0.6f, -0.5f));
  c.fill(inter(band, box({0, 0.45f}, {3.2f, 0.12f}, 0.1f)), {1, 1, 1, 0.3f});
  c.fill(inter(band, shell(box({0, 0.05f}, {3.2f, 0.48f}, 0.1f), 0.02f)), with_alpha(lighten(red, 0.5f), 0.8f));
  return c;
}

Canvas badge(bool count) {
  Canvas c = square(64);
  Sdf s = count ? circle({0, 0}, 0.82f) : circle({0, 0}, 0.6f);
  c.fill(grow(s, 0.1f), kWhite);
  c.fill(s, vgrad(lighten(kRed, 0.2f), kRed, 0.8f, -0.8f));
  c.fill(inter(s, ellipse({0, 0.4f}, {0.45f, 0.25f})), {1, 1, 1, 0.35f});
  return c;
}

// Horizontal bar: the frame (9-slice 28 px each side) and its fill.
Canvas bar_frame() {
  Canvas c(128, 48, 24);  // x in [-2.67, 2.67]
  // A corner radius equal to the half height makes the ends half circles. They finish (2.67 - 2.5
  // + 0.8) * 24, about 23 pixels from the side, within the 28 pixel slices.
  Sdf s = box({0, 0}, {2.5f, 0.8f}, 0.8f);
  c.fill(grow(s, 0.1f), kInk);
  c.fill(s, hex(0x3a2a5a));
  c.fill(inter(s, half_plane({0, -0.2f}, {0, 1})), {0, 0, 0, 0.25f});
  return c;
}
Canvas bar_fill(Col base) {
  Canvas c(128, 48, 24);
  // Uses the canvas size of bar_frame() with a half height of 0.7 against 0.8, so with one laid
  // over the other about 2.4 pixels of the frame's dark groove stay visible above and below.
  Sdf s = box({0, 0}, {2.45f, 0.7f}, 0.7f);
  c.fill(s, vgrad(lighten(base, 0.35f), base, 0.7f, -0.7f));
  c.fill(inter(s, box({0, 0.35f}, {2.2f, 0.15f}, 0.15f)), {1, 1, 1, 0.4f});
  return c;
}

// The capsule timer indicator: a round frame with a window the fill rises in.
Canvas indicator_frame(Col ring, bool full) {
  Canvas c = square(160);
  // The middle is cut out and only the capsule is painted there, so the fill can show around it.
  // The band then takes the shading of the whole disc rather than of the narrow ring, so the light
  // runs across it as on one round body.
  Sdf r = cut(circle({0, 0}, 0.94f), circle({0, 0}, 0.74f));
  c.fill(grow(r, 0.04f), kInk);
  c.fill(r, shaded(circle({0, 0}, 0.94f), look(ring, 0.8f)));
  c.fill(shell(circle({0, 0}, 0.74f), 0.02f), kInk);
  Canvas pod = square(160);
  capsule_at(pod, {0, -0.02f}, 0.5f, 0, full ? hex(0x9a9aaa) : kPurple);
  c.blit(pod, 0, 0);
  if (full) {
    icon_part(c, circle({0.55f, 0.55f}, 0.3f), kRed, 0.6f, 0.05f);
    c.fill(box({0.55f, 0.55f}, {0.16f, 0.05f}, 0.03f), kWhite);
  }
  return c;
}
Canvas indicator_fill() {
  Canvas c = square(160);
  // Radius 0.75 is slightly more than the window's 0.74 and falls inside the frame's inner line,
  // which spans 0.72 to 0.76, so no gap shows between fill and ring.
  c.fill(circle({0, 0}, 0.75f), vgrad(hex(0x8ff0ff), hex(0x4a9cff), 0.75f, -0.75f));
  c.fill(inter(circle({0, 0}, 0.75f), ellipse({-0.25f, 0.4f}, {0.3f, 0.18f})), {1, 1, 1, 0.35f});
  return c;
}
// The capsule timer's clock badge, drawn whole over the fill at the indicator's lower right.
Canvas indicator_clock() {
  Canvas c = square(64);
  draw_part(c, circle({0, 0}, 0.8f), look_of(hex(0xfff6e0), 0.6f, 0.13f));
  c.fill(capsule({0, 0}, {0, 0.51f}, 0.1f), kInk);
  c.fill(capsule({0, 0}, {0.41f, 0}, 0.1f), kInk);
  return c;
}
Canvas indicator_boost() {
  Canvas c = square(96);
  Sdf bolt =
      polygon({{0.15f, 0.9f}, {-0.45f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -0.9f}, {0.45f, 0.15f}, {0.05f, 0.15f}});
  icon_part(c, bolt, kGold, 0.8f, 0.08f);
  return c;
}

// HUD strips, counters, tab, tooltip, slots and reward rays.
Canvas counter_pill() {
  Canvas c(192, 64, 32);  // x in [-3, 3]
  Sdf s = box({0, 0}, {2.85f, 0.8f}, 0.8f);
  c.fill(grow(s, 0.08f), with_alpha(kInk, 0.9f));
  c.fill(s, vgrad(hex(0x3a2c66, 0.92f), hex(0x2a1f4a, 0.92f), 0.8f, -0.8f));
  c.fill(inter(s, box({0, 0.45f}, {2.6f, 0.16f}, 0.16f)), {1, 1, 1, 0.12f});
  return c;
}

Canvas bar_strip(bool top) {
  Canvas c(256, 128, 64);  // x in [-2, 2], y in [-1, 1]
  const float k = top ? 1 : -1;
  // The box reaches past the sides and the outer edge and is then cut by clip, so its outline
  // shows only along the inner edge. For the top bar it spans y = -0.5 to 1.2 and is cut at 0.97;
  // k = -1 mirrors that for the bottom bar.
  Sdf s = box({0, k * 0.35f}, {2.3f, 0.85f}, 0.55f);
  Sdf clip = box({0, 0}, {1.97f, 0.97f}, 0);
  c.fill(inter(grow(s, 0.07f), clip), kInk);
  c.fill(inter(s, clip), vgrad(hex(0x8a72ff), hex(0x5a44c8), 0.9f, -0.9f));
  c.fill(inter(inter(s, clip), box({0, k * 0.1f - 0.0f + (top ? -0.45f : 0.45f)}, {2.2f, 0.06f}, 0.06f)),
         {1, 1, 1, 0.18f});
  return c;
}

Canvas side_tab() {
  Canvas c(160, 128, 64);  // x in [-1.25, 1.25]
  Sdf tag = blend(box({-0.15f, 0}, {1.05f, 0.72f}, 0.3f), polygon({{0.7f, 0.72f}, {1.18f, 0}, {0.7f, -0.72f}}), 0.12f);
  c.glow(tag, hex(0xfff0a0), 0.06f, 0.6f);
  icon_part(c, tag, hex(0xff8a3a), 0.6f, 0.06f);
  c.fill(star({-0.3f, 0}, 5, 0.42f, 0.18f), with_alpha(hex(0xfff3c0), 0.95f));
  return c;
}

Canvas tooltip_box() {
  Canvas c(128, 96, 48);  // x in [-1.33, 1.33]
  Sdf s = box({0, 0}, {1.22f, 0.86f}, 0.45f);
  c.fill(grow(s, 0.06f), kInk);
  c.fill(s, vgrad(hex(0xffffff), hex(0xf1ecf8), 0.8f, -0.8f));
  return c;
}

Canvas tooltip_tail() {
  Canvas c(48, 32, 16);  // x in [-1.5, 1.5], y in [-1, 1]
  // The wide end starts at y = 1.2, above the picture's top at 1, so no outline closes it. The
  // stroke of 0.18 at 16 pixels per unit is 2.88 pixels, the same as 0.06 at 48 in tooltip_box(),
  // and the fill is the lower colour of that box's gradient. Keep these in step.
  Sdf t = polygon({{-1.05f, 1.2f}, {1.05f, 1.2f}, {0, -0.75f}});
  c.fill(grow(t, 0.18f), kInk);
  c.fill(t, hex(0xf1ecf8));
  return c;
}

Canvas slot_frame() {
  Canvas c(128, 128, 64);
  Sdf s = box({0, 0}, {0.9f, 0.9f}, 0.35f);
  c.fill(grow(s, 0.05f), hex(0xc9b8a0));
  c.fill(s, vgrad(hex(0xfffaf2), hex(0xefe4d4), 0.9f, -0.9f));
  // An inner shadow: cutting a box that sits a little to the right and down out of the card leaves
  // a thin bent strip, 0.08 wide at the left and 0.12 at the top, which soft() blurs. It makes the
  // slot look sunk.
  c.soft(cut(s, box({0.04f, -0.06f}, {0.86f, 0.84f}, 0.32f)), hex(0x8a7058), 0.04f, 0.25f);
  return c;
}

Canvas rays() {
  Canvas c = square(512);
  c.fill(
      [](V2 p) {
        float a = std::atan2(p.y, p.x);
        float r = len(p);
        // The cosine peaks twelve times in a turn, which gives twelve rays; turning the picture by
        // 30 degrees brings it back onto itself.
        float k = std::cos(a * 12);
        // Works as a rough distance, negative inside a ray: k must exceed 0.15 and r stay under
        // 0.98. That makes each ray about 13.6 degrees wide with 16.4 between. The factor r turns
        // an angle into a width, so the edges stay about equally sharp from the middle outward,
        // and its floor of 0.05 keeps the value from vanishing at the centre.
        return std::max(-k + 0.15f, r - 0.98f) * std::max(r, 0.05f) * 0.5f;
      },
      [](V2 p, float) { return hex(0xfff2a0, clamp01(1.1f - len(p)) * 0.8f); });
  c.glow(circle({0, 0}, 0.25f), hex(0xfffbe0), 0.12f, 0.9f);
  return c;
}

Canvas star_badge() {
  Canvas c = square(96);
  Sdf s = grow(star({0, 0}, 12, 0.86f, 0.68f), 0.04f);
  icon_part(c, s, hex(0xffd23c), 0.8f, 0.07f);
  c.fill(shell(circle({0, 0}, 0.56f), 0.025f), with_alpha(lighten(hex(0xffd23c), 0.6f), 0.9f));
  return c;
}

Canvas level_badge() {
  Canvas c = square(96);
  Sdf shield = blend(circle({0, 0.12f}, 0.72f), polygon({{-0.55f, -0.3f}, {0, -0.92f}, {0.55f, -0.3f}}), 0.1f);
  icon_part(c, shield, kPurple, 0.7f, 0.08f);
  // Shrinking the shield and tracing its edge gives a gold line that keeps its distance from the
  // outline all round, at the lower tip too.
  c.fill(shell(grow(shield, -0.14f), 0.03f), with_alpha(hex(0xffd23c), 0.95f));
  return c;
}

Canvas space_background() {
  Canvas c(540, 960, 480);
  c.paint_all(vgrad(hex(0x120a35), hex(0x2a1457), 1.0f, -1.0f));
  // A fixed seed and a fixed order of draws give the same sky on each run. The clouds draw first,
  // so changing how many there are also moves all 260 stars.
  Rng rng(777);
  // Nebula clouds.
  for (int i = 0; i < 7; ++i) {
    V2 p{rng.uniform(-0.5f, 0.5f), rng.uniform(-0.9f, 0.9f)};
    Col col = i % 2 ? hex(0x6a3aff) : hex(0xff4fb0);
    c.glow(circle(p, 0.05f), col, rng.uniform(0.08f, 0.16f), 0.28f);
  }
  const V2 e = c.extent();
  for (int i = 0; i < 260; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(-e.y, e.y)};
    float r = rng.uniform(0.0015f, 0.005f);
    c.fill(circle(p, r), {1, 1, 1, rng.uniform(0.35f, 1)});
    if (i % 23 == 0) c.fill(star(p, 4, r * 5, r * 0.7f), {1, 1, 1, 0.85f});
  }
  return c;
}

// Region buttons: the frame, its selected and locked looks, and the five age icons.
Canvas region_frame(int kind) {
  // kind 1 is the selected frame in gold, 2 the locked one in grey with a lock, 3 the new one in
  // green; 0 and any other number give the plain blue frame. Kinds 1 and 3 also glow, and the glow
  // goes first so that the ring covers its middle.
  Canvas c = square(128);
  if (kind == 1) c.glow(circle({0, 0}, 0.82f), hex(0xfff3a0), 0.06f, 0.9f);
  if (kind == 3) c.glow(circle({0, 0}, 0.82f), hex(0xa0ffd8), 0.06f, 0.9f);
  Col ring = kind == 2 ? hex(0x8a8aa0) : kind == 1 ? kGold : kind == 3 ? hex(0x3ee0a0) : hex(0x6f8cff);
  Sdf r = circle({0, 0}, 0.82f);
  c.fill(grow(r, 0.06f), kInk);
  c.fill(r, shaded(r, look(ring, 0.8f)));
  c.fill(circle({0, 0}, 0.66f), kind == 2 ? hex(0x5a5a70) : hex(0x2a3a7a));
  c.fill(shell(circle({0, 0}, 0.66f), 0.02f), kInk);
  if (kind == 2) {
    // The lock at half size: the same drawing on a canvas with fewer pixels per unit.
    Canvas l(128, 128, 64 * 0.55f);
    icon_lock(l);
    c.blit(l, 0, 0);
  }
  return c;
}

void age_icon(Canvas& c, int age) {
  switch (age) {
    case 0: {  // primordial sea: a wave
      Sdf wave = unite(arc({-0.3f, -0.1f}, 0.35f, 0, kPi, 0.1f), arc({0.4f, -0.1f}, 0.35f, 0, kPi, 0.1f));
      icon_part(c, circle({0.45f, 0.5f}, 0.22f), kGold, 0.6f, 0.05f);
      icon_part(c, wave, hex(0x3ec8ff), 0.6f, 0.05f);
      icon_part(c, box({0, -0.55f}, {0.75f, 0.15f}, 0.1f), hex(0x2a8ae0), 0.6f, 0.05f);
      break;
    }
    case 1: {  // jungle: a palm
      icon_part(c, curve({0.05f, -0.75f}, {-0.05f, -0.1f}, {0.1f, 0.35f}, 0.09f, 0.7f), hex(0xa0703a));
      // The fronds start at the trunk's top, (0.1, 0.35), and fan over it from 0.2 to 0.2 + 4 *
      // 0.68 = 2.92 radians, from almost level on the right to almost level on the left.
      for (int i = 0; i < 5; ++i)
        icon_part(c, leaf({0.1f, 0.35f}, V2{0.1f, 0.35f} + polar(0.2f + i * 0.68f, 0.5f), 0.2f), hex(0x5ad04a), 0.4f,
                  0.05f);
      break;
    }
    case 2: {  // stone age: standing stones
      icon_part(c, box({-0.35f, -0.1f}, {0.2f, 0.55f}, 0.12f), hex(0xb0a090));
      icon_part(c, box({0.35f, -0.1f}, {0.2f, 0.55f}, 0.12f), hex(0xa09080));
      icon_part(c, box({0, 0.55f}, {0.65f, 0.15f}, 0.1f), hex(0xc0b0a0));
      break;
    }
    case 3: {  // city: buildings
      icon_part(c, box({-0.42f, -0.25f}, {0.22f, 0.5f}, 0.05f), hex(0x6fa8ff));
      icon_part(c, box({0.05f, -0.05f}, {0.24f, 0.7f}, 0.05f), hex(0x8a7cff));
      icon_part(c, box({0.5f, -0.35f}, {0.2f, 0.4f}, 0.05f), hex(0x5ac8d0));
      for (int i = 0; i < 3; ++i) c.fill(box({0.05f, 0.4f - i * 0.3f}, {0.1f, 0.07f}, 0.02f), hex(0xfff3a0));
      break;
    }
    // Any age without a case of its own ends here. add_ui_art() passes 0 to 4, so only 4 does.
    default: {  // space age: a rocket
      icon_missions(c);
      break;
    }
  }
}

}  // namespace

// Sizes and slice borders are written here, apart from the canvas sizes and corner radii in the
// drawing functions that they must agree with. A change of size or rounding above therefore often
// needs a change here. A border of 0 means the picture is not sliced in that direction.
void add_ui_art(std::vector<Picture>& out) {
  struct Named {
    const char* name;
    IconFn fn;
    const char* note;
  };
  // One row gives an icon its name under ui/icons/, its drawing function and its note, so a new
  // icon needs a function and a row here.
  static const Named icons[] = {
      {"coins", icon_coins, "coin counter"},
      {"diamonds", icon_diamonds, "diamond counter"},
      {"income", icon_income, "income per second"},
      {"settings", icon_settings, "settings gear"},
      {"store", icon_store, "store"},
      {"space-map", icon_space_map, "space map"},
      {"upgrades", icon_upgrades, "upgrades shop"},
      {"missions", icon_missions, "missions"},
      {"quests", icon_quests, "quests"},
      {"achievements", icon_achievements, "achievements"},
      {"leaderboards", icon_leaderboards, "leaderboards"},
      {"encyclopedia", icon_encyclopedia, "creature collection"},
      {"close", icon_close, "close cross"},
      {"back", icon_back, "back arrow"},
      {"lock", icon_lock, "locked"},
      {"video", icon_video, "rewarded video"},
      {"timer", icon_timer, "timer"},
      {"sound-on", icon_sound_on, "sound toggle, on"},
      {"sound-off", icon_sound_off, "sound toggle, off"},
      {"music-on", icon_music_on, "music toggle, on"},
      {"music-off", icon_music_off, "music toggle, off"},
      {"share", icon_share, "share"},
      {"plus", icon_plus, "buy more"},
      {"check", icon_check, "done"},
      {"info", icon_info, "information"},
      {"exclamation", icon_exclamation, "badge: something new"},
      {"magnet", icon_magnet, "magnet improvement"},
      {"mutagen", icon_mutagen, "mutagen improvement"},
      {"capsule", icon_capsule, "capsule (store tile, upgrades)"},
      {"x2", icon_x2, "x2 booster"},
  };
  // The lambda copies the function pointer, because it is called later, when the picture is drawn,
  // and the loop's variable is gone by then.
  for (const auto& i : icons)
    out.push_back({std::string("ui/icons/") + i.name, 128, 128, {}, [fn = i.fn] { return icon(fn); }, i.note});

  out.push_back({"ui/currency/coin", 128, 128, {}, [] { return draw_coin(0, 128); }, "coin (default currency)"});
  out.push_back({"ui/currency/diamond", 128, 128, {}, [] { return icon(icon_diamonds); }, "diamond"});
  static const char* kEventCoins[] = {"", "bug-coin", "pearl", "dragon-coin", "feather-coin"};
  // i is both the index of the name and the coin kind given to draw_coin(). Kind 0 is the default
  // coin added above, so the loop starts at 1. The capture is by value, since each lambda has to
  // keep its own number after the loop.
  for (int i = 1; i <= 4; ++i)
    out.push_back({std::string("ui/currency/") + kEventCoins[i],
                   128,
                   128,
                   {},
                   [i] { return draw_coin(i, 128); },
                   "event planet coin"});
  out.push_back({"ui/currency/amber",
                 128,
                 128,
                 {},
                 [] {
                   Canvas c = square(128);
                   diamond_at(c, {0, 0.05f}, 0.78f, hex(0xffa030));
                   return c;
                 },
                 "amber (event worlds)"});

  struct Btn {
    const char* name;
    Col col;
  };
  static const Btn buttons[] = {{"green", hex(0x5ad04a)},  {"blue", hex(0x3e9bff)},   {"red", hex(0xf0465a)},
                                {"yellow", hex(0xffc23a)}, {"purple", hex(0x8a5cf0)}, {"grey", hex(0x9aa0b4)}};
  // Each row gives two pictures, the plain name and the one ending in -pressed, with equal size
  // and slices, so that one can replace the other in the same layout.
  for (const auto& b : buttons) {
    Col col = b.col;
    out.push_back({std::string("ui/buttons/") + b.name,
                   192,
                   96,
                   {44, 44, 44, 44},
                   [col] { return button(col, false); },
                   "9-slice button"});
    out.push_back({std::string("ui/buttons/") + b.name + "-pressed",
                   192,
                   96,
                   {44, 44, 44, 44},
                   [col] { return button(col, true); },
                   "9-slice button, pressed"});
  }
  out.push_back(
      {"ui/buttons/menu", 160, 160, {}, [] { return round_button(hex(0x6f8cff), false); }, "round menu button frame"});
  out.push_back({"ui/buttons/menu-pressed",
                 160,
                 160,
                 {},
                 [] { return round_button(hex(0x6f8cff), true); },
                 "round menu button, pressed"});
  out.push_back({"ui/buttons/menu-glow",
                 160,
                 160,
                 {},
                 [] {
                   Canvas c = square(160);
                   c.glow(circle({0, 0}, 0.78f), hex(0xfff3a0), 0.06f, 1);
                   return c;
                 },
                 "pulsing glow behind a menu button never used"});

  out.push_back({"ui/popup/panel", 256, 256, {72, 72, 72, 72}, panel, "9-slice popup panel"});
  out.push_back(
      {"ui/popup/panel-inner", 128, 128, {40, 40, 40, 40}, panel_inner, "9-slice inset inside a panel (lists, texts)"});
  out.push_back({"ui/popup/ribbon", 512, 128, {120, 0, 120, 0}, ribbon, "9-slice title ribbon (stretch horizontally)"});
  // A few pixels of one see-through colour are enough: every pixel is alike, so stretching over a
  // whole screen changes nothing.
  out.push_back({"ui/popup/dim",
                 4,
                 4,
                 {},
                 [] {
                   Canvas c(4, 4, 2);
                   c.paint_all(solid(hex(0x140a24, 0.6f)));
                   return c;
                 },
                 "screen dimmer behind popups (stretch)"});
  out.push_back({"ui/badges/dot", 64, 64, {}, [] { return badge(false); }, "red dot badge"});
  out.push_back({"ui/badges/count", 64, 64, {}, [] { return badge(true); }, "red count badge (text on top)"});
  out.push_back({"ui/bars/frame", 128, 48, {28, 0, 28, 0}, bar_frame, "9-slice progress bar frame"});
  out.push_back(
      {"ui/bars/fill-green", 128, 48, {28, 0, 28, 0}, [] { return bar_fill(hex(0x5ad04a)); }, "9-slice bar fill"});
  out.push_back(
      {"ui/bars/fill-blue", 128, 48, {28, 0, 28, 0}, [] { return bar_fill(hex(0x3ec8ff)); }, "9-slice bar fill"});
  out.push_back({"ui/bars/fill-gold",
                 128,
                 48,
                 {28, 0, 28, 0},
                 [] { return bar_fill(hex(0xffc23a)); },
                 "9-slice bar fill (merge bar)"});
  out.push_back({"ui/capsule-indicator/frame",
                 160,
                 160,
                 {},
                 [] { return indicator_frame(hex(0x6f8cff), false); },
                 "capsule timer frame"});
  out.push_back({"ui/capsule-indicator/fill",
                 160,
                 160,
                 {},
                 indicator_fill,
                 "capsule timer fill (vertical fill from the bottom)"});
  out.push_back({"ui/capsule-indicator/full",
                 160,
                 160,
                 {},
                 [] { return indicator_frame(hex(0xf0465a), true); },
                 "capsule timer when region 0 is full"});
  out.push_back({"ui/capsule-indicator/boost", 96, 96, {}, indicator_boost, "capsule progress boost mark"});
  out.push_back({"ui/capsule-indicator/clock", 64, 64, {}, indicator_clock, "capsule timer's clock, over the fill"});
  out.push_back({"ui/hud/counter",
                 192,
                 64,
                 {32, 0, 32, 0},
                 counter_pill,
                 "9-slice counter background (coins, diamonds, income)"});
  out.push_back({"ui/hud/top-bar", 256, 128, {80, 0, 80, 0}, [] { return bar_strip(true); }, "9-slice top bar strip"});
  out.push_back(
      {"ui/hud/bottom-bar", 256, 128, {80, 0, 80, 0}, [] { return bar_strip(false); }, "9-slice bottom menu strip"});
  out.push_back({"ui/hud/tab", 160, 128, {}, side_tab, "offer tab at the side of the screen"});
  out.push_back({"ui/hud/space-background", 540, 960, {}, space_background, "space map backdrop"});
  out.push_back({"ui/popup/tooltip", 128, 96, {40, 36, 40, 36}, tooltip_box, "9-slice tooltip bubble"});
  out.push_back({"ui/popup/tooltip-tail", 48, 32, {}, tooltip_tail, "tooltip tail, under the bubble"});
  out.push_back(
      {"ui/popup/slot", 128, 128, {40, 40, 40, 40}, slot_frame, "9-slice card slot (store tiles, collection)"});
  out.push_back({"ui/popup/rays", 512, 512, {}, rays, "light rays behind a reward or a new creature (rotate it)"});
  out.push_back({"ui/badges/star", 96, 96, {}, star_badge, "star burst badge (text on top)"});
  out.push_back({"ui/bars/level-badge", 96, 96, {}, level_badge, "merge bar level badge (number on top)"});
  out.push_back({"ui/region/button", 128, 128, {}, [] { return region_frame(0); }, "region button frame"});
  out.push_back(
      {"ui/region/button-selected", 128, 128, {}, [] { return region_frame(1); }, "region button, the region shown"});
  out.push_back({"ui/region/button-locked", 128, 128, {}, [] { return region_frame(2); }, "region button, not opened"});
  out.push_back({"ui/region/button-new", 128, 128, {}, [] { return region_frame(3); }, "region button, never shown"});
  for (int a = 0; a < 5; ++a)
    out.push_back({"ui/region/age-" + std::to_string(a),
                   128,
                   128,
                   {},
                   [a] {
                     Canvas c = square(128);
                     age_icon(c, a);
                     return c;
                   },
                   "age icon on a region button (0 sea, 1 jungle, 2 stone age, 3 city, 4 space age)"});
}

}  // namespace art
