/*
 * Moves a value through random offsets around its start. capture draws the whole list from the
 * seed, so the same seed, settings and duration repeat the same shake; apply only interpolates
 * between neighbours in it. The offsets lie in x and y, and the last one is zero, so the shake
 * ends where it began.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Small and self-contained so a shake never depends on (or disturbs) the game's random state.
class SplitMix {
 public:
  explicit SplitMix(std::uint32_t seed) : state_(seed) {}
  float next01() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return float(z >> 40) / float(1u << 24);
  }

 private:
  std::uint64_t state_;
};

}  // namespace

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                       int vibrato, float randomness, bool fade_out, std::uint32_t seed)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fade_out_(fade_out),
      seed_(seed) {
  ease = Ease::Linear;
}

void ShakeTween::capture() {
  start_ = getter_ ? getter_() : Vector3{};
  // vibrato_ counts shakes per second: 10 over 0.5 s gives 5.
  int shakes = std::max(1, int(std::lround(float(vibrato_) * std::max(duration, 0.f))));
  SplitMix random(seed_);
  offsets_.clear();
  float angle = random.next01() * 360.f;
  for (int i = 0; i < shakes; ++i) {
    float size = fade_out_ ? 1.f - float(i) / float(shakes) : 1.f;
    float radians = angle * math::kDeg2Rad;
    offsets_.push_back({std::cos(radians) * strength_.x * size, std::sin(radians) * strength_.y * size, 0});
    // Turns to the opposite side, off by up to randomness_ degrees; 0 shakes along one line.
    angle += 180.f + (random.next01() * 2 - 1) * randomness_;
  }
  offsets_.push_back({});
}

void ShakeTween::apply(float eased, int loop) {
  (void)loop;
  if (!setter_ || offsets_.empty()) return;
  // Segment i runs from offsets_[i-1] (the start for i = 0) to offsets_[i].
  float pos = std::clamp(eased, 0.f, 1.f) * float(offsets_.size());
  // At eased 1 pos equals the size, so the index is held at the last segment.
  std::size_t i = std::min(offsets_.size() - 1, std::size_t(pos));
  Vector3 from = i == 0 ? Vector3{} : offsets_[i - 1];
  setter_(start_ + Vector3::lerp_unclamped(from, offsets_[i], pos - float(i)));
}

}  // namespace engine
