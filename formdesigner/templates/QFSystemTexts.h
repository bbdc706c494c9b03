#pragma once

// The texts that system fields show: values of the node (its caption, its
// completeness, how many photos, videos, recordings, notes and texts hang
// at it, the measures stored with it), of the project (its name, who edits
// it) and the day's date. The same source serves the grids, the list-based
// form data, the print and the exports.

#include "common/records/Enumerations.h"
#include "formdesigner/templates/QFPatterns.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class MStructure;

class MQFSystemTexts
{
public:
    struct Source
    {
        std::function<QString()> projectName;
        // Who edits the project (the start values' editor).
        std::function<QString()> user;
        // The names of the files of that kind assigned to the node.
        std::function<QStringList(const MStructure &, CommonStructs::MFileType)> nodeFiles;
        // The day's date; today when unset.
        std::function<QDate()> today;
    };

    MQFSystemTexts() = default;
    explicit MQFSystemTexts(Source source) : lSource(std::move(source)) { }

    // Placeholders beside the variables of the form-data patterns.
    static QString ProjectNamePlaceholder() { return QStringLiteral("%project_name%"); }
    static QString DatePlaceholder() { return QStringLiteral("%date%"); }
    static QString UserPlaceholder() { return QStringLiteral("%user%"); }
    // Every placeholder a field can show and its caption, in the order
    // offered to the designer.
    static QList<QPair<QString, QString>> choices();
    static QString caption(const QString &placeholder);

    // The text for the placeholder at the node (null: only the project's
    // and the day's texts); empty for an unknown placeholder.
    QString text(const QString &placeholder, const MStructure *node) const;
    QString Variable2String(twQFVar var, const twQFVarElemData &elem, const MStructure *node) const;

private:
    int countFiles(const MStructure &node, twQFVar var) const;
    Source lSource;
};
