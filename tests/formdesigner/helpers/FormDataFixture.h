#pragma once

// A project for the template manager's tests: building -> floor -> two
// rooms below the root of a fixture database, opened through the
// designer's adapter, with a data folder holding the fixture design set
// (the room's standard layout has the mandatory edit "Länge").

#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "formdesigner/acquisition/QuillformStores.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/templates/QFVorlage.h"
#include "helpers/QuillformFixture.h"
#include "project/tree/Structure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace QuillformTest {

inline const QUuid RoomLayout {QStringLiteral("{11111111-0000-0000-0000-000000000001}")};
inline const QUuid OfficeLayout {QStringLiteral("{11111111-0000-0000-0000-000000000002}")};
inline const QUuid LengthCell {QStringLiteral("{21111111-0000-0000-0000-000000000002}")};
inline const QUuid WidthCell {QStringLiteral("{21111111-0000-0000-0000-000000000003}")};

class FormDataProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toLocal8Bit());
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        QDir().mkpath(dir.filePath(QStringLiteral("db")));
        QDir().mkpath(dataFolder());
        ASSERT_TRUE(QFile::copy(QStringLiteral(QD_TEST_DATA_DIR "/formdesigner/Designs.txt"),
            QDir(dataFolder()).filePath(QStringLiteral("Designs.txt"))));
        auto made = std::make_unique<TProjektBildstrukturFormDataAquisitionQuillform>();
        adapter = made.get();
        InstallDataAquisition(std::move(made));
        header = MakeProject(dir.filePath(QStringLiteral("db")));
        open();
        MStructure *root = adapter->getProjectRoot();
        ASSERT_NE(root, nullptr);
        building = addNode(root, QStringLiteral("Haus A"), ProjectStructureElemType::building);
        floor = addNode(building, QStringLiteral("EG"), ProjectStructureElemType::floor);
        room1 = addNode(floor, QStringLiteral("Küche"), ProjectStructureElemType::room);
        room2 = addNode(floor, QStringLiteral("Bad"), ProjectStructureElemType::room);
    }
    void TearDown() override
    {
        vorlage.reset();
        close();
        FreeDataAquisition();
        qunsetenv("TMPDIR");
    }

    void open()
    {
        adapter->initialize_ProjektBildstruktur(GuidText(header.Guid), header.Database);
        if (MStructure *root = adapter->getProjectRoot())
            if (root->Definition) {
                MProject::CheckTypes(root->Definition);
                if (MStructureDef *room = root->Definition->find(ProjectStructureElemType::room))
                    if (room->UserTypes.indexOf(QStringLiteral("Büro"), false) < 0)
                        room->UserTypes.addName(QStringLiteral("Büro"));
            }
        stores = std::make_unique<MQuillformStores>(*adapter);
        vorlage = std::make_unique<twQFVorlage>(dataFolder(), QString());
        vorlage->setProjectAccess(stores.get());
        vorlage->setDesignStore(stores.get());
    }
    void close()
    {
        vorlage.reset();
        adapter->deinitialize_ProjektBildstruktur();
        stores.reset();
    }
    // Closes and opens the project again; the nodes are found anew by GUID.
    void reopen()
    {
        const QUuid g1 = room1->Guid, g2 = room2->Guid, gf = floor->Guid, gb = building->Guid;
        close();
        open();
        MStructure *root = adapter->getProjectRoot();
        ASSERT_NE(root, nullptr);
        room1 = root->find(g1);
        room2 = root->find(g2);
        floor = root->find(gf);
        building = root->find(gb);
        ASSERT_NE(room1, nullptr);
        ASSERT_NE(room2, nullptr);
    }

    MStructure *addNode(MStructure *parent, const QString &title, ProjectStructureElemType type)
    {
        MStructureDef *def = adapter->getProjectRoot()->Definition->find(type);
        EXPECT_NE(def, nullptr);
        MStructure *node = parent->GetChildByIndex(parent->AddChild(title, def));
        node->DefinitionGUID = def->Guid;
        return node;
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("qf")); }

    twGridControl *gridOf(const MStructure *node) const
    {
        for (const auto &grid : vorlage->GridControls)
            if (grid->lStructureRef == node)
                return grid.get();
        return nullptr;
    }
    static twCellElementEdit *editOf(twGridControl &grid, const QUuid &cell)
    {
        for (const auto &c : grid.CellElements)
            if (c->Guid() == cell)
                return dynamic_cast<twCellElementEdit *>(c.get());
        return nullptr;
    }
    static QList<MProperty> propertiesNamed(const MStructure &node, const QString &caption)
    {
        QList<MProperty> list;
        for (const MProperty &p : node.lProperties)
            if (p.Caption == caption)
                list.append(p);
        return list;
    }

    QTemporaryDir dir;
    TProjektBildstrukturFormDataAquisitionQuillform *adapter = nullptr;
    std::unique_ptr<MQuillformStores> stores;
    std::unique_ptr<twQFVorlage> vorlage;
    MProjectHeader header;
    MStructure *building = nullptr;
    MStructure *floor = nullptr;
    MStructure *room1 = nullptr;
    MStructure *room2 = nullptr;
};

} // namespace QuillformTest
