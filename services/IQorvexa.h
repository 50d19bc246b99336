#pragma once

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
};
