#pragma once

// The tool form: never shown itself, it holds the six pages of the work-step
// navigator (shown one at a time inside the main form's navigator) and the
// panels of the transformation and tool buttons. The buttons' down states
// are the chosen commands that the front end reads and the main menu mirrors.
// So far the controls are state holders; their handlers join them later.

#include <QWidget>

class MSpeedButton;
class QAbstractButton;
class vx09PreviousNextButton;

class TGUIControlFormOutSourced : public QWidget
{
    Q_OBJECT

public:
    explicit TGUIControlFormOutSourced(QWidget *parent = nullptr);
    ~TGUIControlFormOutSourced() override;

    // The one tool form while it exists.
    static TGUIControlFormOutSourced *instance();

    // The six pages in the order of the work steps.
    static constexpr int kPages = 6;
    QWidget *page(int step) const;
    // The page captions ("Projekt", "Objektivkorrektur", ...).
    static QString pageCaption(int step);

    MSpeedButton *speedButton(const QString &name) const;
    vx09PreviousNextButton *previousNextButton(const QString &name) const;
    // Whether one of the design construction buttons is down (the area,
    // opening and parallel-contour buttons, line, dimension line, text,
    // point, window reveal, measuring point and construction lines).
    bool isDesignToolDown() const;

private:
    void buildPage(int step);
    void buildOtherPanels();

    QWidget *m_pages[kPages] = {};
};
