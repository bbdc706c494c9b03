#include "engine/model/ElementRegistry.h"

#include "engine/model/Base.h"

#include <algorithm>

twElementRegistry &twElementRegistry::instance()
{
    static twElementRegistry registry;
    return registry;
}

bool twElementRegistry::registerKind(const QString &typeName, Factory factory)
{
    if (typeName.isEmpty() || !factory || m_factories.contains(typeName))
        return false;
    m_factories.insert(typeName, std::move(factory));
    return true;
}

void twElementRegistry::unregisterKind(const QString &typeName)
{
    m_factories.remove(typeName);
}

std::unique_ptr<twBase> twElementRegistry::create(
    const QString &typeName, vxZeichenObjekt_InteractionClass *DrawObj) const
{
    const auto it = m_factories.constFind(typeName);
    return it == m_factories.cend() ? nullptr : (*it)(DrawObj);
}

QStringList twElementRegistry::typeNames() const
{
    QStringList names = m_factories.keys();
    std::sort(names.begin(), names.end());
    return names;
}
