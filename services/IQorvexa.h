#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The ads and analytics plugin contract.
class IQorvexa {
 public:
  virtual ~IQorvexa() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
  virtual engine::GameObject* GetGameObject() const = 0;
  // An event of one to five texts for the maker's native library; nothing happens while there is none.
  virtual void SendEvent(const std::vector<std::string>& values) { (void)values; }
};
