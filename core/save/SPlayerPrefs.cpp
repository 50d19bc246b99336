#include "core/save/SPlayerPrefs.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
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

// A broken setting must not make saves unreadable: fall back to the default
// and name the setting (never its value).
Block SettingBlock(const char* name, const char* fallback) {
  std::string text = engine::Config::instance().get_string(name, fallback);
  if (auto block = ParseHexBlock(text)) return *block;
  engine::Log::errorf("SAVES: setting \"{}\" is not 16 hex digits; using the built-in one", name);
  return *ParseHexBlock(fallback);
}

std::string SecretKey() { return engine::Config::instance().get_string("SecretKey", SPlayerPrefs::DefaultSecretKey); }

void AppendUtf16(std::vector<uint8_t>& out, uint32_t cp) {
  auto unit = [&](uint32_t u) {
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
  };
  if (cp < 0x10000) {
    unit(cp);
  } else {
    cp -= 0x10000;
    unit(0xD800 + (cp >> 10));
    unit(0xDC00 + (cp & 0x3FF));
  }
}

// Ill-formed UTF-8 becomes U+FFFD, one per bad byte.
std::vector<uint8_t> Utf8ToUtf16Le(std::string_view s) {
  std::vector<uint8_t> out;
  out.reserve(s.size() * 2 + DES_BLOCK_SIZE);
  for (size_t i = 0; i < s.size();) AppendUtf16(out, engine::utf8::decode_next(s, i).value_or(0xFFFD));
  return out;
}

// Unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(const uint8_t* data, size_t size) {
  if (size % 2 != 0) throw std::runtime_error("odd UTF-16 length");
  std::string out;
  out.reserve(size / 2);
  size_t n = size / 2;
  auto unit = [&](size_t i) { return static_cast<uint32_t>(data[2 * i] | (data[2 * i + 1] << 8)); };
  for (size_t i = 0; i < n; ++i) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      engine::utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      engine::utf8::append(out, 0xFFFD);
    } else {
      engine::utf8::append(out, u);
    }
  }
  return out;
}

struct Cipher {
  des_ctx ctx;
  Block iv;

  Cipher() {
    Block key = SettingBlock("Key", SPlayerPrefs::DefaultKey);
    iv = SettingBlock("InitializationVector", SPlayerPrefs::DefaultInitializationVector);
    // Parity bits are ignored; only a weak key is refused.
    if (!des_set_key(&ctx, key.data())) {
      engine::Log::error("SAVES: setting \"Key\" is a weak DES key; using the built-in one");
      des_set_key(&ctx, ParseHexBlock(SPlayerPrefs::DefaultKey)->data());
    }
  }
};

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
    return true;
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: preference not written: {}", e.what());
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
  std::vector<uint8_t> plain = Utf8ToUtf16Le(text);
  size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  plain.insert(plain.end(), pad, static_cast<uint8_t>(pad));
  Cipher cipher;
  std::vector<uint8_t> encrypted(plain.size());
  cbc_encrypt(&cipher.ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, cipher.iv.data(),
              plain.size(), encrypted.data(), plain.data());
  std::string out(BASE64_ENCODE_RAW_LENGTH(encrypted.size()), '\0');
  base64_encode_raw(out.data(), encrypted.size(), encrypted.data());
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
  Cipher cipher;
  std::vector<uint8_t> plain(length);
  cbc_decrypt(&cipher.ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, cipher.iv.data(), length,
              plain.data(), encrypted.data());
  uint8_t pad = plain.back();
  if (pad == 0 || pad > DES_BLOCK_SIZE) throw std::runtime_error("bad padding");
  for (size_t i = length - pad; i < length; ++i)
    if (plain[i] != pad) throw std::runtime_error("bad padding");
  return Utf16LeToUtf8(plain.data(), length - pad);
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
    return true;
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: preferences not written: {}", e.what());
    return false;
  }
}

bool SPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Store(GetEncryptKey(key), Encrypt(value));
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
