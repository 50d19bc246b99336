#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/IConsentLibrary.h"

namespace platform {

// The stand-in of the consent library. Its dialog (ConsentDialog) shows when forced, or for a player in the EU
// ("ConsentEuUser", default true) with no answer remembered in its own `consent.json` in the data folder; otherwise
// it answers at once with the remembered answer ("1" when there is none). Headless, with nobody to click, it
// answers "ConsentHeadlessAnswer" ("1"; "ask" shows the dialog for an input script). The answer, "1" or "0", comes
// as the named message; the player's answer is remembered.
class ConsentLibraryStandIn : public IConsentLibrary {
 public:
  static ConsentLibraryStandIn& instance();

  void showDialog(bool forceAsk, bool testMode, const std::string& policyUrl, const std::string& objectName,
                  const std::string& methodName) override;
  bool isEuUser() override;

  static std::filesystem::path File();
  // "1" or "0"; none when there is no file or it cannot be read (logged).
  static std::optional<std::string> RememberedAnswer();
  static bool Remember(const std::string& answer);

 private:
  ConsentLibraryStandIn() = default;
};

}  // namespace platform
