#pragma once

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"

namespace gametest {

// Keeps a screenshot as `name` in the folder GLIMMORA_SHOTS_DIR (or GLIMMORA_SHOTS) names, to look at; nothing
// without it.
void KeepShot(const engine::Image& shot, const char* name);

}  // namespace gametest
