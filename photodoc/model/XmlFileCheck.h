#pragma once

// Opening one of the program's own XML files so that a failure can be told
// to the user: why the file named could not be read, not only that it could
// not.

#include "common/xml/XmlArchive.h"

#include <QString>

namespace photodoc {

// Opens fileName and enters its root element rootName. False with a short
// German reason (missing, empty, unreadable, no XML, other root) otherwise;
// the parse error goes into the reason, not to the program's parse-error
// message.
bool OpenXmlFileChecked(
    const QString &fileName, QAnyStringView rootName, stXMLarchive::MXmlArchive &xa, QString &reason);

} // namespace photodoc
