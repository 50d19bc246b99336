/*
 * Fills numbered placeholders in a text in one pass from left to right. TranslatedFormat fetches
 * the text by key and hands it to FormatText.
 */
#include "kit/localization/TranslatedFormat.h"

#include "kit/Localizator.h"

std::string FormatText(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i);
      // Accepts one or two characters between the braces: "{12}" gives close - i = 3, while "{}"
      // and "{123}" stay as text.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          if (format[j] < '0' || format[j] > '9') digits = false;
          index = index * 10 + static_cast<std::size_t>(format[j] - '0');
        }
        if (digits && index < values.size()) {
          out += values[index];
          // The loop's ++i then steps past the brace; inserted values are not searched for
          // placeholders.
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

std::string TranslatedFormat(std::string_view key, const std::vector<std::string>& values) {
  return FormatText(Localizator::Translate(key), values);
}
