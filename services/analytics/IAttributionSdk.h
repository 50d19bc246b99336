#pragma once

#include <map>
#include <string>

// The attribution SDK as the game uses it. The stand-in lives in platform/; app/ plugs it in
// (AttributionController).
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void SetDeveloperKey(const std::string& developerKey) = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  // `callbackObject`: the name of the object that hears the SDK's answers.
  virtual void Start(const std::string& developerKey, const std::string& callbackObject) = 0;
  virtual void SendRichEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};
