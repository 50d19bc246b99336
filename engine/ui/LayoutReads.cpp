/*
 * Keeps a list of the layout settings a pass has read, so that a later check can tell whether they
 * still hold. Each read() overload pairs a component with its Kind, and add() stores a snapshot of
 * it. changed() then takes the values from the live components again and compares.
 */
#include "engine/ui/LayoutReads.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
float flag(bool b) { return b ? 1.f : 0.f; }
}  // namespace

// The source stays a plain pointer and is read again by changed(), so the component must outlive
// the entry. Words are copied for Text only.
LayoutReads::Read LayoutReads::snapshot(Kind kind, const Component& source) {
  Read r{kind, &source, {}, values_of(kind, source)};
  if (kind == Kind::Text) r.text = static_cast<const Text&>(source).text;
  return r;
}

// The casts trust that kind matches the component's real type. Slots a kind does not fill stay
// zero, so whole arrays can be compared. A setting missing here can change without changed()
// noticing it.
std::array<float, 12> LayoutReads::values_of(Kind kind, const Component& source) {
  std::array<float, 12> v{};
  switch (kind) {
    case Kind::Text: {
      const auto& t = static_cast<const Text&>(source);
      v = {t.font_size, flag(t.wrap), flag(t.rich_text)};
      break;
    }
    case Kind::Group: {
      const auto& g = static_cast<const LayoutGroup&>(source);
      v = {g.padding.left,
           g.padding.right,
           g.padding.top,
           g.padding.bottom,
           g.spacing,
           static_cast<float>(g.child_alignment),
           flag(g.child_control_width),
           flag(g.child_control_height),
           flag(g.child_force_expand_width),
           flag(g.child_force_expand_height),
           flag(g.reverse_arrangement)};
      break;
    }
    case Kind::Fitter: {
      const auto& f = static_cast<const ContentSizeFitter&>(source);
      v = {static_cast<float>(f.horizontal_fit), static_cast<float>(f.vertical_fit)};
      break;
    }
    case Kind::Element: {
      const auto& e = static_cast<const LayoutElement&>(source);
      v = {flag(e.ignore_layout), e.preferred_width, e.preferred_height};
      break;
    }
  }
  return v;
}

// Only the last entry is compared, so a component read again after another one gets a second
// entry, which costs space but is still checked correctly.
void LayoutReads::add(Kind kind, const Component& source) {
  // A pass asks the same component several times in a row (a group's size, then its arrangement).
  if (!reads_.empty() && reads_.back().source == &source) return;
  reads_.push_back(snapshot(kind, source));
}

void LayoutReads::read(const Text& text) { add(Kind::Text, text); }
void LayoutReads::read(const LayoutGroup& group) { add(Kind::Group, group); }
void LayoutReads::read(const ContentSizeFitter& fitter) { add(Kind::Fitter, fitter); }
void LayoutReads::read(const LayoutElement& element) { add(Kind::Element, element); }

bool LayoutReads::changed() const {
  for (const Read& r : reads_) {
    if (r.kind == Kind::Text && static_cast<const Text*>(r.source)->text != r.text) return true;
    if (values_of(r.kind, *r.source) != r.values) return true;
  }
  return false;
}

}  // namespace engine
