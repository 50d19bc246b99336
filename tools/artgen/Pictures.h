#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Raster.h"

namespace art {

// One picture of the art list: its name (the path under assets/ without ".png"), its size, the 9-slice
// border in pixels (left, bottom, right, top; all 0 for a plain picture) and how to draw it.
struct Picture {
  std::string name;
  int width;
  int height;
  std::array<int, 4> border{0, 0, 0, 0};
  std::function<Canvas()> draw;
  std::string note;  // what it is for, for the list and ART.md
};

// Square canvas of `size` pixels spanning [-1, 1] on both axes.
inline Canvas square(int size) { return Canvas(size, size, size / 2.f); }

void add_board_art(std::vector<Picture>& out);
void add_ui_art(std::vector<Picture>& out);
// The planet pictures of the space map (planets/planet_N).
void add_planet_art(std::vector<Picture>& out);
// The mission popup and its asteroid game (missions/...).
void add_mission_art(std::vector<Picture>& out);
// The guide, its speech bubble, the tutorial hand and the comic pages (tutorial/..., comics/...).
void add_story_art(std::vector<Picture>& out);
// The loading screen's star field, the download spinner and the first regions' motes.
void add_ambient_art(std::vector<Picture>& out);

// What one planet bundle holds: its region backgrounds, coin set, bubbles and capsule-upgrade picture.
struct PlanetBundleArt {
  std::string file;  // inside the bundle folder
  std::string name;  // the asset name the planet's assets data uses
  std::function<Canvas()> draw;
};
std::vector<PlanetBundleArt> planet_bundle_art(int planet);
int planet_count();

// What one event world's bundle (bundles/events/<world>) holds: the nine pictures of its art set, then its eight
// creature levels.
std::vector<PlanetBundleArt> event_bundle_art(int world);
int event_world_count();
std::string event_world_name(int world);

// Shared painters.
Canvas draw_coin(int currency, int size);
Col coin_colour(int currency, bool rim);
void coin_at(Canvas& c, V2 centre, float r, int currency, float tilt = 0);
void diamond_at(Canvas& c, V2 centre, float r, Col base);
void capsule_at(Canvas& c, V2 centre, float r, float angle, Col shell);
void digit_x2(Canvas& c, V2 centre, float h, Col col);
void up_arrow(Canvas& c, V2 centre, float h, Col col);

}  // namespace art
