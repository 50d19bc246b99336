/*
 * Names the horizontal and vertical placements of text in a box.
 */
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace engine
