#pragma once

// The engine's XML archive. It shares the cursor, the file format and the
// tolerant reading with the base application's archive and differs in a few
// points: zero and empty values are left out when saved and read back as 0
// and empty text, parse errors always reach the handler, and it remembers
// the file name it last saved or read.

#include "common/xml/XmlArchiveBase.h"

namespace vxstXMLarchive {

// OmitEmpty leaves out a zero or empty value, which its reader gives back as
// 0 or empty text. A value whose reader falls back to something else when
// the attribute is missing must be saved with Always.
enum class MWriteMode { OmitEmpty, Always };

class MXmlArchive : public MXmlArchiveBase
{
public:
    MXmlArchive();

    // The file name last passed to a save or read operation.
    QString LastFilename;

    void saveFile(const QString &name);
    void saveToFile(pugi::xml_node node, const QString &fileName);
    QString ReadStrFromFile(const QString &fileName);
    bool LoadFile0(const QString &fileName, bool SkipDTDErrors);
    QString ReadStrFromFile(const QString &fileName, MTextEncoding encoding);

    void saveDouble(QAnyStringView Tag, double Value, MWriteMode mode = MWriteMode::OmitEmpty);
    // False when the value was left out.
    bool saveString(QAnyStringView Tag, QAnyStringView Value, MWriteMode mode = MWriteMode::OmitEmpty);
    bool saveInteger(QAnyStringView Tag, int Value, MWriteMode mode = MWriteMode::OmitEmpty);

    // A missing attribute gives 0 / empty text (and false).
    bool readDouble(QAnyStringView Tag, double &Value) const;
    bool readString(QAnyStringView Tag, QString &Value) const;
    bool readInteger(QAnyStringView Tag, int &Value) const;
};

} // namespace vxstXMLarchive
