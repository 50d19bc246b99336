/*
 * Turns the SDK's raw answers into the shared player and friends list. Each request passes the SDK
 * a handler from HandlerConstructor with a small parser; what the parser stores is in place before
 * the caller's callbacks run, so these already see the new state. A request that finds no SDK ends
 * at once through Failed. The player, the friends and the flag that a list has arrived are static
 * and so shared by all instances.
 */
#include "goals/SocialNetworkModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SocialNetworkModel", &SocialNetworkModel::Reset);

void Failed(const std::function<void(bool)>& success) {
  if (success) success(false);
}
}  // namespace

bool SocialNetworkModel::initialized = false;

void SocialNetworkModel::Initialize() {
  // Set even when there is no SDK, so it tells that Initialize ran, not that the network can be
  // used.
  initialized = true;
  if (ISocialNetworkSdk* sdk = SocialNetworkSdk::Get()) sdk->Init();
}

void SocialNetworkModel::Reset() {
  initialized = false;
  player.reset();
  friends.clear();
  hasFriendsList = false;
}

// A texture with an empty body passes here, but the parsers below then reject the empty text.
bool SocialNetworkModel::IsValidResult(const SocialResult& result) {
  if (!result.Error.empty() || result.Cancelled) return false;
  return !result.RawResult.empty() || result.Texture.valid();
}

void SocialNetworkModel::LogIn(std::function<void(bool)> success) {
  // Answered at once with no SDK call; player is shared, so a log-in through another instance
  // counts too.
  if (player) {
    if (success) success(true);
    return;
  }
  ISocialNetworkSdk* sdk = SocialNetworkSdk::Get();
  if (!sdk) return Failed(success);
  sdk->LogInWithReadPermissions({"public_profile", "user_friends"},
                                HandlerConstructor<std::string>(std::move(success), {}, [](const SocialResult& result) {
                                  // With exceptions off, malformed text gives a discarded value,
                                  // for which is_object() is false, so it ends in the same failure
                                  // as a missing field.
                                  auto body = nlohmann::json::parse(result.RawResult, nullptr, false);
                                  if (!body.is_object() || !body.contains("user_id") || !body["user_id"].is_string() ||
                                      body["user_id"].get<std::string>().empty())
                                    return std::optional<std::string>();
                                  const std::string id = body["user_id"].get<std::string>();
                                  player = Player::Create(id);
                                  return std::optional<std::string>(id);
                                }));
}

void SocialNetworkModel::LogOut() {
  if (ISocialNetworkSdk* sdk = SocialNetworkSdk::Get()) sdk->LogOut();
  player.reset();
}

void SocialNetworkModel::GetListOfFriends(std::function<void(bool)> success,
                                          std::function<void(std::vector<PlayerPtr>)> data) {
  ISocialNetworkSdk* sdk = SocialNetworkSdk::Get();
  if (!sdk) return Failed(success);
  sdk->Api("/me/friends", HandlerConstructor<std::vector<PlayerPtr>>(
                              std::move(success),
                              [data = std::move(data)](const std::vector<PlayerPtr>& list) {
                                if (data) data(list);
                              },
                              [](const SocialResult& result) -> std::optional<std::vector<PlayerPtr>> {
                                auto body = nlohmann::json::parse(result.RawResult, nullptr, false);
                                if (!body.is_object() || !body.contains("data") || !body["data"].is_array())
                                  return std::nullopt;
                                // The whole list is checked first: one bad entry rejects the
                                // answer and leaves the earlier friends as they were.
                                for (const auto& entry : body["data"])
                                  if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string())
                                    return std::nullopt;
                                std::vector<PlayerPtr> list;
                                for (const auto& entry : body["data"])
                                  list.push_back(Player::Create(entry["id"].get<std::string>()));
                                friends = list;
                                // Kept apart from friends, as an empty list is a valid answer and
                                // must not cause a new request on each lookup.
                                hasFriendsList = true;
                                return list;
                              }));
}

void SocialNetworkModel::GetFriendByUserID(const std::string& userID, std::function<void(PlayerPtr)> friendCallback) {
  // Takes copies, since the answer can arrive after GetFriendByUserID has returned and userID is
  // only a reference.
  auto find = [userID, friendCallback] {
    PlayerPtr found;
    for (const auto& listed : friends)
      if (listed->GetID() == userID) found = listed;
    if (friendCallback) friendCallback(found);
  };
  if (hasFriendsList) return find();
  GetListOfFriends({}, [find](const std::vector<PlayerPtr>&) { find(); });
}

void SocialNetworkModel::ShareScreenShot(const std::string& title, const std::string& message,
                                         const std::string& inviteLink, std::function<void(bool)> success) {
  ISocialNetworkSdk* sdk = SocialNetworkSdk::Get();
  if (!sdk) return Failed(success);
  sdk->ShareLink(inviteLink, title, message,
                 HandlerConstructor<std::string>(std::move(success), {}, [](const SocialResult& result) {
                   auto body = nlohmann::json::parse(result.RawResult, nullptr, false);
                   // Success needs a post_id in the answer; unlike user_id in LogIn it may be
                   // empty.
                   if (!body.is_object() || !body.contains("post_id") || !body["post_id"].is_string())
                     return std::optional<std::string>();
                   return std::optional<std::string>(body["post_id"].get<std::string>());
                 }));
}
