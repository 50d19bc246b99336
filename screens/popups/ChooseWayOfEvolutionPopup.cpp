/*
 * Builds the window with two race cards and keeps its picture, selection and confirm button in
 * step. RegisterTemplate creates the widgets and wires each card's tap to Choose; SetRaces then
 * fills them with names and art for one pair of races. Art may arrive later, so SetSprites runs
 * once straight away and again when the loaded event fires. The index set by Choose decides what
 * GetResult returns and whose art is released on closing.
 */
#include "screens/popups/ChooseWayOfEvolutionPopup.h"

#include <cctype>
#include <string>

#include "board/CreaturesDB.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/sound/TapSound.h"

namespace {
constexpr float kDisabledOkAlpha = 0.45f;
constexpr float kCardActiveScale = 1.04f;
constexpr float kCardInactiveScale = 0.96f;
const engine::Color kCardActiveText = engine::Color::white();

// The race's name in lower case is its translation key; "\n" in the text breaks the line.
std::string RaceText(TypeRace race) {
  std::string key;
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char c : CreaturesDB::RaceName(race)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string text = Localizator::Translate(key);
  // Looks for the two characters backslash and n, not for a real line break. Each replacement
  // shrinks two characters to one, so at + 1 is the first character after the new break: a match
  // at 4 continues the search from 5.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

// Runs from the image's current alpha up to 1, so the caller sets the starting alpha. The tween
// holds a handle, not a reference, and ends once the image is gone.
engine::Tween FadeIn(engine::ui::Image& image, float seconds) {
  engine::Handle<engine::ui::Image> target(&image);
  return engine::tweens::to<float>([target] { return target ? target->alpha() : 0.f; },
                                   [target](float v) {
                                     if (target) target->set_alpha(v);
                                   },
                                   1.f, seconds)
      .alive_while([target] { return static_cast<bool>(target); });
}

// One race card: a slot that takes the tap, the creature's picture and the race's name under it.
ButtonWithTextState* AddRaceCard(ChooseWayOfEvolutionPopup& popup, engine::RectTransform& window, int way,
                                 engine::Handle<engine::ui::Image>& picture, engine::Handle<engine::Text>& name) {
  // Cards are 390 wide with centres at -205 and 205, so their inner edges lie at -10 and 10, a gap
  // of 20.
  auto* rect = engine::RectTransform::create("Race" + std::to_string(way), window.transform());
  rect->set_size({390, 560});
  rect->set_anchored_position({way == 0 ? -205.f : 205.f, 20});
  auto* frame = rect->game_object()->add_component<engine::ui::Image>();
  frame->type = engine::ui::Image::Type::Sliced;
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(frame);
  engine::Handle<ChooseWayOfEvolutionPopup> self(&popup);
  // The handle lets a tap do nothing once the popup is gone.
  button->on_click.add([self, way] {
    if (self) self->Choose(way);
  });
  rect->game_object()->add_component<TapSound>();
  picture = engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*rect, "Picture", {0, 60}, {330, 330}));
  engine::Text* text = PopupTemplates::AddText(*rect, "", {0, -200}, {360, 130}, 44);
  // SetRaces writes the name already translated, so the label must not carry a component that
  // localizes it by key.
  text->game_object()->remove_component(text->game_object()->get_component<LocalizeText>());
  text->raycast_target = false;
  name = engine::Handle<engine::Text>(text);

  // Colours, sprites and scales for both states are stored here; Choose later switches between
  // them with a single SetActive call per card.
  auto* state = rect->game_object()->add_component<ButtonWithTextState>();
  state->buttonImage = engine::Handle<engine::ui::Image>(frame);
  state->activeButtonImageSprite = ArtList::GetSprite("ui/buttons/yellow");
  state->inactiveButtonImageSprite = ArtList::GetSprite("ui/popup/slot");
  state->buttonText = name;
  state->activeButtonTextColor = kCardActiveText;
  state->inactiveButtonTextColor = PopupTemplates::InkColor;
  state->buttonTransform = engine::Handle<engine::Transform>(rect->transform());
  state->activeButtonScale = kCardActiveScale;
  state->inactiveButtonScale = kCardInactiveScale;
  return state;
}
}  // namespace

void ChooseWayOfEvolutionPopup::RegisterTemplate() {
  // Makes repeated calls harmless: the template is registered once.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ChooseWayOfEvolutionPopup>(
      TemplatePath, {920, 1040}, [](ChooseWayOfEvolutionPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "chooseWayTitle", {0, 420}, {760, 150}, 48);
        // AddRaceCard also fills the picture and name handles passed by reference, which SetRaces
        // and SetSprites use later.
        popup.chooseButton0 =
            engine::Handle<ButtonWithTextState>(AddRaceCard(popup, window, 0, popup.raceImage1, popup.raceText1));
        popup.chooseButton1 =
            engine::Handle<ButtonWithTextState>(AddRaceCard(popup, window, 1, popup.raceImage2, popup.raceText2));
        engine::Button* ok = PopupTemplates::AddOk(popup, window, {0, -410});
        popup.okButton = ok->game_object()->handle();
        popup.okButtonCanvasGroup =
            engine::Handle<engine::CanvasGroup>(ok->game_object()->add_component<engine::CanvasGroup>());
        // The close cross in the top-right corner answers No.
        auto* close = engine::RectTransform::create("No", window.transform());
        // Both anchors sit in the top-right corner, so the offset is measured from there. With a
        // centred pivot, the 110 wide cross at -45 reaches 10 units past the window's edge.
        close->set_anchors({1, 1}, {1, 1});
        close->set_size({110, 110});
        close->set_anchored_position({-45, -45});
        auto* cross = close->game_object()->add_component<engine::ui::Image>();
        cross->sprite = ArtList::GetSprite("ui/icons/close");
        auto* closeButton = close->game_object()->add_component<engine::Button>();
        closeButton->target_graphic = engine::Handle<engine::Graphic>(cross);
        engine::Handle<ChooseWayOfEvolutionPopup> self(&popup);
        closeButton->on_click.add([self] {
          if (self) self->PressNo();
        });
        close->game_object()->add_component<TapSound>();
        // Has to come last: Choose skips handles that are still empty, so an earlier call would
        // leave the cards or OK in their default look.
        popup.Choose(-1);
      });
}

// Any index other than 0 or 1 turns both cards off and locks OK. Choosing 1 after 0 needs no
// separate reset, since both cards are updated on each call.
void ChooseWayOfEvolutionPopup::Choose(int idWay) {
  idOfChoosing = idWay;
  if (chooseButton0) chooseButton0->SetActive(idWay == 0);
  if (chooseButton1) chooseButton1->SetActive(idWay == 1);
  const bool confirmable = CanConfirm();
  if (engine::CanvasGroup* group = okButtonCanvasGroup.get()) {
    group->interactable = confirmable;
    group->blocks_raycasts = confirmable;
    group->alpha = confirmable ? 1.f : kDisabledOkAlpha;
  }
}

void ChooseWayOfEvolutionPopup::SetRaces(TypeRace first, TypeRace second, int32_t idCreature) {
  race1 = first;
  race2 = second;
  actualIdCreature = idCreature;
  filled = true;
  // Clears the tint to transparent white, so no untinted placeholder shows before the sprites are
  // set.
  for (engine::ui::Image* image : {raceImage1.get(), raceImage2.get()})
    if (image) image->color = {1, 1, 1, 0};
  // Shows whatever art is available before loading starts. It must precede the subscription below,
  // because SetSprites removes every subscription of this popup.
  SetSprites();
  ResourcesManager::LoadChooseCreatures(race1, race2);
  ResourcesManager::ChooseCreaturesResourcesLoadedEvent.add(this, [this] { SetSprites(); });
  if (raceText1) raceText1->set_text(RaceText(race1));
  if (raceText2) raceText2->set_text(RaceText(race2));
}

// Unsubscribing first makes the loaded event a one-time trigger for each SetRaces call. Both
// pictures use the same creature id and differ only in race.
void ChooseWayOfEvolutionPopup::SetSprites() {
  ResourcesManager::ChooseCreaturesResourcesLoadedEvent.remove_all_of(this);
  if (engine::ui::Image* image = raceImage1.get()) {
    image->sprite = CreaturesDB::GetSpriteOfCreature(actualIdCreature, race1);
    // Stops the fade of an earlier call; two running fades would write the same alpha. The picture
    // then starts again from 0.
    fade1.kill();
    image->set_alpha(0);
    fade1 = FadeIn(*image, SpritesFadeSeconds);
  }
  if (engine::ui::Image* image = raceImage2.get()) {
    image->sprite = CreaturesDB::GetSpriteOfCreature(actualIdCreature, race2);
    fade2.kill();
    image->set_alpha(0);
    fade2 = FadeIn(*image, SpritesFadeSeconds);
  }
}

// Index 0 releases race2 and any other index race1, the reverse of GetResult. The filled flag
// limits this to a popup that SetRaces has filled, and clearing it prevents a second release for
// the same filling.
void ChooseWayOfEvolutionPopup::OnCloseWindowComplete() {
  // The chosen race's art stays for its creatures; the other one is let go.
  if (filled) ResourcesManager::UnloadCreatures(idOfChoosing != 0 ? race1 : race2);
  filled = false;
  BasePopup::OnCloseWindowComplete();
}

void ChooseWayOfEvolutionPopup::on_destroy() {
  // The event is static and its handler captures a raw this, so a subscription left behind would
  // call into a destroyed popup.
  ResourcesManager::ChooseCreaturesResourcesLoadedEvent.remove_all_of(this);
  fade1.kill();
  fade2.kill();
  BasePopup::on_destroy();
}
