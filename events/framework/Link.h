#pragma once

#include <string>

#include "engine/json/Record.h"

// An address per store build; only the Android one is read.
struct Link {
  std::string Android;
  std::string Ios;
};
ENGINE_RECORD(Link, Android, Ios)
