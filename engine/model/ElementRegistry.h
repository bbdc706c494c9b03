#pragma once

// Element kinds by their XML type name ("triangle", "polygon", ...): loaders
// and the clipboard create elements through this registry, and every kind
// joins it with its type names when the engine starts.

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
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
    void unregisterKind(const QString &typeName);
    // A new element of the kind (type names compare exactly); null for a
    // name no kind has. A UTF-8 name (a node's own) is looked up as it is.
    std::unique_ptr<twBase> create(QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const;
    // The same for loaders, which take attributed elements only: null as
    // well for a kind that is none.
    std::unique_ptr<twAttributObjekt> createAttributed(
        QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const;
    bool isKnown(QAnyStringView typeName) const;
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
    const Entry *find(QAnyStringView typeName) const;

    // Keyed by the UTF-8 form: loaders ask with the names of parsed nodes.
    QHash<QByteArray, Entry> m_factories;
};
