#pragma once

#include <cstdint>
#include <string>

// A double kept in memory as (number - offset) with a random offset, so a memory editor cannot find the balance.
// Never saved: the owners copy plain values back into their records.
class SDouble {
 public:
  SDouble() = default;
  SDouble(double number) { SetValue(number); }  // NOLINT: holders are made straight from plain numbers

  double Value() const { return value + static_cast<double>(offset); }
  void SetValue(double number);
  operator double() const { return Value(); }  // NOLINT

  // Shortest text that reads back the same, always with '.' as the decimal mark.
  std::string ToString() const;

  // What sits in memory; only diagnostics and tests look at it.
  double GetStoredPart() const { return value; }
  int32_t GetOffset() const { return offset; }

 private:
  double value = 0;
  int32_t offset = 0;
};
