#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The desktop's install-referrer receiver: asks the built-in server's install route once per install and keeps
// the answer in <data dir>/install-referrer.json ({"referrer": text}, or null when the store passed none).
class InstallReferrerStandIn {
 public:
  static constexpr const char* FileName = "install-referrer.json";

  static InstallReferrerStandIn& instance();

  // Asks the install route unless this install has its answer or a question is on its way. A failed question is
  // asked again at the next start.
  void Fetch();
  // The stored referrer; "EMPTY_REFERRER" when there is none (yet).
  std::string getReferrer() const;
  bool IsFetching() const { return fetching; }

  void Reset() { fetching = false; }

 private:
  static std::filesystem::path File();

  bool fetching = false;
};

}  // namespace platform
