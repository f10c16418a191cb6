// The merged message content: written forms, sub-messages read in order,
// the picture file ids collected from types 3 and 4, the title taken only
// from a string, round trips, and texts that are not JSON or hold members
// of the wrong type.
#include "msgcodec/MessageMergedData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// ctrNn is derived from ctr with a fixed suffix, so "u1" gives "u1的昵称". preview and extraText stay
// unset; a test that needs them sets them on the returned record.
MessageMergedItemData subMessage(const QString &ctr, int subtp, qint64 ct, const QString &bd)
{
    MessageMergedItemData item;
    item.ctr = ctr;
    item.ctrNn = ctr + QStringLiteral("的昵称");
    item.subtp = subtp;
    item.ct = ct;
    item.bd = bd;
    return item;
}

// Compares the five members that toJson() writes and leaves out preview and extraText. The preview
// test depends on this, because there the copies carry a preview and their originals don't.
bool sameSubMessage(const MessageMergedItemData &a, const MessageMergedItemData &b)
{
    return a.ctr == b.ctr && a.ctrNn == b.ctrNn && a.subtp == b.subtp && a.ct == b.ct && a.bd == b.bd;
}

// A merged text of the given sub-messages, written the way a peer writes it.
QString mergedText(const QString &subMsgs)
{
    // The argument goes between the brackets as it stands, so pass comma-separated objects without
    // outer brackets, with the quotes inside a "bd" text already escaped. The title is fixed to
    // 聊天记录.
    return QStringLiteral("{\"tt\":\"聊天记录\",\"subMsgs\":[") + subMsgs + QStringLiteral("]}");
}

} // namespace

// Each slot builds its own records, so the slots don't depend on their order. Qt Test runs
// fileIds_collected once for each row added by the slot of the same name ending in _data.
class TestMessageMergedData : public QObject
{
    Q_OBJECT

private slots:
    void emptyWritten_andReadBack();
    void filledWritten();
    void roundTrip();
    void subMessagesRead();
    void title_onlyFromAString();
    void fileIds_collected_data();
    void fileIds_collected();
    void fileIds_keptWhenNoneCollected_replacedOtherwise();
    void secondRead_appends();
    void previews_ofTheFirstFourSubMessages();
    void emptyOrNotJson_changesNothing();
    void wrongTypes_andOtherRoots();
};

void TestMessageMergedData::emptyWritten_andReadBack()
{
    MessageMergedData merged;
    merged.tt = QStringLiteral("标题");
    merged.fids = QStringList{QStringLiteral("f0")};
    // An empty list is written as null rather than [], the members come in alphabetical order, and
    // fids is left out although it was filled.
    QCOMPARE(merged.toJson(), QStringLiteral("{\"subMsgs\":null,\"tt\":\"标题\"}"));
    // An untouched title is written as an empty string, unlike the untouched list, which becomes
    // null.
    QCOMPARE(MessageMergedData().toJson(), QStringLiteral("{\"subMsgs\":null,\"tt\":\"\"}"));

    MessageMergedData back;
    // The written text says nothing about fids, so a value set beforehand shows whether reading
    // clears it. It has to survive, and the null "subMsgs" must give an empty list rather than an
    // error.
    back.fids = QStringList{QStringLiteral("kept")};
    back.fromJson(merged.toJson());
    QCOMPARE(back.tt, QStringLiteral("标题"));
    QVERIFY(back.subMsgs.isEmpty());
    QCOMPARE(back.fids, QStringList{QStringLiteral("kept")});
}

void TestMessageMergedData::filledWritten()
{
    MessageMergedData merged;
    merged.tt = QStringLiteral("t");
    // The body is itself JSON held as a string, so its quotes are escaped once more in the written
    // form. The time 1577836800000 doesn't fit 32 bits and must come out as plain digits.
    MessageMergedItemData item = subMessage(QStringLiteral("u1"), 3, Q_INT64_C(1577836800000),
                                            QStringLiteral("{\"fid\":\"f1\",\"tp\":2}"));
    // preview and extraText are filled so that the exact comparison below fails if the writer ever
    // starts to emit them.
    item.preview = QStringLiteral("[图片]");
    item.extraText = QStringLiteral("x");
    merged.subMsgs.append(item);
    merged.subMsgs.append(subMessage(QStringLiteral("u2"), 1, 5, QStringLiteral("你好\n")));
    merged.fids = QStringList{QStringLiteral("f1")};
    // Compares the whole text: members are alphabetical in the sub-messages as well, the
    // sub-messages keep list order, and the line break in the second body is written as \n.
    QCOMPARE(merged.toJson(),
             QStringLiteral("{\"subMsgs\":[{\"bd\":\"{\\\"fid\\\":\\\"f1\\\",\\\"tp\\\":2}\",\"ct\":1577836800000,"
                            "\"ctr\":\"u1\",\"ctrNn\":\"u1的昵称\",\"subtp\":3},"
                            "{\"bd\":\"你好\\n\",\"ct\":5,\"ctr\":\"u2\",\"ctrNn\":\"u2的昵称\",\"subtp\":1}],\"tt\":\"t\"}"));
}

void TestMessageMergedData::roundTrip()
{
    MessageMergedData merged;
    merged.tt = QStringLiteral("群聊 \"记录\"");
    merged.subMsgs.append(subMessage(QStringLiteral("a"), 1, 1, QStringLiteral("hi")));
    // The time 9000000000 is above the 32-bit range, and "f2" stands inside the "img" list of a
    // type 4 body, where the reader has to find it.
    merged.subMsgs.append(subMessage(QStringLiteral("b"), 4, Q_INT64_C(9000000000),
                                     QStringLiteral("{\"t\":\"x {@img}\",\"img\":[{\"fid\":\"f2\"}]}")));
    // A null body and a negative time are the edge cases here. QString's == treats null and empty
    // as equal, so the comparison doesn't depend on which of the two comes back.
    merged.subMsgs.append(subMessage(QStringLiteral("c"), 2, -1, QString()));

    MessageMergedData back;
    back.fromJson(merged.toJson());
    QCOMPARE(back.tt, merged.tt);
    QCOMPARE(back.subMsgs.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(sameSubMessage(back.subMsgs.at(i), merged.subMsgs.at(i)), qPrintable(QString::number(i)));
    // fids is never written, so "f2" can only have been collected again from the body of
    // sub-message "b" while reading.
    QCOMPARE(back.fids, QStringList{QStringLiteral("f2")});
}

void TestMessageMergedData::subMessagesRead()
{
    MessageMergedData merged;
    // The first sub-message is well formed, the second has numbers where texts belong and reals
    // where whole numbers belong, and the third is an empty object.
    merged.fromJson(mergedText(QStringLiteral("{\"ctr\":\"u1\",\"ctrNn\":\"甲\",\"subtp\":1,\"ct\":1577836800000,"
                                              "\"bd\":\"第一条\"},{\"ctr\":7,\"subtp\":2.9,\"ct\":3.5,\"bd\":12},{}")));
    QCOMPARE(merged.tt, QStringLiteral("聊天记录"));
    QCOMPARE(merged.subMsgs.size(), 3);
    QVERIFY(sameSubMessage(merged.subMsgs.at(0),
                           [] {
                               // Built on the spot because the read ctrNn is "甲", not the suffixed
                               // form that subMessage() makes up.
                               MessageMergedItemData item = subMessage(QStringLiteral("u1"), 1,
                                                                       Q_INT64_C(1577836800000),
                                                                       QStringLiteral("第一条"));
                               item.ctrNn = QStringLiteral("甲");
                               return item;
                           }()));
    // Numbers are accepted for text members, so 7 becomes "7" and 12 becomes "12". Reals lose
    // their fraction instead of being refused: 2.9 gives 2 and 3.5 gives 3.
    const MessageMergedItemData &second = merged.subMsgs.at(1);
    QCOMPARE(second.ctr, QStringLiteral("7"));
    QCOMPARE(second.subtp, 2);
    QCOMPARE(second.ct, 3);
    QCOMPARE(second.bd, QStringLiteral("12"));
    // An empty object still yields an entry with default values, so positions in subMsgs match
    // those in the JSON array.
    QVERIFY(sameSubMessage(merged.subMsgs.at(2), MessageMergedItemData()));
    QVERIFY(merged.fids.isEmpty());
}

// The title is stricter than the texts of a sub-message: a number isn't converted, and both 5 and
// null leave the earlier title in place. An empty string is a real value and overwrites it.
void TestMessageMergedData::title_onlyFromAString()
{
    MessageMergedData merged;
    merged.tt = QStringLiteral("kept");
    merged.fromJson(QStringLiteral("{\"tt\":5}"));
    QCOMPARE(merged.tt, QStringLiteral("kept"));
    merged.fromJson(QStringLiteral("{\"tt\":null}"));
    QCOMPARE(merged.tt, QStringLiteral("kept"));
    merged.fromJson(QStringLiteral("{\"tt\":\"\"}"));
    QVERIFY(merged.tt.isEmpty());
}

// Each row holds the inside of the "subMsgs" array and the ids expected from it. The bodies are
// JSON within JSON: \\\" in the source is \" in the outer text and a plain quote once the outer
// text has been parsed.
void TestMessageMergedData::fileIds_collected_data()
{
    QTest::addColumn<QString>("subMsgs");
    QTest::addColumn<QStringList>("fids");
    QTest::newRow("picture")
        << QStringLiteral("{\"subtp\":3,\"bd\":\"{\\\"fid\\\":\\\"f1\\\"}\"}") << QStringList{QStringLiteral("f1")};
    QTest::newRow("picture with empty fid") << QStringLiteral("{\"subtp\":3,\"bd\":\"{\\\"fid\\\":\\\"\\\"}\"}")
                                            << QStringList();
    // An empty fid is skipped without leaving a gap, so "a", "" and "c" give a list of two.
    QTest::newRow("text with three pictures, the second without fid")
        << QStringLiteral("{\"subtp\":4,\"bd\":\"{\\\"t\\\":\\\"x\\\",\\\"img\\\":[{\\\"fid\\\":\\\"a\\\"},"
                          "{\\\"fid\\\":\\\"\\\"},{\\\"fid\\\":\\\"c\\\"}]}\"}")
        << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    // The type 1 body in the middle also has a "fid", but it is plain text to the reader and adds
    // nothing. The ids follow the order of the sub-messages, whichever type they come from.
    QTest::newRow("in order over sub-messages")
        << QStringLiteral("{\"subtp\":4,\"bd\":\"{\\\"img\\\":[{\\\"fid\\\":\\\"a\\\"}]}\"},"
                          "{\"subtp\":1,\"bd\":\"{\\\"fid\\\":\\\"text\\\"}\"},"
                          "{\"subtp\":3,\"bd\":\"{\\\"fid\\\":\\\"b\\\"}\"}")
        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("body not json") << QStringLiteral("{\"subtp\":3,\"bd\":\"abc\"}") << QStringList();
    // A single object in place of the "img" array isn't taken as a list of one.
    QTest::newRow("img not an array") << QStringLiteral("{\"subtp\":4,\"bd\":\"{\\\"img\\\":{\\\"fid\\\":\\\"a\\\"}}\"}")
                                      << QStringList();
    // A fid that is an array gives nothing, while the number 12 is converted to "12". The first
    // sub-message doesn't stop the second from being read.
    QTest::newRow("fid not text") << QStringLiteral("{\"subtp\":3,\"bd\":\"{\\\"fid\\\":[1]}\"},"
                                                    "{\"subtp\":3,\"bd\":\"{\\\"fid\\\":12}\"}")
                                  << QStringList{QStringLiteral("12")};
}

void TestMessageMergedData::fileIds_collected()
{
    QFETCH(QString, subMsgs);
    QFETCH(QStringList, fids);
    MessageMergedData merged;
    merged.fromJson(mergedText(subMsgs));
    QCOMPARE(merged.fids, fids);
}

// A read that finds ids replaces the whole list, and a read that finds none leaves it alone: f1
// stays f1 after a plain text, then becomes f2 rather than f1, f2. As sub-messages are appended,
// fids can cover fewer of them than subMsgs holds.
void TestMessageMergedData::fileIds_keptWhenNoneCollected_replacedOtherwise()
{
    MessageMergedData merged;
    merged.fromJson(mergedText(QStringLiteral("{\"subtp\":3,\"bd\":\"{\\\"fid\\\":\\\"f1\\\"}\"}")));
    QCOMPARE(merged.fids, QStringList{QStringLiteral("f1")});
    merged.fromJson(mergedText(QStringLiteral("{\"subtp\":1,\"bd\":\"text\"}")));
    QCOMPARE(merged.fids, QStringList{QStringLiteral("f1")});
    merged.fromJson(mergedText(QStringLiteral("{\"subtp\":3,\"bd\":\"{\\\"fid\\\":\\\"f2\\\"}\"}")));
    QCOMPARE(merged.fids, QStringList{QStringLiteral("f2")});
}

void TestMessageMergedData::secondRead_appends()
{
    // fromJson() adds to subMsgs without clearing it or dropping duplicates, so two reads give a,
    // b, a, b. Code that wants just the new content has to start from a fresh record.
    const QString text = mergedText(QStringLiteral("{\"ctr\":\"a\",\"subtp\":1},{\"ctr\":\"b\",\"subtp\":1}"));
    MessageMergedData merged;
    merged.fromJson(text);
    merged.fromJson(text);
    QCOMPARE(merged.subMsgs.size(), 4);
    QCOMPARE(merged.subMsgs.at(2).ctr, QStringLiteral("a"));
    QCOMPARE(merged.subMsgs.at(3).ctr, QStringLiteral("b"));
}

void TestMessageMergedData::previews_ofTheFirstFourSubMessages()
{
    MessageMergedData merged;
    // Six sub-messages, two more than are previewed. The types run from 1 to 4 so that each of the
    // four copies takes a different route to its preview.
    merged.subMsgs = {subMessage(QStringLiteral("a"), 1, 1, QStringLiteral("  hi  ")),
                      subMessage(QStringLiteral("b"), 2, 2, QStringLiteral("{\"t\":\"Title\"}")),
                      subMessage(QStringLiteral("c"), 3, 3, QStringLiteral("{\"tp\":2,\"fid\":\"f\"}")),
                      subMessage(QStringLiteral("d"), 4, 4,
                                 QStringLiteral("{\"t\":\" see {@img} and {@img} \",\"img\":[{\"tp\":1}]}")),
                      subMessage(QStringLiteral("e"), 1, 5, QStringLiteral("fifth")),
                      subMessage(QStringLiteral("f"), 1, 6, QStringLiteral("sixth"))};

    const QList<MessageMergedItemData> previews = merged.previewItems();
    QCOMPARE(previews.size(), 4);
    // The type 1 text keeps its blanks, while the type 4 text is trimmed. That text has two
    // markers but one picture, so the first marker becomes [图片] and the second stays as written.
    const QStringList expected{QStringLiteral("  hi  "), QStringLiteral("Title"), QStringLiteral("[动画表情]"),
                               QStringLiteral("see [图片] and {@img}")};
    for (int i = 0; i < 4; ++i) {
        // The copies match their originals in the written members, and the originals still have no
        // preview, so previewItems() fills copies and leaves the record unchanged.
        QVERIFY(sameSubMessage(previews.at(i), merged.subMsgs.at(i)));
        QCOMPARE(previews.at(i).preview, expected.at(i));
        QVERIFY(merged.subMsgs.at(i).preview.isEmpty());
    }
    QVERIFY(MessageMergedData().previewItems().isEmpty());
}

void TestMessageMergedData::emptyOrNotJson_changesNothing()
{
    MessageMergedData merged;
    merged.tt = QStringLiteral("kept");
    merged.subMsgs.append(subMessage(QStringLiteral("a"), 1, 1, QStringLiteral("b")));
    merged.fids = QStringList{QStringLiteral("f")};
    for (const QString &text : {QString(), QStringLiteral("{\"tt\":"), QStringLiteral("not json"),
                                QStringLiteral("[").repeated(5000)}) {
        // The four unreadable texts go into the same record, one after another, so an entry added
        // by any of them would show in the size. The 5000 open brackets also put the parser under
        // deep nesting.
        merged.fromJson(text);
        QCOMPARE(merged.tt, QStringLiteral("kept"));
        QCOMPARE(merged.subMsgs.size(), 1);
        QCOMPARE(merged.fids, QStringList{QStringLiteral("f")});
    }
}

void TestMessageMergedData::wrongTypes_andOtherRoots()
{
    MessageMergedData merged;
    // A lone object under "subMsgs" isn't read as a list of one.
    merged.fromJson(QStringLiteral("{\"tt\":[1],\"subMsgs\":{\"ctr\":\"a\"}}"));
    QVERIFY(merged.tt.isEmpty());
    QVERIFY(merged.subMsgs.isEmpty());

    // Elements that aren't objects still make entries, so 5, "x" and null count towards the five.
    // "ct" given as the text "12" reads as 0, and a "bd" that is an object or array reads as
    // empty, so its "fid" is not collected even under type 3.
    merged.fromJson(QStringLiteral("{\"subMsgs\":[5,\"x\",null,{\"ctr\":{},\"ctrNn\":[],\"subtp\":\"3\",\"ct\":\"12\","
                                   "\"bd\":{\"fid\":\"f\"}},{\"subtp\":3,\"bd\":[\"{\\\"fid\\\":\\\"f\\\"}\"]}]}"));
    QCOMPARE(merged.subMsgs.size(), 5);
    for (const MessageMergedItemData &item : merged.subMsgs)
        QVERIFY(item.ctr.isEmpty() && item.ctrNn.isEmpty() && item.bd.isEmpty() && item.ct == 0);
    QVERIFY(merged.fids.isEmpty());

    for (const char *root : {"[1,2]", "\"text\"", "5", "null", "true"}) {
        // A fresh record for each root, because the one above already holds five entries. These
        // roots are valid JSON without any members to take.
        MessageMergedData other;
        other.fromJson(QString::fromLatin1(root));
        QVERIFY2(other.subMsgs.isEmpty() && other.tt.isEmpty(), root);
    }
}

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included below the
// declaration; without it the meta-object code would be missing at link time.
FRIENDMGR_TEST_MAIN(TestMessageMergedData)
#include "tst_messagemergeddata.moc"
