#pragma once

// The seven kinds of cell: headline, empty line, text input, drop-down list,
// check-box flow, radio-button flow and media cell.

#include "formdesigner/cells/CellElement.h"
#include "formdesigner/media/MultimediaFile.h"

#include <memory>

class twCellElementHeadline : public twCellElement
{
public:
    twCellElementHeadline();
    void updateLayout(int cellWidth) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    QString ToString() const override;
};

class twCellElementEmptyLine : public twCellElement
{
public:
    twCellElementEmptyLine();
    int Height() const { return lHeight; }
    void setHeight(int height) { lHeight = height; }
    int NeededRowHeight() const override { return lHeight; }
    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    QStringList clickSpeech() const override;
    QString ToString() const override;

private:
    int lHeight = 10;
};

// What the kinds that take a value share: whether a value is mandatory,
// whether it is copied to the next form, and a system type: the placeholder
// of the system text that a text input shows instead of the user's input
// (empty for an ordinary field).
class twCellElementInput : public twCellElement
{
public:
    using twCellElement::twCellElement;
    bool MustHave() const { return lMustHave; }
    void setMustHave(bool v) { lMustHave = v; }
    bool CopyData() const { return lCopyData; }
    void setCopyData(bool v) { lCopyData = v; }
    QString SystemType() const { return lSystemType; }
    void setSystemType(const QString &v) { lSystemType = v; }

protected:
    bool sameInputFlags(const twCellElementInput &other) const
    {
        return other.lMustHave == lMustHave && other.lCopyData == lCopyData;
    }
    bool lMustHave = false;
    bool lCopyData = false;
    QString lSystemType;
};

class twCellElementEdit : public twCellElementInput
{
public:
    twCellElementEdit();
    int LineCount() const { return lLineCount; }
    void setLineCount(int v) { lLineCount = v; }
    QString EditText() const { return lEditText; }
    void setEditText(const QString &text) { lEditText = text; }

    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    bool CheckMustHave() const override;
    QString ExportToString(const MCellExportSettings &settings) const override;
    QString valueToString() override;
    void valueFromString(const QString &str) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    bool hasActiveEdit() const override { return true; }
    QStringList clickSpeech() const override;
    QStringList valueSpeech() const override;
    QString ToString() const override;

private:
    int lLineCount = 1;
    QString lEditText;
};

// What the drop-down list and the radio-button flow share: a list of names
// with one chosen, and "Keine Auswahl" in front for a must-have list.
class twCellElementChoice : public twCellElementInput
{
public:
    using twCellElement::setName;
    using twCellElementInput::twCellElementInput;
    int selected() const { return lSelected; }
    // A value not below the number of entries is ignored.
    void setSelected(int index);
    QStringList names() const { return lNames; }
    void setNames(const QStringList &names);
    QString name(int i) const { return i >= 0 && i < lNames.size() ? lNames.at(i) : QString(); }
    void setName(int i, const QString &text);
    // An entry that means something is chosen (not "Keine Auswahl").
    bool hasValidChoice() const;

protected:
    void insertNoChoice();
    int lSelected = 0;
    QStringList lNames;
};

class twCellElementCombobox : public twCellElementChoice
{
public:
    twCellElementCombobox();
    QStringList ItemNames() const { return names(); }
    void setItemNames(const QStringList &items) { setNames(items); }
    QString ItemName(int i) const { return name(i); }
    void setItemName(int i, const QString &text) { setName(i, text); }

    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    bool CheckMustHave() const override;
    QString ExportToString(const MCellExportSettings &settings) const override;
    QString valueToString() override;
    void valueFromString(const QString &str) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    QStringList clickSpeech() const override;
    QString ToString() const override;
};

// Box width of a flow entry at its natural size: box, gap and label.
int flowEntryNaturalWidth(const QString &caption, const MQFFont &font);

class twCellElementCheckboxFlow : public twCellElementInput
{
public:
    twCellElementCheckboxFlow();
    // Copies; writing renames the boxes in order, appends new ones unchecked
    // and drops surplus ones from the end.
    QStringList CheckBoxNames() const;
    void setCheckBoxNames(const QStringList &names);
    QList<bool> CheckBoxModes() const;
    void setCheckBoxModes(const QList<bool> &modes);
    QString CheckBoxName(int i) const;
    void setCheckBoxName(int i, const QString &name);
    bool CheckBoxMode(int i) const;
    void setCheckBoxMode(int i, bool checked);
    int count() const { return int(lCheckBoxes.size()); }
    bool HasEdit() const { return lHasEdit; }
    void setHasEdit(bool v) { lHasEdit = v; }
    QString EditText() const { return lEditText; }
    void setEditText(const QString &text) { lEditText = text; }
    int Pattern() const { return lPattern; }

    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    bool CheckMustHave() const override;
    QString ExportToString(const MCellExportSettings &settings) const override;
    QString valueToString() override;
    void valueFromString(const QString &str) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    bool hasActiveEdit() const override { return lHasEdit; }
    QStringList clickSpeech() const override;
    QStringList valueSpeech() const override;
    QString ToString() const override;

private:
    QList<MGridNamedBoxType> lCheckBoxes;
    bool lHasEdit = false;
    QString lEditText;
    int lPattern = 0;
};

class twCellElementRadiobuttonFlow : public twCellElementChoice
{
public:
    twCellElementRadiobuttonFlow();
    QStringList RadioButtonNames() const { return names(); }
    void setRadioButtonNames(const QStringList &items) { setNames(items); }
    QString RadioButtonName(int i) const { return name(i); }
    void setRadioButtonName(int i, const QString &text) { setName(i, text); }
    int count() const { return int(lNames.size()); }
    bool HasEdit() const { return lHasEdit; }
    void setHasEdit(bool v) { lHasEdit = v; }
    QString EditText() const { return lEditText; }
    void setEditText(const QString &text) { lEditText = text; }
    int Pattern() const { return lPattern; }
    // The button shown checked: the chosen one, or the first for a negative
    // choice.
    bool isButtonChecked(int i) const { return i == lSelected || (i == 0 && lSelected < 0); }

    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    bool CheckMustHave() const override;
    QString ExportToString(const MCellExportSettings &settings) const override;
    QString valueToString() override;
    void valueFromString(const QString &str) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    bool hasActiveEdit() const override { return lHasEdit; }
    QStringList clickSpeech() const override;
    QStringList valueSpeech() const override;
    QString ToString() const override;

private:
    bool lHasEdit = false;
    QString lEditText;
    int lPattern = 0;
};

class twCellElementMultimedia : public twCellElementInput
{
public:
    twCellElementMultimedia();
    const MMultimediaFile &Filename() const { return lFilename; }
    void setFilename(const MMultimediaFile &file) { lFilename = file; }
    MMultimediaType MultimediaType() const { return lMultimediaType; }
    void setMultimediaType(MMultimediaType type) { lMultimediaType = type; }
    QUuid FileGuid() const { return lFileGuid; }
    void setFileGuid(const QUuid &guid) { lFileGuid = guid; }

    static QString typeTag(MMultimediaType type);
    // The glyph file of the button, relative to the program folder.
    static QString glyphFile(MMultimediaType type);
    // The file label's text: the caption, or "<leer>" without a file.
    QString fileLabelText() const;
    // The file on disk, checked out of the project first when missing;
    // empty when there is none.
    QString fileOnDisk() const;
    // The button's action: opens the form of the media kind; a new file
    // replaces the old one, which leaves the project database. False when
    // the form was cancelled or none is available.
    bool recordAction(QWidget *parent);

    bool eq(const twCellElement &other) const override;
    void updateLayout(int cellWidth) override;
    bool CheckMustHave() const override;
    QString ExportToString(const MCellExportSettings &settings) const override;
    // Checks the file into the project first (see CellServices.h).
    QString valueToString() override;
    void valueFromString(const QString &str) override;
    void fromString(QString &str) override;
    void toXML(stXMLarchive::MXmlArchive &xml) const override;
    // The workbook's cell: with an export folder the link names the copy
    // made there, so that it goes with the workbook.
    void toXML(stXMLarchive::MXmlArchive &xml, const MCellExportSettings &settings) const;
    QString ToString() const override;

private:
    // The file to export: a notes file gives its picture.
    QString exportFile(const QString &path) const;
    // The file as an export hands it out: copied into the export folder
    // (when one is set) under a unique name, with its own bytes; empty when
    // the file is not to be had.
    QString exportedFile(const MCellExportSettings &settings) const;

    MMultimediaFile lFilename;
    MMultimediaType lMultimediaType = MMultimediaType::MT_Audio;
    QUuid lFileGuid;
};

// A new cell of the kind of a design-line tag ("QFT_Edit" ...), its GUID
// null until the rest of the line is read; null for any other text.
std::unique_ptr<twCellElement> CreateCellForTag(const QString &tag);
