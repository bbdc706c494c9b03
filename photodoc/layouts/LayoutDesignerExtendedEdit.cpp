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

int TLayoutDesignerExtended::ItemHeight(const TKQHeaderFooterElement &item, bool screen) const
{
    if (item.ElementType == TKQHeaderFooterType::HFImage)
        return item.ImageHeight;
    const int size = item.TextFont ? item.TextFont->Size : 0;
    return item.TextLineSpace + 2 * (screen ? ScreenFontPixels(size) : FontSizeToPixel(size));
}

TKQPageElementImage *TLayoutDesignerExtended::SelectedImage() const
{
    return SelectedElement && SelectedElement->ElementType == TKQPageElementType::Image
        ? static_cast<TKQPageElementImage *>(SelectedElement)
        : nullptr;
}

void TLayoutDesignerExtended::TakeFocusAway()
{
    if (ControlHasFocus())
        setFocus();
}

void TLayoutDesignerExtended::MarkChanged(bool headerFooter)
{
    (headerFooter ? lHeaderFooterChanged : lPageLayoutChanged) = true;
}

// ---- selection ------------------------------------------------------------------------

void TLayoutDesignerExtended::ResetSelection()
{
    SelectedElement = nullptr;
    SelectedHeaderFooterItem = -1;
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
    if (PreviewRect.contains(point)) {
        for (TKQPageElement *element : std::as_const(lPageElements)) {
            QRect hit(element->X, element->Y, element->Width, element->Height);
            if (element->ElementType == TKQPageElementType::Line)
                hit.adjust(-2, -2, 2, 2);
            if (hit.contains(point))
                SelectedElement = element;
        }
        if (SelectedElement) {
            bDelete->setEnabled(true);
            if (isText(*SelectedElement))
                EnableTextControls(*static_cast<TKQPageElementText *>(SelectedElement)->Font);
            else if (TKQPageElementImage *image = SelectedImage())
                ShowImageControls(*image);
        } else {
            for (int i = 0; i < 4; ++i) {
                const TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(i)];
                if (QRect(item.X, item.Y, item.Width, ItemHeight(item, true)).contains(point))
                    SelectedHeaderFooterItem = i;
            }
            if (SelectedHeaderFooterItem >= 0)
                ShowHeaderFooterControls(SelectedHeaderFooterItem);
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
    const TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(index)];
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
    if (SelectedElement) {
        values[0] = SelectedElement->X;
        values[1] = SelectedElement->Y;
        values[2] = SelectedElement->Width;
        values[3] = SelectedElement->Height;
    } else if (SelectedHeaderFooterItem >= 0) {
        const TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)];
        values[0] = item.X;
        values[1] = item.Y;
        values[2] = item.Width;
        values[3] = ItemHeight(item, true);
    }
    for (int i = 0; i < 4; ++i)
        valueLabels[std::size_t(i)]->setText(QLocale().toString(values[i] / 2.0, 'f', 2));
}

// ---- moving and sizing ----------------------------------------------------------------

void TLayoutDesignerExtended::Step(MStep step)
{
    const int s = StepSize;
    TKQHeaderFooterElement *item = SelectedHeaderFooterItem >= 0
        ? &lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)]
        : nullptr;
    if (!SelectedElement && !item)
        return;
    int &x = SelectedElement ? SelectedElement->X : item->X;
    int &y = SelectedElement ? SelectedElement->Y : item->Y;
    int &width = SelectedElement ? SelectedElement->Width : item->Width;
    const bool line = SelectedElement && SelectedElement->ElementType == TKQPageElementType::Line;
    TKQPageElementImage *image = SelectedImage();
    const bool pictureItem = item && item->ElementType == TKQHeaderFooterType::HFImage;
    int *height = image ? &image->Height : pictureItem ? &item->ImageHeight : nullptr;
    bool applies = true;
    switch (step) {
    case MStep::Left:
        if (x - s > 1)
            x -= s;
        break;
    case MStep::Right:
        if (x + s + 10 < PreviewRect.right() + 1)
            x += s;
        break;
    case MStep::Up:
        if (y - s > 1)
            y -= s;
        break;
    case MStep::Down:
        if (y + s + 10 < PreviewRect.bottom() + 1)
            y += s;
        break;
    case MStep::Wider:
        width += s;
        if (image && image->ProportionalScale)
            ApplyImageRatio(*image, false);
        break;
    case MStep::Narrower:
        if (width - s > 10) {
            width -= s;
            if (image && image->ProportionalScale)
                ApplyImageRatio(*image, false);
        }
        break;
    case MStep::Taller:
        applies = height != nullptr;
        if (height) {
            *height += s;
            y -= s;
            if (image && image->ProportionalScale)
                ApplyImageRatio(*image, true);
        }
        break;
    case MStep::Lower:
        applies = height && *height - s > 10;
        if (applies) {
            *height -= s;
            y += s;
            if (image && image->ProportionalScale)
                ApplyImageRatio(*image, true);
        }
        break;
    }
    if (applies)
        MarkChanged(line || item);
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::ApplyImageRatio(TKQPageElementImage &image, bool fromHeight)
{
    const bool fourThree = rb43->isChecked();
    const bool landscape = rbLandscape->isChecked();
    // The factors of the chosen row: width from height, height from width.
    const double widthFactor = fourThree ? (landscape ? 4.0 / 3.0 : 0.75) : (landscape ? 1.5 : 2.0 / 3.0);
    const double heightFactor = fourThree ? (landscape ? 0.75 : 4.0 / 3.0) : (landscape ? 2.0 / 3.0 : 1.5);
    if (fromHeight)
        image.Width = RoundToInt32(image.Height * widthFactor);
    else
        image.Height = RoundToInt32(image.Width * heightFactor);
}

void TLayoutDesignerExtended::RatioChosen(bool fourThree)
{
    TKQPageElementImage *image = SelectedImage();
    if (!image)
        return;
    const double factor = fourThree ? 3.0 / 4.0 : 2.0 / 3.0;
    if (image->Orientation == TKQOrientation::Landscape)
        image->Height = RoundToInt32(image->Width * factor);
    else
        image->Width = RoundToInt32(image->Height * factor);
    lPageLayoutChanged = true;
    ShowElementValues();
    TakeFocusAway();
    Preview->update();
}

void TLayoutDesignerExtended::ProportionalClicked()
{
    TKQPageElementImage *image = SelectedImage();
    if (!image)
        return;
    lPageLayoutChanged = true;
    const bool on = cbProportional->isChecked();
    rb43->setEnabled(on);
    rb23->setEnabled(on);
    if (on)
        RatioChosen(rb43->isChecked());
    image->ProportionalScale = on;
}

void TLayoutDesignerExtended::SwapOrientation()
{
    TKQPageElementImage *image = SelectedImage();
    if (!image)
        return;
    if (image->Height <= MaxImageWidth || image->Orientation == TKQOrientation::Landscape) {
        lPageLayoutChanged = true;
        std::swap(image->Width, image->Height);
    } else if (prompt().message(tr("Durch den Tausch wird das Bild zu breit. Auf Seitenbreite einpassen?"),
                   windowTitle(), MPromptIcon::Warning,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, this)
        == QMessageBox::Yes) {
        lPageLayoutChanged = true;
        const int height = image->ProportionalScale
            ? int(qint64(image->Width) * MaxImageWidth / image->Height)
            : image->Width;
        image->Height = height;
        image->Width = MaxImageWidth;
    }
    ShowElementValues();
    UpdateOrientation(*image);
    TakeFocusAway();
    Preview->update();
}

void TLayoutDesignerExtended::UpdateOrientation(TKQPageElementImage &image)
{
    const QSignalBlocker blockLandscape(rbLandscape);
    const QSignalBlocker blockPortrait(rbPortrait);
    if (image.Width < image.Height) {
        image.Orientation = TKQOrientation::Portrait;
        rbPortrait->setChecked(true);
    } else if (image.Height < image.Width) {
        image.Orientation = TKQOrientation::Landscape;
        rbLandscape->setChecked(true);
    }
}

// ---- new and deleted elements ---------------------------------------------------------

TKQPageElement *TLayoutDesignerExtended::NewPageElement(TKQPageElementType kind)
{
    std::unique_ptr<TKQPageElement> element;
    switch (kind) {
    case TKQPageElementType::Heading:
    case TKQPageElementType::PicCaption: {
        auto text = std::make_unique<TKQPageElementText>();
        text->Width = 200;
        text->Height = FontSizeToPixel(10);
        text->Font = std::make_shared<TFont>(*DefaultElementFont);
        element = std::move(text);
        break;
    }
    case TKQPageElementType::Image: {
        auto image = std::make_unique<TKQPageElementImage>();
        image->Width = 300;
        image->Height = 200;
        image->Orientation = TKQOrientation::Landscape;
        image->ProportionalScale = true;
        element = std::move(image);
        break;
    }
    case TKQPageElementType::Line: {
        auto line = std::make_unique<TKQPageElementLine>();
        line->Width = 350;
        line->Height = 2;
        element = std::move(line);
        break;
    }
    }
    element->Guid = QUuid::createUuid();
    element->ElementType = kind;
    element->X = PreviewRect.width() / 2 - RoundToInt32(element->Width / 2.0);
    element->Y = PreviewRect.height() / 2 - RoundToInt32(element->Height / 2.0);
    bDelete->setEnabled(true);
    TKQPageElement *raw = element.get();
    m_owned.push_back(std::move(element));
    if (kind == TKQPageElementType::PicCaption)
        return raw;
    lPageElements.append(raw);
    if (auto *image = dynamic_cast<TKQPageElementImage *>(raw)) {
        const int widths[2] = {35, 260};
        for (int i = 0; i < 2; ++i) {
            auto *caption = static_cast<TKQPageElementText *>(NewPageElement(TKQPageElementType::PicCaption));
            caption->Width = widths[i];
            caption->X = i == 0 ? image->X : image->Caption[0]->X + 40;
            caption->Y = image->Y + image->Height + 5;
            image->Caption.append(caption);
        }
        lPageElements.append(image->Caption[0]);
        lPageElements.append(image->Caption[1]);
    }
    SelectedElement = raw;
    return raw;
}

void TLayoutDesignerExtended::NewHeading()
{
    ResetSelection();
    lPageLayoutChanged = true;
    auto *heading = static_cast<TKQPageElementText *>(NewPageElement(TKQPageElementType::Heading));
    EnableTextControls(*heading->Font);
    bDelete->setEnabled(true);
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::NewImage()
{
    ResetSelection();
    lPageLayoutChanged = true;
    auto *image = static_cast<TKQPageElementImage *>(NewPageElement(TKQPageElementType::Image));
    bDelete->setEnabled(true);
    ShowImageControls(*image);
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::RemoveElement(TKQPageElement *element)
{
    lPageElements.removeAll(element);
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
        if (it->get() == element) {
            m_owned.erase(it);
            return;
        }
    }
}

void TLayoutDesignerExtended::DeleteSelected()
{
    if (ControlHasFocus() && !bDelete->hasFocus())
        return;
    TKQPageElement *element = SelectedElement;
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
        for (TKQPageElementText *caption : static_cast<TKQPageElementImage *>(element)->Caption)
            RemoveElement(caption);
        RemoveElement(element);
        lPageLayoutChanged = true;
        break;
    case TKQPageElementType::PicCaption:
        prompt().inform(tr("Zum Löschen bitte Zeilenanzahl reduzieren."), windowTitle(), this);
        return;
    case TKQPageElementType::Heading:
        RemoveElement(element);
        lPageLayoutChanged = true;
        break;
    case TKQPageElementType::Line: {
        const int which = element == lHeaderLine ? 0 : 1;
        // The check box's handler removes the line.
        cbLine[std::size_t(which)]->setChecked(false);
        if (lHeaderLine == element || lFooterLine == element)
            RemoveElement(element);
        lHeaderFooterChanged = true;
        break;
    }
    }
    ResetSelection();
    ShowElementValues();
    Preview->update();
}

void TLayoutDesignerExtended::SetCaptionLineCount(int n)
{
    TKQPageElementImage *image = SelectedImage();
    if (!image || image->Caption.isEmpty())
        return;
    TKQPageElementText *last = image->Caption.last();
    const int shown = int(image->Caption.size()) - 1;
    if (n < shown) {
        image->Caption.removeLast();
        RemoveElement(last);
    } else if (n > shown) {
        if (PreviewRect.height() < last->Y + 2 * last->Height) {
            prompt().inform(tr("Bildunterschrift überschreitet die Seitenhöhe!"), windowTitle(), this);
            const QSignalBlocker blocker(seCaptionLines);
            seCaptionLines->setValue(n - 1);
        } else {
            auto *caption = static_cast<TKQPageElementText *>(NewPageElement(TKQPageElementType::PicCaption));
            caption->Width = last->Width;
            caption->X = last->X;
            caption->Y = last->Y + last->Height + 1;
            caption->Font = std::make_shared<TFont>(*last->Font);
            image->Caption.append(caption);
            lPageElements.append(caption);
        }
    }
    lPageLayoutChanged = true;
    Preview->update();
}

// ---- fonts, header and footer items, lines --------------------------------------------

void TLayoutDesignerExtended::ChooseTextFont()
{
    if (!SelectedElement || !isText(*SelectedElement))
        return;
    auto *text = static_cast<TKQPageElementText *>(SelectedElement);
    QFontDialog dialog(toQFont(*text->Font), this);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    lPageLayoutChanged = true;
    takeFont(*text->Font, dialog.currentFont());
    text->Height = FontSizeToPixel(text->Font->Size);
    EnableTextControls(*text->Font);
    Preview->update();
}

void TLayoutDesignerExtended::ChooseHeaderFooterFont()
{
    if (SelectedHeaderFooterItem < 0)
        return;
    TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)];
    if (!item.TextFont)
        item.TextFont = std::make_shared<TFont>();
    QFontDialog dialog(toQFont(*item.TextFont), this);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    lHeaderFooterChanged = true;
    takeFont(*item.TextFont, dialog.currentFont());
    ShowFontInfo(*lHeaderFooterFont, *item.TextFont);
    LineSpaceChanged();
}

void TLayoutDesignerExtended::LineSpaceChanged()
{
    if (SelectedHeaderFooterItem < 0)
        return;
    TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)];
    const int h = ScreenFontPixels(item.TextFont ? item.TextFont->Size : 0);
    switch (cbLineSpace->currentIndex()) {
    case 0:
        item.TextLineSpace = 0;
        break;
    case 1:
        item.TextLineSpace = int(h * 0.25);
        break;
    case 2:
        item.TextLineSpace = int(h * 0.5);
        break;
    case 3:
        item.TextLineSpace = h;
        break;
    default:
        break;
    }
    lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::ElementTypeChanged()
{
    if (SelectedHeaderFooterItem < 0)
        return;
    TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)];
    for (QWidget *w : std::initializer_list<QWidget *> {mFixedText, lTextInput, bChooseImage, imgLogo})
        w->hide();
    const int choice = cbElementType->currentIndex();
    const bool text = choice == 0 || choice == 2;
    item.ElementType = text ? TKQHeaderFooterType::HFText : TKQHeaderFooterType::HFImage;
    bHeaderFooterFont->setEnabled(text);
    cbLineSpace->setEnabled(text);
    if (choice == 2) {
        mFixedText->show();
        lTextInput->show();
    } else if (choice == 3) {
        bChooseImage->show();
        imgLogo->show();
    }
    item.ContentFromData = choice == 2 || choice == 3;
    lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::ChooseImage()
{
    if (SelectedHeaderFooterItem < 0)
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
    TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)];
    item.FixedData = text;
    const QImage picture(fileName);
    imgLogo->setPixmap(QPixmap::fromImage(picture));
    const double ratio = picture.height() < 1 ? 1.0 : double(picture.width()) / picture.height();
    item.Width = RoundToInt32(item.ImageHeight * ratio);
    lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::LineChecked(int which, bool checked)
{
    TKQPageElementLine *&line = which == 0 ? lHeaderLine : lFooterLine;
    if (checked) {
        if (!line) {
            line = static_cast<TKQPageElementLine *>(NewPageElement(TKQPageElementType::Line));
            line->Y = which == 0 ? PreviewRect.top() + 60 : PreviewRect.height() - 60;
            line->Height = seLineWidth[std::size_t(which)]->value();
        }
        SelectedElement = line;
        setPanelColour(*pLineColor[std::size_t(which)], toQColor(line->Color));
        PageControl->setCurrentIndex(kHeaderFooterTab);
        TakeFocusAway();
    } else if (line) {
        TKQPageElementLine *gone = line;
        if (SelectedElement == gone)
            SelectedElement = nullptr;
        line = nullptr;
        RemoveElement(gone);
        setPanelColour(*pLineColor[std::size_t(which)], Qt::lightGray);
    }
    bLineColor[std::size_t(which)]->setEnabled(checked);
    seLineWidth[std::size_t(which)]->setEnabled(checked);
    lHeaderFooterChanged = true;
    Preview->update();
}

void TLayoutDesignerExtended::ChooseLineColor(int which)
{
    TKQPageElementLine *line = which == 0 ? lHeaderLine : lFooterLine;
    if (!line)
        return;
    QColorDialog dialog(pLineColor[std::size_t(which)]->palette().color(QPalette::Window), this);
    if (prompt().execDialog(dialog) == QDialog::Accepted) {
        lHeaderFooterChanged = true;
        line->Color = fromQColor(dialog.currentColor());
        setPanelColour(*pLineColor[std::size_t(which)], dialog.currentColor());
    }
    Preview->update();
}

void TLayoutDesignerExtended::LineWidthChanged(int which)
{
    TKQPageElementLine *line = which == 0 ? lHeaderLine : lFooterLine;
    if (!line)
        return;
    line->Height = seLineWidth[std::size_t(which)]->value();
    Preview->update();
    lHeaderFooterChanged = true;
}

} // namespace photodoc
