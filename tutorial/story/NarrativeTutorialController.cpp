/*
 * Shows the guide's overlay for one story line, marks that line as seen and closes it on a tap.
 * Build creates everything hidden; ShowStep sets the text, turns the overlay on, starts the slide,
 * bubble and delay tweens, and saves the mark. When the delay ends, `shown` becomes true, and only
 * then does OnClick hide the overlay again. ShowRewardStep first launches a diamond that pays out
 * on arrival, then hands over to ShowStep.
 */
#include "tutorial/story/NarrativeTutorialController.h"

#include <stdexcept>
#include <utility>

#include "core/PlayerData.h"
#include "core/data/TypeMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "tutorial/TutorialHand.h"

namespace {

constexpr int kNarrativeCanvasOrder = 900;  // over the popups, under the hand
// The step's name completes the key, as in "Tutorial.Narrative.FirstMerge", so renaming an entry
// in NarrativeStepName also changes which text is looked up.
constexpr const char* kTextKeyPrefix = "Tutorial.Narrative.";

}  // namespace

NarrativeTutorialController* NarrativeTutorialController::Build(TutorialHand* tutorialHand) {
  auto* root = engine::RectTransform::create("NarrativeTutorialCanvas");
  auto* canvas = root->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(kNarrativeCanvasOrder);
  auto* scaler = root->game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  auto* raycaster = root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* controller = root->game_object()->add_component<NarrativeTutorialController>();
  controller->tutorialCanvas = engine::Handle<engine::Canvas>(canvas);
  controller->tutorialCanvasScaler = engine::Handle<engine::CanvasScaler>(scaler);
  controller->tutorialCanvasRaycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);
  controller->hand = engine::Handle<TutorialHand>(tutorialHand);

  // The container holds the tap area, guide and bubble. Its active flag is what IsShowing reads.
  auto* container = engine::RectTransform::create("Container", root->transform());
  container->set_anchors({0, 0}, {1, 1});
  container->set_size_delta({0, 0});
  controller->tutorialContainer = engine::Handle<engine::GameObject>(container->game_object());
  // The whole screen is the button: a tap anywhere closes the step once it may.
  auto* shade = container->game_object()->add_component<engine::ui::Image>();
  shade->color = {0, 0, 0, 0.25f};
  auto* button = container->game_object()->add_component<engine::Button>();
  engine::Handle<NarrativeTutorialController> self(controller);
  button->on_click.add([self] {
    if (self) self->OnClick();
  });

  auto* character = engine::RectTransform::create("Character", container->transform());
  // Anchor and pivot both sit at the bottom centre, so y = 0 stands the guide on the lower screen
  // edge. At -CharacterRise (-400) the 375-high picture is wholly below it.
  character->set_anchors({0.5f, 0}, {0.5f, 0});
  character->set_pivot({0.5f, 0});
  character->set_size({300, 375});
  character->set_anchored_position({-330, 0});
  auto* guide = character->game_object()->add_component<engine::ui::Image>();
  guide->sprite = ArtList::GetSprite("tutorial/guide");
  // The guide, bubble and text ignore raycasts so that a tap on them still reaches the container's
  // button.
  guide->raycast_target = false;
  controller->characterTransform = engine::Handle<engine::RectTransform>(character);

  auto* bubble = engine::RectTransform::create("Bubble", character->transform());
  // With the pivot in the lower left corner, the bubble grows out of the corner beside its tail
  // when ShowStep scales it up from zero.
  bubble->set_pivot({0, 0});
  bubble->set_size({640, 280});
  bubble->set_anchored_position({90, 190});
  auto* bubbleImage = bubble->game_object()->add_component<engine::ui::Image>();
  bubbleImage->sprite = ArtList::GetSprite("tutorial/speech-bubble");
  bubbleImage->type = engine::ui::Image::Type::Sliced;
  bubbleImage->raycast_target = false;
  // Its top reaches over the bubble's border, so the two read as one outline; the tip points at the guide's head.
  PlainWidgets::Picture(*PlainWidgets::Part("Tail", bubble->transform(), {-285, -170}, {80, 80}),
                        "tutorial/speech-tail", false, PlainWidgets::Fit::Stretch);
  auto* textRect = engine::RectTransform::create("Message", bubble->transform());
  textRect->set_size({580, 240});
  auto* text = textRect->game_object()->add_component<engine::Text>();
  text->font_size = 40;
  text->color = {0.15f, 0.15f, 0.22f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  controller->messageText = engine::Handle<engine::Text>(text);
  controller->bubbleTransform = engine::Handle<engine::RectTransform>(bubble);

  // The diamond's layer is a sibling of the container, so it is switched on and off separately,
  // and ShowStep never touches it.
  auto* diamondBackground = engine::RectTransform::create("DiamondBackground", root->transform());
  diamondBackground->set_anchors({0, 0}, {1, 1});
  diamondBackground->set_size_delta({0, 0});
  auto* diamond = engine::RectTransform::create("Diamond", diamondBackground->transform());
  diamond->set_size({110, 110});
  auto* diamondImage = diamond->game_object()->add_component<engine::ui::Image>();
  diamondImage->sprite = ArtList::GetSprite("ui/currency/diamond");
  diamondImage->raycast_target = false;
  controller->diamondBackground = engine::Handle<engine::GameObject>(diamondBackground->game_object());
  controller->diamondTransform = engine::Handle<engine::RectTransform>(diamond);
  diamondBackground->game_object()->set_active(false);

  // Hidden means an inactive container and three disabled canvas components. ShowStep and OnClick
  // switch the same four, so a change to one list belongs in all three places.
  container->game_object()->set_active(false);
  canvas->set_enabled(false);
  scaler->set_enabled(false);
  raycaster->set_enabled(false);
  return controller;
}

bool NarrativeTutorialController::HasSeen(NarrativeStep step) {
  PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  // Without loaded progress the step counts as seen: nothing is shown, and no mark is lost for
  // want of a place to save it.
  if (!progress) return true;
  try {
    return progress->HasSeenNarrativeStep(static_cast<int32_t>(step));
  } catch (const std::logic_error&) {
    if (!damagedSaveLogged)
      engine::Log::errorf("NarrativeTutorial: the saved steps end before step {}; it counts as seen",
                          NarrativeStepName(step));
    damagedSaveLogged = true;
    return true;
  }
}

// Only the images are switched, so the hand's game object keeps its own active state and can go on
// working while it is invisible.
void NarrativeTutorialController::SetHandPictures(bool visible) {
  TutorialHand* tutorialHand = hand.get();
  if (!tutorialHand) return;
  for (engine::ui::Image* image : tutorialHand->game_object()->get_components_in_children<engine::ui::Image>(true))
    image->set_enabled(visible);
}

void NarrativeTutorialController::ShowStep(NarrativeStep step, std::function<void()> callback,
                                           std::function<void()> finishCallback, float delay) {
  // For a seen step neither callback runs, so callers must not rely on them to continue their
  // flow.
  if (HasSeen(step)) return;
  // The previous step left this true; without the reset a tap could close the new line before its
  // delay is over.
  shown = false;
  // Runs before the overlay appears, whereas finishCallback waits for the delay, not for the
  // closing tap.
  if (callback) callback();
  if (engine::Text* text = messageText.get())
    text->text = Localizator::Translate(std::string(kTextKeyPrefix) + NarrativeStepName(step));
  if (engine::GameObject* container = tutorialContainer.get()) container->set_active(true);
  if (engine::Canvas* canvas = tutorialCanvas.get()) canvas->set_enabled(true);
  if (engine::CanvasScaler* scaler = tutorialCanvasScaler.get()) scaler->set_enabled(true);
  if (engine::GraphicRaycaster* raycaster = tutorialCanvasRaycaster.get()) raycaster->set_enabled(true);
  SetHandPictures(false);

  if (engine::RectTransform* character = characterTransform.get()) {
    // A slide still running from an earlier step would write y against the new one.
    characterTween.kill();
    const engine::Vector2 at = character->anchored_position();
    // Only y is moved; x keeps the value set in Build.
    character->set_anchored_position({at.x, -CharacterRise});
    engine::Handle<engine::RectTransform> c(character);
    characterTween = engine::tweens::to<float>([c] { return c ? c->anchored_position().y : 0.0f; },
                                               [c](float y) {
                                                 if (c) c->set_anchored_position({c->anchored_position().x, y});
                                               },
                                               0.0f, CharacterRiseTime)
                         .with_ease(engine::Ease::OutExpo)
                         .alive_while([c] { return bool(c); });
  }
  if (engine::RectTransform* bubble = bubbleTransform.get()) {
    bubbleTween.kill();
    bubble->transform()->set_local_scale({0, 0, 1});
    engine::Handle<engine::RectTransform> b(bubble);
    // BubbleDelay equals CharacterRiseTime, so the bubble opens as the guide arrives. It is done
    // after 0.8 + 0.6 = 1.4 seconds, ahead of the default 1.8 second delay that permits closing.
    bubbleTween = engine::tweens::scale(*bubble->transform(), 1.0f, BubbleTime)
                      .with_delay(BubbleDelay)
                      .with_ease(engine::Ease::OutBounce)
                      .alive_while([b] { return bool(b); });
  }
  // An earlier step's pending call would otherwise unlock this one too soon. Killing it here also
  // drops that step's finishCallback if it has not run yet.
  delayTween.kill();
  engine::Handle<NarrativeTutorialController> self(this);
  delayTween = engine::tweens::delayed_call(
                   delay,
                   [self, finishCallback = std::move(finishCallback)] {
                     if (!self) return;
                     // Set before the callback, so code called from there already finds IsClosable
                     // true.
                     self->shown = true;
                     if (finishCallback) finishCallback();
                   },
                   true)
                   .alive_while([self] { return bool(self); });
  // The mark is written when the line appears, not when it is closed, so a line left unread does
  // not come back.
  if (PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get())
    progress->SetNarrativeStepSeen(static_cast<int32_t>(step));
  // This comes after the mark so that the refresh meets the step already recorded as seen.
  if (step == NarrativeStep::ChestTutorial) {
    IMainScreen* gui = IMainScreen::Instance();
    if (gui) gui->RefreshUsersPathButtons();
  }
}

void NarrativeTutorialController::ShowDueStep(NarrativeStep step, float delay, bool withReward) {
  if (withReward)
    ShowRewardStep(step, {}, {}, delay);
  else
    ShowStep(step, {}, {}, delay);
}

void NarrativeTutorialController::ShowRewardStep(NarrativeStep step, std::function<void()> callback,
                                                 std::function<void()> finishCallback, float delay) {
  // ShowStep has the same check, but it would come too late here: the diamond would already be
  // flying, and a seen step would pay again.
  if (HasSeen(step)) return;
  engine::GameObject* background = diamondBackground.get();
  engine::RectTransform* diamond = diamondTransform.get();
  // If either diamond object is gone, there is no flight and no payment, yet the line below is
  // still shown.
  if (background && diamond) {
    background->set_active(true);
    diamond->set_anchored_position({60, -250});
    diamond->transform()->set_local_scale({0, 0, 1});
    engine::Handle<engine::RectTransform> d(diamond);
    engine::Handle<engine::GameObject> bg(background);
    // Two yoyo loops of 0.8 seconds fill RewardFlight's 1.6: the diamond grows to full size by
    // half time and is back at zero when it arrives.
    engine::tweens::scale(*diamond->transform(), 1.0f, 0.8f)
        .with_delay(RewardDelay)
        .with_loops(2, engine::LoopType::Yoyo)
        .alive_while([d] { return bool(d); });
    // The end of this flight is what pays, 1.2 + 1.6 = 2.8 seconds after the start. With the
    // default delay a tap can close the step from 1.8 seconds on; OnClick does not stop the
    // flight, so the reward still comes.
    engine::tweens::to<engine::Vector2>([d] { return d ? d->anchored_position() : engine::Vector2{}; },
                                        [d](engine::Vector2 p) {
                                          if (d) d->set_anchored_position(p);
                                        },
                                        {60, 250}, RewardFlight)
        .with_delay(RewardDelay)
        .on_complete([bg] {
          // The resources are looked up on arrival, not at launch. If they are null then, nothing
          // is paid, but the diamond's layer is still hidden.
          if (PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get()) {
            resources->AddMoney(1, TypeMoney::Diamond, true);
            resources->AddDiamondsInSafe(1);
          }
          if (bg) bg->set_active(false);
        });
  }
  ShowStep(step, std::move(callback), std::move(finishCallback), delay);
}

void NarrativeTutorialController::OnClick() {
  // Taps before the delay has passed are ignored. Closing leaves `shown` true until the next
  // ShowStep, so IsClosable alone does not tell that a line is on screen; IsShowing does.
  if (!shown) return;
  if (engine::GameObject* container = tutorialContainer.get()) container->set_active(false);
  if (engine::Canvas* canvas = tutorialCanvas.get()) canvas->set_enabled(false);
  if (engine::CanvasScaler* scaler = tutorialCanvasScaler.get()) scaler->set_enabled(false);
  if (engine::GraphicRaycaster* raycaster = tutorialCanvasRaycaster.get()) raycaster->set_enabled(false);
  SetHandPictures(true);
}

// True from the moment ShowStep turns the container on, so it also covers the time when a tap
// cannot close the line yet.
bool NarrativeTutorialController::IsShowing() const {
  const engine::GameObject* container = tutorialContainer.get();
  return container && container->active_self();
}

// Closing does not clear the text, so this still returns the last line while the overlay is
// hidden.
std::string NarrativeTutorialController::Message() const {
  const engine::Text* text = messageText.get();
  return text ? text->text : std::string();
}
