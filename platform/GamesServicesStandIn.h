#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cloud/GamesServices.h"

namespace platform {

// The desktop's games services: a local player, signed in at start unless the "GamesServicesSignedOut" setting
// is true, and saved games kept by the saved-game store (SavedGamesRoute, in-process) or, when the "CloudHost"
// setting names an http(s) address, by the server there. Every answer comes through the engine's web requests,
// a frame or more after the call. The selection screen is SavedGamesSelectPopup.
class GamesServicesStandIn : public cloud::IGamesServices {
 public:
  static constexpr const char* SignedOutSetting = "GamesServicesSignedOut";
  static constexpr const char* CloudHostSetting = "CloudHost";
  static constexpr int RequestTimeoutSeconds = 20;

  static GamesServicesStandIn& instance();

  // "<host>/savedgames/"
  static std::string BaseUrl();

  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override;
  std::string LocalUserId() const override;
  void FetchSavedGames(cloud::ReadSource source,
                       std::function<void(cloud::Status, std::vector<cloud::SavedGame>)> done) override;
  void OpenSavedGame(const std::string& filename, cloud::ReadSource source, cloud::ConflictPolicy policy,
                     std::function<void(cloud::Status, cloud::SavedGame)> done) override;
  void CommitSavedGame(const cloud::SavedGame& game, std::string bytes,
                       std::function<void(cloud::Status, cloud::SavedGame)> done) override;
  void ReadSavedGame(const cloud::SavedGame& game, std::function<void(cloud::Status, std::string)> done) override;
  void DeleteSavedGame(const cloud::SavedGame& game, std::function<void(cloud::Status)> done);
  void ShowSelectionScreen(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                           std::function<void(cloud::SelectionStatus, cloud::SavedGame)> done) override;

  bool IsSignedIn() const { return signedIn; }
  // Forgets the sign-in (a new run in tests).
  void Reset();

 private:
  // A request to "<base><operation>?name=..", its status read from the answer.
  void Call(const std::string& operation, const std::string& name, std::string* upload,
            std::function<void(cloud::Status, const std::string& body)> done);

  bool activated = false;
  bool signedIn = false;
};

}  // namespace platform
