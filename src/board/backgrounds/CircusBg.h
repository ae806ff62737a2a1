#pragma once

#include "framework/Engine.h"

/// Stars that drift to the left across the big top, and come in again on the right.
class CircusBg : public Component {
public:
    float speed = 0;
    std::vector<Object*> stars;

    void start() override;
    void update() override;

private:
    float min = 0;
    float max = 0;
};
