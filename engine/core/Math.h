/*
 * Small value types for vectors, colours and rectangles, with a few scalar helpers. Arithmetic
 * returns new values, and the compound assignments are built on the same operators. Equality is
 * exact in each component, so results reached by different roundings may compare unequal. The lerp
 * functions of the vectors and scalars hold t within 0..1, while the lerp_unclamped ones let it
 * run past either end.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: zero gives infinities or NaN under IEEE arithmetic.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Spares the square root when lengths are only compared: (3, 4) gives 25, to be held against a
  // squared radius.
  constexpr float sqr_magnitude() const { return x * x + y * y; }
  // Lengths up to 1e-5 give the zero vector, which avoids dividing by almost nothing; a caller
  // must therefore expect a result that is not of length 1. (3, 4) has length 5 and becomes (0.6,
  // 0.8).
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // Zero for perpendicular vectors, negative when they point more apart than together.
  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // From (0, 0) to (10, 20), t = 1.5 gives (15, 30). At t = 1 float rounding may leave the result
  // slightly off b.
  static constexpr Vector2 lerp_unclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerp_unclamped(a, b, std::clamp(t, 0.f, 1.f)); }
};
// Lets the factor stand on the left as well.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // A Vector2 passes wherever a Vector3 is taken, with z = 0; the way back drops z and must be
  // asked for with xy().
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's own

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqr_magnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
  }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  // Multiplies component by component: (1, 2, 3) with (2, 2, 0) gives (2, 4, 0).
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 lerp_unclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerp_unclamped(a, b, std::clamp(t, 0.f, 1.f)); }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Linear RGBA, each channel 0..1.
struct Color {
  // Opaque white by default, unlike the vectors, which start at zero.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is blended like the other channels, and nothing is clamped: black to white at t = 1.5
  // gives 1.5 in red, green and blue.
  static constexpr Color lerp_unclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Transparent black, so a blend from here to white also passes through grey: halfway, all four
  // channels are 0.5.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float x_max() const { return x + width; }
  constexpr float y_max() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point at x = 10 can lie in both a rectangle spanning
  // 0..10 and its neighbour starting at 10. A negative width or height contains nothing.
  constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace math {
constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this: 90 becomes about 1.5708.
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;
constexpr float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Halves go to the even neighbour, as the engine's rounding does.
inline float round_half_even(float v) { return std::nearbyint(v); }
// nearbyint follows the current floating-point rounding mode, which is to nearest even unless
// changed: 1.5 and 2.5 both give 2.
inline double round_half_even(double v) { return std::nearbyint(v); }
}  // namespace math

}  // namespace engine
