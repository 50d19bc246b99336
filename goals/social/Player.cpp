/*
 * Loads a profile in two chained requests, the name and then the picture, and counts it as
 * received only when both are in. Create starts the chain, and SubscribeToPlayerData either
 * answers at once or parks one callback that the picture's arrival fires. A reported failure of
 * either request clears the loading flag, so a later LoadData starts again from the name.
 */
#include "goals/social/Player.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/net/PercentEncode.h"
#include "goals/SocialNetworkModel.h"

std::shared_ptr<Player> Player::Create(std::string token) {
  // LoadData has to wait until a shared_ptr owns the object: called from the constructor,
  // weak_from_this would be empty and each answer would be dropped.
  auto player = std::make_shared<Player>(std::move(token));
  player->LoadData();
  return player;
}

void Player::LoadData() {
  // A finished or running load is not repeated. The flag is set only after the SDK check, so a
  // call made with no SDK can be tried again later.
  if (recievedData || loading) return;
  ISocialNetworkSdk* sdk = SocialNetworkSdk::Get();
  if (!sdk) return;
  loading = true;
  // The id goes in the path as one segment: an id from a server cannot name another request.
  const std::string path = "/" + engine::percent_encode(token);
  // The pending requests hold the profile weakly: they do not keep it alive, and an answer that
  // comes after it is gone does nothing.
  std::weak_ptr<Player> weak = weak_from_this();
  sdk->Api(path, SocialNetworkModel::HandlerConstructor<std::string>(
                     [weak](bool success) {
                       if (auto self = weak.lock(); self && !success) self->loading = false;
                     },
                     [weak, path](const std::string& loadedName) {
                       auto self = weak.lock();
                       ISocialNetworkSdk* sdk = SocialNetworkSdk::Get();
                       if (!self || !sdk) return;
                       // The name is kept even if the picture then fails, but HasReceivedData
                       // stays false until both are there.
                       self->name = loadedName;
                       sdk->Api(path + "/picture", SocialNetworkModel::HandlerConstructor<engine::Texture>(
                                                       [weak](bool success) {
                                                         if (auto again = weak.lock(); again && !success)
                                                           again->loading = false;
                                                       },
                                                       [weak](const engine::Texture& picture) {
                                                         auto again = weak.lock();
                                                         if (!again) return;
                                                         again->icon = picture;
                                                         again->recievedData = true;
                                                         again->loading = false;
                                                         // The callback is moved out and the member emptied
                                                         // before the call, so it runs once. The received
                                                         // flag is already set, so a subscription made from
                                                         // inside the callback is answered at once.
                                                         if (auto waiting = std::move(again->dataRecievedCallback)) {
                                                           again->dataRecievedCallback = nullptr;
                                                           waiting(again->token, again->name, again->icon);
                                                         }
                                                       },
                                                       [](const SocialResult& result) {
                                                         return result.Texture.valid()
                                                                    ? std::optional<engine::Texture>(result.Texture)
                                                                    : std::nullopt;
                                                       }));
                     },
                     [](const SocialResult& result) {
                       // With exceptions off, malformed JSON parses to a discarded value that is
                       // not an object. It gives no name, just as {"name": 5} does.
                       auto body = nlohmann::json::parse(result.RawResult, nullptr, false);
                       if (!body.is_object() || !body.contains("name") || !body["name"].is_string())
                         return std::optional<std::string>();
                       return std::optional<std::string>(body["name"].get<std::string>());
                     }));
}

void Player::SubscribeToPlayerData(DataCallback callback) {
  if (recievedData) {
    if (callback) callback(token, name, icon);
    return;
  }
  dataRecievedCallback = std::move(callback);
}
