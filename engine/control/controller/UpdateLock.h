#pragma once

// Locks repainting of the drawing surfaces for the life of the guard,
// under the call site's own tag; locks nest, the last release repaints.

#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

class MUpdateLock
{
public:
    explicit MUpdateLock(int tag) : m_tag(tag)
    {
        if (isProjectManagementCreated())
            m_facade = getProjectManagement()->DrawObj();
        if (m_facade)
            m_facade->setUpdateEnabled(false, m_tag);
    }
    ~MUpdateLock()
    {
        if (m_facade)
            m_facade->setUpdateEnabled(true, m_tag);
    }
    MUpdateLock(const MUpdateLock &) = delete;
    MUpdateLock &operator=(const MUpdateLock &) = delete;

private:
    int m_tag;
    vxZeichenObjekt_InteractionClass *m_facade = nullptr;
};
