/*
 * Records the cell's state and passes it to its living lines.
 */
#include "planets/collection/WikiItem.h"

void WikiItem::SetActive(bool value) {
  isActive = value;
  for (const auto& line : lines)
    if (line) line->SetActive(value);
}
