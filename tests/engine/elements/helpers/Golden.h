#pragma once

// The stored text of a golden file under tests/data/engine/elements/.

#include <QString>

#include <fstream>
#include <sstream>

inline QString golden(const char *name)
{
    std::ifstream in(std::string(QD_TEST_DATA_DIR) + "/engine/elements/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return QString::fromStdString(text.str()).trimmed();
}
