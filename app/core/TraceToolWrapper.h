#pragma once

// The trace log: appends time-stamped lines to a text file, one per call.
// Each line is opened, written and closed on its own; a line that cannot be
// written is dropped without notice.

#include <QDate>
#include <QString>

enum class KvoTraceToolWrapperLogMode { debug, error, warn, watches };

class KvoTraceToolWrapper
{
public:
    // With doAddDate the file is folder + name + "_" + the ISO date (a short
    // date may hold "/") + extension; today unless a date is given.
    KvoTraceToolWrapper(const QString &filename, bool xml, bool doAddDate, QDate date = QDate::currentDate());

    const QString &fileName() const { return sFilename; }

    void log(const QString &what, KvoTraceToolWrapperLogMode mode);
    // "valuename = value" at the watches level.
    void logValue(const QString &valuename, const QString &value);
    // Texts of objects, forms and XML go to the debug level whatever level
    // is asked for.
    void logXML(const QString &text, KvoTraceToolWrapperLogMode mode);

    // The sending modes have no effect here; the port and UDP setters only
    // store their values.
    void noSending() { }
    void WindowsMessageSending() { }
    void setPort(int port) { iPort = port; }
    void setUDP(bool udp) { bUDP = udp; }

    // Ten characters each, so that the texts line up.
    static QString label(KvoTraceToolWrapperLogMode mode);

private:
    int iPort = 0;
    QString sFilename;
    bool bUDP = false;
    bool bXML = false;
};

KvoTraceToolWrapper *GetTraceLog();
KvoTraceToolWrapper *CreateTraceLog(const QString &filename, bool xml, bool doAddDate);
void FreeTraceLog();
