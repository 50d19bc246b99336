#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ISave.h"

// Snapshot files: <data dir>/SavesData/<name>.json, the JSON of SavesData as UTF-16LE text without a byte-order
// mark. A name is 1 to 64 letters, digits, '-' or '_', so no name reaches outside the folder.
class SaveManagerLocalStorage : public ISave {
 public:
  static constexpr const char* FolderName = "SavesData";

  static bool IsSafeName(std::string_view name);
  // Made when missing.
  static std::filesystem::path Folder();
  // Empty for a refused name.
  static std::filesystem::path FileOf(std::string_view name);
  // The snapshot names in the folder, sorted.
  static std::vector<std::string> Names();

  // A refused name or a failed write is a logged error and leaves any earlier file whole.
  bool Save(const std::string& fileName, const SavesData& data) override;
};
