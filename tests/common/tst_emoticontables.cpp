#include "common/EmoticonTables.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

using SetFunction = const QString &(*)(int);

struct EmoticonSet
{
    const char *name;
    SetFunction text;
    int count;
    const char *memberOrder;  // the keys of every entry, in writing order
};

const EmoticonSet kSets[] = {
    {"classic", EmoticonJsonClassic, 140, "explain,image,shortcut,showimage"},
    {"small", EmoticonJsonSmall, 83, "showimage,image,shortcut,explain"},
    {"lz", EmoticonJsonLz, 27, "explain,image,shortcut,showimage"},
    {"emoji", EmoticonJsonEmoji, 84, "showimage,image,shortcode,shortcut"},
    {"sz", EmoticonJsonSz, 16, "explain,image,shortcut,showimage"},
    {"zm", EmoticonJsonZm, 43, "explain,image,shortcut,showimage"},
    {"sgln", EmoticonJsonSgln, 28, "showimage,image,shortcut,explain"},
    {"em", EmoticonJsonEm, 65, "showimage,image,shortcut,explain"},
};

QJsonArray entriesOf(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonArray();
    return document.object().value(QStringLiteral("emoticons")).toArray();
}

QJsonObject entryWithShortcut(const QString &text, const QString &shortcut)
{
    for (const QJsonValue &value : entriesOf(text)) {
        if (value.toObject().value(QStringLiteral("shortcut")).toString() == shortcut)
            return value.toObject();
    }
    return QJsonObject();
}

} // namespace

class TestEmoticonTables : public QObject
{
    Q_OBJECT

private slots:
    void everySet_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(sizeof(kSets) / sizeof(kSets[0])); ++i)
            QTest::newRow(kSets[i].name) << i;
    }

    void everySet()
    {
        QFETCH(int, index);
        const EmoticonSet &set = kSets[index];
        const QString text = set.text(0);

        QVERIFY(text.startsWith(QLatin1String("{\"emoticons\":[{")));
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("\": ")) && !text.contains(QLatin1String(", ")));
        QVERIFY(!text.contains(QLatin1String("\\u")));  // UTF-8, not escaped

        const QJsonArray entries = entriesOf(text);
        QCOMPARE(entries.size(), set.count);

        // Every entry: four string members in the set's own order.
        const QStringList order = QString::fromLatin1(set.memberOrder).split(QLatin1Char(','));
        const QRegularExpression entryPattern(QStringLiteral("\\{\"([a-z]+)\":\"[^\"]*\",\"([a-z]+)\":\"[^\"]*\","
                                                             "\"([a-z]+)\":\"[^\"]*\",\"([a-z]+)\":\"[^\"]*\"\\}"));
        int matched = 0;
        auto it = entryPattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QCOMPARE(QStringList({match.captured(1), match.captured(2), match.captured(3), match.captured(4)}), order);
            ++matched;
        }
        QCOMPARE(matched, set.count);

        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            QCOMPARE(entry.size(), 4);
            QVERIFY(entry.value(QStringLiteral("shortcut")).toString().startsWith(QLatin1String("/:")));
            QVERIFY(entry.value(QStringLiteral("showimage")).toString().endsWith(QLatin1String(".png")));
        }

        // Variants 0 and 1 are one text; variant 2 differs only in the names.
        QCOMPARE(set.text(1), text);
        const QJsonArray traditional = entriesOf(set.text(2));
        QCOMPARE(traditional.size(), set.count);
        for (int i = 0; i < set.count; ++i) {
            QJsonObject simplified = entries.at(i).toObject();
            QJsonObject other = traditional.at(i).toObject();
            simplified.remove(QStringLiteral("explain"));
            other.remove(QStringLiteral("explain"));
            QCOMPARE(other, simplified);
        }
        QVERIFY(set.text(3).isEmpty());
    }

    void noShortcutInTwoSets()
    {
        QSet<QString> seen;
        int total = 0;
        for (const EmoticonSet &set : kSets) {
            for (const QJsonValue &value : entriesOf(set.text(0))) {
                const QString shortcut = value.toObject().value(QStringLiteral("shortcut")).toString();
                QVERIFY2(!seen.contains(shortcut), qPrintable(shortcut));
                seen.insert(shortcut);
                ++total;
            }
        }
        QCOMPARE(total, 486);
    }

    void tellingRows_data()
    {
        QTest::addColumn<int>("setIndex");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("traditional");
        QTest::newRow("classic first") << 0 << "/:qwx" << "0_weixiao.gif" << "微笑" << "微笑";
        QTest::newRow("classic pout") << 0 << "/:qpz" << "1_piezui.gif" << "撇嘴" << "撇嘴";
        QTest::newRow("classic daze") << 0 << "/:qfadai" << "3_fadai.gif" << "发呆" << "發呆";
        QTest::newRow("classic last") << 0 << "/:qingw" << "139_qingwa.gif" << "青蛙" << "青蛙";
        QTest::newRow("small first") << 1 << "/:wx" << "zmim_small_a001_smile.webp" << "微笑" << "微笑";
        QTest::newRow("small laugh") << 1 << "/:dx" << "zmim_small_a002_laughter.webp" << "大笑" << "大笑";
        QTest::newRow("small gift") << 1 << "/:lw" << "zmim_small_C016_gift.webp" << "礼物" << "禮物";
        QTest::newRow("zm first") << 5 << "/:zmsmile" << "1zmsmile.gif" << "微笑示好" << "微笑示好";
        QTest::newRow("zm last") << 5 << "/:zmfade" << "43zmfade.gif" << "枯萎" << "枯萎";
        QTest::newRow("zm ok") << 5 << "/:zmok" << "35OK.gif" << "好的" << "好的";
        QTest::newRow("zm yeah") << 5 << "/:zmyeah" << "36Yeah.gif" << "耶" << "耶";
        QTest::newRow("sz first") << 4 << "/:szhongbao" << "01xszjd_hongbao.gif" << "发红包" << "發紅包";
        QTest::newRow("sz last") << 4 << "/:sz66666" << "16xszjd_66666.gif" << "66666" << "66666";
        QTest::newRow("sgln first") << 6 << "/:sglnaini" << "sgln_aini.gif" << "爱你" << "愛你";
        QTest::newRow("sgln heart") << 6 << "/:sglnxinliku" << "sgln_xinliku.gif" << "心里苦" << "心裡苦";
        QTest::newRow("em first") << 7 << "/:emdaxiao" << "01bearemoji_daxiao.gif" << "大笑" << "大笑";
    }

    void tellingRows()
    {
        QFETCH(int, setIndex);
        QFETCH(QString, shortcut);
        QFETCH(QString, image);
        QFETCH(QString, simplified);
        QFETCH(QString, traditional);
        const QJsonObject entry = entryWithShortcut(kSets[setIndex].text(0), shortcut);
        QCOMPARE(entry.value(QStringLiteral("image")).toString(), image);
        QCOMPARE(entry.value(QStringLiteral("showimage")).toString(), image.left(image.lastIndexOf('.')) + ".png");
        QCOMPARE(entry.value(QStringLiteral("explain")).toString(), simplified);
        QCOMPARE(entryWithShortcut(kSets[setIndex].text(2), shortcut).value(QStringLiteral("explain")).toString(),
                 traditional);
    }

    void lzSetInFull()
    {
        const QStringList rows = QStringLiteral(
            "lzwasai 1woow 哇塞 哇塞|lzmemeda 2kiss 么么哒 麼麼噠|lzshy 3shy 害羞 害羞|lzbye 4bye 再见 再見|"
            "lzperfect 5perfect 完美 完美|lzshock 6amazed 震惊 震驚|lzheng 7hum 哼 哼|lzanger 8anger 生气 生氣|"
            "lzcry 9cry 大哭 大哭|lzjianxiao 10cunning 奸笑 奸笑|lzxinsai 11dull 心塞 心塞|lzdrunk 12faint 醉了 醉了|"
            "lztakepill 13pill 吃药 吃藥|lztired 14sigh 好累 好累|lzsleepy 15sleepy 困了 困了|"
            "lzspeechless 16speechless 无语 無言|lzhotsong 17sing 嗨歌 嗨歌|lzpitiful 18wronged 可怜 可憐|"
            "lzkanwo 19drum 看我 看我|lzhehe 20hehe 呵呵 呵呵|lzdanding 21hotstrip 淡定 淡定|lzill 22illness 生病 生病|"
            "lzheartbeat 23love 心动 心動|lzcaimi 24money 财迷 財迷|lzbeiguo 25bowl 背锅 背鍋|lzfish 26fish 咸鱼 鹹魚|"
            "lzquick 27quick 赶快 趕快").split(QLatin1Char('|'));
        const QJsonArray simplified = entriesOf(EmoticonJsonLz(0));
        const QJsonArray traditional = entriesOf(EmoticonJsonLz(2));
        QCOMPARE(simplified.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList row = rows.at(i).split(QLatin1Char(' '));
            const QJsonObject entry = simplified.at(i).toObject();
            QCOMPARE(entry.value(QStringLiteral("shortcut")).toString(), QStringLiteral("/:") + row.at(0));
            QCOMPARE(entry.value(QStringLiteral("image")).toString(), row.at(1) + QStringLiteral(".gif"));
            QCOMPARE(entry.value(QStringLiteral("showimage")).toString(), row.at(1) + QStringLiteral(".png"));
            QCOMPARE(entry.value(QStringLiteral("explain")).toString(), row.at(2));
            QCOMPARE(traditional.at(i).toObject().value(QStringLiteral("explain")).toString(), row.at(3));
        }
    }

    void explainFirstSets_areCompactJsonExactly()
    {
        // Their member order is alphabetical, so a compact re-serialisation
        // must give the very same bytes.
        for (SetFunction set : {EmoticonJsonClassic, EmoticonJsonLz, EmoticonJsonSz, EmoticonJsonZm}) {
            const QByteArray bytes = set(0).toUtf8();
            QCOMPARE(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact), bytes);
        }
    }

    void emojiSet_exceptionsAndCodes()
    {
        const QString text = EmoticonJsonEmoji(0);
        QCOMPARE(EmoticonJsonEmoji(2), text);
        const QJsonArray entries = entriesOf(text);
        const QJsonObject first = entries.first().toObject();
        QCOMPARE(first.value(QStringLiteral("shortcut")).toString(), QStringLiteral("/:ej1f620:"));
        QCOMPARE(first.value(QStringLiteral("image")).toString(), QStringLiteral("Angry-Face.png"));
        QCOMPARE(first.value(QStringLiteral("showimage")).toString(), QStringLiteral("Angry-Face.png"));
        QCOMPARE(first.value(QStringLiteral("shortcode")).toString(), QStringLiteral("1F620"));

        QCOMPARE(entryWithShortcut(text, QStringLiteral("/:ej1F627:")).value(QStringLiteral("image")).toString(),
                 QStringLiteral("Anguished-Face.png"));
        QCOMPARE(entryWithShortcut(text, QStringLiteral("/:ej1f64f")).value(QStringLiteral("image")).toString(),
                 QStringLiteral("Person-With-Folded-Hands.png"));
        const QJsonObject thumbs = entryWithShortcut(text, QStringLiteral("/:ej1f44d:"));
        QCOMPARE(thumbs.value(QStringLiteral("image")).toString(), QStringLiteral("Thumbs-Up-Sign.png"));
        QCOMPARE(thumbs.value(QStringLiteral("shortcode")).toString(), QStringLiteral("1F44d"));

        const QRegularExpression code(QStringLiteral("^[0-9A-Fa-f]{4,5}$"));
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString shortcode = entry.value(QStringLiteral("shortcode")).toString();
            QVERIFY2(code.match(shortcode).hasMatch(), qPrintable(shortcode));
            QVERIFY(entry.value(QStringLiteral("shortcut")).toString().toLower().startsWith(QStringLiteral("/:ej") + shortcode.toLower()));
        }
    }

    void smallAndEm_numberingRuns()
    {
        QStringList smallCodes;
        for (const QJsonValue &value : entriesOf(EmoticonJsonSmall(0)))
            smallCodes << value.toObject().value(QStringLiteral("image")).toString().mid(11, 4);
        QStringList expected;
        auto run = [&expected](const char *prefix, int from, int to) {
            for (int i = from; i <= to; ++i)
                expected << QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        };
        run("a", 1, 43);
        run("b", 11, 16);
        run("b", 18, 24);
        expected << "b009" << "b010" << "b017";
        run("b", 1, 8);
        run("c", 1, 14);
        expected << "C015" << "C016";
        QCOMPARE(smallCodes, expected);

        QStringList emNumbers;
        for (const QJsonValue &value : entriesOf(EmoticonJsonEm(0)))
            emNumbers << value.toObject().value(QStringLiteral("image")).toString().left(2);
        QStringList emExpected;
        auto emRun = [&emExpected](int from, int to) {
            for (int i = from; i <= to; ++i)
                emExpected << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        };
        emRun(1, 40);
        emRun(61, 64);
        emRun(41, 48);
        emRun(65, 65);
        emRun(49, 60);
        QCOMPARE(emNumbers, emExpected);

        for (const QJsonValue &value : entriesOf(EmoticonJsonEm(0))) {
            const QString image = value.toObject().value(QStringLiteral("image")).toString();
            const int word = image.indexOf(QLatin1String("emoji_")) + 6;
            QCOMPARE(value.toObject().value(QStringLiteral("shortcut")).toString(),
                     QStringLiteral("/:em") + image.mid(word, image.size() - word - 4));
        }
    }
};

FRIENDMGR_TEST_MAIN(TestEmoticonTables)
#include "tst_emoticontables.moc"
