#pragma once

#include <memory>
#include <string>
#include <string_view>

// The store's value cipher with the key settings it was made from. Made on the main thread (it reads the
// settings and logs a broken one); a copy may then encrypt on any thread, so a save's records can be encrypted
// away from the frame while the settings stay free to change.
class RecordCipher {
 public:
  // The cipher of the settings as they are now; built again only when they changed.
  static RecordCipher Current();

  // DES-CBC over the UTF-16LE text, in Base64.
  std::string Encrypt(std::string_view text) const;
  // Throws std::runtime_error on malformed input.
  std::string Decrypt(std::string_view text) const;

  // What is wrong with the "Key" and "InitializationVector" settings, naming the setting (never its value): not 16
  // hex digits, or a weak DES key. Empty when both can be used. The game refuses to start on such a setting, since a
  // fallback key would make the stored saves unreadable.
  static std::string SettingsProblem();

  // Made from the same key and IV.
  bool SameAs(const RecordCipher& other) const;

  struct State;

 private:
  explicit RecordCipher(std::shared_ptr<const State> state) : state(std::move(state)) {}
  std::shared_ptr<const State> state;
};
