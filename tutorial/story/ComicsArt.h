#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// Small helpers the page scripts share: the colour of an item's picture and tweens on it.
namespace comics {

engine::Tween ColourTo(engine::RectTransform& item, engine::Color end, float time);
void SetColour(engine::RectTransform& item, engine::Color colour);
// A tween on one anchored axis of an item.
engine::Tween AnchoredTo(engine::RectTransform& item, bool yAxis, float end, float time);
// A page root stretched over its canvas; the page on it is tapped through its full-screen button.
template <class Page>
Page* MakePage(engine::RectTransform& canvasRoot, const char* name);
engine::RectTransform* PageRoot(engine::RectTransform& canvasRoot, const char* name);
void TapThrough(engine::RectTransform& root, std::function<void()> onTap);

template <class Page>
Page* MakePage(engine::RectTransform& canvasRoot, const char* name) {
  engine::RectTransform* root = PageRoot(canvasRoot, name);
  auto* page = root->game_object()->template add_component<Page>();
  engine::Handle<Page> self(page);
  TapThrough(*root, [self] {
    if (self) self->OnClick();
  });
  return page;
}

}  // namespace comics
