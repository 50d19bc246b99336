#include "kit/popups/PopupTemplates.h"

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/AdsLockedPopup.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/QuitPopup.h"
#include "kit/popups/SpaceLockedPopup.h"
#include "kit/screen/UIHeightPanel.h"
#include "kit/sound/TapSound.h"
#include "screens/popups/NewAgePopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/NoRoomPopup.h"
#include "screens/popups/StartCollectFailedPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"

namespace {
constexpr int kPopupCanvasOrder = 100;  // above the game's own canvases
const engine::Vector2 kButtonSize{300, 110};
// A sliced picture of the art list stretched over the rect.
engine::ui::Image* AddSliced(engine::RectTransform& rect, const char* art) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->type = engine::ui::Image::Type::Sliced;
  return image;
}
}  // namespace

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
  dimImage->raycast_target = false;
  auto* window = engine::RectTransform::create("Window", &root.transform());
  window->set_size(windowSize);
  AddSliced(*window, PanelArt);
  return window;
}

engine::Text* PopupTemplates::AddText(engine::RectTransform& parent, const std::string& key, engine::Vector2 position,
                                      engine::Vector2 size, float fontSize) {
  engine::Text* text = AddPlainText(parent, "Text", position, size, fontSize);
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
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add(std::move(onClick));
  rect->game_object()->add_component<TapSound>();
  auto* label = AddText(*rect, key, {0, 0}, kButtonSize, 44);
  label->color = engine::Color::white();
  if (art && std::string_view(art) == ButtonArt) label->outline = GreenRim;
  label->raycast_target = false;
  return button;
}

engine::Button* PopupTemplates::AddClose(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position) {
  engine::Handle<BasePopup> self(&popup);
  auto* close = engine::RectTransform::create("Close", window.transform());
  close->set_size({110, 110});
  close->set_anchored_position(position);
  auto* image = close->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite("ui/icons/close");
  image->preserve_aspect = true;
  auto* button = close->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  button->on_click.add([self] {
    if (self) self->PressNo();
  });
  return button;
}

engine::Button* PopupTemplates::AddOk(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position) {
  engine::Handle<BasePopup> self(&popup);
  engine::Button* ok = AddButton(window, "ok", position, [self] {
    if (self) self->PressYes();
  });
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
  if (art) image->sprite = ArtList::GetSprite(art);
  return image;
}

void PopupTemplates::AddYesNo(BasePopup& popup, engine::RectTransform& window, const std::string& yesKey,
                              const std::string& noKey, float y) {
  engine::Handle<BasePopup> self(&popup);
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
    scaler->reference_resolution = {1080, 1920};
    // Without it the popups' buttons draw but no touch ever reaches them.
    root.add_component<engine::GraphicRaycaster>();
    auto* controller = root.add_component<PopupController>();
    controller->canvas = engine::Handle<engine::Canvas>(canvas);

    auto* block = engine::RectTransform::create("BlockPanel", &root.transform());
    block->stretch();
    // Clear: it only stops touches, and the popups bring their own dim.
    block->game_object()->add_component<engine::ui::Image>()->color = engine::Color::clear();
    block->game_object()->set_active(false);
    controller->blockPanel = block->game_object()->handle();

    auto* parent = engine::RectTransform::create("Popups", &root.transform());
    parent->stretch();
    controller->popupsParent = engine::Handle<engine::RectTransform>(parent);
  });
}

namespace {

engine::ui::Image* AddPicture(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                              engine::Vector2 size) {
  return PopupTemplates::AddPicture(parent, name, position, size);
}

// A window with a title and one OK button that answers Yes; a longer text gets a taller box.
template <class T>
void RegisterNotice(const char* path, const char* titleKey, float textHeight = 200) {
  const float height = textHeight + 260;
  PopupTemplates::Register<T>(
      path, {800, height}, [titleKey, textHeight, height](T& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, titleKey, {0, height / 2 - 50 - textHeight / 2}, {740, textHeight}, 48);
        PopupTemplates::AddOk(popup, window, {0, -height / 2 + 90});
      });
}

// The creature in its rays with its name, and under it the strip of its region: six creatures in a row and the
// sign of what follows the region.
void FillNewCreaturePopup(NewCreatureIsOpenedPopup& popup, engine::RectTransform& window) {
  engine::Handle<NewCreatureIsOpenedPopup> self(&popup);
  engine::RectTransform& page = popup.share.Build(popup, window, {180, -445}, [self] {
    if (self) self->PressConfirmShare();
  });
  popup.shareButton = popup.share.shareButton;
  PopupTemplates::AddText(page, "newCreatureTitle", {0, 450}, {840, 110}, 52);
  AddPicture(page, "Rays", {0, 170}, {540, 540})->sprite = ArtList::GetSprite("ui/popup/rays");
  popup.creatureImage = engine::Handle<engine::ui::Image>(AddPicture(page, "Creature", {0, 170}, {384, 384}));
  auto* name = PopupTemplates::AddText(page, "", {0, -120}, {840, 90}, 48);
  name->game_object()->remove_component(name->game_object()->get_component<LocalizeText>());
  popup.creatureName = engine::Handle<engine::Text>(name);

  auto* strip = engine::RectTransform::create("RegionStrip", page.transform());
  strip->set_size({820, 150});
  strip->set_anchored_position({0, -265});
  auto* inset = strip->game_object()->add_component<engine::ui::Image>();
  inset->sprite = ArtList::GetSprite("ui/popup/panel-inner");
  inset->type = engine::ui::Image::Type::Sliced;
  inset->raycast_target = false;
  constexpr float kStep = 112;
  constexpr float kFirstX = -350;
  auto* scroll = strip->game_object()->add_component<CreatureScrollManager>();
  for (int i = 0; i < NewCreatureIsOpenedPopup::CreaturesInStrip; ++i) {
    const engine::Vector2 at{kFirstX + kStep * static_cast<float>(i), 0};
    auto* cell = engine::RectTransform::create("Cell" + std::to_string(i), strip->transform());
    cell->set_size({kStep, 124});
    cell->set_anchored_position(at);
    auto* item = cell->game_object()->add_component<CreatureScrollItem>();
    auto* mark = AddPicture(*cell, "Current", {0, 0}, {124, 124});
    mark->sprite = ArtList::GetSprite("ui/buttons/menu-glow");
    mark->game_object()->set_active(false);
    item->glow = engine::Handle<engine::ui::Image>(mark);
    for (const bool shine : {false, true}) {
      auto* divide = AddPicture(*cell, shine ? "ShineDivide" : "Divide", {kStep / 2, -50}, {10, 10});
      divide->color = shine ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.6f, 0.6f, 0.7f, 0.6f};
      (shine ? item->shineDivide : item->simpleDivide) = divide->game_object()->handle();
    }
    auto* creature = AddPicture(*cell, "Creature", {0, 0}, {104, 104});
    item->creatureImage = engine::Handle<engine::ui::Image>(creature);
    scroll->items.emplace_back(item);
    popup.stripCurrentMarks.emplace_back(mark->game_object()->handle());
    popup.stripCreatures.emplace_back(creature);
  }
  popup.creatureScroll = engine::Handle<CreatureScrollManager>(scroll);
  const engine::Vector2 nextAt{kFirstX + kStep * NewCreatureIsOpenedPopup::CreaturesInStrip + 10, 0};
  auto* nextRegion = AddPicture(*strip, "NextRegion", nextAt, {110, 110});
  nextRegion->sprite = ArtList::GetSprite("ui/region/button");
  auto* icon = AddPicture(*nextRegion->game_object()->get_component<engine::RectTransform>(), "Icon", {0, 0}, {80, 80});
  popup.regionImageOnTheFirstWindow = engine::Handle<engine::ui::Image>(icon);
  popup.nextRegionImage = nextRegion->game_object()->handle();
  auto* nextChoice = AddPicture(*strip, "NextChooseWay", nextAt, {96, 96});
  nextChoice->sprite = ArtList::GetSprite("ui/icons/exclamation");
  popup.nextChooseWayImage = nextChoice->game_object()->handle();
  popup.ageOfCreaturesProgress = strip->game_object()->handle();
  for (std::size_t i = 0; i < popup.iconsOfRegions.size(); ++i)
    popup.iconsOfRegions[i] = ArtList::GetSprite(("ui/region/age-" + std::to_string(i)).c_str());

  auto* ok = PopupTemplates::AddButton(page, "ok", {0, -445}, [self] {
    if (self) self->PressOk();
  });
  ok->game_object()->set_name("Ok");
  popup.share.okButton = engine::Handle<engine::Button>(ok);
}

void RegisterSmallPopups() {
  NoInternetPopup::RegisterTemplate();
  RegisterNotice<CreditsPopup>(CreditsPopup::TemplatePath, "creditsText");
  // It says when the map opens and what an age is: several lines.
  RegisterNotice<SpaceLockedPopup>(SpaceLockedPopup::TemplatePath, "spaceLocked", 440);
  RegisterNotice<StartCollectFailedPopup>(StartCollectFailedPopup::TemplatePath, "collectFailed");
  AdsLockedPopup::RegisterTemplate();
  PopupTemplates::Register<NewLevelPopup>(NewLevelPopup::TemplatePath, {800, 1000}, &NewLevelPopup::BuildTemplate);
  PopupTemplates::Register<NewAgePopup>(NewAgePopup::TemplatePath, {860, 1120}, &NewAgePopup::BuildTemplate);
  PopupTemplates::Register<NewCreatureIsOpenedPopup>(NewCreatureIsOpenedPopup::TemplatePath, {900, 1120},
                                                     &FillNewCreaturePopup);
  PopupTemplates::Register<NoRoomPopup>(
      NoRoomPopup::TemplatePath, {800, 960}, [](NoRoomPopup& popup, engine::RectTransform& window) {
        // What to do and what an age is: several lines.
        auto* description = PopupTemplates::AddText(window, "", {0, 240}, {740, 400}, 44);
        description->game_object()->remove_component(description->game_object()->get_component<LocalizeText>());
        popup.descriptionText = engine::Handle<engine::Text>(description);
        popup.catImages.emplace_back(AddPicture(window, "Creature", {0, -100}, {240, 240}));
        auto* count = PopupTemplates::AddText(window, "", {0, -285}, {740, 80}, 56);
        count->game_object()->remove_component(count->game_object()->get_component<LocalizeText>());
        popup.countText = engine::Handle<engine::Text>(count);
        engine::Handle<NoRoomPopup> self(&popup);
        PopupTemplates::AddButton(window, "ok", {0, -395},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
  PopupTemplates::Register<TakeDiamondGoodsPopup>(
      TakeDiamondGoodsPopup::TemplatePath, {800, 680}, [](TakeDiamondGoodsPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "takeGoodsTitle", {0, 240}, {740, 120}, 52);
        auto* glow = AddPicture(window, "Glow", {0, 50}, {420, 420});
        glow->sprite = ArtList::GetSprite("ui/popup/rays");
        popup.glowImage =
            engine::Handle<engine::RectTransform>(glow->game_object()->get_component<engine::RectTransform>());
        popup.goodsImage = engine::Handle<engine::ui::Image>(AddPicture(window, "Goods", {0, 50}, {220, 220}));
        auto* count = PopupTemplates::AddText(window, "", {0, -110}, {740, 90}, 52);
        count->game_object()->remove_component(count->game_object()->get_component<LocalizeText>());
        popup.countText = engine::Handle<engine::Text>(count);
        PopupTemplates::AddYesNo(popup, window, "take", "close", -250);
      });
}

}  // namespace

void PopupTemplates::RegisterAll() {
  RegisterController();
  RegisterSmallPopups();
  Register<QuitPopup>(QuitPopup::TemplatePath, {800, 460}, [](QuitPopup& popup, engine::RectTransform& window) {
    AddText(window, "quitTitle", {0, 80}, {740, 160}, 56);
    AddYesNo(popup, window, "yes", "no");
  });
  Register<MustUpdatePopup>(MustUpdatePopup::TemplatePath, {800, 460},
                            [](MustUpdatePopup& popup, engine::RectTransform& window) {
                              AddText(window, "mustUpdateTitle", {0, 80}, {740, 160}, 48);
                              engine::Handle<MustUpdatePopup> self(&popup);
                              AddButton(window, "update", {0, -140},
                                        [self] {
                                          if (self) self->UpdateApp();
                                        })
                                  ->game_object()
                                  ->set_name("Update");
                            });
}
