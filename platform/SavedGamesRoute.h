#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the games services' saved-game store: one file per saved game under <data dir>/cloud/.
//   savedgames/list                     {"games":[{"name":..,"modified":..}]}, newest first
//   savedgames/open?name=N              {"name":N,"modified":..} (0 for a game never written)
//   savedgames/read?name=N              the bytes; 404 for a game never written
//   savedgames/commit?name=N  (PUT)     stores the body; answers as open
//   savedgames/delete?name=N            removes it
// A name is 1 to 64 letters, digits, '-' or '_'; any other answers 400 and touches no file.
class SavedGamesRoute {
 public:
  static constexpr const char* prefix = "savedgames/";

  static bool IsSafeName(std::string_view name);
  // <data dir>/cloud
  static std::filesystem::path Folder();
  // "glimmora-server://server/savedgames/"
  static std::string BaseUrl();
  // Adds the routes to the process-wide server and makes sure it answers.
  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
