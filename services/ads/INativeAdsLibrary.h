#pragma once

#include <memory>
#include <string>
#include <vector>

// The maker's native ads library, as the engine's bridge to the device's classes reaches it. Its object answers
// by messages to the plugin's object (QorvexaAds::GAME_OBJECT_NAME): "MessageHandler" and "ButtonReceiver".
class INativeAdsObject {
 public:
  virtual ~INativeAdsObject() = default;
  virtual bool isAdReady() = 0;
  virtual void ShowAd() = 0;
  virtual void LoadButton() = 0;
  virtual void RunButtonAction() = 0;
  virtual void setPersonalizedAds(bool enabled) = 0;
  // One to five texts.
  virtual void SendEvent(const std::vector<std::string>& values) = 0;
};

class INativeAdsLibrary {
 public:
  virtual ~INativeAdsLibrary() = default;
  virtual void setDebugMode(bool debug) = 0;
  // The library object; null when the library could not start.
  virtual std::shared_ptr<INativeAdsObject> init(bool showOnStart, const std::string& token) = 0;
};
