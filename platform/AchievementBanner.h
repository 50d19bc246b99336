#pragma once

#include <string>

namespace platform {

// The games services' short notice of a completed achievement: a strip at the top of the screen with the level's
// translated name, gone after a few seconds; it takes no touches. Notices come one after the other; those waiting
// behind one show together as one notice of how many they are.
class AchievementBanner {
 public:
  static constexpr float ShownSeconds = 3.5f;
  static constexpr const char* ObjectName = "AchievementBanner";
  // A key outside the catalogue shows the key itself.
  static void Show(const std::string& key);
};

}  // namespace platform
