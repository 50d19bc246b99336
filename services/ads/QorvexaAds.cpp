/*
 * Wraps one SDK object, shared by all instances through a static pointer, and turns the library's
 * text messages into an event and a button callback. Init must succeed first: until then requests
 * reach no library and the ad reports as not ready. Answers come back through on_message, which
 * routes them by method name to the close event or to the button parser.
 */
#include "services/ads/QorvexaAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"

void QorvexaAds::Init(const std::string& sdkToken) {
  if (!library) return;
  library->setDebugMode(debugMode);
  qorvexaSDKObject = library->init(showOnStart, sdkToken);
}

void QorvexaAds::SetPersonalizedAds(bool enabled) {
  if (qorvexaSDKObject) qorvexaSDKObject->setPersonalizedAds(enabled);
}

bool QorvexaAds::isAdReady() const { return qorvexaSDKObject && qorvexaSDKObject->isAdReady(); }

void QorvexaAds::ShowAd() {
  if (qorvexaSDKObject) qorvexaSDKObject->ShowAd();
}

void QorvexaAds::LoadButton(std::function<void(std::shared_ptr<QorvexaButton>)> callback) {
  // Stored before the request, so an answer that arrives during the call finds it; a new call
  // replaces the previous callback.
  _onButtonLoadedCallback = std::move(callback);
  if (qorvexaSDKObject) qorvexaSDKObject->LoadButton();
}

void QorvexaAds::RunButtonAction() {
  if (qorvexaSDKObject) qorvexaSDKObject->RunButtonAction();
}

void QorvexaAds::SendEvent(const std::vector<std::string>& values) {
  // Events sent before the library started go nowhere.
  if (!qorvexaSDKObject) return;
  if (values.empty() || values.size() > 5) {
    engine::Log::errorf("ADS: a plugin event takes one to five texts, not {}", values.size());
    return;
  }
  qorvexaSDKObject->SendEvent(values);
}

void QorvexaAds::on_message(const std::string& method, const std::string& text) {
  if (method == "MessageHandler")
    MessageHandler(text);
  else if (method == "ButtonReceiver")
    ButtonReceiver(text);
  else
    engine::Log::error("Unhandled message : " + engine::Log::printable(method));
}

void QorvexaAds::MessageHandler(const std::string& message) {
  if (message == "ad_closed") {
    OnAdClosed.invoke();
    return;
  }
  engine::Log::error("Unhandled message : " + engine::Log::printable(message));
}

std::optional<engine::Image> QorvexaAds::DecodePng(const std::vector<std::uint8_t>& png) {
  if (!pngDecoder || png.empty()) return std::nullopt;
  return pngDecoder(png);
}

void QorvexaAds::ButtonReceiver(const std::string& buttonData) {
  // With exceptions off, broken JSON yields a discarded value, which fails the object check like
  // any other non-object.
  const nlohmann::json data = nlohmann::json::parse(buttonData, nullptr, false);
  if (!data.is_object()) {
    engine::Log::error("Error decode json");
    return;
  }
  auto text = data.find("text");
  if (text == data.end() || !text->is_string()) {
    engine::Log::error("ButtonText Parse Error");
    return;
  }
  auto image = data.find("image");
  if (image == data.end() || !image->is_string()) {
    engine::Log::error("ButtonImage Parse Error");
    return;
  }
  auto button = std::make_shared<QorvexaButton>();
  button->Text = text->get<std::string>();
  std::optional<engine::Image> picture;
  if (auto bytes = engine::base64::decode(image->get<std::string>())) picture = DecodePng(*bytes);
  // A missing text or image drops the button, but a picture that fails to decode is replaced by an
  // empty one and the button still goes out.
  if (!picture) {
    engine::Log::error("ButtonImage Load Error");
    picture = engine::Image();
  }
  button->Texture = engine::Texture::from_image(std::move(*picture));
  // Captures nothing and tests the static object when run, so it stays valid after this component
  // is gone.
  button->Action = [] {
    if (qorvexaSDKObject) qorvexaSDKObject->RunButtonAction();
  };
  // The callback is kept, so a further button message calls it again.
  if (_onButtonLoadedCallback) _onButtonLoadedCallback(button);
}
