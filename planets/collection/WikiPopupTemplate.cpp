// The collection's window: the title with the count of opened cells, the settings and close buttons, and the
// scrolling tree: one column per race, a heading per region, a cell per creature, lines between the cells.
#include <array>
#include <cmath>
#include <string>

#include "core/planets/RaceTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/collection/GameEventWikiOpeningButton.h"
#include "planets/collection/RegionWikiItem.h"
#include "planets/collection/WikiPopup.h"

namespace {

using engine::Vector2;

// The race columns and the first creature each has a skin for.
struct Column {
  TypeRace race;
  // The lowest creature id the column shows. Each value in kColumns is a multiple of kPerRegion,
  // so a column begins in the top row of a region.
  int firstCreature;
};
// A tree: Simple between the races it branches into, Hybrids' own branches beyond it. Each age sets the columns
// it has side by side, centred, so a race that opens later leaves no empty column above.
constexpr std::array<Column, 6> kColumns{{{TypeRace::Biomass, 6},
                                          {TypeRace::Robots, 0},
                                          {TypeRace::Simple, 0},
                                          {TypeRace::Hybrids, 0},
                                          {TypeRace::Chaos, 12},
                                          {TypeRace::Templars, 18}}};
// Five regions of six rows give cells for ids 0 to 29; a higher id gets none until this grows.
constexpr int kRegions = 5;
constexpr int kPerRegion = 6;
// From centre to centre, which leaves 32 units between neighbouring cells. Six columns take 5 *
// 160 + 128 = 928 units and still fit the 1000-wide viewport.
constexpr float kColumnStep = 160;
// An age's heading spans the tree on one line; the lines between the cells stop short of it.
constexpr float kHeading = 80;
constexpr float kHeadingFont = 40;
// Kept free between a heading's box and the ends of the lines above and below it.
constexpr float kHeadingGap = 6;
// Rows are 22 units taller than the cells, and that is the length of a line between two cells of
// one region.
constexpr float kRow = 150;
constexpr float kCell = 128;
constexpr float kTopPadding = 20;
const Vector2 kWindow{1040, 1800};
const Vector2 kViewport{1000, 1540};
constexpr engine::Color kLineOn{1, 0.78f, 0.25f, 1};
constexpr engine::Color kLineOff{0.55f, 0.52f, 0.68f, 0.8f};

// Places a node from the top middle of its parent, so x is 0 on the centre line and y grows more
// negative further down.
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors({0.5f, 1}, {0.5f, 1});
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

// Tells whether the column's id range overlaps the region's. Region 1 covers ids 6 to 11, so a
// column starting at 12 fails the first test there and passes it in region 2, which covers 12 to
// 17.
bool InRegion(const Column& column, int region) {
  return column.firstCreature <= region * kPerRegion + kPerRegion - 1 &&
         region * kPerRegion <= RaceTree::GetMaxCreature(column.race);
}

// The columns' places in an age (NaN: no cell of that race there).
std::array<float, kColumns.size()> ColumnsX(int region) {
  std::array<float, kColumns.size()> x{};
  int shown = 0;
  // The shown columns are counted first, because centring needs the total before any place can be
  // worked out.
  for (const Column& column : kColumns) shown += InRegion(column, region) ? 1 : 0;
  int index = 0;
  // Three shown columns land at -160, 0 and 160, four at -240, -80, 80 and 240. The index advances
  // only for shown columns, so hidden ones leave no gap.
  for (std::size_t c = 0; c < kColumns.size(); ++c)
    x[c] = InRegion(kColumns[c], region)
               ? (static_cast<float>(index++) - (static_cast<float>(shown) - 1) / 2) * kColumnStep
               : std::nanf("");
  return x;
}

// A line from `top` down to `bottom` in the tree's units.
engine::Handle<WikiLineItem> Line(engine::RectTransform& content, float x, float top, float bottom) {
  // The node is centred between the two ends. Since y is negative going down, top must be the
  // larger value or the height comes out negative.
  auto* rect = Node("Line", content.transform(), {x, (top + bottom) / 2}, {10, top - bottom});
  // Behind the cells and the headings it passes.
  rect->transform()->set_as_first_sibling();
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->raycast_target = false;
  // The glow has to be the line's first child, because WikiLineItem takes child 0 as its glow.
  auto* glow = engine::RectTransform::create("Glow", rect->transform());
  glow->set_size({24, top - bottom});
  auto* glowImage = glow->game_object()->add_component<engine::ui::Image>();
  glowImage->color = {1, 0.85f, 0.4f, 0.35f};
  glowImage->raycast_target = false;
  glow->game_object()->set_active(false);
  auto* line = rect->game_object()->add_component<WikiLineItem>();
  line->activeLineColor = kLineOn;
  line->inactiveLineColor = kLineOff;
  // Set by hand because SetActive(false) on a new line returns at once and would never apply the
  // dim colour.
  image->color = kLineOff;
  return engine::Handle<WikiLineItem>(line);
}

// Builds one closed cell: the question mark shows, while the glow, picture and reward are hidden
// until CreatureWikiItem::SetActive(true) reveals what applies. No event button is set, so a tap
// leads to the creature's card.
CreatureWikiItem* Cell(WikiPopup& popup, engine::RectTransform& content, int id, TypeRace race, Vector2 at) {
  auto* rect = Node("Creature" + std::to_string(id) + "_" + std::to_string(static_cast<int>(race)), content.transform(),
                    at, {kCell, kCell});
  auto* glow = engine::RectTransform::create("Glow", rect->transform());
  glow->set_size({200, 200});
  auto* glowImage = glow->game_object()->add_component<engine::ui::Image>();
  glowImage->sprite = ArtList::GetSprite("ui/buttons/menu-glow");
  // Only the slot should take the tap; the glow is larger than the cell and would reach over its
  // neighbours.
  glowImage->raycast_target = false;
  glow->game_object()->set_active(false);
  auto* slot = rect->game_object()->add_component<engine::ui::Image>();
  slot->sprite = ArtList::GetSprite("ui/popup/slot");
  slot->type = engine::ui::Image::Type::Sliced;
  auto* question = PopupTemplates::AddPlainText(*rect, "Question", {0, 0}, {kCell, kCell}, 64);
  question->set_text("?");
  question->color.a = 0.5f;
  auto* picture = PopupTemplates::AddPicture(*rect, "Picture", {0, 0}, {kCell - 14, kCell - 14});
  picture->game_object()->set_active(false);
  auto* widget = rect->game_object()->add_component<CreatureFromAssetBundle>();
  widget->creatureImage = engine::Handle<engine::ui::Image>(picture);
  // The cell keeps no id or race of its own: CreatureWikiItem reads both from this widget, and the
  // collection lookup depends on them.
  widget->idCreature = id;
  widget->typeRace = race;
  auto* reward =
      PopupTemplates::AddPicture(*rect, "Reward", {kCell / 2 - 14, kCell / 2 - 14}, {60, 60}, "ui/badges/count");
  PopupTemplates::AddPicture(*reward->game_object()->get_component<engine::RectTransform>(), "Icon", {0, 0}, {44, 44});
  auto* icon = reward->game_object()->add_component<RewardIcon>();
  icon->iconSprites = {ArtList::GetSprite("ui/currency/coin"), ArtList::GetSprite("ui/currency/diamond")};
  reward->game_object()->set_active(false);

  auto* cell = rect->game_object()->add_component<CreatureWikiItem>();
  cell->creature = engine::Handle<CreatureFromAssetBundle>(widget);
  cell->question = question->game_object()->handle();
  cell->glow = engine::Handle<CreatureGlow>(glow->game_object()->add_component<CreatureGlow>());
  cell->rewardIcon = engine::Handle<RewardIcon>(icon);
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(slot);
  // The click handler holds a handle and tests it, so a click after the cell is gone does nothing.
  engine::Handle<CreatureWikiItem> target(cell);
  button->on_click.add([target] {
    if (target) target->Press();
  });
  // The order of this list is the order in which FillCells opens the cells: row by row from the
  // top, left to right within a row.
  popup.creatures.emplace_back(cell);
  return cell;
}

// Lays out the tree from top to bottom with y as the running edge. For each column it remembers
// the last cell's place, so that the next cell can be joined to it by lines.
void FillTree(WikiPopup& popup, engine::RectTransform& content) {
  std::array<float, kColumns.size()> lastY{}, lastX{};
  std::array<bool, kColumns.size()> started{};
  float y = -kTopPadding;
  for (int region = 0; region < kRegions; ++region) {
    auto* rect = Node("Region" + std::to_string(region), content.transform(), {0, y - kHeading / 2},
                      {kViewport.x - 40, kHeading});
    auto* heading = rect->game_object()->add_component<RegionWikiItem>();
    heading->idRegion = region;
    // One heading serves all the columns, so its name is translated for this race only.
    heading->typeRace = TypeRace::Simple;
    heading->activeTextColor = PopupTemplates::InkColor;
    heading->inactiveTextColor = {PopupTemplates::InkColor.r, PopupTemplates::InkColor.g, PopupTemplates::InkColor.b,
                                  0.35f};
    auto* text = PopupTemplates::AddPlainText(*rect, "Name", {0, 0}, {kViewport.x - 40, kHeading}, kHeadingFont);
    text->wrap = false;
    text->color = heading->inactiveTextColor;
    heading->text = engine::Handle<engine::Text>(text);
    // Init writes the translated name into the text, so the text handle, region and race must be
    // set by now.
    heading->Init();
    popup.regions.emplace_back(heading);
    // For region 0, y is -20, so the heading fills -20 to -100 and these come to -26 and -94, each
    // 6 units outside or inside the matching edge as the gap requires.
    const float headingTop = y - kHeadingGap, headingBottom = y - kHeading + kHeadingGap;
    const std::array<float, kColumns.size()> x = ColumnsX(region);
    y -= kHeading;
    for (int level = 0; level < kPerRegion; ++level) {
      const int id = region * kPerRegion + level;
      const float at = y - kRow / 2;
      for (std::size_t c = 0; c < kColumns.size(); ++c) {
        // This also keeps the NaN places out of the layout: a column that ColumnsX leaves out of a
        // region has no id that passes here.
        if (id < kColumns[c].firstCreature || id > RaceTree::GetMaxCreature(kColumns[c].race)) continue;
        CreatureWikiItem* cell = Cell(popup, content, id, kColumns[c].race, {x[c], at});
        // Lines run from the bottom edge of the last cell to the top edge of this one. With rows
        // at -175 and -325 that is -239 to -261. Before the column has started, from means nothing
        // and is not used.
        const float from = lastY[c] - kCell / 2, to = at + kCell / 2;
        // A column can shift between regions: when a fourth one joins on the left of three, the
        // middle one moves from 0 to 80. Two separate lines, each in its own region's place, allow
        // for that. A column's first cell gets no line.
        if (started[c] && level == 0)
          // Round the heading, not across it: above it in the last age's place, below it in this one's.
          cell->SetWikiLines({Line(content, lastX[c], from, headingTop), Line(content, x[c], headingBottom, to)});
        else if (started[c])
          cell->SetWikiLines({Line(content, x[c], from, to)});
        started[c] = true;
        lastY[c] = at;
        lastX[c] = x[c];
      }
      y -= kRow;
    }
  }
  // Each region takes 80 + 6 * 150 = 980 units, so y ends at -4920 and the content is 4940 high
  // with the padding below. The zero width keeps it as wide as its parent through the anchors.
  content.set_size_delta({0, -y + kTopPadding});
}

}  // namespace

void WikiPopup::RegisterTemplate() {
  // The tree is costly to describe twice, and callers register before each opening, so a known
  // template ends the call here.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<WikiPopup>(TemplatePath, kWindow, &WikiPopup::FillTemplate);
}

engine::Vector2 WikiPopup::WindowSize() { return kWindow; }

// Builds the window's parts and stores in the popup the handles it works with later: start and
// CheckVisibleCells need scrollRect, and the cells get rewardCanvas from start.
void WikiPopup::FillTemplate(WikiPopup& popup, engine::RectTransform& window) {
  {
    engine::Handle<WikiPopup> self(&popup);
    PopupTemplates::AddText(window, "wikiTitle", {0, 830}, {600, 100}, 58);
    popup.openedText =
        engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Opened", {0, 760}, {400, 60}, 40));
    PopupTemplates::AddClose(popup, window, {450, 830});
    auto* settings = PopupTemplates::AddPicture(window, "Settings", {-450, 830}, {100, 100}, "ui/icons/settings");
    // The button is pressed through this picture, so it has to receive raycasts.
    settings->raycast_target = true;
    auto* settingsButton = settings->game_object()->add_component<engine::Button>();
    settingsButton->target_graphic = engine::Handle<engine::Graphic>(settings);
    settingsButton->on_click.add([self] {
      if (self) self->PressSettings();
    });

    auto* view = engine::RectTransform::create("Scroll", window.transform());
    view->set_size(kViewport);
    view->set_anchored_position({0, -85});
    auto* inset = view->game_object()->add_component<engine::ui::Image>();
    inset->sprite = ArtList::GetSprite("ui/popup/panel-inner");
    inset->type = engine::ui::Image::Type::Sliced;
    auto* scroll = view->game_object()->add_component<engine::ScrollRect>();
    scroll->horizontal = false;
    // Clamped stops the scroll at the first and last rows.
    scroll->movement_type = engine::ScrollRect::MovementType::Clamped;
    auto* content = engine::RectTransform::create("Content", view->transform());
    // Anchored across the top edge with its pivot there, the content grows downwards as FillTree
    // sets its height, and the view starts at the first region.
    content->set_anchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_anchored_position({0, 0});
    scroll->content = engine::Handle<engine::RectTransform>(content);
    popup.scrollRect = engine::Handle<engine::ScrollRect>(scroll);
    popup.content = engine::Handle<engine::RectTransform>(content);
    FillTree(popup, *content);

    // The collected diamonds fly above the tree.
    auto* flight = engine::RectTransform::create("RewardCanvas", window.transform());
    // Covers the whole window, so a diamond can fly beyond the scroll view.
    flight->stretch();
    auto* canvas = flight->game_object()->add_component<engine::Canvas>();
    canvas->override_sorting = true;
    canvas->set_sorting_order(120);
    popup.rewardCanvas = engine::Handle<engine::Canvas>(canvas);

    // The event world's own collection.
    auto* eventWiki = PopupTemplates::AddPicture(window, "EventWiki", {-330, 830}, {100, 100}, "ui/icons/encyclopedia");
    eventWiki->raycast_target = true;
    auto* eventButton = eventWiki->game_object()->add_component<engine::Button>();
    eventButton->target_graphic = engine::Handle<engine::Graphic>(eventWiki);
    auto* opening = eventWiki->game_object()->add_component<GameEventWikiOpeningButton>();
    // As with the settings button, the handler goes through a handle and does nothing once the
    // component is gone.
    engine::Handle<GameEventWikiOpeningButton> press(opening);
    eventButton->on_click.add([press] {
      if (press) press->PressOnButton();
    });
  }
}
