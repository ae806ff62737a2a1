#pragma once

#include <functional>
#include <string>

/// The system's browser. The program that has a window says how to reach it; without that, nothing opens.
struct Browser {
    std::function<void(const std::string& address)> open;
};

/// An empty address opens nothing.
void openWebPage(std::string_view address);
