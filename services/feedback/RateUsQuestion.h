#pragma once

#include <string>

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

// The rate-us popups are one question with a yes and a no; their answers are the popups' own.
template <class P>
void RegisterRateUsQuestion(const char* questionKey, const char* yesKey, const char* noKey) {
  if (engine::Templates::has(P::TemplatePath)) return;
  const std::string question = questionKey, yes = yesKey, no = noKey;
  PopupTemplates::Register<P>(P::TemplatePath, {800, 460},
                              [question, yes, no](P& popup, engine::RectTransform& window) {
                                PopupTemplates::AddText(window, question, {0, 80}, {740, 200}, 46);
                                PopupTemplates::AddYesNo(popup, window, yes, no);
                              });
}
