#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/headless/HeadlessApp.h"

namespace coretest {

// One shared record of callbacks, in the order they ran.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}
inline void note(const std::string& s) { trace().push_back(s); }

// Notes every lifecycle callback as "<label>.<callback>".
class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder, "Tests.Recorder")

 public:
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  void awake() override { note(label_ + ".awake"); }
  void on_enable() override { note(label_ + ".enable"); }
  void start() override { note(label_ + ".start"); }
  void update() override { note(label_ + ".update"); }
  void late_update() override { note(label_ + ".late"); }
  void fixed_update() override {
    if (note_fixed) note(label_ + ".fixed");
  }
  void on_disable() override { note(label_ + ".disable"); }
  void on_destroy() override { note(label_ + ".destroy"); }
  void on_application_pause(bool p) override { note(label_ + (p ? ".paused" : ".resumed")); }
  void on_application_focus(bool f) override { note(label_ + (f ? ".focus" : ".unfocus")); }
  void on_application_quit() override { note(label_ + ".quit"); }
  const std::string& label() const { return label_; }
  bool note_fixed = false;  // fixed steps fall on some frames only: off unless a test counts them

 private:
  std::string label_;
};

// Keeps the lines logged at error or exception level.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::set_echo(false);
    token_ = engine::Log::add_listener([this](engine::LogLevel level, const std::string& m, const std::string&) {
      std::lock_guard lock(mutex_);
      if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) lines_.push_back(m);
    });
  }
  ~LogCapture() {
    engine::Log::remove_listener(token_);
    engine::Log::set_echo(true);
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  engine::Log::ListenerToken token_ = 0;
};

// A fresh headless app per test; the trace starts empty.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { trace().clear(); }
  ~EngineTest() override { trace().clear(); }

  // The trace entries that match a filter, to keep expectations short.
  static std::vector<std::string> traced(const std::string& needle = "") {
    std::vector<std::string> out;
    for (auto& s : trace())
      if (needle.empty() || s.find(needle) != std::string::npos) out.push_back(s);
    return out;
  }

  LogCapture log;
  engine::HeadlessApp app;
};

}  // namespace coretest
