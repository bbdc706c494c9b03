#include "engine/control/forms/EngineCursors.h"

#include "common/files/ProgramFolders.h"

#include <QDir>
#include <QHash>
#include <QPixmap>

namespace {
constexpr int kNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 101, 102};

QHash<int, QCursor> &cursors()
{
    static QHash<int, QCursor> registry;
    return registry;
}
} // namespace

const int *engineCursorNumbers(int &count)
{
    count = int(std::size(kNumbers));
    return kNumbers;
}

int RegisterEngineCursors(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? GetDataFolder() + QStringLiteral("cursor") : folder);
    int found = 0;
    cursors().clear();
    for (int number : kNumbers) {
        const QPixmap picture(dir.filePath(QStringLiteral("%1.png").arg(number)));
        if (picture.isNull())
            continue;
        // The hot spot is the centre of the cross each picture carries.
        cursors().insert(number, QCursor(picture, picture.width() / 2, picture.height() / 2));
        ++found;
    }
    return found;
}

std::optional<QCursor> engineCursor(int number)
{
    const auto it = cursors().constFind(number);
    if (it == cursors().constEnd())
        return std::nullopt;
    return *it;
}
