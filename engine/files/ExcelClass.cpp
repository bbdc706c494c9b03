#include "engine/files/ExcelClass.h"

#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/RoomElement.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

QByteArray hashOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The selected room elements, in selection order.
QList<twRoomelement *> selectedRoomElements()
{
    QList<twRoomelement *> rooms;
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *selection = project ? project->ActiveList() : nullptr;
    if (!selection)
        return rooms;
    for (int i = 0; i < selection->Count(); ++i)
        if (auto *room = dynamic_cast<twRoomelement *>(selection->getElement(i)))
            rooms.append(room);
    return rooms;
}

using Send = QString (twExcelExportElement::*)(twExcelExportElement::Excel, bool);

Send operationOf(MExcelInfo info)
{
    using E = twExcelExportElement;
    switch (info) {
    case MExcelInfo::ExcelBezeichnung:
        return &E::Bezeichnung2Excel;
    case MExcelInfo::ExcelBreite:
        return &E::Breite2Excel;
    case MExcelInfo::ExcelLaenge:
        return &E::Laenge2Excel;
    case MExcelInfo::ExcelWandstaerke:
        return &E::Wandstaerke2Excel;
    case MExcelInfo::ExcelUmfang:
        return &E::Umfang2Excel;
    case MExcelInfo::ExcelGrundflaeche:
        return &E::Grundflaeche2Excel;
    case MExcelInfo::ExcelAnsichtsflaeche:
        return &E::Ansichtsflaeche2Excel;
    case MExcelInfo::ExcelVolumen:
        return &E::Volumen2Excel;
    }
    return &E::Bezeichnung2Excel;
}

QStringList captionsOf(const twExcelExportElement &e)
{
    return {e.getBezeichnung2ExcelCaption(), e.getBreite2ExcelCaption(), e.getLaenge2ExcelCaption(),
        e.getWandstaerke2ExcelCaption(), e.getUmfang2ExcelCaption(), e.getGrundflaeche2ExcelCaption(),
        e.getAnsichtsflaeche2ExcelCaption(), e.getVolumen2ExcelCaption()};
}

QList<bool> statesOf(const twExcelExportElement &e)
{
    return {e.getBezeichnung2ExcelEnabled(), e.getBreite2ExcelEnabled(), e.getLaenge2ExcelEnabled(),
        e.getWandstaerke2ExcelEnabled(), e.getUmfang2ExcelEnabled(), e.getGrundflaeche2ExcelEnabled(),
        e.getAnsichtsflaeche2ExcelEnabled(), e.getVolumen2ExcelEnabled()};
}

} // namespace

bool twvxExcelClass::unchangedOnDisk() const
{
    return m_excel && !m_written.isEmpty() && hashOf(m_excel->FileName()) == m_written;
}

bool twvxExcelClass::write()
{
    if (!m_excel || !m_excel->Save())
        return false;
    m_written = hashOf(m_excel->FileName());
    return true;
}

bool twvxExcelClass::connect()
{
    if (unchangedOnDisk())
        return true;
    // A workbook someone saved since is left as it is: a new one is made.
    if (prompt().message(tr("Neue Excelverbindung wird hergestellt"), QString(), MPromptIcon::Information,
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, nullptr)
        != QMessageBox::Ok)
        return false;
    const twvxLoadSaveClass *loadSave = getLoadSaveClass();
    const QDir folder(loadSave && !loadSave->DefaultProjectFolder.isEmpty() ? loadSave->DefaultProjectFolder
                                                                            : QDir::homePath());
    QString fileName;
    for (int n = 1; fileName.isEmpty() || QFile::exists(fileName); ++n)
        fileName = folder.absoluteFilePath(QStringLiteral("Mappe%1.xlsx").arg(n));
    auto workbook = std::make_unique<spreadsheet::MWorkbookSpreadsheet>(fileName);
    std::swap(m_excel, workbook);
    if (!write()) {
        m_excel.reset();
        m_written.clear();
        prompt().error(tr("Excel konnte nicht gestartet werden."));
        return false;
    }
    runner().openWithSystem(QUrl::fromLocalFile(fileName));
    return true;
}

void twvxExcelClass::SendToExcel(MExcelInfo anExcelInfo)
{
    const Send send = operationOf(anExcelInfo);
    for (twRoomelement *element : selectedRoomElements()) {
        if (!connect())
            return;
        (element->*send)(m_excel.get(), true);
        m_excel->HideActiveCellComment();
        m_excel->ActivateCellBelow();
        if (!write()) {
            prompt().error(tr("Excel konnte nicht gestartet werden."));
            return;
        }
    }
}

void twvxExcelClass::UpdateFromExcel()
{
    QString comment;
    const spreadsheet::MWorkbookContents saved
        = m_excel ? spreadsheet::ReadWorkbook(m_excel->FileName()) : spreadsheet::MWorkbookContents();
    const spreadsheet::MCell *cell = saved.Ok ? saved.activeCell() : nullptr;
    if (!cell || !cell->HasComment) {
        prompt().error(tr("Excel wurde aufgrund fehlender Daten nicht gestartet!"));
        return;
    }
    comment = cell->Comment.mid(vxKonstanten::GetApplicationName().size());
    const qsizetype end = comment.indexOf(QStringLiteral("})"));
    QUuid guid;
    if (end >= 0) {
        QString text = comment.left(end + 2);
        while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'('))
            text.remove(0, 1);
        while (!text.isEmpty() && (text.back() == u' ' || text.back() == u')'))
            text.chop(1);
        guid = QUuid::fromString(text);
    }
    if (guid.isNull()) {
        prompt().error(tr("Der Excel-Kommentar wurde verändert!\nRückreferenzierung nicht mehr möglich!"));
        return;
    }
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    {
        MRepaintLock lock(project->DrawObj(), 1633);
        if (twControlObjectX *control = getControlObject())
            control->SetAllInactive();
        else if (twActiveList *selection = project->ActiveList())
            selection->Clear();
        if (twAttributObjekt *element = project->GetItemByGUID(guid))
            if (twActiveList *selection = project->ActiveList())
                selection->Add(element);
    }
    if (vxZeichenObjekt_InteractionClass *facade = project->DrawObj())
        facade->Refresh();
}

void twvxExcelClass::SetExcelStatus()
{
    twFrontEndClass *frontEnd = getFrontEnd();
    if (!frontEnd)
        return;
    frontEnd->Controller_ExcelOnline_OFF();
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *selection = project ? project->ActiveList() : nullptr;
    if (!selection || selection->Count() == 0)
        return;
    if (const auto *first = dynamic_cast<const twRoomelement *>(selection->getFirstElement())) {
        QStringList captions = captionsOf(*first);
        captions.append(tr("Excel zu ") + vxKonstanten::GetProgramVariant());
        QList<bool> states = statesOf(*first);
        states.append(true);
        frontEnd->Controller_ExcelOnline_FirstCaption(captions);
        frontEnd->Controller_ExcelOnline_FirstState(states);
    }
    for (const twRoomelement *element : selectedRoomElements()) {
        frontEnd->Controller_ExcelOnline_Caption(captionsOf(*element));
        frontEnd->Controller_ExcelOnline_State(statesOf(*element));
    }
}

twvxExcelClass *getExcelClass()
{
    return MEngineSingleton<twvxExcelClass>::get();
}

twvxExcelClass *CreateExcelClass()
{
    return MEngineSingleton<twvxExcelClass>::create();
}

void FreeExcelClass()
{
    MEngineSingleton<twvxExcelClass>::free();
}
