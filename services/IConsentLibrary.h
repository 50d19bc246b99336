#pragma once

#include <string>

// The consent library as the consent step asks it. It shows its dialog when it must (always when forced) and answers
// later with the engine's named message `methodName` to the object `objectName`: "1" allows personalised ads.
class IConsentLibrary {
 public:
  virtual ~IConsentLibrary() = default;
  virtual void showDialog(bool forceAsk, bool testMode, const std::string& policyUrl, const std::string& objectName,
                          const std::string& methodName) = 0;
  virtual bool isEuUser() = 0;
};

// The library the game talks to (app/ plugs the local stand-in in; null: no dialog, personalised ads allowed).
class ConsentLibrary {
 public:
  static void Set(IConsentLibrary* plugged) { library = plugged; }
  static IConsentLibrary* Get() { return library; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IConsentLibrary* library = nullptr;
};
