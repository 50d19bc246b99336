/*
 * Breaks coloured text into lines of measured runs, then moves them into a box. build turns the
 * text into spans, widens tabs, wraps and measures, with the origin at the top-left and y falling
 * by one line height per line. place calls build and shifts each run by the alignment offsets.
 * Widths come from the metrics passed in, so measuring and drawing agree only when both use the
 * same metrics.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/RichText.h"

namespace engine {

namespace {

struct Piece {
  std::string text;
  Color color;
};

// Greedy word wrap over coloured pieces; a word longer than the width gets a line of its own.
std::vector<std::vector<Piece>> break_lines(const IFontMetrics& metrics, const std::vector<TextSpan>& spans,
                                            float font_size, float wrap_width) {
  // Starting with one line means empty text still yields a line and so has the height of one.
  std::vector<std::vector<Piece>> lines(1);
  bool just_wrapped = false;
  auto plain = [](const std::vector<Piece>& line) {
    std::string s;
    for (const auto& p : line) s += p.text;
    return s;
  };
  auto append = [](std::vector<Piece>& line, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!line.empty() && line.back().color == color)
      line.back().text += text;
    else
      line.push_back({std::string(text), color});
  };
  for (const auto& span : spans) {
    std::size_t i = 0;
    while (i < span.text.size()) {
      char c = span.text[i];
      if (c == '\n') {
        lines.emplace_back();
        just_wrapped = false;
        ++i;
        continue;
      }
      // Next token: a run of spaces or a run of non-space characters.
      std::size_t j = i;
      bool space = c == ' ';
      while (j < span.text.size() && span.text[j] != '\n' && (span.text[j] == ' ') == space) ++j;
      std::string_view token(span.text.data() + i, j - i);
      i = j;
      auto& line = lines.back();
      if (wrap_width > 0 && !space && !line.empty()) {
        // The whole line is measured with the new word as one string, across colour changes. With
        // characters 10 wide and a wrap width of 50, "aaa bb" measures 60, so "bb" starts a new
        // line and the first keeps "aaa".
        std::string candidate = plain(line);
        candidate += token;
        if (metrics.line_width(candidate, font_size) > wrap_width) {
          // Trailing spaces of the broken line do not count.
          while (!line.empty()) {
            auto& last = line.back().text;
            while (!last.empty() && last.back() == ' ') last.pop_back();
            // Trailing spaces can cover several pieces, so emptied pieces are removed until one
            // ends in another character.
            if (!last.empty()) break;
            line.pop_back();
          }
          lines.emplace_back();
          just_wrapped = true;
        }
      }
      if (space && just_wrapped) continue;  // a wrapped line starts at its first word
      just_wrapped = false;
      append(lines.back(), token, span.color);
    }
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::build(const IFontMetrics& metrics, std::string_view text, float font_size, Color color,
                             bool rich, float wrap_width) {
  // Without rich, the text is a single span and its tags stay visible.
  std::vector<TextSpan> spans = rich ? rich_text::parse(text, color) : std::vector<TextSpan>{{std::string(text), color}};
  // Fonts have no glyph for a tab: it is two spaces wide.
  for (auto& span : spans)
    for (std::size_t at = span.text.find('\t'); at != std::string::npos; at = span.text.find('\t', at + 2))
      span.text.replace(at, 1, "  ");
  TextLayout layout;
  layout.line_height = metrics.line_height(font_size);
  float y = 0;
  for (auto& pieces : break_lines(metrics, spans, font_size, wrap_width)) {
    Line line;
    std::string prefix;
    for (auto& piece : pieces) {
      Run run;
      // A run starts at the width of all the text before it on its line, measured as one string
      // rather than as a sum of run widths.
      run.position = {metrics.line_width(prefix, font_size), y};
      // This must come before the move below, which takes the text out of the piece.
      prefix += piece.text;
      run.width = metrics.line_width(piece.text, font_size);
      run.text = std::move(piece.text);
      run.color = piece.color;
      line.runs.push_back(std::move(run));
    }
    line.width = metrics.line_width(prefix, font_size);
    layout.size.x = std::max(layout.size.x, line.width);
    layout.lines.push_back(std::move(line));
    y -= layout.line_height;
  }
  layout.size.y = layout.lines.size() * layout.line_height;
  return layout;
}

TextLayout TextLayout::place(const IFontMetrics& metrics, const TextItem& item) {
  // A wrap width of 0 turns wrapping off, leaving only the breaks at newlines.
  TextLayout layout = build(metrics, item.text, item.font_size, item.color, item.rich_text,
                            item.wrap ? item.box.width : 0.f);
  // The y of the text's upper edge. For a box at y 100 with height 50 and text 20 high, Top gives
  // 150, Middle 100 + 70 / 2 = 135 and Bottom 120.
  float top = item.box.y_max();
  if (item.vertical_align == TextVerticalAlign::Middle)
    top = item.box.y + (item.box.height + layout.size.y) / 2;
  else if (item.vertical_align == TextVerticalAlign::Bottom)
    top = item.box.y + layout.size.y;
  for (auto& line : layout.lines) {
    // Each line is aligned by its own width: in a box 100 wide, a centred line of 60 starts 20
    // from the left edge.
    float left = item.box.x;
    if (item.align == TextAlign::Center)
      left = item.box.x + (item.box.width - line.width) / 2;
    else if (item.align == TextAlign::Right)
      left = item.box.x_max() - line.width;
    for (auto& run : line.runs) run.position = {left + run.position.x, top + run.position.y};
  }
  return layout;
}

}  // namespace engine
