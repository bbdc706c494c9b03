// The form designer's design set "Designs.txt" from arbitrary file contents,
// read as the designer reads its local set and as a set the user imports: no
// crash; the set read into the grids, written and read again into fresh
// grids, writes the same lines (but for the time of writing). A set that
// throws is refused, as the main window refuses it.

#include "fuzz/FuzzSupport.h"

#include "formdesigner/grid/GridControl.h"
#include "formdesigner/templates/DesignSet.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The grids of a designer with the room, office and building layouts; one
// more for every type a set shows that none has.
class Grids final : public MDesignGrids
{
public:
    Grids()
    {
        add(QStringLiteral("Raum"), QStringLiteral("< Standard >"));
        add(QStringLiteral("Raum"), QStringLiteral("Büro"));
        add(QStringLiteral("Gebäude"), QStringLiteral("< Standard >"));
    }
    QList<twGridControl *> grids() override
    {
        QList<twGridControl *> list;
        for (const auto &grid : owned)
            list.append(grid.get());
        return list;
    }
    twGridControl *activeGrid() override { return owned.front().get(); }
    void setGridVisibleByType(QWidget *, const QString &mainType, const QString &elemType) override
    {
        for (const auto &grid : owned)
            if (grid->lStructureElemMainType == mainType && grid->lStructureElemType == elemType)
                return;
        add(mainType, elemType);
    }

private:
    void add(const QString &mainType, const QString &elemType)
    {
        owned.push_back(std::make_unique<twGridControl>());
        owned.back()->lStructureElemMainType = mainType;
        owned.back()->lStructureElemType = elemType;
        owned.back()->lName = mainType + QStringLiteral(" - ") + elemType;
    }
    std::vector<std::unique_ptr<twGridControl>> owned;
};

// A project that takes every user type.
class Store final : public MDesignStore
{
public:
    bool hasDefinitionsNode() override { return false; }
    QString designText() override { return {}; }
    void setDesignText(const QString &) override { }
    void saveProject() override { }
    bool AppendUserType(ProjectStructureElemType, const QString &) override { return true; }
};

// The lines but for the date and time of writing.
QStringList withoutTime(QStringList lines)
{
    if (lines.size() > 2)
        lines.remove(1, 2);
    return lines;
}

// The local set read into fresh grids and its lines as written; nothing
// when the set is refused.
std::optional<QStringList> readLocal(const QString &data, const QString &program)
{
    Grids grids;
    Store store;
    twQFDesignSet set(grids, &store, data, program);
    try {
        set.LoadDesigns();
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return set.designText(-1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::startApplication();
    fuzz_support::useQuietPrompt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString dataFolder = dir.filePath(QStringLiteral("data"));
    static const QString programFolder = dir.filePath(QStringLiteral("program"));
    static const QString local = QDir(dataFolder).filePath(QStringLiteral("Designs.txt"));
    QDir().mkpath(dataFolder);
    QDir().mkpath(programFolder);
    fuzz_support::writeFile(local, data, size);

    const std::optional<QStringList> first = readLocal(dataFolder, programFolder);
    if (first) {
        twQFDesignSet::writeText(local, twQFDesignSet::joinLines(*first));
        fuzz_support::keepForSeed(QStringLiteral("Designs.txt"), fuzz_support::readFile(local));
        const std::optional<QStringList> second = readLocal(dataFolder, programFolder);
        FUZZ_CHECK(second); // what it writes, it reads
        FUZZ_CHECK_EQUAL(withoutTime(*second).join(u'\n'), withoutTime(*first).join(u'\n'));
    }

    // The input as a set to import, its missing types made.
    fuzz_support::writeFile(local, data, size);
    Grids grids;
    Store store;
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    try {
        set.LoadDesigns(nullptr, local, true);
    } catch (const std::exception &) {
    }
    return 0;
}
