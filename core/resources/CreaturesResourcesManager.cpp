/*
 * Turns a race into a bundle name and moves that bundle through the shared registry. LoadCreatures
 * hands out a loading object, whose open callback registers the bundle and announces it;
 * UnloadCreatures gives a use back.
 */
#include "core/resources/CreaturesResourcesManager.h"

std::string CreaturesResourcesManager::BundleName(TypeRace race) {
  switch (race) {
    case TypeRace::Simple:
      return "creatures-simple";
    case TypeRace::Hybrids:
      return "creatures-hybrids";
    case TypeRace::Robots:
      return "creatures-robots";
    case TypeRace::Chaos:
      return "creatures-chaos";
    case TypeRace::Biomass:
      return "creatures-biomass";
    case TypeRace::Templars:
      return "creatures-templars";
    case TypeRace::Bugs:
      return "creatures-bugs";
    case TypeRace::Merfolk:
      return "creatures-merfolk";
    case TypeRace::Dragons:
      return "creatures-dragons";
    case TypeRace::Avians:
      return "creatures-avians";
  }
  // A value outside the cases still gets a name of its own, built from its number.
  return "creatures-" + std::to_string(static_cast<int>(race));
}

std::shared_ptr<AssetBundleLoadingObject> CreaturesResourcesManager::LoadCreatures(TypeRace race) {
  return StartLoading(BundleName(race), race != TypeRace::Simple,
                      [this](const std::shared_ptr<engine::AssetBundle>& bundle) { FinishLoadingCreatures(bundle); });
}

void CreaturesResourcesManager::FinishLoadingCreatures(const std::shared_ptr<engine::AssetBundle>& bundle) {
  // StartLoading's callback has already cleared the pending entry of a failed open, and the name
  // is read from the bundle below.
  if (!bundle) return;
  // The Simple bundle gains no uses, however many asked while it opened.
  if (!Register(bundle, Type, bundle->name() != BundleName(TypeRace::Simple))) return;
  NewResourcesLoadedEvent.invoke(Type);
}

void CreaturesResourcesManager::UnloadCreatures(TypeAssetBundleLoading typeUnloading, TypeRace race) {
  // Loads add no uses for Simple, so a release here would take its count from 1 to 0.
  if (race == TypeRace::Simple) return;
  const std::string name = BundleName(race);
  auto it = LoadedAssets.find(name);
  if (it == LoadedAssets.end()) return;
  it->second.RemoveUsing();
  // Called even while uses remain. The iterator is not touched afterwards, as the action may erase
  // the entry.
  if (UnloadingAssetAction) UnloadingAssetAction(typeUnloading, name);
}
