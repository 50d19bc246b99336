#pragma once

#include <functional>

#include "core/data/TypeAdWarning.h"

// One place of the game that gives a reward for a watched video, and the steps every such place follows when its
// video button is pressed: a loaded video and no other reward in progress, the placement's quota, its warning
// before the first video of its kind, then the video; watched to the end it grants, records, counts and saves;
// closed early, nothing. The flags say which steps a placement has.
class RewardedPlacement {
 public:
  enum class Result {
    Refused,  // no video, another reward in progress, or too many popups open for the warning
    Locked,   // the quota is used up: the locked popup is open
    Warned,   // the first-time warning is open; the video starts if the player confirms
    Started,  // the video is on screen
  };

  TypeAdWarning key = TypeAdWarning::Mission;
  // The pre-check asks for a loaded video (the region bubbles do not).
  bool needsLoadedVideo = true;
  // The pre-check asks the plugin whether a video is on screen instead of the game's reward flag (the money box).
  bool asksPluginShowing = false;
  bool hasQuota = true;
  bool hasWarning = true;
  // The warning comes only while at most this many popups are open (otherwise nothing happens); -1: any number.
  int warningMaxOpenPopups = -1;
  // Records the watch (the warning's record) and counts it (the quota and the pacing).
  bool recordsWatch = true;
  bool savesToCloud = true;

  // The placement's own reward, run first in the completion.
  std::function<void()> grant;
  // Run after a close (watched or not), e.g. to check the video button again.
  std::function<void()> closed;
  // Run when the player cancels the warning, after the reward flag is cleared.
  std::function<void()> cancelled;

  Result Press() const;
  // The video itself, without the checks: the flag, the plugin, the completion and the close.
  void Start() const;
};
