#include "core/values/SDouble.h"

#include <fmt/format.h>

#include "core/values/ObscuredOffset.h"

void SDouble::SetValue(double number) {
  const int32_t r = DrawObscuredOffset();
  value = number - static_cast<double>(r);
  offset = r;
}

// fmt ignores the locale unless asked, so no ',' decimal mark can appear.
std::string SDouble::ToString() const { return fmt::format("{}", Value()); }
