#pragma once

#include "framework/OwnedPool.h"
#include "framework/TimerManager.h"

/// One fading copy of the trail.
class ImageData : public SpriteRenderer {
public:
    float life = 0;
};

/// Leaves tinted copies of a sprite behind it. The copies are this object's children.
class SpriteAfterImage : public Component, public common::ITimerEvent {
public:
    explicit SpriteAfterImage(SpriteRenderer& target) : targetSpr(&target) {}

    float startAlpha = 0.6f;
    float life = 0.3f;
    float gap = 0.03f;
    std::vector<Color> colors{rgb(0xff9db0), rgb(0x5fe0d8), rgb(0xffd23f)};

    void startGenerate();
    void stopGenerate() { isGenerating = false; }
    ImageData& getData();

    void onUpdate() override;
    void onEnable() override { common::TimerManager::instance().addEventListeners(this); }
    void onDisable() override { common::TimerManager::instance().removeEventListeners(this); }

private:
    void fade(ImageData& copy) const;
    void leaveCopy();

    SpriteRenderer* targetSpr;
    OwnedPool<ImageData> imageDatas;
    bool isGenerating = false;
    float gapCount = 0;
    std::size_t colorIdx = 0;
};
