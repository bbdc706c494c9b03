#pragma once

// The wizard that provides the selected project for support: it copies the
// project's database file into the public Dropbox folder, guides the user
// through copying its public link and prepares the support mail in the
// user's mail program.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

class TSupportF : public QDialog
{
    Q_OBJECT
public:
    explicit TSupportF(QWidget *parent = nullptr);

    // Starts at step 2 with a fresh copy; true when closed with "Schließen".
    bool Execute();
    void showStep(int step);
    int actStep() const { return m_actStep; }
    // The support address from the installation's settings file (group
    // "Support", key "EMail"); empty when none is set.
    static QString SupportAddress();

    QWidget *Schritt2Panel = nullptr;
    QWidget *Schritt3Panel = nullptr;
    QTextEdit *Schritt2Memo = nullptr;
    QTextEdit *Schritt3Memo = nullptr;
    QToolButton *DropBoxOeffnenSB = nullptr;
    QToolButton *EmailAbschickenSB = nullptr;
    QWidget *AbbrechenWeiterP = nullptr;
    QWidget *SchliessenP = nullptr;
    QPushButton *WeiterButton1 = nullptr;
    QPushButton *AbbrechenBtn1 = nullptr;
    QPushButton *SchliessenSB = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QLineEdit *Edit1 = nullptr;

private:
    void composeMail();
    QString copyName() const;

    int m_actStep = 2;
};
