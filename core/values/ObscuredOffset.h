#pragma once

#include <cstdint>

#include "engine/services/Random.h"

// A fresh offset for every stored number, so the bytes of a balance change each time it is written.
inline int32_t DrawObscuredOffset() { return engine::Random::instance().range(-123456, 123456); }
