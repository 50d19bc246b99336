#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// DES encryption in CBC mode, tuned for the save path: the whole save goes
// through here every few seconds and CBC cannot run blocks side by side, so
// the chain of rounds is kept as short as it can be. Decryption and every
// other use stay on nettle.
class DesCipher {
 public:
  using Block = std::array<uint8_t, 8>;

  explicit DesCipher(const Block& key);

  // Encrypts size bytes from in to out, which may be the same buffer; a tail short of a block is left out.
  void EncryptCbc(const Block& iv, size_t size, const uint8_t* in, uint8_t* out) const;

 private:
  // Per round: the subkey's even six-bit groups (low word) and odd ones (high word), laid out as R is spread.
  std::array<uint64_t, 16> subkeys_{};
};
