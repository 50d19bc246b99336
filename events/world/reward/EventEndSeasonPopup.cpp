/*
 * Shows the outcome of a finished season and lets the player share the place. Open registers the
 * template, opens the popup and hands the results to SetData, which copies them, fills the widgets
 * that the template builder stored as handles, and asks ShareManager for a share card. The card
 * comes back through a static event to OnGeneratedCard, so the popup must leave that event again
 * when it is destroyed. The planet flag in the copied results decides whether OK closes the popup
 * or fades in the second part.
 */
#include "events/world/reward/EventEndSeasonPopup.h"

#include <fmt/format.h>
#include <cmath>
#include <optional>
#include <utility>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/planets/PlanetsDB.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/tween/Tweens.h"
#include "events/assets/EventArtDownload.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/reward/EndEventResults.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/share/ShareManager.h"

namespace {

constexpr engine::Vector2 kWindow{900, 1320};
constexpr float kRewardRowY = -150;
// The two parts of the reward row stand this far left and right of its middle. At -170 and 170,
// with parts 300 wide, they cover -320 to -20 and 20 to 320, which leaves 40 between them.
constexpr float kRewardHalfGap = 170;

engine::RectTransform* Area(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size(size);
  rect->set_anchored_position(at);
  return rect;
}

// A translation with a broken place goes out as written rather than not at all.
std::string FormatOrKeep(const std::string& format, fmt::format_args args) {
  // The pattern is known only at run time, so a mistake in it shows up here as a format_error and
  // not when compiling.
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    engine::Log::error(fmt::format("EVENTS: the share text \"{0}\" cannot be filled: {1}", format, error.what()));
    return format;
  }
}

// The pointer belongs to the planet's entry in PlanetsDB and is not a copy. It is null for an id
// the database does not know, so callers test it before asking ArtList for a sprite.
const char* PlanetArt(int planetId) {
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(planetId);
  return planet ? planet->PlanetSprite.c_str() : nullptr;
}

}  // namespace

void EventEndSeasonPopup::RegisterTemplate() {
  // Open calls this every time, so a template that is already there ends it early.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventEndSeasonPopup>(
      TemplatePath, kWindow, [](EventEndSeasonPopup& popup, engine::RectTransform& window) {
        // The button callbacks hold this handle instead of the raw popup and test it at each
        // press, so a press that comes after the popup is gone does nothing.
        engine::Handle<EventEndSeasonPopup> self(&popup);
        auto* first = Area("FirstPart", window.transform(), kWindow, {0, 0});
        PopupTemplates::AddText(*first, "EventEndSeason.Title", {0, 560}, {800, 100}, 58);
        auto* medal = PopupTemplates::AddPicture(*first, "Medal", {0, 340}, {260, 260}, "ui/badges/star");
        popup.rewardPicture = engine::Handle<engine::ui::Image>(medal);
        // On the medal, so that a place without one is written once, in the line under it.
        auto* medalRect = medal->game_object()->get_component<engine::RectTransform>();
        popup.rankMedalText = engine::Handle<engine::Text>(
            PopupTemplates::AddPlainText(*medalRect, "RankMedal", {0, -10}, {240, 120}, 80));
        popup.rankText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*first, "Rank", {0, 160}, {800, 80}, 50));
        popup.scoreText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*first, "Score", {0, 85}, {800, 70}, 44));
        popup.rewardCaption =
            PopupTemplates::AddText(*first, "EventEndSeason.Reward", {0, 0}, {800, 70}, 42)->game_object()->handle();

        auto* row = Area("RewardRow", first->transform(), {800, 220}, {0, kRewardRowY});
        // Left of the middle, with room for the planet on the right; SetData moves it to the
        // middle when no planet was won.
        auto* diamonds = Area("DiamondsReward", row->transform(), {300, 150}, {-kRewardHalfGap, 0});
        popup.diamondsReward = engine::Handle<engine::RectTransform>(diamonds);
        // The icon and its count as one group about the part's middle.
        PopupTemplates::AddPicture(*diamonds, "Icon", {-58, 0}, {110, 110}, "ui/currency/diamond");
        engine::Text* count = PopupTemplates::AddPlainText(*diamonds, "Count", {72, 0}, {150, 90}, 56);
        popup.diamondsText = engine::Handle<engine::Text>(count);

        auto* planet = Area("PlanetReward", row->transform(), {300, 220}, {kRewardHalfGap, 0});
        popup.planetRewardImage = planet->game_object()->handle();
        popup.planetReward =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*planet, "Planet", {0, 0}, {200, 200}));

        // The shared card, once drawn.
        auto* preview = PopupTemplates::AddPicture(*first, "SharePreview", {-200, -380}, {150, 150}, "ui/icons/share");
        popup.shareImagePreview = engine::Handle<engine::ui::Image>(preview);
        PopupTemplates::AddButton(*first, "share", {-200, -540},
                                  [self] {
                                    if (self) self->PressConfirmShare();
                                  })
            ->game_object()
            ->set_name("Share");
        PopupTemplates::AddButton(*first, "ok", {200, -540},
                                  [self] {
                                    if (self) self->CloseOrOpenSecondPartPopup();
                                  })
            ->game_object()
            ->set_name("Ok");

        // As large as the window and with its own panel behind it, so the first part need not be
        // hidden when this one opens.
        auto* second = Area("SecondPart", window.transform(), kWindow, {0, 0});
        auto* secondBack = second->game_object()->add_component<engine::ui::Image>();
        secondBack->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
        secondBack->type = engine::ui::Image::Type::Sliced;
        popup.secondPartPopup = second->game_object()->handle();
        // One group over the whole part, so that a single alpha fades the panel and everything on
        // it.
        popup.secondPartPopupCanvasGroup =
            engine::Handle<engine::CanvasGroup>(second->game_object()->add_component<engine::CanvasGroup>());
        PopupTemplates::AddText(*second, "EventEndSeason.PlanetWon", {0, 520}, {800, 160}, 54);
        PopupTemplates::AddPicture(*second, "Rays", {0, 80}, {720, 720}, "ui/popup/rays");
        popup.secondWindowReward =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*second, "Planet", {0, 80}, {460, 460}));
        PopupTemplates::AddButton(*second, "ok", {0, -540},
                                  [self] {
                                    if (self) self->Close();
                                  })
            ->game_object()
            ->set_name("CloseSecond");
        // Built complete but switched off; OpenSecondPartPopup switches it on.
        second->game_object()->set_active(false);
        // Hung on the window and not on either part, so it does not depend on which part is
        // showing.
        PopupTemplates::AddClose(popup, window, {400, 610});
      });
}

EventEndSeasonPopup* EventEndSeasonPopup::Open(const IEventResults& results, TypeGameEvent gameEvent) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventEndSeasonPopup>();
  if (popup) popup->SetData(results, gameEvent);
  return popup;
}

// The result is an index into rewardPictureSprites: place 1 gives 0, place 3 gives 2, and places 4
// to 10 share 3. Place 11 and beyond, and anything under 1, give -1. SetData indexes the array
// with it unchecked, so a new medal here needs a new entry there.
int EventEndSeasonPopup::MedalOf(int rank) {
  if (rank >= 1 && rank <= 3) return rank - 1;
  if (rank >= 4 && rank <= 10) return 3;
  return -1;
}

// Built on MedalOf, so the medal and the share text change at the same places: 2 gives "2", 7
// gives "10", and 11 gives "500". Each suffix is the end of a translation key, so a new one needs
// its texts.
const char* EventEndSeasonPopup::ShareKeySuffixOf(int rank) {
  switch (MedalOf(rank)) {
    case 0:
      return "1";
    case 1:
      return "2";
    case 2:
      return "3";
    case 3:
      return "10";
    default:
      return "500";
  }
}

void EventEndSeasonPopup::SetData(const IEventResults& results, TypeGameEvent type) {
  // Set before LoadWorldArt, which reads the member and not the parameter.
  gameEvent = type;
  traits = WorldRows::Of(type);
  // An unknown world stops the filling before any results are kept, and OK then takes the missing
  // results as no planet and closes the popup.
  if (!traits) {
    engine::Log::error(fmt::format("EVENTS: the end-season popup has no world {0}", static_cast<int>(type)));
    return;
  }
  if (!EventAssetsDB::Current()) LoadWorldArt();
  // A copy, because the caller's results may be a local object: CheckLeaderboard passes one from
  // its own stack, while OK reads the planet flag much later.
  auto kept = std::make_shared<EndEventResults>();
  kept->SetDiamondsReward(results.GetDiamondsReward());
  kept->SetCoinsReward(results.GetCoinsReward());
  kept->SetPlayerRank(results.GetPlayerRank());
  kept->SetScore(results.GetScore());
  kept->SetPlanetReward(results.GetPlanetReward());
  eventResults = kept;

  if (kept->GetPlanetReward()) {
    const char* art = PlanetArt(traits->RewardPlanetId);
    if (planetReward && art) planetReward->sprite = ArtList::GetSprite(art);
    if (secondWindowReward && art) secondWindowReward->sprite = ArtList::GetSprite(art);
  } else {
    if (planetRewardImage) planetRewardImage->set_active(false);
    // The diamonds alone take the middle of the row.
    if (diamondsReward) diamondsReward->set_anchored_position({0, 0});
  }
  // Kept in the member as well, since ShareText fills it into the message when the button is
  // pressed.
  playerRank = kept->GetPlayerRank();
  if (rankText) rankText->set_text(fmt::format("{0} {1}", Localizator::Translate(traits->RankLabelKey), playerRank));
  if (rankMedalText) rankMedalText->set_text(std::to_string(playerRank));
  if (scoreText)
    scoreText->set_text(fmt::format("{0} {1}", Localizator::Translate("EventEndSeason.Score"),
                                    static_cast<long long>(kept->GetScore())));
  if (kept->GetDiamondsReward() != 0) {
    // The fraction is cut and not rounded, so 40.7 would show as 40.
    if (diamondsText) diamondsText->set_text(fmt::format("+ {0}", std::trunc(kept->GetDiamondsReward())));
  } else if (diamondsReward) {
    diamondsReward->game_object()->set_active(false);
  }
  // Nothing given: no caption over an empty row.
  if (rewardCaption) rewardCaption->set_active(kept->GetDiamondsReward() != 0 || kept->GetPlanetReward());
  const int medal = MedalOf(playerRank);
  if (rewardPicture) {
    rewardPicture->game_object()->set_active(medal >= 0);
    if (medal >= 0) {
      const Medal& picture = rewardPictureSprites[static_cast<size_t>(medal)];
      rewardPicture->sprite = ArtList::GetSprite(picture.art);
      rewardPicture->color = picture.color;
    }
  }
  // Only the key is put together here; ShareText translates it later. Place 7 gives the world's
  // prefix followed by ".EndSeasonPopup.ShareRankMessage.10".
  shareTraslationString =
      fmt::format("{0}.EndSeasonPopup.ShareRankMessage.{1}", traits->TextKeyPrefix, ShareKeySuffixOf(playerRank));
  // What goes out is a card of the world's picture with the place; the reward planet only when it was won.
  std::optional<engine::Sprite> picture;
  // The world's own picture comes first, then the planet if it was won, and otherwise the card is
  // asked for without a picture. Art whose download was only started above is not waited for.
  if (auto art = EventAssetsDB::Current()) picture = art->GetAssetByName("Share");
  if (!picture && kept->GetPlanetReward())
    if (const char* planet = PlanetArt(traits->RewardPlanetId)) picture = ArtList::GetSprite(planet);
  // Leaving first keeps a second SetData from subscribing twice. Subscribing before the card is
  // asked for means that a card ready within that very call is not missed.
  ShareManager::ShareTexturePreparedEvent.remove_all_of(this);
  ShareManager::ShareTexturePreparedEvent.add(this, [this](const engine::Sprite& card) { OnGeneratedCard(card); });
  // Uses the finished rank line, so rankText has to be filled before this; without that widget the
  // bare number goes on the card.
  ShareManager::CreateCardOfCreature(picture, rankText ? rankText->text : std::to_string(playerRank));
}

// Waits for one card only. It leaves the event at once, so that cards prepared later for others do
// not land in this preview, whose sprite is also the picture that PressConfirmShare sends.
void EventEndSeasonPopup::OnGeneratedCard(const engine::Sprite& card) {
  ShareManager::ShareTexturePreparedEvent.remove_all_of(this);
  if (shareImagePreview) shareImagePreview->sprite = card;
}

void EventEndSeasonPopup::on_destroy() {
  // The event is static and its handler holds the raw this. A popup closed before its card has
  // come must leave here, or the event would call into a destroyed object.
  ShareManager::ShareTexturePreparedEvent.remove_all_of(this);
  BasePopup::on_destroy();
}

void EventEndSeasonPopup::LoadWorldArt() {
  // The pictures that follow the world's art fill in when it comes; the popup does not wait.
  EventArtDownload::Start(gameEvent);
}

std::string EventEndSeasonPopup::ShareText() const {
  std::string message = Localizator::Translate(shareTraslationString);
  // A world without this flag sends its translation as it stands, with no places filled.
  if (!traits || traits->FormatsSeasonShareText) {
    // Twice: the rank first, then the store links, whose places the translation writes with doubled braces.
    const LinkList& links = LinkList::Instance();
    // The first pass also turns doubled braces into single ones: with rank 3, "Place {0}! {{0}}
    // {{1}}" becomes "Place 3! {0} {1}", and the second pass puts the two links there.
    message = FormatOrKeep(message, fmt::make_format_args(playerRank));
    // Named variables, because make_format_args only refers to its arguments and they must live
    // until the text is formatted.
    const std::string google = links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay);
    const std::string apple = links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
    message = FormatOrKeep(message, fmt::make_format_args(google, apple));
  }
  const std::string link = engine::Config::instance().get_string(ShortLinkSetting, DefaultShortLink);
  return message + " " + link;
}

void EventEndSeasonPopup::PressConfirmShare() {
  engine::Texture texture;
  if (shareImagePreview && shareImagePreview->sprite) texture = shareImagePreview->sprite->texture;
  // The callback may run when the popup is already gone, so it takes a copy of the type instead of
  // this and looks up the statistics and the event data afresh.
  const TypeGameEvent type = gameEvent;
  ShareManager::Share("", ShareText(), texture, [type] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
    if (auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type))
      data->GetStatiscticDataSetter()->AddDwEventShareCount();
  });
}

void EventEndSeasonPopup::CloseOrOpenSecondPartPopup() {
  if (eventResults && eventResults->GetPlanetReward()) {
    OpenSecondPartPopup();
  } else {
    Close();
  }
}

void EventEndSeasonPopup::OpenSecondPartPopup() {
  if (secondPartPopup) secondPartPopup->set_active(true);
  engine::CanvasGroup* group = secondPartPopupCanvasGroup.get();
  if (!group) return;
  // Starts from invisible, whatever an earlier fade left behind.
  group->set_alpha(0);
  engine::Handle<engine::CanvasGroup> alive(group);
  // Without this a repeated call would leave two tweens writing the same alpha.
  secondPartFade.kill();
  // The tween may outlast the group, so both functions test the handle. A group that is gone reads
  // as 1, the end value, and alive_while ties the tween to the handle.
  secondPartFade = engine::tweens::to<float>([alive] { return alive ? alive->get_alpha() : 1.0f; },
                                             [alive](float a) {
                                               if (alive) alive->set_alpha(a);
                                             },
                                             1.0f, SecondPartFadeSeconds)
                       .alive_while([alive] { return static_cast<bool>(alive); });
}
