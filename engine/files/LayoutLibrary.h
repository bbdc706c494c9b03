#pragma once

// The layout library of the engine's forms: a Qt resource file (.rcc) whose
// pictures are named after the form and the control they belong to, in
// upper case ("TAPPMAINFORM.OPENBTN"). Loading one gives the buttons, menu
// commands and pictures of every open form their pictures from it.

#include <QString>

class QWidget;

class MLayoutLibrary
{
public:
    MLayoutLibrary() = default;
    MLayoutLibrary(const MLayoutLibrary &) = delete;
    MLayoutLibrary &operator=(const MLayoutLibrary &) = delete;
    ~MLayoutLibrary() { unload(); }

    // Frees a library loaded before and loads the file; false when it is no
    // resource file. Then every top-level window is given its pictures.
    bool load(const QString &fileName);
    void unload();
    bool isLoaded() const { return !m_file.isEmpty(); }

    // The pictures of one form's controls: command pictures of its menus are
    // emptied first; a control takes the picture "<FORM>.<CONTROL>", else
    // the one named after the part of the form name after its first "_".
    void apply(QWidget &form) const;

    // The resource path a picture of the library has.
    static QString resourcePath(const QString &name);

private:
    QString m_file;
};
