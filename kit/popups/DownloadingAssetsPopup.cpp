/*
 * Builds the download popup and, once a bundle is tracked, polls its request from fixed_update
 * until it ends. SetBundleToTrack has to run before the first tick, since a missing request counts
 * as a failure. Ticks refresh the bar and the label; when the request is done, Finish closes the
 * popup and raises OnSuccess or OnFail. The done flag ends the polling and keeps a later OnPressNo
 * silent.
 */
#include "kit/popups/DownloadingAssetsPopup.h"

#include <fmt/format.h>

#include "core/resources/RemoteBundlesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "kit/art/ArtList.h"
#include "kit/effects/LoadingAnimation.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void DownloadingAssetsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<DownloadingAssetsPopup>(
      TemplatePath, {800, 420}, [](DownloadingAssetsPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "downloadingAssets", {0, 110}, {740, 120}, 48);
        auto* bar = engine::RectTransform::create("ProgressBar", window.transform());
        bar->set_size({640, 48});
        bar->set_anchored_position({0, -20});
        auto* frame = bar->game_object()->add_component<engine::ui::Image>();
        frame->sprite = ArtList::GetSprite("ui/bars/frame");
        frame->type = engine::ui::Image::Type::Sliced;
        auto* fill = engine::RectTransform::create("Fill", bar->transform());
        fill->stretch();
        auto* image = fill->game_object()->add_component<engine::ui::Image>();
        image->sprite = ArtList::GetSprite("ui/bars/fill-green");
        // Filled lets fixed_update reveal part of the stretched picture through the fill amount,
        // without resizing it.
        image->type = engine::ui::Image::Type::Filled;
        image->set_fill_amount(0);
        popup.progressImage = engine::Handle<engine::ui::Image>(image);
        auto* label = engine::RectTransform::create("ProgressText", window.transform());
        label->set_size({640, 80});
        label->set_anchored_position({0, -110});
        auto* text = label->game_object()->add_component<engine::Text>();
        text->font_size = 40;
        text->color = PopupTemplates::InkColor;
        text->alignment = engine::TextAlign::Center;
        text->vertical_alignment = engine::TextVerticalAlign::Middle;
        popup.progressText = engine::Handle<engine::Text>(text);
        // Turns while the download runs, so a slow one does not look stuck.
        engine::ui::Image* spinner =
            PopupTemplates::AddPicture(window, "Spinner", {-330, -110}, {72, 72}, "ui/icons/spinner");
        spinner->game_object()->add_component<LoadingAnimation>()->speed = 0.1f;
      });
}

// Divides by 1024 twice and keeps one decimal: 1572864 bytes give "1.5Mb".
std::string DownloadingAssetsPopup::Megabytes(std::uint64_t bytes) {
  return fmt::format("{:.1f}Mb", static_cast<double>(bytes) / 1024.0 / 1024.0);
}

// A null request is not reported here; the next fixed_update turns it into OnFail. The name is
// kept for Finish, which may have to look the bundle up among the open ones.
void DownloadingAssetsPopup::SetBundleToTrack(const std::string& link, const std::string& crc) {
  loadingRequest = RemoteBundlesManager::LoadAssetBundleAsync(link, crc);
  name = RemoteBundlesManager::BundleNameOf(link);
}

void DownloadingAssetsPopup::OnOpenWindowComplete() {
  // The base would let the back key close it; a download cannot be walked away from.
  OpenedEvent.invoke();
  OpenedEvent.clear();
}

// Does not touch the request itself: setting done makes fixed_update return early, so a result
// that arrives later is not reported after this failure.
void DownloadingAssetsPopup::OnPressNo() {
  if (done) return;
  done = true;
  OnFail.invoke();
}

void DownloadingAssetsPopup::fixed_update() {
  if (done) return;
  if (!loadingRequest) {
    // Set before OnFail is raised, so a handler that asks whether the download still runs already
    // gets no.
    done = true;
    Close();
    OnFail.invoke();
    return;
  }
  const auto& web = loadingRequest->webRequest;
  // The total is worked out until one is found, then kept. While neither source knows it, the
  // label shows nothing after the slash, as in "1.5Mb/".
  if (web && fullSize.empty()) {
    std::uint64_t size = web->expected_bytes();
    if (auto header = web->response_header("Content-Length")) {
      try {
        // The header wins over expected_bytes. stoull throws on text that is no number or is too
        // large, and the expected size then stands.
        size = std::stoull(*header);
      } catch (const std::exception&) {
      }
    }
    if (size > 0) fullSize = Megabytes(size);
  }
  if (web) {
    if (progressImage) progressImage->set_fill_amount(web->progress());
    if (progressText)
      progressText->set_text(
          fmt::format("{:.1f}Mb/{}", static_cast<double>(web->downloaded_bytes()) / 1024.0 / 1024.0, fullSize));
  }
  if (loadingRequest->isDone) Finish();
}

// Tries the request's own bundle first, then an open bundle of the same name, and only then
// reports a failure with the no-internet popup. Each path raises one event.
void DownloadingAssetsPopup::Finish() {
  Close();
  done = true;
  if (auto bundle = loadingRequest->assetBundle) {
    OnSuccess.invoke(bundle);
    return;
  }
  // Already open under that name: the download could not open it again.
  for (const auto& open : engine::AssetBundle::loaded_bundles()) {
    if (open->name() == name) {
      OnSuccess.invoke(open);
      return;
    }
  }
  if (IPopupController* popups = PopupSystem::Instance()) {
    NoInternetPopup::RegisterTemplate();
    popups->OpenPopup<NoInternetPopup>();
  }
  OnFail.invoke();
}
