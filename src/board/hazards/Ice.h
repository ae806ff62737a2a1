#pragma once

class Ice {
public:
    void clear() {}
    void onStepped() {}
};
