#include "engine/files/RecentFiles.h"

#include "common/enginehelpers/EngineFiles.h"
#include "engine/files/Settings.h"

#include <QDir>

#include <algorithm>

namespace vxRecentFiles {

void Update(twSettings &settings, const QString &newFile)
{
    if (newFile.isEmpty() || IsStartPicturePath(newFile))
        return;
    int &count = settings.lglobalProgramSettings.RecentFilesCount;
    count = std::clamp(count, 0, twSettings::kRecentFiles);
    const QString wanted = QDir::cleanPath(newFile);
    auto &list = settings.RecentFiles;
    int found = count;
    for (int i = 0; i < count; ++i)
        if (QDir::cleanPath(list[std::size_t(i)]) == wanted) {
            found = i;
            break;
        }
    if (found == count && count < twSettings::kRecentFiles)
        ++count;
    // Shift the entries above the old place (or the end) down by one.
    for (int i = std::min(found, twSettings::kRecentFiles - 1); i > 0; --i)
        list[std::size_t(i)] = list[std::size_t(i - 1)];
    list[0] = newFile;
}

} // namespace vxRecentFiles
