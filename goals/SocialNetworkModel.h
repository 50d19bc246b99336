#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "goals/social/Player.h"
#include "goals/social/SocialNetworkSdk.h"

// The game's wrapper of the social network: log-in, the friends list and the invite share. Instances are made
// where needed; the logged-in player and the last friends list are the process's.
class SocialNetworkModel {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Initialize();
  static bool IsInitialized() { return initialized; }

  bool IsLoggedIn() const { return player != nullptr; }
  void LogIn(std::function<void(bool)> success);
  void LogOut();
  void GetListOfFriends(std::function<void(bool)> success, std::function<void(std::vector<PlayerPtr>)> data);
  // Null through the callback when no listed friend has that id.
  void GetFriendByUserID(const std::string& userID, std::function<void(PlayerPtr)> friendCallback);
  PlayerPtr GetMyData() const { return player; }
  void ShareScreenShot(const std::string& title, const std::string& message, const std::string& inviteLink,
                       std::function<void(bool)> success);

  static bool IsValidResult(const SocialResult& result);
  // The SDK's answer handler: a valid result whose data the logic can read calls success(true) and then data;
  // anything else calls success(false) (a body the logic cannot read is logged).
  template <class T>
  static std::function<void(const SocialResult&)> HandlerConstructor(
      std::function<void(bool)> success, std::function<void(const T&)> data,
      std::function<std::optional<T>(const SocialResult&)> handlerLogic) {
    return [success = std::move(success), data = std::move(data),
            handlerLogic = std::move(handlerLogic)](const SocialResult& result) {
      std::optional<T> value;
      if (IsValidResult(result)) {
        value = handlerLogic(result);
        if (!value) engine::Log::error("SOCIAL: an answer of the social network that is not what was asked for");
      }
      if (!value) {
        if (success) success(false);
        return;
      }
      if (success) success(true);
      if (data) data(*value);
    };
  }

  static inline PlayerPtr player;
  static inline std::vector<PlayerPtr> friends;
  static inline bool hasFriendsList = false;

 private:
  static bool initialized;
};
