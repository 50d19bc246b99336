/*
 * Shows full-screen comic pages and hands over to the story character when one ends. BuildPages
 * creates the canvas and pages switched off; Init subscribes to the events that ask for a page.
 * ShowComicsPage turns the canvas on and listens for the page's end, and PageFinished undoes this
 * and starts the next story step. After the second page that step waits until no popup is open.
 */
#include "tutorial/ComicsController.h"

#include "board/BoardEvents.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupSystem.h"
#include "kit/sound/MainMusicController.h"
#include "tutorial/GameStoryComicsHelper.h"
#include "tutorial/story/IntroComicsPage.h"
#include "tutorial/story/NarrativeTutorialController.h"
#include "tutorial/story/SecondComicsPage.h"

namespace {
constexpr int kComicsCanvasOrder = 800;  // over the popups, under the story character and the hand
}

void ComicsController::BuildPages() {
  auto* root = game_object()->get_component<engine::RectTransform>();
  // Without a RectTransform no pages are built, and later requests end quietly because Page
  // returns null.
  if (!root) return;
  auto* c = game_object()->add_component<engine::Canvas>();
  c->set_sorting_order(kComicsCanvasOrder);
  auto* scaler = game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  auto* raycaster = game_object()->add_component<engine::GraphicRaycaster>();
  canvas = engine::Handle<engine::Canvas>(c);
  canvasScaler = engine::Handle<engine::CanvasScaler>(scaler);
  graphicRaycaster = engine::Handle<engine::GraphicRaycaster>(raycaster);
  // The position in the list is the page number, so the intro must be added first as page 0.
  pages.emplace_back(IntroComicsPage::Build(*root));
  pages.emplace_back(SecondComicsPage::Build(*root));
  c->set_enabled(false);
  scaler->set_enabled(false);
  raycaster->set_enabled(false);
}

ComicsPage* ComicsController::Page(int page) const {
  return page >= 0 && page < static_cast<int>(pages.size()) ? pages[page].get() : nullptr;
}

bool ComicsController::IsShowing() const { return canvas && canvas->enabled(); }

void ComicsController::Init() {
  instance = engine::Handle<ComicsController>(this);
  stateDue = BoardEvents::ComicsStateDueEvent.subscribe(&GameStoryComicsHelper::InitializeComics);
  pageDue = BoardEvents::ComicsPageDueEvent.subscribe([this](int page) { ShowComicsPage(page); });
  // Page 1 is tied directly to the space screen; other requests bring their number with the event.
  spaceShown = GuiEvents::SpaceScreenShownEvent.subscribe([this] { ShowComicsPage(1); });
}

void ComicsController::ShowComicsPage(int page) {
  // Decides whether the page may appear at all, before the music or canvas is touched.
  if (!GameStoryComicsHelper::CanShowPage(page)) return;
  ComicsPage* shown = Page(page);
  if (!shown) return;
  MainMusicController::Replay();
  if (canvas) canvas->set_enabled(true);
  if (canvasScaler) canvasScaler->set_enabled(true);
  if (graphicRaycaster) graphicRaycaster->set_enabled(true);
  // Added before ShowPage so that a page ending right away is still noticed.
  shown->ComicsFinished.add(this, [this, page](bool) { PageFinished(page); });
  shown->ShowPage();
  GameStoryComicsHelper::SetPageAsShown(page);
}

void ComicsController::PageFinished(int page) {
  // Removed at the end, or a second showing would run this twice.
  if (ComicsPage* shown = Page(page)) shown->ComicsFinished.remove_all_of(this);
  if (canvas) canvas->set_enabled(false);
  if (canvasScaler) canvasScaler->set_enabled(false);
  if (graphicRaycaster) graphicRaycaster->set_enabled(false);
  SoundController::Stop();
  MainMusicController::SetVolume(MusicAndSoundSettings::MusicVolume());
  // What only the comic used is let go.
  engine::Resources::unload_unused();
  // Page 0 leads straight to the game's first story step; a later page goes on to the space step.
  if (page == 0) {
    if (NarrativeTutorialController* narrative = NarrativeTutorialController::Instance())
      narrative->ShowStep(NarrativeStep::GameStart, {}, {}, NarrativeDelay);
    return;
  }
  // Tried at once; the popup event is subscribed to only if a popup still stands in the way.
  TrySpaceStep();
  if (waitingForSpaceStep)
    if (IPopupController* popups = PopupSystem::Instance())
      popupsChanging = popups->OnAmountActivePopupsChangingEvent().subscribe([this] { TrySpaceStep(); });
}

void ComicsController::TrySpaceStep() {
  IPopupController* popups = PopupSystem::Instance();
  // With no popup system there is nothing to wait for, so the step goes ahead.
  if (popups && popups->GetAmountActivePopups() > 0) {
    waitingForSpaceStep = true;
    return;
  }
  // Ends the subscription before showing the step, so later popup changes do not show it again.
  popupsChanging.reset();
  waitingForSpaceStep = false;
  if (NarrativeTutorialController* narrative = NarrativeTutorialController::Instance())
    narrative->ShowStep(NarrativeStep::SpaceOpened, {}, {}, NarrativeDelay);
}
