#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"

// What the game needs of the social network's SDK: log-in, graph requests and a link share. The platform answers
// (app/ plugs its stand-in in); with nothing plugged in every request fails. Answers come on the game thread,
// never inside the call that asked.
struct SocialResult {
  // Set when the request failed.
  std::string Error;
  bool Cancelled = false;
  // The answer's body as it came (JSON for log-in and graph requests).
  std::string RawResult;
  // A picture request's picture.
  engine::Texture Texture;
};

class ISocialNetworkSdk {
 public:
  virtual ~ISocialNetworkSdk() = default;
  virtual void Init() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const SocialResult&)> done) = 0;
  virtual void LogOut() = 0;
  // A GET of the graph: "/me/friends", "/<id>", "/<id>/picture" (ids percent-encoded by the caller).
  virtual void Api(const std::string& query, std::function<void(const SocialResult&)> done) = 0;
  // Shares a link; the result's body carries the post's id.
  virtual void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                         std::function<void(const SocialResult&)> done) = 0;
};

class SocialNetworkSdk {
 public:
  static void Set(ISocialNetworkSdk* sdk) { current = sdk; }
  // Null when no platform is plugged in.
  static ISocialNetworkSdk* Get() { return current; }

 private:
  static inline ISocialNetworkSdk* current = nullptr;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("SocialNetworkSdk", [] { current = nullptr; });
};
