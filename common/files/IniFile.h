#pragma once

// A small INI file of sections and "key=value" lines, as the suite's lists
// ("camera.ini", "examples.ini") and the form designer's settings store
// them. Sections and keys keep the order of the file, and new ones go to
// the end; names stand as they are written ("[EOS 5D;28]" is the section
// "EOS 5D;28"), and are looked up without regard to letter case, as the
// Windows profile functions do. An empty value is a value: "k=" has the key
// "k". Comment lines (";" or "#") and blank lines inside a section are kept
// in place when the file is written back.
//
// Files are read as UTF-8, or as Windows-1252 when they are no valid UTF-8,
// with LF or CR LF line ends; they are written as UTF-8 with the line end
// chosen, through a temporary file, so a failed save keeps the old file.
//
// QSettings is not used: it reorders keys and escapes names.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class MIniFile
{
public:
    enum class LineEnding { LF, CRLF };

    MIniFile() = default;

    // Replaces the content by the file's; false (and empty) when the file
    // cannot be read.
    bool load(const QString &fileName);
    // Replaces the content by the text of bytes.
    void parse(QByteArrayView bytes);
    // Writes the content; false when the file cannot be written (an existing
    // file then stays as it was).
    bool save(const QString &fileName, LineEnding ending = LineEnding::LF) const;
    QByteArray toBytes(LineEnding ending = LineEnding::LF) const;

    void clear() { m_sections.clear(); }

    // Section names in file order; keys of a section in file order.
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;

    // The value, or def when the key is missing.
    QString value(const QString &section, const QString &key, const QString &def = {}) const;
    // The value as a whole number (blanks around it allowed), or def when the
    // key is missing or holds no whole number.
    int intValue(const QString &section, const QString &key, int def) const;

    // Sets a value; a new section or key is added at the end. Names and
    // values must not hold line breaks, nor a section name "]", nor a key
    // "=": callers that store outside text make it safe first.
    void setValue(const QString &section, const QString &key, const QString &value);
    void setValue(const QString &section, const QString &key, int value);
    // False when there was nothing to remove.
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

private:
    struct Line
    {
        QString key; // empty for a kept comment or blank line
        QString value; // the value, or the whole kept line
        bool isEntry = true;
    };
    struct Section
    {
        QString name; // empty for lines before the first section
        QList<Line> lines;
    };
    QList<Section> m_sections;

    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static const Line *findLine(const Section &section, const QString &key);
};
