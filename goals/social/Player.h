#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

// One profile of the social network: made with its id, it loads its name and then its picture.
class Player : public std::enable_shared_from_this<Player> {
 public:
  using DataCallback = std::function<void(const std::string& id, const std::string& name, const engine::Texture& icon)>;

  // Starts loading at once.
  static std::shared_ptr<Player> Create(std::string token);

  void LoadData();
  // Called at once when the data is there; else the one waiting callback (replacing an earlier one).
  void SubscribeToPlayerData(DataCallback callback);
  const std::string& GetID() const { return token; }
  const std::string& GetName() const { return name; }
  const engine::Texture& GetIcon() const { return icon; }
  bool HasReceivedData() const { return recievedData; }

  explicit Player(std::string id) : token(std::move(id)) {}

 private:
  std::string token;
  std::string name;
  engine::Texture icon;
  DataCallback dataRecievedCallback;
  bool recievedData = false;
  bool loading = false;
};
using PlayerPtr = std::shared_ptr<Player>;
