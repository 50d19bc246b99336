#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/json/Record.h"

// The saved position of every board item.
struct MyVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  MyVector3() = default;
  MyVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Implicit both ways: board code hands positions between records and transforms all the time.
  MyVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT
  operator engine::Vector3() const { return ToVector3(); }         // NOLINT

  engine::Vector3 ToVector3() const { return {x, y, z}; }
  bool operator==(const MyVector3&) const = default;

  // "x,y,z" with at most three decimals each.
  std::string ToString() const;
  // Reads the first three comma-separated parts; throws std::invalid_argument when one is missing or no number.
  static MyVector3 Parse(std::string_view text);
  // True only for exactly three comma-separated numbers.
  static bool TryParse(std::string_view text);
};
ENGINE_RECORD(MyVector3, x, y, z)
