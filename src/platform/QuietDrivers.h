#pragma once

namespace platform {

/// Mutes standard error while it lives, unless the log is verbose. Drivers print pages while they probe for a device,
/// and the one line that matters to a player is ours.
class QuietDrivers {
public:
    QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers();

private:
    int _standardError = -1;
};

} // namespace platform
