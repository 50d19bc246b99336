/*
 * Splits each written number into a remainder and a newly drawn offset, which Value adds together.
 */
#include "core/values/SFloat.h"

#include <fmt/format.h>

#include "core/values/ObscuredOffset.h"

void SFloat::SetValue(float number) {
  const int32_t r = DrawObscuredOffset();
  _Value = number - static_cast<float>(r);
  offset = r;
}

std::string SFloat::ToString() const { return fmt::format("{}", Value()); }
