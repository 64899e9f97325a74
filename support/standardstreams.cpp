#include "standardstreams.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::array<bool, 3> closedAtStart{};

} // namespace

void KeepStandardStreams()
{
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        closedAtStart[static_cast<size_t>(fd)] = true;
        // The lowest free number: this one, since those below are open by now.
        ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
}

bool StandardStreamClosed(int fd) { return fd >= 0 && fd < 3 && closedAtStart[static_cast<size_t>(fd)]; }
