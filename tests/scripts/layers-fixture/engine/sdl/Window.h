/*
 * An empty type whose header includes the core log header.
 */
#pragma once

#include "engine/core/Log.h"

struct Window {};
