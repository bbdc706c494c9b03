#include "common/files/IniFile.h"

#include "common/files/AtomicFile.h"
#include "common/xml/Escaping.h"

#include <QFile>

bool MIniFile::load(const QString &fileName)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    parse(bytes);
    return true;
}

void MIniFile::parse(QByteArrayView bytes)
{
    clear();
    bool utf8 = false;
    QString text = DecodeUtf8Strict(bytes, &utf8);
    if (!utf8)
        text = Windows1252ToString(bytes);
    const QStringList lines = text.split(u'\n');
    qsizetype current = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The split leaves an empty piece after the last line end.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            qsizetype close = trimmed.indexOf(u']', 1);
            if (close < 0)
                close = trimmed.size();
            const QString name = trimmed.mid(1, close - 1);
            // A repeated header continues the first section of that name.
            current = -1;
            for (qsizetype s = 0; s < m_sections.size() && current < 0; ++s)
                if (m_sections[s].name.compare(name, Qt::CaseInsensitive) == 0)
                    current = s;
            if (current < 0) {
                m_sections.append(Section {name, {}});
                current = m_sections.size() - 1;
            }
            continue;
        }
        if (current < 0) {
            m_sections.append(Section {});
            current = m_sections.size() - 1;
        }
        Section &section = m_sections[current];
        const qsizetype eq = trimmed.indexOf(u'=');
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        if (comment || eq <= 0) {
            section.lines.append(Line {{}, line, false});
            continue;
        }
        section.lines.append(Line {trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed(), true});
    }
}

QByteArray MIniFile::toBytes(LineEnding ending) const
{
    const QString eol = ending == LineEnding::CRLF ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        // Only lines before the first section have no header.
        if (s > 0 || !section.name.isEmpty())
            text += u'[' + section.name + u']' + eol;
        for (const Line &line : section.lines)
            text += (line.isEntry ? line.key + u'=' + line.value : line.value) + eol;
    }
    return text.toUtf8();
}

bool MIniFile::save(const QString &fileName, LineEnding ending) const
{
    const QByteArray bytes = toBytes(ending);
    return WriteFileAtomically(fileName, bytes);
}

const MIniFile::Section *MIniFile::findSection(const QString &name) const
{
    for (const Section &section : m_sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

MIniFile::Section *MIniFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const MIniFile::Line *MIniFile::findLine(const Section &section, const QString &key)
{
    for (const Line &line : section.lines)
        if (line.isEntry && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
    return nullptr;
}

QStringList MIniFile::sections() const
{
    QStringList names;
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

QStringList MIniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *found = findSection(section))
        for (const Line &line : found->lines)
            if (line.isEntry)
                names.append(line.key);
    return names;
}

bool MIniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool MIniFile::hasKey(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && findLine(*found, key);
}

QString MIniFile::value(const QString &section, const QString &key, const QString &def) const
{
    const Section *found = findSection(section);
    const Line *line = found ? findLine(*found, key) : nullptr;
    return line ? line->value : def;
}

int MIniFile::intValue(const QString &section, const QString &key, int def) const
{
    bool ok = false;
    const int number = value(section, key).trimmed().toInt(&ok);
    return ok ? number : def;
}

void MIniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *found = findSection(section);
    if (!found) {
        m_sections.append(Section {section, {}});
        found = &m_sections.last();
    }
    if (Line *line = const_cast<Line *>(findLine(*found, key))) {
        line->value = value;
        return;
    }
    // A new key goes after the section's last entry, before trailing blank
    // or comment lines that separate it from the next section.
    qsizetype at = found->lines.size();
    while (at > 0 && !found->lines[at - 1].isEntry)
        --at;
    if (at == 0)
        at = found->lines.size();
    found->lines.insert(at, Line {key, value, true});
}

void MIniFile::setValue(const QString &section, const QString &key, int value)
{
    setValue(section, key, QString::number(value));
}

bool MIniFile::removeKey(const QString &section, const QString &key)
{
    Section *found = findSection(section);
    if (!found)
        return false;
    for (qsizetype i = 0; i < found->lines.size(); ++i)
        if (found->lines[i].isEntry && found->lines[i].key.compare(key, Qt::CaseInsensitive) == 0) {
            found->lines.removeAt(i);
            return true;
        }
    return false;
}

bool MIniFile::removeSection(const QString &section)
{
    for (qsizetype s = 0; s < m_sections.size(); ++s)
        if (m_sections[s].name.compare(section, Qt::CaseInsensitive) == 0) {
            m_sections.removeAt(s);
            return true;
        }
    return false;
}
