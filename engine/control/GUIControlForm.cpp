// The engine main form: its panels, tool bar and value panels.

#include "engine/control/GUIControlForm.h"

#include "engine/control/ActionClass.h"
#include "engine/control/KvoNavBarComponent.h"
#include "engine/control/PreviousNextButton.h"
#include "engine/control/SpeedButton.h"
#include "engine/files/Konstanten.h"
#include "engine/view/ImageEnVect.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPointer<TGUIControlForm> &theForm()
{
    static QPointer<TGUIControlForm> form;
    return form;
}

QWidget *panel(QWidget *parent, const char *name, const QColor &colour = QColor())
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (colour.isValid()) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
    }
    return w;
}

QVBoxLayout *column(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// One box of the assistant: a title over a read-only memo.
QTextEdit *assistantBox(
    QWidget *parent, QHBoxLayout *row, const char *name, const QString &title, const char *memoName)
{
    QWidget *box = panel(parent, name, Qt::white);
    QVBoxLayout *l = column(box);
    l->setContentsMargins(4, 2, 4, 2);
    auto *caption = new QLabel(title, box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    l->addWidget(caption);
    auto *memo = new QTextEdit(box);
    memo->setObjectName(QString::fromLatin1(memoName));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setTabChangesFocus(false);
    l->addWidget(memo, 1);
    row->addWidget(box, 1);
    return memo;
}
} // namespace

TGUIControlForm *TGUIControlForm::instance()
{
    return theForm();
}

TGUIControlForm::TGUIControlForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GUIControlForm"));
    setWindowTitle(tr("Ovista 2011"));
    resize(1104, 837);
    theForm() = this;
    BannerBitmapList = new MBitmapList(this);
    AssistentBitmapList = new MBitmapList(this);
    CommandPanelBitmapList = new MBitmapList(this);
    NavBarBitmapList = new MBitmapList(this);
    buildPreviousNextFaces();
    auto *outer = column(this);
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    outer->setMenuBar(MainMenu);
    buildPanels();
    outer->addWidget(MainPanel);
    buildToolBar();
    buildValuePanels();
    buildMenu();
    attachSurface(pb);
}

TGUIControlForm::~TGUIControlForm()
{
    for (const QPointer<TImageEnVect> &surface : std::as_const(m_surfaces))
        if (surface)
            surface->removeEventFilter(this);
    if (theForm() == this) {
        theForm() = nullptr;
        vx09PreviousNextButton::setImageListRequest({});
    }
}

void TGUIControlForm::buildPreviousNextFaces()
{
    PreviousNextBitmapList = new MBitmapList(this);
    const auto face = [](const QColor &fill, const QString &arrow) {
        QPixmap p(120, 32);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(fill.darker(130));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 119, 31), 5, 5);
        painter.setPen(fill.darker(200));
        painter.drawText(QRect(100, 0, 16, 32), Qt::AlignCenter, arrow);
        return p;
    };
    const QColor enabled(190, 215, 240);
    const QColor disabled(0x90, 0x90, 0x90);
    for (const QString &arrow : {QString(), QStringLiteral("‹"), QStringLiteral("›")}) {
        PreviousNextBitmapList->bitmaps << face(enabled, arrow) << face(disabled, arrow);
    }
    QPointer<MBitmapList> list = PreviousNextBitmapList;
    vx09PreviousNextButton::setImageListRequest([list](vx09PreviousNextButton *button) {
        if (list)
            button->setImageList(list);
    });
}

void TGUIControlForm::buildPanels()
{
    // Tab never moves the focus inside the form (see focusNextPrevChild of
    // the main panel).
    class NoTabPanel : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        bool focusNextPrevChild(bool) override { return false; }
        // Tab stops here, also when the panel lives in a host's window.
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                    event->accept();
                    return true;
                }
            }
            return QWidget::event(event);
        }
    };
    MainPanel = new NoTabPanel(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setAutoFillBackground(true);
    QPalette orange = MainPanel->palette();
    orange.setColor(QPalette::Window, QColor(255, 128, 0));
    MainPanel->setPalette(orange);
    auto *mainRow = new QHBoxLayout(MainPanel);
    mainRow->setContentsMargins(0, 0, 0, 0);
    mainRow->setSpacing(0);

    CategoryPanel = panel(MainPanel, "CategoryPanel", QColor(0xF0, 0xF0, 0xF0));
    CategoryPanel->setFixedWidth(194);
    QVBoxLayout *categoryColumn = column(CategoryPanel);
    categoryColumn->setContentsMargins(2, 2, 2, 2);
    HuellflaecheNavbar = new kvoNavbar(CategoryPanel);
    HuellflaecheNavbar->setObjectName(QStringLiteral("HuellflaecheNavbar"));
    categoryColumn->addWidget(HuellflaecheNavbar);
    mainRow->addWidget(CategoryPanel);

    QWidget *right = panel(MainPanel, "RightPanel");
    QVBoxLayout *rightColumn = column(right);
    mainRow->addWidget(right, 1);

    SubMainPanelTop = panel(right, "SubMainPanelTop");
    SubMainPanelTop->setFixedHeight(79);
    QVBoxLayout *topColumn = column(SubMainPanelTop);
    Coolbar = new QFrame(SubMainPanelTop);
    Coolbar->setObjectName(QStringLiteral("Coolbar"));
    Coolbar->setFixedHeight(34);
    Coolbar->installEventFilter(this);
    topColumn->addWidget(Coolbar);
    BannerPanel = panel(SubMainPanelTop, "BannerPanel", QColor(143, 179, 213));
    auto *banner = new QLabel(BannerPanel);
    banner->setObjectName(QStringLiteral("Banner"));
    QHBoxLayout *bannerRow = new QHBoxLayout(BannerPanel);
    bannerRow->setContentsMargins(8, 0, 8, 0);
    for (const char *name : {"Image9", "Image8", "Image7", "Image6"}) {
        auto *image = new QLabel(BannerPanel);
        image->setObjectName(QString::fromLatin1(name));
        if (QByteArray(name) == "Image9" || QByteArray(name) == "Image7")
            image->setCursor(Qt::PointingHandCursor);
        bannerRow->addWidget(image);
    }
    bannerRow->addWidget(banner, 1);
    auto *image10 = new QLabel(BannerPanel);
    image10->setObjectName(QStringLiteral("Image10"));
    bannerRow->addWidget(image10);
    topColumn->addWidget(BannerPanel, 1);
    rightColumn->addWidget(SubMainPanelTop);

    ContainerPanel = panel(right, "ContainerPanel", QColor(0xC0, 0xC0, 0xC0));
    QVBoxLayout *containerColumn = column(ContainerPanel);
    rightColumn->addWidget(ContainerPanel, 1);

    AssistentPanel = panel(ContainerPanel, "AssistentPanel");
    AssistentPanel->setFixedHeight(115);
    QVBoxLayout *assistantColumn = column(AssistentPanel);
    Passistent = panel(AssistentPanel, "Passistent");
    auto *boxes = new QHBoxLayout(Passistent);
    boxes->setContentsMargins(2, 2, 2, 2);
    boxes->setSpacing(2);
    BefehlMemo = assistantBox(Passistent, boxes, "PBefehl", tr("BEFEHL"), "BefehlMemo");
    Memo3 = assistantBox(Passistent, boxes, "PVideo", tr("VIDEOS"), "Memo3");
    VideoImage = new QLabel(Memo3->parentWidget());
    VideoImage->setObjectName(QStringLiteral("VideoImage"));
    VideoImage->hide();
    TippMemo = assistantBox(Passistent, boxes, "PTipp", tr("TIPP"), "TippMemo");
    assistantColumn->addWidget(Passistent, 1);

    PStatus = panel(AssistentPanel, "PStatus");
    PStatus->setFixedHeight(31);
    auto *statusRow = new QHBoxLayout(PStatus);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    auto *status = new QLabel(tr("STATUS"), PStatus);
    status->setObjectName(QStringLiteral("status"));
    status->setAlignment(Qt::AlignCenter);
    status->setAutoFillBackground(true);
    status->setMinimumWidth(80);
    QPalette blue = status->palette();
    blue.setColor(QPalette::Window, QColor(47, 117, 182));
    blue.setColor(QPalette::WindowText, Qt::white);
    status->setPalette(blue);
    statusRow->addWidget(status);
    QWidget *messages = panel(PStatus, "Meldungen", Qt::white);
    auto *messageRow = new QHBoxLayout(messages);
    messageRow->setContentsMargins(6, 0, 6, 0);
    StatusLabel = new QLabel(messages);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setFont(QFont(QStringLiteral("Tahoma")));
    messageRow->addWidget(StatusLabel);
    statusRow->addWidget(messages, 1);
    const auto flat = [this, statusRow](
                          MSpeedButton *&button, const char *name, const QString &hint, const QString &face) {
        button = new MSpeedButton(PStatus);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        button->setText(face);
        statusRow->addWidget(button);
    };
    flat(hideshowBannerSB, "hideshowBannerSB", tr("Banner ein-/ausblenden"), QStringLiteral("▭"));
    flat(hideshowAssistentSB, "hideshowAssistentSB", tr("Assistent ein-/ausblenden"), QStringLiteral("☰"));
    flat(CommandPanelLeftRightSB, "CommandPanelLeftRightSB",
        tr("Das Menü am Rand wechselt auf die andere Seite des Programmfensters"), QStringLiteral("⇄"));
    assistantColumn->addWidget(PStatus);
    containerColumn->addWidget(AssistentPanel);

    PicturesPageControl = new QTabBar(ContainerPanel);
    PicturesPageControl->setObjectName(QStringLiteral("PicturesPageControl"));
    PicturesPageControl->setExpanding(false);
    PicturesPageControl->setDrawBase(false);
    containerColumn->addWidget(PicturesPageControl);
    setPictureTabs({tr("TabSheet1")});
    connect(PicturesPageControl, &QTabBar::currentChanged, this, &TGUIControlForm::PicturesPageControlChange);

    pbPanel = panel(ContainerPanel, "pbPanel");
    QVBoxLayout *surfaceColumn = column(pbPanel);
    surfaceColumn->setContentsMargins(1, 1, 1, 1);
    pb = new TImageEnVect(pbPanel);
    pb->setObjectName(QStringLiteral("pb"));
    pb->Background = 0xC0C0C0;
    pb->setFocusPolicy(Qt::StrongFocus);
    surfaceColumn->addWidget(pb);
    BackbufferImage = new QLabel(pbPanel);
    BackbufferImage->setObjectName(QStringLiteral("BackbufferImage"));
    BackbufferImage->hide();
    containerColumn->addWidget(pbPanel, 1);
}

void TGUIControlForm::buildToolBar()
{
    struct Entry
    {
        int tag;
        const char *name;
        const char *hint;
        const char *face;
        int group;
        bool down;
        bool enabled;
        bool visible;
    };
    static const Entry entries[] = {
        {-1, "NewProjectSB", QT_TR_NOOP("Neues Projekt"), "N", 0, false, true, true},
        {0, "ProjektOeffnenSB", QT_TR_NOOP("Projekt öffnen"), "Ö", 0, false, true, true},
        {1, "ProjectSaveSB", QT_TR_NOOP("Projekt speichern"), "S", 0, false, false, true},
        {2, "Bevel4", nullptr, nullptr, 0, false, true, true},
        {3, "ExcelExportSB", QT_TR_NOOP("Auswertung Excel"), "X", 0, false, true, true},
        {4, "PrintPreviewSB", QT_TR_NOOP("Druckvorschau"), "D", 0, false, true, true},
        {5, "Bevel3", nullptr, nullptr, 0, false, true, true},
        {6, "UndoSB", QT_TR_NOOP("Rückgängig [Strg+Z]"), "↶", 0, false, false, true},
        {7, "RedoSB", QT_TR_NOOP("Wiederherstellen [Strg+Y]"), "↷", 0, false, false, true},
        {8, "Bevel1", nullptr, nullptr, 0, false, true, true},
        {9, "ZoomFensterSB", QT_TR_NOOP("Zoom Fenster [F6]"), "▣", 0, false, true, true},
        {10, "ZoomPlusSB", QT_TR_NOOP("Zoom Plus"), "+", 0, false, true, true},
        {11, "ZoomArbeitsbereichSB", QT_TR_NOOP("Zoom Grenzen"), "G", 0, false, true, true},
        {12, "ZoomMinusSB", QT_TR_NOOP("Zoom Minus"), "−", 0, false, true, true},
        {13, "Zoom11SB", QT_TR_NOOP("Zoom 100%"), "1:1", 0, false, true, true},
        {14, "AusrichtungSB", QT_TR_NOOP("Projektausrichtung"), "⊾", 0, false, true, true},
        {15, "Bevel5", nullptr, nullptr, 0, false, true, true},
        {16, "OrthomodusSB", QT_TR_NOOP("Orthogonalmodus"), "⟂", 38, false, true, true},
        {17, "Bevel6", nullptr, nullptr, 0, false, true, true},
        {18, "BildSaettigung100SB", QT_TR_NOOP("Bildsättigung 100%"), "100", 1, true, true, true},
        {19, "BildSaettigung66SB", QT_TR_NOOP("Bildsättigung 66%"), "66", 1, false, true, true},
        {20, "BildSaettigung33SB", QT_TR_NOOP("Bildsättigung 33%"), "33", 1, false, true, true},
        {21, "Bevel2", nullptr, nullptr, 0, false, true, true},
        {22, "RenderModeLineSB", QT_TR_NOOP("Linienmodus"), "L", 2, false, true, true},
        {23, "RenderModeTextureSB", QT_TR_NOOP("Farbmodus"), "F", 2, true, true, true},
        {24, "RenderModePresentationSB", QT_TR_NOOP("Präsentationsmodus"), "P", 2, false, true, true},
        {25, "Bevel7", nullptr, nullptr, 0, false, true, true},
        {26, "transparenteFlaechenmitRahmenSB", QT_TR_NOOP("Umrandung zeichnen"), "▢", 1336, false, true,
            true},
        {27, "Bevel8", nullptr, nullptr, 0, false, true, true},
        {28, "HelpSB", nullptr, "?", 0, false, true, true},
        {29, "HFEnergieberaterExportSB", QT_TR_NOOP("Export zum Energieberater"), "E", 0, false, true, false},
    };
    for (const Entry &e : entries) {
        QWidget *control = nullptr;
        if (!e.face) {
            auto *bevel = new QFrame(Coolbar);
            bevel->setFrameShape(QFrame::VLine);
            bevel->setFrameShadow(QFrame::Sunken);
            bevel->resize(2, 28);
            bevel->setProperty("Tag", e.tag);
            control = bevel;
        } else {
            auto *button = new MSpeedButton(Coolbar);
            button->setText(QString::fromUtf8(e.face));
            if (e.hint)
                button->setToolTip(tr(e.hint));
            button->setGroupIndex(e.group);
            button->AllowAllUp = e.group == 38 || e.group == 1336;
            button->setDown(e.down);
            button->setEnabled(e.enabled);
            button->Tag = e.tag;
            button->setProperty("Tag", e.tag);
            button->resize(std::max(30, button->sizeHint().width()), 30);
            control = button;
        }
        control->setObjectName(QString::fromLatin1(e.name));
        control->setVisible(e.visible);
    }
    layoutToolBar();
}

void TGUIControlForm::layoutToolBar()
{
    int x = 0;
    const QObjectList &controls = Coolbar->children();
    for (int tag = -99; tag <= 99; ++tag) {
        for (QObject *object : controls) {
            auto *control = qobject_cast<QWidget *>(object);
            if (!control || !control->property("Tag").isValid() || control->property("Tag").toInt() != tag)
                continue;
            if (qobject_cast<MSpeedButton *>(control)) {
                control->move(x + 1, 2);
                x += 1 + control->width();
            } else {
                control->move(x + 4, 2);
                x += 4 + control->width() + 2;
            }
        }
    }
}

MSpeedButton *TGUIControlForm::speedButton(const QString &name) const
{
    return findChild<MSpeedButton *>(name);
}

void TGUIControlForm::clickSpeedButton(const QString &name)
{
    if (MSpeedButton *button = speedButton(name))
        button->Click();
}

void TGUIControlForm::buildValuePanels()
{
    // Value holders inside the navigator: hidden state, never laid out.
    const auto make = [this](QLabel *&label, const char *name, const QString &caption) {
        label = new QLabel(caption, HuellflaecheNavbar);
        label->setObjectName(QString::fromLatin1(name));
        label->setAutoFillBackground(true);
        label->hide();
    };
    make(SpezialLinienFarbeP, "SpezialLinienFarbeP", QStringLiteral("SF"));
    make(LinienstaerkePanel, "LinienstaerkePanel", QStringLiteral("0"));
    make(Linienstilpanel, "Linienstilpanel", QStringLiteral("0"));
    make(SpeziaFlaechenFarbeP, "SpeziaFlaechenFarbeP", QStringLiteral("SF"));
    make(TransparentDisplayAlpha, "TransparentDisplayAlpha", QStringLiteral("0"));
    make(mitRahmenPanel, "mitRahmenPanel", QStringLiteral("1"));
    make(TextFontSizeP, "TextFontSizeP", QStringLiteral("24"));
    make(TextFontP, "TextFontP", QStringLiteral("Arial"));
    setPanelColour(SpezialLinienFarbeP, Qt::black);
    setPanelColour(SpeziaFlaechenFarbeP, Qt::white);
}

void TGUIControlForm::setPanelColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

MElementValuePanels TGUIControlForm::valuePanels() const
{
    MElementValuePanels v;
    v.SpezialLinienFarbe = SpezialLinienFarbeP->palette().color(QPalette::Window);
    v.Linienstaerke = LinienstaerkePanel->text();
    v.Linienstil = Linienstilpanel->text();
    v.SpeziaFlaechenFarbe = SpeziaFlaechenFarbeP->palette().color(QPalette::Window);
    v.TransparentDisplayAlpha = TransparentDisplayAlpha->text();
    v.mitRahmen = mitRahmenPanel->text();
    v.TextFontSize = TextFontSizeP->text();
    v.TextFont = TextFontP->text();
    return v;
}

void TGUIControlForm::InitMainMenu()
{
    if (QAction *home = menuItem(QStringLiteral("HomePageMM")))
        home->setText(tr("%1 Homepage").arg(vxKonstanten::GetApplicationName()));
}

void TGUIControlForm::ProjectSaveSBClick()
{
    getActionClass()->services().saveProject();
}
