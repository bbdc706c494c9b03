#pragma once

// The media file of a media cell: caption, file name and whether the file is
// a temporary one. Kept with the cells until the media records take it over.

#include <QString>

enum class MMultimediaType { MT_Audio = 0, MT_Video = 1, MT_Image = 2, MT_Sketch = 3 };

struct MMultimediaFile
{
    QString Caption;
    QString Filename;
    bool isTemp = false;

    bool isEmpty() const { return Caption.isEmpty() && Filename.isEmpty(); }
    friend bool operator==(const MMultimediaFile &, const MMultimediaFile &) = default;
};
