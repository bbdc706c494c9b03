#pragma once

// The photo report's answers to the picture-structure view: a plug-in's
// data access whose root title is the project's marker. The one instance is
// installed as the view's data-access object at program start and freed at
// its end.

#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"

class TProjektBildstrukturFormDataAquisitionPictor : public TProjektBildstrukturFormDataAquisitionPlugin
{
public:
    // The project's marker in place of the root's title; empty text without
    // an opened project root.
    QString convert_NodeTitle(const QString &NodeTitle) override;

    // What the tree shows (its load): the project's file list and, checked
    // out into a fresh temporary folder that becomes the project folder,
    // their thumbnails; each only while not checked out yet, so that
    // setProjectChanged makes the next call read them anew.
    void loadTreeFiles();
};
