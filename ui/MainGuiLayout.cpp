/*
 * Builds the main scene's interface in code: a controller object, the main canvas with its region
 * row and offer tab, and a separate canvas for the top bar. Small helpers make rects, pictures,
 * labels and buttons, and the builders above them store handles to the results in GuiController,
 * MainGameWindow and TopPanelInfo. Those handles are how the components reach their widgets later.
 * The main window has to be built before the top bar, which writes its counters' transforms into
 * that window.
 */
#include "ui/MainGuiLayout.h"

#include <string>

#include "board/BackGroundChangerScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GuiController.h"
#include "ui/MainGameWindow.h"
#include "ui/art/ArtList.h"
#include "ui/hud/TabButtonSpript.h"
#include "ui/hud/TopPanelInfo.h"
#include "ui/localization/LocalizeText.h"
#include "ui/region/RegionButton.h"
#include "ui/region/RegionButtonsController.h"

namespace {

using engine::Vector2;

// Every position and size in this layout is in units of this portrait reference, which each canvas
// scaler receives. The 900-wide region row, for example, leaves 90 free on either side of a
// 1080-wide screen.
constexpr Vector2 kReference{1080, 1920};
constexpr int kMainCanvasOrder = 0;

// Both anchor corners get the same point, so the size is absolute and does not follow the parent.
// The position is the pivot's offset from that point: anchor {1, 1} with position {-15, -15} puts
// the pivot 15 left of and below the parent's top right corner.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pivot,
                            Vector2 position, Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors(anchor, anchor);
  rect->set_pivot(pivot);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->stretch();
  return rect;
}

// Leaves raycast_target as the component sets it. Callers switch it off for decoration and keep it
// on for a picture that serves as a button's graphic.
engine::ui::Image* Picture(engine::RectTransform& rect, const char* sprite, bool sliced = false) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(sprite);
  if (sliced) image->type = engine::ui::Image::Type::Sliced;
  return image;
}

// Labels take no touches, so one lying over a button does not steal its tap, and they stay on one
// line however long the text grows.
engine::Text* Label(engine::RectTransform& rect, const std::string& text, float size,
                    engine::TextAlign align = engine::TextAlign::Center) {
  auto* label = rect.game_object()->add_component<engine::Text>();
  label->text = text;
  label->font_size = size;
  label->color = engine::Color::white();
  label->alignment = align;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  label->raycast_target = false;
  label->wrap = false;
  return label;
}

// Adds no raycaster: callers add their own, because they keep a handle to it.
// TopPanelInfo::SetAsMain, for one, switches the top bar's raycaster on and off.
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
  auto* rect = Stretched("BlockPanel", parent);
  rect->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  rect->game_object()->set_active(false);
  return rect->game_object();
}

engine::Button* MakeButton(engine::RectTransform& rect, engine::ui::Image* graphic) {
  auto* button = rect.game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(graphic);
  return button;
}

// Builds the row of region buttons and gives its controller handles to the parts. A button's
// number serves as its region id, its place in regionButtons, its picture's suffix and the
// argument of its click, so these four must change together.
RegionButtonsController* BuildRegionRow(engine::Transform* parent, MainGameWindow& window) {
  auto* row = Rect("RegionButtons", parent, {0.5f, 0}, {0.5f, 0}, {0, 300}, {900, 190});
  auto* controller = row->game_object()->add_component<RegionButtonsController>();
  controller->buttonsContainer =
      engine::Handle<engine::CanvasGroup>(row->game_object()->add_component<engine::CanvasGroup>());
  const float step = RegionButtonsController::ButtonSpacing;
  for (int i = 0; i < RegionButtonsController::NumberOfButtons; ++i) {
    // Region 2 stands in the middle of the row: region 0 is two steps to its left, region 3 one
    // step to its right.
    auto* rect = Rect("Region" + std::to_string(i), row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * step, 10},
                      {150, 150});
    auto* frame = Picture(*rect, "ui/region/button");
    auto* regionButton = rect->game_object()->add_component<RegionButton>();
    regionButton->idRegion = i;
    regionButton->frame = engine::Handle<engine::ui::Image>(frame);
    auto* icon = Rect("Age", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    // The icon and the marks drawn over the frame ignore touches, which leaves the frame, the
    // button's target graphic, to receive them.
    Picture(*icon, ("ui/region/age-" + std::to_string(i)).c_str())->raycast_target = false;
    auto* glow = Rect("Glow", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 190});
    Picture(*glow, "ui/buttons/menu-glow")->raycast_target = false;
    glow->game_object()->set_active(false);
    regionButton->glow = glow->game_object()->handle();
    auto* attention = Rect("Attention", rect->transform(), {1, 1}, {0.5f, 0.5f}, {-15, -15}, {56, 56});
    Picture(*attention, "ui/icons/exclamation")->raycast_target = false;
    attention->game_object()->set_active(false);
    regionButton->attention = attention->game_object()->handle();
    // This badge takes the same corner and size as the attention mark. Both start hidden, and
    // RegionButton gets a handle to each.
    auto* badge = Rect("StoreBoxes", rect->transform(), {1, 1}, {0.5f, 0.5f}, {-15, -15}, {56, 56});
    Picture(*badge, "ui/badges/count")->raycast_target = false;
    auto* count = Stretched("Count", badge->transform());
    regionButton->storeBoxText = engine::Handle<engine::Text>(Label(*count, "", 32));
    badge->game_object()->set_active(false);
    regionButton->storeBoxBadge = badge->game_object()->handle();
    regionButton->button = engine::Handle<engine::Button>(MakeButton(*rect, frame));
    // The click holds a handle and not the reference, so a tap after the window is gone does
    // nothing. The region number is captured by value, since the loop variable changes.
    engine::Handle<MainGameWindow> target(&window);
    regionButton->button->on_click.add([target, i] {
      if (target) target->TryChangeRegion(i);
    });
    controller->regionButtons.push_back(engine::Handle<RegionButton>(regionButton));
  }
  auto* arrow = Rect("Arrow", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -88}, {150, 14});
  arrow->game_object()->add_component<engine::ui::Image>()->color = {1, 0.85f, 0.3f, 1};
  arrow->game_object()->get_component<engine::ui::Image>()->raycast_target = false;
  controller->arrow = engine::Handle<engine::RectTransform>(arrow);
  auto* lock = Rect("LockButton", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {150, 150});
  Picture(*lock, "ui/region/button-locked");
  lock->game_object()->set_active(false);
  controller->lockButton = lock->game_object()->handle();
  return controller;
}

// Builds the offer tab on the right edge with a canvas of its own, whose handle goes to the
// window. The returned tab component holds the two x positions it moves between.
TabButtonSpript* BuildOfferTab(engine::Transform* parent, MainGameWindow& window) {
  auto* rect = Rect("OfferTab", parent, {1, 0.5f}, {1, 0.5f}, {0, 260}, {200, 160});
  auto* canvas = rect->game_object()->add_component<engine::Canvas>();
  // The nested canvas sorts by its own order, 0 + 1 = 1, and so draws above the main canvas around
  // it.
  canvas->override_sorting = true;
  canvas->set_sorting_order(kMainCanvasOrder + 1);
  rect->game_object()->add_component<engine::GraphicRaycaster>();
  window.offerPurchaseTabCanvas = engine::Handle<engine::Canvas>(canvas);
  auto* image = Picture(*rect, "ui/hud/tab");
  MakeButton(*rect, image);
  // Right of the tab's star.
  auto* label = Rect("Label", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {42, 0}, {110, 70});
  // The text starts empty because LocalizeText is to supply it from the Id.
  Label(*label, "", 30)->game_object()->add_component<LocalizeText>()->Id = "offerTab";
  auto* tab = rect->game_object()->add_component<TabButtonSpript>();
  // Both values are offsets of the tab's right edge from the screen's. At -10 it stands 10 inside;
  // at 230 its left edge, 200 further left, is still 30 outside, so nothing of it shows. A wider
  // tab needs a larger hidden value.
  tab->showedXPosition = -10;
  tab->hiddenXPosition = 230;
  tab->animationTime = 0.4f;
  // The right edge is its anchor: shown, it stands just inside the screen.
  rect->set_pivot({1, 0.5f});
  return tab;
}

// The window component is created before the row and the tab, since both builders take a reference
// to it.
void BuildMainWindow(GuiController& gui) {
  auto* root = engine::RectTransform::create("MainCanvas");
  auto* canvas = MakeCanvas(*root, engine::Canvas::RenderMode::ScreenOverlay, kMainCanvasOrder);
  auto* raycaster = root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* window = root->game_object()->add_component<MainGameWindow>();
  window->regionButtonsController = engine::Handle<RegionButtonsController>(BuildRegionRow(root->transform(), *window));
  window->offerPurchaseTab = engine::Handle<TabButtonSpript>(BuildOfferTab(root->transform(), *window));
  // The next two rects carry no picture of their own here; they give the window a place on the
  // screen, one near the bottom right corner and one 260 below the top centre.
  window->eggProgress = engine::Handle<engine::RectTransform>(
      Rect("EggIndicator", root->transform(), {1, 0}, {0.5f, 0.5f}, {-130, 520}, {160, 160}));
  window->mergeProgressTarget = engine::Handle<engine::RectTransform>(
      Rect("MergeProgressTarget", root->transform(), {0.5f, 1}, {0.5f, 0.5f}, {0, -260}, {10, 10}));
  gui.mainGameWindow = engine::Handle<MainGameWindow>(window);
  gui.mainCanvas = engine::Handle<engine::Canvas>(canvas);
  // MakeCanvas returns only the canvas, so the scaler it added is looked up again on the root.
  gui.mainCanvasScaler =
      engine::Handle<engine::CanvasScaler>(root->game_object()->get_component<engine::CanvasScaler>());
  gui.mainGraphicRaycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);
  // Created after the other children so that it lies over them when it is switched on.
  gui.blockPanelOfMainCanvas = BlockPanel(root->transform())->handle();
}

// Builds one currency counter and returns its value text, not its root, because the callers update
// that text and use its rect.
engine::Text* Counter(engine::Transform* parent, const std::string& name, const char* icon, Vector2 anchor,
                      Vector2 position, float width) {
  auto* rect = Rect(name, parent, anchor, {0.5f, 0.5f}, position, {width, 84});
  auto* background = Stretched("Background", rect->transform());
  Picture(*background, "ui/hud/counter", true)->raycast_target = false;
  // The icon is centred 10 inside the left edge and is 100 wide, so it sticks out 40 to the left
  // of the counter.
  auto* symbol = Rect("Icon", rect->transform(), {0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 100});
  Picture(*symbol, icon)->raycast_target = false;
  // The narrower, shifted rect keeps the number clear of the icon. At width 380 it is 270 wide and
  // runs from 85 to 355, while the icon ends at 60.
  auto* value = Rect("Value", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {width - 110, 80});
  return Label(*value, "0", 48);
}

// Needs a finished MainGameWindow, as it fills in that window's coin and diamond transforms. The
// bar has its own canvas so that TopPanelInfo can change its sorting order apart from the main
// window's.
void BuildTopBar(GuiController& gui, MainGameWindow& window) {
  auto* root = engine::RectTransform::create("TopBarCanvas");
  auto* canvas = MakeCanvas(*root, engine::Canvas::RenderMode::ScreenOverlay, TopPanelInfo::NormalSortingOrder);
  auto* raycaster = root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* top = root->game_object()->add_component<TopPanelInfo>();
  top->canvas = engine::Handle<engine::Canvas>(canvas);
  top->raycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);

  auto* bar = engine::RectTransform::create("TopBar", root->transform());
  // Anchored to both upper corners, the bar follows the screen's width: the size delta adds 0 to
  // it and fixes the height at 230.
  bar->set_anchors({0, 1}, {1, 1});
  bar->set_pivot({0.5f, 1});
  bar->set_size_delta({0, 230});
  bar->set_anchored_position({0, 0});
  Picture(*bar, "ui/hud/top-bar", true)->raycast_target = false;

  // At x 230 and width 380 the counter starts 40 from the screen's left edge, exactly what its
  // protruding icon needs. The income counter below is 95 lower, which leaves 11 between the two.
  top->coinsText =
      engine::Handle<engine::Text>(Counter(bar->transform(), "Coins", "ui/currency/coin", {0, 1}, {230, -70}, 380));
  top->incomeText =
      engine::Handle<engine::Text>(Counter(bar->transform(), "Income", "ui/icons/income", {0, 1}, {230, -165}, 380));
  top->diamondsText = engine::Handle<engine::Text>(
      Counter(bar->transform(), "Diamonds", "ui/currency/diamond", {0.5f, 1}, {120, -70}, 300));
  window.coinsTextTransform =
      engine::Handle<engine::RectTransform>(top->coinsText->game_object()->get_component<engine::RectTransform>());
  window.diamondTextTransform =
      engine::Handle<engine::RectTransform>(top->diamondsText->game_object()->get_component<engine::RectTransform>());

  // Both click handlers share this handle and test it, so they do nothing once the panel is
  // destroyed.
  engine::Handle<TopPanelInfo> self(top);
  auto* store = Rect("Store", bar->transform(), {1, 1}, {0.5f, 0.5f}, {-230, -90}, {130, 130});
  MakeButton(*store, Picture(*store, "ui/icons/store"))->on_click.add([self] {
    if (self) self->OpenStoreDiamond();
  });
  auto* settings = Rect("Settings", bar->transform(), {1, 1}, {0.5f, 0.5f}, {-85, -90}, {130, 130});
  MakeButton(*settings, Picture(*settings, "ui/icons/settings"))->on_click.add([self] {
    if (self) self->OpenSettingsPopup();
  });
  gui.topPanel = engine::Handle<TopPanelInfo>(top);
  gui.blockPanelOfTopbarCanvas = BlockPanel(root->transform())->handle();
}

}  // namespace

// Returns the controller, through whose handles the rest of the interface is reached.
GuiController* MainGuiLayout::Build() {
  auto* object = engine::GameObject::create("GuiController");
  auto* gui = object->add_component<GuiController>();
  gui->backGroundChangerScript =
      engine::Handle<BackGroundChangerScript>(object->add_component<BackGroundChangerScript>());
  BuildMainWindow(*gui);
  // Dereferences the handle that BuildMainWindow has just set, so these two calls cannot be
  // swapped.
  BuildTopBar(*gui, *gui->mainGameWindow);
  return gui;
}
