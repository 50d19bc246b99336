/*
 * Builds the quest window from code and runs it as a small state machine: a quest with its pack of
 * stars, or a countdown to the next pack. Initializing picks the state from QuestsHelper and
 * redraws everything; it runs again when the countdown ends and after a reward has been shown.
 * Collecting goes through CollectReward, a timed animation, FinishRewarding and, for the last
 * quest of a pack, GiveChest. Animations are kept in one tween list, so that Disposing can stop
 * them together.
 */
#include "goals/QuestPopup.h"

#include <algorithm>
#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "economy/CreatureStorePopup.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/sinks/VAChestPopup.h"
#include "engine/core/Templates.h"
#include "engine/render/Display.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "goals/QuestsHelper.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/effects/StaticBlur.h"
#include "kit/helpers/FormatText.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {

// Indexed by the numeric value of QuestType, so the order must follow the enum. The names become
// part of the localisation keys.
constexpr const char* kTypeNames[] = {"TapCreature", "MergeCreatures", "BuyCreatures",  "GetCreatures",
                                      "GainMoney",   "BuyUpgrades",    "FinishMissions"};
constexpr int kStars = 6;
// Covers the quest while its reward shows when there is no blurred picture of the screen.
constexpr engine::Color kRewardGround{0.98f, 0.95f, 0.9f, 1};
constexpr float kGroundFade = 0.3f;
// How much of the panel's colour lies over the blurred still.
constexpr float kVeilAlpha = 0.72f;

std::string TypeName(QuestType type) {
  const int value = static_cast<int>(type);
  // A value outside the table becomes its digits, so 9 gives the key "quest_9" instead of a read
  // past the end. TypeCount must not exceed the number of names.
  return value >= 0 && value < QuestsHelper::TypeCount ? kTypeNames[value] : std::to_string(value);
}

// Groups widgets under one stretched object, so that Initializing can show or hide a whole state
// with a single call.
engine::GameObject* Container(engine::RectTransform& window, const char* name) {
  auto* rect = engine::RectTransform::create(name, window.transform());
  rect->stretch();
  return rect->game_object();
}

engine::Text* PlainText(engine::RectTransform& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                        float fontSize) {
  return PopupTemplates::AddPlainText(parent, name, at, size, fontSize);
}

engine::RectTransform& RectOf(engine::GameObject& object) { return *object.get_component<engine::RectTransform>(); }

void BuildQuest(QuestPopup& popup, engine::RectTransform& window) {
  engine::Handle<QuestPopup> self(&popup);
  engine::GameObject* quest = Container(window, "Quest");
  engine::RectTransform& q = RectOf(*quest);
  popup.questContainer = quest->handle();
  popup.questDescripton = engine::Handle<engine::Text>(PlainText(q, "Description", {0, 300}, {760, 130}, 44));
  auto* frame = PopupTemplates::AddPicture(q, "ProgressFrame", {0, 180}, {640, 64}, "ui/bars/frame");
  frame->type = engine::ui::Image::Type::Sliced;
  frame->preserve_aspect = false;
  auto* fill = PopupTemplates::AddPicture(q, "Progress", {0, 180}, {620, 46}, "ui/bars/fill-green");
  fill->preserve_aspect = false;
  fill->type = engine::ui::Image::Type::Filled;
  fill->fill_method = engine::ui::Image::FillMethod::Horizontal;
  // Starts empty, so the first refresh slides the bar up from zero.
  fill->set_fill_amount(0);
  popup.questProgress = engine::Handle<engine::ui::Image>(fill);
  engine::Text* progress = PlainText(q, "ProgressText", {0, 180}, {620, 60}, 38);
  progress->color = engine::Color::white();
  progress->outline = PopupTemplates::GreenRim;
  popup.questProgressText = engine::Handle<engine::Text>(progress);
  popup.questRewardImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(q, "RewardIcon", {-90, 70}, {80, 80}));
  engine::Text* reward = PlainText(q, "RewardText", {80, 70}, {260, 80}, 46);
  reward->alignment = engine::TextAlign::Left;
  popup.questRewardText = engine::Handle<engine::Text>(reward);
  // This button and the collect button share one position; Initializing shows exactly one of them,
  // depending on whether the quest is done.
  auto* goTo = PopupTemplates::AddButton(q, "questGoTo", {0, -50}, [self] {
    if (self) self->GoToQuest();
  });
  goTo->game_object()->set_name("GoTo");
  popup.buttonGoTo = goTo->game_object()->handle();
  auto* collect = PopupTemplates::AddButton(q, "questCollect", {0, -50}, [self] {
    if (self) self->CollectReward();
  });
  collect->game_object()->set_name("Collect");
  popup.buttonCollect = collect->game_object()->handle();
}

void BuildPack(QuestPopup& popup, engine::RectTransform& window) {
  engine::GameObject* pack = Container(window, "Pack");
  engine::RectTransform& p = RectOf(*pack);
  popup.packContainer = pack->handle();
  popup.packProgressText = engine::Handle<engine::Text>(PlainText(p, "PackText", {0, -190}, {760, 70}, 38));
  for (int i = 0; i < kStars; ++i) {
    // Six stars 120 apart run from -300 to 300, which centres the row.
    const engine::Vector2 at{-300 + 120.f * static_cast<float>(i), -300};
    auto* slot = PopupTemplates::AddPicture(p, ("Slot" + std::to_string(i)).c_str(), at, {96, 96}, "ui/badges/star");
    // The dim slot is not kept in a list: it stays visible to mark a place whose star has yet to
    // be earned.
    slot->color = {0.2f, 0.15f, 0.35f, 0.35f};
    auto* glow = PopupTemplates::AddPicture(p, ("Glow" + std::to_string(i)).c_str(), at, {140, 140}, "effects/glow");
    // Glows and stars are added in the same pass, so one index means the same place in both lists.
    popup.starGlowList.emplace_back(glow);
    popup.starList.emplace_back(
        PopupTemplates::AddPicture(p, ("Star" + std::to_string(i)).c_str(), at, {96, 96}, "ui/badges/star"));
  }
}

void BuildWait(QuestPopup& popup, engine::RectTransform& window) {
  engine::Handle<QuestPopup> self(&popup);
  engine::GameObject* time = Container(window, "Time");
  engine::RectTransform& t = RectOf(*time);
  popup.timeContainer = time->handle();
  PopupTemplates::AddText(t, "questsNextPack", {0, 250}, {760, 160}, 44);
  PopupTemplates::AddPicture(t, "Clock", {0, 70}, {120, 120}, "ui/icons/timer");
  engine::Text* timer = PlainText(t, "Timer", {0, -60}, {600, 100}, 64);
  popup.timerText = engine::Handle<engine::Text>(timer);
  popup.videoAds = VideoOfferButtons::Build(t, {0, -220}, [self] {
    if (self) self->SkipTimerQuests();
  });
  // Hidden until Initializing finds time left on the countdown.
  time->set_active(false);
}

void BuildReward(QuestPopup& popup, engine::RectTransform& window) {
  auto* backdrop = engine::RectTransform::create("RewardsBackground", window.transform());
  backdrop->stretch();
  // Inside the panel's frame.
  backdrop->set_size_delta({-70, -70});
  auto* raw = backdrop->game_object()->add_component<engine::RawImage>();
  raw->color = kRewardGround;
  raw->set_alpha(0);
  // The ground and the veil cover nearly the whole window even while transparent; as raycast
  // targets they could take the presses meant for the buttons.
  raw->raycast_target = false;
  popup.rewardsBackground = engine::Handle<engine::RawImage>(raw);
  auto* veilRect = engine::RectTransform::create("RewardsVeil", window.transform());
  veilRect->stretch();
  veilRect->set_size_delta({-70, -70});
  auto* veil = veilRect->game_object()->add_component<engine::ui::Image>();
  veil->color = kRewardGround;
  veil->set_alpha(0);
  veil->raycast_target = false;
  popup.rewardsVeil = engine::Handle<engine::ui::Image>(veil);
  auto* image = PopupTemplates::AddPicture(window, "Reward", {0, 60}, {220, 220});
  // Reward parts are hidden by zero scale rather than by deactivation, so a scale tween alone
  // brings them in and out.
  image->transform()->set_local_scale({0, 0, 1});
  popup.rewardImage = engine::Handle<engine::ui::Image>(image);
  engine::Text* text = PlainText(window, "RewardAmount", {0, -110}, {700, 110}, 72);
  text->transform()->set_local_scale({0, 0, 1});
  popup.rewardText = engine::Handle<engine::Text>(text);
  auto* chest = PopupTemplates::AddPicture(window, "Chest", {0, 60}, {260, 260}, "board/premium-box");
  chest->transform()->set_local_scale({0, 0, 1});
  popup.chestImage = engine::Handle<engine::ui::Image>(chest);
}

}  // namespace

// Shows or hides what lies behind the reward. With a StaticBlur present the still and its veil are
// used and the function returns early; otherwise the plain ground fades by itself. When showing,
// the blur starts at once and the delay applies only to the veil.
void QuestPopup::ShowRewardGround(bool shown, float delay) {
  if (StaticBlur* blur = StaticBlur::Instance()) {
    if (shown && rewardsBackground) {
      // The part of the screen the window covers, so the board behind it lines up.
      const engine::Vector2 screen = engine::Display::screen_size();
      if (auto* rect = rewardsBackground->game_object()->get_component<engine::RectTransform>();
          rect && screen.x > 0 && screen.y > 0) {
        // The layout has to be current before the screen rectangle is read, or the picture would
        // be cut from an outdated position.
        engine::RectTransform::force_update_canvases();
        const engine::Rect area = rect->screen_rect();
        // Fractions of the screen: an area 540 wide that starts at x 270 on a screen 1080 wide
        // gives an offset of 0.25 and a width of 0.5.
        rewardsBackground->uv_rect = {area.x / screen.x, area.y / screen.y, area.width / screen.x,
                                      area.height / screen.y};
      }
      blur->Blur(rewardsBackground.get());
    }
    if (!shown)
      tweens.push_back(engine::tweens::delayed_call(delay, [] {
        // Looked up again when the delay is over, because the blur may have gone by then.
        if (StaticBlur* later = StaticBlur::Instance()) later->Unblur();
      }));
    // The veil comes and goes with the still.
    engine::Handle<engine::ui::Image> veil = rewardsVeil;
    // The fade starts from the alpha at that moment, not from a fixed value, so a reversal halfway
    // does not jump. The handle lets the tween end if the image is destroyed.
    if (veil)
      tweens.push_back(engine::tweens::to<float>([veil] { return veil ? veil->alpha() : 0.f; },
                                                 [veil](float a) {
                                                   if (veil) veil->set_alpha(a);
                                                 },
                                                 shown ? kVeilAlpha : 0.f, StaticBlur::FadeTime)
                           .with_delay(delay)
                           .alive_while([veil] { return static_cast<bool>(veil); }));
    return;
  }
  // Without a blur the raw image has no picture and serves as a plain coloured sheet, so it goes
  // to full alpha rather than to the veil's 0.72.
  engine::Handle<engine::RawImage> ground = rewardsBackground;
  if (!ground) return;
  tweens.push_back(engine::tweens::to<float>([ground] { return ground ? ground->alpha() : 0.f; },
                                             [ground](float a) {
                                               if (ground) ground->set_alpha(a);
                                             },
                                             shown ? 1.f : 0.f, kGroundFade)
                       .with_delay(delay)
                       .alive_while([ground] { return static_cast<bool>(ground); }));
}

void QuestPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<QuestPopup>(TemplatePath, {860, 1000}, [](QuestPopup& popup, engine::RectTransform& window) {
    PopupTemplates::AddText(window, "questsTitle", {0, 420}, {700, 100}, 56);
    BuildQuest(popup, window);
    BuildPack(popup, window);
    BuildWait(popup, window);
    BuildReward(popup, window);
    // The reward stands on a frosted still of the board.
    popup.game_object()->add_component<StaticBlur>();
    engine::Handle<QuestPopup> self(&popup);
    auto* close = PopupTemplates::AddClose(popup, window, {370, 440});
    // The cross also ends a video's wait.
    close->on_click.clear();
    close->on_click.add([self] {
      if (self) self->Cancel();
    });
  });
}

// Returns null when there is no popup system. The template is registered on demand, so callers
// need no setup of their own.
QuestPopup* QuestPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<QuestPopup>();
}

// Fills either the small reward line or the large animated one, whichever widgets are passed; a
// null widget is skipped. Any money type other than coins is drawn as diamonds, and its count
// loses any fraction in the cast.
void QuestPopup::ShowReward(const QuestData& quest, engine::ui::Image* image, engine::Text* text) const {
  const bool coins = quest.TypeMoneyReward == TypeMoney::Coin;
  if (image) image->sprite = ArtList::GetSprite(coins ? CoinSprite : DiamondSprite);
  if (text)
    text->set_text(coins ? "+" + GameHelper::FormatPrice(quest.RewardCount, true)
                         : "+" + std::to_string(static_cast<long long>(quest.RewardCount)));
}

// Has to give a correct picture from any earlier state, since fixed_update and FinishRewarding
// call it again on an open popup.
void QuestPopup::Initializing() {
  // Drops finished tweens so the list does not grow with each refresh; running ones stay, as
  // Disposing must still be able to kill them.
  std::erase_if(tweens, [](const engine::Tween& tween) { return !tween.is_active(); });
  waiting = QuestsHelper::GetTimeLeft() > 0;
  if (questContainer) questContainer->set_active(!waiting);
  if (packContainer) packContainer->set_active(!waiting);
  if (timeContainer) timeContainer->set_active(waiting);
  if (waiting) {
    // Fills in the timer text at once instead of at the next tick. It depends on the waiting flag
    // and the active container, both set just above.
    fixed_update();
    CheckAds();
    return;
  }
  QuestData* quest = QuestsHelper::GetCurrentQuest();
  if (!quest) return;
  // The copy keeps the displayed quest steady between refreshes, and GoToQuest reads its type from
  // it. CollectReward fetches the live quest instead.
  data = *quest;
  // The number is used twice: to choose the plural form and to fill the text. A TapCreature quest
  // for 50 looks up "quest_TapCreature" with 50.
  if (questDescripton)
    questDescripton->set_text(
        FormatText(Localizator::TranslateCount("quest_" + TypeName(data.Type), data.N), {std::to_string(data.N)}));
  // Progress may run past the goal, so 57 of 50 is shown as "50/50".
  if (questProgressText)
    questProgressText->set_text(std::to_string(std::min(data.Progress, data.N)) + "/" + std::to_string(data.N));
  if (questProgress) {
    engine::Handle<engine::ui::Image> target = questProgress;
    // Slides from the present fill, so after a collection the bar moves from the old quest's level
    // to the new one's.
    tweens.push_back(engine::tweens::to<float>([target] { return target ? target->get_fill_amount() : 0.f; },
                                               [target](float v) {
                                                 if (target) target->set_fill_amount(v);
                                               },
                                               data.GetProgress(), SliderSeconds)
                         .with_ease(engine::Ease::InOutQuad)
                         .alive_while([target] { return static_cast<bool>(target); }));
  }
  ShowReward(data, questRewardImage.get(), questRewardText.get());
  if (buttonCollect) buttonCollect->set_active(data.IsDone());
  if (buttonGoTo) buttonGoTo->set_active(!data.IsDone());
  const int packProgress = QuestsHelper::GetPackProgress();
  // Shows how many quests are still missing: in a pack of six with two collected, the number is 4.
  if (packProgressText)
    packProgressText->set_text(FormatText(Localizator::Translate("Popup.Quests.Pack.Progress"),
                                          {std::to_string(QuestsModel::PackSize - packProgress)}));
  for (std::size_t i = 0; i < starList.size(); ++i) {
    const int index = static_cast<int>(i);
    if (engine::ui::Image* star = starList[i].get()) {
      // With a progress of 2, stars 0 and 1 are shown and the glow marks place 2, the one the
      // current quest will fill.
      star->game_object()->set_active(index < packProgress);
      star->transform()->set_local_scale({0, 0, 1});
      // The first star waits 0.8 s, as long as the progress bar slides, and each further one 0.2 s
      // more, so star 5 starts at 1.8 s.
      tweens.push_back(engine::tweens::scale(*star->transform(), 1.f, 0.8f)
                           .with_delay(0.8f + 0.2f * static_cast<float>(index))
                           .with_ease(engine::Ease::OutBounce));
    }
    if (i < starGlowList.size() && starGlowList[i]) starGlowList[i]->game_object()->set_active(index == packProgress);
  }
  // Written through the pointer because the mark belongs to the stored quest; setting it on the
  // copy would leave the quest button's badge lit.
  if (data.IsDone()) quest->SeenQuest = true;
  QuestsHelper::SetSeenQuests();
  // Collecting is possible again only once a quest is on display; the waiting branch returns
  // earlier and leaves the flag as it was.
  isGettingReward = false;
}

// Polls the countdown while the waiting state is visible. At zero it calls Initializing, which
// reads the time again and normally clears the waiting flag, so the switch happens once.
void QuestPopup::fixed_update() {
  if (!waiting || !timeContainer || !timeContainer->active_self()) return;
  const double left = QuestsHelper::GetTimeLeft();
  // The remaining time can fall below zero between two ticks, and the clock should not show that.
  if (timerText) timerText->set_text(GameHelper::GetTimeStringLikeClock(std::max(0.0, left), true));
  if (left <= 0) Initializing();
}

void QuestPopup::CollectReward() {
  QuestData* quest = QuestsHelper::GetCurrentQuest();
  // The flag blocks a second press during the animation, which would otherwise collect again.
  if (isGettingReward || !quest || !quest->IsDone()) return;
  isGettingReward = true;
  // The reward is drawn before the collection below, while the quest still holds the values being
  // paid out.
  ShowReward(*quest, rewardImage.get(), rewardText.get());
  if (rewardImage) {
    rewardImage->transform()->set_local_scale({0, 0, 1});
    tweens.push_back(engine::tweens::scale(*rewardImage->transform(), 1.f, 1.f)
                         .with_delay(0.7f)
                         .with_ease(engine::Ease::OutElastic));
  }
  if (rewardText) {
    rewardText->transform()->set_local_scale({0, 0, 1});
    tweens.push_back(
        engine::tweens::scale(*rewardText->transform(), 1.f, 1.f).with_delay(0.8f).with_ease(engine::Ease::OutElastic));
  }
  ShowRewardGround(true, 0);
  // Read before the collection, which can change the pack's progress: in a pack of six, a progress
  // of 5 means this quest is the last one.
  giveChest = QuestsHelper::GetPackProgress() == QuestsModel::PackSize - 1;
  QuestsHelper::CollectReward(*quest);
  engine::Handle<QuestPopup> self(this);
  // The image finishes growing at 0.7 + 1 = 1.7 s and the text at 0.8 + 1 = 1.8 s, so
  // RewardingSeconds ends just as both are fully shown. Changing those delays means changing the
  // constant too.
  tweens.push_back(engine::tweens::delayed_call(RewardingSeconds, [self] {
    if (self) self->FinishRewarding();
  }));
}

// Takes the reward away and refreshes the popup. Without a chest the ground begins to fade after 1
// s, as the reward image vanishes. With one, the ground stays, because the chest grows between 1 s
// and 2 s and GiveChest takes over from there.
void QuestPopup::FinishRewarding() {
  engine::Handle<QuestPopup> self(this);
  if (giveChest && chestImage) {
    chestImage->transform()->set_local_scale({0, 0, 1});
    engine::Transform* chest = chestImage->transform();
    tweens.push_back(
        engine::tweens::scale(*chest, 1.f, 1.f).with_delay(1.f).with_ease(engine::Ease::OutElastic).on_complete([self] {
          // A second has to pass after the delay before this runs, so both the popup and the image
          // are checked again.
          if (!self || !self->chestImage) return;
          self->tweens.push_back(
              engine::tweens::scale(*self->chestImage->transform(), 0.f, 1.f).with_ease(engine::Ease::InElastic));
          self->GiveChest();
        }));
  } else {
    ShowRewardGround(false, 1.f);
  }
  if (rewardImage)
    tweens.push_back(engine::tweens::scale(*rewardImage->transform(), 0.f, 1.f).with_ease(engine::Ease::InElastic));
  // The text is the last to shrink, ending at 0.1 + 1 = 1.1 s, so the refresh hangs on its
  // completion; earlier, the new quest would appear under the old reward. With no text widget the
  // refresh comes at once.
  if (rewardText)
    tweens.push_back(engine::tweens::scale(*rewardText->transform(), 0.f, 1.f)
                         .with_delay(0.1f)
                         .with_ease(engine::Ease::InElastic)
                         .on_complete([self] {
                           if (self) self->Initializing();
                         }));
  else
    Initializing();
}

void QuestPopup::GiveChest() {
  if (VAChestPopup* chest = VAChestPopup::Open()) {
    // Subscribed before the reward is given, so a close during that call is noticed as well. The
    // ground is held until then so the quest window stays covered behind the chest.
    subscribe(chest->ClosedEvent, [this](BasePopup*) { ShowRewardGround(false, 0); });
    chest->GiveReward();
  }
  giveChest = false;
}

void QuestPopup::GoToQuest() {
  // Copied before Close, which may dispose of the popup; nothing after it touches a member.
  const QuestType type = data.Type;
  Close();
  IMainScreen* gui = IMainScreen::Instance();
  switch (type) {
    case QuestType::BuyCreatures:
      CreatureStorePopup::Open();
      break;
    case QuestType::BuyUpgrades:
      UpgradeShopPopup::Open();
      break;
    case QuestType::GetCreatures: {
      PlanetItemWrapper* planet = CurrentPlanet();
      // Only a player who is in another region is moved; in region 0 closing the popup is enough.
      if (gui && planet && planet->GetIdCurrentRegion() != 0) gui->StartChangeRegion(0);
      break;
    }
    case QuestType::FinishMissions:
      if (gui) {
        // One shot: the handler leaves with its first call.
        static const char once = 0;
        // The static's address serves as the key, so it outlives this call. Removing first keeps
        // repeated presses from piling up handlers when the screen never opened.
        gui->OnOpenSpaceScreenEvent.remove_all_of(&once);
        gui->OnOpenSpaceScreenEvent.add(&once, [] {
          if (IMainScreen* opened = IMainScreen::Instance()) {
            opened->OnOpenSpaceScreenEvent.remove_all_of(&once);
            opened->OpenMissionPopup();
          }
        });
        // Comes after the handler is added, since the event could be raised within this very call.
        gui->OpenSpaceScreen(true);
      }
      break;
    // The remaining types have no screen of their own to open, so the popup just closes.
    default:
      break;
  }
}

void QuestPopup::SkipTimerQuests() {
  engine::Handle<QuestPopup> self(this);
  // The first callback captures nothing, so the timer can be reset even if the popup has closed
  // meanwhile; the second needs the popup and checks its handle.
  VideoOfferButtons::Play(
      typeAdWarning, false, [] { QuestsHelper::ResetQuestsTimer(); },
      [self] {
        if (self) self->RewardVideoClosed();
      });
}

void QuestPopup::RewardVideoClosed() {
  // The flag is shared through PlayerData. Cancel also comes through here, so leaving during a
  // video's wait does not keep it set.
  PlayerData::IsRewardShowing = false;
  CheckAds();
}

void QuestPopup::Cancel() {
  RewardVideoClosed();
  Close();
}

void QuestPopup::CheckAds() { VideoOfferButtons::Check(videoAds); }

void QuestPopup::Disposing() {
  // Several tweens work on transforms of this popup directly, so they must be stopped before those
  // objects go.
  for (engine::Tween& tween : tweens) tween.kill();
  tweens.clear();
}
