#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Image.h"
#include "services/ads/INativeAdsLibrary.h"
#include "services/ads/QorvexaButton.h"

// The bridge to the maker's native ads library, on the plugin's object: starts the library, asks it for its
// interstitial and its native button, forwards the plugin's events, and takes the library's messages.
class QorvexaAds : public engine::Component {
  ENGINE_COMPONENT(QorvexaAds, "Qorvexa.QorvexaAds")

 public:
  // The plugin's object is named so; the library addresses its messages to it.
  static constexpr const char* GAME_OBJECT_NAME = "QorvexaAdsObject";

  bool showOnStart = false;
  bool debugMode = false;
  // The library's interstitial closed.
  engine::Event<> OnAdClosed;

  void Init(const std::string& sdkToken);
  void SetPersonalizedAds(bool enabled);
  bool isAdReady() const;
  void ShowAd();
  void LoadButton(std::function<void(std::shared_ptr<QorvexaButton>)> callback);
  void RunButtonAction();
  void SendEvent(const std::vector<std::string>& values);

  // The library's messages.
  void MessageHandler(const std::string& message);
  void ButtonReceiver(const std::string& buttonData);
  void on_message(const std::string& method, const std::string& text) override;

  static INativeAdsObject* SdkObject() { return qorvexaSDKObject.get(); }

  // The library; app/ plugs its stand-in in. Null: the library never starts.
  static void SetLibrary(INativeAdsLibrary* plugged) { library = plugged; }
  // PNG decoding for the button's picture; app/ plugs the backend's in.
  using PngDecoder = std::function<std::optional<engine::Image>(const std::vector<std::uint8_t>&)>;
  static void SetPngDecoder(PngDecoder plugged) { pngDecoder = std::move(plugged); }
  static std::optional<engine::Image> DecodePng(const std::vector<std::uint8_t>& png);

 private:
  std::function<void(std::shared_ptr<QorvexaButton>)> _onButtonLoadedCallback;

  static inline std::shared_ptr<INativeAdsObject> qorvexaSDKObject;
  // ProcessState: wiring; app/ plugs them in again after a reset.
  static inline INativeAdsLibrary* library = nullptr;
  static inline PngDecoder pngDecoder;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("QorvexaAds", [] { qorvexaSDKObject.reset(); });
};
