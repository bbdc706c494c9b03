#include "engine/model/ElementRegistry.h"

#include "engine/model/AttributObjekt.h"

#include <algorithm>
#include <type_traits>

twElementRegistry &twElementRegistry::instance()
{
    static twElementRegistry registry;
    return registry;
}

bool twElementRegistry::registerKind(const QString &typeName, Factory factory)
{
    return registerKind(typeName, std::move(factory), false);
}

bool twElementRegistry::registerKind(const QString &typeName, Factory factory, bool attributed)
{
    const QByteArray key = typeName.toUtf8();
    if (key.isEmpty() || !factory || m_factories.contains(key))
        return false;
    m_factories.insert(key, Entry {std::move(factory), attributed});
    return true;
}

bool twElementRegistry::registerKind(const QString &typeName, Kinds kinds, Factory factory)
{
    return registerKind(typeName, kinds, std::move(factory), false);
}

bool twElementRegistry::registerKind(const QString &typeName, Kinds kinds, Factory factory, bool attributed)
{
    const QByteArray key = typeName.toUtf8();
    if (!factory || (key.isEmpty() && kinds.size() == 0) || (!key.isEmpty() && m_factories.contains(key)))
        return false;
    for (const CommonStructs::MRaumElemente kind : kinds) {
        if (std::size_t(kind) >= m_byKind.size() || m_byKind[std::size_t(kind)].used)
            return false;
    }
    for (const CommonStructs::MRaumElemente kind : kinds)
        m_byKind[std::size_t(kind)] = NumberedEntry {Entry {factory, attributed}, key, true};
    if (!key.isEmpty())
        m_factories.insert(key, Entry {std::move(factory), attributed});
    return true;
}

void twElementRegistry::unregisterKind(const QString &typeName)
{
    const QByteArray key = typeName.toUtf8();
    m_factories.remove(key);
    for (NumberedEntry &numbered : m_byKind) {
        if (numbered.used && numbered.typeName == key)
            numbered = NumberedEntry {};
    }
}

void twElementRegistry::unregisterKinds(Kinds kinds)
{
    for (const CommonStructs::MRaumElemente kind : kinds) {
        if (std::size_t(kind) < m_byKind.size())
            m_byKind[std::size_t(kind)] = NumberedEntry {};
    }
}

const twElementRegistry::Entry *twElementRegistry::find(QAnyStringView typeName) const
{
    const auto it = typeName.visit([this](auto v) {
        if constexpr (std::is_same_v<decltype(v), QUtf8StringView>)
            return m_factories.constFind(QByteArray::fromRawData(v.data(), v.size())); // no copy
        else
            return m_factories.constFind(v.toString().toUtf8());
    });
    return it == m_factories.cend() ? nullptr : &*it;
}

std::unique_ptr<twBase> twElementRegistry::create(
    QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const
{
    const Entry *entry = find(typeName);
    return entry ? entry->factory(DrawObj) : nullptr;
}

std::unique_ptr<twAttributObjekt> twElementRegistry::createAttributed(
    QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const
{
    const Entry *entry = find(typeName);
    return entry ? makeAttributed(*entry, DrawObj) : nullptr;
}

std::unique_ptr<twAttributObjekt> twElementRegistry::createAttributed(
    CommonStructs::MRaumElemente kind, vxZeichenObjekt_InteractionClass *DrawObj) const
{
    if (std::size_t(kind) >= m_byKind.size() || !m_byKind[std::size_t(kind)].used)
        return nullptr;
    return makeAttributed(m_byKind[std::size_t(kind)].entry, DrawObj);
}

bool twElementRegistry::isKnown(CommonStructs::MRaumElemente kind) const
{
    return std::size_t(kind) < m_byKind.size() && m_byKind[std::size_t(kind)].used;
}

std::unique_ptr<twAttributObjekt> twElementRegistry::makeAttributed(
    const Entry &entry, vxZeichenObjekt_InteractionClass *DrawObj)
{
    std::unique_ptr<twBase> element = entry.factory(DrawObj);
    auto *attributed = entry.attributed ? static_cast<twAttributObjekt *>(element.get())
                                        : dynamic_cast<twAttributObjekt *>(element.get());
    if (!attributed)
        return nullptr;
    element.release();
    return std::unique_ptr<twAttributObjekt>(attributed);
}

bool twElementRegistry::isKnown(QAnyStringView typeName) const
{
    return find(typeName) != nullptr;
}

QStringList twElementRegistry::typeNames() const
{
    QStringList names;
    names.reserve(m_factories.size());
    for (auto it = m_factories.cbegin(); it != m_factories.cend(); ++it)
        names.append(QString::fromUtf8(it.key()));
    std::sort(names.begin(), names.end());
    return names;
}
