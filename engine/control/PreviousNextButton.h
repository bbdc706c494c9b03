#pragma once

// The image button of the assistant steps ("Weiter", "Zurücksetzen"): a
// panel whose face picture lies inside margins and whose inner button
// carries the caption and receives the clicks.

#include <QMargins>
#include <QWidget>

#include <cstdint>

class QLabel;
class QToolButton;

enum class vx09PreviousNextButtontype : std::uint8_t { none, prevButton, nextButton, user, undef };

class vx09PreviousNextButton : public QWidget
{
    Q_OBJECT

public:
    explicit vx09PreviousNextButton(QWidget *parent = nullptr);

    void setType(vx09PreviousNextButtontype type) { lType = type; }
    vx09PreviousNextButtontype type() const { return lType; }
    // Stored; the next paint shows it.
    void setCaption(const QString &caption);
    QString caption() const { return lCaption; }
    // Left, right, top, bottom in this order; a negative value raises
    // std::out_of_range, keeping the margins set before it.
    void setBackgroundImageMargins(int left, int right, int top, int bottom);
    QMargins backgroundImageMargins() const { return m_margins; }

signals:
    void clicked();

private:
    void applyMargins();

    QLabel *lBackgroundImage = nullptr;
    QToolButton *lButton = nullptr;
    vx09PreviousNextButtontype lType = vx09PreviousNextButtontype::nextButton;
    QString lCaption;
    QMargins m_margins {6, 6, 6, 6};
};
