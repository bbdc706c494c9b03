#pragma once

// The update server of the plug-in and update tests on the local FTPS
// server: its plug-in folder offers plug-in A (new) and C (whose setup does
// not match its announcement), and an update 1.5 of the installed plug-in
// B; its core folder offers version 2.5. The update-server page has been
// evaluated, so the threads go to work at once.

#include "../../../platform/network/helpers/LocalServers.h"
#include "UpdatesTest.h"

#include <QThread>

namespace pluginupdates {

inline const QString kGuidA = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
inline const QString kGuidB = QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}");
inline const QString kGuidC = QStringLiteral("{CCCCCCCC-0000-0000-0000-000000000003}");

inline QByteArray element(const QString &guid, const QString &exe, const QString &installdir,
    const QMap<QString, QString> &more, const QString &updateInfo = {})
{
    QString xml = QStringLiteral("<PlugInInfo><name><![CDATA[%1]]></name><guid><![CDATA[%1]]></guid>"
                                 "<exename><![CDATA[%2]]></exename><installdir><![CDATA[%3]]></installdir>")
                      .arg(guid, exe, installdir);
    for (auto it = more.begin(); it != more.end(); ++it)
        xml += QStringLiteral("<%1><![CDATA[%2]]></%1>").arg(it.key(), it.value());
    return (xml + updateInfo + QStringLiteral("</PlugInInfo>")).toUtf8();
}

inline QByteArray manifest(const QList<QByteArray> &elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>";
    for (const QByteArray &e : elements)
        xml += e;
    return xml + "</PlugIns>\n";
}

inline const QString kUpdatable
    = QStringLiteral("<PlugInUpdateInfo><Language><![CDATA[DEU]]></Language>"
                     "<UpdateAllowed><![CDATA[-1]]></UpdateAllowed><Version><![CDATA[1,00]]>"
                     "</Version></PlugInUpdateInfo>");

} // namespace pluginupdates
using namespace pluginupdates;

class PluginUpdatesOnServer : public UpdatesTest
{
protected:
    void SetUp() override
    {
        UpdatesTest::SetUp();
        if (!LocalServers::available())
            GTEST_SKIP() << LocalServers::skipReason();
        servers = std::make_unique<LocalServers>();
        const QString host = LocalServers::ftpHost();
        const QString setupPath = servers->put(QStringLiteral("pl/setupA"), setupA);
        const QString setupCPath = servers->put(QStringLiteral("pl/setupC"), "#!/bin/sh\necho changed\n");
        const QString updatePath = servers->put(QStringLiteral("pl/updB.run"), updateB);
        auto setupOf = [&](const QString &path, const QByteArray &announced) {
            return QMap<QString, QString> {{"ftpserver", QStringLiteral("ftp://") + host}, {"ftpfile", path},
                {"ftpuser", LocalServers::user()}, {"ftppassword", LocalServers::password()},
                {"size", QString::number(announced.size())}, {"sha256", sha(announced)}};
        };
        servers->put(QStringLiteral("pl/allPluginsManifest.deu"),
            manifest({element(kGuidA, QStringLiteral("plugina"), QString(), setupOf(setupPath, setupA),
                          kUpdatable),
                element(kGuidB, QStringLiteral("pluginb"), QString(), {}, kUpdatable),
                element(kGuidC, QStringLiteral("pluginc.run"), QString(), setupOf(setupCPath, "#!/bin/sh\n"),
                    kUpdatable)}));
        servers->put(QStringLiteral("pl/") + kGuidB + QStringLiteral("_DEU.upd"),
            QStringLiteral(
                "<?xml version=\"1.0\"?><Update><version>1.5</version><ftpserver>%1</ftpserver>"
                "<ftpfile>%2</ftpfile><ftpuser>%3</ftpuser><ftppassword>%4</ftppassword>"
                "<filesize>%5</filesize><checkfile>pluginb</checkfile><sha256>%6</sha256></Update>")
                .arg(host, updatePath, LocalServers::user(), LocalServers::password())
                .arg(updateB.size())
                .arg(sha(updateB))
                .toUtf8());
        servers->put(QStringLiteral("core/QuiroDariz_DEU.FTPInfo"),
            "[UpdateInfo]\r\nVersion=2.5\r\nFileSizeBytes=1234\r\n");
        servers->put(QStringLiteral("page.txt"), page().toUtf8());
        writeFile(GetUserPluginManifest(),
            manifest({element(kGuidB, QStringLiteral("pluginb"), path("b"), {}, kUpdatable)}));
        writeFile(path(QStringLiteral("b/pluginb")), "#!/bin/sh\n");
        if (evaluatePage)
            GetVersionUpdater()->evaluateUpdateServerPage(page());
    }
    void TearDown() override
    {
        KvoThread::terminateAllThreads();
        servers.reset();
        UpdatesTest::TearDown();
    }

    // Runs a downloader to its end (it frees itself afterwards).
    QString download(const PluginInfo &info, mUpdateSetupDownloaderMode mode)
    {
        mUpdateSetupDownloaderList list;
        auto *downloader = new UpdateSetupDownloader(info, mode);
        QString file;
        bool ok = false;
        QObject::connect(downloader, &QThread::finished, [&] {
            file = downloader->downloadFile();
            ok = downloader->succeeded;
        });
        list.add(downloader);
        EXPECT_TRUE(downloader->wait(20000));
        QCoreApplication::processEvents();
        return ok ? file : QString();
    }

    // The page that names the local server.
    QString page() const
    {
        return QStringLiteral("quiroupdateserver=%1;quiroupdateuser=%2;quiroupdatepassword=%3;"
                              "quiroupdatepluginpath=%4/pl;quiroupdatecorepath=%4/core;")
            .arg(LocalServers::ftpHost(), LocalServers::user(), LocalServers::password(), servers->folder());
    }

    bool evaluatePage = true;
    std::unique_ptr<LocalServers> servers;
    const QByteArray setupA = "#!/bin/sh\necho setup A\n";
    const QByteArray updateB = "#!/bin/sh\necho update B 1.5\n";
};
