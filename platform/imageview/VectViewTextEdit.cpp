// In-place editing of a text object's text on the vector view.

#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <cmath>

namespace imageview {

void TImageEnVectBasicClass::SetObjTextEditMode(int handle)
{
    VectObject *obj = handle == -1 ? nullptr : GetObj(handle);
    if (!obj || obj->Kind != TIEVObjectKind::iekTEXT)
        return;
    EndTextEdit(true);
    m_textEditHandle = handle == -2 ? handleOf(obj) : handle;
    m_textEditor = new QPlainTextEdit(this);
    m_textEditor->setObjectName(QStringLiteral("InPlaceTextEditor"));
    m_textEditor->setPlainText(obj->ObjStyle.Text);
    QFont font(obj->ObjStyle.FontName);
    font.setPixelSize(std::max(1, int(std::lround(obj->ObjStyle.FontHeight * m_zoom / 100.0))));
    m_textEditor->setFont(font);
    const QRect box = QRectF(QPointF(XBmp2ScrD(obj->Koords.x1), YBmp2ScrD(obj->Koords.y1)),
        QPointF(XBmp2ScrD(obj->Koords.x2), YBmp2ScrD(obj->Koords.y2)))
                          .normalized()
                          .toAlignedRect();
    m_textEditor->setGeometry(box.adjusted(-2, -2, 2, 2));
    m_textEditor->installEventFilter(this);
    m_textEditor->show();
    m_textEditor->setFocus();
    if (fOnActivateTextEdit)
        fOnActivateTextEdit(m_textEditHandle);
}

void TImageEnVectBasicClass::EndTextEdit(bool keepText)
{
    if (m_textEditHandle == -1)
        return;
    const int handle = m_textEditHandle;
    QPlainTextEdit *editor = m_textEditor;
    m_textEditHandle = -1;
    m_textEditor = nullptr;
    editor->removeEventFilter(this);
    if (keepText)
        SetObjText(handle, editor->toPlainText());
    editor->hide();
    editor->deleteLater();
    if (OnDeactivateTextEdit)
        OnDeactivateTextEdit(handle);
}

void TImageEnVectBasicClass::mousePressEvent(QMouseEvent *event)
{
    if (IsEditMode() && getResetTextEditingAllowed())
        EndTextEdit(true);
    QWidget::mousePressEvent(event);
    if (OnMouseDown)
        OnMouseDown(event);
}

bool TImageEnVectBasicClass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textEditor) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            EndTextEdit(false);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            EndTextEdit(true);
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace imageview
