// EXIFData on arbitrary file contents: every field, no crash, no leak, and an
// answer only as a terminated text.

#include "exif/Tagpeek.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.jpg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    for (const char16_t *field : {u"datetime", u"width", u"height", u"cameramodel", u"cameramake"}) {
        char16_t *value = nullptr;
        EXIFData(reinterpret_cast<const char16_t *>(path.utf16()), field, &value);
        if (value) {
            // Reading to the terminator proves the text is terminated.
            size_t length = 0;
            while (value[length])
                ++length;
            std::free(value);
        }
    }
    return 0;
}
