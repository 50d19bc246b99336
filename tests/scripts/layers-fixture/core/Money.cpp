#include "core/Money.h"

#include "engine/core/Log.h"
