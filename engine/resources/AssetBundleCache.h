#pragma once

// Downloaded bundles on disk. A download arrives packed (pack_folder's JSON: every file of the bundle
// folder, Base64) and is unpacked under <root>/<bundle name>/<version>-<hash of the URL>/, then opened
// with AssetBundle::load_from_path. The unpacking goes to a temporary folder that is renamed into place,
// so a broken or refused download never leaves a half bundle that a later run opens.
//
// The root is the data folder's "BundleCache" unless set_root() says otherwise.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetBundle;

class AssetBundleCache {
 public:
  static std::filesystem::path root();
  static void set_root(std::optional<std::filesystem::path> root);

  static bool is_cached(std::string_view url, std::string_view name, std::uint32_t version);
  // Opens the cached copy; null when there is none or it cannot be opened (already open, say). A copy whose files
  // are not what was unpacked (cut short, changed, gone) is removed, logged, and no longer cached.
  static std::shared_ptr<AssetBundle> load_cached(std::string_view url, std::string_view name, std::uint32_t version);
  // Unpacks a downloaded body into the cache and opens it. Null (logged) for a body that is not a packed
  // bundle, a file path that would leave the folder, or a name that is not a plain folder name.
  static std::shared_ptr<AssetBundle> store(std::string_view url, std::string_view name, std::uint32_t version,
                                            std::string_view packed);
  // Removes every cached version of the bundle name; answers whether anything went.
  static bool clear_cached_versions(std::string_view name);

  // The packed form of a bundle folder (what a content host serves); nullopt when the folder has no
  // readable bundle.json.
  static std::optional<std::string> pack_folder(const std::filesystem::path& folder);

  // A cache folder name is a single safe path segment.
  static bool is_plain_name(std::string_view name);
};

}  // namespace engine
