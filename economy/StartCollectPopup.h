#pragma once

#include <functional>

#include "core/data/TypeAdWarning.h"
#include "economy/X2VideoPopup.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class RewardObjectsAnimation;

// The money box after time away: its coins and "worked / capacity", the coins taken as they are or doubled by a
// rewarded video.
class StartCollectPopup : public X2VideoPopup {
  ENGINE_COMPONENT(StartCollectPopup, "GuiScripts.Popups.StartCollectPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StartCollectPopup";
  static constexpr float X2FrameScale = 1.4f;
  // Three days after the first save the community is worth an invite.
  static constexpr double CommunityInviteAfterSeconds = 259200;
  static constexpr float CommunityInviteDelay = 15;

  static void RegisterTemplate();
  // Offers the box of time away: the popup waits for the planet it was offered on, a loaded rewarded video and no
  // open event world (`eventWorldOpen`, asked of the worlds above), and for no other popup to be open.
  static void QueueOffer(std::function<bool()> eventWorldOpen);
  // The community invite's popup, from a higher layer; without one the invite waits.
  static void SetCommunityInvite(std::function<void()> open) { communityInvite = std::move(open); }

  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::GameObject> takeButton;
  engine::Handle<engine::GameObject> collectButton;
  engine::Handle<engine::RectTransform> adsButton;
  // The coins that fly to the counter when the popup pays, made behind it when it opens.
  engine::Handle<RewardObjectsAnimation> rewardAnimation;
  TypeAdWarning typeAdWarning = TypeAdWarning::MoneyBox;

  void SetData(bool isFullMoneyBox, double maxWorkingTime);
  // The x2 button.
  void TakeX2Coins();
  bool IsFullMoneyBox() const { return isFullMoneyBox; }

  void start() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  // Collect: also the back key's way out.
  void OnPressNo() override;
  void Disposing() override {}

 private:
  void SetX2State(bool used);
  void RefreshCoins();
  void VideoWatched();
  void VideoClosed();
  void InviteToCommunity();
  // Queues the popup for the current currency's box; it opens once `canOpen` holds and no popup is open.
  static void Queue(std::function<bool()> canOpen);

  bool isFullMoneyBox = false;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<void()> communityInvite;
};
