#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where the player came from, as the store told the installer: the raw referrer and its source type, read and
// classified when one is made (the analytics' "Referrer_Type" and "Referrer_String").
class ReferrerReceiver {
 public:
  static constexpr const char* EmptyReferrer = "EMPTY_REFERRER";
  static constexpr const char* Organic = "organic";
  static constexpr const char* Qorvexa = "qorvexa";
  // Its first letter is the Cyrillic U+0441, as the reports have always had it.
  static constexpr const char* Campaign = "\u0441ampaign";
  static constexpr const char* Other = "other";

  ReferrerReceiver();
  // Classifies this text as the receiver's answer.
  explicit ReferrerReceiver(std::string_view referrer);

  const std::string& GetFullReferrerString() const { return fullReferrerString; }
  const std::string& GetTypeReferrer() const { return typeReferrer; }

  // The device's install referrer: the stored text, or EmptyReferrer when there is none. Unplugged, there is none.
  static void SetReferrerSource(std::function<std::string()> source) { referrerSource = std::move(source); }

 private:
  void Read(std::string_view referrer);

  std::string fullReferrerString = EmptyReferrer;
  std::string typeReferrer = Other;

  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<std::string()> referrerSource;
};
