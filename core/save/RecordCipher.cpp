#include "core/save/RecordCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/save/SPlayerPrefs.h"
#include "core/save/Utf16Le.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RepeatedError.h"
#include "engine/services/Config.h"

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
    engine::ProcessState::join("RecordCipher", [] { AllSettingErrors().clear(); });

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

}  // namespace

// Never changed once made, so copies on other threads read it freely.
struct RecordCipher::State {
  des_ctx ctx;
  Block key;
  Block iv;

  State(const Block& newKey, const Block& newIv) : key(newKey), iv(newIv) {
    // Parity bits are ignored; only a weak key is refused.
    if (!des_set_key(&ctx, key.data())) {
      engine::Log::error("SAVES: setting \"Key\" is a weak DES key; using the built-in one");
      key = *ParseHexBlock(SPlayerPrefs::DefaultKey);
      des_set_key(&ctx, key.data());
    }
  }
};

std::string RecordCipher::SettingsProblem() {
  for (const char* name : {"Key", "InitializationVector"}) {
    const std::string text = engine::Config::instance().get_string(name, "");
    if (!engine::Config::instance().has(name)) continue;
    const std::optional<Block> block = ParseHexBlock(text);
    if (!block) return fmt::format("the setting \"{}\" is not 16 hex digits", name);
    des_ctx ctx;
    if (std::string_view(name) == "Key" && !des_set_key(&ctx, block->data()))
      return fmt::format("the setting \"{}\" is a weak DES key", name);
  }
  return {};
}

RecordCipher RecordCipher::Current() {
  // The key schedule is built once per setting: it and the tables are not worth redoing on every save.
  // ProcessState: a cache of the key schedule, rebuilt whenever the key settings change.
  static std::shared_ptr<const State> cipher;
  static std::optional<std::pair<Block, Block>> settings;  // ProcessState: the same cache's key
  Block key = SettingBlock("Key", SPlayerPrefs::DefaultKey);
  Block iv = SettingBlock("InitializationVector", SPlayerPrefs::DefaultInitializationVector);
  if (!cipher || !settings || settings->first != key || settings->second != iv) {
    cipher = std::make_shared<const State>(key, iv);
    settings.emplace(key, iv);
  }
  return RecordCipher(cipher);
}

bool RecordCipher::SameAs(const RecordCipher& other) const {
  return state == other.state || (state->key == other.state->key && state->iv == other.state->iv);
}

std::string RecordCipher::Encrypt(std::string_view text) const {
  // One buffer from the UTF-16 text to the cipher blocks, encrypted in place.
  // Left uninitialised: every byte used is written first.
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[2 * text.size() + DES_BLOCK_SIZE]);
  size_t size = utf16le::FromUtf8(text, buffer.get());
  size_t pad = DES_BLOCK_SIZE - size % DES_BLOCK_SIZE;
  std::memset(buffer.get() + size, static_cast<int>(pad), pad);
  size += pad;
  Block iv = state->iv;
  cbc_encrypt(&state->ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), size,
              buffer.get(), buffer.get());
  std::string out(BASE64_ENCODE_RAW_LENGTH(size), '\0');
  base64_encode_raw(out.data(), size, buffer.get());
  return out;
}

std::string RecordCipher::Decrypt(std::string_view text) const {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::vector<uint8_t> encrypted(BASE64_DECODE_LENGTH(text.size()) + 1);
  size_t length = encrypted.size();
  if (!base64_decode_update(&ctx, &length, encrypted.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
    throw std::runtime_error("not Base64");
  if (length == 0 || length % DES_BLOCK_SIZE != 0) throw std::runtime_error("not whole cipher blocks");
  Block iv = state->iv;
  std::vector<uint8_t> plain(length);
  cbc_decrypt(&state->ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), length,
              plain.data(), encrypted.data());
  uint8_t pad = plain.back();
  if (pad == 0 || pad > DES_BLOCK_SIZE) throw std::runtime_error("bad padding");
  for (size_t i = length - pad; i < length; ++i)
    if (plain[i] != pad) throw std::runtime_error("bad padding");
  return utf16le::ToUtf8(plain.data(), length - pad);
}
