// The services layer (ads, analytics, notices, the issue reporter) and every layer that talks to an SDK or the
// maker's servers ask; the platform's stand-ins and the built-in server answer, and the event worlds add their
// keys to the analytics' properties.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/wiring/LayerWirings.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/GamesLeaderboards.h"
#include "core/cloud/GamesServices.h"
#include "economy/store/Store.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "goals/social/SocialNetworkSdk.h"
#include "kit/share/IShareSheet.h"
#include "platform/AnalyticsKeysRoute.h"
#include "platform/AttributionRoute.h"
#include "platform/AttributionStandIn.h"
#include "platform/ConsentLibraryStandIn.h"
#include "platform/CurrencyRatesRoute.h"
#include "platform/EmbeddedServer.h"
#include "platform/GamesAchievementsRoute.h"
#include "platform/GamesAchievementsStandIn.h"
#include "platform/GamesLeaderboardsRoute.h"
#include "platform/GamesLeaderboardsStandIn.h"
#include "platform/GamesServicesStandIn.h"
#include "platform/InstallReferrerRoute.h"
#include "platform/InstallReferrerStandIn.h"
#include "platform/LocalMediationSdk.h"
#include "platform/LocalNotificationStore.h"
#include "platform/LocalPurchasingService.h"
#include "platform/LocalShareSheet.h"
#include "platform/PlacementPricesRoute.h"
#include "platform/PngCodec.h"
#include "platform/ProductAnalyticsStandIn.h"
#include "platform/QorvexaNativeLibraryStandIn.h"
#include "platform/RemoteBundlesRoute.h"
#include "platform/SavedGamesRoute.h"
#include "platform/SeasonSchedulesRoute.h"
#include "platform/SocialNetworkRoute.h"
#include "platform/SocialNetworkStandIn.h"
#include "platform/SocialPurchaseLogStandIn.h"
#include "platform/TimestampRoute.h"
#include "services/IConsentLibrary.h"
#include "services/ReportController.h"
#include "services/ads/IMediationSdk.h"
#include "services/ads/PlacementPriceReceiver.h"
#include "services/ads/QorvexaAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AttributionController.h"
#include "services/notifications/LocalNotification.h"
#include "services/platform/ReferrerReceiver.h"

namespace app::PlatformServicesWiring {

namespace {

// The stand-ins of the maker's time server, content host and rates service answer in-process; the game learns
// their addresses from Config, where a configuration file's "ApiHost", "ContentHost" and "RatesHost" take their
// place.
void ConnectBuiltInServer() {
  platform::TimestampRoute::ensure_running();
  platform::RemoteBundlesRoute::ensure_running();
  platform::CurrencyRatesRoute::ensure_running();
  platform::SeasonSchedulesRoute::ensure_running();
  platform::PlacementPricesRoute::ensure_running();
  engine::Config& config = engine::Config::instance();
  config.set_builtin("ApiHost", platform::EmbeddedServer::url(""));
  config.set_builtin("ContentHost", platform::RemoteBundlesRoute::BaseUrl());
  config.set_builtin("RatesHost", platform::EmbeddedServer::url(""));
  config.set_builtin(GameEventDB::EventsHostSetting, platform::EmbeddedServer::url(""));
  config.set_builtin(PlacementPriceReceiver::HostSetting, platform::EmbeddedServer::url(""));
}

// The games services' stand-in: a local player and saved games kept by the built-in server under "savedgames/"
// (or the "CloudHost" setting's server).
void ConnectGamesServices() {
  platform::SavedGamesRoute::ensure_running();
  cloud::GamesServices::Set(&platform::GamesServicesStandIn::instance());
  platform::GamesAchievementsRoute::ensure_running();
  cloud::GamesAchievements::Set(&platform::GamesAchievementsStandIn::instance());
  // Leaderboards and players' pictures, kept by the built-in server under "gameservices/".
  platform::PngCodec::Set([](std::span<const std::uint8_t> png) { return engine::SdlImageCodec::decode_png(png); },
                          [](const engine::Image& image) { return engine::SdlImageCodec::encode_png(image); });
  platform::GamesLeaderboardsRoute::ensure_running();
  cloud::GamesLeaderboards::Set(&platform::GamesLeaderboardsStandIn::instance());
  // The social network: log-in, friends and the invite share, by the built-in server under "social/".
  platform::SocialNetworkRoute::ensure_running();
  SocialNetworkSdk::Set(&platform::SocialNetworkStandIn::instance());
}

// Forwards to the notices store of the current data folder, which tests change between runs.
class NotificationStoreLink : public INotificationManager {
 public:
  void SendNotification(const LocalNotice& notice) override {
    platform::LocalNotificationStore::instance().SendNotification(notice);
  }
  void CancelNotification(int id) override { platform::LocalNotificationStore::instance().CancelNotification(id); }
  std::string LaunchKey() const override { return platform::LocalNotificationStore::instance().LaunchKey(); }
};

// The mediation SDK and the maker's native ads library are local stand-ins.
void ConnectAds() {
  MediationSdk::Set(&platform::LocalMediationSdk::instance());
  ConsentLibrary::Set(&platform::ConsentLibraryStandIn::instance());
  QorvexaAds::SetLibrary(&platform::QorvexaNativeLibraryStandIn::instance());
  QorvexaAds::SetPngDecoder(
      [](const std::vector<std::uint8_t>& png) { return engine::SdlImageCodec::decode_png(png); });
}

// The product analytics, attribution, the social network's purchase log and the plugin's events write their lines
// to <data dir>/events.jsonl; the key list and the attribution start are answered by the built-in server.
void ConnectAnalytics() {
  platform::AnalyticsKeysRoute::ensure_running();
  platform::AttributionRoute::ensure_running();
  platform::InstallReferrerRoute::ensure_running();
  ReferrerReceiver::SetReferrerSource([] { return platform::InstallReferrerStandIn::instance().getReferrer(); });
  engine::Config::instance().set_builtin(AttributionController::DevKeySetting,
                                         platform::AttributionRoute::DeveloperKey);
  Analytics::SetProductAnalytics(&platform::ProductAnalyticsStandIn::instance());
  // Read only once the analytics made their id: the report scene writes nothing.
  ReportController::SetAnalyticsDeviceId([] {
    platform::ProductAnalyticsStandIn& analytics = platform::ProductAnalyticsStandIn::instance();
    return analytics.IsStarted() ? analytics.DeviceId() : std::string();
  });
  Analytics::SetGameEventAnalytics(
      {.AddGameEventParamentrsToAnalytics = &GameEventSystem::AddGameEventParamentrsToAnalytics});
  Analytics::SetSocialPurchaseLog(&platform::SocialPurchaseLogStandIn::instance());
  AttributionController::SetSdk(&platform::AttributionStandIn::instance());
  AttributionController::Listen();
}

}  // namespace

void Connect() {
  ConnectBuiltInServer();
  ConnectGamesServices();
  ConnectAds();
  static NotificationStoreLink notifications;
  LocalNotification::SetManager(&notifications);
  Store::SetService(&platform::LocalPurchasingService::Current());
  // The share sheet is the local stand-in; its pictures are written with the stand-ins' PNG codec.
  ShareSheet::Set(&platform::LocalShareSheet::instance());
  ConnectAnalytics();
}

}  // namespace app::PlatformServicesWiring
