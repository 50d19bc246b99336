#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// One picture of the art list: its name (the path under assets/ without ending), file, size in pixels
// and 9-slice border (left, bottom, right, top; zeros for a plain picture).
struct ArtPicture {
  std::string Name;
  std::string File;
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<float> Border;
  std::string Note;
};
ENGINE_RECORD(ArtPicture, Name, File, Width, Height, Border, Note)
