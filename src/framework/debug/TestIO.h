#pragma once

#include "framework/Engine.h"

#include <map>

/// When it starts, sends a sample record through the save cipher to a file of its own, and logs what comes back.
class TestIO : public Component {
public:
    struct TestClass {
        std::string Name = "Robin Example";
        float Age = 23;
        int Sex = 1;
        std::vector<int> Ints{1, 2, 3};
        std::map<int, bool> dic{{0, true}, {1, false}};
    };

    void start() override;
};
