#pragma once

// The project management. So far it only keeps the project folder that the
// settings give it; opening and listing projects come later.

#include <QString>

class MProjectManagement
{
public:
    void SetDBProjectPath(const QString &path) { m_projectPath = path; }
    QString DBProjectPath() const { return m_projectPath; }

private:
    QString m_projectPath;
};

MProjectManagement *GetProjectManagement();
MProjectManagement *CreateProjectManagement();
void FreeProjectManagement();
