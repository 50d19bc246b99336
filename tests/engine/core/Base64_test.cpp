/*
 * Checks base64 encoding and decoding against known pairs, against loose or broken text, and
 * against each other.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Base64, EncodesAndDecodesKnownVectors) {
  struct Case {
    std::string plain, encoded;
  };
  // Lengths from 0 to 6 bytes cover both kinds of padding and none, twice over.
  for (const Case& c : {Case{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}}) {
    std::vector<std::uint8_t> bytes(c.plain.begin(), c.plain.end());
    EXPECT_EQ(base64::encode(bytes), c.encoded);
    auto back = base64::decode(c.encoded);
    ASSERT_TRUE(back) << c.encoded;
    EXPECT_EQ(*back, bytes);
  }
}

TEST(Base64, DecodeToleratesWhitespaceAndMissingPaddingButNotGarbage) {
  EXPECT_EQ(base64::decode("Zm9v\nYmE"), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  EXPECT_EQ(base64::decode("Zg"), (std::vector<std::uint8_t>{'f'}));
  // In turn: a character outside the alphabet, data after the padding, and twice a single
  // character left over, whose 6 bits cannot fill a byte.
  for (const char* bad : {"Zm9v!", "Zg==Zg==", "Z", "Zm9vY"}) EXPECT_FALSE(base64::decode(bad)) << bad;
}

TEST(Base64, AllByteValuesRoundTrip) {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(base64::decode(base64::encode(all)), all);
}

}  // namespace
}  // namespace engine
