/*
 * Serves interstitials and native buttons from one library component found in the world. The first
 * load of either kind finds and starts it, and later calls reuse the handle. A loaded button
 * arrives by callback, gets a badge drawn on its picture and waits until ShowNative hands it to
 * the widgets, drops it and asks for the next.
 */
#include "services/ads/QorvexaNetwork.h"

#include <algorithm>

#include "engine/core/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/QorvexaLocator.h"
#include "services/ads/QorvexaAds.h"
#include "services/ads/QorvexaBadges.h"
#include "services/ads/QorvexaIDChecker.h"

void QorvexaNetwork::CacheAdObject() {
  // A live handle means Init was already called; an emptied one, after its object went away, leads
  // to a new search and a new Init.
  if (qorvexaInterstitial) return;
  for (engine::GameObject* object : engine::World::instance().objects()) {
    if (!object) continue;
    if (QorvexaAds* ads = object->get_component<QorvexaAds>()) {
      qorvexaInterstitial = engine::Handle<QorvexaAds>(ads);
      break;
    }
  }
  if (!qorvexaInterstitial) return;
  qorvexaInterstitial->SetPersonalizedAds(QorvexaLocator::getPlugin()->CanShowPersonalizedAds());
  qorvexaInterstitial->Init(QorvexaIDChecker::GetTokenByType(TokenType::Qorvexa_Token));
}

void QorvexaNetwork::OnBeginLoadInterstitial() {
  if (!isInterstitialEnabled) return;
  CacheAdObject();
  if (!qorvexaInterstitial) return;
  // Removed first so that repeated loads don't stack handlers and report one closing several
  // times.
  qorvexaInterstitial->OnAdClosed.remove_all_of(this);
  qorvexaInterstitial->OnAdClosed.add(this, [this] {
    if (onInterstitialAdClosed) onInterstitialAdClosed();
  });
  engine::Log::info("QorvexaNetwork: the library loads its interstitials by itself");
}

bool QorvexaNetwork::IsInterstitialReady() {
  return isInterstitialEnabled && qorvexaInterstitial && QorvexaAds::SdkObject() && qorvexaInterstitial->isAdReady();
}

void QorvexaNetwork::ShowInterstitial() {
  if (IsInterstitialReady()) qorvexaInterstitial->ShowAd();
}

void QorvexaNetwork::LoadNative() {
  if (!isNativeEnabled) return;
  CacheAdObject();
  if (!qorvexaInterstitial || !QorvexaAds::SdkObject()) return;
  engine::Log::info("LoadButton android");
  // The weak pointer lets an answer that comes after this network is gone be dropped; it needs the
  // object to be owned by a shared_ptr.
  std::weak_ptr<QorvexaNetwork> self = weak_from_this();
  qorvexaInterstitial->LoadButton([self](std::shared_ptr<QorvexaButton> loaded) {
    if (auto network = self.lock()) network->OnButtonLoaded(std::move(loaded));
  });
}

const char* QorvexaNetwork::BadgeFor(int screenWidth, int screenHeight, int pictureHeight) {
  // Widened before multiplying to avoid int overflow. A 720 x 1280 screen with a picture 200
  // pixels high gives 720 * 200 = 144000, which picks IconWH720.
  const long long m = static_cast<long long>(std::min(screenWidth, screenHeight)) * pictureHeight;
  if (m < 100200) return QorvexaBadges::IconWH480;
  if (m < 200200) return QorvexaBadges::IconWH720;
  return QorvexaBadges::IconWH1024;
}

void QorvexaNetwork::StampBadge(engine::Image& picture, int screenWidth, int screenHeight) {
  auto bytes = engine::base64::decode(BadgeFor(screenWidth, screenHeight, picture.height()));
  if (!bytes) return;
  std::optional<engine::Image> badge = QorvexaAds::DecodePng(*bytes);
  if (!badge) return;
  // Clipped to the picture: a small picture never gets a write outside it.
  const int width = std::min(badge->width(), picture.width());
  const int height = std::min(badge->height(), picture.height());
  // Badge pixels replace the picture's, with no blending.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.set_pixel(x, y, badge->get_pixel(x, y));
}

void QorvexaNetwork::OnButtonLoaded(std::shared_ptr<QorvexaButton> loaded) {
  if (!loaded) return;
  if (engine::Image* picture = loaded->Texture.mutable_image(); picture && !picture->empty()) {
    const engine::Vector2 screen = engine::Display::screen_size();
    StampBadge(*picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    loaded->Texture.apply();
  }
  button = std::move(loaded);
}

std::function<void()> QorvexaNetwork::ShowNative(engine::ui::Image* icon, engine::Text* label) {
  // With no button waiting, the widgets stay as they were and the caller gets an empty action.
  if (!button) return {};
  for (engine::Component* widget : {static_cast<engine::Component*>(icon), static_cast<engine::Component*>(label)}) {
    if (!widget) continue;
    if (auto* collider = widget->game_object()->get_component<engine::BoxCollider2D>())
      widget->game_object()->remove_component(collider);
  }
  if (icon) {
    const int w = button->Texture.width(), h = button->Texture.height();
    icon->sprite = engine::Sprite::create(button->Texture, {0, 0, static_cast<float>(w), static_cast<float>(h)});
  }
  if (label) label->set_text(button->Text);
  // Copied out before the reset, which may free the button.
  std::function<void()> action = button->Action;
  // Cleared before the reload, because a button arriving during LoadNative would otherwise be
  // thrown away.
  button.reset();
  LoadNative();
  return action;
}
