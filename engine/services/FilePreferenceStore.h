#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

// Preferences kept in `prefs.json` in a folder. The file is one JSON object
// from key to a typed value:
//   {"volume": {"t": "float", "v": 0.5}, "runs": {"t": "int", "v": 3},
//    "name": {"t": "string", "v": "text"}}
// A string that is not UTF-8 is kept as {"t": "hex", "v": "<its bytes in hex>"}
// and a float that is not finite as {"t": "float", "v": "nan" | "inf" | "-inf"},
// since JSON holds neither.
//
// flush() writes prefs.json.tmp, syncs it, swaps it in as prefs.json with the
// old file kept as prefs.json.bak, and syncs the folder once, so a kill at any
// point leaves the old or the new content on disk. The three files take turns
// (the old backup becomes the next temporary file), so a flush neither makes
// nor frees a file; where the file system cannot swap names, the backup is a
// hard link (or a move) and the new file a rename. Loading reads
// prefs.json, or prefs.json.bak when the main file is missing or unreadable; the
// temporary file is never read. An unreadable main file is logged and, at the
// next flush, kept as prefs.json.corrupt by a second name before one rename
// replaces it; where it cannot be kept, the flush replaces it all the same.
class FilePreferenceStore : public IPreferenceStore {
 public:
  static constexpr const char* file_name = "prefs.json";

  explicit FilePreferenceStore(std::filesystem::path folder,
                               std::size_t capacity_bytes = std::numeric_limits<std::size_t>::max());
  // Flushes what is pending; a failure is logged.
  ~FilePreferenceStore() override;

  FilePreferenceStore(const FilePreferenceStore&) = delete;
  FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

  int get_int(std::string_view key, int default_value) const override;
  float get_float(std::string_view key, float default_value) const override;
  std::string get_string(std::string_view key, std::string_view default_value) const override;

  // Keys must be UTF-8 text (a JSON object key); anything else is a logic_error.
  void set_int(std::string_view key, int value) override;
  void set_float(std::string_view key, float value) override;
  void set_string(std::string_view key, std::string_view value) override;

  bool has_key(std::string_view key) const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;

  // Throws PreferenceStoreError: Full when the disk is full, Failed otherwise.
  // Does nothing when nothing changed since the last successful flush.
  void flush() override;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path main_path() const { return folder_ / file_name; }
  std::filesystem::path backup_path() const { return folder_ / (std::string(file_name) + ".bak"); }
  std::filesystem::path temp_path() const { return folder_ / (std::string(file_name) + ".tmp"); }
  std::filesystem::path corrupt_path() const { return folder_ / (std::string(file_name) + ".corrupt"); }

  bool dirty() const { return dirty_; }

  // The document form, for tools and tests. parse() answers nothing for a
  // malformed document; unknown or ill-typed entries are skipped.
  static std::string serialize(const MemoryPreferenceStore::Map& values);
  static std::optional<MemoryPreferenceStore::Map> parse(const std::string& text);

 private:
  enum class MainFile { Missing, Valid, Corrupt };

  void load();
  void write_durably();

  std::filesystem::path folder_;
  MemoryPreferenceStore values_;
  MainFile main_ = MainFile::Missing;
  bool dirty_ = false;
};

}  // namespace engine
