#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/IPlatformBackend.h"

namespace engine {

// A machine made of settable answers, for headless runs and tests. Opened URLs
// are recorded, never launched. The game's own headless run asks for the real
// local date and hears that no link was opened (use_for_game_run).
class HeadlessPlatformBackend : public IPlatformBackend {
 public:
  SystemLanguage system_language() const override { return language_; }
  const char* environment(const char* name) const override;
  LocalDateTime local_now() const override;
  SystemInfo system_info() const override { return info_; }
  bool launch_url(const std::string& url) override;

  void set_system_language(SystemLanguage language) { language_ = language; }
  // An empty value is a variable that is set but empty.
  void set_environment(const std::string& name, const std::string& value) { env_[name] = value; }
  void unset_environment(const std::string& name) { env_.erase(name); }
  void set_local_now(const LocalDateTime& now) { now_ = now; }
  void set_system_info(SystemInfo info) { info_ = std::move(info); }
  void set_launch_succeeds(bool succeeds) { launch_succeeds_ = succeeds; }
  // The date is the machine's own; a link is not opened, logged and answered false.
  void use_for_game_run();

  const std::vector<std::string>& opened_urls() const { return opened_; }

 private:
  SystemLanguage language_ = SystemLanguage::English;
  std::map<std::string, std::string> env_;
  LocalDateTime now_;
  SystemInfo info_{0, 0, 0, "Headless", 1, "Headless", "headless"};
  bool launch_succeeds_ = true;
  bool game_run_ = false;
  std::vector<std::string> opened_;
};

}  // namespace engine
