/*
 * Checks UTF-8 decoding, validation and encoding against literal byte strings. Decoding gives one
 * entry per code point or bad byte, and is_valid must agree with whether a bad byte turned up.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

TEST(Utf8, DecodesWellFormedTextAndSkipsEachBadByteAlone) {
  struct Case {
    std::string text;
    std::vector<long> code_points;  // -1: a bad byte
  } cases[] = {
      {"a\xC3\xA9", {'a', 0xE9}},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
      {"\xC3", {-1}},                      // cut short
      {"\xC3(", {-1, '('}},                 // not a continuation byte
      {"\xC0\xAF", {-1, -1}},               // overlong "/"
      {"\xED\xA0\x80", {-1, -1, -1}},       // a surrogate
      {"\xF4\x90\x80\x80", {-1, -1, -1, -1}},  // past U+10FFFF
      {"\x80z", {-1, 'z'}},
  };
  for (const Case& c : cases) {
    std::vector<long> got;
    // The loop has no increment because decode_next moves i itself: past a whole sequence, or past
    // one bad byte. That is why the three bytes of a surrogate give three entries of -1.
    for (std::size_t i = 0; i < c.text.size();) {
      auto cp = utf8::decode_next(c.text, i);
      got.push_back(cp ? static_cast<long>(*cp) : -1);
    }
    EXPECT_EQ(got, c.code_points) << c.text;
    EXPECT_EQ(utf8::is_valid(c.text), std::find(got.begin(), got.end(), -1) == got.end()) << c.text;
  }
}

TEST(Utf8, AppendWritesTheShortestForm) {
  std::string out;
  for (char32_t cp : {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}) utf8::append(out, cp);
  EXPECT_EQ(out, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}
