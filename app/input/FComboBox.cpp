#include "app/input/FComboBox.h"

#include "app/input/InkWindow2.h"
#include "app/input/TabletEdit2.h"
#include "common/system/Prompt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

bool TFComboBox::LastMultiselectState = true;

namespace {

constexpr int kItemWidth = 150;
constexpr int kItemHeight = 76;
constexpr int kItemMargin = 4;

QPushButton *columnButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(96, 76);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString switchCaption(bool on)
{
    return QCoreApplication::translate("TFComboBox", "Multiselect") + QStringLiteral("\n")
        + (on ? QCoreApplication::translate("TFComboBox", "ausschalten")
              : QCoreApplication::translate("TFComboBox", "anschalten"));
}

} // namespace

TFComboBox::TFComboBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FComboBox"));
    setWindowTitle(tr("Auswahlliste"));
    resize(760, 520);

    ValueLabel = new QLabel(tr("Auswahl"), this);
    EValue = new twTabletEdit2(this);
    EValue->setObjectName(QStringLiteral("EValue"));
    EValue->setMinimumHeight(40);
    ItemFlow = new QWidget(this);
    ItemFlow->setObjectName(QStringLiteral("ItemFlow"));
    InkWindow = new twInkWindow2(this);
    InkWindow->setObjectName(QStringLiteral("InkWindow"));
    InkWindow->setFixedHeight(87);
    EValue->SetInkWindow(InkWindow);

    CancelButton = columnButton(this, QStringLiteral("CancelButton"), tr("Abbruch"));
    SwitchButton = new QToolButton(this);
    SwitchButton->setObjectName(QStringLiteral("SwitchButton"));
    SwitchButton->setCheckable(true);
    SwitchButton->setChecked(true);
    SwitchButton->setText(switchCaption(true));
    SwitchButton->setMinimumSize(96, 76);
    SwitchButton->setFocusPolicy(Qt::NoFocus);
    AllButton = columnButton(this, QStringLiteral("AllButton"), tr("Alle"));
    OneButton = columnButton(this, QStringLiteral("OneButton"), tr("Eins"));
    ApplyButton = columnButton(
        this, QStringLiteral("ApplyButton"), tr("Über") + QStringLiteral("-\n") + tr("nehmen"));
    SwitchButton->hide();
    AllButton->hide();
    OneButton->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(ValueLabel);
    left->addWidget(EValue);
    left->addWidget(ItemFlow, 1);
    left->addWidget(InkWindow);
    auto *column = new QVBoxLayout;
    column->addWidget(CancelButton);
    column->addWidget(SwitchButton);
    column->addWidget(AllButton);
    column->addWidget(OneButton);
    column->addStretch(1);
    column->addWidget(ApplyButton);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(column);

    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AllButton, &QPushButton::clicked, this, &TFComboBox::clickAll);
    connect(OneButton, &QPushButton::clicked, this, &TFComboBox::clickOne);
    connect(SwitchButton, &QToolButton::clicked, this, &TFComboBox::clickSwitch);
}

void TFComboBox::Init(const QStringList &strings, const QList<bool> &selected)
{
    qDeleteAll(ItemButtons);
    ItemButtons.clear();
    selection.init(strings, selected);
    for (int i = 0; i < strings.size(); ++i) {
        auto *button = new QToolButton(ItemFlow);
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        button->setText(strings.at(i));
        button->setToolTip(strings.at(i));
        button->setFont(CancelButton->font());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(kItemWidth, kItemHeight);
        // The selection decides what is down; the buttons only show it.
        connect(button, &QToolButton::clicked, this, [this, i] { clickItem(i); });
        button->show();
        ItemButtons.append(button);
    }
    syncButtons();
    flowItems();
}

void TFComboBox::syncButtons()
{
    const bool checkable = selection.MultiSelect || selection.NoInput;
    for (int i = 0; i < ItemButtons.size(); ++i) {
        ItemButtons[i]->setCheckable(checkable);
        ItemButtons[i]->setChecked(checkable && selection.isDown(i));
    }
}

void TFComboBox::flowItems()
{
    const int width = qMax(ItemFlow->width(), kItemWidth + 2 * kItemMargin);
    int x = kItemMargin, y = kItemMargin;
    for (QToolButton *button : std::as_const(ItemButtons)) {
        if (x + kItemWidth > width && x > kItemMargin) {
            x = kItemMargin;
            y += kItemHeight + kItemMargin;
        }
        button->move(x, y);
        x += kItemWidth + kItemMargin;
    }
}

void TFComboBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    flowItems();
}

void TFComboBox::clickItem(int index)
{
    EValue->setText(selection.click(index));
    syncButtons();
}

void TFComboBox::clickAll()
{
    EValue->setText(selection.toggleAll());
    syncButtons();
}

void TFComboBox::clickOne()
{
    EValue->setText(selection.selectOne());
    syncButtons();
}

void TFComboBox::clickSwitch()
{
    const bool on = SwitchButton->isChecked();
    selection.multiselectDisabled = !on;
    AllButton->setEnabled(on);
    OneButton->setEnabled(on);
    if (!on && !ItemButtons.isEmpty())
        clickItem(0);
    LastMultiselectState = on;
    SwitchButton->setText(switchCaption(on));
    syncButtons();
}

void TFComboBox::applyLastSwitchState()
{
    if (!LastMultiselectState && SwitchButton->isChecked()) {
        SwitchButton->setChecked(false);
        clickSwitch();
    }
}

bool TFComboBox::Execute(QString &value, bool selectOnly, bool withInk, const QStringList &strings,
    const TFormCreated &formCreated, QWidget *parent)
{
    TFComboBox dialog(parent);
    if (formCreated)
        formCreated(&dialog);
    dialog.selection.NoInput = selectOnly;
    dialog.selection.MultiSelect = false;
    dialog.EValue->setText(value);
    dialog.InkWindow->setVisible(withInk && !selectOnly);
    dialog.EValue->setVisible(!selectOnly);
    dialog.ValueLabel->setVisible(!selectOnly);
    QList<bool> selected;
    if (selectOnly && !value.isEmpty())
        for (const QString &item : strings)
            selected.append(item == value);
    dialog.Init(strings, selected);
    if (withInk && !selectOnly)
        dialog.InkWindow->ShowPanel();
    dialog.applyLastSwitchState();
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return false;
    value = dialog.EValue->text();
    return true;
}

bool TFComboBox::ExecuteMultiselect(QList<bool> *selected, const QStringList &strings, QString &value,
    const TFormCreated &formCreated, QWidget *parent)
{
    value.clear();
    TFComboBox dialog(parent);
    if (formCreated)
        formCreated(&dialog);
    dialog.selection.NoInput = true;
    dialog.selection.MultiSelect = true;
    dialog.EValue->setReadOnly(true);
    QPalette silver = dialog.EValue->palette();
    silver.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    dialog.EValue->setPalette(silver);
    dialog.InkWindow->TabletPanelEnabled = false;
    dialog.InkWindow->hide();
    QPalette grey = dialog.palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
    dialog.setPalette(grey);
    dialog.AllButton->show();
    dialog.OneButton->show();
    dialog.SwitchButton->show();
    dialog.Init(strings, selected ? *selected : QList<bool>());
    dialog.EValue->setText(dialog.selection.multiText());
    dialog.applyLastSwitchState();
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return false;
    value = dialog.EValue->text();
    if (selected)
        *selected = dialog.selection.down();
    return true;
}
