#pragma once

// Form data per structure node in the list-based model: the initial lines of
// a node and whether a node's lines are still empty.

#include "formdesigner/templates/QFPatterns.h"

#include <functional>

class twQFVerwaltung
{
public:
    // The text of a project variable for a system item.
    using VariableText = std::function<QString(twQFVar, const twQFVarElemData &)>;

    explicit twQFVerwaltung(const twQFPatterns *patterns, VariableText variableText = {})
        : lPatterns(patterns), lVariableText(std::move(variableText))
    {
    }

    void InitQF(twQFLevel level, const QString &type, QStringList &memo) const;
    bool IsEmpty(twQFLevel level, const QString &type, const QStringList &memo, bool skipComment) const;

    static QString QFLevel2String(twQFLevel level, bool singular);

private:
    const twQFPatterns *lPatterns;
    VariableText lVariableText;
};
