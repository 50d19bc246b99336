/*
 * Saves test images as PNG files on request through the environment; a failed save marks the
 * running test failed but lets it continue.
 */
#include "support/KeepShot.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/sdl/SdlImageCodec.h"

namespace gametest {

void KeepShot(const engine::Image& shot, const char* name) {
  const char* folder = std::getenv("GLIMMORA_SHOTS_DIR");
  // Set but empty counts as unset, so the second variable still gets its turn.
  if (!folder || !*folder) folder = std::getenv("GLIMMORA_SHOTS");
  if (!folder || !*folder) return;
  // An existing folder is fine; one that can't be created throws.
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::SdlImageCodec::save_png(shot, (std::filesystem::path(folder) / name).string()));
}

}  // namespace gametest
