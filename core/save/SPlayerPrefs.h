#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The encrypted face of the engine's preference store: key names are a
// device-bound MD5 digest, values DES-CBC over UTF-16LE text, in Base64.
// The secret, the DES key and the IV are settings ("SecretKey", "Key",
// "InitializationVector"); saves depend on them, so they never change silently.
class SPlayerPrefs {
 public:
  static constexpr const char* DefaultSecretKey = "brisen.tolmquid";
  // 8 bytes each, as 16 hex digits.
  static constexpr const char* DefaultKey = "5e1bc7a2094f3d68";
  static constexpr const char* DefaultInitializationVector = "c43a8f10b72e95d6";

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Empties the whole preference store, plain keys too.
  static void DeleteAll();
  // False (logged) when the store is full or could not be written.
  static bool Save();

  // Each setter flushes. False (logged as an error) when the store is full or
  // the write failed; the stored value is then the previous one.
  static bool SetString(std::string_view key, std::string_view value);
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetBool(std::string_view key, bool value);

  // The default when the key is absent or its value fails to decode or parse.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // The value cipher alone, Base64 in and out; Decrypt throws std::runtime_error on malformed input.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view text);
  static std::string GetEncryptKey(std::string_view key);
  // Whether the store holds what a new device id would orphan: a value under a key name of the digest's form, or
  // store files that could not be read. Reads no device id.
  static bool HoldsRecords();
  static std::pair<std::string, std::string> GetEncryptSave(std::string_view prefKey, std::string_view prefStr);

  // Typed values as text, the same in every locale.
  static std::string FloatToText(float value);
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);
};
