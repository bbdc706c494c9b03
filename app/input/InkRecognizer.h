#pragma once

// Handwriting recognition behind an interface of our own. No recogniser for
// Latin script is available here: the default list holds one that reports
// "not installed", so the ink window takes its failure path (strokes are
// deleted, the fixed-text buttons keep working). Tests install scripted ones.

#include <QList>
#include <QPolygonF>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

using MInkStrokes = QList<QPolygonF>;

enum class MInkContext { Text, Number };

struct MInkRecognition
{
    bool ok = false;
    QString top;
    // Candidates, best first; the first is the top string.
    QStringList alternates;
};

class MInkRecognizer
{
public:
    virtual ~MInkRecognizer() = default;
    virtual bool installed() const = 0;
    // The user's words for free text.
    virtual void setTextWordList(const QStringList &words) = 0;
    virtual MInkRecognition recognize(const MInkStrokes &strokes, MInkContext context) = 0;
};

class MNullInkRecognizer : public MInkRecognizer
{
public:
    bool installed() const override { return false; }
    void setTextWordList(const QStringList &) override { }
    MInkRecognition recognize(const MInkStrokes &, MInkContext) override { return {}; }
};

using MInkRecognizerList = std::vector<std::unique_ptr<MInkRecognizer>>;
using MInkRecognizerFactory = std::function<MInkRecognizerList()>;

// The recognisers an ink window finds when it sets up its ink objects.
MInkRecognizerList createInkRecognizers();
// Installs another source of recognisers (empty: back to the default);
// answers the previous one.
MInkRecognizerFactory setInkRecognizerFactory(MInkRecognizerFactory factory);

// The recogniser to use among count installed ones: the index in the first
// line of the file when it is there and in 0 .. count - 1, else 0 (the
// default recogniser).
int ChooseRecognizerIndex(const QString &iniFile, int count);
