#pragma once

// The parts of a workbook (a zip archive) by name, read with libarchive.

#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <map>
#include <string>

namespace QuillformTest {

inline std::map<std::string, std::string> WorkbookParts(const QString &workbook)
{
    std::map<std::string, std::string> parts;
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, workbook.toLocal8Bit().constData(), 10240) != ARCHIVE_OK) {
        archive_read_free(a);
        return parts;
    }
    archive_entry *entry = nullptr;
    while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        std::string content;
        char buffer[8192];
        la_ssize_t n = 0;
        while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0)
            content.append(buffer, std::size_t(n));
        parts[archive_entry_pathname(entry)] = content;
    }
    archive_read_free(a);
    return parts;
}

} // namespace QuillformTest
