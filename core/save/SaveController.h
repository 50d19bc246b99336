#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key-value store behind every save record. For now the texts go into the
// engine's plain preference store as they are; the cipher goes in
// Encode/Decode, the only place that touches the stored value.
class SaveController {
 public:
  static void SavePrefData(std::string_view key, std::string_view text);
  // nullopt when the key is absent.
  static std::optional<std::string> LoadPrefData(std::string_view key);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // The texts of the four saves, each empty when absent, joined by two line feeds.
  static std::string GetSaveBytes();

 private:
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view stored);
};
