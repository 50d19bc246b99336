/*
 * Checks how colour tags in a text become spans with a colour each, how the tags are stripped and
 * how hex colours are read. Parsing starts from a base colour, nests tags and returns to the outer
 * colour when one closes; what is not a proper tag stays in the text.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace engine {
namespace {

// Half alpha, so the cases can tell whether a tag keeps, replaces or multiplies the base alpha.
constexpr Color kBase{0, 0, 0, 0.5f};
constexpr Color kRed{1, 0, 0, 0.5f};

TEST(RichText, ParsesColourTagsIntoSpans) {
  struct Case {
    const char* text;
    std::vector<TextSpan> spans;
  };
  const Color green{0, 1, 0, 0.5f};
  // A tag with eight digits multiplies its alpha into the base: 0.5 * 128 / 255 is about 0.251.
  // Six digits leave the base alpha as it is.
  const Color half_blue{0, 0, 1, 0.5f * (0x80 / 255.f)};
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"a <color=#FF0000>b</color> c", {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
      {"<color=#ff0000>x<color=#00FF00>y</color>z</color>", {{"x", kRed}, {"y", green}, {"z", kRed}}},
      {"<color=#0000FF80>t</color>", {{"t", half_blue}}},
      {"<color=\"#FF0000\">q</color>", {{"q", kRed}}},
      // Unclosed tags colour to the end; a stray close stays literal.
      {"<color=#FF0000>open", {{"open", kRed}}},
      {"a</color>b", {{"a</color>b", kBase}}},
      // Not colour tags: kept as they are.
      {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
      {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", kBase}}},
      {"<color=#FF0000", {{"<color=#FF0000", kBase}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto spans = rich_text::parse(c.text, kBase);
    // The count has to match before the loop below indexes both lists.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
      EXPECT_NEAR(spans[i].color.r, c.spans[i].color.r, 1e-6) << c.text;
      EXPECT_NEAR(spans[i].color.g, c.spans[i].color.g, 1e-6) << c.text;
      EXPECT_NEAR(spans[i].color.b, c.spans[i].color.b, 1e-6) << c.text;
      EXPECT_NEAR(spans[i].color.a, c.spans[i].color.a, 1e-6) << c.text;
    }
  }
}

TEST(RichText, StripKeepsOnlyTheText) {
  EXPECT_EQ(rich_text::strip("You got <color=#FFD700>500</color> coins"), "You got 500 coins");
}

// The # is required, followed by six or eight hex digits; anything else here gives no value.
TEST(RichText, HexColours) {
  EXPECT_FALSE(rich_text::parse_hex_color("FF0000"));
  EXPECT_FALSE(rich_text::parse_hex_color("#FF00"));
  EXPECT_FALSE(rich_text::parse_hex_color("#GG0000"));
  auto c = rich_text::parse_hex_color("#336699CC");
  ASSERT_TRUE(c);
  EXPECT_EQ(Rgba8::from_color(*c), (Rgba8{0x33, 0x66, 0x99, 0xCC}));
}

}  // namespace
}  // namespace engine
