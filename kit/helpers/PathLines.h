#pragma once

#include <cstddef>
#include <string>

// A file path or a web address has no blanks to wrap at: it breaks after a '/' (or before a '?') before a line grows
// past what a panel shows, so it reads whole on screen instead of running out of its box.
class PathLines {
 public:
  static constexpr std::size_t LineLength = 38;
  static std::string Wrap(const std::string& path, std::size_t line = LineLength);
};
