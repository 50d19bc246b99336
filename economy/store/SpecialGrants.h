#pragma once

#include <string>

// What a bought special brings: the mega tap's four hours, the strange chest's contents, a creature pack's boxes.
// False while it cannot be granted (no main scene, or a pack still dropping): it then stays owed.
class SpecialGrants {
 public:
  static bool Grant(const std::string& id);
};
