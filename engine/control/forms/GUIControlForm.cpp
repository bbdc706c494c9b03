// The engine main form: its panels, tool bar and value panels.

#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/ToolBarIcons.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/frontend/FrontEndStatusTexts.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Konstanten.h"
#include "engine/view/ImageEnVect.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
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

// One box of the assistant: a title over a read-only memo, placed by the
// assistant's resize.
QTextEdit *assistantBox(
    QWidget *parent, QWidget *&box, const char *name, const QString &title, const char *memoName)
{
    box = panel(parent, name, Qt::white);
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
    return memo;
}

// Every resize of the assistant goes to the front end, which places the
// boxes and refills them; without a front end the boxes are only placed.
class AssistantResize : public QObject
{
public:
    explicit AssistantResize(TGUIControlForm *form) : QObject(form), m_form(form) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        if (twFrontEndClass *front = getFrontEnd()) {
            front->AssistentPanelResize();
        } else {
            const auto g = frontendstatus::assistantGeometry(m_form->Passistent->width(),
                m_form->Passistent->height(), m_form->PBefehl->x() > 0 ? m_form->PBefehl->x() : 2);
            m_form->PBefehl->setGeometry(g.befehl);
            m_form->PTipp->setGeometry(g.tipp);
            m_form->PVideo->setGeometry(g.video);
        }
        return false;
    }

private:
    TGUIControlForm *m_form;
};

// A face of a flat panel button: a glyph on a light square.
QPixmap glyphFace(const QString &glyph, const QSize &size = QSize(22, 22))
{
    QPixmap p(size);
    p.fill(Qt::transparent);
    if (glyph.isEmpty())
        return p;
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(47, 117, 182));
    QFont f = painter.font();
    f.setPixelSize(size.height() * 2 / 3);
    painter.setFont(f);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, glyph);
    return p;
}

void fillFaces(MBitmapList *list, std::initializer_list<const char *> glyphs)
{
    for (const char *glyph : glyphs)
        list->bitmaps << glyphFace(QString::fromUtf8(glyph));
}

// A navigator step's face: a blue or a light bar of the step's height.
QPixmap navFace(const QColor &top, const QColor &bottom)
{
    QPixmap p(190, 22);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter.fillRect(p.rect(), g);
    painter.setPen(bottom.darker(120));
    painter.drawLine(0, 21, 189, 21);
    return p;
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
    StatusBarBitmapList1 = new MBitmapList(this);
    StatusBarBitmapList2 = new MBitmapList(this);
    StatusBarBitmapList3 = new MBitmapList(this);
    // Faces: picture 0 offers to show (or to move left), picture 1 to hide.
    fillFaces(BannerBitmapList, {"▾", "▴"});
    fillFaces(AssistentBitmapList, {"▾", "▴"});
    fillFaces(CommandPanelBitmapList, {"⇤", "⇥"});
    NavBarBitmapList->bitmaps << navFace(QColor(94, 150, 210), QColor(47, 117, 182))
                              << navFace(QColor(245, 248, 252), QColor(214, 225, 238));
    // One picture per icon kind: none, length, angle, text, point, area, perimeter.
    for (MBitmapList *list : {StatusBarBitmapList1, StatusBarBitmapList2, StatusBarBitmapList3})
        fillFaces(list, {"", "↔", "∠", "T", "•", "▦", "◯"});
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
    connectCommands();
    for (const char *name : {"File1", "File2", "File3", "File4", "File5"}) {
        QAction *item = menuItem(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [item] {
            if (twFrontEndClass *front = getFrontEnd())
                front->RecentFileClick(item);
        });
    }
    connect(menuItem(QStringLiteral("ManualMM")), &QAction::triggered, this, [] {
        if (twFrontEndClass *front = getFrontEnd())
            front->Hilfe();
    });
    connect(hideshowAssistentSB, &QToolButton::clicked, this, [] {
        if (twFrontEndClass *front = getFrontEnd())
            front->isAssistentVisible() ? front->hideAssistent() : front->showAssistent();
    });
    connect(hideshowBannerSB, &QToolButton::clicked, this, [] {
        if (twFrontEndClass *front = getFrontEnd())
            front->isBannerVisible() ? front->hideBanner() : front->showBanner();
    });
    connect(CommandPanelLeftRightSB, &QToolButton::clicked, this, [] {
        if (twFrontEndClass *front = getFrontEnd())
            front->isCommandPanelLeft() ? front->CommandPanelRight() : front->CommandPanelLeft();
    });
    showFace(hideshowAssistentSB, AssistentBitmapList, 1);
    showFace(hideshowBannerSB, BannerBitmapList, 1);
    showFace(CommandPanelLeftRightSB, CommandPanelBitmapList, 1);
    attachSurface(pb);
}

void TGUIControlForm::showStatusIcon(int nr, int icon)
{
    QLabel *const panels[] = {StatusPanel2, StatusPanel4, StatusPanel6};
    MBitmapList *const lists[] = {StatusBarBitmapList1, StatusBarBitmapList2, StatusBarBitmapList3};
    if (nr < 1 || nr > 3)
        return;
    panels[nr - 1]->setPixmap(lists[nr - 1]->bitmap(icon));
    panels[nr - 1]->setProperty("ImageIndex", icon);
}

int TGUIControlForm::shownStatusIcon(int nr) const
{
    const QLabel *const panels[] = {StatusPanel2, StatusPanel4, StatusPanel6};
    return nr >= 1 && nr <= 3 ? panels[nr - 1]->property("ImageIndex").toInt() : 0;
}

void TGUIControlForm::showFace(MSpeedButton *button, const MBitmapList *list, int index)
{
    if (!button || !list)
        return;
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(22, 22));
    button->setIcon(QIcon(list->bitmap(index)));
    button->setProperty("ImageIndex", index);
}

int TGUIControlForm::shownFace(const MSpeedButton *button)
{
    return button ? button->property("ImageIndex").toInt() : -1;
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
    BefehlMemo = assistantBox(Passistent, PBefehl, "PBefehl", tr("BEFEHL"), "BefehlMemo");
    TippMemo = assistantBox(Passistent, PTipp, "PTipp", tr("TIPP"), "TippMemo");
    Memo3 = assistantBox(Passistent, PVideo, "PVideo", tr("VIDEOS"), "Memo3");
    VideoImage = new QLabel(PVideo);
    VideoImage->setObjectName(QStringLiteral("VideoImage"));
    VideoImage->hide();
    Passistent->installEventFilter(new AssistantResize(this));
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
    messageRow->addWidget(StatusLabel, 1);
    for (auto [label, name] : {std::pair {&StatusPanel2, "StatusPanel2"},
             std::pair {&StatusPanel4, "StatusPanel4"}, std::pair {&StatusPanel6, "StatusPanel6"}}) {
        *label = new QLabel(messages);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setFixedSize(22, 22);
        messageRow->addWidget(*label);
    }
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
            button->setObjectName(QString::fromLatin1(e.name));
            ShowToolBarIcon(*button, QString::fromUtf8(e.face), 22);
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
    if (auto *own = findChild<MSpeedButton *>(name))
        return own;
    return MainPanel ? MainPanel->findChild<MSpeedButton *>(name) : nullptr;
}

QObject *TGUIControlForm::component(const QString &name) const
{
    // The host main form may have taken the panel and the menu over.
    if (QObject *own = findChild<QObject *>(name))
        return own;
    if (MainPanel && MainPanel->parent() != this)
        if (QObject *inPanel = MainPanel->findChild<QObject *>(name))
            return inPanel;
    return MainMenu ? MainMenu->findChild<QObject *>(name) : nullptr;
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
    if (twFrontEndClass *front = getFrontEnd())
        front->showRecentFiles();
}

void TGUIControlForm::ProjectSaveSBClick()
{
    // The action class saves and names the saved file in the caption.
    if (twActionClass *actions = getActionClass())
        actions->ProjektSpeichern();
}
