/*
 * Copies the picture named by assetName from the current event art onto whichever of the two
 * components is set. If art is already current, awake applies it and makes no subscription;
 * otherwise each later OnInitialized runs Initialize again.
 */
#include "events/assets/AssetBundleImage.h"

#include "engine/core/Log.h"
#include "events/assets/EventAssetsDB.h"

void AssetBundleImage::awake() {
  if (EventAssetsDB::Current()) {
    Initialize();
  } else {
    subscribe(EventAssetsDB::OnInitialized, [this] { Initialize(); });
  }
}

void AssetBundleImage::Initialize() {
  engine::Log::info("Initializing image");
  const auto current = EventAssetsDB::Current();
  if (!current) return;
  const auto picture = current->GetAssetByName(assetName);
  if (!picture) return;
  if (engine::SpriteRenderer* sprite = spriteComponent.get()) sprite->set_sprite(*picture);
  if (engine::ui::Image* image = imageComponent.get()) image->sprite = *picture;
}
