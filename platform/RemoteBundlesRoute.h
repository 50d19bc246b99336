#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the maker's content host: "bundles/<folder>/<name>" answers the bundle folder
// <folder>/<name>/ of the remote folder packed for download, and "bundles/<folder>/<name>.manifest" its
// manifest text. Only the bundles found in the folder get routes, so no request names another file. The event
// worlds' bundles are served the same way from the game's own bundle folder.
class RemoteBundlesRoute {
 public:
  static constexpr const char* prefix = "bundles/";

  // assets/remote/ unless set_folder() says otherwise.
  static std::filesystem::path folder();
  static void set_folder(std::optional<std::filesystem::path> folder);

  // "glimmora-server://server/bundles/"
  static std::string BaseUrl();
  // Adds the routes of every bundle in the folder to the process-wide server and makes sure it answers.
  static void ensure_running();
  static void add_to(EmbeddedServer& server, const std::filesystem::path& folder);
  // The bundle folders in `groupFolder` as "bundles/<group>/<name>".
  static void add_group(EmbeddedServer& server, const std::string& group, const std::filesystem::path& groupFolder);
  // The group of the event worlds' bundles, served from assets/bundles/events.
  static constexpr const char* EventGroup = "events";
  static std::filesystem::path event_bundles_folder();
  // A manifest whose version line is a hash of the packed bundle.
  static std::optional<std::string> ContentManifest(const std::filesystem::path& folder);
};

}  // namespace platform
