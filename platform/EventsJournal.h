#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/RepeatedError.h"

namespace platform {

// The stand-ins' record of what the game sends out (analytics, attribution, the ads plugin's events, the social
// network's purchase log): one JSON line per call in <data dir>/events.jsonl,
//   {"time": unix seconds, "session": the run's id, "sink": ..., "kind": ..., "name": ..., "values": {...}}
// Each line is written whole with one call and never left half written. A write the disk refuses is logged
// once, then counted; play goes on. Any thread.
class EventsJournal {
 public:
  static constexpr const char* FileName = "events.jsonl";

  static EventsJournal& instance();
  static std::filesystem::path Path();

  // False when the line could not be written.
  bool Write(std::string_view sink, std::string_view kind, std::string_view name,
             const nlohmann::ordered_json& values = nlohmann::ordered_json::object());
  // A random id of this run, the same in every line it writes.
  const std::string& SessionId() const { return sessionId; }

 private:
  EventsJournal();
  bool Append(const std::filesystem::path& file, const std::string& line, std::string& error);

  std::mutex mutex;
  std::string sessionId;
  engine::RepeatedError errors{"EVENTS: events.jsonl writes"};
};

}  // namespace platform
