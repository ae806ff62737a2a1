/*
 * Points standard error at /dev/null in the constructor and puts it back in the destructor.
 */
#include "platform/QuietDrivers.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietDrivers::QuietDrivers()
{
    const int nowhere = engine::logger().verbose ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // This copy is the way back. If it can't be made, standard error stays as it is and the
    // destructor does nothing.
    _standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietDrivers::~QuietDrivers()
{
    if (_standardError < 0)
        return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

} // namespace platform
