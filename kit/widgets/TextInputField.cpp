/*
 * Polls the keyboard once a frame while focused, edits the stored text and redraws the view when
 * something changed. The view is derived from text, hint and focus, so the caret and the hint do
 * not get into GetText.
 */
#include "kit/widgets/TextInputField.h"

#include <utility>

#include "engine/input/Input.h"

void TextInputField::SetText(std::string value) {
  text = std::move(value);
  // The limit counts bytes, not characters.
  if (text.size() > maxLength) text.resize(maxLength);
  Refresh();
}

void TextInputField::Focus(bool value) {
  focused = value;
  Refresh();
}

void TextInputField::start() { Refresh(); }

void TextInputField::update() {
  if (!focused) return;
  bool changed = false;
  if (engine::Input::key_down(engine::KeyCode::Backspace) && !text.empty()) {
    // Whole characters: continuation bytes go with their lead.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For "é", bytes C3 A9, the loop steps from A9 back to C3 and both go.
    text.resize(end);
    changed = true;
  }
  // Printable ASCII, whose codes double as key codes here.
  for (int code = ' '; code <= '~'; ++code) {
    if (text.size() >= maxLength) break;
    if (!engine::Input::key_down(static_cast<engine::KeyCode>(code))) continue;
    text.push_back(static_cast<char>(code));
    changed = true;
  }
  if (changed) Refresh();
}

void TextInputField::Refresh() {
  engine::Text* view = textView.get();
  if (!view) return;
  if (text.empty() && !focused) {
    view->set_text(hint);
    view->color.a = 0.5f;
  } else {
    view->set_text(focused ? text + Caret : text);
    view->color.a = 1;
  }
}
