/*
 * Builds the object trees of popups and of their controller in code. MakeFrame lays out the root,
 * dim and window that Register<T> passes to a popup's builder, and the Add helpers place parts in
 * that window. RegisterController does the same job for the canvas that holds the popups. The one
 * shared state is layersTemplates: AddTemplates fills it, and RegisterAll runs its functions after
 * registering the controller, so a layer has to add its function before that.
 */
#include "kit/popups/PopupTemplates.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/screen/UIHeightPanel.h"
#include "kit/sound/TapSound.h"

namespace {
constexpr int kPopupCanvasOrder = 100;  // above the game's own canvases
// Shared by the labelled buttons; AddYesNo's spacing depends on the width.
const engine::Vector2 kButtonSize{300, 110};
// A sliced picture of the art list stretched over the rect.
engine::ui::Image* AddSliced(engine::RectTransform& rect, const char* art) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->type = engine::ui::Image::Type::Sliced;
  return image;
}
}  // namespace

// Expects a bare root: it adds the RectTransform itself. The caller adds the popup component and
// receives the window to fill.
engine::RectTransform* PopupTemplates::MakeFrame(engine::GameObject& root, engine::Vector2 windowSize) {
  root.add_component<engine::RectTransform>()->stretch();
  // Fitted to the usable screen each time it opens.
  root.add_component<UIHeightPanel>();
  root.add_component<engine::CanvasGroup>();
  // Each popup dims what lies under it, an older popup too; the touches are the block panel's business.
  auto* dim = engine::RectTransform::create("Dim", &root.transform());
  dim->stretch();
  auto* dimImage = dim->game_object()->add_component<engine::ui::Image>();
  dimImage->sprite = ArtList::GetSprite("ui/popup/dim");
  // The dim is just a picture; touches pass through it to the controller's block panel.
  dimImage->raycast_target = false;
  auto* window = engine::RectTransform::create("Window", &root.transform());
  window->set_size(windowSize);
  AddSliced(*window, PanelArt);
  return window;
}

// A plain text plus a LocalizeText holding the key. A caller that writes the text itself removes
// that component, as NoRoomPopup does, or uses AddPlainText.
engine::Text* PopupTemplates::AddText(engine::RectTransform& parent, const std::string& key, engine::Vector2 position,
                                      engine::Vector2 size, float fontSize) {
  engine::Text* text = AddPlainText(parent, "Text", position, size, fontSize);
  // Undoes AddPlainText's setting, so a text made here takes touches unless the caller turns that
  // off.
  text->raycast_target = true;
  text->game_object()->add_component<LocalizeText>()->Id = key;
  return text;
}

engine::Text* PopupTemplates::AddPlainText(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                           engine::Vector2 size, float fontSize) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* text = rect->game_object()->add_component<engine::Text>();
  // The size to start from: a text of 48 may go down to 28.8, which is 0.6 of it.
  text->font_size = fontSize;
  // A longer translation shrinks a little rather than run out of its box.
  text->min_font_size = fontSize * 0.6f;
  text->color = InkColor;
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  return text;
}

engine::Button* PopupTemplates::AddButton(engine::RectTransform& parent, const std::string& key,
                                          engine::Vector2 position, std::function<void()> onClick, const char* art) {
  auto* rect = engine::RectTransform::create("Button", parent.transform());
  rect->set_size(kButtonSize);
  rect->set_anchored_position(position);
  auto* image = AddSliced(*rect, art);
  auto* button = rect->game_object()->add_component<engine::Button>();
  // The sliced picture is the button's graphic, so the touch area is the full 300 by 110 rect.
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  rect->game_object()->add_component<TapSound>();
  // The label's box is as large as the button, which centres the words on it.
  auto* label = AddText(*rect, key, {0, 0}, kButtonSize, 44);
  label->color = engine::Color::white();
  // Compares the characters, not the pointers, so an equal name from another place also gets the
  // rim. Null is tested first because a string_view cannot be made from it.
  if (art && std::string_view(art) == ButtonArt) label->outline = GreenRim;
  // AddText left the label taking touches; off, they reach the button's picture beneath.
  label->raycast_target = false;
  return button;
}

// Built without AddButton, as the cross has no label, sliced background or tap sound.
engine::Button* PopupTemplates::AddClose(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position) {
  engine::Handle<BasePopup> self(&popup);
  auto* close = engine::RectTransform::create("Close", window.transform());
  close->set_size({110, 110});
  close->set_anchored_position(position);
  auto* image = close->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite("ui/icons/close");
  // The icon keeps its proportions inside the square 110 by 110 box.
  image->preserve_aspect = true;
  auto* button = close->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add([self] {
    if (self) self->PressNo();
  });
  return button;
}

// RegisterNotice places this at -height / 2 + 90: a text height of 200 makes a window of 460 and
// puts the button at -140.
engine::Button* PopupTemplates::AddOk(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position) {
  engine::Handle<BasePopup> self(&popup);
  engine::Button* ok = AddButton(window, "ok", position, [self] {
    if (self) self->PressYes();
  });
  // AddButton names every button "Button"; the new name tells this one apart.
  ok->game_object()->set_name("Ok");
  return ok;
}

engine::ui::Image* PopupTemplates::AddPicture(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                              engine::Vector2 size, const char* art) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->preserve_aspect = true;
  image->raycast_target = false;
  // Without art the picture starts with no sprite and its owner sets one later, as
  // NoRoomPopup::SetData does for "Creature".
  if (art) image->sprite = ArtList::GetSprite(art);
  return image;
}

void PopupTemplates::AddYesNo(BasePopup& popup, engine::RectTransform& window, const std::string& yesKey,
                              const std::string& noKey, float y) {
  engine::Handle<BasePopup> self(&popup);
  // Centres at -180 and 180 with a width of 300 leave a gap of 60: Yes ends at -30 and No begins
  // at 30.
  AddButton(window, yesKey, {-180, y},
            [self] {
              if (self) self->PressYes();
            })
      ->game_object()
      ->set_name("Yes");
  AddButton(
      window, noKey, {180, y},
      [self] {
        if (self) self->PressNo();
      },
      NoButtonArt)
      ->game_object()
      ->set_name("No");
}

void PopupTemplates::RegisterController() {
  engine::Templates::register_template(PopupSystem::TemplatePath, [](engine::GameObject& root) {
    root.add_component<engine::RectTransform>();
    auto* canvas = root.add_component<engine::Canvas>();
    canvas->set_sorting_order(kPopupCanvasOrder);
    auto* scaler = root.add_component<engine::CanvasScaler>();
    // Popup sizes and positions are in units of this resolution: a window 800 wide leaves 140 on
    // each side of 1080.
    scaler->reference_resolution = {1080, 1920};
    // Without it the popups' buttons draw but no touch ever reaches them.
    root.add_component<engine::GraphicRaycaster>();
    auto* controller = root.add_component<PopupController>();
    // The controller gets its canvas, block panel and popups' parent from this builder; its own
    // code just tests these handles before use.
    controller->canvas = engine::Handle<engine::Canvas>(canvas);

    auto* block = engine::RectTransform::create("BlockPanel", &root.transform());
    block->stretch();
    // Clear: it only stops touches, and the popups bring their own dim.
    block->game_object()->add_component<engine::ui::Image>()->color = engine::Color::clear();
    // Off until a popup opens, or it would swallow the touches of the game below; OpenPopup
    // switches it on.
    block->game_object()->set_active(false);
    controller->blockPanel = block->game_object()->handle();

    auto* parent = engine::RectTransform::create("Popups", &root.transform());
    parent->stretch();
    // OpenPopup puts new popups under this rect and falls back to the controller's own transform
    // if it is unset.
    controller->popupsParent = engine::Handle<engine::RectTransform>(parent);
  });
}

// PopupSystem::Init calls this each time it has to make a controller, so the layers' functions
// must bear being run again.
void PopupTemplates::RegisterAll() {
  RegisterController();
  for (void (*registerTemplates)() : layersTemplates) registerTemplates();
}

// Just remembers the function, in the order given; nothing is registered until the next
// RegisterAll.
void PopupTemplates::AddTemplates(void (*registerTemplates)()) {
  // The search keeps the list from growing when a layer repeats its wiring, since the static list
  // outlives a single run.
  if (std::find(layersTemplates.begin(), layersTemplates.end(), registerTemplates) == layersTemplates.end())
    layersTemplates.push_back(registerTemplates);
}
