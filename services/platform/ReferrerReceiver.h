#pragma once

#include <string>

// Where the player came from, as the store told the installer. The desktop has no install referrer: the text is
// "EMPTY_REFERRER" and the type "other".
class ReferrerReceiver {
 public:
  static constexpr const char* EmptyReferrer = "EMPTY_REFERRER";

  const std::string& GetFullReferrerString() const { return fullReferrerString; }
  const std::string& GetTypeReferrer() const { return typeReferrer; }

 private:
  std::string fullReferrerString = EmptyReferrer;
  std::string typeReferrer = "other";
};
