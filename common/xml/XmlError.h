#pragma once

// The one exception of the XML archive and its text-file layer. It carries
// what went wrong in words and in kind, so callers can tell a broken file
// apart from a bad call:
// - Dom: the document refused the operation (invalid name, invalid XPath
//   expression, a node that cannot hold what was asked, a second root);
// - Conversion: a stored text is not the Boolean or integer that a typed
//   reader asked for;
// - InputOutput: a file could not be opened, read or written.
// Missing elements and attributes are never errors: readers answer false.

#include <QString>

#include <stdexcept>

class MXmlError : public std::runtime_error
{
public:
    enum class Kind { Dom, Conversion, InputOutput };

    MXmlError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message)
    {
    }

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};
