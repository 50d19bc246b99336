#include "core/data/SaveData.h"

// The save's readers and writers, compiled here once for every file that loads or writes the save.
ENGINE_RECORD_INSTANTIATE(SaveData)
