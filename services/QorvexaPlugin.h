#pragma once

#include "engine/core/Component.h"
#include "services/IQorvexa.h"

// The plugin kept across scenes. No ad network yet: it only knows whether it
// was initialised.
class QorvexaPlugin : public engine::Component, public IQorvexa {
  ENGINE_COMPONENT(QorvexaPlugin, "Qorvexa.QorvexaPlugin")

 public:
  bool IsInitialized() const override { return initialized; }
  void Init() override { initialized = true; }
  engine::GameObject* GetGameObject() const override { return game_object(); }

 private:
  bool initialized = false;
};
