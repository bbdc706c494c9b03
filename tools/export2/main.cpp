// Export2 excel <export document> <workbook>: exits 0 when the workbook is
// written.

#include "tools/export2/ExportWorkbook.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], "excel") != 0) {
        std::fprintf(stderr, "usage: Export2 excel <export.xml> <workbook.xlsx>\n");
        return 2;
    }
    std::string error;
    if (!Export2::convertToWorkbook(argv[2], argv[3], error)) {
        std::fprintf(stderr, "Export2: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
