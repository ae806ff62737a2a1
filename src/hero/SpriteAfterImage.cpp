/*
 * Drops a tinted copy of the target at intervals, at most one per update, and fades each copy out.
 * Fading comes before the isGenerating check, so copies already left still fade after a stop.
 */
#include "hero/SpriteAfterImage.h"

void SpriteAfterImage::startGenerate()
{
    isGenerating = true;
    // Starting with a full gap makes the first copy appear on the next update.
    gapCount = gap;
}

void SpriteAfterImage::onUpdate()
{
    imageDatas.forEachActive([this](ImageData& copy) { fade(copy); });
    if (!isGenerating)
        return;
    gapCount += deltaTime();
    if (gapCount > gap) {
        gapCount -= gap;
        leaveCopy();
    }
}

void SpriteAfterImage::fade(ImageData& copy) const
{
    if (copy.life <= 0)
        return copy.object().hide();
    copy.life = std::max(copy.life - deltaTime(), 0.0f);
    // Halfway through a life of 0.3, a startAlpha of 0.6 gives 0.3.
    copy.color.a = startAlpha * copy.life / life;
}

ImageData& SpriteAfterImage::getData()
{
    ImageData& copy = imageDatas.takeFirst([this]() -> auto& { return object().addChild("copy").add<ImageData>(); });
    copy.life = life;
    return copy;
}

void SpriteAfterImage::leaveCopy()
{
    ImageData& copy = getData();
    copy.sortingLayer = targetSpr->sortingLayer;
    copy.sprite = targetSpr->sprite;
    copy.color = withAlpha(colors[colorIdx++ % colors.size()], startAlpha);
    copy.object().setWorldPosition(targetSpr->object().worldPosition());
}
