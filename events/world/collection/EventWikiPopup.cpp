/*
 * Builds a world's collection window in code and fills it with the player's progress. The template
 * lays out one cell per creature level along a winding path, each linked by a line to the level
 * before. Open registers that template, opens the popup and passes the world to SetData, which
 * hands each cell its world and record, marks it found or not, and writes the counter. Until
 * SetData runs, the cells show their question marks.
 */
#include "events/world/collection/EventWikiPopup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "planets/collection/WikiLineItem.h"

namespace {

constexpr engine::Vector2 kWindow{900, 1100};
constexpr float kCell = 170;
constexpr engine::Color kLineOn{1, 0.85f, 0.4f, 1};
constexpr engine::Color kLineOff{0.5f, 0.5f, 0.6f, 0.5f};

// Levels 0-3 left to right, then 4-7 right to left below, joined by a line.
engine::Vector2 CellAt(int level) {
  // Level 5 gives row 1 and column 3 - 1 = 2, so it sits at (100, -100). Level 4 lands in column
  // 3, straight below level 3, which makes each step of the path purely horizontal or vertical.
  const int row = level / 4;
  const int column = row == 0 ? level % 4 : 3 - level % 4;
  return {-300 + 200 * static_cast<float>(column), 220 - 320 * static_cast<float>(row)};
}

// Creates the connector between two neighbouring cells, with its glow hidden and its colour off.
// It handles only points that share a row or a column; a diagonal pair would get a vertical bar at
// the midpoint.
engine::Handle<WikiLineItem> Line(engine::RectTransform& parent, engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  // An exact comparison works here because cells of one row get their y from the same calculation.
  const bool across = from.y == to.y;
  // Levels 2 to 3 give a bar of 200 by 10, levels 3 to 4 one of 10 by 320.
  const engine::Vector2 size =
      across ? engine::Vector2{std::abs(to.x - from.x), 10} : engine::Vector2{10, std::abs(to.y - from.y)};
  auto* rect = EventPopupParts::Place(parent, "Line", middle, size);
  // The bar runs from centre to centre and so overlaps both cells. It is created after its own
  // cell, and this moves it ahead of the cells in the grid's sibling order.
  rect->transform()->set_as_first_sibling();
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  // Neither the bar nor its glow takes pointer hits, so taps over them are left to the cells.
  image->raycast_target = false;
  image->color = kLineOff;
  auto* glow = EventPopupParts::Place(*rect, "Glow", {0, 0}, {size.x + 14, size.y + 14});
  auto* glowImage = glow->game_object()->add_component<engine::ui::Image>();
  glowImage->color = {1, 0.85f, 0.4f, 0.35f};
  glowImage->raycast_target = false;
  glow->game_object()->set_active(false);
  auto* line = rect->game_object()->add_component<WikiLineItem>();
  line->activeLineColor = kLineOn;
  line->inactiveLineColor = kLineOff;
  return engine::Handle<WikiLineItem>(line);
}

EventWikiCreature* Cell(engine::RectTransform& grid, int level) {
  auto* rect =
      EventPopupParts::Place(grid, ("Creature" + std::to_string(level)).c_str(), CellAt(level), {kCell, kCell});
  auto* slot = rect->game_object()->add_component<engine::ui::Image>();
  slot->sprite = ArtList::GetSprite("ui/popup/slot");
  slot->type = engine::ui::Image::Type::Sliced;
  auto* question = PopupTemplates::AddPlainText(*rect, "Question", {0, 0}, {kCell, kCell}, 80);
  question->set_text("?");
  question->color.a = 0.5f;
  auto* picture = PopupTemplates::AddPicture(*rect, "Picture", {0, 0}, {kCell - 20, kCell - 20});
  // Starts hidden, with the question mark shown; the cell's SetActive later swaps the two.
  picture->game_object()->set_active(false);
  auto* cell = rect->game_object()->add_component<EventWikiCreature>();
  cell->creatureId = level;
  cell->creature = engine::Handle<engine::ui::Image>(picture);
  cell->question = question->game_object()->handle();
  // Level 0 has no predecessor, so it gets no line.
  if (level > 0) cell->SetWikiLines({Line(grid, CellAt(level - 1), CellAt(level))});
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(slot);
  // The click holds a handle rather than the raw pointer, so a press after the cell is gone does
  // nothing.
  engine::Handle<EventWikiCreature> target(cell);
  button->on_click.add([target] {
    if (target) target->Press();
  });
  return cell;
}

}  // namespace

void EventWikiPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventWikiPopup>(
      TemplatePath, kWindow, [](EventWikiPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "EventWikiPopup.Title", {0, 460}, {640, 100}, 56);
        popup.openedText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Opened", {0, 380}, {400, 60}, 44));
        PopupTemplates::AddClose(popup, window, {380, 470});
        auto* grid = EventPopupParts::Place(window, "Grid", {0, -60}, {820, 820});
        // Added in ascending order, so a cell's index in the list equals its level.
        for (int level = 0; level < EventAssetsDB::CreatureLevels; ++level)
          popup.creatures.emplace_back(Cell(*grid, level));
      });
}

EventWikiPopup* EventWikiPopup::Open(TypeGameEvent type) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventWikiPopup>();
  if (popup) popup->SetData(type);
  return popup;
}

// Can be called again for another world: the count restarts and each live cell is switched on or
// off anew.
void EventWikiPopup::SetData(TypeGameEvent type) {
  EventDataWrapper* wrapper = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  discovered = 0;
  int cells = 0;
  for (const auto& cell : creatures) {
    // A cell that no longer exists counts neither as found nor in the total.
    if (!cell) continue;
    ++cells;
    cell->typeGameEvent = type;
    const int id = cell->GetId();
    // The range check guards the record lookup; a level without a record keeps its old data but
    // can still be marked as found.
    if (art && id >= 0 && id < art->Creatures.GetNumberOfCreatures()) cell->SetCreatureData(art->Creatures[id]);
    // Reached in any season or before any restart: the list keeps closed entries.
    const bool found = wrapper && wrapper->GetCreatureFromCollection(id) != nullptr;
    cell->SetActive(found);
    if (found) ++discovered;
  }
  // With three of eight cells found the text reads "3/8".
  if (openedText) openedText->set_text(fmt::format("{0}/{1}", discovered, cells));
}
