#include "engine/elements/ValueEntry.h"

#include "engine/model/UnitTrafo.h"

#include <Qt>

QChar twValueEntry::firstKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return QChar(u'0' + (qtKey - Qt::Key_0));
    if (qtKey == Qt::Key_Comma || qtKey == Qt::Key_Period)
        return u',';
    return QChar();
}

void twValueEntry::start(QChar firstKey)
{
    m_text = QStringLiteral("0");
    m_caret = 2;
    if (firstKey == u'+') {
        m_sign = QStringLiteral("+");
    } else if (firstKey == u',' || firstKey == u'.' || firstKey == u'0') {
        m_text = QStringLiteral("0,");
        m_caret = 3;
    } else if (!firstKey.isNull()) {
        m_text = QString(firstKey);
        m_caret = 2;
    }
}

bool twValueEntry::acceptsChar(const QString &current, QChar c)
{
    if (c == QChar(8) || (c >= u'0' && c <= u'9'))
        return true;
    if (c == u',' || c == u'.')
        return !current.contains(u',') && !current.contains(u'.');
    return false;
}

double twValueEntry::value() const
{
    return twUnitTrafo::CurrStr2System(m_text, CommonStructs::KZahlenTyp::ztLaenge);
}
