#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameTestSupport.h"
#include "engine/services/Platform.h"

namespace savetest {

inline constexpr const char* DeviceA = "0123456789abcdef0123456789abcdef";
inline constexpr const char* DeviceB = "fedcba9876543210fedcba9876543210";

// A game test on a known device id.
class SaveTest : public gametest::GameTest {
 protected:
  SaveTest() { UseDevice(DeviceA); }

  void UseDevice(const std::string& id) {
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder / "device-id") << id << "\n";
    engine::Platform::set_data_folder(dataFolder);  // forgets the cached id
  }
};

}  // namespace savetest
