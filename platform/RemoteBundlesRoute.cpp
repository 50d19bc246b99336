/*
 * Finds the bundle folders on disk and gives each one two routes on the embedded server, for its
 * packed bytes and for its manifest text. BaseUrl goes through ensure_running, which scans the
 * folders, adds the routes and then starts the server if its scheme is not there yet. The scan
 * decides which bundles have routes, while their content is read at each request.
 */
#include "platform/RemoteBundlesRoute.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/AssetPath.h"
#include "engine/resources/Resources.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

// A static inside a function is built on first use, so the order in which other statics are set up
// does not matter.
std::optional<fs::path>& folder_override() {
  static std::optional<fs::path> f;
  return f;
}
}  // namespace

fs::path RemoteBundlesRoute::folder() { return folder_override().value_or(engine::Resources::root() / "remote"); }

void RemoteBundlesRoute::set_folder(std::optional<std::filesystem::path> folder) {
  folder_override() = std::move(folder);
}

std::string RemoteBundlesRoute::BaseUrl() {
  ensure_running();
  return EmbeddedServer::url(prefix);
}

void RemoteBundlesRoute::add_to(EmbeddedServer& server, const fs::path& root) {
  std::error_code ec;
  // A missing root sets ec and the loop does not run. Stepping with increment(ec) reports errors
  // there too, where ++ would throw.
  for (fs::directory_iterator group(root, ec), end; !ec && group != end; group.increment(ec)) {
    if (!group->is_directory(ec)) continue;
    add_group(server, group->path().filename().generic_string(), group->path());
  }
}

void RemoteBundlesRoute::add_group(EmbeddedServer& server, const std::string& group, const fs::path& groupFolder) {
  if (!engine::AssetBundleCache::is_plain_name(group)) return;
  std::error_code ec;
  for (fs::directory_iterator bundle(groupFolder, ec), last; !ec && bundle != last; bundle.increment(ec)) {
    // The manifest file inside marks a folder as a bundle; loose files and other folders are
    // passed over.
    if (!fs::is_regular_file(bundle->path() / engine::AssetBundle::manifest_file, ec)) continue;
    // A folder "winter" in the group "events" becomes "events/winter", served as
    // "bundles/events/winter" and "bundles/events/winter.manifest".
    const std::string link = group + "/" + bundle->path().filename().generic_string();
    if (!engine::asset_path::is_safe(link)) continue;
    const fs::path folder = bundle->path();
    // The path is captured by value, because the handler runs after the loop's own variables are
    // gone. The folder is packed anew for each request, and one that can no longer be packed
    // answers 404.
    server.add_route(prefix + link, [folder](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
      auto packed = engine::AssetBundleCache::pack_folder(folder);
      if (!packed) {
        response.status = 404;
        return;
      }
      response.set_header("Content-Type", "application/octet-stream");
      response.set_header("Content-Length", std::to_string(packed->size()));
      response.body = std::move(*packed);
    });
    fs::path manifest = folder;
    // += adds to the last name without a separator, so the manifest is looked for beside the
    // folder; / would look inside it.
    manifest += ".manifest";
    server.add_route(prefix + link + ".manifest",
                     [manifest, folder](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
                       auto text = engine::asset_path::read_file(manifest);
                       // A bundle shipped with the game has no manifest file: its version is its content's.
                       if (!text) text = ContentManifest(folder);
                       if (!text) {
                         response.status = 404;
                         return;
                       }
                       response.set_header("Content-Type", "text/plain");
                       response.body = std::move(*text);
                     });
  }
}

// The version follows the packed bytes alone: the same bytes give the same line. None when the
// folder cannot be packed, which the route turns into a 404.
std::optional<std::string> RemoteBundlesRoute::ContentManifest(const fs::path& folder) {
  auto packed = engine::AssetBundleCache::pack_folder(folder);
  if (!packed) return std::nullopt;
  // FNV-1a over the packed bytes.
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char byte : *packed) hash = (hash ^ byte) * 1099511628211ull;
  return fmt::format("ManifestFileVersion: 0\nVersion: {:016x}\n", hash);
}

fs::path RemoteBundlesRoute::event_bundles_folder() { return engine::Resources::root() / "bundles" / "events"; }

// Scans on each call, so a folder set since the last one gets its routes as well.
void RemoteBundlesRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  add_to(server, folder());
  // The event worlds' bundles ship with the game's data and are fetched as any remote bundle.
  add_group(server, EventGroup, event_bundles_folder());
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
