/*
 * Turns a price into text, falling back to whole numbers rounded down.
 */
#include "board/CatServices.h"

#include <cmath>

#include <fmt/format.h>

std::string CatServices::FormatPrice(double value) {
  if (answers.FormatPrice) return answers.FormatPrice(value);
  return fmt::format("{:.0f}", std::floor(value));
}
