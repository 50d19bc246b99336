#pragma once

#include <string>
#include <utility>

#include "engine/json/Record.h"

// The name of a sound of the sounds list, as components keep the sounds they play.
struct SoundName {
  std::string Name;

  SoundName() = default;
  SoundName(std::string name) : Name(std::move(name)) {}  // NOLINT: a text is a sound name
  SoundName(const char* name) : Name(name) {}             // NOLINT
  operator const std::string&() const { return Name; }    // NOLINT
};
ENGINE_RECORD(SoundName, Name)
