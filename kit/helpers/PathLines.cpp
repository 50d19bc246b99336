#include "kit/helpers/PathLines.h"

std::string PathLines::Wrap(const std::string& path, std::size_t line) {
  std::string out;
  std::size_t lineStart = 0;
  std::size_t start = 0;
  while (start < path.size()) {
    const std::size_t cut = path.find_first_of("/?", start + 1);
    std::string part = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    if (out.size() - lineStart + part.size() > line && out.size() > lineStart) {
      out += '\n';
      lineStart = out.size();
    }
    // A part longer than a line (a long file name) breaks where the line ends.
    while (part.size() > line) {
      out += part.substr(0, line) + '\n';
      part.erase(0, line);
      lineStart = out.size();
    }
    out += part;
    start = cut == std::string::npos ? path.size() : cut;
  }
  return out;
}
