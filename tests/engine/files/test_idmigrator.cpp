// Numeric element IDs of older files resolved to GUIDs.

#include "engine/files/IDMigrator.h"

#include <gtest/gtest.h>

TEST(IDMigrator, ResolvesTheFirstRegistrationAndTheNullGuidForMinusOneAndUnknownIds)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    IDMigrator ids;
    ids.registerBasicObject(-1, a);
    ids.registerBasicObject(7, b);
    ids.registerBasicObject(7, c);
    ids.registerBasicObject(0, c);
    EXPECT_EQ(ids.count(), 4); // duplicates are kept in the list

    struct Case
    {
        int id;
        QUuid expected;
        bool registered;
    };
    const Case cases[] = {{-1, QUuid(), true}, {7, b, true}, {0, c, true}, {8, QUuid(), false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(ids.resolve(k.id), k.expected);
        QUuid guid = a;
        EXPECT_EQ(ids.resolve(k.id, guid), k.registered);
        EXPECT_EQ(guid, k.expected);
    }
    ids.clear();
    EXPECT_EQ(ids.resolve(7), QUuid());
    EXPECT_EQ(ids.count(), 0);
}
