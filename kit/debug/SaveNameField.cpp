/*
 * Steps an index round the offered names and mirrors the current one into text and label.
 */
#include "kit/debug/SaveNameField.h"

#include <utility>

void SaveNameField::Offer(std::vector<std::string> names) {
  offered = std::move(names);
  index = 0;
  SetText(offered.empty() ? std::string() : offered.front());
}

void SaveNameField::Step(int by) {
  if (offered.empty()) return;
  const int count = static_cast<int>(offered.size());
  // The second modulo lifts negatives: from 0 of 3, a step of -1 gives -1, then 2.
  index = ((index + by) % count + count) % count;
  SetText(offered[static_cast<size_t>(index)]);
}

void SaveNameField::SetText(std::string value) {
  text = std::move(value);
  if (label) label->text = text.empty() ? std::string("-") : text;
}
