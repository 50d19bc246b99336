/*
 * Builds the main scene's interface in code by creating game objects, adding components and wiring
 * handles and click callbacks between them. The GUI controller comes first because both later
 * steps write into it: the main window canvas, then the top bar canvas, which also fills in rects
 * and glows of the main window and so needs it to exist. Click callbacks hold a handle to their
 * target and test it, so a click after the target is gone does nothing. Parts of a counter are
 * found again by child name, which makes those names part of the wiring.
 */
#include "screens/MainGuiLayout.h"

#include <functional>
#include <string>

#include "board/BackGroundChangerScript.h"
#include "board/CoinFromBundle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "kit/art/ArtList.h"
#include "kit/effects/DiamondPanelGlare.h"
#include "kit/effects/DiamondShineScript.h"
#include "kit/effects/ScalingProgressBar.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/LocalizeText.h"
#include "kit/screen/UIHeightCorrector.h"
#include "kit/widgets/AnimateButton.h"
#include "kit/widgets/MyStandaloneInputModule.h"
#include "kit/widgets/PhysicsPreferredUIButton.h"
#include "kit/widgets/TabButtonSpript.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "screens/hud/LevelProgressTooltip.h"
#include "screens/hud/MergeProgressBar.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/hud/MoneyInformationPanel.h"
#include "screens/hud/TopPanelInfo.h"
#include "screens/menu/MainMenuButtonsController.h"
#include "screens/region/RegionButton.h"
#include "screens/region/RegionButtonsController.h"

namespace {

using engine::Vector2;

constexpr Vector2 kReference{1080, 1920};
// The offer tab's nested canvas takes this order plus one, so the two move together if this
// changes.
constexpr int kMainCanvasOrder = 0;

// Both anchors are the same point, so the size is fixed and the position is the offset from that
// point of the parent to the rect's pivot. With anchor {1, 1} and position {-15, -15} the pivot
// lands 15 units left of and 15 below the parent's top right corner.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pivot,
                            Vector2 position, Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors(anchor, anchor);
  rect->set_pivot(pivot);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

// The kit's white label with its first text.
engine::Text* TextLine(engine::RectTransform& rect, const std::string& text, float size,
                       engine::TextAlign align = engine::TextAlign::Center) {
  engine::Text* label = PlainWidgets::Label(rect, size, engine::Color::white());
  label->text = text;
  label->alignment = align;
  return label;
}

// Adds the canvas and its scaler but no raycaster. The callers add that themselves, because they
// also store a handle to it.
engine::Canvas* MakeCanvas(engine::RectTransform& root, engine::Canvas::RenderMode mode, int order) {
  auto* canvas = root.game_object()->add_component<engine::Canvas>();
  canvas->set_render_mode(mode);
  canvas->set_sorting_order(order);
  auto* scaler = root.game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = kReference;
  return canvas;
}

// A transparent panel over its canvas that takes every touch while shown.
engine::GameObject* BlockPanel(engine::Transform* parent) {
  auto* rect = PlainWidgets::Stretched("BlockPanel", parent);
  rect->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  // Starts switched off, so it blocks nothing until its holder activates it.
  rect->game_object()->set_active(false);
  return rect->game_object();
}

// The graphic may sit on a child of the rect: TopButton passes the image of its inner icon, and a
// touch there still reaches the button on the parent.
engine::Button* MakeButton(engine::RectTransform& rect, engine::ui::Image* graphic) {
  auto* button = rect.game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(graphic);
  return button;
}

// Fills the controller with its sprites, buttons, arrow and lock, and ties each button's click to
// the window. The window component must already exist, since the callbacks take a handle to it
// here.
RegionButtonsController* BuildRegionRow(engine::Transform* parent, MainGameWindow& window) {
  // Low enough that a creature standing at the board's bottom edge keeps its feet clear of the buttons.
  auto* row = Rect("RegionButtons", parent, {0.5f, 0}, {0.5f, 0}, {0, 250}, {900, 190});
  auto* controller = row->game_object()->add_component<RegionButtonsController>();
  controller->buttonsContainer =
      engine::Handle<engine::CanvasGroup>(row->game_object()->add_component<engine::CanvasGroup>());
  controller->enabledButtonSprite = ArtList::GetSprite("ui/region/button-selected");
  controller->disabledButtonSprite = ArtList::GetSprite("ui/region/button");
  controller->newAgeButtonSprite = ArtList::GetSprite("ui/region/button-new");
  const float step = RegionButtonsController::ButtonSpacing;
  for (int i = 0; i < RegionButtonsController::NumberOfButtons; ++i) {
    // Region 2 stands in the middle of the row: i = 0 gives -2 * step, i = 2 gives 0 and i = 4
    // would give 2 * step. The row is therefore centred for five buttons, and another count needs
    // another offset than 2.
    auto* rect = Rect("Region" + std::to_string(i), row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * step, 10},
                      {150, 150});
    auto* frame = PlainWidgets::Picture(*rect, "ui/region/button", true, PlainWidgets::Fit::Stretch);
    auto* regionButton = rect->game_object()->add_component<RegionButton>();
    regionButton->idRegion = i;
    regionButton->frame = engine::Handle<engine::ui::Image>(frame);
    // The glow of a region never shown lights the frame from behind the icon.
    auto* glow = Rect("Glow", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 190});
    auto* glowImage = PlainWidgets::Picture(*glow, "ui/buttons/menu-glow", true, PlainWidgets::Fit::Stretch);
    // The glow is 190 wide against the frame's 150, so it sticks out 20 units on each side. Taking
    // touches would widen the button by that much while the glow is lit.
    glowImage->raycast_target = false;
    glowImage->color.a = 0.55f;
    glow->game_object()->set_active(false);
    auto* icon = Rect("Age", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    PlainWidgets::Picture(*icon, ("ui/region/age-" + std::to_string(i)).c_str(), false, PlainWidgets::Fit::Stretch);
    regionButton->glow = glow->game_object()->handle();
    // The attention mark and the store-box badge below share the same corner, offset and size.
    // Both start hidden, and the badge, created later, would cover the mark if both were shown.
    auto* attention = Rect("Attention", rect->transform(), {1, 1}, {0.5f, 0.5f}, {-15, -15}, {56, 56});
    PlainWidgets::Picture(*attention, "ui/icons/exclamation", false, PlainWidgets::Fit::Stretch);
    attention->game_object()->set_active(false);
    regionButton->attention = attention->game_object()->handle();
    auto* badge = Rect("StoreBoxes", rect->transform(), {1, 1}, {0.5f, 0.5f}, {-15, -15}, {56, 56});
    PlainWidgets::Picture(*badge, "ui/badges/count", false, PlainWidgets::Fit::Stretch);
    auto* count = PlainWidgets::Stretched("Count", badge->transform());
    regionButton->storeBoxText = engine::Handle<engine::Text>(TextLine(*count, "", 32));
    badge->game_object()->set_active(false);
    regionButton->storeBoxBadge = badge->game_object()->handle();
    regionButton->button = engine::Handle<engine::Button>(MakeButton(*rect, frame));
    engine::Handle<MainGameWindow> target(&window);
    // The loop index is captured by value, so every button keeps its own region id after the loop
    // has moved on.
    regionButton->button->on_click.add([target, i] {
      if (target) target->TryChangeRegion(i);
    });
    // Buttons are added in region order, so a button's index in this list equals its idRegion.
    controller->regionButtons.push_back(engine::Handle<RegionButton>(regionButton));
  }
  // The buttons are centred at 10 and 150 high, so they end at -65. This strip, 14 high at -88,
  // covers -95 to -81 and so sits below them, ending right at the lower edge of the 190-high row.
  auto* arrow = Rect("Arrow", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -88}, {150, 14});
  arrow->game_object()->add_component<engine::ui::Image>()->color = {1, 0.85f, 0.3f, 1};
  arrow->game_object()->get_component<engine::ui::Image>()->raycast_target = false;
  controller->arrow = engine::Handle<engine::RectTransform>(arrow);
  // One lock picture for the whole row, with the size and height of a region button. It starts
  // hidden in the middle slot and is created after the buttons, so it draws over them.
  auto* lock = Rect("LockButton", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {150, 150});
  PlainWidgets::Picture(*lock, "ui/region/button-locked", true, PlainWidgets::Fit::Stretch);
  lock->game_object()->set_active(false);
  controller->lockButton = lock->game_object()->handle();
  return controller;
}

// The tab is returned for the caller to store, while its canvas is written to the window here,
// since the caller never sees it.
TabButtonSpript* BuildOfferTab(engine::Transform* parent, MainGameWindow& window) {
  auto* rect = Rect("OfferTab", parent, {1, 0.5f}, {1, 0.5f}, {0, 260}, {200, 160});
  auto* canvas = rect->game_object()->add_component<engine::Canvas>();
  // Without the override a nested canvas keeps its parent's order, and the tab would not rise
  // above the rest of the main canvas.
  canvas->override_sorting = true;
  canvas->set_sorting_order(kMainCanvasOrder + 1);
  // Graphics under a nested canvas belong to that canvas, so the main canvas's raycaster does not
  // find them and the tab needs its own.
  rect->game_object()->add_component<engine::GraphicRaycaster>();
  window.offerPurchaseTabCanvas = engine::Handle<engine::Canvas>(canvas);
  auto* image = PlainWidgets::Picture(*rect, "ui/hud/tab", true, PlainWidgets::Fit::Stretch);
  // It reaches over the board's edge: a creature or capsule under it takes the tap.
  auto* button = rect->game_object()->add_component<PhysicsPreferredUIButton>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  // Right of the tab's star.
  auto* label = Rect("Label", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {84, 70});
  engine::Text* word = TextLine(*label, "", 30);
  // "Offer!" and "Акция!" shrink a little rather than run past the tab.
  word->min_font_size = 20;
  // The label starts empty and this id is a localization key, not text to show.
  word->game_object()->add_component<LocalizeText>()->Id = "offerTab";
  auto* tab = rect->game_object()->add_component<TabButtonSpript>();
  tab->showedXPosition = -10;
  // The tab is 200 wide with its pivot on the right edge. At x = 230 its left edge is 30 units
  // beyond the screen's right side, so it is wholly out of view; a wider tab needs a larger value
  // here.
  tab->hiddenXPosition = 230;
  tab->animationTime = 0.4f;
  // The right edge is its anchor: shown, it stands just inside the screen.
  rect->set_pivot({1, 0.5f});
  return tab;
}

// Fills the controller's main canvas handles. The window handle has to be set before this returns,
// because the top bar is built from it next.
void BuildMainWindow(GuiController& gui) {
  auto* root = engine::RectTransform::create("MainCanvas");
  auto* canvas = MakeCanvas(*root, engine::Canvas::RenderMode::ScreenOverlay, kMainCanvasOrder);
  auto* raycaster = root->game_object()->add_component<engine::GraphicRaycaster>();
  // Added before the region row and the offer tab, which both take the window by reference.
  auto* window = root->game_object()->add_component<MainGameWindow>();
  window->regionButtonsController = engine::Handle<RegionButtonsController>(BuildRegionRow(root->transform(), *window));
  window->offerPurchaseTab = engine::Handle<TabButtonSpript>(BuildOfferTab(root->transform(), *window));
  window->eggProgress = engine::Handle<engine::RectTransform>(
      Rect("EggIndicator", root->transform(), {1, 0}, {0.5f, 0.5f}, {-130, 520}, {160, 160}));
  // An empty rect used for its position. The real merge bar lives on the top bar's canvas at about
  // the same height (270 units below the top, against 260 here), so moving one calls for moving
  // the other.
  window->mergeProgressTarget = engine::Handle<engine::RectTransform>(
      Rect("MergeProgressTarget", root->transform(), {0.5f, 1}, {0.5f, 0.5f}, {0, -260}, {10, 10}));
  gui.mainGameWindow = engine::Handle<MainGameWindow>(window);
  gui.mainCanvas = engine::Handle<engine::Canvas>(canvas);
  // MakeCanvas returns just the canvas, so the scaler it added is looked up again.
  gui.mainCanvasScaler =
      engine::Handle<engine::CanvasScaler>(root->game_object()->get_component<engine::CanvasScaler>());
  gui.mainGraphicRaycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);
  auto* menu = root->game_object()->add_component<MainMenuButtonsController>();
  menu->parentForMainMenuButtons = engine::Handle<engine::Transform>(root->transform());
  gui.mainMenuButtonsController = engine::Handle<MainMenuButtonsController>(menu);
  // Created after the region row, so as a later sibling it lies over the buttons and catches their
  // touches.
  gui.blockPanelOfMainCanvas = BlockPanel(root->transform())->handle();
  // The panel that blocks the window under a popup covers the usable screen.
  auto* corrector = root->game_object()->add_component<UIHeightCorrector>();
  // Reads the handle stored just above, so the panel has to be built first.
  corrector->panels.emplace_back(gui.blockPanelOfMainCanvas->get_component<engine::RectTransform>());
}

// Returns the value text alone. Callers reach the other parts through the text's parent and the
// names "Glow", "Background" and "Icon", so renaming a child here means changing those lookups
// too. Children are created from back to front: glow, background, icon, number.
engine::Text* Counter(engine::Transform* parent, const std::string& name, const char* icon, Vector2 anchor,
                      Vector2 position, float width) {
  auto* rect = Rect(name, parent, anchor, {0.5f, 0.5f}, position, {width, 84});
  // Reward animations light it up; hidden until then.
  auto* glow = Rect("Glow", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width + 60, 150});
  auto* glowImage = PlainWidgets::Picture(*glow, "ui/buttons/menu-glow", true, PlainWidgets::Fit::Stretch);
  glowImage->raycast_target = false;
  // Hidden through alpha while the object stays active, so raising the alpha is enough to light
  // it.
  glowImage->color.a = 0;
  auto* background = PlainWidgets::Stretched("Background", rect->transform());
  PlainWidgets::Picture(*background, "ui/hud/counter", false, PlainWidgets::Fit::Sliced);
  auto* symbol = Rect("Icon", rect->transform(), {0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 100});
  PlainWidgets::Picture(*symbol, icon, false, PlainWidgets::Fit::Stretch);
  // Leaves room for the icon, which reaches 60 units in from the left edge. At width 380 the
  // number's rect is 270 wide and centred at 30, so it spans -105 to 165 inside a counter of -190
  // to 190: 25 units clear of the icon and 25 clear of the right edge.
  auto* value = Rect("Value", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {width - 110, 80});
  return TextLine(*value, "0", 48);
}

// A button of the top bar: the picture takes the touch and squashes, the button around it answers the click.
engine::RectTransform* TopButton(engine::RectTransform& bar, const char* name, const char* icon, Vector2 position,
                                 std::function<void()> onClick) {
  auto* rect = Rect(name, bar.transform(), {1, 1}, {0.5f, 0.5f}, position, {130, 130});
  auto* body = PlainWidgets::Stretched("Icon", rect->transform());
  auto* image = PlainWidgets::Picture(*body, icon, true, PlainWidgets::Fit::Stretch);
  // Sits on the inner picture rather than on the outer rect, so other children of the button, such
  // as the store's badge, are not part of what it animates.
  body->game_object()->add_component<AnimateButton>();
  MakeButton(*rect, image)->on_click.add(std::move(onClick));
  return rect;
}

// The counter of that value text answers a tap: its background takes the touch.
void CounterButton(engine::Text& value, std::function<void()> onClick) {
  engine::Transform* counter = value.transform()->parent();
  // Works only on a text made by Counter: the parent must be the counter's root and hold a child
  // of this name, as the result is used without a check.
  auto* background = counter->find("Background")->game_object()->get_component<engine::ui::Image>();
  background->raycast_target = true;
  MakeButton(*counter->game_object()->get_component<engine::RectTransform>(), background)
      ->on_click.add(std::move(onClick));
}

// The red dot of the store button.
UINotification* StoreBadge(engine::RectTransform& store) {
  // Attached to the button's outer rect and not to its picture, so it stays still while the
  // picture squashes.
  auto* rect = Rect("Notification", store.transform(), {1, 1}, {0.5f, 0.5f}, {-18, -18}, {52, 52});
  auto* badge = rect->game_object()->add_component<UINotification>();
  auto* high = PlainWidgets::Stretched("High", rect->transform());
  PlainWidgets::Picture(*high, "ui/badges/dot", false, PlainWidgets::Fit::Stretch);
  // Only the dot is switched off. The notification component is on the parent, which stays active
  // and can show the dot later.
  high->game_object()->set_active(false);
  badge->hightPriorityNotification = high->game_object()->handle();
  return badge;
}

// The highlight that sweeps over the diamond counter, clipped to it, with a shine at the end of each sweep.
DiamondPanelGlare* BuildDiamondGlare(engine::Transform& counter) {
  // The clip is stretched over the counter and added after its other children, so the highlight
  // passes over the icon and the number and is cut at the counter's edges.
  auto* clip = PlainWidgets::Stretched("GlareClip", &counter);
  clip->game_object()->add_component<engine::RectMask>();
  auto* glare = Rect("Glare", clip->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-260, 0}, {60, 110});
  auto* image = glare->game_object()->add_component<engine::ui::Image>();
  image->color = {1, 1, 1, 0.35f};
  // The strip passes over the background that takes the counter's taps, so it must not catch them
  // itself.
  image->raycast_target = false;
  glare->transform()->set_local_euler_angles({0, 0, -20});
  // A child of the counter and not of the clip: it is centred 30 above the middle and 70 high, so
  // it reaches 65 where the counter ends at 42, and the mask would cut its top off.
  auto* shine = Rect("Shine", &counter, {0, 0.5f}, {0.5f, 0.5f}, {40, 30}, {70, 70});
  PlainWidgets::Picture(*shine, "ui/icons/plus", false, PlainWidgets::Fit::Stretch);
  auto* shineScript = shine->game_object()->add_component<DiamondShineScript>();
  shineScript->myTransform = engine::Handle<engine::Transform>(shine->transform());
  shineScript->endRotate = {0, 0, 180};
  shineScript->startRotate = {0, 0, 90};
  auto* sweep = glare->game_object()->add_component<DiamondPanelGlare>();
  // Both ends lie outside the clip. The diamond counter is 300 wide, so its edge is at -150, while
  // the tilted strip reaches about 47 units either side of its centre and at -260 ends near -213.
  // A wider counter needs wider end points, or the strip will appear and vanish in plain sight.
  sweep->fromPosition = {-260, 0};
  sweep->toPosition = {260, 0};
  sweep->timeMove = 0.8f;
  sweep->timePause = 4;
  sweep->diamondShine = engine::Handle<DiamondShineScript>(shineScript);
  return sweep;
}

// The level tooltip under the merge bar: a dark bubble with the planet's level data, or the note of a waiting level.
LevelProgressTooltip* BuildLevelTooltip(engine::RectTransform& bar) {
  // The pivot is at the top, so the bubble hangs down from 50 units below the bar's centre. The
  // bar is 80 high, which leaves a gap of 10 between them.
  auto* tip = Rect("Tooltip", bar.transform(), {0.5f, 0.5f}, {0.5f, 1}, {0, -50}, {660, 250});
  auto* bubble = PlainWidgets::Picture(*tip, "ui/popup/tooltip", true, PlainWidgets::Fit::Sliced);
  bubble->color = {0.2f, 0.18f, 0.32f, 0.96f};
  // Touches on the bubble go through to whatever lies under it.
  bubble->raycast_target = false;
  auto* tooltip = tip->game_object()->add_component<LevelProgressTooltip>();
  auto* data = PlainWidgets::Stretched("Data", tip->transform());
  // Makes one text row at a given depth below the top. The calls step by 55 for rows 50 high, so
  // the last one, at -205, ends at -230 within the 250-high bubble.
  const auto line = [&](const char* name, float y, float size, engine::TextAlign align) {
    auto* rect = Rect(name, data->transform(), {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {600, 50});
    return engine::Handle<engine::Text>(TextLine(*rect, "", size, align));
  };
  tooltip->nameAndLevelPlanetText = line("NameAndLevel", -40, 38, engine::TextAlign::Left);
  tooltip->incomePlanetText = line("Income", -95, 34, engine::TextAlign::Left);
  tooltip->mergesNextLevelText = line("MergesNextLevel", -150, 34, engine::TextAlign::Left);
  tooltip->progressText = line("Progress", -205, 36, engine::TextAlign::Left);
  auto* sale = Rect("Sale", data->transform(), {1, 0}, {0.5f, 0.5f}, {-70, 70}, {110, 110});
  PlainWidgets::Picture(*sale, "ui/badges/star", false, PlainWidgets::Fit::Stretch);
  auto* salePercent = PlainWidgets::Stretched("Percent", sale->transform());
  tooltip->salePercentText = engine::Handle<engine::Text>(TextLine(*salePercent, "", 28));
  tooltip->salePercentText->color = {0.35f, 0.2f, 0.05f, 1};
  // The percent text is a child of the star, so this hides both, and the tooltip needs one handle
  // to show them.
  sale->game_object()->set_active(false);
  tooltip->saleGameObject = sale->game_object()->handle();
  tooltip->dataContainer = data->game_object()->handle();
  auto* newLevel = PlainWidgets::Stretched("NewLevel", tip->transform());
  TextLine(*newLevel, "", 38)->game_object()->add_component<LocalizeText>()->Id = "mergeBarNewLevel";
  // The data block starts shown and this note hidden, so the two do not overlap when the tooltip
  // first opens.
  newLevel->game_object()->set_active(false);
  tooltip->newLevelContainer = newLevel->game_object()->handle();
  tip->game_object()->set_active(false);
  return tooltip;
}

// The merge bar under the counters: the level badge, the fill and its glow, and the tooltip below it.
void BuildMergeBar(GuiController& gui, engine::RectTransform& bar) {
  // Right of the board's capsule indicator.
  auto* rect = Rect("MergeBar", bar.transform(), {0.5f, 1}, {0.5f, 0.5f}, {90, -270}, {700, 80});
  auto* glow = Rect("Glow", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {680, 110});
  auto* glowImage = PlainWidgets::Picture(*glow, "ui/bars/fill-gold", true, PlainWidgets::Fit::Sliced);
  glowImage->color = {1, 0.95f, 0.5f, 0.45f};
  glowImage->raycast_target = false;
  glow->game_object()->set_active(false);
  // The click area of the merge bar, and also the full-length reference handed to the progress bar
  // below.
  auto* frame = Rect("Frame", rect->transform(), {0.5f, 0.5f}, {0, 0.5f}, {-280, 0}, {600, 56});
  auto* frameImage = PlainWidgets::Picture(*frame, "ui/bars/frame", true, PlainWidgets::Fit::Sliced);
  // Has the frame's place, size and left-side pivot, so a change of its width moves the right end
  // while the left end stays put.
  auto* fill = Rect("Fill", rect->transform(), {0.5f, 0.5f}, {0, 0.5f}, {-280, 0}, {600, 56});
  PlainWidgets::Picture(*fill, "ui/bars/fill-gold", false, PlainWidgets::Fit::Sliced);
  auto* fillBar = rect->game_object()->add_component<ScalingProgressBar>();
  fillBar->fullFillExample = engine::Handle<engine::RectTransform>(frame);
  fillBar->fillImage = engine::Handle<engine::ui::Image>(fill->game_object()->get_component<engine::ui::Image>());
  // Called once both handles above are set, so that it has them to work with.
  fillBar->Init();
  // The badge spans -355 to -245 while the bar starts at -280, so it covers the first 35 of the
  // bar's 600 units and a very small fill is hidden behind it.
  auto* badge = Rect("LevelBadge", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {110, 110});
  auto* badgeImage = PlainWidgets::Picture(*badge, "ui/bars/level-badge", true, PlainWidgets::Fit::Stretch);
  // The button is on the frame, which is not a parent of the badge. A badge that took touches
  // would swallow taps on the bar's left end.
  badgeImage->raycast_target = false;
  auto* level = PlainWidgets::Stretched("Level", badge->transform());
  auto* levelText = TextLine(*level, "1", 50);

  auto* tooltip = BuildLevelTooltip(*rect);

  auto* mergeBar = rect->game_object()->add_component<MergeProgressBar>();
  mergeBar->scalingProgressBar = engine::Handle<ScalingProgressBar>(fillBar);
  mergeBar->levelBadgeImage = engine::Handle<engine::ui::Image>(badgeImage);
  mergeBar->levelBadgeText = engine::Handle<engine::Text>(levelText);
  mergeBar->levelBadgeSprites = {ArtList::GetSprite("ui/bars/level-badge"), ArtList::GetSprite("ui/badges/star")};
  mergeBar->progressGlow = glow->game_object()->handle();
  mergeBar->tooltip = engine::Handle<LevelProgressTooltip>(tooltip);
  mergeBar->backGroundRectOfTopPanel = engine::Handle<engine::RectTransform>(&bar);
  // The height without the merge bar must match the 230 that BuildTopBar gives the panel. The
  // merge bar covers 230 to 310 units below the panel's top, so it starts right under the short
  // panel and fits inside the tall one of 330.
  mergeBar->heightBackGroundWithoutMergeScale = 230;
  mergeBar->heightBackGroundWithMergeScale = 330;
  engine::Handle<MergeProgressBar> target(mergeBar);
  MakeButton(*frame, frameImage)->on_click.add([target] {
    if (target) target->CheckStatus();
  });
  // Hidden last, after its components have been added and wired. The tooltip is a child, so it
  // cannot show while the bar is off.
  rect->game_object()->set_active(false);

  // Put on the GUI controller's object and not on the bar, which starts inactive, so it can work
  // while the bar is hidden and still reach it through the handle.
  auto* scale = gui.game_object()->add_component<MergeScaleController>();
  scale->mergeProgress = engine::Handle<MergeProgressBar>(mergeBar);
}

// Builds the bar on a canvas of its own, so its sorting order can differ from the main window's.
// The merge bar goes in as a child of the bar, because it changes the bar's height.
void BuildTopBar(GuiController& gui, MainGameWindow& window) {
  auto* root = engine::RectTransform::create("TopBarCanvas");
  auto* canvas = MakeCanvas(*root, engine::Canvas::RenderMode::ScreenOverlay, TopPanelInfo::NormalSortingOrder);
  auto* raycaster = root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* top = root->game_object()->add_component<TopPanelInfo>();
  top->canvas = engine::Handle<engine::Canvas>(canvas);
  top->raycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);

  auto* bar = engine::RectTransform::create("TopBar", root->transform());
  bar->set_anchors({0, 1}, {1, 1});
  bar->set_pivot({0.5f, 1});
  // The anchors span the parent's width, so 0 here means exactly as wide as the screen, and 230 is
  // the plain height because both anchors share the top edge.
  bar->set_size_delta({0, 230});
  bar->set_anchored_position({0, 0});
  PlainWidgets::Picture(*bar, "ui/hud/top-bar", false, PlainWidgets::Fit::Sliced);

  // Coins and income are stacked in one column: at -70 and -165 with a height of 84 they cover 28
  // to 112 and 123 to 207 units from the top, inside the 230-high bar.
  top->coinsText =
      engine::Handle<engine::Text>(Counter(bar->transform(), "Coins", "ui/currency/coin", {0, 1}, {230, -70}, 380));
  top->incomeText =
      engine::Handle<engine::Text>(Counter(bar->transform(), "Income", "ui/icons/income", {0, 1}, {230, -165}, 380));
  top->diamondsText = engine::Handle<engine::Text>(
      Counter(bar->transform(), "Diamonds", "ui/currency/diamond", {0.5f, 1}, {120, -70}, 300));
  // The balance's coin is the open planet's.
  CoinFromBundle::AddTo(
      *top->coinsText->transform()->parent()->find("Icon")->game_object()->get_component<engine::ui::Image>());
  // These are the rects of the numbers, not of the whole counters, so the positions the window
  // reports are 30 units right of each counter's centre.
  window.coinsTextTransform =
      engine::Handle<engine::RectTransform>(top->coinsText->game_object()->get_component<engine::RectTransform>());
  window.diamondTextTransform =
      engine::Handle<engine::RectTransform>(top->diamondsText->game_object()->get_component<engine::RectTransform>());

  window.coinsGlowBackground = engine::Handle<engine::ui::Image>(
      top->coinsText->transform()->parent()->find("Glow")->game_object()->get_component<engine::ui::Image>());
  window.diamondsGlowBackground = engine::Handle<engine::ui::Image>(
      top->diamondsText->transform()->parent()->find("Glow")->game_object()->get_component<engine::ui::Image>());
  gui.diamondGlareAnimation =
      engine::Handle<DiamondPanelGlare>(BuildDiamondGlare(*top->diamondsText->transform()->parent()));

  auto* panel = bar->game_object()->add_component<MoneyInformationPanel>();
  // The panel holds the same three labels as TopPanelInfo, so text set through one component is
  // replaced by text set through the other.
  panel->nowCoinsInfoText = top->coinsText;
  panel->coinsPerSecondInfoText = top->incomeText;
  panel->diamondsInfoText = top->diamondsText;

  engine::Handle<TopPanelInfo> self(top);
  // A tap on a counter opens the store at the coins or at the diamonds.
  CounterButton(*top->coinsText, [self] {
    if (self) self->OpenCoinsPopup();
  });
  CounterButton(*top->diamondsText, [self] {
    if (self) self->OpenStoreDiamond();
  });
  auto* store = TopButton(*bar, "Store", "ui/icons/store", {-230, -90}, [self] {
    if (self) self->OpenStoreDiamond();
  });
  // The badge hangs on the store button, but its handle is kept by the money panel.
  panel->notification = engine::Handle<UINotification>(StoreBadge(*store));
  TopButton(*bar, "Settings", "ui/icons/settings", {-85, -90}, [self] {
    if (self) self->OpenSettingsPopup();
  });
  BuildMergeBar(gui, *bar);
  // The bar's lower edge, which moves with the merge bar: a money-box notice rises to just under it, clear of the
  // counters, and is dimmed with the board when a popup opens while the bar stands in front.
  auto* place = engine::RectTransform::create("MoneyBoxInfoPlace", bar->transform());
  // A zero-height strip on the bar's bottom line. When the bar grows from 230 to 330 the strip
  // goes down by 100 units with no code moving it.
  place->set_anchors({0, 0}, {1, 0});
  place->set_pivot({0.5f, 1});
  place->set_size_delta({0, 0});
  auto* placeCanvas = place->game_object()->add_component<engine::Canvas>();
  // With its own order the strip stays at the normal level even if the top bar's canvas is given a
  // higher one.
  placeCanvas->override_sorting = true;
  placeCanvas->set_sorting_order(TopPanelInfo::NormalSortingOrder);
  top->moneyBoxInfoPlace = engine::Handle<engine::RectTransform>(place);
  gui.topPanel = engine::Handle<TopPanelInfo>(top);
  // Over the bar alone: a blocked top bar leaves the menu and the board below it usable.
  gui.blockPanelOfTopbarCanvas = BlockPanel(bar->transform())->handle();
}

}  // namespace

// Returns the controller with both canvases built and their handles stored in it.
GuiController* MainGuiLayout::Build() {
  auto* object = engine::GameObject::create("GuiController");
  auto* gui = object->add_component<GuiController>();
  object->add_component<MyStandaloneInputModule>();
  gui->backGroundChangerScript =
      engine::Handle<BackGroundChangerScript>(object->add_component<BackGroundChangerScript>());
  BuildMainWindow(*gui);
  // Dereferences the window handle that BuildMainWindow has just set, so these two calls cannot be
  // swapped.
  BuildTopBar(*gui, *gui->mainGameWindow);
  return gui;
}
