#include "app/input/InkWindow2.h"

#include "app/input/InkSettings.h"
#include "common/files/ShellFolders.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

// The writing area: collects strokes with the mouse or pen while enabled.
class twInkArea : public QWidget
{
public:
    twInkArea(MInkInput &input, QWidget *parent) : QWidget(parent), input_(input)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(64, 64, 64));
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2));
        const double scale = inkPerPixel();
        for (const QPolygonF &stroke : input_.strokes()) {
            QPolygonF pixels;
            for (const QPointF &p : stroke)
                pixels.append(p / scale);
            painter.drawPolyline(pixels);
        }
        if (!current_.isEmpty())
            painter.drawPolyline(current_);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (!input_.collecting || event->button() != Qt::LeftButton)
            return;
        current_ = QPolygonF {event->position()};
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (current_.isEmpty())
            return;
        current_.append(event->position());
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (current_.isEmpty())
            return;
        QPolygonF ink;
        const double scale = inkPerPixel();
        for (const QPointF &p : current_)
            ink.append(p * scale);
        current_.clear();
        input_.addStroke(ink);
        update();
    }

private:
    // Ink space counts hundredths of a millimetre.
    double inkPerPixel() const { return 2540.0 / qMax(1, logicalDpiX()); }

    MInkInput &input_;
    QPolygonF current_;
};

namespace {

// The field behind a widget: edits, editable combo boxes and memos.
class MWidgetField : public MInkField
{
public:
    explicit MWidgetField(QWidget *widget) : widget_(widget) { }

    QString text() const override
    {
        if (QLineEdit *edit = lineEdit())
            return edit->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget_))
            return memo->toPlainText();
        if (auto *memo = qobject_cast<QTextEdit *>(widget_))
            return memo->toPlainText();
        return QString();
    }
    void setText(const QString &text) override
    {
        if (QLineEdit *edit = lineEdit())
            edit->setText(text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget_))
            memo->setPlainText(text);
        else if (auto *memo = qobject_cast<QTextEdit *>(widget_))
            memo->setPlainText(text);
    }
    int selStart() const override
    {
        if (QLineEdit *edit = lineEdit())
            return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        if (auto cursor = textCursor())
            return cursor->selectionStart();
        return 0;
    }
    int selLength() const override
    {
        if (QLineEdit *edit = lineEdit())
            return edit->hasSelectedText() ? edit->selectionLength() : 0;
        if (auto cursor = textCursor())
            return cursor->selectionEnd() - cursor->selectionStart();
        return 0;
    }
    void setSelection(int start, int length) override
    {
        if (QLineEdit *edit = lineEdit()) {
            if (length > 0)
                edit->setSelection(start, length);
            else
                edit->setCursorPosition(start);
            return;
        }
        if (auto cursor = textCursor()) {
            cursor->setPosition(start);
            cursor->setPosition(start + length, QTextCursor::KeepAnchor);
            if (auto *memo = qobject_cast<QPlainTextEdit *>(widget_))
                memo->setTextCursor(*cursor);
            else if (auto *memo = qobject_cast<QTextEdit *>(widget_))
                memo->setTextCursor(*cursor);
        }
    }
    bool isMemo() const override
    {
        return qobject_cast<QPlainTextEdit *>(widget_) || qobject_cast<QTextEdit *>(widget_);
    }

private:
    QLineEdit *lineEdit() const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(widget_))
            return edit;
        if (auto *box = qobject_cast<QComboBox *>(widget_))
            return box->lineEdit();
        return nullptr;
    }
    std::optional<QTextCursor> textCursor() const
    {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget_))
            return memo->textCursor();
        if (auto *memo = qobject_cast<QTextEdit *>(widget_))
            return memo->textCursor();
        return std::nullopt;
    }

    QPointer<QWidget> widget_;
};

struct ButtonPlace
{
    const char *name;
    int left, top, width, height;
};

const ButtonPlace kButtons[] = {
    {"LEFT", 0, 1, 28, 28},
    {"BACK", 32, 1, 38, 28},
    {"RIGHT", 74, 1, 28, 28},
    {"ENTER", 106, 1, 38, 28},
    {"PLUS", 0, 29, 28, 28},
    {"SPACE", 32, 29, 38, 28},
    {"MINUS", 74, 29, 28, 28},
    {"CLOSE", 106, 27, 38, 57},
    {"CLEAR", 0, 57, 28, 28},
    {"POINT5", 32, 57, 38, 28},
    {"POINT", 74, 57, 28, 28},
};

// What a glyph shows: we draw symbols as captions.
QString glyphCaption(const QString &glyph)
{
    static const QMap<QString, QString> captions = {
        {QStringLiteral("LEFT"), QStringLiteral("\u25C0")},
        {QStringLiteral("RIGHT"), QStringLiteral("\u25B6")},
        {QStringLiteral("BACK"), QStringLiteral("\u232B")},
        {QStringLiteral("ENTER"), QStringLiteral("\u21B5")},
        {QStringLiteral("PLUS"), QStringLiteral("+")},
        {QStringLiteral("MINUS"), QStringLiteral("\u2212")},
        {QStringLiteral("SPACE"), QStringLiteral("\u2423")},
        {QStringLiteral("CLOSE"), QStringLiteral("\u2713")},
        {QStringLiteral("CLEAR"), QStringLiteral("\u2715")},
        {QStringLiteral("POINT5"), QStringLiteral(",5")},
        {QStringLiteral("USAPOINT5"), QStringLiteral(".5")},
        {QStringLiteral("HALF"), QStringLiteral("\u00BD")},
        {QStringLiteral("FRACT"), QStringLiteral("n/m")},
        {QStringLiteral("POINT"), QStringLiteral(",")},
        {QStringLiteral("USAPOINT"), QStringLiteral(".")},
        {QStringLiteral("FEET"), QStringLiteral("'")},
    };
    return captions.value(glyph, glyph);
}

} // namespace

twInkWindow2::twInkWindow2(QWidget *parent) : kvoPanel2(parent)
{
    input_.setHost(this);
    if (InkWindow2::InkInputEnabled)
        InitTabletComponents();
}

twInkWindow2::~twInkWindow2()
{
    input_.setHost(nullptr);
    DestroyPanel();
}

void twInkWindow2::SetAttachedControl(QWidget *control)
{
    attached_ = control;
    field_ = control ? std::make_unique<MWidgetField>(control) : nullptr;
    input_.setField(field_.get());
}

QString twInkWindow2::Text() const
{
    return field_ ? field_->text() : QString();
}

void twInkWindow2::SetText(const QString &text)
{
    if (field_)
        field_->setText(text);
}

QString twInkWindow2::SelText() const
{
    return field_ ? field_->text().mid(field_->selStart(), field_->selLength()) : QString();
}

void twInkWindow2::SetSelText(const QString &text)
{
    input_.insert(text);
}

int twInkWindow2::SelStart() const
{
    return field_ ? field_->selStart() : 0;
}

void twInkWindow2::SetSelStart(int start)
{
    if (field_)
        field_->setSelection(start, 0);
}

int twInkWindow2::SelLength() const
{
    return field_ ? field_->selLength() : 0;
}

void twInkWindow2::SetSelLength(int length)
{
    if (field_)
        field_->setSelection(field_->selStart(), length);
}

void twInkWindow2::InitTabletComponents()
{
    input_.InitTabletComponents(QDir(GetProgramFolder()).filePath(QStringLiteral("ink_recognizer.ini")));
}

void twInkWindow2::BuildPanel(bool enable)
{
    if (Created || HiddenPanel || !TabletPanelEnabled)
        return;
    emit OnBeforeShow(this);
    InitTabletComponents();
    resize(width(), 87);
    setMinimumHeight(87);

    ClientPanel = new twInkArea(input_, this);
    ClientPanel->setObjectName(QStringLiteral("ClientPanel"));
    ButtonPanel = new kvoPanel2(this);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    QPalette dark = ButtonPanel->palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::ButtonText, Qt::white);
    ButtonPanel->setPalette(dark);
    ButtonPanel->SetBorderColor(QColor(128, 128, 128));
    ButtonPanel->setVisible(buttonsVisible_);
    SubPanel = new QWidget(this);
    SubPanel->setObjectName(QStringLiteral("SubPanel"));
    SubPanel->setAutoFillBackground(true);
    SubPanel->hide();

    for (const ButtonPlace &place : kButtons) {
        const QString name = QString::fromLatin1(place.name);
        auto *button = new QToolButton(ButtonPanel);
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, name] { clickButton(name); });
        buttons_.insert(name, button);
    }
    placePanels();
    SetButtonGlyphs(false);
    buildFractionButtons();
    input_.collecting = true;
    if (!WordListReady)
        InitTextInkWordList(InkWindow2::TextWordListFile);
    Created = true;
    ClientPanel->show();
    EnablePanel(enable);
}

void twInkWindow2::placePanels()
{
    if (!ClientPanel)
        return;
    const int w = width(), h = height();
    const int blockWidth = buttonsVisible_ ? 0 : 146;
    const int offset = buttonsOnLeft_ ? 0 : 4;
    if (buttonsOnLeft_) {
        ClientPanel->setGeometry(163 - blockWidth, 2, w - 167 + blockWidth, h - 4);
        ButtonPanel->setGeometry(4, 0, 146, qMax(85, h - 2));
        ButtonPanel->SetSpecialDrawMode(9);
        SubPanel->setGeometry(4, 4, 146, 93);
    } else {
        ClientPanel->setGeometry(4, 2, w - 167 + blockWidth, h - 4);
        ButtonPanel->setGeometry(w - 150, 0, 146, qMax(85, h - 2));
        ButtonPanel->SetSpecialDrawMode(7);
        SubPanel->setGeometry(w - 150, 4, 146, 93);
    }
    for (const ButtonPlace &place : kButtons)
        if (QToolButton *b = buttons_.value(QString::fromLatin1(place.name)))
            b->setGeometry(place.left + offset, place.top, place.width, place.height);
}

void twInkWindow2::resizeEvent(QResizeEvent *event)
{
    kvoPanel2::resizeEvent(event);
    placePanels();
}

void twInkWindow2::SetButtonsOnLeftSide(bool value)
{
    if (buttonsOnLeft_ == value)
        return;
    buttonsOnLeft_ = value;
    placePanels();
}

void twInkWindow2::SetButtonsVisible(bool value)
{
    buttonsVisible_ = value;
    if (ButtonPanel)
        ButtonPanel->setVisible(value);
    placePanels();
}

void twInkWindow2::SetButtonGlyphs(bool)
{
    if (!buttons_.contains(QStringLiteral("CLEAR"))) {
        BuildPanel(false);
        if (!buttons_.contains(QStringLiteral("CLEAR")))
            return;
    }
    const int unitSystem = InkWindow2::activeUnitSystem();
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it)
        it.value()->setText(glyphCaption(
            MInkInput::ButtonGlyphName(it.key(), unitSystem, InkWindow2::InkFractionDenominator)));
    UnitAtCreate = unitSystem;
}

void twInkWindow2::buildFractionButtons()
{
    qDeleteAll(fractionButtons_);
    fractionButtons_.clear();
    if (!SubPanel)
        return;
    const int denominator = InkWindow2::InkFractionDenominator;
    for (const MFractionButton &fraction :
        MInkInput::FractionButtons(denominator, SubPanel->width(), SubPanel->height())) {
        auto *button = new QToolButton(SubPanel);
        button->setObjectName(fraction.name);
        button->setText(fraction.caption);
        button->setGeometry(fraction.bounds);
        button->setFocusPolicy(Qt::NoFocus);
        if (fraction.smallFont)
            button->setFont(QFont(QStringLiteral("Arial"), 7));
        const int index = fraction.index;
        if (index < denominator)
            connect(button, &QToolButton::clicked, this, [this, index] { input_.fractionClicked(index); });
        else
            connect(button, &QToolButton::clicked, this, [this] { clickButton(QStringLiteral("ENDSUB")); });
        button->show();
        fractionButtons_.append(button);
    }
    RoundingAtCreate = denominator;
}

void twInkWindow2::EnablePanel(bool enable)
{
    if (!Created)
        return;
    const int unitSystem = InkWindow2::activeUnitSystem();
    if (unitSystem != UnitAtCreate
        || (unitSystem == 3 && InkWindow2::InkFractionDenominator != RoundingAtCreate))
        SetButtonGlyphs(false);
    for (QToolButton *b : std::as_const(buttons_))
        b->setEnabled(enable);
    input_.collecting = enable;
    if (enable && !WordListReady)
        InitTextInkWordList(InkWindow2::TextWordListFile);
}

void twInkWindow2::DisplayEdit(int) { }

void twInkWindow2::InitTextInkWordList(const QString &fileName)
{
    input_.InitTextInkWordList(fileName);
}

void twInkWindow2::DestroyPanel()
{
    if (!Created)
        return;
    input_.collecting = false;
    qDeleteAll(fractionButtons_);
    fractionButtons_.clear();
    buttons_.clear();
    delete SubPanel;
    delete ButtonPanel;
    delete ClientPanel;
    SubPanel = nullptr;
    ButtonPanel = nullptr;
    ClientPanel = nullptr;
    Created = false;
}

void twInkWindow2::ShowPanel()
{
    if (!Created)
        BuildPanel(false);
    EnablePanel(true);
}

void twInkWindow2::HidePanel()
{
    EnablePanel(false);
}

void twInkWindow2::OnCloseQuery(bool &canClose)
{
    HidePanel();
    canClose = true;
}

bool twInkWindow2::IsInkWindowVisible() const
{
    return InkWindow2::InkInputEnabled && input_.hasCollector() && input_.collecting;
}

bool twInkWindow2::RecognizeText()
{
    return input_.RecognizeText();
}

QString twInkWindow2::Enter_0()
{
    return input_.Enter_0();
}

QString twInkWindow2::Enter_5()
{
    return input_.Enter_5();
}

void twInkWindow2::ApplyValue(const QString &text)
{
    input_.ApplyValue(text);
}

void twInkWindow2::DeleteInk()
{
    input_.DeleteInk();
}

void twInkWindow2::LRefresh()
{
    update();
    if (ClientPanel)
        ClientPanel->update();
    if (ButtonPanel) {
        ButtonPanel->setPalette(palette());
        ButtonPanel->update();
    }
}

void twInkWindow2::clickButton(const QString &name)
{
    input_.buttonClicked(name);
}

QToolButton *twInkWindow2::button(const QString &name) const
{
    return buttons_.value(name);
}

QWidget *twInkWindow2::writingArea() const
{
    return ClientPanel;
}

QWidget *twInkWindow2::buttonBlock() const
{
    return ButtonPanel;
}

QWidget *twInkWindow2::fractionPanel() const
{
    return SubPanel;
}

bool twInkWindow2::hasFinalButton() const
{
    return finalButton_ != nullptr;
}

void twInkWindow2::clickFinalButton()
{
    if (finalButton_)
        finalButton_->click();
}

void twInkWindow2::repaintInk()
{
    if (ClientPanel)
        ClientPanel->update();
}

void twInkWindow2::showFractionPanel(bool show)
{
    if (!SubPanel)
        return;
    SubPanel->setVisible(show);
    ButtonPanel->setVisible(!show && buttonsVisible_);
    if (show)
        SubPanel->raise();
}

void twInkWindow2::rebuildFractionButtons()
{
    if (InkWindow2::InkFractionDenominator != RoundingAtCreate || fractionButtons_.isEmpty())
        buildFractionButtons();
}

void twInkWindow2::textRecognized(const QString &candidates)
{
    emit OnTextRecognized(this, candidates);
}
