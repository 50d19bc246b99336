#pragma once

#include <cstdint>
#include <string>

// A float kept in memory as (number - offset) with a random offset; read back as rounded in single precision.
class SFloat {
 public:
  explicit SFloat(float number) { SetValue(number); }

  float Value() const { return _Value + static_cast<float>(offset); }
  void SetValue(float number);

  // Shortest text that reads back the same, always with '.' as the decimal mark.
  std::string ToString() const;

  float GetStoredPart() const { return _Value; }
  int32_t GetOffset() const { return offset; }

 private:
  float _Value = 0;
  int32_t offset = 0;
};
