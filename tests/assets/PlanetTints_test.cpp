#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTintPlanets = 12;
constexpr int kTintAges = 5;
// Every twelfth pixel each way: the sky, the sea, the ground and the plants, not the pebbles.
constexpr int kTintStep = 12;
// Mean colour distance (CIE76) below which two planets' ages read as one place. The two planets that shared
// planet 0's palette stood 3.8 apart in the first age.
constexpr double kTintMinimum = 6;

struct TintLab {
  double l, a, b;
};

TintLab ToLab(const engine::Rgba8& p) {
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(p.r), g = linear(p.g), b = linear(p.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::vector<TintLab> SampledAge(int planet, int age) {
  const fs::path file = fs::path(GLIMMORA_SOURCE_DIR) / "assets" / "bundles" / "planets" /
                        ("planet-" + std::to_string(planet)) / ("region-" + std::to_string(age) + ".png");
  std::vector<TintLab> out;
  const std::optional<engine::Image> image = engine::SdlImageCodec::load_png(file.string());
  if (!image) {
    ADD_FAILURE() << file << " does not decode";
    return out;
  }
  for (int y = 0; y < image->height(); y += kTintStep)
    for (int x = 0; x < image->width(); x += kTintStep) out.push_back(ToLab(image->get_pixel(x, y)));
  return out;
}

// Each planet's ages are the same scenes in a palette of its own: seen side by side, pixel by pixel, no two
// planets' pictures of one age are nearly the same colours.
TEST(PlanetTints, NoTwoPlanetsShareTheColoursOfAnAge) {
  for (int age = 0; age < kTintAges; ++age) {
    std::vector<std::vector<TintLab>> planets;
    for (int planet = 0; planet < kTintPlanets; ++planet) planets.push_back(SampledAge(planet, age));
    for (int p = 0; p < kTintPlanets; ++p)
      for (int q = p + 1; q < kTintPlanets; ++q) {
        ASSERT_EQ(planets[p].size(), planets[q].size());
        ASSERT_FALSE(planets[p].empty());
        double sum = 0;
        for (std::size_t i = 0; i < planets[p].size(); ++i) {
          const TintLab& u = planets[p][i];
          const TintLab& v = planets[q][i];
          sum += std::sqrt((u.l - v.l) * (u.l - v.l) + (u.a - v.a) * (u.a - v.a) + (u.b - v.b) * (u.b - v.b));
        }
        EXPECT_GE(sum / static_cast<double>(planets[p].size()), kTintMinimum)
            << "planets " << p << " and " << q << ", age " << age;
      }
  }
}

}  // namespace
