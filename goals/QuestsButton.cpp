/*
 * Builds the main screen's quest button and keeps it hidden until the player has got far enough.
 * While the conditions fail, Initialize runs again after region changes; once they hold, it swaps
 * that subscription for one on quest progress, which drives the fill, the background and the
 * badge. The quest state is read from QuestsHelper each time, so the button keeps no copy that
 * could become outdated.
 */
#include "goals/QuestsButton.h"

#include "core/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "goals/QuestPopup.h"
#include "goals/QuestsHelper.h"
#include "kit/IMainScreen.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"

namespace {

engine::RectTransform* Place(const char* name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

}  // namespace

QuestsButton* QuestsButton::Build(engine::Transform& parent) {
  auto* rect = engine::RectTransform::create("QuestsButton", &parent);
  // Under the top bar and the merge bar, beside the capsule timer: the board below stays free for taps.
  rect->set_anchors({0, 1}, {0, 1});
  rect->set_size({170, 170});
  rect->set_anchored_position({355, -405});
  auto* button = rect->game_object()->add_component<QuestsButton>();
  // Only this child is switched on and off. The component sits on the parent, so it still starts
  // and receives events while the button is invisible.
  auto* shown = Place("View", rect->transform(), {0, 0}, {170, 170});
  button->view = shown->game_object()->handle();
  auto* back = shown->game_object()->add_component<engine::ui::Image>();
  button->defaultSprite = ArtList::GetSprite("ui/buttons/menu");
  button->importantSprite = ArtList::GetSprite("ui/buttons/yellow");
  button->readySprite = ArtList::GetSprite("ui/buttons/green");
  back->sprite = button->defaultSprite;
  button->buttonImage = engine::Handle<engine::ui::Image>(back);
  auto* click = shown->game_object()->add_component<engine::Button>();
  click->target_graphic = engine::Handle<engine::Graphic>(back);
  engine::Handle<QuestsButton> self(button);
  click->on_click.add([self] {
    if (self) self->OpenQuests();
  });
  auto* fill = PopupTemplates::AddPicture(*shown, "Progress", {0, -62}, {130, 22}, "ui/bars/fill-gold");
  fill->preserve_aspect = false;
  fill->type = engine::ui::Image::Type::Filled;
  fill->fill_method = engine::ui::Image::FillMethod::Horizontal;
  fill->set_fill_amount(0);
  button->progressFill = engine::Handle<engine::ui::Image>(fill);
  PopupTemplates::AddPicture(*shown, "Icon", {0, 10}, {110, 110}, "ui/icons/quests");
  auto* badge = PopupTemplates::AddPicture(*shown, "Notification", {62, 62}, {52, 52}, "ui/badges/dot");
  button->notificationIcon = badge->game_object()->handle();
  badge->game_object()->set_active(false);
  shown->game_object()->set_active(false);
  return button;
}

void QuestsButton::start() { Initialize(); }

void QuestsButton::Initialize() {
  PlanetItemWrapper* first = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(0) : nullptr;
  // All conditions must hold together: the experiment is on, the first planet has more than
  // OpenedCreaturesNeeded creatures opened, and the player has changed region at least once.
  // Missing data counts as not yet.
  active = QuestsHelper::IsExperimentActive() && first &&
           first->PlanetProgressData->GetNumberOpenedCreatures() > OpenedCreaturesNeeded && PlayerData::DataStatistic &&
           PlayerData::DataStatistic->CountChangeRegions() > 0;
  if (view) view->set_active(active);
  IMainScreen* gui = IMainScreen::Instance();
  if (!active) {
    // Asked again after every region change until it holds.
    if (gui && !regionsWatch) regionsWatch = gui->EndChangeRegionEvent.subscribe([this] { Initialize(); });
    return;
  }
  // From here on region changes no longer recheck the conditions, so the button stays for the life
  // of this object.
  regionsWatch.reset();
  questProgress = QuestsHelper::OnQuestProgressChanged.subscribe([this] { Refresh(); });
  // The event tells only of later changes, so the present state is drawn once by hand.
  Refresh();
}

void QuestsButton::Refresh() {
  if (!active) return;
  const QuestData* quest = QuestsHelper::GetCurrentQuest();
  if (progressFill && quest) progressFill->set_fill_amount(quest->GetProgress());
  RefreshButtonState();
}

void QuestsButton::RefreshButtonState() {
  const QuestData* quest = QuestsHelper::GetCurrentQuest();
  if (!quest) return;
  // A finished quest does not count as ready while the countdown to the next pack is still
  // running.
  const bool ready = quest->IsDone() && QuestsHelper::GetTimeLeft() <= 0;
  // Unseen quests take precedence: the important background is shown even when a reward is ready.
  if (buttonImage)
    buttonImage->sprite = !QuestsHelper::HasSeenQuests() ? importantSprite : ready ? readySprite : defaultSprite;
  if (notificationIcon) notificationIcon->set_active(quest->IsDone() && !quest->SeenQuest);
}

void QuestsButton::OpenQuests() {
  QuestPopup::Open();
  // Opening the popup can mark quests as seen, so the background is chosen again right away.
  RefreshButtonState();
  // A press puts the badge out whatever the refresh has just decided; a later progress event may
  // light it again.
  if (notificationIcon) notificationIcon->set_active(false);
}
