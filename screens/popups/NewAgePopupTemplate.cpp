// The new-age popup's window: title, the age's art over its background, its name, the strip of ages, the reward
// mark and OK.
#include <string>

#include "board/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"
#include "screens/popups/NewAgePopup.h"

namespace {

using engine::Vector2;

// Makes a bare rectangle without a graphic, used to place children together and to switch them on
// or off as one.
engine::RectTransform* Group(const char* name, engine::RectTransform& parent, Vector2 position, Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

constexpr float kAgeStep = 150;

void FillAgeStrip(AgeScrollManager& strip, engine::RectTransform& rect) {
  // Distance from the strip's middle to the outermost cell centre. With five ages it is 4 * 150 /
  // 2 = 300, so the centres run from -300 to 300 and the bar is 600 long. kAgeStep is a float, so
  // nothing is truncated for an even number of ages.
  const float half = (AgeScrollManager::Ages - 1) * kAgeStep / 2;
  auto* bar = Group("LongProgress", rect, {0, 0}, {2 * half, 12});
  auto* barImage = bar->game_object()->add_component<engine::ui::Image>();
  barImage->color = {0.35f, 0.3f, 0.55f, 1};
  barImage->raycast_target = false;
  strip.longProgressImage = engine::Handle<engine::RectTransform>(bar);
  strip.longProgressPosition = {0, 0};
  strip.longProgressSize = {2 * half, 12};
  const float shortHalf = (AgeScrollManager::AgesOfRewardPlanet - 1) * kAgeStep / 2;
  // Three ages stand in the middle: the strip moves by the two ages it loses.
  strip.scrollPosition = rect.anchored_position();
  // With five ages against three, half is 300 and shortHalf 150. The first three cells stand at
  // -300, -150 and 0, centred on -150, so moving the strip right by 150 centres them. The bar goes
  // to -150 within the strip, with a length of 300, to stay under those cells.
  strip.shortScrollPosition = rect.anchored_position() + Vector2{half - shortHalf, 0};
  strip.shortProgressPosition = {-(half - shortHalf), 0};
  strip.shortProgressSize = {2 * shortHalf, 12};
  for (int i = 0; i < AgeScrollManager::Ages; ++i) {
    strip.iconsOfAges[static_cast<std::size_t>(i)] = ArtList::GetSprite(("ui/region/age-" + std::to_string(i)).c_str());
    auto* cell = Group(("Age" + std::to_string(i)).c_str(), rect, {-half + kAgeStep * i, 0}, {120, 120});
    auto* item = cell->game_object()->add_component<AgeScrollItem>();
    item->idCreature = i * 6;  // the first creature of the age
    item->selected = ArtList::GetSprite("ui/region/button-selected");
    item->unSelected = ArtList::GetSprite("ui/region/button");
    // The last age has no neighbour to its right and so gets no divider; its two divider handles
    // stay empty.
    if (i + 1 < AgeScrollManager::Ages) {
      for (const char* name : {"Divide", "ShineDivide"}) {
        // Half a step to the right is midway to the next cell. The cell ends at 60 and the next
        // begins at 90, so a divider 30 wide centred on 75 fills the gap exactly.
        auto* divide = Group(name, *cell, {kAgeStep / 2, 0}, {30, 16});
        auto* image = divide->game_object()->add_component<engine::ui::Image>();
        image->raycast_target = false;
        // The first letter tells the two dividers apart, here for the colour and below for the
        // handle. Renaming either one has to keep that difference.
        image->color = name[0] == 'S' ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.6f, 0.6f, 0.7f, 1};
        (name[0] == 'S' ? item->shineDivide : item->simpleDivide) = divide->game_object()->handle();
      }
    }
    auto* glow = PopupTemplates::AddPicture(*cell, "Glow", {0, 0}, {170, 170}, "ui/buttons/menu-glow");
    item->glow = glow->game_object()->handle();
    item->backImage = engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*cell, "Back", {0, 0}, {120, 120}));
    item->iconImage = engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*cell, "Icon", {0, 0}, {86, 86}));
    // The creature badge and the lock share the same corner of the cell. The handle kept for the
    // badge is its group, so hiding it hides the picture inside.
    auto* opened = Group("Creature", *cell, {40, -40}, {64, 64});
    item->creatureImage =
        engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*opened, "Picture", {0, 0}, {64, 64}));
    item->creatureSelected = opened->game_object()->handle();
    auto* closed = PopupTemplates::AddPicture(*cell, "Closed", {40, -40}, {44, 44}, "ui/icons/lock");
    item->creatureUnselected = closed->game_object()->handle();
    // Appended in age order, so an item's position in the list equals its age index, as in
    // iconsOfAges.
    strip.items.emplace_back(item);
  }
}

}  // namespace

// Creates the widgets and stores the handles that SetAgeInfo and ShowArt work with. Positions are
// measured from the window's centre: the name spans y -215 to -125, the strip -350 to -220 and the
// reward -420 to -350, so making one of them taller means moving its neighbours.
void NewAgePopup::BuildTemplate(NewAgePopup& popup, engine::RectTransform& window) {
  PopupTemplates::AddText(window, "newAgeTitle", {0, 480}, {800, 110}, 52);
  auto* art = Group("Art", window, {0, 170}, {560, 560});
  popup.bakgroundImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*art, "Background", {0, 0}, {560, 560}));
  popup.bakgroundImageAge2 =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*art, "Preview", {0, 0}, {560, 560}));
  // One handle for the whole group lets ShowArt switch the rays and the creature together.
  auto* age2 = Group("Age2", *art, {0, 0}, {560, 560});
  PopupTemplates::AddPicture(*age2, "Rays", {0, -40}, {460, 460}, "ui/popup/rays");
  popup.creatureAge2 =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*age2, "Creature", {0, -40}, {300, 300}));
  popup.age2 = age2->game_object()->handle();
  auto* age4 = Group("Age4", *art, {0, 0}, {560, 560});
  popup.planetAge4 =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*age4, "Planet", {-150, 150}, {220, 220}));
  popup.creatureAge4 =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*age4, "Creature", {40, -60}, {320, 320}));
  popup.age4 = age4->game_object()->handle();
  // Hangs directly on the art area, not in an age group, because ShowArt uses it for region 4 and
  // also for region 2 of reward planets.
  popup.creatureAge5 =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*art, "Creature5", {0, -40}, {320, 320}));
  popup.nameOfAge =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "AgeName", {0, -170}, {800, 90}, 50));

  auto* strip = Group("AgeStrip", window, {0, -285}, {760, 130});
  auto* manager = strip->game_object()->add_component<AgeScrollManager>();
  manager->scroll = engine::Handle<engine::RectTransform>(strip);
  // The strip must already be in place, because FillAgeStrip records its anchored position as the
  // resting point for the full layout.
  FillAgeStrip(*manager, *strip);
  popup.ageScrollManager = engine::Handle<AgeScrollManager>(manager);

  auto* reward = Group("Reward", window, {0, -385}, {300, 70});
  PopupTemplates::AddPicture(*reward, "Diamond", {-50, 0}, {70, 70}, "ui/currency/diamond");
  // The cast to int keeps decimals out of the text.
  PopupTemplates::AddPlainText(*reward, "Text", {40, 0}, {120, 70}, 46)
      ->set_text("+" + std::to_string(static_cast<int>(GameController::FirstVisitDiamonds)));
  popup.moneyImage = reward->game_object()->handle();

  // The button keeps a handle, so a tap after the popup is gone has no effect.
  engine::Handle<NewAgePopup> self(&popup);
  PopupTemplates::AddButton(window, "ok", {0, -480},
                            [self] {
                              if (self) self->PressOk();
                            })
      ->game_object()
      ->set_name("Ok");
}

void NewAgePopup::RegisterTemplate() {
  // Later calls leave the registered template as it is.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewAgePopup>(TemplatePath, {860, 1120}, &BuildTemplate);
}
