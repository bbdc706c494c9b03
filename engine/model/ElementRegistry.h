#pragma once

// Element kinds by their XML type name ("triangle", "polygon", ...) and by
// their kind numbers (MRaumElemente): loaders and the clipboard create
// elements by name, the project's element factory by number, and every kind
// joins it with its type names and numbers when the engine starts. A kind
// stored as its base (the rectangle as "quadrangle") joins by number only.

#include "common/records/Enumerations.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

class twAttributObjekt;
class twBase;
class vxZeichenObjekt_InteractionClass;

class twElementRegistry
{
public:
    using Factory = std::function<std::unique_ptr<twBase>(vxZeichenObjekt_InteractionClass *DrawObj)>;

    static twElementRegistry &instance();

    // False, keeping the first, when the name is taken.
    bool registerKind(const QString &typeName, Factory factory);
    template <typename Kind>
    bool registerKind(const QString &typeName)
    {
        return registerKind(
            typeName,
            [](vxZeichenObjekt_InteractionClass *DrawObj) -> std::unique_ptr<twBase> {
                return std::make_unique<Kind>(DrawObj);
            },
            std::is_base_of_v<twAttributObjekt, Kind>);
    }
    // By name and numbers together: false, registering nothing, when the
    // name or one of the numbers is taken. An empty name joins by number
    // only.
    using Kinds = std::initializer_list<CommonStructs::MRaumElemente>;
    bool registerKind(const QString &typeName, Kinds kinds, Factory factory);
    template <typename Kind>
    bool registerKind(const QString &typeName, Kinds kinds)
    {
        return registerKind(
            typeName, kinds,
            [](vxZeichenObjekt_InteractionClass *DrawObj) -> std::unique_ptr<twBase> {
                return std::make_unique<Kind>(DrawObj);
            },
            std::is_base_of_v<twAttributObjekt, Kind>);
    }
    // Drops the name and the numbers that joined with it.
    void unregisterKind(const QString &typeName);
    void unregisterKinds(Kinds kinds);
    // A new element of the kind (type names compare exactly); null for a
    // name no kind has. A UTF-8 name (a node's own) is looked up as it is.
    std::unique_ptr<twBase> create(QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const;
    // The same for loaders, which take attributed elements only: null as
    // well for a kind that is none.
    std::unique_ptr<twAttributObjekt> createAttributed(
        QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const;
    bool isKnown(QAnyStringView typeName) const;
    // A new attributed element of the kind number; null for a number no kind
    // has joined with.
    std::unique_ptr<twAttributObjekt> createAttributed(
        CommonStructs::MRaumElemente kind, vxZeichenObjekt_InteractionClass *DrawObj) const;
    bool isKnown(CommonStructs::MRaumElemente kind) const;
    QStringList typeNames() const;

private:
    struct Entry
    {
        Factory factory;
        // Known to make attributed elements (a kind registered by its
        // class): no cast to check each one.
        bool attributed = false;
    };

    bool registerKind(const QString &typeName, Factory factory, bool attributed);
    bool registerKind(const QString &typeName, Kinds kinds, Factory factory, bool attributed);
    const Entry *find(QAnyStringView typeName) const;
    static std::unique_ptr<twAttributObjekt> makeAttributed(
        const Entry &entry, vxZeichenObjekt_InteractionClass *DrawObj);

    // Keyed by the UTF-8 form: loaders ask with the names of parsed nodes.
    QHash<QByteArray, Entry> m_factories;
    // By kind number, with the name each joined with (may be empty).
    struct NumberedEntry
    {
        Entry entry;
        QByteArray typeName;
        bool used = false;
    };
    std::array<NumberedEntry, std::size_t(CommonStructs::MRaumElemente::reAll) + 1> m_byKind;
};
