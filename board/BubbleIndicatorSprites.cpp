/*
 * Swaps the indicator's four images to one region's pictures, taking the same element from each
 * list, and remembers that region so a repeat is skipped.
 */
#include "board/BubbleIndicatorSprites.h"

#include "engine/ui/Image.h"

namespace {
void Apply(const std::vector<std::optional<engine::Sprite>>& sprites, std::size_t index,
           const engine::Handle<engine::ui::Image>& image) {
  // With no image, a short list or an empty element, the old picture stays.
  if (image && index < sprites.size() && sprites[index]) image->sprite = sprites[index];
}
}  // namespace

void BubbleIndicatorSprites::SetRegion(int regionIndex) {
  if (regionIndex == 0 || regionIndex == 4 || regionIndex - 1 == lastRegion) return;
  if (regionIndex < 0 || regionIndex > 4) return;
  lastRegion = regionIndex - 1;
  const auto index = static_cast<std::size_t>(lastRegion);
  Apply(timerSprites, index, timerImage);
  Apply(backgroundSprites, index, backgroundImage);
  Apply(bubbleSprites, index, bubbleImage);
  Apply(badgeSprites, index, badgeImage);
}
