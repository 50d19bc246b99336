#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/links/TypeLink.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Record.h"

// The outside addresses the game opens or shares, by kind, from the link table asset (assets/links/).
class LinkList {
 public:
  static constexpr std::string_view asset_type = "LinkList";

  enum class Platform : int32_t { Unknown = 0, GooglePlay = 1, AppStore = 2, Amazon = 3 };

  struct Link {
    ::TypeLink TypeLink = ::TypeLink::MoreGamesLink;
    std::string AndroidLink;
    std::string IosLink;
  };

  std::vector<Link> Links;

  // The first link table among the resources; an empty one when there is none (logged).
  static LinkList& Instance();
  // The Android address of the first link of that kind; empty when there is none.
  std::string GetActualLink(::TypeLink type) const;
  // The first link of that kind for a store: the iOS address for AppStore and Amazon, the Android one for
  // GooglePlay, empty for Unknown or when there is none.
  std::string GetLink(::TypeLink type, Platform platform) const;

 private:
  const Link* Find(::TypeLink type) const;

  static inline std::shared_ptr<LinkList> instance;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("LinkList", [] { instance.reset(); });
};
ENGINE_RECORD(LinkList::Link, TypeLink, AndroidLink, IosLink)
ENGINE_RECORD(LinkList, Links)
