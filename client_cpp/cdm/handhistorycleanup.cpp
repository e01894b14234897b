/*
 * Walks the "HH" folder below the given folder and deletes the ".txt" files last written before a
 * limit counted back from now. A file that cannot be removed is logged and the walk goes on, while
 * an error of the walk itself ends it and is logged after the loop.
 */
#include "cdm/handhistorycleanup.h"

#include "lum/logging/clogger.h"

#include <filesystem>
#include <system_error>

namespace Poker::cdm
{

namespace
{

lum::base::logging::CLogger s_logger("HHW");

} // namespace

int deleteOldHandHistories(const lum::base::CStringUtf8& folder, int days,
                           std::chrono::system_clock::time_point now)
{
    namespace fs = std::filesystem;
    if (days < 0 || folder.empty())
        return 0;
    const fs::path root = fs::path(folder.c_str()) / "HH";
    std::error_code error;
    // symlink_status looks at "HH" itself, so a link of that name is refused rather than followed.
    if (!fs::is_directory(fs::symlink_status(root, error)))
        return 0;
    // With 30 days the limit lies 720 hours before now; with 0 it is now itself.
    const auto limit = now - std::chrono::hours(24) * days;
    int deleted = 0;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        const fs::directory_entry& entry = *it;
        // is_regular_file follows links, hence the separate is_symlink test.
        if (!entry.is_regular_file(error) || entry.is_symlink(error) || entry.path().extension() != ".txt")
            continue;
        const auto written = entry.last_write_time(error);
        if (error)
            break;
        // The file clock may count from another epoch, so the file's age is carried over: written
        // three hours ago by the file clock becomes three hours before the system clock's now.
        const auto writtenSystem = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            written - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
        if (writtenSystem >= limit)
            continue;
        // The loop stops on error, so a failed removal gets its own code.
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError))
            ++deleted;
        else
            LUM_LOG_WARN(s_logger, lum::base::CStringUtf8("Cannot delete old hand history ") +
                                       entry.path().string().c_str() + ": " + removeError.message().c_str());
    }
    if (error)
        LUM_LOG_WARN(s_logger, lum::base::CStringUtf8("Cleaning old hand histories in ") +
                                   root.string().c_str() + ": " + error.message().c_str());
    return deleted;
}

} // namespace Poker::cdm
