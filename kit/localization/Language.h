#pragma once

#include "engine/services/SystemLanguage.h"

// The game's languages are the device's: the same names and numbers, so a stored language and the device's one
// compare directly. Unknown passed to a lookup stands for the current language.
using Language = engine::SystemLanguage;
