#pragma once

#include <string>
#include <vector>

#include "goals/social/SocialNetworkSdk.h"

namespace platform {

// The desktop's social network over SocialNetworkRoute (in-process). Log-ins follow the "SocialScript" setting,
// one word a log-in in turn ("ok", "cancel", "fail"; round again at the end; "ok" without it). Answers come
// through the engine's web requests.
class SocialNetworkStandIn : public ISocialNetworkSdk {
 public:
  static constexpr const char* ScriptSetting = "SocialScript";

  static SocialNetworkStandIn& instance();

  void Init() override { initialized = true; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialResult&)> done) override;
  void LogOut() override { loggedIn = false; }
  void Api(const std::string& query, std::function<void(const SocialResult&)> done) override;
  void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                 std::function<void(const SocialResult&)> done) override;

  bool IsInitialized() const { return initialized; }
  bool IsLoggedIn() const { return loggedIn; }
  void Reset();

 private:
  std::string NextScriptWord();

  bool initialized = false;
  bool loggedIn = false;
  size_t scriptTurn = 0;
};

}  // namespace platform
