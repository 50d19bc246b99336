#pragma once

#include <string>
#include <utility>

#include "core/cloud/GamesLeaderboards.h"

// Stands for a player whose profile the platform did not give: "Anonymous", offline, no picture.
class AnonymousProfile : public cloud::IUserProfile {
 public:
  explicit AnonymousProfile(std::string playerId, cloud::UserState userState = cloud::UserState::Offline)
      : id_(std::move(playerId)), state_(userState) {}

  std::string userName() const override { return userName_; }
  std::string id() const override { return id_; }
  bool isFriend() const override { return false; }
  cloud::UserState state() const override { return state_; }
  engine::Texture image() const override { return {}; }

 private:
  std::string userName_ = "Anonymous";
  std::string id_;
  cloud::UserState state_;
};
