#include "engine/services/FilePreferenceStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/services/PreferenceStoreError.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string to_hex(std::string_view s) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() * 2);
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::optional<std::string> from_hex(std::string_view s) {
  if (s.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(s.size() / 2);
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = nibble(s[i]), lo = nibble(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>((hi << 4) | lo);
  }
  return out;
}

json encode(const PreferenceValue& value) {
  if (const int* i = std::get_if<int>(&value)) return {{"t", "int"}, {"v", *i}};
  if (const float* f = std::get_if<float>(&value)) {
    if (std::isnan(*f)) return {{"t", "float"}, {"v", "nan"}};
    if (std::isinf(*f)) return {{"t", "float"}, {"v", *f > 0 ? "inf" : "-inf"}};
    return {{"t", "float"}, {"v", static_cast<double>(*f)}};
  }
  const auto& s = std::get<std::string>(value);
  if (utf8::is_valid(s)) return {{"t", "string"}, {"v", s}};
  return {{"t", "hex"}, {"v", to_hex(s)}};
}

std::optional<PreferenceValue> decode(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto t = entry.find("t");
  auto v = entry.find("v");
  if (t == entry.end() || v == entry.end() || !t->is_string()) return std::nullopt;
  const auto& type = t->get_ref<const std::string&>();
  if (type == "int") {
    if (!v->is_number_integer()) return std::nullopt;
    auto n = v->get<std::int64_t>();
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return PreferenceValue(static_cast<int>(n));
  }
  if (type == "float") {
    if (v->is_number()) return PreferenceValue(static_cast<float>(v->get<double>()));
    if (v->is_string()) {
      const auto& s = v->get_ref<const std::string&>();
      if (s == "nan") return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
      if (s == "inf") return PreferenceValue(std::numeric_limits<float>::infinity());
      if (s == "-inf") return PreferenceValue(-std::numeric_limits<float>::infinity());
    }
    return std::nullopt;
  }
  if (type == "string") {
    if (!v->is_string()) return std::nullopt;
    return PreferenceValue(v->get<std::string>());
  }
  if (type == "hex") {
    if (!v->is_string()) return std::nullopt;
    auto bytes = from_hex(v->get_ref<const std::string&>());
    if (!bytes) return std::nullopt;
    return PreferenceValue(std::move(*bytes));
  }
  return std::nullopt;
}

[[noreturn]] void fail(const std::string& what, int err) {
  auto kind = (err == ENOSPC || err == EDQUOT || err == EFBIG) ? PreferenceStoreError::Kind::Full
                                                               : PreferenceStoreError::Kind::Failed;
  throw PreferenceStoreError(kind, "SAVES: " + what + ": " + std::strerror(err));
}

std::string shown(const fs::path& path) { return Log::printable(path.string(), 160); }

bool exchange(const fs::path& a, const fs::path& b) {
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// A rename that never replaces what is at the new name.
bool rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// `<name>.corrupt_<unix time>`, then "_2", "_3"... for the n-th try.
fs::path aside_name(const fs::path& path, std::time_t now, int n) {
  std::string name = path.filename().string() + ".corrupt_" + std::to_string(static_cast<long long>(now));
  if (n > 1) name += "_" + std::to_string(n);
  return path.parent_path() / name;
}

constexpr int max_aside_names = 1000;

// Logs the keys of the first few entries it cannot read; a damaged file may hold thousands.
std::optional<MemoryPreferenceStore::Map> parse_entries(const std::string& text, std::size_t& unreadable) {
  unreadable = 0;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  MemoryPreferenceStore::Map values;
  for (const auto& [key, entry] : doc.items()) {
    auto value = decode(entry);
    if (!value) {
      if (++unreadable <= 3) Log::warningf("SAVES: preference \"{}\" has an unknown form", Log::printable(key, 64));
      continue;
    }
    values.emplace(key, std::move(*value));
  }
  return values;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path folder, std::size_t capacity_bytes)
    : folder_(std::move(folder)), values_(capacity_bytes) {
  load();
}

FilePreferenceStore::~FilePreferenceStore() {
  try {
    flush();
  } catch (const std::exception& e) {
    Log::errorf("SAVES: preferences not written at close: {}", e.what());
  }
}

namespace {

// Text that JSON writes as it is: printable ASCII without quote or backslash. The long values are Base64 and the
// keys hex digests, so nearly everything takes this path.
bool writes_verbatim(std::string_view s) {
  static constexpr auto escaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = c < 0x20 || c >= 0x7F || c == '"' || c == '\\';
    return table;
  }();
  // No early exit inside a run: a branch per byte costs more than the table on the long values.
  constexpr std::size_t run = 64;
  std::size_t i = 0;
  for (; i + run <= s.size(); i += run) {
    bool any = false;
    for (std::size_t k = 0; k < run; ++k) any |= escaped[static_cast<unsigned char>(s[i + k])];
    if (any) return false;
  }
  for (; i < s.size(); ++i)
    if (escaped[static_cast<unsigned char>(s[i])]) return false;
  return true;
}

void append_string(std::string& out, std::string_view s) {
  if (writes_verbatim(s)) {
    out += '"';
    out += s;
    out += '"';
  } else {
    out += json(std::string(s)).dump();
  }
}

}  // namespace

// The same text as dumping the whole document with one tab per level, written straight into one buffer: the
// document holds the save, and building a DOM copy of it on every flush cost more than the cipher.
std::string FilePreferenceStore::serialize(const MemoryPreferenceStore::Map& values) {
  if (values.empty()) return "{}";
  std::size_t size = 2;
  for (const auto& [key, value] : values) {
    const std::string* s = std::get_if<std::string>(&value);
    size += key.size() + (s ? s->size() : 32) + 64;
  }
  std::string out;
  out.reserve(size);
  out += "{\n";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ",\n";
    first = false;
    out += '\t';
    append_string(out, key);
    out += ": {\n\t\t\"t\": ";
    const std::string* s = std::get_if<std::string>(&value);
    if (s && writes_verbatim(*s)) {
      out += "\"string\",\n\t\t\"v\": \"";
      out += *s;
      out += '"';
    } else if (s && utf8::is_valid(*s)) {
      out += "\"string\",\n\t\t\"v\": ";
      out += json(*s).dump();
    } else if (s) {
      out += "\"hex\",\n\t\t\"v\": \"";
      out += to_hex(*s);
      out += '"';
    } else {
      json entry = encode(value);
      out += entry["t"].dump();
      out += ",\n\t\t\"v\": ";
      out += entry["v"].dump();
    }
    out += "\n\t}";
  }
  out += "\n}";
  return out;
}

std::optional<MemoryPreferenceStore::Map> FilePreferenceStore::parse(const std::string& text) {
  std::size_t unreadable = 0;
  return parse_entries(text, unreadable);
}

FilePreferenceStore::StoreFile FilePreferenceStore::read_store_file(const fs::path& path) {
  StoreFile file;
  std::optional<std::string> text;
  try {
    text = FileReader::read_if_present(path, max_file_bytes);
  } catch (const FileReadError& e) {
    Log::errorf("SAVES: cannot read {}", e.what());
    file.state = FileState::Damaged;
    return file;
  }
  if (!text) return file;
  std::size_t unreadable = 0;
  auto values = parse_entries(*text, unreadable);
  if (!values) {
    Log::errorf("SAVES: {} is not a whole preference file", shown(path));
    file.state = FileState::Damaged;
    return file;
  }
  file.values = std::move(*values);
  file.state = unreadable == 0 ? FileState::Valid : FileState::Damaged;
  if (unreadable > 0) Log::errorf("SAVES: {} holds {} entries this game cannot read", shown(path), unreadable);
  return file;
}

void FilePreferenceStore::load() {
  StoreFile main = read_store_file(main_path());
  StoreFile backup = read_store_file(backup_path());
  main_ = main.state;
  backup_ = backup.state;
  if (main_ == FileState::Valid && main.values.empty() && backup_ == FileState::Valid && !backup.values.empty()) {
    // The store writes an empty document to both names, so only damage leaves one beside a full backup.
    Log::errorf("SAVES: {} is empty but its backup is not", shown(main_path()));
    main_ = FileState::Damaged;
  }
  if (main_ == FileState::Valid) {
    values_.replace_all(std::move(main.values));
    if (backup_ == FileState::Damaged)
      Log::warningf("SAVES: the backup {} is kept aside at the next write", shown(backup_path()));
    return;
  }
  if (main_ == FileState::Damaged) Log::errorf("SAVES: {} is damaged; trying the backup", shown(main_path()));
  if (backup_ == FileState::Valid) {
    Log::warningf("SAVES: preferences restored from {}", shown(backup_path()));
    values_.replace_all(std::move(backup.values));
    // The restored content is not in the main file yet.
    dirty_ = true;
    return;
  }
  if (backup_ == FileState::Damaged) Log::errorf("SAVES: the backup {} is damaged as well", shown(backup_path()));
  if (!main.values.empty()) {
    // Nothing whole is left: what could be read beats nothing. The damaged file is kept before any write.
    Log::errorf("SAVES: keeping the {} entries of {} that could be read", main.values.size(), shown(main_path()));
    values_.replace_all(std::move(main.values));
  } else if (main_ == FileState::Damaged || backup_ == FileState::Damaged) {
    Log::error("SAVES: starting with empty preferences");
  }
}

void FilePreferenceStore::set_vital_keys(std::vector<std::string> keys) {
  std::lock_guard writing(flush_mutex_);
  std::lock_guard lock(mutex_);
  vital_keys_ = std::move(keys);
  auto holds_one = [this](const MemoryPreferenceStore::Map& values) {
    return std::any_of(vital_keys_.begin(), vital_keys_.end(),
                       [&](const std::string& key) { return values.find(key) != values.end(); });
  };
  if (dirty_ || main_ != FileState::Valid || holds_one(values_.values())) return;
  StoreFile backup = read_store_file(backup_path());
  if (backup.state != FileState::Valid || !holds_one(backup.values)) return;
  Log::errorf("SAVES: {} holds none of the game's records but its backup does", shown(main_path()));
  main_ = FileState::Damaged;
  backup_ = FileState::Valid;
  Log::warningf("SAVES: preferences restored from {}", shown(backup_path()));
  values_.replace_all(std::move(backup.values));
  // The restored content is not in the main file yet.
  dirty_ = true;
}

int FilePreferenceStore::get_int(std::string_view key, int default_value) const {
  std::lock_guard lock(mutex_);
  return values_.get_int(key, default_value);
}
float FilePreferenceStore::get_float(std::string_view key, float default_value) const {
  std::lock_guard lock(mutex_);
  return values_.get_float(key, default_value);
}
std::string FilePreferenceStore::get_string(std::string_view key, std::string_view default_value) const {
  std::lock_guard lock(mutex_);
  return values_.get_string(key, default_value);
}

static void require_utf8_key(std::string_view key) {
  if (!utf8::is_valid(key)) throw std::logic_error("preference key is not UTF-8 text");
}

void FilePreferenceStore::set_int(std::string_view key, int value) {
  require_utf8_key(key);
  std::lock_guard lock(mutex_);
  values_.set(key, value);
  dirty_ = true;
}
void FilePreferenceStore::set_float(std::string_view key, float value) {
  require_utf8_key(key);
  std::lock_guard lock(mutex_);
  values_.set(key, value);
  dirty_ = true;
}
void FilePreferenceStore::set_string(std::string_view key, std::string_view value) {
  require_utf8_key(key);
  std::lock_guard lock(mutex_);
  values_.set(key, std::string(value));
  dirty_ = true;
}

bool FilePreferenceStore::has_key(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.has_key(key);
}

std::vector<std::string> FilePreferenceStore::keys() const {
  std::lock_guard lock(mutex_);
  return values_.keys();
}

void FilePreferenceStore::delete_key(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (!values_.has_key(key)) return;
  values_.delete_key(key);
  dirty_ = true;
}

void FilePreferenceStore::delete_all() {
  std::lock_guard lock(mutex_);
  values_.delete_all();
  dirty_ = true;
}

// The values are copied out and the file written without the lock, so a read on another thread never waits for
// the disk; flushes take turns.
void FilePreferenceStore::flush() {
  std::lock_guard writing(flush_mutex_);
  MemoryPreferenceStore::Map values;
  {
    std::lock_guard lock(mutex_);
    if (!dirty_) return;
    if (held_) throw PreferenceStoreError(PreferenceStoreError::Kind::Failed, PreferenceStoreError::held_message);
    values = values_.values();
    dirty_ = false;
  }
  try {
    write_durably(values);
  } catch (...) {
    std::lock_guard lock(mutex_);
    dirty_ = true;
    throw;
  }
}

bool FilePreferenceStore::dirty() const {
  std::lock_guard lock(mutex_);
  return dirty_;
}

void FilePreferenceStore::hold_writes() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

bool FilePreferenceStore::writes_held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

bool FilePreferenceStore::stored_values_unreadable() const {
  std::lock_guard writing(flush_mutex_);
  return main_ != FileState::Valid && backup_ != FileState::Valid &&
         (main_ == FileState::Damaged || backup_ == FileState::Damaged);
}

// Each step either completes or is undone, so a flush that throws leaves every file as it was (a temporary file it
// made itself is removed; one that was there already is only scratch, never read).
void FilePreferenceStore::write_durably(const MemoryPreferenceStore::Map& values) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    throw PreferenceStoreError(PreferenceStoreError::Kind::Failed,
                               "SAVES: cannot create " + shown(folder_) + ": " + ec.message());
  }
  const std::string text = serialize(values);
  // What could not be read is kept under a name of its own before anything new is written.
  std::optional<Aside> kept_main;
  if (main_ == FileState::Damaged) kept_main = keep_aside(main_path(), true, FlushStep::KeepDamagedMain);
  bool made = false;
  std::optional<Aside> kept_spare;
  try {
    write_spare(text, made, kept_spare);
    if (main_ == FileState::Valid) {
      rotate_in();
    } else {
      // Missing or damaged (and kept): one rename puts the new file in, and the backup, which may hold the last
      // readable content, stays as it is.
      int err = step_fails(FlushStep::RenameIntoMain);
      if (err || ::rename(temp_path().c_str(), main_path().c_str()) != 0)
        fail("cannot rename into " + shown(main_path()), err ? err : errno);
    }
  } catch (const PreferenceStoreError&) {
    if (made) ::unlink(temp_path().c_str());
    if (kept_spare) undo_aside(temp_path(), *kept_spare);
    if (kept_main) undo_aside(main_path(), *kept_main);
    throw;
  }
  if (kept_spare)
    Log::warningf("SAVES: {} could not be written; kept as {}", shown(temp_path()), shown(kept_spare->path.filename()));
  if (kept_main)
    Log::warningf("SAVES: the damaged {} is kept as {}", shown(main_path()), shown(kept_main->path.filename()));
  main_ = FileState::Valid;
  if (values.empty()) empty_the_backup();
  sync_folder();
}

// A second name keeps the file where it is, so the main name never goes missing; a move is the fallback, and
// then loading reads the backup until the new file is renamed in.
std::optional<FilePreferenceStore::Aside> FilePreferenceStore::keep_aside(const fs::path& path, bool may_link,
                                                                          FlushStep step) const {
  const std::time_t now = std::time(nullptr);
  if (int err = step_fails(step)) fail("cannot keep " + shown(path), err);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;  // gone already: nothing to keep
    fail("cannot inspect " + shown(path), errno);
  }
  bool link_it = may_link && S_ISREG(info.st_mode);
  for (int n = 1; n <= max_aside_names; ++n) {
    fs::path aside = aside_name(path, now, n);
    if (link_it) {
      if (::link(path.c_str(), aside.c_str()) == 0) return Aside{aside, true};
      if (errno == EEXIST) continue;
      if (errno != EPERM && errno != ENOTSUP && errno != EMLINK && errno != EXDEV && errno != EOPNOTSUPP)
        fail("cannot keep " + shown(path), errno);
      link_it = false;  // no second names here: move it
    }
    if (rename_no_replace(path, aside)) return Aside{aside, false};
    if (errno == ENOENT) return std::nullopt;
    if (errno != EEXIST) fail("cannot keep " + shown(path), errno);
  }
  fail("cannot keep " + shown(path), EEXIST);
}

void FilePreferenceStore::undo_aside(const fs::path& path, const Aside& aside) const {
  int rc = aside.linked ? ::unlink(aside.path.c_str()) : ::rename(aside.path.c_str(), path.c_str());
  if (rc != 0)
    Log::errorf("SAVES: {} stays kept as {}: {}", shown(path), shown(aside.path.filename()), std::strerror(errno));
}

// Writes over the file in place rather than making a new one: freeing and allocating a file each flush costs the
// disk a journal commit of its own. Only the temporary name may point at this file while it is written: a spare
// that is also another name (a hard link to the main file or the backup, or a symbolic link anywhere) would have
// the rewrite tear that file, so such a spare is replaced by a new file. A spare this process cannot write is
// moved aside under its own name, never removed: it may be a backup an older build rotated out.
void FilePreferenceStore::write_spare(const std::string& text, bool& made, std::optional<Aside>& kept) const {
  const fs::path path = temp_path();
  made = false;
  auto create = [&] {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail("cannot create " + shown(path), errno);
    made = true;
    return fd;
  };
  int fd = -1;
  if (int err = step_fails(FlushStep::OpenSpare)) {
    fail("cannot open " + shown(path), err);
  }
  // Non-blocking: a pipe put there must not hang the game; for a plain file it changes nothing.
  fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) {
      fd = create();
    } else if (err == ELOOP || err == ENXIO) {
      // A symbolic link or a pipe: a name only, nothing of ours to keep.
      if (::unlink(path.c_str()) != 0) fail("cannot remove " + shown(path), errno);
      fd = create();
    } else if (err == EACCES || err == EPERM || err == EISDIR) {
      kept = keep_aside(path, false, FlushStep::MoveSpareAside);
      fd = create();
    } else {
      fail("cannot open " + shown(path), err);
    }
  }
  auto close_and_fail = [&](const std::string& what, int err) {
    ::close(fd);
    fail(what + " " + shown(path), err);
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) close_and_fail("cannot inspect", errno);
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1) {
    ::close(fd);
    if (::unlink(path.c_str()) != 0) fail("cannot remove " + shown(path), errno);
    fd = create();
    info = {};
  }
  if (int err = step_fails(FlushStep::WriteSpare)) close_and_fail("cannot write", err);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      close_and_fail("cannot write", errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (static_cast<std::size_t>(info.st_size) > text.size() && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
    close_and_fail("cannot shorten", errno);
  // The data and the size; the times are not needed to read it back.
  if (::fdatasync(fd) != 0) close_and_fail("cannot sync", errno);
  if (::close(fd) != 0) fail("cannot close " + shown(path), errno);
}

// Puts the synced temporary file in place over a good main file. Three files take turns, so no flush frees or
// makes one: the new file becomes the main one, the old main the backup and the old backup the next temporary
// file. Each swap is atomic and leaves a whole main file, so a kill between them loses nothing. A damaged backup
// leaves its name only for a name of its own.
void FilePreferenceStore::rotate_in() {
  const fs::path temp = temp_path(), main = main_path(), backup = backup_path();
  int err = step_fails(FlushStep::SwapMain);
  if (!err && exchange(temp, main)) {
    // The new content is in; the old main still has to take the backup's name, or all is put back.
    std::optional<Aside> kept_backup;
    try {
      if (backup_ == FileState::Damaged) kept_backup = keep_aside(backup, false, FlushStep::MoveBackupAside);
      err = step_fails(FlushStep::SwapBackup);
      if (err || !(exchange(temp, backup) || (errno == ENOENT && ::rename(temp.c_str(), backup.c_str()) == 0)))
        fail("cannot swap " + shown(temp) + " with " + shown(backup), err ? err : errno);
    } catch (const PreferenceStoreError&) {
      if (kept_backup) undo_aside(backup, *kept_backup);
      if (exchange(temp, main)) throw;
      // Both names still hold whole files, the new one in the main name: the flush counts.
      Log::errorf("SAVES: cannot put {} back: {}", shown(main), std::strerror(errno));
      return;
    }
    if (kept_backup)
      Log::warningf("SAVES: the damaged {} is kept as {}", shown(backup), shown(kept_backup->path.filename()));
    backup_ = FileState::Valid;
    return;
  }
  if (!err) err = errno;
  if (err == ENOENT) {
    // The main file went missing since loading: the backup stays as it is.
    if (int step_err = step_fails(FlushStep::RenameIntoMain)) fail("cannot rename into " + shown(main), step_err);
    if (::rename(temp.c_str(), main.c_str()) != 0) fail("cannot rename into " + shown(main), errno);
    return;
  }
  if (err != EINVAL && err != ENOSYS && err != ENOTSUP)
    fail("cannot swap " + shown(temp) + " with " + shown(main), err);
  // A file system without swaps: the current file also becomes the backup by a second name, so the main name
  // never goes missing and nothing is copied. Without hard links the file is moved instead, and loading falls
  // back to the backup until the new file is renamed in.
  if (backup_ == FileState::Damaged) {
    if (auto aside = keep_aside(backup, false, FlushStep::MoveBackupAside))
      Log::warningf("SAVES: the damaged {} is kept as {}", shown(backup), shown(aside->path.filename()));
  } else if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
    fail("cannot remove " + shown(backup), errno);
  }
  backup_ = FileState::Missing;
  if (::link(main.c_str(), backup.c_str()) != 0) {
    int link_err = errno;
    if (link_err != EPERM && link_err != ENOTSUP && link_err != EMLINK && link_err != EXDEV)
      fail("cannot link " + shown(main) + " to " + shown(backup), link_err);
    if (::rename(main.c_str(), backup.c_str()) != 0)
      fail("cannot rename " + shown(main) + " to " + shown(backup), errno);
  }
  backup_ = FileState::Valid;
  if (::rename(temp.c_str(), main.c_str()) != 0) fail("cannot rename into " + shown(main), errno);
}

// An empty store goes to the backup too: an empty main file beside a full backup is read as damage.
void FilePreferenceStore::empty_the_backup() const {
  if (backup_ != FileState::Valid) return;
  bool made = false;
  std::optional<Aside> kept;
  try {
    write_spare("{}", made, kept);
    if (!exchange(temp_path(), backup_path()) &&
        !(errno == ENOENT && ::rename(temp_path().c_str(), backup_path().c_str()) == 0))
      fail("cannot swap " + shown(temp_path()) + " with " + shown(backup_path()), errno);
  } catch (const PreferenceStoreError& e) {
    // Loading then brings the old values back from the backup, as if the emptying flush had not run.
    Log::warningf("SAVES: the backup still holds the values: {}", e.what());
  }
  if (kept)
    Log::warningf("SAVES: {} could not be written; kept as {}", shown(temp_path()), shown(kept->path.filename()));
}

// One folder sync makes the new names durable; the new file's data was synced before any of them. When it fails
// the new file is in place all the same: the flush counts, or the values in memory would be rolled back while the
// disk already holds them.
void FilePreferenceStore::sync_folder() {
  int err = step_fails(FlushStep::SyncFolder);
  if (!err) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      err = errno;
    } else {
      if (::fsync(fd) != 0) err = errno;
      ::close(fd);
    }
  }
  // Some file systems cannot sync a folder; the renames still happened.
  if (err == EINVAL || err == ENOTSUP) err = 0;
  if (err)
    folder_sync_errors_.report("SAVES: cannot sync the folder " + shown(folder_) + ": " + std::strerror(err));
  else
    folder_sync_errors_.clear();
}

}  // namespace engine
