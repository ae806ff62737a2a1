/*
 * Gathers the pieces with a direction for each, then moves them on every update until the fade is
 * over and takes the component off the timer.
 */
#include "effects/FraExplode.h"

using common::TimerManager;

void FraExplode::init()
{
    fraList.clear();
    directions.clear();
    object().forEach([this](Object& each) {
        const float offset = length(each.position);
        fraList.push_back(&each);
        // The random length makes pieces fly at different speeds. One that lies on its parent's
        // origin has no direction and stays.
        directions.push_back(offset > 0 ? each.position / offset * fxRng().range(0.5f, 1.0f) : Vec2{0});
    });
    shareMaterial();
    TimerManager::instance().addEventListeners(this);
    time = 0;
    startTime = 0;

    // A former run's fade would take this run off the timer when it ended.
    _curTweener.kill();
    // With a startDelay of 3, a duration of 2 and a fade of 0.5, the fade waits 4.5 seconds and
    // ends at 5, with the flight.
    _curTweener = tween::value(object(), _material->color.a, 0, alphaDuraion)
                      .delay(std::max(duration - alphaDuraion + startDelay, 0.0f))
                      .onComplete([this] { TimerManager::instance().removeEventListeners(this); });
}

void FraExplode::shareMaterial()
{
    std::vector<Tinted*> pieces = object().getAll<Tinted>(true);
    std::erase_if(pieces, [this](const Tinted* each) { return &each->object() == &object(); });
    _material = !pieces.empty() && pieces.front()->material ? pieces.front()->material : makeMaterial("sprite");
    _material->color = WHITE;
    for (Tinted* piece : pieces)
        if (!piece->material)
            piece->material = _material;
}

void FraExplode::onUpdate()
{
    startTime += deltaTime();
    if (startTime <= startDelay + TIME_EPSILON || deltaTime() == 0)
        return;
    const float step = speed * curve(time);
    for (std::size_t i = 1; i < fraList.size(); ++i)
        fraList[i]->setWorldPosition(fraList[i]->worldPosition() + directions[i] * step);
    time = std::min(time + deltaTime() / duration, 1.0f);
}
