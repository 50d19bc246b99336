#pragma once

#include <string>

namespace engine {

// What issue reports say about the device. Sizes in MB, frequency in MHz;
// 0 when unknown.
struct SystemInfo {
  int graphics_memory_size = 0;
  int processor_frequency = 0;
  int system_memory_size = 0;
  std::string operating_system;
  int processor_count = 0;
  std::string device_model;
  std::string device_name;

  // One "name: value" line each, for logs and reports.
  std::string describe() const;
};

}  // namespace engine
