#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the social network's server:
//   social/login                  {"user_id": <this installation's user>}
//   social/graph/me/friends       {"data":[{"id","name"}]}: the friends of assets/web/social-friends.json
//   social/graph/<id>             {"id","name"} of the player or a listed friend; 404 for anyone else
//   social/graph/<id>/picture     that profile's PNG
//   social/share?link=L           {"post_id": ..}
// Each path segment is percent-decoded on its own, so an id holding "/" stays one id.
class SocialNetworkRoute {
 public:
  static constexpr const char* prefix = "social/";
  static constexpr const char* PlayerNameSetting = "SocialPlayerName";
  static constexpr const char* DefaultPlayerName = "You";

  struct Friend {
    std::string Id;
    std::string Name;
  };

  static std::string BaseUrl();
  static void ensure_running();
  static void add_to(EmbeddedServer& server);

  // This installation's user id on the social network.
  static std::string LocalUserId();
  static std::vector<Friend> Friends();
  static std::optional<std::string> NameOf(const std::string& id);
};

}  // namespace platform
