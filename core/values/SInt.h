#pragma once

#include <cstdint>
#include <string>

// An int kept in memory as (number - offset) with a random offset. The arithmetic wraps modulo 2^32, so every
// value, the extremes included, reads back exactly.
class SInt {
 public:
  SInt() = default;
  SInt(int32_t number) { SetValue(number); }  // NOLINT: holders are made straight from plain numbers

  int32_t Value() const;
  void SetValue(int32_t number);
  operator int32_t() const { return Value(); }  // NOLINT

  std::string ToString() const;

  int32_t GetStoredPart() const { return _Value; }
  int32_t GetOffset() const { return offset; }

 private:
  int32_t _Value = 0;
  int32_t offset = 0;
};
