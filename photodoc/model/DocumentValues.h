#pragma once

// How the report's document file encodes its values: fractions with "." and
// without exponent, Booleans "-1" and "0", braced GUIDs, colours as three
// components; the strict readers throw MDocumentReadError, which the
// document's section handlers show. Also the program-wide export switch and
// the placeholder picture.

#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <stdexcept>

namespace stXMLarchive {
class MXmlArchive;
}

namespace photodoc {

class PageWrapper;

class MDocumentReadError : public std::runtime_error
{
public:
    explicit MDocumentReadError(const QString &message);
};

// Up to 15 significant digits, "." as separator, no exponent, no trailing
// zeros ("0.25", "1", "0.000005").
QString FractionText(double value);

namespace docxml {

using Archive = stXMLarchive::MXmlArchive;

// A missing attribute reads as empty text.
QString readText(const Archive &xml, const char *name);
// Lenient: "." or ",", the rest ignored; empty or unreadable gives 0.
double readFraction(const Archive &xml, const char *name);
// Strict: empty or malformed throws.
int readInteger(const Archive &xml, const char *name);
bool readBoolean(const Archive &xml, const char *name);
QUuid readGuid(const Archive &xml, const char *name);
imageview::TColor readColour(const Archive &xml, const QString &prefix);

void writeFraction(Archive &xml, const char *name, double value);
void writeBoolean(Archive &xml, const char *name, bool value);
void writeColour(Archive &xml, const QString &prefix, imageview::TColor colour);

} // namespace docxml

// While set, pictures with stored data are written as bitmap files (the
// export form) whose paths are collected in ExportTempFiles.
bool &ExportMode();
QStringList &ExportTempFiles();

// The page view's repaint switch off under a token for the guard's life.
class RepaintSuspension
{
public:
    RepaintSuspension(PageWrapper *wrapper, int token);
    ~RepaintSuspension();
    RepaintSuspension(const RepaintSuspension &) = delete;
    RepaintSuspension &operator=(const RepaintSuspension &) = delete;

private:
    PageWrapper *m_wrapper;
    int m_token;
    bool m_wasEnabled;
};

// The resource text "Text" of a caption without text.
QString TextPlaceholderText();

// The program folder's "Images/back.jpg".
QString PlaceholderPictureFile();

} // namespace photodoc
