/*
 * Checks how text is split into lines and coloured runs and placed in a box. Building breaks the
 * text at newlines and at the wrap width and puts runs side by side; placing also aligns the lines
 * in the item's box. Fixed metrics make each expected number easy to work out by hand.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/NullFontMetrics.h"

namespace engine {
namespace {

// NullFontMetrics at size 10: 5 px a character, 12 px a line.
NullFontMetrics metrics;

// Joins the runs of a line, so that wrapping can be compared without regard to colours.
std::vector<std::string> line_texts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.lines) {
    std::string s;
    for (const auto& run : line.runs) s += run.text;
    out.push_back(s);
  }
  return out;
}

// With y up, the top line starts at 50. Two lines take 24, so centring leaves 13 above and starts
// at 37, and bottom alignment starts at 24. Across, "ab" is 10 wide and centres at (100 - 10) / 2
// = 45.
TEST(TextLayout, AlignsLinesInTheBox) {
  struct Case {
    TextAlign align;
    TextVerticalAlign vertical;
    Vector2 first_run;  // top-left, y up
  };
  const Case cases[] = {
      {TextAlign::Left, TextVerticalAlign::Top, {0, 50}},
      {TextAlign::Center, TextVerticalAlign::Top, {45, 50}},
      {TextAlign::Right, TextVerticalAlign::Top, {90, 50}},
      {TextAlign::Left, TextVerticalAlign::Middle, {0, 37}},  // two lines of 12 centred in 50
      {TextAlign::Left, TextVerticalAlign::Bottom, {0, 24}},
  };
  for (const auto& c : cases) {
    TextItem item;
    item.text = "ab\nc";
    item.font_size = 10;
    item.box = {0, 0, 100, 50};
    item.align = c.align;
    item.vertical_align = c.vertical;
    TextLayout layout = TextLayout::place(metrics, item);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].position, c.first_run) << int(c.align) << int(c.vertical);
    // The second line sits one line lower, aligned on its own width.
    Vector2 second = layout.lines[1].runs[0].position;
    EXPECT_FLOAT_EQ(second.y, c.first_run.y - 12);
    // "c" is 5 wide, so it centres at 47.5 and ends at the right edge from 95.
    float expected_x = c.align == TextAlign::Left ? 0 : c.align == TextAlign::Center ? 47.5f : 95;
    EXPECT_FLOAT_EQ(second.x, expected_x);
  }
}

// "aaa bbb" is 7 characters or 35 px, which just fits in 35. A width of 0 turns wrapping off, a
// word wider than the line is left whole, and spaces at a wrap are dropped. Empty text still makes
// one empty line.
TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
      {"aaa bbb ccc", 35, {"aaa bbb", "ccc"}},  // exactly fitting stays on the line
      {"abcdefghijkl x", 20, {"abcdefghijkl", "x"}},
      {"aaa    bbb", 20, {"aaa", "bbb"}},
      {"a\n  b", 100, {"a", "  b"}},  // explicit breaks keep their indent
      {"", 10, {""}},
      {"a\t\tb", 100, {"a    b"}},  // a tab is whitespace two spaces wide
  };
  for (const auto& c : cases) {
    auto layout = TextLayout::build(metrics, c.text, 10, Color::white(), true, c.width);
    EXPECT_EQ(line_texts(layout), c.lines) << c.text << " @" << c.width;
  }
}

// A run starts where the one before it ends, spaces included: "red" takes 15, " blue " takes 30
// and "go" takes 10, giving starts at 15 and 45 and a width of 55.
TEST(TextLayout, ColouredRunsFollowEachOther) {
  auto layout =
      TextLayout::build(metrics, "<color=#FF0000>red</color> blue <color=#00FF00>go</color>", 10, Color::black(), true, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "red");
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[1].text, " blue ");
  EXPECT_FLOAT_EQ(runs[1].position.x, 15);
  EXPECT_FLOAT_EQ(runs[2].position.x, 45);
  EXPECT_FLOAT_EQ(layout.size.x, 55);
  // Without rich text the tags are plain characters.
  auto plain = TextLayout::build(metrics, "<color=#FF0000>r</color>", 10, Color::black(), false, 0);
  // The opening tag has 15 characters, the letter 1 and the closing tag 8.
  EXPECT_FLOAT_EQ(plain.size.x, 24 * 5);
}

TEST(TextLayout, MeasureCountsCodePointsAndLines) {
  // The é is two bytes in UTF-8 but one code point, so the width is 5 * 5 and not 6 * 5.
  EXPECT_EQ(metrics.measure("héllo", 10), (Vector2{25, 12}));
  // The widest line sets the width: 4 * 5 = 20.
  EXPECT_EQ(metrics.measure("ab\nabcd", 10), (Vector2{20, 24}));
  EXPECT_EQ(metrics.measure("<color=#FFFFFF>ab</color>", 10), (Vector2{10, 12}));
}

}  // namespace
}  // namespace engine
