// The items of an engine project file read through the element container, as
// a project load reads them: the workspace from the root, each stretch view's
// room, and a room's items with new GUIDs. No crash; the cursor is left where
// it was; what is saved loads back and saves to the same text; a copy
// saves as the original does; old IDs resolve.

#include "fuzz/FuzzSupport.h"

#include "engine/files/IDMigrator.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "common/xml/VxXmlArchive.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using vxstXMLarchive::MXmlArchive;

namespace {

// Element kinds over the engine's own element chain, one for each rule the
// container applies by kind.
enum class Flavour { plain, point, form, group };

template <Flavour F>
class Kind final : public twRoomelement
{
public:
    Kind(vxZeichenObjekt_InteractionClass *DrawObj, const QString &name) : twRoomelement(DrawObj)
    {
        LDescription = name;
    }
    std::unique_ptr<twBase> Duplicate() const override
    {
        auto copy = std::make_unique<Kind>(DrawObject(), LDescription);
        copy->Assign(this);
        return copy;
    }
    bool isPointObject() const override { return F == Flavour::point; }
    bool isElementaryForm() const override { return F == Flavour::form; }
    CommonStructs::IEVect_vx10Command getConstructionCommand() const override
    {
        return F == Flavour::group ? CommonStructs::IEVect_vx10Command::vx10_Itemgroup
                                   : twRoomelement::getConstructionCommand();
    }
};

template <Flavour F>
void registerKind(const char *name)
{
    twElementRegistry::instance().registerKind(QString::fromLatin1(name),
        [name](vxZeichenObjekt_InteractionClass *DrawObj) -> std::unique_ptr<twBase> {
            return std::make_unique<Kind<F>>(DrawObj, QString::fromLatin1(name));
        });
}

QString savedText(twStructure &workspace)
{
    MXmlArchive out;
    FUZZ_CHECK(out.LoadDomNode(QStringLiteral("<project version=\"2013\"/>")));
    out.writeElemOpen(u"measurement");
    workspace.Save(out);
    out.writeElemClose();
    return out.Get_xml();
}

// The workspace loaded from the text that was saved.
std::unique_ptr<twStructure> reloaded(const QString &text)
{
    MXmlArchive again;
    FUZZ_CHECK(again.LoadDomNode(text)); // what the archive writes, it must read
    auto workspace = std::make_unique<twStructure>(QStringLiteral("workspace"), nullptr);
    workspace->Load(again);
    return workspace;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MXmlArchiveBase::setParseErrorHandler([](const QString &) {});
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500)));
    project->initialize();
    fuzz_support::freeAtExit(FreeProjectManagement);
    CreateLoadSaveClass();
    fuzz_support::freeAtExit(FreeLoadSaveClass);
    registerKind<Flavour::point>("point");
    registerKind<Flavour::form>("polygon");
    registerKind<Flavour::form>("line");
    registerKind<Flavour::form>("quadrangle");
    registerKind<Flavour::form>("triangle");
    registerKind<Flavour::plain>("construction_line");
    registerKind<Flavour::plain>("text");
    registerKind<Flavour::group>("itemgroup");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("project.xml"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    MXmlArchive xml;
    if (!xml.LoadDomNode(xml.ReadStrFromFile(path)))
        return 0;
    const pugi::xml_node root = xml.GetCurrNode();
    twvxLoadSaveClass *loading = getLoadSaveClass();
    loading->LoadVersion = QString::fromUtf8(root.attribute("version").value());
    loading->LoadingResult = true;

    // The whole workspace.
    twStructure workspace(QStringLiteral("workspace"), nullptr);
    const bool complete = workspace.Load(xml);
    FUZZ_CHECK(xml.GetCurrNode() == root);
    FUZZ_CHECK(complete || !loading->LoadingResult);
    twStructure::ItemList plain;
    workspace.getPlainItemList(plain);
    MPunkt lo, hi;
    workspace.GetConstraints(lo, hi);
    workspace.GetBaseArea();

    IDMigrator migrator;
    workspace.registerAtIDMigrator(migrator);
    workspace.ResolveOldIds(migrator);

    loading->LoadVersion = QStringLiteral("2013");
    const QString first = savedText(workspace);
    // A room counts the groups that it does not save: the text settles after
    // one round.
    const QString second = savedText(*reloaded(first));
    FUZZ_CHECK_EQUAL(savedText(*reloaded(second)), second);
    // A copy matches room elements by GUID, so it saves as the original
    // where no two share one (a damaged "guid" reads as the null GUID).
    QSet<QUuid> distinct;
    for (const twAttributObjekt *item : std::as_const(plain))
        distinct.insert(item->GUID());
    if (distinct.size() == plain.size() && !distinct.contains(QUuid())) {
        const std::unique_ptr<twBase> copy = workspace.Duplicate();
        FUZZ_CHECK_EQUAL(savedText(*dynamic_cast<twStructure *>(copy.get())), first);
    }
    loading->LoadVersion = QString::fromUtf8(root.attribute("version").value());

    // The room of each stretch view named in the file.
    for (const char *parent : {"", "measurement"}) {
        const pugi::xml_node holder = *parent ? root.child(parent) : root;
        if (!holder)
            continue;
        xml.SetCurrNode(holder);
        for (pugi::xml_node node = holder.first_child(); node; node = node.next_sibling()) {
            MStretchParams sp;
            sp.GUID = QUuid::fromString(QString::fromUtf8(node.attribute("StrtchPrmGUID").value()));
            twStructure area(QStringLiteral("area"), nullptr);
            area.LoadRoom(xml, nullptr, sp);
            FUZZ_CHECK(area.Count() == (sp.GUID.isNull() ? 0 : 1));
            FUZZ_CHECK(xml.GetCurrNode() == holder);
        }
        // Each room's items, pasted: every one gets a GUID of its own.
        for (pugi::xml_node node = holder.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            xml.SetCurrNode(node);
            twStructure room(QStringLiteral("room"), nullptr);
            twStructure::ItemList loaded;
            twAttributObjekt *last = room.Load(xml, &loaded);
            FUZZ_CHECK(last == (loaded.isEmpty() ? nullptr : loaded.last()));
            QSet<QUuid> guids;
            for (const twAttributObjekt *item : std::as_const(loaded))
                guids.insert(item->GUID());
            FUZZ_CHECK(guids.size() == loaded.size() && !guids.contains(QUuid()));
            FUZZ_CHECK(xml.GetCurrNode() == node);
        }
    }
    return 0;
}
