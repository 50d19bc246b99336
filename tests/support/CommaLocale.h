#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// Switches the C locale to one whose decimal mark is ',', building one from the system's locale sources into a
// temporary folder when none is installed. False when no such locale can be had.
inline bool UseCommaCLocale() {
  auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name) && comma()) return true;
  const auto dir = std::filesystem::temp_directory_path() / "glimmora-comma-locale";
  std::filesystem::create_directories(dir);
  const std::string command = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (!std::filesystem::exists(dir / "de_DE.UTF-8") && std::system(command.c_str()) != 0) return false;
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
}

}  // namespace testsupport
