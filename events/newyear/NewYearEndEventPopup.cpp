/*
 * Builds a popup of two overlapping pages and cross-fades between them with a single value, 0 for
 * the first page and 1 for the share page. PressShare fades forward and PressCloseShareWindow
 * fades back; PressConfirmShare goes back first, then shares the big picture and pays from the
 * callback. A page that has faded out is deactivated when its tween completes, so each press
 * activates the page it is about to fade in before it calls Change.
 */
#include "events/newyear/NewYearEndEventPopup.h"

#include "core/PlayerData.h"
#include "core/store/StoreItems.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "events/newyear/NewYearShare.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/popups/BackPressHandler.h"

namespace {

constexpr engine::Vector2 kWindow{820, 900};

// Each page fills the window around the same centre and has its own canvas group, so the two can
// be faded against each other in place.
engine::CanvasGroup* Part(engine::RectTransform& window, const char* name) {
  auto* rect = EventPopupParts::Place(window, name, {0, 0}, kWindow);
  return rect->game_object()->add_component<engine::CanvasGroup>();
}

}  // namespace

void NewYearEndEventPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewYearEndEventPopup>(
      TemplatePath, kWindow, [](NewYearEndEventPopup& popup, engine::RectTransform& window) {
        // The button callbacks keep this handle and test it, so a press that outlives the popup
        // does nothing.
        engine::Handle<NewYearEndEventPopup> self(&popup);
        auto* first = Part(window, "FirstPart");
        auto& firstRect = *first->game_object()->get_component<engine::RectTransform>();
        popup.firstPartOfPopup = engine::Handle<engine::CanvasGroup>(first);
        PopupTemplates::AddText(firstRect, "Popup.NewYearEndEvent.Title", {0, 360}, {760, 100}, 50);
        popup.shareImageSmallPreview = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(firstRect, "SmallPreview", {0, 120}, {300, 300}, "ui/popup/rays"));
        auto* share = PopupTemplates::AddButton(firstRect, "share", {0, -150}, [self] {
          if (self) self->PressShare();
        });
        share->game_object()->set_name("Share");
        popup.shareButton = share->game_object()->handle();
        auto* ok = PopupTemplates::AddOk(popup, firstRect, {0, -320});
        popup.okButton = engine::Handle<engine::Button>(ok);

        auto* second = Part(window, "SecondPart");
        auto& secondRect = *second->game_object()->get_component<engine::RectTransform>();
        popup.secondPartOfPopup = engine::Handle<engine::CanvasGroup>(second);
        popup.shareImageBigPreview = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(secondRect, "BigPreview", {0, 120}, {520, 520}, "ui/popup/rays"));
        PopupTemplates::AddButton(secondRect, "share", {0, -250},
                                  [self] {
                                    if (self) self->PressConfirmShare();
                                  })
            ->game_object()
            ->set_name("ConfirmShare");
        PopupTemplates::AddButton(
            secondRect, "close", {0, -370},
            [self] {
              if (self) self->PressCloseShareWindow();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("Back");
        // Matches the value 0 set next: the first page is opaque, the share page transparent and
        // inactive.
        second->game_object()->set_active(false);
        popup.ChangePartOfWindow(0);
      });
}

void NewYearEndEventPopup::ChangePartOfWindow(float value) {
  changePartOfWindow = value;
  if (firstPartOfPopup) firstPartOfPopup->alpha = 1 - value;
  if (secondPartOfPopup) secondPartOfPopup->alpha = value;
  // Off strictly between 0 and 0.9. Going forward the button returns at 0.9, before the fade ends;
  // coming back it goes off below 0.9 and returns when the value reaches exactly 0.
  if (okButton) okButton->interactable = !(value > 0 && value < OkButtonBackAt);
}

void NewYearEndEventPopup::Change(float from, float to, engine::Handle<engine::CanvasGroup> hiddenAtEnd) {
  // Two fades must not run together: both would write the same alphas, and the older one could
  // deactivate the page now being shown.
  change.kill();
  engine::Handle<NewYearEndEventPopup> self(this);
  change = engine::tweens::value<float>(from, to, ChangeTime, [self](float v) {
             if (self) self->ChangePartOfWindow(v);
           }).alive_while([self] {
               return static_cast<bool>(self);
             }).on_complete([hiddenAtEnd] {
    if (hiddenAtEnd) hiddenAtEnd->game_object()->set_active(false);
  });
}

void NewYearEndEventPopup::PressShare() {
  // The back key leaves the share page as its Back button does, before it closes the popup.
  engine::Handle<NewYearEndEventPopup> self(this);
  // The address of secondPartOfPopup serves as the closer's key; PressCloseShareWindow removes it
  // by the same address.
  BackPressHandler::AddCloserInside(static_cast<BasePopup*>(this), &secondPartOfPopup, [self] {
    if (self) self->PressCloseShareWindow();
  });
  if (secondPartOfPopup) secondPartOfPopup->game_object()->set_active(true);
  Change(0, 1, firstPartOfPopup);
}

void NewYearEndEventPopup::PressCloseShareWindow() {
  // From here on the back key is no longer caught for the share page.
  BackPressHandler::RemoveCloser(&secondPartOfPopup);
  if (firstPartOfPopup) firstPartOfPopup->game_object()->set_active(true);
  Change(1, 0, secondPartOfPopup);
}

void NewYearEndEventPopup::PressConfirmShare() {
  // The return to the first page and the hiding of the share button happen before the picture is
  // checked, so they take place even when nothing is shared.
  PressCloseShareWindow();
  if (shareButton) shareButton->set_active(false);
  const StoreItem* row = StoreItems::GetByNameKey(SharePriceRow);
  if (!row)
    engine::Log::error("NewYearEndEventPopup: no \"sharePrice\" row in the store catalogue; the share pays nothing");
  if (!shareImageBigPreview || !shareImageBigPreview->sprite) return;
  // The reward as the catalogue says it now.
  const bool pays = row != nullptr;
  // Without a catalogue row these two values are only fillers, since `pays` keeps AddMoney from
  // being called.
  const double count = pays ? row->CountGoods : 0;
  const TypeMoney money = pays ? row->TypeMoney : TypeMoney::Diamond;
  // The callback captures plain values and not the popup, so it can run after the popup has
  // closed. The sharing counter goes up whether or not a reward is paid.
  EventPopupParts::SharePicture(shareImageBigPreview->sprite, NewYearShare::Message(), [pays, count, money] {
    if (pays && PlayerData::DataResources) PlayerData::DataResources->AddMoney(count, money, true);
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  });
}

void NewYearEndEventPopup::on_destroy() {
  // Stops a fade still running before the base class tears down.
  change.kill();
  PlainPopup::on_destroy();
}
