#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
  void SendEvent(const std::vector<std::string>& values) override {
    if (nativeSendEvent) nativeSendEvent(values);
  }

  // The maker's native library's event call; app/ plugs its stand-in in. Empty: events go nowhere.
  static void SetNativeSendEvent(std::function<void(const std::vector<std::string>&)> plugged) {
    nativeSendEvent = std::move(plugged);
  }

 private:
  bool initialized = false;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<void(const std::vector<std::string>&)> nativeSendEvent;
};
