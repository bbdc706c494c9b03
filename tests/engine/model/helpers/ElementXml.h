#pragma once

// Element XML in tests: an element saved into a fresh root element, and an
// element loaded from the root element of a text.

#include "common/xml/VxXmlArchive.h"
#include "engine/model/Base.h"

#include <gtest/gtest.h>

inline QString SavedElement(twBase &element, const QString &root)
{
    vxstXMLarchive::MXmlArchive archive;
    EXPECT_TRUE(archive.LoadDomNode(QLatin1Char('<') + root + QStringLiteral("/>")));
    element.Save(archive);
    return archive.Get_xml();
}

// Loads with LoadResult preset to true, as the loaders do; returns Load's
// answer.
inline bool LoadElement(twBase &element, const QString &xml, const QString &root)
{
    vxstXMLarchive::MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(xml));
    EXPECT_TRUE(archive.readElemOpen(root));
    element.LoadResult = true;
    return element.Load(archive);
}
