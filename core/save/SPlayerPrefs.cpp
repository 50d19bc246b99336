#include "core/save/SPlayerPrefs.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/save/Utf16Le.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RepeatedError.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace {

using Block = std::array<uint8_t, DES_BLOCK_SIZE>;

std::optional<Block> ParseHexBlock(std::string_view text) {
  if (text.size() != 2 * DES_BLOCK_SIZE) return std::nullopt;
  Block out{};
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
    if (ec != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
    out[i] = static_cast<uint8_t>(value);
  }
  return out;
}

// Settings are read at every save: a broken one is logged once, then counted.
std::map<std::string, engine::RepeatedError, std::less<>>& AllSettingErrors() {
  static std::map<std::string, engine::RepeatedError, std::less<>> errors;
  return errors;
}

// A new run logs a broken setting once again.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SPlayerPrefs", [] { AllSettingErrors().clear(); });

engine::RepeatedError& SettingErrors(const char* name) {
  auto& errors = AllSettingErrors();
  auto it = errors.find(name);
  if (it == errors.end()) it = errors.try_emplace(name, fmt::format("SAVES: setting \"{}\"", name)).first;
  return it->second;
}

// A broken setting must not make saves unreadable: fall back to the default
// and name the setting (never its value).
Block SettingBlock(const char* name, const char* fallback) {
  std::string text = engine::Config::instance().get_string(name, fallback);
  if (auto block = ParseHexBlock(text)) {
    SettingErrors(name).clear();
    return *block;
  }
  SettingErrors(name).report(fmt::format("SAVES: setting \"{}\" is not 16 hex digits; using the built-in one", name));
  return *ParseHexBlock(fallback);
}

std::string SecretKey() { return engine::Config::instance().get_string("SecretKey", SPlayerPrefs::DefaultSecretKey); }

// The cipher is built once per setting: the key schedule and the tables are not worth redoing on every save.
struct Cipher {
  des_ctx ctx;
  Block key;
  Block iv;

  void Set(const Block& newKey, const Block& newIv) {
    key = newKey;
    iv = newIv;
    // Parity bits are ignored; only a weak key is refused.
    if (!des_set_key(&ctx, key.data())) {
      engine::Log::error("SAVES: setting \"Key\" is a weak DES key; using the built-in one");
      key = *ParseHexBlock(SPlayerPrefs::DefaultKey);
      des_set_key(&ctx, key.data());
    }
  }
};

const Cipher& CurrentCipher() {
  // ProcessState: a cache of the key schedule, rebuilt whenever the key settings change.
  static Cipher cipher;
  static std::optional<std::pair<Block, Block>> settings;  // ProcessState: the same cache's key
  Block key = SettingBlock("Key", SPlayerPrefs::DefaultKey);
  Block iv = SettingBlock("InitializationVector", SPlayerPrefs::DefaultInitializationVector);
  if (!settings || settings->first != key || settings->second != iv) {
    cipher.Set(key, iv);
    settings.emplace(key, iv);
  }
  return cipher;
}

// The last text stored under each stored key name with its encrypted form. A record that has not changed since
// the last save (the history, the experiments, the events) is then neither encrypted nor flushed again. The
// plain text is kept whole and compared exactly: a hash that collided would lose a save.
struct StoredValue {
  std::string plain;
  std::string encrypted;
  Block key;
  Block iv;
};

std::map<std::string, StoredValue, std::less<>>& Memo() {
  // ProcessState: checked against what the store holds before each use.
  static std::map<std::string, StoredValue, std::less<>> memo;
  return memo;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool Store(std::string_view key, const std::string& stored) {
  auto& store = engine::Preferences::store();
  std::optional<std::string> previous;
  if (store.has_key(key)) previous = store.get_string(key, "");
  try {
    store.set_string(key, stored);
    store.flush();
    engine::Preferences::write_errors().clear();
    return true;
  } catch (const engine::PreferenceStoreError& e) {
    engine::Preferences::write_errors().report(fmt::format("SAVES: preference not written: {}", e.what()));
    // Keep the store as it is on storage.
    try {
      if (previous)
        store.set_string(key, *previous);
      else
        store.delete_key(key);
    } catch (const engine::PreferenceStoreError&) {
    }
    return false;
  }
}

}  // namespace

std::string SPlayerPrefs::GetEncryptKey(std::string_view key) {
  std::string text(key);
  text += SecretKey();
  text += engine::Platform::device_id();
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
  uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_SIZE);
  for (uint8_t b : digest) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::string SPlayerPrefs::Encrypt(std::string_view text) {
  // One buffer from the UTF-16 text to the cipher blocks, encrypted in place.
  // Left uninitialised: every byte used is written first.
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[2 * text.size() + DES_BLOCK_SIZE]);
  size_t size = utf16le::FromUtf8(text, buffer.get());
  size_t pad = DES_BLOCK_SIZE - size % DES_BLOCK_SIZE;
  std::memset(buffer.get() + size, static_cast<int>(pad), pad);
  size += pad;
  const Cipher& cipher = CurrentCipher();
  Block iv = cipher.iv;
  cbc_encrypt(&cipher.ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), size,
              buffer.get(), buffer.get());
  std::string out(BASE64_ENCODE_RAW_LENGTH(size), '\0');
  base64_encode_raw(out.data(), size, buffer.get());
  return out;
}

std::string SPlayerPrefs::Decrypt(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::vector<uint8_t> encrypted(BASE64_DECODE_LENGTH(text.size()) + 1);
  size_t length = encrypted.size();
  if (!base64_decode_update(&ctx, &length, encrypted.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
    throw std::runtime_error("not Base64");
  if (length == 0 || length % DES_BLOCK_SIZE != 0) throw std::runtime_error("not whole cipher blocks");
  const Cipher& cipher = CurrentCipher();
  Block iv = cipher.iv;
  std::vector<uint8_t> plain(length);
  cbc_decrypt(&cipher.ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), length,
              plain.data(), encrypted.data());
  uint8_t pad = plain.back();
  if (pad == 0 || pad > DES_BLOCK_SIZE) throw std::runtime_error("bad padding");
  for (size_t i = length - pad; i < length; ++i)
    if (plain[i] != pad) throw std::runtime_error("bad padding");
  return utf16le::ToUtf8(plain.data(), length - pad);
}

std::pair<std::string, std::string> SPlayerPrefs::GetEncryptSave(std::string_view prefKey, std::string_view prefStr) {
  return {GetEncryptKey(prefKey), Encrypt(prefStr)};
}

bool SPlayerPrefs::HasKey(std::string_view key) { return engine::Preferences::has_key(GetEncryptKey(key)); }
void SPlayerPrefs::DeleteKey(std::string_view key) { engine::Preferences::delete_key(GetEncryptKey(key)); }
void SPlayerPrefs::DeleteAll() { engine::Preferences::delete_all(); }

bool SPlayerPrefs::Save() {
  try {
    engine::Preferences::flush();
    engine::Preferences::write_errors().clear();
    return true;
  } catch (const engine::PreferenceStoreError& e) {
    engine::Preferences::write_errors().report(fmt::format("SAVES: preference not written: {}", e.what()));
    return false;
  }
}

bool SPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  std::string name = GetEncryptKey(key);
  const Cipher& cipher = CurrentCipher();
  auto& memo = Memo();
  auto known = memo.find(name);
  if (known != memo.end() && known->second.plain == value && known->second.key == cipher.key &&
      known->second.iv == cipher.iv && engine::Preferences::store().get_string(name, "") == known->second.encrypted) {
    // Already stored as it is; the flush still writes anything else pending.
    return Save();
  }
  std::string encrypted = Encrypt(value);
  if (!Store(name, encrypted)) {
    memo.erase(name);
    return false;
  }
  memo.insert_or_assign(std::move(name), StoredValue{std::string(value), std::move(encrypted), cipher.key, cipher.iv});
  return true;
}
bool SPlayerPrefs::SetInt(std::string_view key, int32_t value) { return SetString(key, std::to_string(value)); }
bool SPlayerPrefs::SetFloat(std::string_view key, float value) { return SetString(key, FloatToText(value)); }
bool SPlayerPrefs::SetBool(std::string_view key, bool value) { return SetString(key, value ? "True" : "False"); }

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string name = GetEncryptKey(key);
  if (!engine::Preferences::has_key(name)) return std::string(defaultValue);
  try {
    return Decrypt(engine::Preferences::get_string(name));
  } catch (const std::exception&) {
    return std::string(defaultValue);
  }
}

int32_t SPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return ParseInt(GetString(key)).value_or(defaultValue);
}
float SPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return ParseFloat(GetString(key)).value_or(defaultValue);
}
bool SPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return ParseBool(GetString(key)).value_or(defaultValue);
}

std::string SPlayerPrefs::FloatToText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::optional<int32_t> SPlayerPrefs::ParseInt(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> SPlayerPrefs::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> SPlayerPrefs::ParseBool(std::string_view text) {
  text = Trim(text);
  auto same = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  return std::nullopt;
}
