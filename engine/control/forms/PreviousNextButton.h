#pragma once

// The image button of the assistant steps ("Weiter", "Zurücksetzen"): a
// panel whose face picture lies inside margins and whose inner button
// carries the caption and receives the clicks. The faces come from a bitmap
// list in pairs (enabled, disabled): 0/1 none, 2/3 previous, 4/5 next, N/N+1
// for a user face N.

#include "engine/control/forms/BitmapList.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QToolButton;

enum class vx09PreviousNextButtontype : std::uint8_t { none, prevButton, nextButton, user, undef };

class vx09PreviousNextButton : public QWidget
{
    Q_OBJECT

public:
    explicit vx09PreviousNextButton(QWidget *parent = nullptr);

    // Who hands a button without a bitmap list its faces: the application's
    // main form registers itself here and answers with setImageList.
    using ImageListRequest = std::function<void(vx09PreviousNextButton *)>;
    static void setImageListRequest(ImageListRequest request);

    void setType(vx09PreviousNextButtontype type);
    vx09PreviousNextButtontype type() const { return lType; }
    // Stored; the next paint shows it.
    void setCaption(const QString &caption);
    QString caption() const { return lCaption; }
    void setImageList(MBitmapList *list);
    MBitmapList *imageList() const { return lImageList; }
    void setImageListUserNr(int nr);
    int imageListUserNr() const { return lImageListUserNr; }
    void SetEnabled(bool value);
    bool GetEnabled() const { return isEnabled(); }
    // Clicks the inner button.
    void Click();
    // Brings caption and face up to date (what a paint does first), then
    // schedules the paint.
    void Repaint();
    // Left, right, top, bottom in this order; a negative value raises
    // std::out_of_range, keeping the margins set before it.
    void setBackgroundImageMargins(int left, int right, int top, int bottom);
    QMargins backgroundImageMargins() const { return m_margins; }

    // What the button shows now: the face index (-1 for none), the inner
    // button's text and its text colour.
    int shownFace() const { return m_shownFace; }
    QString shownCaption() const;
    QColor shownCaptionColor() const;

signals:
    // Raised by a click of the inner button, which is the sender.
    void OnClick(QObject *sender);

protected:
    // The panel around the inner button clicks it as well.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshFace();
    void applyMargins();

    QLabel *lBackgroundImage = nullptr;
    QToolButton *lButton = nullptr;
    vx09PreviousNextButtontype lType = vx09PreviousNextButtontype::nextButton;
    QPointer<MBitmapList> lImageList;
    vx09PreviousNextButtontype lBackgroundImageset = vx09PreviousNextButtontype::undef;
    QString lCaption;
    bool lBackgroundImageEnabled = true;
    int lImageListUserNrpainted = -1;
    int lImageListUserNr = 0;
    int m_shownFace = -1;
    bool m_pressedOnPanel = false;
    QMargins m_margins {6, 6, 6, 6};
};
