#pragma once

#include <set>
#include <utility>
#include <vector>

#include "core/data/TypeRace.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"
#include "planets/collection/CreatureWikiItem.h"
#include "planets/collection/WikiItem.h"

// The creature collection: a scrolling tree of every creature in every race, opened cell by cell (one a frame)
// from the player's collection, with the count of opened cells. A cell with a waiting diamond pays it a moment
// after it has come into view.
class WikiPopup : public BasePopup {
  ENGINE_COMPONENT(WikiPopup, "GuiScripts.Popups.WikiPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/WikiPopup";
  // Real seconds after opening before the first look at what is in view.
  static constexpr float FirstCheckDelay = 0.6f;
  // A cell counts as seen within this share of the viewport's height around its middle.
  static constexpr float VisibleBand = 0.9f;
  static constexpr float CollectDelay = 0.2f;
  // Between two diamonds collected at one look.
  static constexpr float CollectStep = 0.25f;

  // In template order.
  std::vector<engine::Handle<CreatureWikiItem>> creatures;
  std::vector<engine::Handle<WikiItem>> regions;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::Canvas> rewardCanvas;
  engine::Handle<engine::Text> openedText;
  engine::Handle<engine::ScrollRect> scrollRect;
  std::vector<engine::Handle<engine::RectTransform>> CreaturePositions;
  float windowSizeMax = 0;

  // Opens it through the popup system (null without one).
  static WikiPopup* Open();
  // Opens at the bottom menu's collection button on a planet that is no event world's reward (GuiEvents); again
  // leaves one listener.
  static void Listen();
  static void RegisterTemplate();
  // The template's parts, for a collection popup of its own type built the same way.
  static void FillTemplate(WikiPopup& popup, engine::RectTransform& window);
  static engine::Vector2 WindowSize();
  void PressSettings();
  int GetOpened() const { return opened; }
  bool IsFilled() const { return filled; }

  void start() override;
  void Close() override;

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  engine::Routine FillCells();
  void OpenCell(CreatureWikiItem& cell);
  void CheckVisibleCells();

  int opened = 0;
  bool filled = false;
  bool looked = false;
  // The ages whose heading this opening lit.
  std::set<int> shownRegions;
  std::set<const CreatureWikiItem*> collecting;
};
