#include "engine/services/FilePreferenceStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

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

// nullopt when the file is absent; throws when it exists but cannot be read.
std::optional<std::string> read_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (ec) throw std::runtime_error("cannot check " + path.string() + ": " + ec.message());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return buffer.str();
}

[[noreturn]] void fail(const std::string& what, int err) {
  auto kind = (err == ENOSPC || err == EDQUOT) ? PreferenceStoreError::Kind::Full : PreferenceStoreError::Kind::Failed;
  throw PreferenceStoreError(kind, "SAVES: " + what + ": " + std::strerror(err));
}

void sync_folder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail("cannot open folder " + folder.string(), errno);
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the renames still happened.
  if (rc != 0 && err != EINVAL && err != ENOTSUP) fail("cannot sync folder " + folder.string(), err);
}

// Writes over the file in place rather than making a new one: freeing and allocating a file each flush costs the
// disk a journal commit of its own. Only the temporary name may point at this file while it is written: a spare
// that is also another name (a hard link to the main file or the backup, or a symbolic link anywhere) would have
// the rewrite tear that file, so such a spare is replaced by a new file.
void write_synced(const fs::path& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == ELOOP) {
    if (::unlink(path.c_str()) != 0) fail("cannot remove " + path.string(), errno);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (fd < 0) fail("cannot create " + path.string(), errno);
  auto close_and_fail = [&](const std::string& what) {
    int err = errno;
    ::close(fd);
    fail(what + " " + path.string(), err);
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) close_and_fail("cannot inspect");
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1) {
    ::close(fd);
    if (::unlink(path.c_str()) != 0) fail("cannot remove " + path.string(), errno);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail("cannot create " + path.string(), errno);
    info = {};
  }
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      close_and_fail("cannot write");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (static_cast<std::size_t>(info.st_size) > text.size() && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
    close_and_fail("cannot shorten");
  // The data and the size; the times are not needed to read it back.
  if (::fdatasync(fd) != 0) close_and_fail("cannot sync");
  if (::close(fd) != 0) fail("cannot close " + path.string(), errno);
}

bool exchange(const fs::path& a, const fs::path& b) {
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// The current file also becomes the backup by a second name, so the main name never goes missing and nothing is
// copied. Where the file system has no hard links, the file is moved instead, and loading falls back to the
// backup until the new file is renamed in.
void keep_as_backup(const fs::path& main, const fs::path& backup) {
  // With no main file the backup may be the only good content (restored from at loading): it stays.
  struct stat info {};
  if (::lstat(main.c_str(), &info) != 0) {
    if (errno == ENOENT) return;
    fail("cannot inspect " + main.string(), errno);
  }
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT) fail("cannot remove " + backup.string(), errno);
  if (::link(main.c_str(), backup.c_str()) == 0) return;
  int err = errno;
  if (err == ENOENT) return;
  if (err != EPERM && err != ENOTSUP && err != EMLINK && err != EXDEV)
    fail("cannot link " + main.string() + " to " + backup.string(), err);
  if (::rename(main.c_str(), backup.c_str()) != 0 && errno != ENOENT)
    fail("cannot rename " + main.string() + " to " + backup.string(), errno);
}

// Puts the synced temporary file in place. Three files take turns, so no flush frees or makes one: the new file
// becomes the main one, the old main the backup and the old backup the next temporary file. Each swap is atomic
// and leaves a whole main file, so a kill between them loses nothing.
void rotate_in(const fs::path& temp, const fs::path& main, const fs::path& backup) {
  if (exchange(temp, main)) {
    if (exchange(temp, backup)) return;
    if (errno == ENOENT && ::rename(temp.c_str(), backup.c_str()) == 0) return;
    // The new content is in place already; only the backup is a turn older.
    Log::warningf("SAVES: cannot keep the previous preferences as {}: {}", backup.string(), std::strerror(errno));
    return;
  }
  int err = errno;
  if (err != ENOENT && err != EINVAL && err != ENOSYS && err != ENOTSUP)
    fail("cannot swap " + temp.string() + " with " + main.string(), err);
  // No main file yet, or a file system without swaps.
  if (err != ENOENT) keep_as_backup(main, backup);
  if (::rename(temp.c_str(), main.c_str()) != 0) fail("cannot rename into " + main.string(), errno);
}

// Keeps the unreadable main file's bytes as `corrupt` while the main name still holds them, so the rename that
// replaces the main file is the only step and no kill finds the main name missing. A second name costs nothing;
// a copy is next best. Moving the file away is the last resort: until the new file is renamed in, loading falls
// back to the backup. False when the bytes could not be kept; the save goes on regardless, since they are
// unreadable anyway and the good content lives in the backup and in memory.
bool keep_corrupt(const fs::path& main, const fs::path& corrupt) {
  if (::unlink(corrupt.c_str()) != 0 && errno != ENOENT) return false;
  if (::link(main.c_str(), corrupt.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(main, ec)) &&
      fs::copy_file(main, corrupt, fs::copy_options::overwrite_existing, ec))
    return true;
  return ::rename(main.c_str(), corrupt.c_str()) == 0;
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
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  MemoryPreferenceStore::Map values;
  for (const auto& [key, entry] : doc.items()) {
    auto value = decode(entry);
    if (!value) {
      Log::warningf("SAVES: preference \"{}\" has an unknown form and is skipped", key);
      continue;
    }
    values.emplace(key, std::move(*value));
  }
  return values;
}

void FilePreferenceStore::load() {
  auto try_read = [](const fs::path& path, bool& present) -> std::optional<MemoryPreferenceStore::Map> {
    present = false;
    try {
      auto text = read_file(path);
      if (!text) return std::nullopt;
      present = true;
      return parse(*text);
    } catch (const std::exception& e) {
      present = true;
      Log::errorf("SAVES: {}", e.what());
      return std::nullopt;
    }
  };

  bool present = false;
  if (auto values = try_read(main_path(), present)) {
    main_ = MainFile::Valid;
    values_.replace_all(std::move(*values));
    return;
  }
  main_ = present ? MainFile::Corrupt : MainFile::Missing;
  if (present) Log::errorf("SAVES: {} is unreadable; trying the backup", main_path().string());

  bool backup_present = false;
  if (auto values = try_read(backup_path(), backup_present)) {
    Log::warningf("SAVES: preferences restored from {}", backup_path().string());
    values_.replace_all(std::move(*values));
    // The restored content is not in the main file yet.
    dirty_ = true;
    return;
  }
  if (backup_present) Log::errorf("SAVES: {} is unreadable too; starting empty", backup_path().string());
}

int FilePreferenceStore::get_int(std::string_view key, int default_value) const {
  return values_.get_int(key, default_value);
}
float FilePreferenceStore::get_float(std::string_view key, float default_value) const {
  return values_.get_float(key, default_value);
}
std::string FilePreferenceStore::get_string(std::string_view key, std::string_view default_value) const {
  return values_.get_string(key, default_value);
}

static void require_utf8_key(std::string_view key) {
  if (!utf8::is_valid(key)) throw std::logic_error("preference key is not UTF-8 text");
}

void FilePreferenceStore::set_int(std::string_view key, int value) {
  require_utf8_key(key);
  values_.set(key, value);
  dirty_ = true;
}
void FilePreferenceStore::set_float(std::string_view key, float value) {
  require_utf8_key(key);
  values_.set(key, value);
  dirty_ = true;
}
void FilePreferenceStore::set_string(std::string_view key, std::string_view value) {
  require_utf8_key(key);
  values_.set(key, std::string(value));
  dirty_ = true;
}

bool FilePreferenceStore::has_key(std::string_view key) const { return values_.has_key(key); }

void FilePreferenceStore::delete_key(std::string_view key) {
  if (!values_.has_key(key)) return;
  values_.delete_key(key);
  dirty_ = true;
}

void FilePreferenceStore::delete_all() {
  values_.delete_all();
  dirty_ = true;
}

void FilePreferenceStore::flush() {
  if (!dirty_) return;
  try {
    write_durably();
  } catch (const PreferenceStoreError&) {
    std::error_code ec;
    fs::remove(temp_path(), ec);
    throw;
  }
  dirty_ = false;
}

void FilePreferenceStore::write_durably() {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    throw PreferenceStoreError(PreferenceStoreError::Kind::Failed,
                               "SAVES: cannot create " + folder_.string() + ": " + ec.message());
  }
  write_synced(temp_path(), serialize(values_.values()));
  if (main_ == MainFile::Corrupt) {
    // The backup is the last good content and stays as it is; only the unreadable main is replaced.
    if (keep_corrupt(main_path(), corrupt_path()))
      Log::warningf("SAVES: unreadable preferences kept as {}", corrupt_path().string());
    else
      Log::warningf("SAVES: unreadable preferences could not be kept as {}; replaced", corrupt_path().string());
    if (::rename(temp_path().c_str(), main_path().c_str()) != 0)
      fail("cannot rename into " + main_path().string(), errno);
  } else {
    rotate_in(temp_path(), main_path(), backup_path());
  }
  // The main file is a good one from here, even if the sync below fails: a later flush must rotate it into the
  // backup, not set it aside as unreadable.
  main_ = MainFile::Valid;
  // One folder sync makes the new names durable; the new file's data was synced before any of them.
  sync_folder(folder_);
}

}  // namespace engine
