/*
 * Builds the feedback window in code and sends what the player typed together with the save. The
 * builder wires the text box, the input field and the send button to the popup through handles.
 * The field is stored in the popup's message, which both the box's tap and the send button read
 * later.
 */
#include "services/feedback/RateUsSendFeedbackPopup.h"

#include "core/save/SaveController.h"
#include "engine/ui/Image.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"
#include "services/ReportController.h"

void RateUsSendFeedbackPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RateUsSendFeedbackPopup>(
      TemplatePath, {860, 760}, [](RateUsSendFeedbackPopup& popup, engine::RectTransform& window) {
        // Narrower than the window: the close cross stands at its top right.
        PopupTemplates::AddText(window, "rateUsFeedback", {0, 250}, {640, 160}, 44);
        // The click callbacks run long after this builder returns, so they hold a handle and test
        // it instead of keeping the reference.
        engine::Handle<RateUsSendFeedbackPopup> self(&popup);
        // The text box: a tap gives it the keyboard.
        auto* boxRect = engine::RectTransform::create("Message", window.transform());
        boxRect->set_size({760, 240});
        boxRect->set_anchored_position({0, 20});
        auto* art = boxRect->game_object()->add_component<engine::ui::Image>();
        art->sprite = ArtList::GetSprite("ui/popup/panel-inner");
        art->type = engine::ui::Image::Type::Sliced;
        auto* box = boxRect->game_object()->add_component<engine::Button>();
        box->target_graphic = engine::Handle<engine::Graphic>(art);
        box->on_click.add([self] {
          // message is assigned further down; that works because this is read at the tap, not
          // while the window is built.
          if (self && self->message) self->message->Focus(true);
        });
        auto* view = PopupTemplates::AddPlainText(*boxRect, "Text", {0, 0}, {720, 220}, 36);
        auto* field = box->game_object()->add_component<TextInputField>();
        field->textView = engine::Handle<engine::Text>(view);
        field->hint = Localizator::Translate("rateUsFeedbackHint");
        popup.message = engine::Handle<TextInputField>(field);
        PopupTemplates::AddButton(window, "rateUsSend", {0, -250},
                                  [self] {
                                    if (self) self->TryToSendFeedback();
                                  })
            ->game_object()
            ->set_name("Send");
        PopupTemplates::AddClose(popup, window, {380, 330});
      });
}

void RateUsSendFeedbackPopup::TryToSendFeedback() {
  // Only an empty text is stopped; a text of spaces alone is sent. The save bytes are fetched at
  // the press, not when the popup opens.
  if (!message || message->GetText().empty()) return;
  ReportController::SendFeedback(message->GetText(), SaveController::GetSaveBytes());
}
