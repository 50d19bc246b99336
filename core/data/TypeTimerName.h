#pragma once

#include "core/data/TypeTimer.h"

// The kind's name as the logs and error messages write it ("BoosterTimer"); "Unknown" for a value no kind has.
const char* TypeTimerName(TypeTimer type);
