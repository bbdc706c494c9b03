#include "formdesigner/templates/QFStructure.h"

#include "formdesigner/templates/DesignSet.h"

const QString MQFStructure::DataCaption = QStringLiteral("qfdata");
const QString MQFStructure::LevelCaption = QStringLiteral("qflevel");
const QString MQFStructure::TypeCaption = QStringLiteral("qftype");
const QString MQFStructure::CompleteStateCaption = QStringLiteral("qfcompletestate");

MQFStructure::MQFStructure(
    const QString &title, const QString &info, MStructure *parent, twQFLevel level, const QString &type)
    : MStructure(title, info, parent, nullptr)
{
    setQFLevel(level);
    setQFType(type);
    setCompleteState(qfUndefined);
}

MQFStructure::~MQFStructure() = default;

// Stored as design-set text is: CR LF after every line.
QStringList &MQFStructure::QFData()
{
    lQFData = twQFDesignSet::splitLines(GetPropertyText(DataCaption));
    return lQFData;
}

void MQFStructure::setQFData(const QStringList &lines)
{
    const QString text = twQFDesignSet::joinLines(lines);
    SetStringProperty(DataCaption, text);
    lQFData = twQFDesignSet::splitLines(text);
}

twQFLevel MQFStructure::QFLevel() const
{
    const int level = GetIntProperty(LevelCaption);
    return level >= 0 && level < kQFLevelCount ? twQFLevel(level) : qfLevProjekt;
}

void MQFStructure::setQFLevel(twQFLevel level)
{
    SetIntProperty(LevelCaption, level);
}

QString MQFStructure::QFType() const
{
    return GetPropertyText(TypeCaption);
}

void MQFStructure::setQFType(const QString &type)
{
    SetStringProperty(TypeCaption, type);
}

MQFCompletestate MQFStructure::CompleteState() const
{
    const int state = GetIntProperty(CompleteStateCaption);
    return state == qfComplete || state == qfIncomplete ? MQFCompletestate(state) : qfUndefined;
}

void MQFStructure::setCompleteState(MQFCompletestate state)
{
    SetIntProperty(CompleteStateCaption, state);
}

QString MQFStructure::QFDataText(bool) const
{
    return GetPropertyText(DataCaption);
}

QString MQFStructure::GetResolvedQFData(bool withUnits) const
{
    return QFDataText(withUnits);
}

void MQFStructure::ExportQF(QStringList &SL) const
{
    SL << QString();
}

void MQFStructure::ExportQF(stXMLarchive::MXmlArchive &) const { }
