// Preloaded into the local room by tests: while the file named by KAV_HOLD_LOOP_SYNCS exists, a
// disk sync made on the room's main thread (its loop) waits until the file is gone, as on a disk
// that takes its time; the syncs of other threads go through at once.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace
{

void holdOnTheLoop()
{
    const char* file = std::getenv("KAV_HOLD_LOOP_SYNCS");
    if (file == nullptr || ::syscall(SYS_gettid) != ::getpid())
        return;
    struct stat info;
    while (::stat(file, &info) == 0)
    {
        timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

using CSync = int (*)(int);

CSync next(const char* name)
{
    return reinterpret_cast<CSync>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd)
{
    static const CSync real = next("fdatasync");
    holdOnTheLoop();
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const CSync real = next("fsync");
    holdOnTheLoop();
    return real(fd);
}
