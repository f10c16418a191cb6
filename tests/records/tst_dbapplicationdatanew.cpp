// The application record of the work-bench tables: defaults, copying, the
// conversion to and from the tree node, and its travel through queued
// connections.

#include <QThread>
#include <QtTest>

#include "records/ApplicationJson.h"
#include "records/CApplicationDataNew.h"
#include "records/DBApplicationDataNew.h"
#include "records/RecordMetaTypes.h"
#include "tests/records/FieldWalk.h"
#include "tests/support/TestEnvironment.h"

// Checks the application record through a single list of its fields. walkFields hands each field,
// with its name, to a FieldWalk, and the tests then fill a record or compare two records by their
// text descriptions instead of field by field. On that base they verify the defaults, copying, the
// conversion to and from CApplicationDataNew, and a trip to a worker thread and back through
// ApplicationRowCarrier. A field left out of walkFields goes unnoticed by the comparisons of
// descriptions, so a new field belongs there first, and the counts in the defaults test change
// with it.
inline void walkFields(FieldWalk &w, DBApplicationDataNew &r)
{
    w.field("strAppCode", r.strAppCode);
    w.field("strName", r.strName);
    w.field("strDescription", r.strDescription);
    w.field("strPcAppUrl", r.strPcAppUrl);
    w.field("strAppIcon", r.strAppIcon);
    w.field("bInnerBrower", r.bInnerBrower);
    w.field("nExtraValue", r.nExtraValue);
    w.field("bIsBindService", r.bIsBindService);
    w.field("bExtraFlag", r.bExtraFlag);
    w.field("strExtraText1", r.strExtraText1);
    w.field("strSortId", r.strSortId);
    w.field("nLevel", r.nLevel);
    w.field("strExtraText2", r.strExtraText2);
    w.field("strExtraText3", r.strExtraText3);
    w.field("strParentId", r.strParentId);
    w.field("nGroupType", r.nGroupType);
    w.field("nRemindVersion", r.nRemindVersion);
    w.field("nIsTip", r.nIsTip);
    w.field("nIsDelete", r.nIsDelete);
    w.field("nIsShowName", r.nIsShowName);
    w.field("nIsImutable", r.nIsImutable);
    w.field("strAppMenuName", r.strAppMenuName);
    w.field("strAppSubject", r.strAppSubject);
    w.field("strAppContactWay", r.strAppContactWay);
    w.field("bInPopular", r.bInPopular);
    w.field("strExtraText4", r.strExtraText4);
    w.field("strExtraText5", r.strExtraText5);
    w.field("nPopularIndex", r.nPopularIndex);
    w.field("nOrderIndex", r.nOrderIndex);
    w.field("strVersion", r.strVersion);
    w.field("bRemind", r.bRemind);
    w.field("bInFolder", r.bInFolder);
    w.field("strFolderName", r.strFolderName);
    w.field("nFolderIndex", r.nFolderIndex);
    w.field("bInIntellect", r.bInIntellect);
    w.field("bForceRecommend", r.bForceRecommend);
    w.field("nIntellectIndex", r.nIntellectIndex);
}

// Receives its own signal and answers with a second one, so a single object can carry a record
// into a worker thread and report it back. The test moves the object to that thread and emits
// signal_carry from outside, which makes the slot run in the worker.
class ApplicationRowCarrier : public QObject
{
    Q_OBJECT

public:
    ApplicationRowCarrier()
    {
        // No connection type is given, so Qt decides at each emit: direct when the emitting thread
        // is the one the object lives in, queued otherwise. Moving the object after this connect
        // therefore still gives a queued call. The result is kept because a constructor cannot
        // fail a test; the test checks it later.
        connected = connect(this, SIGNAL(signal_carry(DBApplicationDataNew, QList<DBApplicationDataNew>)), this,
                            SLOT(slot_carry(DBApplicationDataNew, QList<DBApplicationDataNew>)));
    }

    bool connected = false;
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(DBApplicationDataNew, QList<DBApplicationDataNew>);
    void signal_carried(DBApplicationDataNew, QList<DBApplicationDataNew>);

private slots:
    void slot_carry(DBApplicationDataNew one, QList<DBApplicationDataNew> list)
    {
        // Recorded inside the slot as proof of where it ran; a direct call would record the test's
        // own thread instead.
        carriedOn = QThread::currentThread();
        emit signal_carried(one, list);
    }
};

class TestDBApplicationDataNew : public QObject
{
    Q_OBJECT

private slots:
    void defaults_areEmptyFalseAndZeroButTheRemindVersion();
    void copy_takesEveryField();
    void fromApplication_takesTheFieldsOfTheSameMeaning();
    void toApplication_isTheWayBack();
    void travelsThroughAQueuedConnection();
};

void TestDBApplicationDataNew::defaults_areEmptyFalseAndZeroButTheRemindVersion()
{
    const QString described = FieldWalk::describe(DBApplicationDataNew());
    QVERIFY(!described.contains(QStringLiteral("true")));
    QVERIFY(described.contains(QStringLiteral("nRemindVersion=-1")));
    // The 37 fields split into 17 texts, 8 booleans and 12 numbers, of which nRemindVersion starts
    // at -1, leaving 11 zeros. The trailing space in each pattern closes the value, so a longer
    // one that merely begins with 0 is not counted. The last field, nIntellectIndex, is among the
    // 11, so the description has to end with a space too.
    QCOMPARE(described.count(QStringLiteral("=0 ")), 11);
    QCOMPARE(described.count(QStringLiteral("=\"\" ")), 17);
    QCOMPARE(described.count(QStringLiteral("=false ")), 8);
}

void TestDBApplicationDataNew::copy_takesEveryField()
{
    DBApplicationDataNew filled;
    FieldWalk::fill(filled);
    const DBApplicationDataNew copied(filled);
    DBApplicationDataNew assigned;
    assigned = filled;
    QCOMPARE(FieldWalk::describe(copied), FieldWalk::describe(filled));
    QCOMPARE(FieldWalk::describe(assigned), FieldWalk::describe(filled));
    // Guards the two comparisons above: if fill left the record at its defaults, a copy that took
    // nothing would still match.
    QVERIFY(FieldWalk::describe(filled) != FieldWalk::describe(DBApplicationDataNew()));
}

void TestDBApplicationDataNew::fromApplication_takesTheFieldsOfTheSameMeaning()
{
    CApplicationDataNew node;
    node.strCode = QStringLiteral("app1");
    node.strParentGroupId = QStringLiteral("group1");
    node.strName = QStringLiteral("Mail");
    node.strDescription = QStringLiteral("mail client");
    node.strPcUrl = QStringLiteral("https://mail.example.test");
    node.strIcon = QStringLiteral("mail.png");
    node.strMenuName = QStringLiteral("menu");
    node.strContactWay = QStringLiteral("call");
    node.strSubject = QStringLiteral("subject");
    node.bBindService = true;
    node.strSortKey = QStringLiteral("20007");
    // The numbers from here on differ from one another (3, 4, 2, 5, 6, 7), so two fields swapped
    // in the conversion would show up in the checks.
    node.nLevel = 3;
    node.nRemindVersion = 4;
    node.nGroupType = 2;
    // The node holds these flags as booleans and the row as integers: true becomes 1 and false
    // becomes 0. Setting bShowName to false covers the zero side.
    node.bTip = true;
    node.bImmutable = true;
    node.bShowName = false;
    node.strVersion = QStringLiteral("1.10");
    // The two list positions are easy to confuse: nListIndex goes to the row's nOrderIndex, while
    // nListIndex1 goes to nPopularIndex, next to bFrequentlyUsed and bInPopular.
    node.nListIndex = 5;
    node.bFrequentlyUsed = true;
    node.nListIndex1 = 6;
    node.bRemind = true;
    node.bInFolder = true;
    node.strFolderName = QStringLiteral("folder");
    node.nFolderIndex = 7;

    const DBApplicationDataNew row = DBApplicationDataNew::fromApplication(node);
    QCOMPARE(row.strAppCode, node.strCode);
    QCOMPARE(row.strParentId, node.strParentGroupId);
    QCOMPARE(row.strName, node.strName);
    QCOMPARE(row.strDescription, node.strDescription);
    QCOMPARE(row.strPcAppUrl, node.strPcUrl);
    QCOMPARE(row.strAppIcon, node.strIcon);
    QCOMPARE(row.strAppMenuName, node.strMenuName);
    QCOMPARE(row.strAppContactWay, node.strContactWay);
    QCOMPARE(row.strAppSubject, node.strSubject);
    QVERIFY(row.bIsBindService);
    QCOMPARE(row.strSortId, node.strSortKey);
    QCOMPARE(row.nLevel, 3);
    QCOMPARE(row.nRemindVersion, 4);
    QCOMPARE(row.nGroupType, 2);
    QCOMPARE(row.nIsTip, 1);
    QCOMPARE(row.nIsImutable, 1);
    QCOMPARE(row.nIsShowName, 0);
    QCOMPARE(row.strVersion, node.strVersion);
    QCOMPARE(row.nOrderIndex, 5);
    QVERIFY(row.bInPopular);
    QCOMPARE(row.nPopularIndex, 6);
    QVERIFY(row.bRemind);
    QVERIFY(row.bInFolder);
    QCOMPARE(row.strFolderName, node.strFolderName);
    QCOMPARE(row.nFolderIndex, 7);
    // No counterpart in the node: the defaults stay.
    QVERIFY(!row.bInnerBrower);
    QCOMPARE(row.nIsDelete, 0);
    QVERIFY(!row.bInIntellect);
    QVERIFY(!row.bForceRecommend);
    QCOMPARE(row.nIntellectIndex, 0);
}

void TestDBApplicationDataNew::toApplication_isTheWayBack()
{
    DBApplicationDataNew row;
    FieldWalk::fill(row);
    // The filled values are replaced by 0 or 1 because these integers pass through booleans in the
    // node. A value such as 5 could not come back from there, and the final comparison would fail.
    row.nIsTip = 1;
    row.nIsShowName = 1;
    row.nIsImutable = 0;
    const CApplicationDataNew node = row.toApplication();
    QCOMPARE(node.strIcon, row.strAppIcon);
    // The node carries the icon twice, as the plain name and as the path derived from it. Only the
    // name has a field in the row, so the path is checked here and not in the round trip.
    QCOMPARE(node.strIconPath, ApplicationJson::iconPath(row.strAppIcon));
    QVERIFY(node.bTip);
    QVERIFY(node.bShowName);
    QVERIFY(!node.bImmutable);

    DBApplicationDataNew back = DBApplicationDataNew::fromApplication(node);
    // The fields without a counterpart come back at their defaults.
    const DBApplicationDataNew defaults;
    row.bInnerBrower = defaults.bInnerBrower;
    row.nExtraValue = defaults.nExtraValue;
    row.bExtraFlag = defaults.bExtraFlag;
    row.strExtraText1 = row.strExtraText2 = row.strExtraText3 = row.strExtraText4 = row.strExtraText5 = QString();
    row.nIsDelete = defaults.nIsDelete;
    row.bInIntellect = defaults.bInIntellect;
    row.bForceRecommend = defaults.bForceRecommend;
    row.nIntellectIndex = defaults.nIntellectIndex;
    // Compares whole descriptions, so a field that gains or loses its counterpart in the node
    // breaks this line until the resets above are adjusted.
    QCOMPARE(FieldWalk::describe(back), FieldWalk::describe(row));
}

void TestDBApplicationDataNew::travelsThroughAQueuedConnection()
{
    // Queued delivery looks the argument types up by name, so they must be registered before the
    // emit below.
    RecordMetaTypes::registerAll();
    QVERIFY(QMetaType::type("DBApplicationDataNew") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<DBApplicationDataNew>") != QMetaType::UnknownType);

    QThread thread;
    ApplicationRowCarrier carrier;
    QVERIFY(carrier.connected);
    // Must happen before the emit: while the carrier still lived in the test's thread, the slot
    // would run directly and nothing would be queued.
    carrier.moveToThread(&thread);
    thread.start();
    // Attached before the emit, since a spy records only what is emitted after its creation.
    QSignalSpy carried(&carrier, SIGNAL(signal_carried(DBApplicationDataNew, QList<DBApplicationDataNew>)));
    DBApplicationDataNew row;
    FieldWalk::fill(row);
    emit carrier.signal_carry(row, {row, DBApplicationDataNew()});
    QVERIFY(carried.wait());
    thread.quit();
    thread.wait();
    // Only the address is compared, and thread is still in scope although it has finished. The
    // spy's arguments are read after the worker has stopped as well.
    QCOMPARE(carrier.carriedOn, &thread);
    QCOMPARE(FieldWalk::describe(carried.at(0).at(0).value<DBApplicationDataNew>()), FieldWalk::describe(row));
    QCOMPARE(carried.at(0).at(1).value<QList<DBApplicationDataNew>>().size(), 2);
}

FRIENDMGR_TEST_MAIN(TestDBApplicationDataNew)
#include "tst_dbapplicationdatanew.moc"
