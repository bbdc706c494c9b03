#include "app/input/InkRecognizer.h"

#include <QFile>
#include <QTextStream>

namespace {

MInkRecognizerFactory &currentFactory()
{
    static MInkRecognizerFactory factory;
    return factory;
}

} // namespace

MInkRecognizerList createInkRecognizers()
{
    if (currentFactory())
        return currentFactory()();
    MInkRecognizerList list;
    list.push_back(std::make_unique<MNullInkRecognizer>());
    return list;
}

MInkRecognizerFactory setInkRecognizerFactory(MInkRecognizerFactory factory)
{
    MInkRecognizerFactory previous = std::move(currentFactory());
    currentFactory() = std::move(factory);
    return previous;
}

int ChooseRecognizerIndex(const QString &iniFile, int count)
{
    QFile file(iniFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream stream(&file);
    bool ok = false;
    const int index = stream.readLine().trimmed().toInt(&ok);
    return ok && index >= 0 && index < count ? index : 0;
}
