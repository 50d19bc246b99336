#include "core/save/DesCipher.h"

#include <gtest/gtest.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <random>
#include <vector>

namespace {

// Our encryptor against nettle's DES in CBC mode, over random keys, IVs and lengths, and in place.
TEST(DesCipher, MatchesNettleInCbcMode) {
  std::mt19937 random(20261218);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    DesCipher::Block key, iv;
    for (auto& b : key) b = static_cast<uint8_t>(random());
    for (auto& b : iv) b = static_cast<uint8_t>(random());
    des_ctx ctx;
    if (!des_set_key(&ctx, key.data())) continue;  // a weak key, refused before it gets here
    size_t size = 8 * (random() % 64 + 1);
    std::vector<uint8_t> plain(size), expected(size);
    for (auto& b : plain) b = static_cast<uint8_t>(random());
    auto chain = iv;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), size,
                expected.data(), plain.data());
    DesCipher cipher(key);
    std::vector<uint8_t> out(size);
    cipher.EncryptCbc(iv, size, plain.data(), out.data());
    ASSERT_EQ(out, expected) << "trial " << trial;
    cipher.EncryptCbc(iv, size, plain.data(), plain.data());
    ASSERT_EQ(plain, expected) << "in place, trial " << trial;
    ++compared;
  }
  EXPECT_GT(compared, 250);
}

// The standard's own worked example: key 133457799BBCDFF1, block 0123456789ABCDEF.
TEST(DesCipher, KnownAnswer) {
  DesCipher cipher({0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1});
  const uint8_t plain[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  uint8_t out[8];
  cipher.EncryptCbc({}, 8, plain, out);
  const uint8_t expected[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), std::vector<uint8_t>(expected, expected + 8));
}

}  // namespace
