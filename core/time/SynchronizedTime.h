#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "engine/net/WebRequest.h"

// The game clock in whole seconds since 1970: it starts from the last save's
// time, ticks once per real second and is replaced by the time server's
// answer ("/timestamp.php" on the "ApiHost" setting). It runs whenever the game
// runs: a desktop window without focus is still on screen and played, so focus
// changes leave it alone. A pause (minimised, hidden, quit) stops it; the resume
// adds the whole real seconds the game was away and asks the server again.
class SynchronizedTime : public engine::Component {
  ENGINE_COMPONENT(SynchronizedTime, "SynchronizedTime")

 public:
  static constexpr int RequestTimeoutSeconds = 10;

  double LastSuccessSyncExternalTime = 0;
  double gameTimeAtSync = 0;

  static inline bool IsTimeSynced = false;
  static inline engine::Event<> OnSynchronized;

  // After every accepted answer, once OnSynchronized has run, and at a resume while the clock is synchronised
  // (before the new round asks): a running main game pays its offline earnings.
  static inline engine::Event<> GameContinueEvent;

  double CurrentTime() const { return LastSuccessSyncExternalTime; }
  double InterpolatedCurrentTime() const;
  void SetSynchTime(double time);

  // The time-server URL: "ApiHost" when it names an http(s) host, else the built-in server that app/ starts and
  // names in Config (builtin_string("ApiHost")).
  static std::string TimestampUrl();
  // A decimal 32-bit integer above 0, blanks around allowed.
  static std::optional<double> ParseTimestamp(std::string_view body);

  void awake() override;
  void on_destroy() override;
  void on_application_pause(bool paused) override;

 private:
  void PlayerDataInitedHandler();
  void StopRoutines();
  void Restart();
  void Resume();
  // Adds the whole real seconds since the last change (a resume: the seconds away).
  void LocalTick();
  engine::Routine TimeSyncer();
  engine::Routine LocalSynch();

  std::shared_ptr<engine::WebRequest> request;
  bool started = false;
  bool paused = false;
  // Real time (unscaled) of the clock's last change: a resume counts the whole seconds since.
  double lastTickRealtime = 0;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("SynchronizedTime", [] {
    IsTimeSynced = false;
    OnSynchronized.clear();
    GameContinueEvent.clear();
  });
};
