// Things that move while the player waits or idles: the loading screen's drifting star field, the download
// spinner and the light motes that float over a planet's first region.
#include "tools/artgen/Pictures.h"

namespace art {

namespace {

using namespace sdf;

// Seamless sideways: a star near an edge is drawn again one width over, so the strip repeats without a seam.
Canvas loading_stars() {
  Canvas c(512, 512, 256);
  const V2 e = c.extent();
  Rng rng(4242);
  for (int i = 0; i < 140; ++i) {
    V2 p{rng.uniform(-e.x, e.x), rng.uniform(-e.y, e.y)};
    float r = rng.uniform(0.004f, 0.012f);
    float a = rng.uniform(0.3f, 0.9f);
    bool sparkle = i % 17 == 0;
    for (float shift : {-2 * e.x, 0.f, 2 * e.x}) {
      V2 q{p.x + shift, p.y};
      c.fill(circle(q, r), {1, 1, 1, a});
      if (sparkle) {
        c.glow(circle(q, r), hex(0xcfd8ff), r * 4, 0.6f);
        c.fill(star(q, 4, r * 5, r * 0.8f), {1, 1, 1, 0.8f});
      }
    }
  }
  return c;
}

// White, to be tinted by each planet: a soft round light with a brighter rim and a glint.
// Drawn at its own size on the board (32 pixels), so no renderer filters it.
Canvas region_mote() {
  Canvas c = square(32);
  c.glow(circle({0, 0}, 0.35f), {1, 1, 1, 1}, 0.3f, 0.45f);
  c.fill(circle({0, 0}, 0.62f), {1, 1, 1, 0.28f});
  c.fill(shell(circle({0, 0}, 0.62f), 0.05f), {1, 1, 1, 0.85f});
  c.fill(circle({-0.24f, 0.26f}, 0.14f), {1, 1, 1, 0.95f});
  return c;
}

// Nine dots 40 degrees apart, fading round the ring: turned a dot at a time, it seems to chase itself.
Canvas spinner() {
  Canvas c = square(128);
  for (int i = 0; i < 9; ++i) {
    // The brightest leads: the spinner turns counter-clockwise, the fainter dots trail behind it.
    const V2 p = polar(kPi / 2 - static_cast<float>(i) * 2 * kPi / 9, 0.7f);
    const float t = static_cast<float>(i) / 8;
    c.fill(circle(p, mixf(0.17f, 0.08f, t)), hex(0x3aa0ff, mixf(1, 0.25f, t)));
  }
  return c;
}

}  // namespace

void add_ambient_art(std::vector<Picture>& out) {
  out.push_back(
      {"ui/hud/loading-stars", 512, 512, {}, loading_stars, "loading screen star field, repeats sideways (scroll it)"});
  out.push_back({"ui/icons/spinner", 128, 128, {}, spinner, "waiting spinner, turned in 40-degree steps"});
  out.push_back({"effects/region-mote", 32, 32, {}, region_mote, "particle: light mote over a first region (tint it)"});
}

}  // namespace art
