#pragma once

// A project access over plain files for the page tests: each "*.mdb" in the
// project folder is one project, its text "GUID\nname\neditor\ncreated"
// (ISO date). Filtering, selection and opening work on these headers.

#include "app/input/MultiEdit.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/ProjekteAnlegenForm.h"

#include "common/system/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

class FakeProjectAccess : public MProjectPageAccess
{
public:
    explicit FakeProjectAccess(QString folder) : m_folder(std::move(folder))
    {
        m_previous = SetProjectPageAccess(this);
    }
    ~FakeProjectAccess() override { SetProjectPageAccess(m_previous); }

    // Writes a project file; answers its full path.
    QString add(const QString &file, const QString &name, const QDateTime &created,
        const QUuid &guid = QUuid::createUuid(), const QString &editor = QStringLiteral("Meier")) const
    {
        const QString path = m_folder + file;
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write((guid.toString(QUuid::WithBraces).toUpper() + u'\n' + name + u'\n' + editor + u'\n'
            + created.toString(Qt::ISODate))
                      .toUtf8());
        return path;
    }
    static MProjectHeader readHeader(const QString &path)
    {
        MProjectHeader header;
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
        header.Database = path;
        header.Guid = QUuid::fromString(lines.value(0));
        header.PName = lines.value(1);
        header.Editor = lines.value(2);
        header.CreationDate = QDateTime::fromString(lines.value(3), Qt::ISODate);
        header.ModificationDate = header.CreationDate;
        return header;
    }

    void filterProjects(const QStringList &years, const QStringList &months, const QString &text) override
    {
        getcompleteProjectList();
        lastFilter = {years.join(u','), months.join(u','), text};
        m_filtered.Clear();
        for (const MProjectHeader &h : m_complete.Items()) {
            const QDate d = h.ModificationDate.date();
            const bool yearOk
                = years.contains(QStringLiteral("*")) || years.contains(QString::number(d.year()));
            const bool monthOk
                = months.contains(QStringLiteral("*")) || months.contains(MonthName(d.month()));
            const bool textOk = text == QLatin1String("*") || h.PName.contains(text, Qt::CaseInsensitive);
            if (yearOk && monthOk && textOk)
                m_filtered.Append(h);
        }
    }
    const MProjectHeaderList &completeProjectList() const override { return m_complete; }
    const MProjectHeaderList &filteredProjectList() const override { return m_filtered; }
    void getcompleteProjectList() override
    {
        m_complete = getProjects();
        QList<MProjectHeader> items = m_complete.Items();
        std::stable_sort(items.begin(), items.end(),
            [](const MProjectHeader &a, const MProjectHeader &b) { return a.CreationDate < b.CreationDate; });
        m_complete.Clear();
        for (const MProjectHeader &h : items)
            m_complete.Append(h);
    }
    MProjectHeaderList getProjects() override
    {
        MProjectHeaderList list;
        for (const QFileInfo &info :
            QDir(m_folder).entryInfoList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
            list.Append(readHeader(info.absoluteFilePath()));
        return list;
    }

    int ProjectSelected() const override { return m_selected; }
    void setProjectSelected(int index) override
    {
        m_selected = index;
        if (ProjectStateChanged)
            ProjectStateChanged();
    }
    void selectFilteredProject(int index) override
    {
        if (index >= 0 && index < m_filtered.Count()) {
            m_selectedHeader = m_filtered[index];
            setProjectSelected(index);
        } else {
            setProjectSelected(-1);
        }
    }
    MProjectHeader selectedProjectHeader() const override { return m_selectedHeader; }

    bool ProjectOpened() const override { return m_open; }
    MProjectHeader openedProjectHeader() const override { return m_openedHeader; }
    bool OpenProject() override
    {
        if (m_selected < 0)
            return false;
        m_openedHeader = m_selectedHeader;
        m_open = true;
        if (ProjectStateChanged)
            ProjectStateChanged();
        return true;
    }
    bool CheckIfProjectToClose() override
    {
        if (!m_open)
            return false;
        m_open = false;
        ++closes;
        if (ProjectStateChanged)
            ProjectStateChanged();
        return true;
    }
    QString getUniqueFilename(const QString &) override { return unique(QDateTime::currentDateTime()); }
    QString getUniqueFilename(const QDateTime &date) override { return unique(date); }
    bool newProject(const QString &DBFilename) override
    {
        const TProjekteAnlegenForm *form = TProjekteAnlegenForm::instance();
        if (!form)
            return false;
        createdConfig = form->getSelectedConfigurationsFile();
        // Created now: newest, so last in the list.
        add(DBFilename, form->ProjektbezeichnungE->text(), QDateTime::currentDateTime().addYears(1),
            QUuid::createUuid(), form->ProjektbearbeiterE->text());
        return true;
    }
    bool deleteProject(const MProjectHeader &header) override
    {
        QFile::remove(header.Database);
        m_complete.Delete(header.Guid, header.Database);
        setProjectSelected(-1);
        return true;
    }
    void updateProjectHeader(const QString &name, const QString &editor, const QString &marker,
        const MProjectHeader &header) override
    {
        headerWrites.append(name + u'|' + editor + u'|' + marker + u'|' + header.PName);
    }
    bool UpdateProject(MProjectHeader &header, bool) override
    {
        updatedRows.append(header);
        return true;
    }
    void storeInCompleteList(const MProjectHeader &header) override
    {
        for (int i = 0; i < m_complete.Count(); ++i)
            if (m_complete[i].Guid == header.Guid)
                m_complete[i] = header;
    }
    QString getProjektverweildauer() override { return QStringLiteral("12 Minute(n)"); }
    QString selectedConfigOfOpenProject() override { return config; }

    QStringList lastFilter;
    QStringList headerWrites;
    QList<MProjectHeader> updatedRows;
    QString createdConfig;
    QString config = QStringLiteral("-");
    int closes = 0;

private:
    QString unique(const QDateTime &date) const
    {
        const QString base = QStringLiteral("%1_%2_%3")
                                 .arg(date.date().year())
                                 .arg(date.date().month())
                                 .arg(date.date().day());
        QString name = base + QStringLiteral(".mdb");
        for (int nr = 2; QFileInfo::exists(m_folder + name); ++nr)
            name = base + QStringLiteral("_%1.mdb").arg(nr);
        return name;
    }

    QString m_folder;
    MProjectPageAccess *m_previous = nullptr;
    MProjectHeaderList m_complete, m_filtered;
    MProjectHeader m_selectedHeader, m_openedHeader;
    int m_selected = -1;
    bool m_open = false;
};
