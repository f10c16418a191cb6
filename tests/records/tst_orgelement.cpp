// The organisation node record: its defaults, a copy of all fifteen fields,
// and its registration for queued connections.
#include <QtTest>

#include "records/OrgElement.h"
#include "records/RecordMetaTypes.h"
#include "records/SearchUserData.h"
#include "tests/support/TestEnvironment.h"

class TestOrgElement : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const OrgElement e;
        QCOMPARE(e.authType, -1);
        QCOMPARE(e.presenceShow, 0);
        QCOMPARE(e.mobileDevice, 0);
        QVERIFY(!e.isEmployee);
        for (const QString *text : {&e.id, &e.name, &e.fullName, &e.spelling, &e.employeeCode, &e.parentId, &e.duty,
                                    &e.spare1, &e.email, &e.photoName, &e.spare2})
            QVERIFY(text->isEmpty());
    }

    void copy_keepsEveryField()
    {
        OrgElement e;
        QString *texts[] = {&e.id, &e.name, &e.fullName, &e.spelling, &e.employeeCode, &e.parentId,
                            &e.duty, &e.spare1, &e.email, &e.photoName, &e.spare2};
        int n = 0;
        for (QString *text : texts)
            *text = QStringLiteral("t%1").arg(n++);
        e.presenceShow = 4;
        e.mobileDevice = 2;
        e.isEmployee = true;
        e.authType = 3;
        OrgElement assigned;
        assigned = e;
        for (const OrgElement &c : {OrgElement(e), assigned}) {
            const QString *copied[] = {&c.id, &c.name, &c.fullName, &c.spelling, &c.employeeCode, &c.parentId,
                                       &c.duty, &c.spare1, &c.email, &c.photoName, &c.spare2};
            for (int i = 0; i < 11; ++i)
                QCOMPARE(*copied[i], QStringLiteral("t%1").arg(i));
            QCOMPARE(c.presenceShow, 4);
            QCOMPARE(c.mobileDevice, 2);
            QVERIFY(c.isEmployee);
            QCOMPARE(c.authType, 3);
        }
    }

    void registeredForQueuedSignals()
    {
        RecordMetaTypes::registerAll();
        for (const char *name : {"OrgElement", "OrgElementList", "QList<OrgElement>", "SearchUserData",
                                 "SearchResponseData"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
};

FRIENDMGR_TEST_MAIN(TestOrgElement)
#include "tst_orgelement.moc"
