#include "platform/Png.h"

#include "engine/core/Files.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

void writePng(const std::string& path, engine::Vec2i size, const std::vector<std::uint8_t>& pixels)
{
    std::vector<std::uint8_t> topDown(std::size_t(size.x) * size.y * 3);
    std::uint8_t* to = topDown.data();
    for (int y = size.y - 1; y >= 0; --y) {
        const std::uint8_t* from = &pixels[std::size_t(y) * size.x * 4];
        for (int x = 0; x < size.x; ++x, from += 4, to += 3)
            std::copy_n(from, 3, to);
    }

    std::string bytes;
    const auto append = [](void* out, void* data, int count) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), std::size_t(count));
    };
    if (!stbi_write_png_to_func(append, &bytes, size.x, size.y, 3, topDown.data(), size.x * 3))
        throw std::runtime_error("can't encode " + path);
    engine::writeFileAtomically(path, bytes);
}

} // namespace platform
