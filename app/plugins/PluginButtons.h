#pragma once

// The plug-in buttons of the main window: which installed plug-in each of
// the six buttons gets, how a button shows its plug-in, and the click that
// runs it. The buttons themselves belong to whichever page holds them;
// AddPluginButtons makes a set in a given layout.

#include <QList>
#include <QObject>

#include <functional>

class PluginInfo;
class PluginInfoList;
class QAbstractButton;
class QBoxLayout;
class QToolButton;
class QWidget;

// For each button in turn, the list index of the plug-in it shows: the
// remaining plug-in with the smallest position other than -1 (the earlier on
// equal values), else the first remaining one. Plug-ins beyond the last
// button get none.
QList<int> PluginButtonOrder(const QList<int> &preferredPositions, int buttonCount);

class MPluginButtons : public QObject
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 6;

    explicit MPluginButtons(QObject *parent = nullptr);

    // Hides every button, then gives the non-system plug-ins their buttons.
    void initializePlugInS(const QList<QAbstractButton *> &buttons);
    // Caption, hint, tag (the dynamic property "tag") and click of a plug-in;
    // the install folder's "Glyph.bmp" becomes the picture.
    void Plugin2Button(QAbstractButton *aButton, const PluginInfo &APlugin, int favNr);
    // True when the form designer is installed; the button (may be null) is
    // then set up for it.
    bool isFMPluginInstalled(QAbstractButton *Button2Assign);
    // Runs the plug-in named by the sender's tag.
    void PluginButtonClick(QObject *Sender);

    // Told when the project open before the run cannot be opened again (the
    // main window then shows its start pages).
    std::function<void()> onReopenFailed;

private:
    void clicked();
};

// Six hidden buttons "Plugin1SB" ... "Plugin6SB", children of parent, added
// to layout in order and followed by a stretch.
QList<QToolButton *> AddPluginButtons(QWidget *parent, QBoxLayout *layout);
