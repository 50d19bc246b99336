#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace platform {

// A player's picture for the stand-ins: a round face on a coloured disc, its colours and look taken from the id,
// so one id always gets the same picture.
engine::Image AvatarPicture(std::string_view id, int size = 128);

}  // namespace platform
