#include "core/values/SInt.h"

#include <fmt/format.h>

#include "core/values/ObscuredOffset.h"

// Unsigned arithmetic: signed overflow would be undefined near the extremes.
int32_t SInt::Value() const {
  return static_cast<int32_t>(static_cast<uint32_t>(_Value) + static_cast<uint32_t>(offset));
}

void SInt::SetValue(int32_t number) {
  const int32_t r = DrawObscuredOffset();
  _Value = static_cast<int32_t>(static_cast<uint32_t>(number) - static_cast<uint32_t>(r));
  offset = r;
}

std::string SInt::ToString() const { return fmt::format("{}", Value()); }
