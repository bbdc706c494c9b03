#pragma once

// "camera.ini": the camera factors of lens correction, one section per
// camera named "<camera model>;<35 mm focal length>" (both from the picture's
// EXIF data) with the keys "name", "f35", "k" (mantissa, 12 decimals) and
// "e" (exponent count, default 9); the factor is k divided by 10 (e - 1)
// times. Read from the data folder, else the program folder; written to the
// data folder.

#include <QString>

class MCameraIni
{
public:
    MCameraIni() = delete;

    // The section of a camera. "]" and line breaks, which would end the
    // section name early and spoil the file for every later camera, become
    // "_".
    static QString SectionName(const QString &model, const QString &f35);

    // False when the camera has no section (or no readable factor).
    static bool GetCameraFactor(const QString &model, const QString &f35, double &factor);
    static bool SetCameraFactor(const QString &model, const QString &f35, double factor);

    // The same on given files.
    static bool ReadFactor(const QString &fileName, const QString &model, const QString &f35, double &factor);
    static bool WriteFactor(const QString &readFrom, const QString &writeTo, const QString &model,
        const QString &f35, double factor);

    // The mantissa text and exponent count of a factor: 0.0123 gives
    // "1.230000000000" and 3.
    static void SplitFactor(double factor, QString &k, int &e);
};
