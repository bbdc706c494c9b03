#pragma once

// What the text input form shows and changes, without widgets: the font
// and size of the text mapping, the recent texts of the settings and the
// texts of the elements that were selected when the form opened.

#include <QList>
#include <QString>
#include <QStringList>

struct MTextItem
{
    QString text;
    // The text of a selected element (drawn on a silver background).
    bool elementMark = false;
};

class twTextInputModel
{
public:
    // The mapping whose font the texts are drawn in.
    static constexpr int TextMapping = 63;
    static constexpr int MinFontSize = 1;
    static constexpr int MaxFontSize = 100;

    // The font buttons in order and the mapping's font name among them
    // (-1 for another font).
    static const QStringList &FontNames();
    static int fontIndex(const QString &name);

    QString FontName() const;
    // The mapping's size plus 1, at most 100.
    int FontSize() const;
    int mappingFontSize() const;
    // "Schriftgrad N pt" for the mapping's size N.
    QString sizeLabel() const;
    // One point up to 100 or down to 1, stored in the mapping.
    void raiseSize();
    void lowerSize();

    // Empties the kept texts when asked, then keeps the texts of the
    // current selection. Texts, not elements, are kept: an element may be
    // deleted before the form opens again.
    void beginExecute(bool bClear);
    const QStringList &activeListBackup() const { return m_backup; }
    // The kept element texts (marked), then the recent texts.
    QList<MTextItem> items() const;

    // Enter in a text box: a text already among the recent ones is only
    // selected, an element's text is left alone, any other goes to the top
    // of the recent texts.
    enum class TakeOver { AlreadyRecent, ElementText, Inserted };
    TakeOver takeOver(const QString &text, bool isElementText);
    QStringList recentNames() const;

private:
    void setMappingFontSize(int size);

    QStringList m_backup;
};
