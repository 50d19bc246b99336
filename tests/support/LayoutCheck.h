#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace gametest {

// What a player would find wrong with the texts of a screen, read from where their glyphs land (the font's own
// layout, as drawn): a text running out of its box or off the screen, a text over a button it does not belong to,
// two texts over each other, a text shrunk to fit so far that it no longer looks like its like neighbours (texts of
// one name, size and box: the headings of a row, the labels of a list). Texts scrolled out of (or partly out of) a
// scroll view are left out.
class LayoutCheck {
 public:
  // Slack in screen pixels: anti-aliasing and rounding.
  static constexpr float Slack = 1.5f;
  // Like texts drawn at sizes closer than this share look alike.
  static constexpr float Alike = 0.8f;

  // The faults under `root`, one line each (none: empty).
  static std::vector<std::string> FaultsUnder(const engine::GameObject& root) {
    engine::RectTransform::force_update_canvases();
    std::vector<Shown> texts;
    for (engine::Text* text : root.get_components_in_children<engine::Text>())
      if (auto shown = Drawn(*text)) texts.push_back(*shown);
    std::vector<std::string> faults;
    const engine::Vector2 screen = engine::Display::screen_size();
    for (const Shown& t : texts) {
      if (Outside(t.ink, t.box)) faults.push_back(fmt::format("{} runs out of its box{}", t.name, Sides(t.ink, t.box)));
      // Wholly off the screen is out of sight (a tab slid away); partly off is cut.
      const engine::Rect whole{0, 0, screen.x, screen.y};
      if (Outside(t.ink, whole) && Overlap(t.ink, whole)) faults.push_back(t.name + " runs off the screen");
    }
    for (engine::Selectable* control : root.get_components_in_children<engine::Selectable>()) {
      if (!control->is_active_and_enabled()) continue;
      const std::optional<engine::Rect> area = ShownArea(*control);
      if (!area) continue;
      // A backdrop that closes on a tap anywhere is no button a text can lie on.
      if (area->width >= screen.x * 0.9f && area->height >= screen.y * 0.9f) continue;
      for (const Shown& t : texts)
        if (!t.text->transform()->is_child_of(control->transform()) &&
            t.text->game_object() != control->game_object() && Overlap(t.ink, *area))
          faults.push_back(fmt::format("{} lies on the button {}", t.name, PathOf(*control->game_object())));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const Shown &a = texts[i], &b = texts[j];
        // A shadow copies its text.
        if (a.text->text == b.text->text) continue;
        if (a.text->transform()->is_child_of(b.text->transform()) ||
            b.text->transform()->is_child_of(a.text->transform()))
          continue;
        if (Overlap(a.ink, b.ink)) faults.push_back(fmt::format("{} lies on {}", a.name, b.name));
      }
    for (const Shown& t : texts)
      for (const Shown& other : texts) {
        if (!Like(*t.text, *other.text)) continue;
        const float size = t.text->fitted_font_size(), largest = other.text->fitted_font_size();
        if (size < largest * Alike) {
          faults.push_back(fmt::format("{} is set at {:.0f} % of the size of its like {}", t.name, 100 * size / largest,
                                       other.name));
          break;
        }
      }
    return faults;
  }

  // The texts and buttons under `root`, outside its scroll views, that lie in a screen area (a notice's band that
  // must leave a screen's titles and close crosses clear; what scrolls moves away by itself). With `scrolledToo`,
  // also what a scroll view shows where it rests (a view scrolled to its end shows all it will there).
  static std::vector<std::string> InArea(const engine::GameObject& root, const engine::Rect& area,
                                         bool scrolledToo = false) {
    engine::RectTransform::force_update_canvases();
    std::vector<std::string> found;
    for (engine::Text* text : root.get_components_in_children<engine::Text>())
      if (auto shown = Drawn(*text, !scrolledToo);
          shown && (scrolledToo || !Scrolls(*text->transform())) && Overlap(shown->ink, area))
        found.push_back(shown->name);
    for (engine::Selectable* control : root.get_components_in_children<engine::Selectable>())
      if (control->is_active_and_enabled() && (scrolledToo || !Scrolls(*control->transform())) &&
          Overlap(control->game_object()->get_component<engine::RectTransform>()->screen_rect(), area))
        found.push_back("the button " + PathOf(*control->game_object()));
    return found;
  }

  // How many lines a text is drawn on.
  static int LinesOf(const engine::Text& text) {
    engine::RectTransform::force_update_canvases();
    engine::Canvas* canvas = text.rect_transform() ? text.rect_transform()->canvas() : nullptr;
    if (!canvas) return 0;
    const engine::TextItem item = text.screen_item(*canvas);
    return static_cast<int>(engine::TextLayout::place(engine::Display::font_metrics(), item).lines.size());
  }

  // Pixels of a shot in the renderer's missing-picture colour, also as a popup's shade dims it (red and blue equal,
  // no green).
  static int MissingPicturePixels(const engine::Image& shot) {
    int count = 0;
    const auto& bytes = shot.bytes();
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
      const int r = bytes[i], g = bytes[i + 1], b = bytes[i + 2];
      if (r > 100 && b > 100 && g < 12 && std::abs(r - b) < 12) ++count;
    }
    return count;
  }

  // One line per fault, for a test's message.
  static std::string Report(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& fault : faults) out += "\n  " + fault;
    return out;
  }

  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (engine::Transform* up = object.transform().parent(); up; up = up->parent())
      path = up->game_object()->name() + "/" + path;
    return path;
  }

 private:
  struct Shown {
    const engine::Text* text;
    std::string name;
    engine::Rect box;  // the text's rect on the screen
    engine::Rect ink;  // where its lines land
  };

  static std::optional<Shown> Drawn(const engine::Text& text, bool wholeInItsScrollView = true) {
    if (!text.is_active_and_enabled() || text.color.a <= 0.05f) return std::nullopt;
    if (text.text.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
    engine::RectTransform* rect = text.rect_transform();
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    const engine::TextItem item = text.screen_item(*canvas);
    const engine::TextLayout layout = engine::TextLayout::place(engine::Display::font_metrics(), item);
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    const engine::IFontMetrics& metrics = engine::Display::font_metrics();
    for (const auto& line : layout.lines)
      for (const auto& run : line.runs) {
        const std::size_t last = run.text.find_last_not_of(' ');
        if (last == std::string::npos) continue;
        // A blank at a run's end inks nothing.
        const float width =
            last + 1 == run.text.size() ? run.width : metrics.line_width(run.text.substr(0, last + 1), item.font_size);
        x0 = std::min(x0, run.position.x);
        x1 = std::max(x1, run.position.x + width);
        y1 = std::max(y1, run.position.y);
        y0 = std::min(y0, run.position.y - layout.line_height);
      }
    if (x1 < x0) return std::nullopt;
    Shown shown{
        &text, "\"" + text.text + "\" (" + PathOf(*text.game_object()) + ")", item.box, {x0, y0, x1 - x0, y1 - y0}};
    // In a scroll view: only what lies wholly inside it.
    if (wholeInItsScrollView)
      for (engine::Transform* up = text.transform()->parent(); up; up = up->parent())
        if (engine::RectMask::clips(*up->game_object())) {
          const engine::Rect view = up->game_object()->get_component<engine::RectTransform>()->screen_rect();
          if (Outside(shown.box, view)) return std::nullopt;
        }
    return shown;
  }

  // Texts of one role: one name, one set size and one box.
  static bool Like(const engine::Text& a, const engine::Text& b) {
    if (&a == &b || a.font_size != b.font_size || a.game_object()->name() != b.game_object()->name()) return false;
    const engine::Rect ra = a.rect_transform()->rect(), rb = b.rect_transform()->rect();
    return std::abs(ra.width - rb.width) < 0.5f && std::abs(ra.height - rb.height) < 0.5f;
  }
  // A control's area as far as its scroll views show it (none: scrolled out of sight).
  static std::optional<engine::Rect> ShownArea(const engine::Selectable& control) {
    engine::Rect area = control.game_object()->get_component<engine::RectTransform>()->screen_rect();
    for (engine::Transform* up = control.transform()->parent(); up; up = up->parent())
      if (engine::RectMask::clips(*up->game_object())) {
        const engine::Rect view = up->game_object()->get_component<engine::RectTransform>()->screen_rect();
        const float x0 = std::max(area.x, view.x), x1 = std::min(area.x_max(), view.x_max());
        const float y0 = std::max(area.y, view.y), y1 = std::min(area.y_max(), view.y_max());
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        area = {x0, y0, x1 - x0, y1 - y0};
      }
    return area;
  }
  static bool Scrolls(const engine::Transform& t) {
    for (engine::Transform* up = t.parent(); up; up = up->parent())
      if (engine::RectMask::clips(*up->game_object())) return true;
    return false;
  }
  static bool Outside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x < outer.x - Slack || inner.y < outer.y - Slack || inner.x_max() > outer.x_max() + Slack ||
           inner.y_max() > outer.y_max() + Slack;
  }
  static std::string Sides(const engine::Rect& inner, const engine::Rect& outer) {
    return fmt::format(" (by {:.0f} left, {:.0f} right, {:.0f} below, {:.0f} above)", std::max(0.f, outer.x - inner.x),
                       std::max(0.f, inner.x_max() - outer.x_max()), std::max(0.f, outer.y - inner.y),
                       std::max(0.f, inner.y_max() - outer.y_max()));
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + Slack < b.x_max() && b.x + Slack < a.x_max() && a.y + Slack < b.y_max() && b.y + Slack < a.y_max();
  }
};

}  // namespace gametest
