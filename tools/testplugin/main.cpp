// A small plug-in for the tests of the plug-in exchange. It reads the start
// file named by its one argument, checks its layout and writes the result
// that QD_TESTPLUGIN_RESULT chooses:
//   project  a project file with one attached file
//   picture  a picture reported as fileTypeImage
//   notype   a file without a Type attribute
//   missing  a project file that does not exist
//   created  a project file and created files (a picture, a missing one,
//            one of an unknown type)
//   empty    an empty result file
//   none     no result file
//   crash    ends abnormally without a result
// Exit code 2: the start file is missing or not as expected.

#include "common/xml/XmlArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

using stXMLarchive::MXmlArchive;

namespace {

QString text(pugi::xml_node node)
{
    QString value;
    for (pugi::xml_node part : node.children())
        value += QString::fromUtf8(part.value());
    return value;
}

QStringList childNames(pugi::xml_node node)
{
    QStringList names;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            names.append(QString::fromUtf8(child.name()));
    return names;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileElement(const char *typeAttribute, const QString &path, const QByteArray &inner = {})
{
    return "<File " + QByteArray(typeAttribute)
        + " GUID=\"{6F1C3A52-0D4B-4C39-9E55-0A1B2C3D4E5F}\"><Path><![CDATA[" + path.toUtf8() + "]]></Path>"
        + inner + "</File>";
}

QByteArray createdFile(const char *guid, const QString &path, const char *type)
{
    return "<CreatedFile GUID=\"" + QByteArray(guid) + "\"><Path><![CDATA[" + path.toUtf8()
        + "]]></Path><Type>" + type + "</Type></CreatedFile>";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 2;
    bool opened = false;
    MXmlArchive xa = MXmlArchive::OpenFile(args[1], opened);
    pugi::xml_node root;
    if (!opened || !xa.getNode(QStringLiteral("/StartParams"), root))
        return 2;
    const QStringList expected = {QStringLiteral("DBPath"), QStringLiteral("ProjectConfigsPath"),
        QStringLiteral("InputArguments"), QStringLiteral("OutputFile"), QStringLiteral("Parameters"),
        QStringLiteral("SpeechEngineParameters"), QStringLiteral("PlugInInfo")};
    if (childNames(root) != expected)
        return 2;
    const QString output = text(root.child("OutputFile").child("OutputFile"));
    const QString tempDir = text(root.child("Parameters").child("TempDir"));
    if (output.isEmpty() || QFileInfo::exists(output) || !QFileInfo(tempDir).isDir())
        return 2;

    const QByteArray mode = qgetenv("QD_TESTPLUGIN_RESULT");
    const QDir dir(tempDir);
    const QString project = dir.filePath(QStringLiteral("plugin.qfp"));
    const QString attached = dir.filePath(QStringLiteral("attached.txt"));
    const QString picture = dir.filePath(QStringLiteral("scan.jpg"));
    QByteArray files;
    if (mode == "crash")
        std::abort();
    if (mode == "none")
        return 0;
    if (mode == "empty")
        return writeFile(output, {}) ? 0 : 1;
    if (mode == "project" || mode == "created") {
        writeFile(project, "project of the plug-in");
        writeFile(attached, "attached");
        QByteArray inner
            = "<AttachedFiles><AttachedFile GUID=\"{0A0B0C0D-1111-2222-3333-444455556666}\"><Path><![CDATA["
            + attached.toUtf8()
            + "]]></Path><Type>fileTypeProjectAdditional</Type></AttachedFile></AttachedFiles>";
        if (mode == "created") {
            writeFile(picture, "picture");
            inner += "<CreatedFiles>"
                + createdFile("{11111111-2222-3333-4444-555555555555}", picture, "fileTypeImage")
                + createdFile("{22222222-3333-4444-5555-666666666666}",
                    dir.filePath(QStringLiteral("gone.jpg")), "fileTypeImage")
                + createdFile("{33333333-4444-5555-6666-777777777777}", attached, "somethingElse")
                + "</CreatedFiles>";
        }
        files = fileElement("Type=\"2\"", project, inner);
    } else if (mode == "picture") {
        writeFile(picture, "picture");
        files = fileElement("Type=\"1\"", picture);
    } else if (mode == "notype") {
        writeFile(project, "no type");
        files = fileElement("", project);
    } else if (mode == "missing") {
        files = fileElement("Type=\"2\"", dir.filePath(QStringLiteral("deleted.qfp")));
    } else {
        return 1;
    }
    const QByteArray result
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Result Version=\"1\" AppName=\"testplugin\" "
          "AppVersion=\"1.0\"><Files>"
        + files + "</Files></Result>\n";
    return writeFile(output, result) ? 0 : 1;
}
