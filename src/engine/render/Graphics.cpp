#include "engine/render/Graphics.h"

#include "engine/core/App.h"

namespace engine {
namespace {

struct TemporaryTextures {
    std::vector<std::shared_ptr<Texture>> all;
};

} // namespace

std::shared_ptr<Texture> temporaryTexture(Vec2i size)
{
    auto& all = app().service<TemporaryTextures>().all;
    // Idle textures of another size are left from before a resize.
    std::erase_if(all, [&](const auto& each) { return each.use_count() == 1 && each->size != size; });
    for (const auto& each : all)
        if (each.use_count() == 1)
            return each;
    all.push_back(std::make_shared<Texture>());
    all.back()->size = size;
    return all.back();
}

} // namespace engine
