#pragma once

#include "engine/canvas/Canvas.h"
#include "screens/dialogs/UIGuide.h"

#include <algorithm>
#include <vector>

/// What an open guide draws in front of its dark layer, noted frame by frame: its words on their plate, and its hand.
struct GuideCover {
    std::vector<Rect> words;
    std::vector<Rect> hand;

    void note(UIGuide& guide)
    {
        if (Object* plate = guide.object().findChild("ui/toast"); plate && plate->isActive())
            words.push_back(worldRect(*plate));
        Object& finger = guide.hand->child(0);
        for (const char* picture : {"ui/hand", "ui/hand-pressed"}) {
            const Object& glove = *finger.findChild(picture);
            if (!glove.isActive())
                continue;
            constexpr float EMPTY_MARGIN = 1.8f; // around the glove, inside its picture's box
            const Rect box = glove.rect();
            hand.push_back(
                boundsOf({box.min + Vec2{EMPTY_MARGIN}, box.max - Vec2{EMPTY_MARGIN}}, glove.worldTransform()));
        }
    }

    bool covers(const Rect& area) const
    {
        const auto overlaps = [&](const Rect& each) { return each.overlaps(area); };
        return std::ranges::any_of(words, overlaps) || std::ranges::any_of(hand, overlaps);
    }

    /// Whether everything lies inside the area.
    bool within(const Rect& area) const
    {
        const auto inside = [&](const Rect& each) {
            return each.min.x >= area.min.x && each.min.y >= area.min.y && each.max.x <= area.max.x &&
                   each.max.y <= area.max.y;
        };
        return std::ranges::all_of(words, inside) && std::ranges::all_of(hand, inside);
    }

    /// Whether the hand, at its furthest reach, comes this close to the area.
    bool handReaches(const Rect& area, float within) const
    {
        const Rect near{area.min - Vec2{within}, area.max + Vec2{within}};
        return std::ranges::any_of(hand, [&](const Rect& each) { return each.overlaps(near); });
    }
};
