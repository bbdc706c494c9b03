#include "engine/control/forms/VorlageForm.h"

#include "engine/elements/BitmapObject.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/view/ProjectManagement.h"

#include <QFileInfo>
#include <QPushButton>

TvxVorlageForm::TvxVorlageForm(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("vxVorlageForm"));
    setWindowTitle(tr("Vorlage"));
    resize(112, 96);
    ChooseB = new QPushButton(tr("Datei wählen.."), this);
    ChooseB->setObjectName(QStringLiteral("ChooseB"));
    ChooseB->setGeometry(8, 34, 96, 28);
    m_od.kind = MFileRequest::Kind::Open;
    m_od.title = tr("Bild laden");
    m_od.filter = twvxLoadSaveClass::PictureFilter();
    m_od.typeIndex = 1;
}

bool TvxVorlageForm::Add(const QString &filename, bool ZoomFitAfterLoading, twProjectManagementClass *project)
{
    const QFileInfo file(filename);
    if (!file.exists())
        return false;
    if (file.suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0)
        return false;
    if (!project)
        project = getProjectManagement();
    if (!project)
        return false;
    project->AddTemplate(std::make_unique<twBitmapObject>(filename, ZoomFitAfterLoading, project->DrawObj()));
    return true;
}
