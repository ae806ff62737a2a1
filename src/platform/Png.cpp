#include "platform/Png.h"

#include "engine/core/Files.h"

#include <zlib.h>

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

void appendNumber(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char(value >> shift);
}

void appendChunk(std::string& out, const char (&type)[5], std::string_view data)
{
    appendNumber(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4).append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(out.data() + start);
    appendNumber(out, std::uint32_t(crc32(0, typeAndData, uInt(out.size() - start))));
}

/// Each row takes the "sub" filter, which suits pictures of the game and costs next to nothing.
std::string filteredRows(engine::Vec2i size, const std::vector<std::uint8_t>& pixels)
{
    constexpr char SUB = 1;
    const std::size_t rowBytes = std::size_t(size.x) * 3;
    std::string rows;
    rows.reserve((rowBytes + 1) * std::size_t(size.y));
    for (int y = size.y - 1; y >= 0; --y) { // the picture's rows come from the bottom up
        rows += SUB;
        const std::uint8_t* from = &pixels[std::size_t(y) * size.x * 4];
        std::uint8_t left[3] = {0, 0, 0};
        for (int x = 0; x < size.x; ++x, from += 4)
            for (int channel = 0; channel < 3; ++channel)
                rows += char(from[channel] - std::exchange(left[channel], from[channel]));
    }
    return rows;
}

} // namespace

void writePng(const std::string& path, engine::Vec2i size, const std::vector<std::uint8_t>& pixels)
{
    // The quickest level: a screenshot is taken while the game plays on, and it is small at any level.
    const std::string rows = filteredRows(size, pixels);
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("can't encode " + path);
    packed.resize(packedSize);

    constexpr char EIGHT_BITS = 8, RGB = 2;
    std::string header;
    appendNumber(header, std::uint32_t(size.x));
    appendNumber(header, std::uint32_t(size.y));
    header += {EIGHT_BITS, RGB, 0, 0, 0}; // deflate, filtered by row, not interlaced

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    engine::writeFileAtomically(path, file);
}

} // namespace platform
