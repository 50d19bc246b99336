#pragma once

#include <string>

#include "engine/json/Record.h"

// One catalogue row: a popup type's full name and the resource path of its template.
struct PopupLocation {
  std::string TypeFullName;
  std::string Name;
};
ENGINE_RECORD(PopupLocation, TypeFullName, Name)
