/*
 * Keeps text, numbers and flags in the preference store under hashed names, with encrypted values.
 * The typed setters turn their value into text and go through SetString, which adds it to the
 * batch SaveWriter is gathering or else encrypts and flushes it at once. The typed getters go back
 * through GetString and a strict parser. Lookups and deletions by key first wait for SaveWriter,
 * so they act on the store as earlier saves leave it. Names depend on the secret and the device
 * id, so a change of either puts the existing records out of reach.
 */
#include "core/save/SPlayerPrefs.h"

#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/save/RecordCipher.h"
#include "core/save/SaveWriter.h"
#include "engine/core/Log.h"
#include "engine/core/RepeatedError.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace {

std::string SecretKey() { return engine::Config::instance().get_string("SecretKey", SPlayerPrefs::DefaultSecretKey); }

// The last text a setter stored under each key name with its encrypted form, so a value set again as it is is
// neither encrypted nor flushed again (a save's records have the writer's own). The plain text is kept whole and
// compared exactly: a hash that collided would lose a save.
struct StoredValue {
  std::string plain;
  std::string encrypted;
  // The key and IV that made the encrypted text; once those settings change, the entry stops
  // matching and the value is encrypted anew.
  RecordCipher cipher;
};

// Entries go by the hashed name, so a changed secret or device id cannot match an old one.
std::map<std::string, StoredValue, std::less<>>& Memo() {
  // ProcessState: checked against what the store holds before each use.
  static std::map<std::string, StoredValue, std::less<>> memo;
  return memo;
}

// The result is a view into the caller's text, which must outlive it. The cast matters because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool Store(std::string_view key, const std::string& stored) {
  auto& store = engine::Preferences::store();
  std::optional<std::string> previous;
  // Absent and empty are told apart here, so that undoing a failed write deletes a new key instead
  // of leaving it with an empty value.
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

// Hashes key, secret and device id, joined in that order, into 32 lowercase hex digits, high half
// of each byte first: 0x3F becomes "3f". Changing the order or the letter case would rename every
// record, and HoldsRecords relies on this form.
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

bool SPlayerPrefs::HoldsRecords() {
  const auto& store = engine::Preferences::store();
  // Files that cannot be read may hold records, so they count as holding some.
  if (store.stored_values_unreadable()) return true;
  // GetEncryptKey's form; the plain keys beside them (consent, attribution) depend on no id.
  auto digest = [](std::string_view name) {
    return name.size() == 2 * MD5_DIGEST_SIZE && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
  };
  const std::vector<std::string> names = store.keys();
  return std::any_of(names.begin(), names.end(), digest);
}

std::string SPlayerPrefs::Encrypt(std::string_view text) { return RecordCipher::Current().Encrypt(text); }

std::string SPlayerPrefs::Decrypt(std::string_view text) { return RecordCipher::Current().Decrypt(text); }

std::pair<std::string, std::string> SPlayerPrefs::GetEncryptSave(std::string_view prefKey, std::string_view prefStr) {
  return {GetEncryptKey(prefKey), Encrypt(prefStr)};
}

bool SPlayerPrefs::HasKey(std::string_view key) {
  std::string name = GetEncryptKey(key);
  SaveWriter::WaitFor(name);
  return engine::Preferences::has_key(name);
}
// Waits first so that a pending save cannot bring the key back. The memo may keep its entry:
// SetString compares it with the store, where the deleted value no longer matches.
void SPlayerPrefs::DeleteKey(std::string_view key) {
  SaveWriter::Wait();
  engine::Preferences::delete_key(GetEncryptKey(key));
}
void SPlayerPrefs::DeleteAll() {
  SaveWriter::Wait();
  engine::Preferences::delete_all();
}

bool SPlayerPrefs::Save() {
  // A save's batch flushes once, at its end.
  if (SaveWriter::Gathering()) return true;
  SaveWriter::Wait();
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
  // True here means the batch took the value, not that it is written yet.
  if (SaveWriter::Gather(name, value)) return true;
  // After what a save handed over: a value set now is newer.
  SaveWriter::Wait();
  // One cipher serves the comparison, the encryption and the memo entry, so all three agree on the
  // settings.
  const RecordCipher cipher = RecordCipher::Current();
  auto& memo = Memo();
  auto known = memo.find(name);
  // Encryption is skipped only if text, cipher and stored form all match. The store is checked
  // too, since a deletion or a batch can change it without touching the memo.
  if (known != memo.end() && known->second.plain == value && known->second.cipher.SameAs(cipher) &&
      engine::Preferences::store().get_string(name, "") == known->second.encrypted) {
    // Already stored as it is; the flush still writes anything else pending.
    return Save();
  }
  std::string encrypted = cipher.Encrypt(value);
  if (!Store(name, encrypted)) {
    memo.erase(name);
    return false;
  }
  memo.insert_or_assign(std::move(name), StoredValue{std::string(value), std::move(encrypted), cipher});
  return true;
}
bool SPlayerPrefs::SetInt(std::string_view key, int32_t value) { return SetString(key, std::to_string(value)); }
bool SPlayerPrefs::SetFloat(std::string_view key, float value) { return SetString(key, FloatToText(value)); }
bool SPlayerPrefs::SetBool(std::string_view key, bool value) { return SetString(key, value ? "True" : "False"); }

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string name = GetEncryptKey(key);
  // A save on its way sets it: the value read is the one saved, whenever the writer gets to it.
  SaveWriter::WaitFor(name);
  if (!engine::Preferences::has_key(name)) return std::string(defaultValue);
  try {
    return Decrypt(engine::Preferences::get_string(name));
  } catch (const std::exception&) {
    return std::string(defaultValue);
  }
}

// Text that cannot be decrypted comes back empty from GetString, which ParseInt rejects, so that
// case also ends in the default.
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

// Seven significant digits: 0.1f gives "0.1" and 12345678 gives "1.234568e+07". The form has no
// locale, and ParseFloat reads the exponent back.
std::string SPlayerPrefs::FloatToText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

// from_chars takes no leading plus, so it is removed first. The whole text must be used up: " +42
// " gives 42, while "12a", an empty text and the out-of-range "2147483648" give nothing.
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

// Only the text is lowered, so the words compared must be lowercase. "True", as SetBool writes it,
// matches; "1" gives nothing, and GetBool then returns its default.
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
