// The texts of system fields: the node's, the project's and the day's,
// and how a grid's system fields get them when its values are loaded.

#include "formdesigner/templates/QFSystemTexts.h"

#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"

#include <gtest/gtest.h>

using CommonStructs::MFileType;

namespace {

TEST(SystemTexts, EachPlaceholderShowsItsValueAtTheNode)
{
    MStructure node(QStringLiteral("Küche"), QString(), nullptr, nullptr);
    node.SetStringProperty(QStringLiteral("Fläche"), QStringLiteral("12,5 m²"));
    MProperty complete;
    complete.Caption = QStringLiteral("complete");
    complete.ivalue = 1;
    complete.Guid = twQFVorlage::CompleteGuid();
    node.UpdateProperty(complete);
    MQFSystemTexts::Source source;
    source.projectName = [] { return QStringLiteral("Haus Müller"); };
    source.user = [] { return QStringLiteral("A. Bauer"); };
    source.today = [] { return QDate(2027, 1, 1); };
    source.nodeFiles = [](const MStructure &, MFileType type) {
        return type == MFileType::fileTypeImage
            ? QStringList {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}
            : QStringList {QStringLiteral("ton.wav"), QStringLiteral("film.MP4"), QStringLiteral("notiz.ink"),
                  QStringLiteral("ton2.mp3"), QStringLiteral("bericht.pdf")};
    };
    const MQFSystemTexts texts(source);
    const struct
    {
        const char *placeholder;
        QString value;
    } cases[] = {
        {"%project_name%", QStringLiteral("Haus Müller")},
        {"%user%", QStringLiteral("A. Bauer")},
        {"%date%", QStringLiteral("01.01.2027")},
        {"%caption%", QStringLiteral("Küche")},
        {"%#complete%", QStringLiteral("ja")},
        {"%#photos%", QStringLiteral("2")},
        {"%#audios%", QStringLiteral("2")},
        {"%#videos%", QStringLiteral("1")},
        {"%#sketches%", QStringLiteral("1")},
        {"%#texts%", QStringLiteral("1")},
        {"%area%", QStringLiteral("12,5 m²")}, // kept with the node under its caption
        {"%height%", QString()},                // not kept: empty
        {"%no_such%", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts.text(QString::fromLatin1(c.placeholder), &node), c.value) << c.placeholder;
    // Without a node only the project's and the day's texts are known.
    EXPECT_EQ(texts.text(QStringLiteral("%caption%"), nullptr), QString());
    EXPECT_EQ(texts.text(QStringLiteral("%project_name%"), nullptr), QStringLiteral("Haus Müller"));
    // Every choice offered to the designer has a caption and resolves.
    for (const auto &[placeholder, caption] : MQFSystemTexts::choices()) {
        EXPECT_FALSE(caption.isEmpty()) << placeholder.toStdString();
        EXPECT_EQ(MQFSystemTexts::caption(placeholder), caption);
    }
}

TEST(SystemTexts, AGridsSystemFieldsAreFilledForItsNodeAndReadOnlyForTheUser)
{
    MStructure node(QStringLiteral("Bad"), QString(), nullptr, nullptr);
    twGridControl grid;
    grid.lStructureRef = &node;
    auto system = std::make_unique<twCellElementEdit>();
    system->setSystemType(QStringLiteral("%caption%"));
    system->setMustHave(true);
    twCellElementEdit *field = system.get();
    grid.CellElements.push_back(std::move(system));
    twQFVorlage manager;
    manager.SystemText = [](const QString &placeholder, const MStructure *n) {
        return placeholder == u"%caption%" && n ? n->Title : QString();
    };
    manager.LoadData(grid);
    EXPECT_EQ(field->EditText(), QStringLiteral("Bad"));
    // A stored value never hides what the program fills in.
    field->setEditText(QStringLiteral("alt"));
    manager.LoadData(grid);
    EXPECT_EQ(field->EditText(), QStringLiteral("Bad"));
    // The program fills it, so it never blocks completeness.
    field->setEditText(QString());
    EXPECT_TRUE(field->CheckMustHave());
}

} // namespace
