#include "engine/scene2d/RenderSystem.h"

namespace engine {

void RenderSystem::build(DrawList& /*out*/, Vector2 /*screen_size*/) {}
void RenderSystem::render() {}
Image RenderSystem::render_to_image(Camera& /*camera*/, int width, int height) { return Image(width, height); }
std::vector<Renderer2D*> RenderSystem::sorted_renderers() { return {}; }
std::int64_t RenderSystem::sort_rank(const GameObject& /*object*/) { return -1; }

}  // namespace engine
