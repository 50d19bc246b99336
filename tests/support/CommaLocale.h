#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testsupport {

// Switches the C locale to one whose decimal mark is ',', building one from the system's locale sources into a
// temporary folder when none is installed. False when no such locale can be had.
inline bool UseCommaCLocale() {
  auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name) && comma()) return true;
  const auto dir = std::filesystem::temp_directory_path() / "glimmora-comma-locale";
  const auto locale = dir / "de_DE.UTF-8";
  if (!std::filesystem::exists(locale)) {
    // Tests run side by side: each builds in a folder of its own and renames the whole locale into place, so
    // none reads one that another is still writing.
    std::error_code ec;
    const auto scratch = dir / ("build-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch, ec);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (scratch / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    const bool built = std::system(command.c_str()) == 0;
    if (built) std::filesystem::rename(scratch / "de_DE.UTF-8", locale, ec);  // lost race: the other one stands
    std::filesystem::remove_all(scratch, ec);
    if (!std::filesystem::exists(locale)) return false;
  }
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
}

}  // namespace testsupport
