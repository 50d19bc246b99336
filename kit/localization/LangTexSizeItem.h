/*
 * Pairs one language with a font size; an unfilled row means English at size 0.
 */
#pragma once

#include "kit/localization/Language.h"

struct LangTexSizeItem {
  ::Language Language = ::Language::English;
  int Size = 0;
};
