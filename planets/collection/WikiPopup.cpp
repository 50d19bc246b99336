/*
 * Runs the collection window: one routine opens the owned cells while a delayed first look, and
 * later each scroll, finds cells whose diamond can be paid. The two meet through the filled and
 * looked flags, since either may finish first. Delayed calls carry the popup's instance id and the
 * scroll listener its pointer, so that Disposing can remove both.
 */
#include "planets/collection/WikiPopup.h"

#include <fmt/format.h>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "kit/GuiEvents.h"
#include "kit/IMainScreen.h"
#include "kit/popups/PopupSystem.h"
#include "kit/settings/SettingsPopup.h"

WikiPopup* WikiPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  // The popup is opened from its template, so that has to be registered first.
  RegisterTemplate();
  return popups->OpenPopup<WikiPopup>();
}

void WikiPopup::start() {
  engine::Handle<WikiPopup> self(this);
  start_routine(FillCells());
  CreaturePositions.clear();
  for (const auto& cell : creatures) {
    if (!cell) continue;
    CreaturePositions.emplace_back(cell->game_object()->get_component<engine::RectTransform>());
    // SetVisible sends the diamond flying only if the cell has this canvas, so each cell gets it
    // before the first look.
    cell->SetRewardCanvas(rewardCanvas.get());
  }
  if (scrollRect)
    if (engine::RectTransform* view = scrollRect->viewport_rect()) windowSizeMax = view->rect().height;
  // The scroll listener is added only after the first look, so scrolling in the first 0.6 seconds
  // pays nothing early.
  engine::tweens::delayed_call(
      FirstCheckDelay,
      [self] {
        if (!self) return;
        self->looked = true;
        self->CheckVisibleCells();
        if (self->scrollRect)
          self->scrollRect->on_value_changed.add(self.get(), [self](engine::Vector2) {
            if (self) self->CheckVisibleCells();
          });
      },
      true)
      .with_target(instance_id());
  if (PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get()) {
    ++statistics->GetData().CountOpenedWiki;
    ++statistics->GetData().CollectionOpenedDaily;
  }
}

engine::Routine WikiPopup::FillCells() {
  engine::Handle<WikiPopup> self(this);
  // Counts every slot of the list, opened or not; with 3 of 40 cells opened the text reads "3/40".
  const int total = static_cast<int>(creatures.size());
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    if (!self) co_return;
    if (CreatureWikiItem* cell = self->creatures[i].get()) self->OpenCell(*cell);
    if (self->openedText) self->openedText->set_text(fmt::format("{0}/{1}", self->opened, total));
    // One cell a frame spreads out the cost of loading pictures; 40 cells take about 40 frames,
    // and the count climbs as they open.
    co_await engine::NextFrame{};
  }
  if (!self) co_return;
  self->filled = true;
  // Cells opened after the first look would otherwise wait for a scroll while in view.
  if (self->looked) self->CheckVisibleCells();
}

void WikiPopup::OpenCell(CreatureWikiItem& cell) {
  if (!PlayerData::DataProgress) return;
  // The first item of the cell's creature and race; a damaged save's duplicates after it change nothing.
  const auto item = PlayerData::DataProgress->CreatureCollection().GetCollectionItem(cell.GetId(), cell.GetTypeRace());
  // A cell whose creature is not in the collection is left as the template built it, with its
  // question mark and dim lines.
  if (!item) return;
  // Counted before the database lookup below, so a creature the database does not know still adds
  // to the total.
  ++opened;
  cell.SetActive(true);
  const auto creature = CreaturesDB::FindCreatureInfo(cell.GetId());
  if (!creature) return;
  // One heading an age, over every race's column.
  if (!shownRegions.insert(creature->IdRegion).second) return;
  for (const auto& region : regions)
    if (region && region->GetId() == creature->IdRegion) region->SetActive(true);
}

void WikiPopup::CheckVisibleCells() {
  engine::RectTransform* view = scrollRect ? scrollRect->viewport_rect() : nullptr;
  if (!view) return;
  // Cell positions are compared below, so the layout has to be up to date first.
  engine::RectTransform::force_update_canvases();
  const float band = VisibleBand * windowSizeMax;
  engine::Handle<WikiPopup> self(this);
  // The diamonds seen together leave their cells one after another, so the flying ones never look like a row of
  // their own over the headings and the closed cells.
  int queued = 0;
  for (const auto& cell : creatures) {
    // HasReward stays set until the delayed call runs, so without the collecting set each scroll
    // step would queue the same cell again. Entries are never removed while the popup lives.
    if (!cell || !cell->HasWaitingReward() || collecting.contains(cell.get())) continue;
    // The cell's height in the viewport's own space, which changes as the content scrolls.
    const float y = view->transform()->inverse_transform_point(cell->transform()->position()).y;
    if (y <= -band || y >= band) continue;
    collecting.insert(cell.get());
    engine::Handle<CreatureWikiItem> target = cell;
    // Three cells found in one look are paid after 0.2, 0.45 and 0.7 seconds; the next look starts
    // again from 0.2.
    engine::tweens::delayed_call(CollectDelay + CollectStep * static_cast<float>(queued++), [target] {
      if (target) target->SetVisible(true);
    }).with_target(instance_id());
  }
}

namespace {
// The menu listener's owner key.
const char wikiMenuListener = 0;
}  // namespace

void WikiPopup::Listen() {
  GuiEvents::CollectionTappedEvent.remove_all_of(&wikiMenuListener);
  GuiEvents::CollectionTappedEvent.add(&wikiMenuListener, [](bool eventRewardPlanet) {
    if (!eventRewardPlanet) Open();
  });
}

void WikiPopup::PressSettings() { SettingsPopup::Open(); }

void WikiPopup::Close() {
  // The main screen's path buttons are refreshed before the base class closes the popup.
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
  BasePopup::Close();
}

void WikiPopup::Disposing() {
  // Drops the first look and the payments still waiting; a diamond not yet paid keeps its
  // HasReward mark.
  engine::TweenManager::instance().kill_target(instance_id());
  if (scrollRect) scrollRect->on_value_changed.remove_all_of(this);
}
