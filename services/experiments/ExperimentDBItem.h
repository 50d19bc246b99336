#pragma once

#include <string>

#include "engine/json/Record.h"
#include "services/experiments/TypeStateOfExperiment.h"

// One experiment of the catalogue. Version names the app version the row was written for; nothing reads it.
struct ExperimentDBItem {
  std::string Name;
  std::string Version;
  TypeStateOfExperiment State = TypeStateOfExperiment::InProgress;
};
ENGINE_RECORD(ExperimentDBItem, Name, Version, State)
