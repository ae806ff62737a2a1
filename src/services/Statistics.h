#pragma once

#include "framework/Engine.h"

/// Usage statistics. On a desktop they are lines in the debug log: nothing leaves the machine.
namespace Statistics {

void start();
/// The service's own logging, which stamps every event with its frame.
void setLogEnabled(bool enabled);

void levelStart(std::string_view name);
void levelFinish(std::string_view name);
void levelFail(std::string_view name);

void pause();
void resume();
void processEnd();

} // namespace Statistics

/// Tells the statistics when the application pauses, resumes and quits.
class StatisticsManager : public Component {
public:
    void awake() override;
    void onFocus(bool focused) override { focused ? Statistics::resume() : Statistics::pause(); }
    void onQuit() override { Statistics::processEnd(); }
};
