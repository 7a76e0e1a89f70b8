/*
 * Declares the preferences window, a widget whose public control pointers are all set by its
 * constructor. It also declares two signals, one for a show the program asks for and one for each
 * close. The pointers do not own their controls; each control has a parent widget in the window.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

#include "prefs/colour_swatch.h"

namespace brisk {

// Preferences window. Its controls are the store of the user's settings.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Every pointer below is valid as soon as construction returns.
    explicit TForm2(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // General
    QCheckBox* AOnTop;
    QCheckBox* ClearPL;
    QCheckBox* RemPL;
    QCheckBox* MinSysTray;
    QCheckBox* RepMed;
    QLineEdit* SaveFolder;
    QPushButton* Button1;
    // Audio / Video
    QComboBox* Channels;
    QComboBox* AspectRatio;
    QCheckBox* RemVolume;
    QCheckBox* RemVidColour;
    QCheckBox* RemGEqualizer;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QCheckBox* PlayVideoSW;
    QCheckBox* ResizeWindow;
    // Subtitles
    QCheckBox* BoldFont;
    QSpinBox* BorderThick;
    QSpinBox* FontSize;
    ColourSwatch* FontColor;
    ColourSwatch* BorderColor;
    QComboBox* FontFace;
    // OnScreen Display
    QCheckBox* OSDEnabled;
    QComboBox* OSDFonts;
    QSpinBox* OSDFontSize;
    ColourSwatch* OSDFGColour;
    ColourSwatch* OSDBGColour;
    // File Associations
    QListWidget* FileAss;
    QPushButton* Button2;
    QPushButton* Button3;
    // Languages
    QListWidget* Languages;
    QListWidget* EngPhrase;
    QLineEdit* Line;
    QLineEdit* Translation;
    QPushButton* Button11;
    QPushButton* Button12;
    QListWidget* FinalTrans;
    // Skin Manager
    QListWidget* Skins;
    QPushButton* Button7;
    QPushButton* Button6;
    QLineEdit* SkinFolder;
    QPushButton* Button4;
    QPushButton* Button5;

signals:
    // Emitted only for shows the program asks for, not for those that come from the window system.
    void shown();
    // Emitted after each close that reaches closeEvent.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The caption font never goes below this many points, even when the tabs still do not fit.
    static constexpr qreal kSmallestTabPoints = 6;

    QWidget* addPage(const char* name, const char* caption);
    void fitTabCaptions();
};

}  // namespace brisk
