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
            typeName, [](vxZeichenObjekt_InteractionClass *DrawObj) -> std::unique_ptr<twBase> {
                return std::make_unique<Kind>(DrawObj);
            });
    }
    void unregisterKind(const QString &typeName);
    // A new element of the kind (type names compare exactly); null for a
    // name no kind has. A UTF-8 name (a node's own) is looked up as it is.
    std::unique_ptr<twBase> create(QAnyStringView typeName, vxZeichenObjekt_InteractionClass *DrawObj) const;
    bool isKnown(QAnyStringView typeName) const;
    QStringList typeNames() const;

private:
    const Factory *find(QAnyStringView typeName) const;

    // Keyed by the UTF-8 form: loaders ask with the names of parsed nodes.
    QHash<QByteArray, Factory> m_factories;
};
