#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Looking at a preference store's folder from outside, for tests that damage its files.
namespace support {

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every name in the folder with what it holds (a folder by its own names and contents), so a test can tell that
// nothing was written, renamed or removed. The temporary file is scratch, never read: only its being there counts.
inline std::map<std::string, std::string> StoreSnapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_directory())
      out[name] = "<folder>";
    else
      out[name] = name == "prefs.json.tmp" ? std::string("<spare>") : ReadFile(entry.path());
  }
  return out;
}

// The names the store kept the file `name` under ("<name>.corrupt_<unix time>"), in name order.
inline std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder, const std::string& name) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(name + ".corrupt_")) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace support
