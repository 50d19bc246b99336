// The event worlds' bundles: a background, the world's buttons and pictures, and the eight creature
// levels drawn from the world's reward race.
#include <cmath>

#include "tools/artgen/Creatures.h"
#include "tools/artgen/Pictures.h"

namespace art {

using namespace sdf;

namespace {

const Col kWhite = hex(0xfdfbff);

// The three colours are 0xRRGGBB values that the painters turn into a Col with hex() and then
// lighten or darken, so one row recolours a whole bundle without touching the shapes.
struct WorldTheme {
  const char* name;  // the world's enum name: bundle "events/<name>"
  int race;          // the race whose creatures live in the world
  std::uint32_t sky, ground, accent;
};
// A row's position is the world number that event_world_name() and event_bundle_art() take, and
// its name becomes part of the asset paths, so reordering or renaming rows changes what existing
// numbers and paths refer to.
const WorldTheme kWorlds[] = {
    {"WorldOfRaptors", 8, 0x2f6b4a, 0x8a6a3a, 0xffb347},
    {"BugsWorld", 6, 0x3a5a8c, 0x6a8a3a, 0xb8ff6a},
    {"Ocean", 7, 0x1f4f8a, 0xc9b27a, 0x5fe0d0},
    {"Avian", 9, 0x6fa8dc, 0x7a9a5a, 0xffd24a},
};

// At 270 pixels per unit the canvas spans about 1 unit either side of the centre and 1.78 up and
// down, so the ground box, from -1.8 to -0.9, runs just past the bottom edge.
Canvas background(const WorldTheme& w) {
  Canvas c(540, 960, 270);
  c.paint_all(vgrad(lighten(hex(w.sky), 0.25f), hex(w.sky), 1.8f, -0.4f));
  c.fill(box({0, -1.35f}, {1.2f, 0.45f}, 0), vgrad(hex(w.ground), darken(hex(w.ground), 0.35f), -0.9f, -1.8f));
  for (int i = 0; i < 7; ++i) {
    const float x = -0.9f + 0.3f * i;
    // Mounds 0.3 apart and 0.44 wide overlap, and their tops at -0.84 and -0.88 break up the
    // straight ground edge at -0.9.
    c.fill(ellipse({x, -0.92f - 0.04f * (i % 2)}, {0.22f, 0.08f}), darken(hex(w.ground), 0.15f));
  }
  c.glow(circle({0.55f, 1.35f}, 0.16f), lighten(hex(w.accent), 0.4f), 0.3f, 0.8f);
  c.fill(circle({0.55f, 1.35f}, 0.16f), lighten(hex(w.accent), 0.5f));
  return c;
}

Canvas bubble(const WorldTheme& w) {
  Canvas c = square(160);
  c.fill(circle({0, 0}, 0.9f), with_alpha(lighten(hex(w.sky), 0.6f), 0.55f));
  c.fill(shell(circle({0, 0}, 0.9f), 0.04f), lighten(hex(w.accent), 0.3f));
  c.fill(ellipse({-0.35f, 0.4f}, {0.22f, 0.12f}), with_alpha(kWhite, 0.8f));
  return c;
}

Canvas cup(const WorldTheme& w) {
  Canvas c = square(160);
  // The lower half of a circle, cut at its centre height 0.25, meets a box of the same half width
  // 0.6 that starts at 0.25, so the sides run on without a step.
  const Sdf bowl =
      unite(inter(circle({0, 0.25f}, 0.6f), half_plane({0, 0.25f}, {0, 1})), box({0, 0.55f}, {0.6f, 0.3f}, 0.05f));
  draw_part(c, unite(bowl, box({0, -0.5f}, {0.35f, 0.1f}, 0.05f)), look_of(hex(0xffcf40)));
  // The stem spans -0.45 to -0.05 and bridges the gap between the bowl's lowest point at -0.35 and
  // the foot's top at -0.4. Painted last, it overlaps both.
  draw_part(c, box({0, -0.25f}, {0.08f, 0.2f}, 0), look_of(hex(0xe0a020)));
  c.fill(star({0, 0.45f}, 5, 0.22f, 0.1f), hex(w.accent));
  return c;
}

// Symbol 0 is the egg and 1 the restart arrow; any other value gives the tick.
Canvas round_button(const WorldTheme& w, int symbol) {
  Canvas c = square(160);
  draw_part(c, circle({0, 0}, 0.85f), look_of(hex(w.accent)));
  if (symbol == 0) {  // bubble button: the world's egg, shaded, with spots of its accent
    const Sdf egg = unite(ellipse({0, 0.02f}, {0.36f, 0.46f}), circle({0, -0.14f}, 0.36f));
    draw_part(c, egg, look_of(lighten(hex(w.sky), 0.82f), 0.7f, 0.045f));
    for (V2 spot : {V2{0.14f, 0.2f}, V2{-0.16f, -0.02f}, V2{0.08f, -0.3f}})
      c.fill(inter(egg, circle(spot, 0.075f)), darken(hex(w.accent), 0.1f));
    c.fill(inter(egg, ellipse({-0.14f, 0.26f}, {0.08f, 0.12f})), with_alpha(kWhite, 0.7f));
  } else if (symbol == 1) {  // restart: a round arrow
    // The arc runs from 0.6 to 5.6 radians, leaving about 1.28 radians open on the right; the
    // arrowhead below sits on its 0.6 end, near (0.35, 0.24).
    c.fill(arc({0, 0}, 0.42f, 0.6f, 5.6f, 0.12f), kWhite);
    c.fill(polygon({{0.3f, 0.2f}, {0.62f, 0.32f}, {0.5f, -0.02f}}), kWhite);
  } else {  // completed: a tick
    // Both strokes share the point (-0.1, -0.3), so their round ends merge into one corner.
    c.fill(capsule({-0.38f, 0}, {-0.1f, -0.3f}, 0.1f), kWhite);
    c.fill(capsule({-0.1f, -0.3f}, {0.42f, 0.35f}, 0.1f), kWhite);
  }
  return c;
}

Canvas share(const WorldTheme& w) {
  Canvas c(512, 256, 128);
  c.paint_all(vgrad(lighten(hex(w.sky), 0.3f), hex(w.sky), 1, -1));
  c.fill(box({0, -0.8f}, {2.1f, 0.25f}, 0), hex(w.ground));
  c.fill(star({-1.3f, 0.2f}, 5, 0.5f, 0.22f), hex(w.accent));
  c.fill(star({1.3f, 0.2f}, 5, 0.5f, 0.22f), hex(w.accent));
  return c;
}

Canvas preview(const WorldTheme& w, int which) {
  Canvas c = square(256);
  c.glow(circle({0, 0}, 0.7f), lighten(hex(w.accent), 0.2f), 0.2f, 0.6f);
  draw_part(c, circle({0, 0}, 0.7f), look_of(which == 0 ? hex(w.sky) : hex(w.ground)));
  c.fill(ellipse({-0.2f, 0.2f}, {0.25f, 0.12f}), with_alpha(lighten(hex(w.accent), 0.4f), 0.7f));
  return c;
}

}  // namespace

int event_world_count() { return static_cast<int>(sizeof kWorlds / sizeof kWorlds[0]); }
std::string event_world_name(int world) { return kWorlds[world].name; }

// The drawing functions run later, after this call has returned. They may hold w by reference
// because it refers to a row of the static kWorlds table; world must be below event_world_count().
std::vector<PlanetBundleArt> event_bundle_art(int world) {
  const WorldTheme& w = kWorlds[world];
  const std::string prefix = std::string("events/") + w.name + "/";
  std::vector<PlanetBundleArt> art = {
      {"background.png", prefix + "Background", [&w] { return background(w); }},
      {"bubble.png", prefix + "Bubble", [&w] { return bubble(w); }},
      {"cup.png", prefix + "Cup", [&w] { return cup(w); }},
      {"bubble-button.png", prefix + "BubbleButton", [&w] { return round_button(w, 0); }},
      {"restart.png", prefix + "RestartImage", [&w] { return round_button(w, 1); }},
      {"completed.png", prefix + "CompletedImage", [&w] { return round_button(w, 2); }},
      {"share.png", prefix + "Share", [&w] { return share(w); }},
      {"preview-1.png", prefix + "PlanetsPreview1", [&w] { return preview(w, 0); }},
      {"preview-2.png", prefix + "PlanetsPreview2", [&w] { return preview(w, 1); }},
  };
  // Eight levels spread over the race's thirteen drawings, so the last level is the race's largest.
  for (int level = 0; level < 8; ++level) {
    // Dividing by 7.0 keeps the fraction for rounding: levels 0 to 7 pick drawings 0, 2, 3, 5, 7,
    // 9, 10 and 12.
    const int drawn = static_cast<int>(std::lround(level * 12 / 7.0));
    art.push_back({"creature-" + std::to_string(level) + ".png", prefix + "Creature" + std::to_string(level),
                   [race = w.race, drawn] { return draw_creature(race, drawn); }});
  }
  return art;
}

}  // namespace art
