#pragma once

#include "bosses/Drama.h"

/// The root of the snowman's entrance. The animator's object has a plain Drama, whose end is passed on to this one.
class SnowManDrama : public Drama {
public:
    void start() override;
};

Object& snowManEntrance(Object& parent);
