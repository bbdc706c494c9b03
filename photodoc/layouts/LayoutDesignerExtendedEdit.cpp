// The designer window's editing: selection, moving and sizing, new and
// deleted elements, pictures, fonts, header and footer items and lines.

#include "photodoc/layouts/LayoutDesignerExtended.h"

#include "common/system/Prompt.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/view/PageWrapper.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace photodoc {

namespace {

constexpr int kHeaderFooterTab = 0;
constexpr int kPageTab = 1;

bool isText(const TKQPageElement &element)
{
    return element.ElementType == TKQPageElementType::Heading
        || element.ElementType == TKQPageElementType::PicCaption;
}

QFont toQFont(const TFont &font)
{
    QFont result(font.Name);
    result.setPointSize(std::max(1, font.Size));
    result.setBold(font.Style.contains(TFontStyle::fsBold));
    result.setItalic(font.Style.contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style.contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style.contains(TFontStyle::fsStrikeOut));
    return result;
}

void takeFont(TFont &font, const QFont &chosen)
{
    font.Name = chosen.family();
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
    TFontStyles style;
    if (chosen.bold())
        style.insert(TFontStyle::fsBold);
    if (chosen.italic())
        style.insert(TFontStyle::fsItalic);
    if (chosen.underline())
        style.insert(TFontStyle::fsUnderline);
    if (chosen.strikeOut())
        style.insert(TFontStyle::fsStrikeOut);
    font.Style = style;
}

TColor fromQColor(const QColor &colour)
{
    return TColor(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

void setPanelColour(QLabel &panel, const QColor &colour)
{
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, colour);
    panel.setPalette(palette);
}

} // namespace

int TLayoutDesignerExtended::ScreenFontPixels(int pointSize) const
{
    return int(std::lround(pointSize * logicalDpiY() / 72.0));
}

std::function<int(int)> TLayoutDesignerExtended::ScreenPixels() const
{
    return [this](int size) { return ScreenFontPixels(size); };
}

MLayoutDesignerModel::MRatio TLayoutDesignerExtended::Ratio() const
{
    return {rb43->isChecked(), rbLandscape->isChecked()};
}

void TLayoutDesignerExtended::TakeFocusAway()
{
    if (ControlHasFocus())
        setFocus();
}

// ---- selection ------------------------------------------------------------------------

void TLayoutDesignerExtended::ResetSelection()
{
    m_model.resetSelection();
    TakeFocusAway();
    bDelete->setEnabled(false);
    lInfo->setText(
        tr("Element durch Klick in die Vorschau auswählen und mit den Schaltflächen/Cursortasten ändern"));
    for (QWidget *w : std::initializer_list<QWidget *> {bTextFont, rbLandscape, rbPortrait, cbProportional,
             rb43, rb23, seCaptionLines, bHeaderFooterFont, cbElementType, cbLineSpace})
        w->setEnabled(false);
}

void TLayoutDesignerExtended::PreviewClick(QPoint point)
{
    LastMousePos = point;
    ResetSelection();
    if (m_model.PreviewRect.contains(point)) {
        m_model.SelectedElement = m_model.hitElement(point);
        if (TKQPageElement *element = m_model.SelectedElement) {
            bDelete->setEnabled(true);
            if (isText(*element))
                EnableTextControls(*static_cast<TKQPageElementText *>(element)->Font);
            else if (TKQPageElementImage *image = m_model.selectedImage())
                ShowImageControls(*image);
        } else {
            m_model.SelectedHeaderFooterItem = m_model.hitItem(point, ScreenPixels());
            if (m_model.SelectedHeaderFooterItem >= 0)
                ShowHeaderFooterControls(m_model.SelectedHeaderFooterItem);
        }
    }
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::EnableTextControls(const TFont &font)
{
    ShowFontInfo(*lTextFont, font);
    bTextFont->setEnabled(true);
    PageControl->setCurrentIndex(kPageTab);
}

void TLayoutDesignerExtended::ShowFontInfo(QLabel &label, const TFont &font) const
{
    label.setText(QStringLiteral("%1, %2pt").arg(font.Name).arg(font.Size));
    label.setFont(toQFont(font));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQColor(font.Color));
    label.setPalette(palette);
}

void TLayoutDesignerExtended::ShowImageControls(TKQPageElementImage &image)
{
    m_filling = true;
    rbLandscape->setEnabled(true);
    rbPortrait->setEnabled(true);
    (image.Width > image.Height ? rbLandscape : rbPortrait)->setChecked(true);
    cbProportional->setEnabled(true);
    cbProportional->setChecked(image.ProportionalScale);
    rb43->setEnabled(image.ProportionalScale);
    rb23->setEnabled(image.ProportionalScale);
    if (image.ProportionalScale && rbLandscape->isChecked()) {
        if (image.Width * 3 == image.Height * 4)
            rb43->setChecked(true);
        else if (image.Width * 2 == image.Height * 3)
            rb23->setChecked(true);
    }
    seCaptionLines->setValue(int(image.Caption.size()) - 1);
    seCaptionLines->setEnabled(true);
    m_filling = false;
    PageControl->setCurrentIndex(kPageTab);
    TakeFocusAway();
}

void TLayoutDesignerExtended::ShowHeaderFooterControls(int index)
{
    const TKQHeaderFooterElement &item = m_model.lHeaderFooterElements[std::size_t(index)];
    m_filling = true;
    cbElementType->setEnabled(true);
    const bool text = item.ElementType == TKQHeaderFooterType::HFText;
    if (text) {
        if (item.TextFont)
            ShowFontInfo(*lHeaderFooterFont, *item.TextFont);
        cbElementType->setCurrentIndex(item.ContentFromData ? 2 : 0);
        mFixedText->setPlainText(item.FixedData);
        cbLineSpace->setCurrentIndex(-1);
    } else {
        cbElementType->setCurrentIndex(item.ContentFromData ? 3 : 1);
        imgLogo->setPixmap(QPixmap::fromImage(Base64ToBitmap(item.FixedData)));
    }
    lTextInput->setVisible(text && item.ContentFromData);
    mFixedText->setVisible(text && item.ContentFromData);
    bChooseImage->setVisible(!text && item.ContentFromData);
    imgLogo->setVisible(!text && item.ContentFromData);
    bHeaderFooterFont->setEnabled(text);
    cbLineSpace->setEnabled(text);
    m_filling = false;
    PageControl->setCurrentIndex(kHeaderFooterTab);
}

void TLayoutDesignerExtended::ShowElementValues()
{
    double values[4] = {0, 0, 0, 0};
    if (const TKQPageElement *e = m_model.SelectedElement) {
        values[0] = e->X;
        values[1] = e->Y;
        values[2] = e->Width;
        values[3] = e->Height;
    } else if (const TKQHeaderFooterElement *item = m_model.selectedItem()) {
        values[0] = item->X;
        values[1] = item->Y;
        values[2] = item->Width;
        values[3] = m_model.itemHeight(*item, ScreenPixels());
    }
    for (int i = 0; i < 4; ++i)
        valueLabels[std::size_t(i)]->setText(QLocale().toString(values[i] / 2.0, 'f', 2));
}

// ---- moving and sizing ----------------------------------------------------------------

void TLayoutDesignerExtended::Step(MStep step)
{
    m_model.step(step, Ratio());
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::RatioChosen(bool fourThree)
{
    TKQPageElementImage *image = m_model.selectedImage();
    if (!image)
        return;
    m_model.chooseRatio(*image, fourThree);
    ShowElementValues();
    TakeFocusAway();
    Preview->update();
}

void TLayoutDesignerExtended::ProportionalClicked()
{
    TKQPageElementImage *image = m_model.selectedImage();
    if (!image)
        return;
    m_model.lPageLayoutChanged = true;
    const bool on = cbProportional->isChecked();
    rb43->setEnabled(on);
    rb23->setEnabled(on);
    if (on)
        RatioChosen(rb43->isChecked());
    image->ProportionalScale = on;
}

void TLayoutDesignerExtended::SwapOrientation()
{
    TKQPageElementImage *image = m_model.selectedImage();
    if (!image)
        return;
    if (MLayoutDesignerModel::swapFits(*image))
        m_model.swapSides(*image, false);
    else if (prompt().message(tr("Durch den Tausch wird das Bild zu breit. Auf Seitenbreite einpassen?"),
                 windowTitle(), MPromptIcon::Warning,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, this)
        == QMessageBox::Yes)
        m_model.swapSides(*image, true);
    ShowElementValues();
    MLayoutDesignerModel::updateOrientation(*image);
    ShowOrientation(*image);
    TakeFocusAway();
    Preview->update();
}

void TLayoutDesignerExtended::ShowOrientation(const TKQPageElementImage &image)
{
    const QSignalBlocker blockLandscape(rbLandscape);
    const QSignalBlocker blockPortrait(rbPortrait);
    (image.Orientation == TKQOrientation::Landscape ? rbLandscape : rbPortrait)->setChecked(true);
}

// ---- new and deleted elements ---------------------------------------------------------

void TLayoutDesignerExtended::NewHeading()
{
    ResetSelection();
    m_model.lPageLayoutChanged = true;
    auto *heading = static_cast<TKQPageElementText *>(m_model.newElement(TKQPageElementType::Heading));
    EnableTextControls(*heading->Font);
    bDelete->setEnabled(true);
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::NewImage()
{
    ResetSelection();
    m_model.lPageLayoutChanged = true;
    auto *image = static_cast<TKQPageElementImage *>(m_model.newElement(TKQPageElementType::Image));
    bDelete->setEnabled(true);
    ShowImageControls(*image);
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::DeleteSelected()
{
    if (ControlHasFocus() && !bDelete->hasFocus())
        return;
    TKQPageElement *element = m_model.SelectedElement;
    if (!element)
        return;
    switch (element->ElementType) {
    case TKQPageElementType::Image:
        if (prompt().message(
                tr("Achtung: Das Löschen von Bildplatzhaltern, führt zum Löschen aller Bilder auf "
                   "diesem Platzhalter (auf dieser Seite/auf allen Seiten) mit diesem Layout. "
                   "Fortfahren?"),
                windowTitle(), MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                this)
            != QMessageBox::Yes)
            return;
        m_model.removeElement(element);
        m_model.lPageLayoutChanged = true;
        break;
    case TKQPageElementType::PicCaption:
        prompt().inform(tr("Zum Löschen bitte Zeilenanzahl reduzieren."), windowTitle(), this);
        return;
    case TKQPageElementType::Heading:
        m_model.removeElement(element);
        m_model.lPageLayoutChanged = true;
        break;
    case TKQPageElementType::Line:
        // The check box's handler removes the line.
        cbLine[element == m_model.lHeaderLine ? 0 : 1]->setChecked(false);
        m_model.lHeaderFooterChanged = true;
        break;
    }
    ResetSelection();
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::SetCaptionLineCount(int n)
{
    TKQPageElementImage *image = m_model.selectedImage();
    if (!image)
        return;
    const int shown = int(image->Caption.size()) - 1;
    if (n < shown) {
        m_model.removeLastCaption(*image);
    } else if (n > shown && !m_model.addCaption(*image)) {
        prompt().inform(tr("Bildunterschrift überschreitet die Seitenhöhe!"), windowTitle(), this);
        const QSignalBlocker blocker(seCaptionLines);
        seCaptionLines->setValue(n - 1);
    }
    m_model.lPageLayoutChanged = true;
    Preview->update();
}

// ---- fonts, header and footer items, lines --------------------------------------------

void TLayoutDesignerExtended::ChooseTextFont()
{
    if (!m_model.SelectedElement || !isText(*m_model.SelectedElement))
        return;
    auto *text = static_cast<TKQPageElementText *>(m_model.SelectedElement);
    QFontDialog dialog(toQFont(*text->Font), this);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    m_model.lPageLayoutChanged = true;
    takeFont(*text->Font, dialog.currentFont());
    text->Height = FontSizeToPixel(text->Font->Size);
    EnableTextControls(*text->Font);
    Preview->update();
}

void TLayoutDesignerExtended::ChooseHeaderFooterFont()
{
    TKQHeaderFooterElement *item = m_model.selectedItem();
    if (!item)
        return;
    if (!item->TextFont)
        item->TextFont = std::make_shared<TFont>();
    QFontDialog dialog(toQFont(*item->TextFont), this);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    m_model.lHeaderFooterChanged = true;
    takeFont(*item->TextFont, dialog.currentFont());
    ShowFontInfo(*lHeaderFooterFont, *item->TextFont);
    LineSpaceChanged();
}

void TLayoutDesignerExtended::LineSpaceChanged()
{
    TKQHeaderFooterElement *item = m_model.selectedItem();
    if (!item)
        return;
    const int h = ScreenFontPixels(item->TextFont ? item->TextFont->Size : 0);
    switch (cbLineSpace->currentIndex()) {
    case 0:
        item->TextLineSpace = 0;
        break;
    case 1:
        item->TextLineSpace = int(h * 0.25);
        break;
    case 2:
        item->TextLineSpace = int(h * 0.5);
        break;
    case 3:
        item->TextLineSpace = h;
        break;
    default:
        break;
    }
    m_model.lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::ElementTypeChanged()
{
    TKQHeaderFooterElement *item = m_model.selectedItem();
    if (!item)
        return;
    for (QWidget *w : std::initializer_list<QWidget *> {mFixedText, lTextInput, bChooseImage, imgLogo})
        w->hide();
    const int choice = cbElementType->currentIndex();
    const bool text = choice == 0 || choice == 2;
    item->ElementType = text ? TKQHeaderFooterType::HFText : TKQHeaderFooterType::HFImage;
    bHeaderFooterFont->setEnabled(text);
    cbLineSpace->setEnabled(text);
    if (choice == 2) {
        mFixedText->show();
        lTextInput->show();
    } else if (choice == 3) {
        bChooseImage->show();
        imgLogo->show();
    }
    item->ContentFromData = choice == 2 || choice == 3;
    m_model.lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::ChooseImage()
{
    TKQHeaderFooterElement *item = m_model.selectedItem();
    if (!item)
        return;
    QString fileName;
    if (!ExecuteOpenFileDialog(
            QStringLiteral("*.png"), QStringLiteral("*.*"), tr("Bild wählen"), this, fileName, QString()))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray base64 = file.readAll().toBase64();
    QString text;
    for (qsizetype i = 0; i < base64.size(); i += 76)
        text += QString::fromLatin1(base64.mid(i, 76)) + QLatin1Char('\n');
    item->FixedData = text;
    const QImage picture(fileName);
    imgLogo->setPixmap(QPixmap::fromImage(picture));
    const double ratio = picture.height() < 1 ? 1.0 : double(picture.width()) / picture.height();
    item->Width = RoundToInt32(item->ImageHeight * ratio);
    m_model.lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::LineChecked(int which, bool checked)
{
    if (checked) {
        TKQPageElementLine *line = m_model.addLine(which, seLineWidth[std::size_t(which)]->value());
        setPanelColour(*pLineColor[std::size_t(which)], toQColor(line->Color));
        PageControl->setCurrentIndex(kHeaderFooterTab);
        TakeFocusAway();
    } else {
        m_model.removeLine(which);
        setPanelColour(*pLineColor[std::size_t(which)], Qt::lightGray);
    }
    bLineColor[std::size_t(which)]->setEnabled(checked);
    seLineWidth[std::size_t(which)]->setEnabled(checked);
    Preview->update();
}

void TLayoutDesignerExtended::ChooseLineColor(int which)
{
    TKQPageElementLine *line = m_model.line(which);
    if (!line)
        return;
    QColorDialog dialog(pLineColor[std::size_t(which)]->palette().color(QPalette::Window), this);
    if (prompt().execDialog(dialog) == QDialog::Accepted) {
        m_model.lHeaderFooterChanged = true;
        line->Color = fromQColor(dialog.currentColor());
        setPanelColour(*pLineColor[std::size_t(which)], dialog.currentColor());
    }
    Preview->update();
}

void TLayoutDesignerExtended::LineWidthChanged(int which)
{
    TKQPageElementLine *line = m_model.line(which);
    if (!line)
        return;
    line->Height = seLineWidth[std::size_t(which)]->value();
    Preview->update();
    m_model.lHeaderFooterChanged = true;
}

} // namespace photodoc
