#pragma once

// A structure node that carries form data of the list-based model. Level,
// type, lines and completeness live in the node's own properties, so they
// travel with the node wherever the structure is stored.

#include "formdesigner/templates/QFPatterns.h"
#include "project/tree/Structure.h"

enum MQFCompletestate { qfUndefined, qfComplete, qfIncomplete };

// What the template designer did to an item of a pattern.
enum twQFOperation { qfopHoch, qfopRunter, qfopEntfernen, qfopNeu };

class MQFStructure : public MStructure
{
public:
    // Not entered in the parent's child list (as MStructure).
    MQFStructure(
        const QString &title, const QString &info, MStructure *parent, twQFLevel level, const QString &type);
    ~MQFStructure() override;

    static const QString DataCaption, LevelCaption, TypeCaption, CompleteStateCaption;

    // The same list object each time, refilled from the stored text.
    QStringList &QFData();
    void setQFData(const QStringList &lines);

    twQFLevel QFLevel() const;
    void setQFLevel(twQFLevel level);
    QString QFType() const;
    void setQFType(const QString &type);
    MQFCompletestate CompleteState() const;
    void setCompleteState(MQFCompletestate state);

    virtual QString QFDataText(bool withUnits) const;
    virtual QString GetResolvedQFData(bool withUnits) const;
    virtual void ExportQF(QStringList &SL) const;
    virtual void ExportQF(stXMLarchive::MXmlArchive &xml) const;
    virtual bool HasMustQF() const { return false; }
    virtual bool CheckIfCompleteQF() const { return true; }

    // The images of the node's tree entry: 2 complete, 0 otherwise; the
    // selected image is the next one.
    int ImageIndex = 0;
    int SelectedIndex = 0;

private:
    QStringList lQFData;
};
