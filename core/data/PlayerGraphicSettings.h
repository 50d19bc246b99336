/*
 * Carries the screen size and quality choices of the old settings, with accessors over public
 * fields whose own names are used for saving.
 */
#pragma once

#include <cstdint>
#include <map>

#include "core/data/TypeGraphicSettings.h"
#include "engine/json/Record.h"

// Legacy graphics settings.
struct PlayerGraphicSettings {
  int32_t originalScreenWidth = 0;
  int32_t originalScreenHeight = 0;
  std::map<TypeGraphicSettings, int32_t> graphicQualitySettings;  // not saved

  // Leaves both sizes at 0, for an object whose values are filled in afterwards.
  PlayerGraphicSettings() = default;
  // The game made it with the screen size in pixels.
  PlayerGraphicSettings(int32_t screenWidth, int32_t screenHeight)
      : originalScreenWidth(screenWidth), originalScreenHeight(screenHeight) {}

  int32_t OriginalScreenWidth() const { return originalScreenWidth; }
  int32_t OriginalScreenHeight() const { return originalScreenHeight; }
  // Returns the map itself, so a caller can edit it in place; the const overload below serves
  // read-only holders.
  std::map<TypeGraphicSettings, int32_t>& GraphicQualitySettings() { return graphicQualitySettings; }
  const std::map<TypeGraphicSettings, int32_t>& GraphicQualitySettings() const { return graphicQualitySettings; }
};
// The quality map is left out of this list, so a newly loaded object has it empty.
ENGINE_RECORD(PlayerGraphicSettings, originalScreenWidth, originalScreenHeight)
