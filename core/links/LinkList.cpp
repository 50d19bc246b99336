/*
 * Finds outside addresses by kind in a table that is fetched from the resources on first use and
 * then kept for the process. Both public lookups go through Find and turn a missing kind into an
 * empty string, so callers have to expect one.
 */
#include "core/links/LinkList.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

LinkList& LinkList::Instance() {
  if (instance) return *instance;
  // A copy of its own: the resources' cached table stays as loaded.
  if (auto asset = engine::Resources::first<LinkList>()) {
    instance = std::make_shared<LinkList>(*asset);
  } else {
    engine::Log::error("LINKS: no link table among the resources");
    // The empty table is kept as well, so the error is logged once and not at every call.
    instance = std::make_shared<LinkList>();
  }
  return *instance;
}

const LinkList::Link* LinkList::Find(::TypeLink type) const {
  // If a kind is listed twice, the earlier entry wins.
  for (const Link& link : Links)
    if (link.TypeLink == type) return &link;
  return nullptr;
}

std::string LinkList::GetActualLink(::TypeLink type) const {
  const Link* link = Find(type);
  return link ? link->AndroidLink : std::string();
}

std::string LinkList::GetLink(::TypeLink type, Platform platform) const {
  const Link* link = Find(type);
  if (!link) return {};
  switch (platform) {
    case Platform::GooglePlay:
      return link->AndroidLink;
    case Platform::AppStore:
    case Platform::Amazon:
      return link->IosLink;
    case Platform::Unknown:
      break;
  }
  return {};
}
