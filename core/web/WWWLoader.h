#pragma once

#include <functional>
#include <string>

#include "core/web/WWWLoaderResult.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// A plain web GET for code that is no scene component: the body text goes to the callback. Its object
// ("WWWLoader") is made on first use and kept across scene loads; downloads run side by side and answer in the
// order they end.
class WWWLoader : public engine::Component {
  ENGINE_COMPONENT(WWWLoader, "WWWLoader")

 public:
  static constexpr const char* ObjectName = "WWWLoader";

  // breakTime in seconds, cut to whole seconds for the time-out. `logName` names the request in log lines when the
  // link carries something no log may show (a key in its query, a host from a setting).
  static void Load(const std::string& link, float breakTime, std::function<void(const WWWLoaderResult&)> callback,
                   std::string logName = {});
  // Null before the first download.
  static WWWLoader* Instance() { return instance.get(); }

  void on_destroy() override;

 private:
  engine::Routine Download(std::string link, int timeout, std::function<void(const WWWLoaderResult&)> callback,
                           std::string logName);

  static inline engine::Handle<WWWLoader> instance;
};
