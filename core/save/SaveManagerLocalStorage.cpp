/*
 * Writes snapshots as JSON files and lists those already on disk. Save takes its path from FileOf,
 * which checks the name before Folder touches the disk. Nothing is kept between calls, so Names
 * reads the directory afresh.
 */
#include "core/save/SaveManagerLocalStorage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <system_error>

#include "core/save/Utf16Le.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"

namespace fs = std::filesystem;

bool SaveManagerLocalStorage::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

fs::path SaveManagerLocalStorage::Folder() {
  fs::path folder = engine::Platform::data_folder() / FolderName;
  std::error_code ec;
  // With the error code a failure does not throw; the path is returned regardless.
  fs::create_directories(folder, ec);
  return folder;
}

fs::path SaveManagerLocalStorage::FileOf(std::string_view name) {
  if (!IsSafeName(name)) return {};
  return Folder() / (std::string(name) + ".json");
}

std::vector<std::string> SaveManagerLocalStorage::Names() {
  std::vector<std::string> names;
  std::error_code ec;
  // An error ends the loop, leaving the names found so far.
  for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::string name = it->path().stem().string();
    // A stem FileOf would refuse is skipped: "a.b.json" gives "a.b", whose dot fails.
    if (IsSafeName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool SaveManagerLocalStorage::Save(const std::string& fileName, const SavesData& data) {
  fs::path file = FileOf(fileName);
  if (file.empty()) {
    engine::Log::errorf("SAVES: snapshot name \"{}\" refused: only letters, digits, '-' and '_'",
                        engine::Log::printable(fileName, 64));
    return false;
  }
  const std::string text = engine::json::to_string(data);
  // A UTF-8 byte needs at most two bytes in UTF-16: "A" grows from 1 to 2, a four-byte character
  // stays at 4.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[2 * text.size() + 2]);
  const size_t size = utf16le::FromUtf8(text, bytes.get());
  // Written beside and renamed over, so a failed write leaves the last snapshot whole.
  if (!engine::FileWriter::replace(file, std::string_view(reinterpret_cast<const char*>(bytes.get()), size))) {
    engine::Log::errorf("SAVES: snapshot \"{}\" could not be written", fileName);
    return false;
  }
  return true;
}
