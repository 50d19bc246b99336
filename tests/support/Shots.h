#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"

namespace gametest {

// With GLIMMORA_SHOTS_DIR set, a test's frame is also written there as a PNG, to be looked at.
inline void KeepShot(const engine::Image& shot, const char* name) {
  const char* folder = std::getenv("GLIMMORA_SHOTS_DIR");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::SdlImageCodec::save_png(shot, (std::filesystem::path(folder) / name).string()));
}

}  // namespace gametest
