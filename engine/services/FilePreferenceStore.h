#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RepeatedError.h"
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
// hard link (or a move) and the new file a rename. A flush that fails leaves
// every file as it was.
//
// Loading reads prefs.json whole, and the backup too. A file counts as damaged
// when it cannot be read, does not parse, holds an entry in a form this store
// does not write, or is an empty object beside a backup that holds values; a
// damaged main file gives way to the backup. A damaged file is never written
// into, renamed over or removed: before the flush that would, it is kept under a
// name of its own, `<its name>.corrupt_<unix time>` ("_N" added when taken). The
// temporary file is never read. An empty store is written to both the main file
// and the backup, so an empty main file beside a full backup can only be damage.
//
// Its calls may come from two threads (the game's and a save writer's).
class FilePreferenceStore : public IPreferenceStore {
 public:
  static constexpr const char* file_name = "prefs.json";
  // No store comes near this; a bigger file is damage, kept aside like any other.
  static constexpr std::size_t max_file_bytes = std::size_t{1} << 30;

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
  std::vector<std::string> keys() const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;

  // Throws PreferenceStoreError: Full when the disk is full or the file too
  // large, Failed otherwise (writes held included). Does nothing when nothing
  // changed since the last successful flush.
  void flush() override;
  void hold_writes() override;
  bool writes_held() const override;
  // Neither the main file nor the backup was read whole at loading while one of them is there.
  bool stored_values_unreadable() const override;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path main_path() const { return folder_ / file_name; }
  std::filesystem::path backup_path() const { return folder_ / (std::string(file_name) + ".bak"); }
  std::filesystem::path temp_path() const { return folder_ / (std::string(file_name) + ".tmp"); }

  bool dirty() const;

  // The keys of the records a user's data cannot be without. Given before anything is written, a main file that
  // holds none of them beside a backup that holds one counts as damaged, like an empty one: the backup is read
  // and the main file kept aside at the next flush.
  void set_vital_keys(std::vector<std::string> keys);

  // The steps of a flush, in order, so a test can make any one of them fail.
  enum class FlushStep {
    KeepDamagedMain,  // a second name (or a move) for a damaged main file
    OpenSpare,        // the temporary file
    WriteSpare,       // its content, size and sync
    MoveSpareAside,   // a temporary file that cannot be written, kept under its own name
    SwapMain,         // the new file in, the old main out
    MoveBackupAside,  // a damaged backup, kept under its own name
    SwapBackup,       // the old main in as the backup
    RenameIntoMain,   // the new file in where the main file was missing or damaged
    SyncFolder,
  };
  // Called before each step; a non-zero answer fails the step with that errno. Tests only.
  void set_step_hook(std::function<int(FlushStep)> hook) { step_hook_ = std::move(hook); }

  // The document form, for tools and tests. parse() answers nothing for a
  // malformed document; unknown or ill-typed entries are skipped.
  static std::string serialize(const MemoryPreferenceStore::Map& values);
  static std::optional<MemoryPreferenceStore::Map> parse(const std::string& text);

 private:
  enum class FileState { Missing, Valid, Damaged };
  struct StoreFile {
    FileState state = FileState::Missing;
    MemoryPreferenceStore::Map values;  // what could be read
  };
  // Where a file was kept aside; `linked` when it is a second name, else it was moved.
  struct Aside {
    std::filesystem::path path;
    bool linked = false;
  };

  static StoreFile read_store_file(const std::filesystem::path& path);
  void load();
  void write_durably(const MemoryPreferenceStore::Map& values);
  int step_fails(FlushStep step) const { return step_hook_ ? step_hook_(step) : 0; }
  // Nothing when the file is gone already.
  std::optional<Aside> keep_aside(const std::filesystem::path& path, bool may_link, FlushStep step) const;
  void undo_aside(const std::filesystem::path& path, const Aside& aside) const;
  // Writes the temporary file; `made` tells whether this call made it and `kept` where a spare it could not write
  // went (both set also when it then failed).
  void write_spare(const std::string& text, bool& made, std::optional<Aside>& kept) const;
  void rotate_in();
  void empty_the_backup() const;
  void sync_folder();

  std::filesystem::path folder_;
  // The values and their flags; the flush's own lock keeps the files and their states.
  mutable std::mutex mutex_;
  mutable std::mutex flush_mutex_;
  MemoryPreferenceStore values_;
  FileState main_ = FileState::Missing;
  FileState backup_ = FileState::Missing;
  bool dirty_ = false;
  bool held_ = false;
  std::vector<std::string> vital_keys_;
  std::function<int(FlushStep)> step_hook_;
  RepeatedError folder_sync_errors_{"SAVES: folder sync"};
};

}  // namespace engine
