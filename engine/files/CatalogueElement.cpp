#include "engine/files/CatalogueElement.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

vmElementClass::vmElementClass(int id, int stamp, const QString &name, bool writeable)
    : iID(id), iStamp(stamp == -1 ? int(CatalogueUnixTime()) : stamp), sName(name), bWriteable(writeable)
{
}

QString vmElementClass::StampText() const
{
    return DateTimeByUnixStamp(iStamp);
}

vmElementListClass::vmElementListClass(Ownership ownership) : m_ownership(ownership) { }

int vmElementListClass::Add(std::unique_ptr<vmElementClass> elem)
{
    if (!elem || !owns())
        return -1;
    const int id = elem->iID;
    m_elements.push_back(Slot(elem.release(), MaybeFree {true}));
    return id;
}

int vmElementListClass::Add(vmElementClass *elem)
{
    if (!elem || owns())
        return -1;
    m_elements.push_back(Slot(elem, MaybeFree {false}));
    return elem->iID;
}

bool vmElementListClass::Add(const vmElementListClass &elemL)
{
    if (owns())
        return false;
    for (const Slot &slot : elemL.m_elements)
        m_elements.push_back(Slot(slot.get(), MaybeFree {false}));
    return true;
}

void vmElementListClass::removeAt(std::size_t index, bool bWith)
{
    Slot &slot = m_elements[index];
    if (!bWith)
        (void)slot.release();
    m_elements.erase(m_elements.begin() + std::ptrdiff_t(index));
}

void vmElementListClass::Delete(int iID, bool bWith)
{
    const int index = IndexOf(iID);
    if (index >= 0)
        removeAt(std::size_t(index), bWith);
}

void vmElementListClass::DeleteByIndex(int iIndex, bool bWith)
{
    if (iIndex >= 0 && iIndex < Count())
        removeAt(std::size_t(iIndex), bWith);
}

void vmElementListClass::Clear(bool bFree)
{
    if (!bFree)
        for (Slot &slot : m_elements)
            (void)slot.release();
    m_elements.clear();
}

std::unique_ptr<vmElementClass> vmElementListClass::TakeAt(int iIndex)
{
    if (!owns() || iIndex < 0 || iIndex >= Count())
        return nullptr;
    std::unique_ptr<vmElementClass> taken(m_elements[std::size_t(iIndex)].release());
    m_elements.erase(m_elements.begin() + iIndex);
    return taken;
}

bool vmElementListClass::contains(int iID) const
{
    return iID != -1 && IndexOf(iID) >= 0;
}

vmElementClass *vmElementListClass::Element(int iID) const
{
    const int index = IndexOf(iID);
    return index >= 0 ? m_elements[std::size_t(index)].get() : nullptr;
}

int vmElementListClass::IndexOf(int iID) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i]->iID == iID)
            return int(i);
    return -1;
}

vmElementClass *vmElementListClass::At(int iIndex) const
{
    return iIndex >= 0 && iIndex < Count() ? m_elements[std::size_t(iIndex)].get() : nullptr;
}

void vmElementListClass::AssignID(std::vector<int *> &pLV) const
{
    for (const Slot &slot : m_elements)
        pLV.push_back(&slot->iID);
}

std::int64_t CatalogueUnixTime()
{
    // Local wall-clock time counted as if it were UTC.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime asUtc(now.date(), now.time(), QTimeZone::utc());
    return asUtc.toSecsSinceEpoch();
}

QString DateTimeByUnixStamp(int iStamp)
{
    // A negative stamp has no date.
    if (iStamp < 0)
        return QString();
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(iStamp, QTimeZone::utc());
    // The locale's short date and long time; the stamp is local wall-clock
    // time already, so the time-zone name is left out.
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(utc.date(), QLocale::ShortFormat) + u' '
        + locale.toString(utc.time(), timeFormat.trimmed());
}
