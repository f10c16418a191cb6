// The stored message's forms: the save form (record to columns), the read
// form (row to record), the row record and its reverse, and the XML form.

#include <QDomDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "db/core/DBMsgRecord.h"
#include "records/DBMessageRow.h"
#include "records/DBMessageSave.h"
#include "tests/support/TestDatabaseFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

const char kTableColumns[] = "id, jid, unique_jid, sender, time, content, true_content, message_flag, title_color, "
                             "message_type, receivetime, readed, senderJid, ztime, msgStatus, burnFlag, messageid, "
                             "videoRotate, extension1, extension2, extension3, atlist, sequenceId, picSubDir, "
                             "bIsSecurity";

// Every slot with a text of its own ("t1" ... "t23"), the numbers 11 to 44.
DBMessageSave filledRecord(int type)
{
    DBMessageSave save;
    QString *texts[] = {&save.typeText1,  &save.typeText2,  &save.typeText3,  &save.typeText4,  &save.typeText5,
                        &save.typeText6,  &save.typeText7,  &save.typeText8,  &save.typeText9,  &save.typeText10,
                        &save.typeText11, &save.typeText12, &save.typeText13, &save.typeText14, &save.typeText15,
                        &save.typeText16, &save.typeText17, &save.typeText18, &save.typeText19, &save.typeText20,
                        &save.typeText21, &save.typeText22, &save.typeText23};
    for (int i = 0; i < 23; ++i)
        *texts[i] = QStringLiteral("t%1").arg(i + 1);
    save.typeNumber1 = 11;
    save.typeNumber2 = 22;
    save.typeNumber3 = 33;
    save.typeNumber4 = 44;
    save.id = QStringLiteral("row1");
    save.jid = QStringLiteral("bob");
    save.unique_jid = QStringLiteral("bob");
    save.sender = QStringLiteral("Bob");
    save.time = QStringLiteral("2024-05-06 07:08:09");
    save.ztime = QStringLiteral("2024-05-06 07:08:09.123");
    save.content = QStringLiteral("<p>hi</p>");
    save.true_content = QStringLiteral("hi");
    save.message_flag = QStringLiteral("flag");
    save.title_color = QStringLiteral("red");
    save.message_type = type;
    save.receivetime = QStringLiteral("2024-05-06 07:08:10");
    save.readed = 1;
    save.senderJid = QStringLiteral("bob@im");
    save.msgStatus = QStringLiteral("receive");
    save.burnFlag = QStringLiteral("T");
    save.messageid = QStringLiteral("m1");
    save.atlist = QStringLiteral("at");
    save.sequenceId = QStringLiteral("42");
    save.picSubDir = QStringLiteral("sub");
    save.bIsSecurity = true;
    return save;
}

// A file with one message table, to store a record and read it back.
class FormTable
{
public:
    FormTable()
        : m_side(m_dir.filePath(QStringLiteral("forms.db")))
    {
        m_side.exec({QStringLiteral("CREATE TABLE t ") + DBMsgRecord::messageColumns()});
    }

    bool store(const DBMessageSave &save)
    {
        m_side.exec({QStringLiteral("DELETE FROM t")});
        QSqlQuery query(m_side.db());
        QStringList marks;
        for (int i = 0; i < 25; ++i)
            marks << QStringLiteral("?");
        query.prepare(QStringLiteral("INSERT INTO t (") + DBMessageSave::saveFormColumns() + QStringLiteral(") VALUES (")
                      + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QVariant &value : save.saveFormValues())
            query.addBindValue(value);
        return query.exec();
    }

    bool storeRaw(const QString &columns, const QString &values)
    {
        return m_side.exec({QStringLiteral("DELETE FROM t"),
                            QStringLiteral("INSERT INTO t (") + columns + QStringLiteral(") VALUES (") + values
                                + QLatin1Char(')')});
    }

    QString column(const QString &name)
    {
        const QStringList found = m_side.rows(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM t"));
        return found.value(0, QStringLiteral("<none>"));
    }

    DBMessageSave readBack()
    {
        QSqlQuery query(m_side.db());
        if (!query.exec(QStringLiteral("SELECT ") + QLatin1String(kTableColumns) + QStringLiteral(" FROM t"))
            || !query.next())
            return DBMessageSave();
        return DBMessageSave::fromQuery(query);
    }

private:
    QTemporaryDir m_dir;
    SideConnection m_side;
};

QString joinedExtensions(FormTable &table)
{
    return table.column(QStringLiteral("extension1")) + QLatin1Char('|') + table.column(QStringLiteral("extension2"))
           + QLatin1Char('|') + table.column(QStringLiteral("extension3")) + QLatin1Char('|')
           + table.column(QStringLiteral("videoRotate")) + QLatin1Char('|') + table.column(QStringLiteral("atlist"));
}

} // namespace

class TestDBMessageForms : public QObject
{
    Q_OBJECT

private slots:
    void saveForm_typeSlotsGoToTheirColumns_data();
    void saveForm_typeSlotsGoToTheirColumns();
    void saveForm_defaultRecord_data();
    void saveForm_defaultRecord();
    void saveForm_commonColumns();
    void readForm_restoresWhatTheSaveFormWrote_data();
    void readForm_restoresWhatTheSaveFormWrote();
    void readForm_knownAsymmetries();
    void readForm_rowDetails_data();
    void readForm_rowDetails();
    void rowForm_data();
    void rowForm();
    void fromRow_data();
    void fromRow();
    void xmlForm_defaultRow();
    void xmlForm_elementsOutliveTheCall();
};

void TestDBMessageForms::saveForm_typeSlotsGoToTheirColumns_data()
{
    // extension1 | extension2 | extension3 | videoRotate | atlist
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "t18|22|t19|t7|at";
    QTest::newRow("1") << 1 << "t14|t15|t6|t16|at";
    QTest::newRow("14") << 14 << "t14|t15|t6|t16|at";
    QTest::newRow("17") << 17 << "t14|t15|t6|t16|at";
    QTest::newRow("63") << 63 << "t14|t15|t6|t7|at";
    QTest::newRow("2") << 2 << "t1|t2||t7|at";
    QTest::newRow("3") << 3 << "t3|t8|t6|t7|at";
    QTest::newRow("4") << 4 << "t3|t4|t6|t7|t5";
    QTest::newRow("5") << 5 << "t11|t10|t9|t7|at";
    QTest::newRow("40") << 40 << "t11|t10|t9|t7|at";
    QTest::newRow("9") << 9 << "|t8||t7|at";
    QTest::newRow("33") << 33 << "|t8||t7|at";
    QTest::newRow("13") << 13 << "t12|t13|t6|t7|at";
    QTest::newRow("21") << 21 << "t12|t13|t6|t7|at";
    QTest::newRow("20") << 20 << "t17|||t7|at";
    QTest::newRow("38") << 38 << "t18|44|t19|t7|at";
    QTest::newRow("41") << 41 << "|||t7|at";
    QTest::newRow("42") << 42 << "|||t7|at";
    QTest::newRow("43") << 43 << "11|||t7|at";
    QTest::newRow("60") << 60 << "11|||t7|at";
    QTest::newRow("68") << 68 << "11|||t7|at";
    QTest::newRow("75") << 75 << "11|||t7|at";
    QTest::newRow("44") << 44 << "t20|t21||t7|at";
    QTest::newRow("47") << 47 << "t22|||t7|at";
    QTest::newRow("49") << 49 << "t18|||t7|at";
    QTest::newRow("51") << 51 << "33|t16|at|t7|";
    QTest::newRow("54") << 54 << "|t22||t7|at";
    QTest::newRow("58") << 58 << "33|t22|t16|t7|at";
    QTest::newRow("62") << 62 << "t23|t16||t7|at";
    QTest::newRow("66") << 66 << "t14|t15|t16|t7|at";
    QTest::newRow("72") << 72 << "t6|||t16|at";
    QTest::newRow("76 and above") << 76 << "|||t7|at";
    QTest::newRow("6 (no row of its own)") << 6 << "|||t7|at";
}

void TestDBMessageForms::saveForm_typeSlotsGoToTheirColumns()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    FormTable table;
    QVERIFY(table.store(filledRecord(type)));
    QCOMPARE(joinedExtensions(table), expected);
}

void TestDBMessageForms::saveForm_defaultRecord_data()
{
    // A record nobody filled: unset slots are NULL, unused columns the empty text.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "<null>|0|<null>|<null>|<null>";
    QTest::newRow("1") << 1 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("2") << 2 << "<null>|<null>||<null>|<null>";
    QTest::newRow("3") << 3 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("4") << 4 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("13") << 13 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("21") << 21 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("63") << 63 << "<null>|<null>|1|<null>|<null>";
    QTest::newRow("51") << 51 << "0|<null>|<null>|<null>|";
    QTest::newRow("72") << 72 << "1|||<null>|<null>";
    QTest::newRow("99") << 99 << "|||<null>|<null>";
}

void TestDBMessageForms::saveForm_defaultRecord()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    FormTable table;
    DBMessageSave save;
    save.message_type = type;
    QVERIFY(table.store(save));
    QCOMPARE(joinedExtensions(table), expected);
    QCOMPARE(table.column(QStringLiteral("burnFlag")), QStringLiteral("F"));
    QCOMPARE(table.column(QStringLiteral("id")), QStringLiteral("<null>"));
    QCOMPARE(table.column(QStringLiteral("bIsSecurity")), QStringLiteral("0"));
}

void TestDBMessageForms::saveForm_commonColumns()
{
    FormTable table;
    QVERIFY(table.store(filledRecord(1)));
    const QString all = table.column(QLatin1String(kTableColumns));
    QCOMPARE(all, QStringLiteral("row1|bob|bob|Bob|2024-05-06 07:08:09|<p>hi</p>|hi|flag|red|1|2024-05-06 07:08:10|1|"
                                 "bob@im|2024-05-06 07:08:09.123|receive|T|m1|t16|t14|t15|t6|at|42|sub|1"));
    QCOMPARE(table.column(QStringLiteral("typeof(sequenceId)")), QStringLiteral("integer"));
}

void TestDBMessageForms::readForm_restoresWhatTheSaveFormWrote_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type <= 80; ++type) {
        if (type == 3 || type == 13 || type == 21 || type == 63 || type == 51)
            continue;   // the known asymmetries, below
        QTest::newRow(qPrintable(QString::number(type))) << type;
    }
}

void TestDBMessageForms::readForm_restoresWhatTheSaveFormWrote()
{
    // Saving what was read back gives the same row again.
    QFETCH(int, type);
    FormTable table;
    const DBMessageSave saved = filledRecord(type);
    QVERIFY(table.store(saved));
    const DBMessageSave read = table.readBack();
    QCOMPARE(read.saveFormValues(), saved.saveFormValues());
    QCOMPARE(read.message_type, type);
    QCOMPARE(read.bIsSecurity, true);
    QCOMPARE(read.burnFlag, QStringLiteral("T"));
    QCOMPARE(read.sequenceId, QStringLiteral("42"));
    QCOMPARE(read.picSubDir, QStringLiteral("sub"));
}

void TestDBMessageForms::readForm_knownAsymmetries()
{
    FormTable table;
    for (int type : {3, 13, 21, 63}) {
        QVERIFY(table.store(filledRecord(type)));
        const DBMessageSave read = table.readBack();
        QCOMPARE(read.typeText16, QStringLiteral("t7"));
        QVERIFY(read.typeText7.isEmpty());
    }
    QVERIFY(table.store(filledRecord(51)));
    DBMessageSave read = table.readBack();
    QCOMPARE(read.typeText22, QStringLiteral("t16"));
    QCOMPARE(read.typeNumber3, 33);
    QCOMPARE(read.atlist, QStringLiteral("at"));

    QVERIFY(table.store(filledRecord(41)));
    read = table.readBack();
    QCOMPARE(read.typeText18, QString());
}

void TestDBMessageForms::readForm_rowDetails_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty ztime from time")
        << "id, time, ztime" << "'r', '2020-01-02 03:04:05', ''" << "ztime" << "2020-01-02 03:04:05.000";
    QTest::newRow("NULL ztime from time")
        << "id, time" << "'r', '2020-01-02 03:04:05'" << "ztime" << "2020-01-02 03:04:05.000";
    QTest::newRow("time that does not parse") << "id, time, ztime" << "'r', 'yesterday', ''" << "ztime" << "";
    QTest::newRow("unique_jid cut at @") << "id, unique_jid" << "'r', 'bob@im.example.test'" << "unique_jid" << "bob";
    QTest::newRow("unique_jid without @") << "id, unique_jid" << "'r', 'bob'" << "unique_jid" << "bob";
    QTest::newRow("type 51 atlist from extension3")
        << "id, message_type, extension3, atlist" << "'r', 51, 'e3', 'col'" << "atlist" << "e3";
    QTest::newRow("type 4 atlist into its slot")
        << "id, message_type, atlist" << "'r', 4, 'col'" << "typeText5" << "col";
    QTest::newRow("bIsSecurity 1") << "id, bIsSecurity" << "'r', 1" << "bIsSecurity" << "true";
    QTest::newRow("bIsSecurity 2") << "id, bIsSecurity" << "'r', 2" << "bIsSecurity" << "false";
    QTest::newRow("number slot that is no number")
        << "id, message_type, extension2" << "'r', 0, 'x1'" << "typeNumber2" << "0";
}

void TestDBMessageForms::readForm_rowDetails()
{
    QFETCH(QString, columns);
    QFETCH(QString, values);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    FormTable table;
    QVERIFY(table.storeRaw(columns, values));
    const DBMessageSave read = table.readBack();
    QString actual;
    if (field == QLatin1String("ztime"))
        actual = read.ztime;
    else if (field == QLatin1String("unique_jid"))
        actual = read.unique_jid;
    else if (field == QLatin1String("atlist"))
        actual = read.atlist;
    else if (field == QLatin1String("typeText5"))
        actual = read.typeText5;
    else if (field == QLatin1String("bIsSecurity"))
        actual = read.bIsSecurity ? QStringLiteral("true") : QStringLiteral("false");
    else if (field == QLatin1String("typeNumber2"))
        actual = QString::number(read.typeNumber2);
    QCOMPARE(actual, expected);
}

void TestDBMessageForms::rowForm_data()
{
    // extension1 | extension2 | extension3 | videoRotate | atlist
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << "t14|t15|t6|t16|at";
    QTest::newRow("3") << 3 << "t3|t8|t6|t7|at";
    QTest::newRow("4") << 4 << "t3|t4|t6|t7|t5";
    QTest::newRow("38: no extension2") << 38 << "t18||t19|t7|at";
    QTest::newRow("43") << 43 << "11|||t7|at";
    QTest::newRow("51: none") << 51 << "|||t7|at";
    QTest::newRow("62: none") << 62 << "|||t7|at";
    QTest::newRow("63") << 63 << "t14|t15|t6|t7|at";
    QTest::newRow("72: none, videoRotate from t7") << 72 << "|||t7|at";
}

void TestDBMessageForms::rowForm()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    const DBMessageSave save = filledRecord(type);
    const DBMessageRow row = DBMessageRow::fromSave(save);
    QCOMPARE(QStringList({row.extension1, row.extension2, row.extension3, row.videoRotate, row.atlist})
                 .join(QLatin1Char('|')),
             expected);
    QCOMPARE(row.unique_jid, save.unique_jid);
    QCOMPARE(row.message_type, type);
    QCOMPARE(row.readed, 1);
    QCOMPARE(row.bIsSecurity, true);
    QCOMPARE(row.ztime, save.ztime);
    QCOMPARE(row.sequenceId, save.sequenceId);
}

void TestDBMessageForms::fromRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");   // the slots that came back
    QTest::newRow("1") << 1 << "typeText14=e1 typeText15=e2 typeText6=e3 typeText16=vr";
    QTest::newRow("3: videoRotate not read") << 3 << "typeText3=e1 typeText8=e2 typeText6=e3";
    QTest::newRow("4") << 4 << "typeText3=e1 typeText4=e2 typeText6=e3 typeText7=vr";
    QTest::newRow("38: extension2 not read") << 38 << "typeText18=e1 typeText19=e3";
    QTest::newRow("13") << 13 << "typeText12=e1 typeText13=e2 typeText6=e3 typeText16=vr";
    QTest::newRow("62: not read") << 62 << "";
}

void TestDBMessageForms::fromRow()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    DBMessageRow row;
    row.id = QStringLiteral("r");
    row.unique_jid = QStringLiteral("bob@im.example.test");
    row.message_type = type;
    row.extension1 = QStringLiteral("e1");
    row.extension2 = QStringLiteral("e2");
    row.extension3 = QStringLiteral("e3");
    row.videoRotate = QStringLiteral("vr");
    row.atlist = QStringLiteral("at");
    row.time = QStringLiteral("2021-01-01 10:00:00");
    row.bIsSecurity = true;

    const DBMessageSave save = DBMessageSave::fromRow(row);
    QStringList found;
    const QString *texts[] = {&save.typeText1,  &save.typeText2,  &save.typeText3,  &save.typeText4,
                              &save.typeText5,  &save.typeText6,  &save.typeText7,  &save.typeText8,
                              &save.typeText9,  &save.typeText10, &save.typeText11, &save.typeText12,
                              &save.typeText13, &save.typeText14, &save.typeText15, &save.typeText16,
                              &save.typeText17, &save.typeText18, &save.typeText19, &save.typeText20,
                              &save.typeText21, &save.typeText22, &save.typeText23};
    for (int i = 0; i < 23; ++i) {
        if (!texts[i]->isEmpty() && !(i == 5 && *texts[i] == QLatin1String("1")))
            found << QStringLiteral("typeText%1=%2").arg(i + 1).arg(*texts[i]);
    }
    // typeText6 keeps its "1" unless a column went there.
    QStringList expectedList = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    found.sort();
    expectedList.sort();
    QCOMPARE(found, expectedList);
    QCOMPARE(save.atlist, QStringLiteral("at"));
    QCOMPARE(save.unique_jid, row.unique_jid);
    QCOMPARE(save.ztime, QStringLiteral("2021-01-01 10:00:00.000"));
    QCOMPARE(save.bIsSecurity, false);
    QVERIFY(save.picSubDir.isEmpty());
}

void TestDBMessageForms::xmlForm_defaultRow()
{
    QDomDocument document;
    const QList<QDomElement> elements = DBMessageRow::toXmlElements(DBMessageRow(), document);
    QStringList names;
    QStringList texts;
    for (const QDomElement &element : elements) {
        names << element.tagName();
        texts << element.text();
        QCOMPARE(element.childNodes().count(), 1);
        QVERIFY(element.firstChild().isText());
        QVERIFY(element.attributes().isEmpty());
    }
    QCOMPARE(names, QStringList({"id", "jid", "unique_jid", "sender", "time", "content", "true_content",
                                 "message_flag", "title_color", "message_type", "extension1", "extension2",
                                 "extension3", "videoRotate", "messageid", "receivetime", "readed", "senderJid",
                                 "ztime", "msgStatus", "burnFlag", "atlist", "sequenceId"}));
    QStringList expected;
    for (int i = 0; i < 23; ++i)
        expected << QString();
    expected[9] = QStringLiteral("0");
    expected[16] = QStringLiteral("0");
    QCOMPARE(texts, expected);
}

void TestDBMessageForms::xmlForm_elementsOutliveTheCall()
{
    DBMessageRow row = DBMessageRow::fromSave(filledRecord(1));
    row.content = QStringLiteral("<b>a & b</b>");
    QList<QDomElement> elements = DBMessageRow::toXmlElements(row);
    QDomDocument mine;
    QDomElement root = mine.createElement(QStringLiteral("message"));
    mine.appendChild(root);
    for (const QDomElement &element : elements)
        root.appendChild(mine.importNode(element, true));
    elements.clear();
    QCOMPARE(root.childNodes().count(), 23);
    QCOMPARE(root.firstChildElement(QStringLiteral("content")).text(), QStringLiteral("<b>a & b</b>"));
    QCOMPARE(root.firstChildElement(QStringLiteral("message_type")).text(), QStringLiteral("1"));
    QCOMPARE(root.firstChildElement(QStringLiteral("sequenceId")).text(), QStringLiteral("42"));
    QVERIFY(mine.toString().contains(QStringLiteral("&lt;b>a &amp; b&lt;/b>")));
}

FRIENDMGR_TEST_MAIN(TestDBMessageForms)
#include "tst_dbmessageforms.moc"
