#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    Rect box;          ///< The sprite's extent around its pivot.
    Rect trimmed;      ///< The part of the box that has pixels.
    Rect uv;           ///< The texture coordinates at `trimmed.min` and at `trimmed.max`.
    Vec2 borderMin{0}; ///< Left and bottom borders that keep their size when the sprite is resized.
    Vec2 borderMax{0}; ///< Right and top.
    bool opaque = false;

    Vec2 size() const { return box.size(); }
    bool isSliced() const { return borderMin != Vec2{0} || borderMax != Vec2{0}; }

    /// All of a texture whose first row is its bottom, one unit a pixel, with the pivot at the centre.
    static Sprite whole(Texture& texture)
    {
        const Rect extent{Vec2{texture.size} * -0.5f, Vec2{texture.size} * 0.5f};
        return {{}, &texture, extent, extent, {{0, 0}, {1, 1}}};
    }
};

/// The frames of an animation. Copies share the list, and compare equal only to each other.
class Frames {
public:
    using List = std::vector<const Sprite*>;

    Frames() = default;
    Frames(std::initializer_list<const Sprite*> list) : Frames(List(list)) {}
    explicit Frames(List list) : _list(std::make_shared<const List>(std::move(list))) {}

    int size() const { return _list ? int(_list->size()) : 0; }
    bool empty() const { return size() == 0; }
    const Sprite* operator[](int index) const { return begin()[index]; }
    const Sprite* const* begin() const { return _list ? _list->data() : nullptr; }
    const Sprite* const* end() const { return begin() + size(); }
    bool operator==(const Frames&) const = default;

private:
    std::shared_ptr<const List> _list;
};

/// Throws AssetError when there is no such sprite.
const Sprite* sprite(std::string_view name);
/// The sprites `name-0`, `name-1`, ..., or else the sprite `name` alone. Throws AssetError when there is neither.
Frames frames(std::string_view name);

} // namespace engine
