/*
 * Answers which buttons a touch can reach and which texts lie in view, by walking the scene's tree
 * and then the persistent one. Buttons are tested through the same ray casting and handler search
 * that the raycaster offers, at a series of sample points, so whatever covers or filters them
 * counts. Texts are judged by geometry and transparency alone. Without a main camera both answers
 * are empty.
 */
#include "engine/canvas/Inspect.h"

#include "engine/canvas/Raycaster.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> allShown()
{
    std::vector<T*> found = app().sceneRoot().getAll<T>();
    for (T* each : app().persistentRoot().getAll<T>())
        found.push_back(each);
    return found;
}

/// The rectangles of the objects that filter touches: an opening that is too small for a grid to find is one of them.
std::vector<Rect> filterAreas()
{
    // A filter is not itself a component, so the cast across is needed to get at its object.
    std::vector<Rect> areas;
    for (const RaycastFilter* filter : allShown<RaycastFilter>())
        if (const auto* component = dynamic_cast<const Component*>(filter))
            areas.push_back(worldRect(component->object()));
    return areas;
}

// The centre comes first, since the caller stops at the first point that works. Then come the
// middles of the filter openings, and last a grid over each graphic that catches touches.
std::vector<Vec2> pointsToTry(const Object& button, const std::vector<Rect>& openings)
{
    constexpr int GRID = 5;
    std::vector<Vec2> points{worldRect(button).center()};
    for (const Graphic* graphic : button.getAll<Graphic>()) {
        if (!graphic->raycastTarget)
            continue;
        const Rect area = worldRect(graphic->object());
        for (const Rect& opening : openings)
            if (opening.overlaps(area))
                points.push_back(intersection(opening, area).center());
        // Points lie at the middles of the cells: number 7 is in column 2 and row 1, so it stands
        // at 50% of the width and 30% of the height.
        for (int i = 0; i < GRID * GRID; ++i)
            points.push_back(area.min + area.size() * (Vec2{i % GRID, i / GRID} + 0.5f) / float(GRID));
    }
    return points;
}

bool isVisible(Text& text, Rect view)
{
    if (!text.isLive() || text.text().empty() || text.color.a <= 0)
        return false;
    // The walk starts at the text's own object, and each live clip on the way up narrows the view
    // further.
    for (const Object* object = &text.object(); object; object = object->parent()) {
        if (const auto* group = object->get<CanvasGroup>(); group && group->isLive() && group->alpha <= 0)
            return false;
        if (const auto* clip = object->get<ClipRect>(); clip && clip->isLive())
            view = intersection(view, worldRect(*object));
    }
    const Vec2 seen = intersection(view, boundsOf(text.shownRect(), text.object().worldTransform())).size();
    return seen.x > 0 && seen.y > 0;
}

} // namespace

std::vector<ReachableButton> reachableButtons()
{
    const Camera* camera = Camera::main();
    if (!camera)
        return {};
    Raycaster raycaster;
    raycaster.gather();
    const std::vector<Rect> openings = filterAreas();

    std::vector<ReachableButton> reachable;
    for (Button* button : allShown<Button>()) {
        if (!button->isLive() || !button->interactable())
            continue;
        for (const Vec2 world : pointsToTry(button->object(), openings)) {
            const Vec2 point = camera->worldToScreen(world);
            // The nearest handler must be the button itself: a child with a live handler of its
            // own would take the press instead.
            if (nearestHandler(raycaster.hit(point)) == &button->object()) {
                reachable.push_back({button, point});
                break;
            }
        }
    }
    return reachable;
}

std::vector<Text*> visibleTexts()
{
    const Camera* camera = Camera::main();
    if (!camera)
        return {};
    const Rect view =
        boundsOf({camera->viewSize() * -0.5f, camera->viewSize() * 0.5f}, camera->worldToCamera().inverse());
    std::vector<Text*> texts = allShown<Text>();
    std::erase_if(texts, [&](Text* text) { return !isVisible(*text, view); });
    return texts;
}

} // namespace engine
