#pragma once

// Form data per structure node in the list-based model: initial lines,
// emptiness and completeness over the tree, and moving a node's lines in
// and out of the data table that is shown.

#include "formdesigner/templates/QFStructure.h"

#include <functional>

class twQFVerwaltung
{
public:
    // The text of a project variable for a system item.
    using VariableText = std::function<QString(twQFVar, const twQFVarElemData &)>;

    // topNode is the first node of the tree; its nodes of type MQFStructure
    // carry form data, others are passed over.
    explicit twQFVerwaltung(MStructure *topNode, twQFPatterns *patterns, VariableText variableText = {});

    MStructure *lTopNode = nullptr;
    // The data table currently shown; null when none.
    std::function<MQFTable *()> fGetActiveGrid;
    // The node selected in the tree; null when none.
    std::function<MStructure *()> fGetSelectedNode;
    // The lines being edited.
    QStringList ActiveSL;

    void InitQF(twQFLevel level, const QString &type, QStringList &memo) const;
    bool IsEmpty(twQFLevel level, const QString &type, const QStringList &memo, bool skipComment) const;
    // Whether the node's data and, up to the first incomplete one, its
    // children's are complete; the answer is stored in the node (and shown
    // in its images with setImage).
    bool CheckIfComplete(MStructure *node, bool setImage, bool force);
    void ReInitAllQFData();
    void GetAllUsedQFTypes(twQFLevel level, QStringList &typeSL) const;

    void UpdateQF(const QStringList &SL);
    void StoreQFData(QStringList &SL);
    void PrepareGrid();

    // The template designer reports an item change; no data changes.
    static void UpdateQFStructure(
        MStructure *root, twQFOperation operation, twQFTyp typ, int index, const QString &initValue);
    static QString QFLevel2String(twQFLevel level, bool singular);

    // The node after `node` in tree order (children first, then the next
    // sibling of the node or of its nearest ancestor that has one).
    static MStructure *nextInTree(MStructure *node);

private:
    bool onSelectedBranch(const MStructure *node) const;

    twQFPatterns *lPatterns;
    VariableText lVariableText;
};
