#include "photodoc/print/DruckVorschauF.h"

#include "common/system/Prompt.h"
#include "photodoc/view/FrontendClass.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

using photodoc::GetFrontendClass;

TDruckVorschauF::TDruckVorschauF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DruckVorschauF"));
    setWindowTitle(tr("Druckvorschau"));
    setMinimumSize(740, 510);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *menu = new QMenuBar(this);
    QMenu *vorschau = menu->addMenu(tr("Vorschau"));
    miDrucken = vorschau->addAction(tr("Drucken"));
    vorschau->addSeparator();
    miBeenden = vorschau->addAction(tr("Beenden"));
    QMenu *seite = menu->addMenu(tr("Seite"));
    miVor = seite->addAction(tr("Vor"));
    miZurueck = seite->addAction(tr("Zurück"));
    miNr = seite->addMenu(tr("Nr."));
    outer->setMenuBar(menu);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    PanelSheet = new QFrame(this);
    PanelSheet->setObjectName(QStringLiteral("PanelSheet"));
    PanelSheet->setAutoFillBackground(true);
    QPalette grey = PanelSheet->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    PanelSheet->setPalette(grey);
    PanelSheet->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    PanelSheet->installEventFilter(this);
    ImageSheet = new QLabel(PanelSheet);
    ImageSheet->setObjectName(QStringLiteral("ImageSheet"));
    body->addWidget(PanelSheet, 1);

    auto *side = new QGridLayout;
    side->addWidget(new QLabel(tr("Seite"), this), 0, 0);
    SEPage = new QSpinBox(this);
    SEPage->setObjectName(QStringLiteral("SEPage"));
    SEPage->setRange(1, 1);
    SEPage->setKeyboardTracking(false);
    side->addWidget(SEPage, 0, 1);
    SBDrucken = new QPushButton(tr("Drucken"), this);
    SBDrucken->setObjectName(QStringLiteral("SBDrucken"));
    SBDrucken->setDefault(true);
    SBBeenden = new QPushButton(tr("Beenden"), this);
    SBBeenden->setObjectName(QStringLiteral("SBBeenden"));
    side->addWidget(SBDrucken, 1, 0, 1, 2);
    side->addWidget(SBBeenden, 2, 0, 1, 2);
    side->setRowStretch(3, 1);
    body->addLayout(side);
    outer->addLayout(body, 1);

    StatusBar = new QStatusBar(this);
    auto *first = new QLabel(StatusBar);
    first->setMinimumWidth(350);
    StatusPrinter = new QLabel(StatusBar);
    StatusPrinter->setMinimumWidth(50);
    StatusBar->addWidget(first);
    StatusBar->addWidget(StatusPrinter, 1);
    outer->addWidget(StatusBar);
    resize(900, 640);

    connect(SBDrucken, &QPushButton::clicked, this, [this] { PrintClick(); });
    // The menu's "Drucken" prints like the button.
    connect(miDrucken, &QAction::triggered, this, [this] { PrintClick(); });
    connect(SBBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(miBeenden, &QAction::triggered, this, &QDialog::reject);
    connect(miVor, &QAction::triggered, this, [this] { setCurrentPage(currentPage() + 1); });
    connect(miZurueck, &QAction::triggered, this, [this] { setCurrentPage(currentPage() - 1); });
    connect(SEPage, &QSpinBox::valueChanged, this, [this] {
        showPage();
        updateNavigation();
    });
}

TDruckVorschauF::~TDruckVorschauF() = default;

TPrinterMetrics TDruckVorschauF::metrics() const
{
    if (metricsOverride)
        return *metricsOverride;
    return m_printer ? TPrinterMetrics::of(*m_printer) : TPrinterMetrics::sheet(2480, 3508, 300);
}

bool TDruckVorschauF::Execute(const QList<QList<QUuid>> &Layers, const QList<QList<int>> &Objects,
    const QList<int> &pageNumbers, photodoc::TDocumentElement *Doc, int StartPage, int DPI)
{
    if (Layers.isEmpty() || Layers.size() != Objects.size())
        return false;
    showPrinterText();
    const TPrinterMetrics m = metrics();
    if (!m_pages.start(Layers, Objects, pageNumbers, Doc, StartPage, DPI, m, GetFrontendClass()->Paintbox()))
        return false;
    {
        const QSignalBlocker block(SEPage);
        SEPage->setRange(StartPage, std::max(StartPage, StartPage + int(Layers.size()) - 2));
        SEPage->setValue(StartPage);
    }
    rebuildNumberMenu();
    if (m.pageWidth > 0)
        m_printerScaler = double(m.pageHeight) / m.pageWidth;
    layoutSheet();
    showPage();
    updateNavigation();
    const int result = prompt().execDialog(*this);
    m_shown = nullptr;
    m_pages.finish();
    return result != QDialog::Rejected;
}

int TDruckVorschauF::currentPage() const
{
    return SEPage->value();
}

void TDruckVorschauF::setCurrentPage(int number)
{
    // The spin box keeps the number within the printed pages.
    SEPage->setValue(number);
    updateNavigation();
}

void TDruckVorschauF::showPage()
{
    const int k = currentPage() - m_pages.firstPage() + 1;
    if (m_pages.active() && m_pages.count() > 0)
        m_shown = m_pages.page(k);
    drawSheet();
}

void TDruckVorschauF::layoutSheet()
{
    const int pw = PanelSheet->width() - 8;
    const int ph = PanelSheet->height() - 8;
    if (pw <= 0 || ph <= 0)
        return;
    const int high = int(std::lround(m_printerScaler * pw));
    QRect area;
    if (high < ph)
        area = QRect(4, 4 + (ph - high) / 2, pw, high);
    else {
        const int wide = int(std::lround(ph / m_printerScaler));
        area = QRect(4 + (pw - wide) / 2, 4, wide, ph);
    }
    ImageSheet->setGeometry(area);
    m_sheet = QImage(area.size(), QImage::Format_RGB32);
    drawSheet();
}

void TDruckVorschauF::drawSheet()
{
    if (m_sheet.isNull())
        return;
    m_sheet.fill(QColor(192, 192, 192));
    m_printable = metrics().printableArea(m_sheet.width(), m_sheet.height());
    m_pageRect = QRect();
    if (m_shown && !m_printable.isEmpty()) {
        QPainter painter(&m_sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_pageRect = MPrintPages::previewRect(m_shown->size(), m_printable, m_sheet.size());
        painter.drawImage(m_pageRect, *m_shown);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_printable.adjusted(0, 0, -1, -1));
    }
    ImageSheet->setPixmap(QPixmap::fromImage(m_sheet));
}

void TDruckVorschauF::rebuildNumberMenu()
{
    miNr->clear();
    for (int n = m_pages.firstPage(); n <= m_pages.lastPageNumber(); ++n) {
        QAction *item = miNr->addAction(QString::number(n));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, n] { setCurrentPage(n); });
    }
}

void TDruckVorschauF::updateNavigation()
{
    const int page = currentPage();
    miVor->setEnabled(page < m_pages.lastPageNumber());
    miZurueck->setEnabled(page > m_pages.firstPage());
    for (QAction *item : miNr->actions()) {
        QString caption = item->text();
        if (caption.startsWith(QLatin1Char('&')))
            caption.remove(0, 1);
        item->setChecked(caption.toInt() == page);
    }
}

void TDruckVorschauF::showPrinterText()
{
    StatusPrinter->setText(tr("Drucker") + QStringLiteral(" : ") + metrics().name);
}

void TDruckVorschauF::PrintClick()
{
    if (!m_printer || !m_pages.active())
        return;
    TPrinterMetrics m = metrics();
    if (m.pageWidth > 0)
        m_printerScaler = double(m.pageHeight) / m.pageWidth;
    layoutSheet();
    showPage();
    showPrinterText();
    m_pages.setMetrics(m);
    QPainter painter;
    if (!painter.begin(m_printer))
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 1; k <= m_pages.count(); ++k) {
        {
            const QSignalBlocker block(SEPage);
            SEPage->setValue(m_pages.firstPage() + k - 1);
        }
        showPage();
        if (k > 1)
            m_printer->newPage();
        if (m_shown)
            painter.drawImage(MPrintPages::printRect(m_shown->size(), m), *m_shown);
        m_shown = nullptr;
        m_pages.release(k);
    }
    painter.end();
    showPage();
    updateNavigation();
}

bool TDruckVorschauF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelSheet && event->type() == QEvent::Resize)
        layoutSheet();
    return QDialog::eventFilter(watched, event);
}
