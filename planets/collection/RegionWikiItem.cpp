/*
 * Shows a region's translated name in a bright or dim colour; text, idRegion and typeRace must be
 * set before Init, which translates at once.
 */
#include "planets/collection/RegionWikiItem.h"

#include "kit/widgets/RegionName.h"

void RegionWikiItem::Init() {
  WikiItem::Init();
  Refresh();
}

void RegionWikiItem::SetActive(bool value) {
  WikiItem::SetActive(value);
  if (text) text->color = value ? activeTextColor : inactiveTextColor;
}

void RegionWikiItem::Refresh() {
  if (text) text->set_text(RegionName::Translate(idRegion, typeRace));
}
