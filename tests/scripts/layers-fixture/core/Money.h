/*
 * An empty type whose header depends on the engine's log.
 */
#pragma once

#include <string>

#include "engine/core/Log.h"

struct Money {};
