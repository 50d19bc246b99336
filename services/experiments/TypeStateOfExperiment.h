#pragma once

#include <cstdint>

// The state of an experiment in the catalogue.
enum class TypeStateOfExperiment : int32_t {
  InProgress = 0,
  Canceled = 1,
  Successful = 2,
};
