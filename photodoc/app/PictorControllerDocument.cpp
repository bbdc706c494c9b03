// Saving and loading the report document. A document file that could not
// be read completely is never written over: the user hears which file and
// why, and the report is saved under a new name only.

#include "photodoc/app/PictorController.h"

#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/XmlFileCheck.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/PageWrapper.h"

#include <QDir>
#include <QFileInfo>

using namespace photodoc;

namespace {

// The owner of the repaint switch while a document loads.
constexpr int kLoadLock = 1414;

bool sameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void MPictorController::SaveDocument(const QString &fileName)
{
    if (!m_doc)
        return;
    QString target = fileName;
    if (sameFile(fileName, m_unreadDocumentFile)) {
        target = replacementDocumentFile();
        if (target.isEmpty())
            return;
    }
    writeDocument(target);
}

void MPictorController::writeDocument(const QString &fileName)
{
    if (!m_doc)
        return;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"kvoPictodoProject");
    m_doc->toXML(xa);
    xa.saveFile(fileName);
}

QString MPictorController::replacementDocumentFile()
{
    if (!m_replacementDocumentFile.isEmpty())
        return m_replacementDocumentFile;
    prompt().warn(QObject::tr("Die Projektdatei \"%1\" wurde nicht vollständig gelesen und wird nicht "
                              "überschrieben. Bitte den Bericht unter einem neuen Namen speichern.")
                      .arg(QDir::toNativeSeparators(m_unreadDocumentFile)),
        form.windowTitle(), &form);
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.title = QObject::tr("Speichern unter");
    request.filter = QObject::tr("Lumora Bericht (*.xml)|*.xml");
    request.defaultExtension = QStringLiteral(".xml");
    request.initialFolder = GetMyDocumentsFolder();
    request.fileName = QFileInfo(m_unreadDocumentFile).completeBaseName() + QObject::tr(" (neu)") + QStringLiteral(".xml");
    request.owner = &form;
    if (!prompt().fileName(request) || sameFile(request.fileName, m_unreadDocumentFile)) {
        prompt().warn(QObject::tr("Der Bericht wurde nicht gespeichert; \"%1\" bleibt unverändert.")
                          .arg(QDir::toNativeSeparators(m_unreadDocumentFile)),
            form.windowTitle(), &form);
        return {};
    }
    QString chosen = request.fileName;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += request.defaultExtension;
    m_replacementDocumentFile = chosen;
    return chosen;
}

QString MPictorController::exportDocumentFile()
{
    if (m_unreadDocumentFile.isEmpty() || !sameFile(m_documentFileName, m_unreadDocumentFile))
        return m_documentFileName;
    // The export reads a copy of its own; the unread original stays.
    return QDir(GetPictorTempFolder()).filePath(QStringLiteral("Export.xml"));
}

void MPictorController::LoadDocument(const QString &fileName)
{
    m_doc.reset();
    m_unreadDocumentFile.clear();
    m_replacementDocumentFile.clear();
    if (!m_wrapper)
        return;
    m_wrapper->cleanUp();
    if (!QFileInfo::exists(fileName))
        return;
    QStringList problems;
    try {
        TImageEnVect *view = GetFrontendClass()->Paintbox();
        {
            RepaintSuspension suspended(m_wrapper.get(), kLoadLock);
            FrontendClass *frontend = GetFrontendClass();
            const bool skip = frontend->SkipRefreshLayerViewer;
            frontend->SkipRefreshLayerViewer = true;
            stXMLarchive::MXmlArchive xa;
            QString reason;
            if (OpenXmlFileChecked(fileName, u"kvoPictodoProject", xa, reason)) {
                m_doc = std::make_unique<TDocumentElement>(m_wrapper.get());
                m_doc->setQuietReading(true);
                m_doc->fromXML(xa);
                m_doc->setQuietReading(false);
                problems = m_doc->readErrors();
            } else {
                problems.append(reason);
            }
            frontend->SkipRefreshLayerViewer = skip;
            frontend->RefreshLayerViewer();
        }
        if (m_doc) {
            MergeUsedLayouts(fileName);
            RecheckOutDocumentPictures();
        }
        UpdatePageUpDown();
        if (view)
            view->set_updateenabled(true, 0);
        if (m_doc && m_doc->PageCount() > 0)
            SetActivePage(0);
    } catch (const std::exception &error) {
        problems.append(QObject::tr("Fehler beim Laden der Projektdatei.") + u' ' + QString::fromUtf8(error.what()));
    }
    if (problems.isEmpty())
        return;
    m_unreadDocumentFile = fileName;
    // An unreadable file still leaves the user an empty report to work on.
    if (!m_doc)
        NewProject();
    prompt().error(QObject::tr("Die Projektdatei \"%1\" konnte nicht vollständig gelesen werden:\n%2\n\n"
                               "Sie wird nicht überschrieben; der Bericht kann nur unter einem neuen "
                               "Namen gespeichert werden.")
                       .arg(QDir::toNativeSeparators(fileName), problems.join(u'\n')),
        form.windowTitle(), &form);
}
