#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class BasePopup;

// The share part of a popup that offers its share card: a share button on the popup's own page that shows once
// the card is drawn, and a share page that cross-fades in over the popup's page with the card, Share and Back.
class ShareCardPart {
 public:
  static constexpr float FadeSeconds = 0.4f;
  // The popup's OK works only outside the cross-fade.
  static constexpr float OkLockedUpTo = 0.9f;

  ShareCardPart() = default;
  ShareCardPart(const ShareCardPart&) = delete;
  ShareCardPart& operator=(const ShareCardPart&) = delete;
  ~ShareCardPart();

  engine::Handle<engine::CanvasGroup> mainPart;
  engine::Handle<engine::CanvasGroup> sharePart;
  engine::Handle<engine::GameObject> shareButton;
  engine::Handle<engine::ui::Image> shareImagePreview;
  engine::Handle<engine::ui::Image> shareImageBigPreview;
  engine::Handle<engine::Button> okButton;

  // The popup's own page (its content goes under it) and the share page with its buttons; the share button is
  // placed at `buttonAt` on the page, with the popup's OK (once set) mirrored beside it. `confirm` is the popup's
  // confirmed share.
  engine::RectTransform& Build(BasePopup& popup, engine::RectTransform& window, engine::Vector2 buttonAt,
                               std::function<void()> confirm);

  // The popup's page, no share button, no card awaited.
  void Reset();
  // The card the popup asked for shows in both previews and brings the share button, once.
  void WaitForCard();
  void StopWaiting();
  void OnGeneratedCard(const engine::Sprite& card);

  void PressShare();
  void PressCloseShareWindow();
  // Back to the popup's page without its button: the card is on its way.
  void ConfirmShare();
  void ChangePartOfWindow(float value);
  // Stops a cross-fade where it is (the popup goes).
  void StopFade() { fade.kill(); }
  float GetPartOfWindow() const { return changePartOfWindow; }

 private:
  void Fade(float to, std::function<void()> done);
  void ShowShareButton(bool shown);

  engine::Handle<BasePopup> owner;
  float changePartOfWindow = 0;
  engine::Vector2 buttonPlace;
  engine::Tween fade;
};
