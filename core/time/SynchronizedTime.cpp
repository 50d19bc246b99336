/*
 * Runs the game clock from two routines: LocalSynch adds a second at a time, while TimeSyncer asks
 * the server until an answer parses, then overwrites the clock and raises the events. Both begin
 * once the player data is ready, which supplies the starting time. A pause stops them, and a
 * resume first adds the seconds away and then starts a new round. Each change of the clock also
 * notes the fixed time at that moment, from which the interpolated time is measured.
 */
#include "core/time/SynchronizedTime.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/PlayerDataState.h"
#include "core/save/SaveManagerBase.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/services/Config.h"

std::string SynchronizedTime::TimestampUrl() {
  const engine::Config& config = engine::Config::instance();
  std::string host = config.get_string("ApiHost", "");
  if (!host.starts_with("http://") && !host.starts_with("https://")) {
    if (!host.empty()) engine::Log::warning("setting \"ApiHost\" is not an http(s) URL; using the built-in server");
    host = config.builtin_string("ApiHost");
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/timestamp.php";
}

std::optional<double> SynchronizedTime::ParseTimestamp(std::string_view body) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!body.empty() && blank(body.front())) body.remove_prefix(1);
  while (!body.empty() && blank(body.back())) body.remove_suffix(1);
  // from_chars accepts no leading plus, so one is removed here.
  if (body.starts_with('+')) body.remove_prefix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // The number must use up the whole text: "12abc" fails, and so does 2147483648, which overflows
  // and sets ec.
  if (body.empty() || ec != std::errc() || end != body.data() + body.size() || value <= 0) return std::nullopt;
  return static_cast<double>(value);
}

double SynchronizedTime::InterpolatedCurrentTime() const {
  return LastSuccessSyncExternalTime + (engine::Time::fixed_time() - gameTimeAtSync);
}

void SynchronizedTime::SetSynchTime(double time) {
  LastSuccessSyncExternalTime = time;
  gameTimeAtSync = engine::Time::fixed_time();
  lastTickRealtime = engine::Time::unscaled_time();
}

void SynchronizedTime::awake() {
  PlayerDataState::PlayerDataInitedEvent().add(this, [this] { PlayerDataInitedHandler(); });
}

void SynchronizedTime::on_destroy() {
  PlayerDataState::PlayerDataInitedEvent().remove_owner(this);
  StopRoutines();
  IsTimeSynced = false;
  OnSynchronized.clear();
}

void SynchronizedTime::PlayerDataInitedHandler() {
  // Player data may be initialised again; a LocalSynch left over from before would make the clock
  // tick twice a second.
  StopRoutines();
  const SaveManagerBase* saves = PlayerDataState::GetSaveManager();
  // Without a save the clock starts at -1 and ticks from there until the server answers.
  SetSynchTime(saves && saves->SaveData ? saves->SaveData->LastSaveSynchronized : -1);
  started = true;
  start_routine(TimeSyncer());
}

void SynchronizedTime::StopRoutines() {
  stop_all_routines();
  if (request) request->abort();
  request.reset();
}

void SynchronizedTime::Restart() {
  StopRoutines();
  if (started) start_routine(TimeSyncer());
}

void SynchronizedTime::on_application_pause(bool pause) {
  // A repeated signal is ignored, so a second resume cannot raise GameContinueEvent again.
  if (pause == paused) return;
  paused = pause;
  if (pause)
    StopRoutines();
  else
    Resume();
}

void SynchronizedTime::Resume() {
  if (!started) return;
  // The local clock goes on over the time away, so what is stamped from now on carries its own moment.
  LocalTick();
  // A clock that was synchronised before the pause measures the absence now, before a save stamps the new time;
  // the new round's answer then counts only what the two clocks differ by.
  if (IsTimeSynced) GameContinueEvent.invoke();
  // Comes last because TimeSyncer clears IsTimeSynced, which the check above reads.
  Restart();
}

engine::Routine SynchronizedTime::TimeSyncer() {
  IsTimeSynced = false;
  // Runs beside this routine, so the clock keeps ticking during requests and retries and after the
  // answer is in.
  start_routine(LocalSynch());
  while (true) {
    const std::string url = TimestampUrl();
    request = engine::WebRequest::get(url);
    if (url.starts_with("http")) request->set_log_name("timestamp.php at the \"ApiHost\" setting");
    request->set_timeout(RequestTimeoutSeconds);
    request->send();
    co_await request;
    std::optional<double> value;
    if (request->result() == engine::WebRequest::Result::Success) value = ParseTimestamp(request->text());
    request.reset();
    if (value) {
      // The clock is set before the flag and the events, so listeners read the server's time.
      SetSynchTime(*value);
      IsTimeSynced = true;
      break;
    }
    IsTimeSynced = false;
    // A failed request or an unusable answer is tried again after a second, without limit.
    co_await engine::WaitForSeconds{1};
  }
  OnSynchronized.invoke();
  GameContinueEvent.invoke();
}

engine::Routine SynchronizedTime::LocalSynch() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{1};
    LastSuccessSyncExternalTime += 1;
    gameTimeAtSync = engine::Time::fixed_time();
    lastTickRealtime = engine::Time::unscaled_time();
  }
}

void SynchronizedTime::LocalTick() {
  // The small addition keeps a gap just short of a whole second from losing it: 4.9999995 counts
  // as 5.
  const double whole = std::floor(engine::Time::unscaled_time() - lastTickRealtime + 1e-6);
  if (whole < 1) return;
  LastSuccessSyncExternalTime += whole;
  gameTimeAtSync = engine::Time::fixed_time();
  // Moves by whole seconds only: after 5.7 seconds the clock gains 5 and this mark stays 0.7
  // behind, so another pause before the next tick still counts the fraction.
  lastTickRealtime += whole;
}
