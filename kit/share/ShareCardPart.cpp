/*
 * Gives a popup a second page for sharing its card. Build lays two full-size pages over each
 * other, and one number, changePartOfWindow, says which shows: 0 is the popup's page, 1 the share
 * page, and both alphas follow from it. WaitForCard listens for a drawn card, whose arrival fills
 * the previews and brings the share button; PressShare and PressCloseShareWindow then fade between
 * the pages. Build comes first, since it makes the objects the rest works on, and Reset returns a
 * used window to its starting state.
 */
#include "kit/share/ShareCardPart.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/art/ArtList.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/share/ShareManager.h"

namespace {

// The canvas group lets one alpha fade everything placed under the page.
engine::CanvasGroup* Page(engine::RectTransform& window, const char* name) {
  auto* page = engine::RectTransform::create(name, window.transform());
  page->stretch();
  return page->game_object()->add_component<engine::CanvasGroup>();
}

}  // namespace

// The back key closer, the card subscription and the fade all hold callbacks that use `this`, so
// each is taken down before the object goes.
ShareCardPart::~ShareCardPart() {
  BackPressHandler::RemoveCloser(this);
  StopWaiting();
  fade.kill();
}

engine::RectTransform& ShareCardPart::Build(BasePopup& popup, engine::RectTransform& window, engine::Vector2 buttonAt,
                                            std::function<void()> confirm) {
  owner = engine::Handle<BasePopup>(&popup);
  buttonPlace = buttonAt;
  engine::CanvasGroup* main = Page(window, "MainPart");
  mainPart = engine::Handle<engine::CanvasGroup>(main);
  auto* mainRect = main->game_object()->get_component<engine::RectTransform>();

  auto* button = PopupTemplates::AddButton(*mainRect, "share", buttonAt, [this] { PressShare(); });
  button->game_object()->set_name("Share");
  auto* buttonRect = button->game_object()->get_component<engine::RectTransform>();
  // The 70 wide preview sits 10 inside the button's left edge: in a button 300 wide its middle is
  // at -105 and it covers -140 to -70.
  shareImagePreview = engine::Handle<engine::ui::Image>(
      PopupTemplates::AddPicture(*buttonRect, "Preview", {-buttonRect->size().x / 2 + 45, 0}, {70, 70}));
  shareButton = button->game_object()->handle();
  // Shown once a card is made (Reset hides it too), so a fresh window has OK alone in the middle.
  button->game_object()->set_active(false);

  engine::CanvasGroup* share = Page(window, "SharePart");
  sharePart = engine::Handle<engine::CanvasGroup>(share);
  auto* shareRect = share->game_object()->get_component<engine::RectTransform>();
  PopupTemplates::AddText(*shareRect, "shareTitle", {0, window.size().y / 2 - 110}, {window.size().x - 80, 100}, 50);
  shareImageBigPreview = engine::Handle<engine::ui::Image>(
      PopupTemplates::AddPicture(*shareRect, "BigPreview", {0, 40}, {window.size().x * 0.6f, window.size().x * 0.6f}));
  // Measured up from the bottom edge: a window 1000 high puts both buttons at -390.
  const float buttonsY = -window.size().y / 2 + 110;
  PopupTemplates::AddButton(
      *shareRect, "back", {-190, buttonsY}, [this] { PressCloseShareWindow(); }, PopupTemplates::NoButtonArt)
      ->game_object()
      ->set_name("Back");
  // This button runs only `confirm`; the return to the popup's page happens when ConfirmShare is
  // called.
  PopupTemplates::AddButton(*shareRect, "share", {190, buttonsY}, std::move(confirm))
      ->game_object()
      ->set_name("ConfirmShare");
  share->game_object()->set_active(false);
  return *mainRect;
}

void ShareCardPart::Reset() {
  BackPressHandler::RemoveCloser(this);
  StopWaiting();
  // A running fade has to stop before the value is set to 0 below, or its next step would
  // overwrite it.
  fade.kill();
  ShowShareButton(false);
  if (sharePart) sharePart->game_object()->set_active(false);
  if (mainPart) mainPart->game_object()->set_active(true);
  ChangePartOfWindow(0);
}

void ShareCardPart::WaitForCard() {
  // Dropping the earlier subscription first keeps repeated calls from hearing one card twice.
  ShareManager::ShareTexturePreparedEvent.remove_all_of(this);
  ShareManager::ShareTexturePreparedEvent.add(this, [this](const engine::Sprite& card) { OnGeneratedCard(card); });
}

void ShareCardPart::StopWaiting() { ShareManager::ShareTexturePreparedEvent.remove_all_of(this); }

void ShareCardPart::OnGeneratedCard(const engine::Sprite& card) {
  // The event is shared by all cards, so listening ends with the first one; a later card needs a
  // new WaitForCard.
  StopWaiting();
  if (shareImagePreview) shareImagePreview->sprite = card;
  if (shareImageBigPreview) shareImageBigPreview->sprite = card;
  ShowShareButton(true);
}

// With the share button placed at {190, -390}, OK moves to {-190, -390} while it shows and to {0,
// -390} while it is hidden.
void ShareCardPart::ShowShareButton(bool shown) {
  if (shareButton) shareButton->set_active(shown);
  // OK stands in the middle alone, and beside the share button.
  if (okButton)
    if (auto* rect = okButton->game_object()->get_component<engine::RectTransform>())
      rect->set_anchored_position({shown ? -buttonPlace.x : 0, buttonPlace.y});
}

// Starts from the current value, not from an end: pressing Back at 0.5 fades from 0.5 to 0 without
// a jump, over the full FadeSeconds.
void ShareCardPart::Fade(float to, std::function<void()> done) {
  fade.kill();
  // Copied into the check so that it reads no member of this object, which may go together with
  // the popup.
  engine::Handle<BasePopup> alive = owner;
  fade = engine::tweens::to<float>([this] { return changePartOfWindow; }, [this](float v) { ChangePartOfWindow(v); },
                                   to, FadeSeconds)
             .alive_while([alive] { return static_cast<bool>(alive); })
             .on_complete(std::move(done));
}

void ShareCardPart::PressShare() {
  // The back key leaves the share page as its Back button does, before it closes the popup.
  BackPressHandler::AddCloserInside(owner.get(), this, [this] { PressCloseShareWindow(); });
  if (sharePart) sharePart->game_object()->set_active(true);
  // The popup's page stays active until the fade ends, as it has to be seen fading out.
  Fade(1, [this] {
    if (mainPart) mainPart->game_object()->set_active(false);
  });
}

void ShareCardPart::PressCloseShareWindow() {
  BackPressHandler::RemoveCloser(this);
  // PressShare's fade switched this page off, so it must be active again before it can fade in.
  if (mainPart) mainPart->game_object()->set_active(true);
  Fade(0, [this] {
    if (sharePart) sharePart->game_object()->set_active(false);
  });
}

// The share button stays hidden until another card arrives.
void ShareCardPart::ConfirmShare() {
  PressCloseShareWindow();
  ShowShareButton(false);
}

// At 0.25 the popup's page has alpha 0.75 and the share page 0.25. OK is locked at 0.5, but works
// at exactly 0 and from OkLockedUpTo upwards.
void ShareCardPart::ChangePartOfWindow(float value) {
  changePartOfWindow = value;
  if (mainPart) mainPart->set_alpha(1 - value);
  if (sharePart) sharePart->set_alpha(value);
  if (okButton) okButton->interactable = !(value > 0 && value < OkLockedUpTo);
}
