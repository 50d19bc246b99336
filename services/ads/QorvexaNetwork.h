#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "services/ads/INetworkInterstitial.h"
#include "services/ads/INetworkNative.h"
#include "services/ads/NetworkSingleton.h"
#include "services/ads/QorvexaButton.h"

class QorvexaAds;

// The maker's own network: its library's interstitial and its native "button" ad, stamped with the ad badge.
class QorvexaNetwork : public NetworkSingleton,
                       public INetworkInterstitial,
                       public INetworkNative,
                       public std::enable_shared_from_this<QorvexaNetwork> {
 public:
  void OnInitInterstitial() override { isInterstitialEnabled = true; }
  void OnBeginLoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  bool IsInterstitialEnabled() override { return isInterstitialEnabled; }

  void OnInitNative() override { isNativeEnabled = true; }
  void LoadNative() override;
  bool IsSupported() override { return isNativeEnabled; }
  void OnUpdateNative() override {}
  bool IsNativeLoaded() override { return button != nullptr; }
  std::function<void()> ShowNative(engine::ui::Image* icon, engine::Text* label) override;

  // Copies the badge for this screen into the picture's top-left corner; a picture smaller than the badge gets
  // the badge cut at its edges.
  static void StampBadge(engine::Image& picture, int screenWidth, int screenHeight);
  // The badge's Base64 PNG for a screen and a picture height.
  static const char* BadgeFor(int screenWidth, int screenHeight, int pictureHeight);

 private:
  void CacheAdObject();
  void OnButtonLoaded(std::shared_ptr<QorvexaButton> loaded);

  bool isInterstitialEnabled = false;
  bool isNativeEnabled = false;
  std::function<void()> onInterstitialAdClosed;
  std::shared_ptr<QorvexaButton> button;
  engine::Handle<QorvexaAds> qorvexaInterstitial;

 protected:
  INetworkInterstitial* ServedInterstitial() override { return this; }
  INetworkNative* ServedNative() override { return this; }
};
