#pragma once

#include <functional>

#include "events/traits/TypeGameEvent.h"

// Fetches a world's bundle in the download popup and makes its art current (EventAssetsDB). `loaded` runs after
// the art became current; a failed download, or art that came without a whole picture, ends in the no-internet
// popup and `loaded` never runs.
struct EventArtDownload {
  // False when it could not start (no popup system, no bundle link).
  static bool Start(TypeGameEvent type, std::function<void()> loaded = {});
};
