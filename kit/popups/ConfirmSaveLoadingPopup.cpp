/*
 * Asks whether to load a cloud save, then shows progress and, if the restore fails, an error. The
 * template builds three stacked panels, of which one is active at a time. PressLoad swaps the
 * question for the loading panel, listens for failure and raises LoadPressEvent for the code that
 * does the restore. ShowFailed swaps to the error panel, whose button closes the popup.
 */
#include "kit/popups/ConfirmSaveLoadingPopup.h"

#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

namespace {
// Owner key of the restore-failure handler.
const char failureOwner = 0;

}  // namespace

void ConfirmSaveLoadingPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ConfirmSaveLoadingPopup>(
      TemplatePath, {860, 520}, [](ConfirmSaveLoadingPopup& popup, engine::RectTransform& window) {
        // The buttons' callbacks hold a handle, so a press after the popup is destroyed does
        // nothing.
        engine::Handle<ConfirmSaveLoadingPopup> self(&popup);
        auto* dialog = PlainWidgets::Stretched("Dialog", window.transform());
        PopupTemplates::AddText(*dialog, "cloudRestoreQuestion", {0, 90}, {800, 240}, 44);
        PopupTemplates::AddButton(*dialog, "cloudRestoreLoad", {-200, -170},
                                  [self] {
                                    if (self) self->PressLoad();
                                  })
            ->game_object()
            ->set_name("Load");
        PopupTemplates::AddButton(*dialog, "no", {200, -170},
                                  [self] {
                                    if (self) self->PressNo();
                                  })
            ->game_object()
            ->set_name("No");
        popup.dialogWindow = dialog->game_object()->handle();

        auto* waiting = PlainWidgets::Stretched("Loading", window.transform());
        auto* label = engine::RectTransform::create("LoadingText", waiting->transform());
        label->set_size({800, 160});
        auto* text = label->game_object()->add_component<engine::Text>();
        text->font_size = 56;
        text->color = PopupTemplates::InkColor;
        text->alignment = engine::TextAlign::Center;
        text->vertical_alignment = engine::TextVerticalAlign::Middle;
        popup.loadingText = engine::Handle<engine::Text>(text);
        popup.loadingWindow = waiting->game_object()->handle();
        // The loading and failure panels start hidden, which leaves the question as the first
        // thing shown.
        waiting->game_object()->set_active(false);

        auto* failed = PlainWidgets::Stretched("Failed", window.transform());
        PopupTemplates::AddText(*failed, "cloudRestoreFailed", {0, 90}, {800, 240}, 44);
        PopupTemplates::AddButton(*failed, "ok", {0, -170},
                                  [self] {
                                    if (self) self->PressFailedOk();
                                  })
            ->game_object()
            ->set_name("Ok");
        popup.failedWindow = failed->game_object()->handle();
        failed->game_object()->set_active(false);
      });
}

// Cuts the last three code points off the translation, so that Loading can add its own changing
// dots. A text of three or fewer becomes empty.
std::string ConfirmSaveLoadingPopup::LoadingBase() {
  std::string text = Localizator::Translate("loading");
  // The dots may be one character each or one ellipsis: take three characters, not bytes.
  for (int i = 0; i < 3 && !text.empty(); ++i) {
    // Starts at the last byte and steps back over UTF-8 continuation bytes (10xxxxxx) to the
    // character's first byte. For a three-byte character at bytes 7 to 9, it goes from 9 to 7, and
    // the text is cut to 7 bytes.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.resize(at);
  }
  return text;
}

bool ConfirmSaveLoadingPopup::IsLoadingShown() const { return loadingWindow && loadingWindow->active_self(); }

// The base version would turn the back key on, so it is bypassed once loading has begun.
void ConfirmSaveLoadingPopup::OnOpenWindowComplete() {
  if (!loading) {
    BasePopup::OnOpenWindowComplete();
    return;
  }
  // Loaded before it finished opening: the back key stays off.
  OpenedEvent.invoke();
  // Cleared as the base version does, so the subscribers are called once.
  OpenedEvent.clear();
}

void ConfirmSaveLoadingPopup::PressLoad() {
  // loading is not reset in this code, so a popup starts one restore at most, even after a
  // failure.
  if (loading) return;
  ShowLoading();
  // Removing before adding keeps a single handler under this key.
  SocialServicesInitializer::RestoreFailedEvent.remove_all_of(&failureOwner);
  engine::Handle<ConfirmSaveLoadingPopup> self(this);
  SocialServicesInitializer::RestoreFailedEvent.add(&failureOwner, [self] {
    if (self) self->ShowFailed();
  });
  // Raised last, so a restore that fails at once already finds the handler in place and the
  // loading panel up.
  LoadPressEvent.invoke();
}

void ConfirmSaveLoadingPopup::ShowLoading() {
  loading = true;
  if (dialogWindow) dialogWindow->set_active(false);
  if (loadingWindow) loadingWindow->set_active(true);
  // The popup must stay open while the restore runs; ShowFailed lifts this.
  SetBackPressing(false);
  loadingRoutine = start_routine(Loading());
}

// Endless routine that redraws the label every LoadingStep seconds until it is stopped.
engine::Routine ConfirmSaveLoadingPopup::Loading() {
  const std::string base = LoadingBase();
  static constexpr const char* marks[] = {" ", ".", "..", "..."};
  // Starts at one dot; the marks then run "..", "...", " " and back to ".", since (3 + 1) % 4 is
  // 0.
  int index = 1;
  while (true) {
    if (loadingText) loadingText->text = base + marks[index];
    index = (index + 1) % 4;
    co_await engine::WaitForSeconds{LoadingStep};
  }
}

void ConfirmSaveLoadingPopup::ShowFailed() {
  SocialServicesInitializer::RestoreFailedEvent.remove_all_of(&failureOwner);
  // The routine has no end of its own, so it is stopped before its panel is hidden.
  stop_routine(loadingRoutine);
  if (loadingWindow) loadingWindow->set_active(false);
  if (failedWindow) failedWindow->set_active(true);
  // Nothing is running any more, so the back key may close the popup again.
  SetBackPressing(true);
}

void ConfirmSaveLoadingPopup::PressFailedOk() { Close(); }

void ConfirmSaveLoadingPopup::Disposing() {
  // The event is static and outlives this popup, so the handler must be taken off it here.
  // Removing it again is harmless, as this can run twice.
  SocialServicesInitializer::RestoreFailedEvent.remove_all_of(&failureOwner);
  LoadPressEvent.clear();
}
