#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

// What the game needs of the device's games services: the sign-in and the saved games. The platform answers
// (app/ plugs its stand-in in); with nothing plugged in the player stays signed out and no saved game exists.
// Every answer comes on the game thread, never inside the call that asked.
namespace cloud {

// Only Success counts; every other status is a failure.
enum class Status { Success = 1, NetworkError = -1, InternalError = -2, NotSignedIn = -3, BadInput = -4 };
const char* StatusName(Status status);

// How the selection screen ended.
enum class SelectionStatus { Selected = 1, Closed = 2, Failed = -1 };

enum class ReadSource { CacheOrNetwork, NetworkOnly };
// Which version wins when the device's and the service's copies of a saved game differ.
enum class ConflictPolicy { KeepOriginal, LastKnownGood };

struct SavedGame {
  std::string Filename;
  double LastModified = 0;  // seconds since 1970
  bool IsOpen = false;
};

class IGamesServices {
 public:
  virtual ~IGamesServices() = default;

  // Starts the services with saved games enabled.
  virtual void Activate() = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  // Empty while signed out.
  virtual std::string LocalUserId() const = 0;

  virtual void FetchSavedGames(ReadSource source, std::function<void(Status, std::vector<SavedGame>)> done) = 0;
  // A name never written opens as a new, empty saved game.
  virtual void OpenSavedGame(const std::string& filename, ReadSource source, ConflictPolicy policy,
                             std::function<void(Status, SavedGame)> done) = 0;
  virtual void CommitSavedGame(const SavedGame& game, std::string bytes,
                               std::function<void(Status, SavedGame)> done) = 0;
  virtual void ReadSavedGame(const SavedGame& game, std::function<void(Status, std::string bytes)> done) = 0;

  // The platform's screen listing the player's saved games.
  virtual void ShowSelectionScreen(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                   std::function<void(SelectionStatus, SavedGame)> done) = 0;
};

class GamesServices {
 public:
  static void Set(IGamesServices* services) { current = services; }
  // Null when no platform is plugged in.
  static IGamesServices* Get() { return current; }

 private:
  static inline IGamesServices* current = nullptr;
  // The platform is wiring, but a test may plug a fake in: forget it with the rest.
  static inline const bool joinedProcessState = engine::ProcessState::join("GamesServices", [] { current = nullptr; });
};

}  // namespace cloud
