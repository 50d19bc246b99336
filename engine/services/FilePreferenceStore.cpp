#include "engine/services/FilePreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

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

void write_synced(const fs::path& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("cannot create " + path.string(), errno);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      fail("cannot write " + path.string(), err);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    fail("cannot sync " + path.string(), err);
  }
  if (::close(fd) != 0) fail("cannot close " + path.string(), errno);
}

// Moves `from` to `to`; false when `from` does not exist.
bool move_if_present(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  fail("cannot rename " + from.string() + " to " + to.string(), errno);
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

std::string FilePreferenceStore::serialize(const MemoryPreferenceStore::Map& values) {
  json doc = json::object();
  for (const auto& [key, value] : values) doc[key] = encode(value);
  return doc.dump(1, '\t');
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
    if (move_if_present(main_path(), corrupt_path())) {
      Log::warningf("SAVES: unreadable preferences kept as {}", corrupt_path().string());
    }
  } else {
    move_if_present(main_path(), backup_path());
  }
  // Between the two renames only the backup exists, and loading falls back to it.
  sync_folder(folder_);
  if (::rename(temp_path().c_str(), main_path().c_str()) != 0)
    fail("cannot rename into " + main_path().string(), errno);
  sync_folder(folder_);
  main_ = MainFile::Valid;
}

}  // namespace engine
