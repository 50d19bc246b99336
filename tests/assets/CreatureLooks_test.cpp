// The shipped creature pictures read at a glance: within a race no two levels share an outline, levels a few
// merges apart differ in colour, and a creature grows with its level. Measured on the PNG files themselves, so
// the check holds whatever draws them. The two pictures under looks/ are an early basic race's levels 0 and 5, a
// blob recoloured: they keep the thresholds tied to the fault a player met.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlImageCodec.h"

namespace {

namespace fs = std::filesystem;

// Below these two levels look alike to a player at board size.
constexpr double kMinOutlineDistance = 0.12;
constexpr double kMinHueDistance = 0.05;
// Levels this many apart or more may share a hue (a tier's turn).
constexpr int kHueTurn = 6;
// The first levels a player meets, held to the outline threshold against each other.
constexpr int kFirstLevels = 12;
// Later levels still differ from each level within a tier's turn of them, by less.
constexpr double kMinLateOutlineDistance = 0.06;
// Half-transparent pixels round a glowing creature, as a share of its opaque ones; the others have their edges'
// anti-aliasing, a few hundredths.
constexpr double kGlowHalo = 0.09;

constexpr int kGrid = 96;
constexpr float kGridReach = 1.5f;  // in square roots of the creature's area, each way from its centre

struct CreatureLook {
  std::vector<unsigned char> mask;  // kGrid x kGrid, the outline scaled to one area and centred
  double hue = 0;                   // 0..1, of the mean colour of the opaque pixels
  double area = 0;                  // opaque pixels
  double halo = 0;                  // half-transparent pixels above the feet: a glow
};

bool Opaque(const engine::Image& image, int x, int y) { return image.get_pixel(x, y).a >= 128; }

CreatureLook MeasureCreature(const engine::Image& image) {
  CreatureLook look;
  double cx = 0, cy = 0, r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const engine::Rgba8 p = image.get_pixel(x, y);
      if (p.a >= 128) {
        look.area += 1;
        cx += x, cy += y;
        r += p.r, g += p.g, b += p.b;
      } else if (p.a >= 20 && y < image.height() * 0.85) {
        look.halo += 1;
      }
    }
  if (look.area == 0) return look;
  cx /= look.area, cy /= look.area;
  r /= look.area * 255, g /= look.area * 255, b /= look.area * 255;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), c = hi - lo;
  if (c > 1e-6) {
    double h = hi == r ? std::fmod((g - b) / c, 6.0) : hi == g ? (b - r) / c + 2 : (r - g) / c + 4;
    look.hue = std::fmod(h / 6 + 1, 1.0);
  }
  const double scale = std::sqrt(look.area);
  look.mask.resize(kGrid * kGrid);
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const double u = (i + 0.5) / kGrid * 2 - 1, v = (j + 0.5) / kGrid * 2 - 1;
      look.mask[j * kGrid + i] = Opaque(image, static_cast<int>(std::floor(cx + u * kGridReach * scale)),
                                        static_cast<int>(std::floor(cy + v * kGridReach * scale)));
    }
  return look;
}

// Share of the two outlines that only one covers, once both have one size: 0 the same shape.
double OutlineDistance(const CreatureLook& a, const CreatureLook& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.mask.size(); ++i) {
    either += a.mask[i] | b.mask[i];
    one += a.mask[i] ^ b.mask[i];
  }
  return either ? static_cast<double>(one) / either : 0;
}

double HueDistance(const CreatureLook& a, const CreatureLook& b) {
  const double d = std::fabs(a.hue - b.hue);
  return std::min(d, 1 - d);
}

CreatureLook LookOfFile(const fs::path& file) {
  auto image = engine::SdlImageCodec::load_png(file.string());
  EXPECT_TRUE(image) << file << " does not decode";
  return image ? MeasureCreature(*image) : CreatureLook{};
}

// race -> level -> look, from the bundles' "<race>_NN.png" files.
const std::map<std::string, std::map<int, CreatureLook>>& ShippedCreatures() {
  static const auto races = [] {
    std::map<std::string, std::map<int, CreatureLook>> all;
    const fs::path bundles = engine::Resources::default_root() / "bundles";
    for (const auto& folder : fs::directory_iterator(bundles)) {
      const std::string name = folder.path().filename().string();
      if (name.rfind("creatures-", 0) != 0) continue;
      const std::string race = name.substr(10);
      for (const auto& file : fs::directory_iterator(folder.path())) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() != ".png" || stem.rfind(race + "_", 0) != 0) continue;
        all[race][std::stoi(stem.substr(race.size() + 1))] = LookOfFile(file.path());
      }
    }
    return all;
  }();
  return races;
}

TEST(CreatureLooks, TheBundlesHoldEveryRace) {
  const auto& races = ShippedCreatures();
  EXPECT_EQ(races.size(), 10u);
  for (const auto& [race, levels] : races) EXPECT_GE(levels.size(), 7u) << race;
}

TEST(CreatureLooks, EveryLevelOfARaceHasAnOutlineOfItsOwn) {
  for (const auto& [race, levels] : ShippedCreatures()) {
    const int first = levels.begin()->first;
    for (auto a = levels.begin(); a != levels.end(); ++a)
      for (auto b = std::next(a); b != levels.end(); ++b) {
        const bool early = a->first - first < kFirstLevels && b->first - first < kFirstLevels;
        if (!early && b->first - a->first >= kHueTurn) continue;
        const double d = OutlineDistance(a->second, b->second);
        EXPECT_GE(d, early ? kMinOutlineDistance : kMinLateOutlineDistance)
            << race << " levels " << a->first << " and " << b->first << " have nearly one outline: " << d;
      }
  }
}

TEST(CreatureLooks, LevelsFewerThanSixApartDifferInHue) {
  for (const auto& [race, levels] : ShippedCreatures())
    for (auto a = levels.begin(); a != levels.end(); ++a)
      for (auto b = std::next(a); b != levels.end() && b->first - a->first < kHueTurn; ++b)
        EXPECT_GE(HueDistance(a->second, b->second), kMinHueDistance)
            << race << " levels " << a->first << " and " << b->first << " share a hue: " << a->second.hue << " "
            << b->second.hue;
}

TEST(CreatureLooks, ACreatureGrowsWithItsLevelAndTheLastThreeGlow) {
  for (const auto& [race, levels] : ShippedCreatures()) {
    const int last = levels.rbegin()->first;
    for (const auto& [level, look] : levels) {
      // Bodies change shape level by level, so growth is read over a tier's turn.
      if (auto later = levels.find(level + kHueTurn); later != levels.end()) {
        EXPECT_GT(later->second.area, look.area * 1.05) << race << " level " << later->first << " is no larger than "
                                                         << level << ": " << later->second.area << " " << look.area;
      }
      const bool glows = look.halo > look.area * kGlowHalo;
      EXPECT_EQ(glows, level > last - 3) << race << " level " << level << " halo " << look.halo / look.area;
    }
  }
}

TEST(CreatureLooks, ARecolouredBlobFailsBothChecks) {
  const fs::path looks = fs::path(GLIMMORA_SOURCE_DIR) / "tests" / "assets" / "looks";
  const CreatureLook level0 = LookOfFile(looks / "blob-level-0.png");
  const CreatureLook level5 = LookOfFile(looks / "blob-level-5.png");
  EXPECT_LT(OutlineDistance(level0, level5), kMinOutlineDistance) << OutlineDistance(level0, level5);
  EXPECT_LT(HueDistance(level0, level5), kMinHueDistance) << HueDistance(level0, level5);
}

}  // namespace
