// Copy, cut and paste of elements through the system clipboard as the
// project file's XML text.

#include "engine/control/controller/ControlObjectX.h"

#include "common/system/Prompt.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/ElementaryForm.h"
#include "engine/files/XMLObject.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ZoomObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <limits>
#include <optional>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MSurfaceTypeTyp;

using controlaccess::project;

namespace {

bool isPlainArea(const twAttributObjekt *e)
{
    return e->abzug().Typ == MSurfaceTypeTyp::FlNormal
        || e->abzug().Typ == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

bool isHole(const twAttributObjekt *e)
{
    return e->abzug().Typ == MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
}

bool isSolarModule(const twAttributObjekt *e)
{
    const IEVect_vx10Command cc = e->getConstructionCommand();
    return e->ElementCategory() == MElementKategorie::KatSolar
        && (cc == IEVect_vx10Command::vx10_SoModuleFree || cc == IEVect_vx10Command::vx10_SoModuleGroup
            || cc == IEVect_vx10Command::vx10_SoModuleSingle);
}

bool nameTaken(const twStructure *room, const QString &name)
{
    for (int i = 0; room && i < room->Count(); ++i)
        if (const twAttributObjekt *e = room->GetItem(i); e && e->getName() == name)
            return true;
    return false;
}

// Moves without a history package: the paste records one list step.
void silentMove(twAttributObjekt *e, const MPunkt &v, const MPunkt &origin)
{
    e->Move(v, true, origin, 0);
}

struct MReportOff
{
    explicit MReportOff(twAttributObjekt *e) : element(e), was(e->ReportToHistory())
    {
        element->setReportToHistory(false);
    }
    ~MReportOff() { element->setReportToHistory(was); }
    MReportOff(const MReportOff &) = delete;
    MReportOff &operator=(const MReportOff &) = delete;
    twAttributObjekt *element;
    bool was;
};

} // namespace

const QString &twControlObjectX::ClipboardFormat()
{
    static const QString format = QStringLiteral("_tw_elements");
    return format;
}

void twControlObjectX::CopyClp()
{
    twProjectManagementClass *pm = project();
    twActiveList *selection = pm ? pm->ActiveList() : nullptr;
    twStructure *room = pm ? pm->CurrentWorkspace() : nullptr;
    if (!selection || !room)
        return;
    QList<twAttributObjekt *> list;
    QSet<QUuid> seen;
    auto take = [&](twAttributObjekt *e) {
        if (e && !seen.contains(e->GUID())) {
            seen.insert(e->GUID());
            list.append(e);
        }
    };
    for (int i = 0; i < selection->Count(); ++i) {
        auto *e = dynamic_cast<twAttributObjekt *>(selection->getElement(i));
        if (!e)
            continue;
        take(e);
        // The holes of a surface go with it, selected or not.
        for (twAttributObjekt *referring : room->getallElemsWithReferenceTo(e->GUID()))
            take(referring);
    }
    const QString text = twXMLObject::CopyClp(list, QStringLiteral("clipboard"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (text.isEmpty() || !clipboard)
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setData(ClipboardFormat(), text.toUtf8());
    clipboard->setMimeData(data.release());
}

void twControlObjectX::CutClp()
{
    CopyClp();
    Delete(true);
}

void twControlObjectX::PasteClp()
{
    PasteClp(MPunktXYZ(10, 10, 0), true, true, true);
}

void twControlObjectX::PasteClp(const MPunkt &DeltaV, bool dozoom2global, bool changeName, bool bNewID)
{
    twProjectManagementClass *pm = project();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!pm || !clipboard)
        return;
    QString text;
    if (const QMimeData *data = clipboard->mimeData(); data && data->hasFormat(ClipboardFormat()))
        text = QString::fromUtf8(data->data(ClipboardFormat()));
    else
        text = clipboard->text();
    QList<twAttributObjekt *> list;
    twXMLObject::PasteClp(text, list);
    if (bNewID)
        for (twAttributObjekt *e : list)
            if (isPlainArea(e))
                e->SetGUID(QUuid::createUuid());

    bool &undoAllowed = pm->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed;
    {
        QScopedValueRollback noUndo(undoAllowed, false);
        SetAllInactive(true);
        PasteClpModules(list);

        MPunkt o = MPunktXYZ(0, 0, 0);
        MPunkt v = DeltaV;
        if (dozoom2global)
            if (twZoomObject *zoom = pm->ZoomObj()) {
                zoom->zoom2global(o);
                zoom->zoom2global(v);
            }
        v = MPunktXYZ(v.x - o.x, v.y - o.y, 0);
        const MPunkt back = MPunktXYZ(-v.x, -v.y, 0);

        auto nameAndSelect = [&](twAttributObjekt *e) {
            if (changeName && !isSolarModule(e))
                e->Setname(PasteClpName(e->getName()));
            CommonStructs::MStatusInfo si = e->State();
            si.FPunkt = MPunkt();
            si.ElementTyp = CommonStructs::MElementTyp::elemAll;
            si.ZeichenID = -1;
            si.Status = CommonStructs::MStatus::MSTactive;
            si.MultiSelect = false;
            SetActive(e, si);
        };

        for (twAttributObjekt *e : list) {
            if (isHole(e))
                continue;
            MReportOff off(e);
            silentMove(e, v, o);
            nameAndSelect(e);
        }
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            twAttributObjekt *hole = list[i];
            if (!isHole(hole))
                continue;
            // The guard ends before a hole that lies in no surface is freed.
            std::optional<MReportOff> off(std::in_place, hole);
            hole->SetreferencedElemGUID(QUuid());
            bool found = false;
            auto *query = dynamic_cast<twQueryElement *>(hole);
            for (twAttributObjekt *surface : list) {
                if (isHole(surface))
                    continue;
                silentMove(hole, v, o);
                const bool inside = query && query->isInside(surface);
                if (inside) {
                    hole->SetreferencedElemGUID(surface->GUID());
                    if (bNewID)
                        hole->SetGUID(QUuid::createUuid());
                }
                silentMove(hole, back, o);
                if (inside) {
                    found = true;
                    break;
                }
            }
            silentMove(hole, v, o);
            if (!found) {
                twAttributObjekt *reference = GetElementReference(hole, false);
                if (!reference) {
                    off.reset();
                    list.removeAt(i);
                    DeleteElement(hole, false);
                    continue;
                }
                hole->SetreferencedElemGUID(reference->GUID());
                if (bNewID)
                    hole->SetGUID(QUuid::createUuid());
            }
            nameAndSelect(hole);
        }
    }
    if (!list.isEmpty())
        pm->saveAddListForUndo(list);
    if (twActionClass *ac = getActionClass())
        ac->ElementPasteClp();
}

QString twControlObjectX::PasteClpName(const QString &sName) const
{
    twProjectManagementClass *pm = project();
    const twStructure *room = pm ? pm->CurrentWorkspace() : nullptr;
    const QString prefix = tr("Kopie von");
    QString base;
    qint64 n = 0;
    static const QRegularExpression numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(sName);
    if (!sName.startsWith(prefix)) {
        base = prefix + u' ' + sName;
    } else if (match.hasMatch()) {
        base = match.captured(1);
        n = match.captured(2).toLongLong();
    } else {
        // A copy's name without the number's ending counts from 1.
        base = sName;
    }
    QString name;
    do
        name = QStringLiteral("%1 (%2)").arg(base).arg(++n);
    while (nameTaken(room, name));
    return name;
}

twAttributObjekt *twControlObjectX::GetElementReference(twAttributObjekt *oRoomItem, bool bCardEqual)
{
    twProjectManagementClass *pm = project();
    twStructure *room = pm ? pm->CurrentWorkspace() : nullptr;
    auto *item = dynamic_cast<twRoomelement *>(oRoomItem);
    if (!room || !item)
        return nullptr;
    twAttributObjekt *found = nullptr;
    double largest = -std::numeric_limits<double>::max();
    for (int i = 0; i < room->Count(); ++i) {
        twAttributObjekt *e = room->GetItem(i);
        if (!e || e == oRoomItem || e->State().Status == CommonStructs::MStatus::MSTinvisible)
            continue;
        if (bCardEqual && dynamic_cast<twRoomelement *>(e)
            && e->getKartierungNr() != oRoomItem->getKartierungNr())
            continue;
        if (!item->isFullyInside(e))
            continue;
        const double area = e->GetBaseArea();
        if (area > largest) {
            largest = area;
            found = e;
        }
    }
    if (!found) {
        prompt().message(tr("Eine Öffnung kann nur von einer anderen Fläche abgezogen werden!"), QString(),
            MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, nullptr);
        return nullptr;
    }
    FlashElement(found);
    const bool form
        = dynamic_cast<twElementaryForm *>(oRoomItem) || dynamic_cast<twArcRectangleObject *>(oRoomItem);
    if (dynamic_cast<twRoomelement *>(found) && form) {
        oRoomItem->setKartierungNr(found->getKartierungNr());
        oRoomItem->SetreferencedElemGUID(found->GUID());
        return found;
    }
    return nullptr;
}

void twControlObjectX::PasteClpModules(QList<twAttributObjekt *> &loadedElements)
{
    Q_UNUSED(loadedElements);
}
