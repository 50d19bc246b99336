/*
 * Formats the device fields as text in a fixed order, with no special case for unknown ones: a
 * size prints as 0, an empty name as nothing.
 */
#include "engine/services/SystemInfo.h"

#include <fmt/format.h>

namespace engine {

std::string SystemInfo::describe() const {
  return fmt::format(
      "graphicsMemorySize: {}\nprocessorFrequency: {}\nsystemMemorySize: {}\noperatingSystem: {}\n"
      "processorCount: {}\ndeviceModel: {}\ndeviceName: {}\n",
      graphics_memory_size, processor_frequency, system_memory_size, operating_system, processor_count, device_model,
      device_name);
}

}  // namespace engine
