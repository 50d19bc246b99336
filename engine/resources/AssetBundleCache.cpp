/*
 * Unpacks downloaded bundles into versioned folders and opens them again in later runs. store()
 * parses the packed JSON, writes each entry and a list of content keys into a temporary folder,
 * then renames that folder to its final place and opens it. load_cached() holds the files against
 * that list before opening, and deletes a copy that differs. pack_folder() makes the form store()
 * reads. URL, name and version together select the folder, so a later lookup must pass the same
 * three values that store() got.
 */
#include "engine/resources/AssetBundleCache.h"

#include <nlohmann/json.hpp>

#include <random>
#include <span>

#include "engine/core/Base64.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetPath.h"
#include "engine/services/Platform.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A function static is built on first use, so set_root() works even from another file's static
// initialiser.
std::optional<fs::path>& root_override() {
  static std::optional<fs::path> r;
  return r;
}

// FNV-1a: a stable folder name for a URL.
std::string url_key(std::string_view url) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : url) {
    h ^= c;
    h *= 1099511628211ull;
  }
  static const char* digits = "0123456789abcdef";
  std::string out(16, '0');
  // Fills from the right, lowest four bits first: a hash ending in hex 2f puts 'f' at index 15 and
  // '2' at 14. Unused places keep their '0', so the key has 16 characters for every URL.
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 15];
  return out;
}

// Version 3 gives <root>/<name>/3-<16 hex digits>. The name is joined as it stands, so callers
// check is_plain_name() first. All versions of a name share one parent, which
// clear_cached_versions() removes whole.
fs::path version_folder(std::string_view url, std::string_view name, std::uint32_t version) {
  return AssetBundleCache::root() / std::string(name) / (std::to_string(version) + "-" + url_key(url));
}

// Into the download's own folder, which is renamed in whole: each file made anew there, never through a link.
bool write_file(const fs::path& file, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  // A bundle path may hold subfolders, so the parents are made here. The error code is not read;
  // write_new's answer decides.
  fs::create_directories(file.parent_path(), ec);
  return FileWriter::write_new(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// What each unpacked file holds, kept beside them, so that a copy damaged on disk is told from a whole one.
constexpr const char* kContentsFile = ".cache-contents.json";

// Byte count, colon, decimal hash: three bytes give "3:" and the hash. These keys are stored on
// disk, so a change of format makes existing copies count as damaged and be deleted.
std::string content_key(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return std::to_string(bytes.size()) + ":" + std::to_string(h);
}

// The first file that is missing or differs from what was unpacked; empty when the copy is whole.
std::optional<std::string> damaged_file(const fs::path& folder) {
  // A missing or unparsable list counts as damage too and is reported under its own name, since
  // nothing can then be compared.
  const auto listed = asset_path::read_file(folder / kContentsFile);
  if (!listed) return std::string(kContentsFile);
  const nlohmann::json contents = nlohmann::json::parse(*listed, nullptr, false);
  if (!contents.is_object()) return std::string(kContentsFile);
  for (const auto& item : contents.items()) {
    const auto text = asset_path::read_file(folder / item.key());
    if (!text || !item.value().is_string() ||
        content_key({reinterpret_cast<const std::uint8_t*>(text->data()), text->size()}) !=
            item.value().get<std::string>())
      return item.key();
  }
  return std::nullopt;
}

// Seeded once, then a new number per call, so each download unpacks into a folder of its own.
std::string temp_suffix() {
  static std::mt19937_64 random{std::random_device{}()};
  return std::to_string(random());
}

}  // namespace

fs::path AssetBundleCache::root() {
  if (root_override()) return *root_override();
  return Platform::data_folder() / "BundleCache";
}

void AssetBundleCache::set_root(std::optional<std::filesystem::path> root) { root_override() = std::move(root); }

// is_safe() lets "." and "a/b" through, but here "." would mean the root itself, and
// clear_cached_versions() would then delete every bundle.
bool AssetBundleCache::is_plain_name(std::string_view name) {
  return asset_path::is_safe(name) && name.find('/') == std::string_view::npos && name != ".";
}

bool AssetBundleCache::is_cached(std::string_view url, std::string_view name, std::uint32_t version) {
  if (!is_plain_name(name)) return false;
  std::error_code ec;
  // Looks just for the manifest, without reading it; load_cached() does the costly comparison.
  return fs::is_regular_file(version_folder(url, name, version) / AssetBundle::manifest_file, ec);
}

std::shared_ptr<AssetBundle> AssetBundleCache::load_cached(std::string_view url, std::string_view name,
                                                           std::uint32_t version) {
  if (!is_cached(url, name, version)) return nullptr;
  const fs::path folder = version_folder(url, name, version);
  // Reads every listed file in full on each load, before the bundle is opened.
  if (const auto damaged = damaged_file(folder)) {
    Log::warningf("AssetBundleCache: the cached copy of \"{}\" is damaged ({}); it goes, to be fetched again", name,
                  *damaged);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return nullptr;
  }
  return AssetBundle::load_from_path(folder, std::string(name));
}

std::shared_ptr<AssetBundle> AssetBundleCache::store(std::string_view url, std::string_view name, std::uint32_t version,
                                                     std::string_view packed) {
  if (!is_plain_name(name)) {
    Log::errorf("AssetBundleCache: refused bundle name \"{}\"", name);
    return nullptr;
  }
  nlohmann::json document = nlohmann::json::parse(packed, nullptr, false);
  // Points into document, which must stay alive and unchanged while the entries are read.
  const nlohmann::json* files = document.is_object() && document.contains("files") ? &document["files"] : nullptr;
  if (!files || !files->is_array()) {
    Log::errorf("AssetBundleCache: the download of \"{}\" is not a packed bundle", name);
    return nullptr;
  }
  const fs::path final_folder = version_folder(url, name, version);
  // Placed beside the final folder so that the rename stays within one directory. It also lies
  // under the name folder, so clear_cached_versions() sweeps up what an interrupted run left.
  const fs::path temp = final_folder.parent_path() / (".download-" + temp_suffix());
  std::error_code ec;
  bool ok = true;
  bool has_manifest = false;
  nlohmann::json contents = nlohmann::json::object();
  for (const auto& file : *files) {
    const auto* path = file.is_object() && file.contains("path") && file["path"].is_string()
                           ? file["path"].get_ptr<const std::string*>()
                           : nullptr;
    const auto* data = file.is_object() && file.contains("data") && file["data"].is_string()
                           ? file["data"].get_ptr<const std::string*>()
                           : nullptr;
    // Entry paths come from the download, so each is checked before it is joined to the folder.
    // One bad entry ends the whole unpacking.
    if (!path || !data || !asset_path::is_safe(*path)) {
      Log::errorf("AssetBundleCache: refused file entry in the download of \"{}\"", name);
      ok = false;
      break;
    }
    const auto bytes = base64::decode(*data);
    if (!bytes || !write_file(temp / *path, *bytes)) {
      Log::errorf("AssetBundleCache: could not unpack \"{}\" of \"{}\"", *path, name);
      ok = false;
      break;
    }
    if (*path == AssetBundle::manifest_file) has_manifest = true;
    contents[*path] = content_key(*bytes);
  }
  if (ok && !has_manifest) {
    Log::errorf("AssetBundleCache: the download of \"{}\" holds no {}", name, AssetBundle::manifest_file);
    ok = false;
  }
  if (ok) {
    // Written last, once every entry is on disk; the list does not name itself.
    const std::string listed = contents.dump();
    if (!write_file(temp / kContentsFile, {reinterpret_cast<const std::uint8_t*>(listed.data()), listed.size()})) {
      Log::errorf("AssetBundleCache: could not unpack \"{}\"", name);
      ok = false;
    }
  }
  if (ok) {
    // A rename onto a folder with files in it fails, so an older copy goes first. The rename sets
    // ec anew, so only its own result is tested.
    fs::remove_all(final_folder, ec);
    fs::rename(temp, final_folder, ec);
    if (ec) {
      Log::errorf("AssetBundleCache: could not move \"{}\" into the cache: {}", name, ec.message());
      ok = false;
    }
  }
  if (!ok) {
    // Shared exit for every failure above; removing a folder that was never made does no harm.
    fs::remove_all(temp, ec);
    return nullptr;
  }
  return AssetBundle::load_from_path(final_folder, std::string(name));
}

bool AssetBundleCache::clear_cached_versions(std::string_view name) {
  if (!is_plain_name(name)) return false;
  std::error_code ec;
  return fs::remove_all(root() / std::string(name), ec) > 0;
}

std::optional<std::string> AssetBundleCache::pack_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!fs::is_regular_file(folder / AssetBundle::manifest_file, ec)) return std::nullopt;
  nlohmann::json files = nlohmann::json::array();
  std::vector<fs::path> paths;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) paths.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the same folder pack to the same text each time.
  std::sort(paths.begin(), paths.end());
  for (const auto& file : paths) {
    const auto text = asset_path::read_file(file);
    // One unreadable file gives up the whole pack rather than leave it out.
    if (!text) return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
    // Relative with "/" on every platform, because store() refuses absolute paths and backslashes.
    files.push_back({{"path", file.lexically_relative(folder).generic_string()},
                     {"data", base64::encode(std::span<const std::uint8_t>(bytes, text->size()))}});
  }
  return nlohmann::json{{"files", std::move(files)}}.dump();
}

}  // namespace engine
