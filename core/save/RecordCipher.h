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

  // Made from the same key and IV.
  bool SameAs(const RecordCipher& other) const;

  struct State;

 private:
  explicit RecordCipher(std::shared_ptr<const State> state) : state(std::move(state)) {}
  std::shared_ptr<const State> state;
};
