/*
 * Keeps group rooms in mucrecord, their members in mucmembers and one room-id version per user jid
 * in mucroomidversion. Saves first look for the row and then update or insert, and a failed
 * look-up stops the save. Single-field room changes go through updateRoom, member signatures
 * through SignatureWriter. Room reads find their columns by name with RoomColumns and readRoom,
 * member reads by position from kMemberSelect. The isExist column ties the parts together: 'T'
 * rooms appear in the lists and searches, while 'F' rooms keep their row and are found by the exit
 * queries.
 */
#include "db/contacts/DBMuc.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// Bound IN lists are cut into pieces of this many values.
constexpr int kInListChunk = 500;

// Ends after FROM, so a caller adds the table and its conditions. The columns are read by name, so
// their order is free, but a column removed here silently leaves its field at the default of the
// record.
const char kRoomSelect[] =
    "SELECT roomJid,roomName,ownerJid,managerJid,memberCount,createTime,version,classify,noticesubject,"
    "noticecontent,headImage,isOpenBarCode,isOpenJoinValidate,isAutoRelease, isOpenWaterMark, isInnerMuc,"
    "companyCode,namePY,maxUsers, isChatDisable, subOwners,isLargeRoom, roomnumber, isnumsearchable, isOwnerAtAll, "
    "largeRoomType, roomRemarks, roomRemarksPY FROM ";

// memberFromQuery reads these columns by position. nickname stands at both 1 and 4, and though 4
// is not read, removing it would move accountno from 5 to 4 and shift all that follow. The left
// join keeps members who have no contact row. The text ends inside the WHERE clause so that
// searchMucMember can append further conditions.
const char kMemberSelect[] =
    "SELECT a.memberJid,b.nickname,a.mucsignature,b.mysetname,b.nickname,b.accountno,b.photoname,b.samllversion,"
    "b.ismyfriend,b.isemployee,b.companycode,b.isoutsidefriend,b.namePY,b.extension2,a.mucsignaturePY FROM "
    "mucmembers a left join localfriendNew b on a.memberJid = b.jid  WHERE a.roomJid = ?";

// The order of the columns is the order in which SignatureWriter::save binds them for an insert:
// room, member, signature, pinyin.
const char kMemberInsert[] =
    "INSERT INTO mucmembers (roomJid, memberJid, mucsignature,mucsignaturePY) VALUES (?, ?, ?, ?)";

int flag(bool value)
{
    return value ? 1 : 0;
}

// Used by the reads that let their caller choose the connection; the other reads in these methods
// always take the read connection.
QSqlDatabase connection(bool writeDB)
{
    return writeDB ? DB::getWriteDB() : DB::getReadDB();
}

QStringList splitList(const QString &value)
{
    // The empty case is handled apart because splitting an empty text with KeepEmptyParts gives a
    // list with one empty entry, which would look like one sub-owner. Inner gaps stay: "a,,b"
    // gives three entries, the middle one empty.
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// "%text%" for LIKE ... ESCAPE '\'.
QString containsPattern(const QString &value)
{
    // The result is bound as a value, never joined into the statement. An empty search text gives
    // "%%", which matches every value that is not NULL.
    return QStringLiteral("%") + CommonFun::escapeLikePattern(value) + QStringLiteral("%");
}

// "?,?,?" for count values.
QString placeholders(int count)
{
    // A count of 0 would give an empty IN list; the callers loop only while values remain, so each
    // piece holds at least one.
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

MucData::MucClassify classifyOf(const QVariant &value)
{
    // "2" gives the enumeration value 2, while "7" and "-1" fall back to ClassifyDefault. Empty,
    // NULL and non-numeric values count as 0. If the enumeration grows, the upper bound 3 below
    // must grow too, or rooms of the new kind will read as default ones.
    const int number = value.toString().isEmpty() ? 0 : value.toInt();
    // Only the values the enumeration can hold; anything else is a default room.
    return (number >= 0 && number <= 3) ? static_cast<MucData::MucClassify>(number) : MucData::ClassifyDefault;
}

// A flag column that leaves the record's default when it holds no number.
void readFlag(const QVariant &value, bool &field)
{
    // There are three outcomes: 1 sets the field to true, another number such as 0 or 2 sets it to
    // false, and NULL, an empty text or "abc" leaves it untouched.
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!value.isNull() && ok)
        field = number == 1;
}

bool isOne(const QVariant &value)
{
    // Unlike readFlag this always gives an answer: NULL or a text that is no number converts to 0
    // and so reads as false.
    return value.toInt() == 1;
}

// The room columns a query gives, by name; -1 for a column it does not give.
struct RoomColumns
{
    // The names are looked up once per result set, so readRoom needs only index reads for each
    // row. The member search selects its columns with a table prefix, such as a.roomJid, and
    // counts on the result carrying the bare name.
    explicit RoomColumns(const QSqlRecord &record)
        : roomJid(record.indexOf(QStringLiteral("roomJid")))
        , roomName(record.indexOf(QStringLiteral("roomName")))
        , ownerJid(record.indexOf(QStringLiteral("ownerJid")))
        , managerJid(record.indexOf(QStringLiteral("managerJid")))
        , memberCount(record.indexOf(QStringLiteral("memberCount")))
        , createTime(record.indexOf(QStringLiteral("createTime")))
        , version(record.indexOf(QStringLiteral("version")))
        , classify(record.indexOf(QStringLiteral("classify")))
        , noticesubject(record.indexOf(QStringLiteral("noticesubject")))
        , noticecontent(record.indexOf(QStringLiteral("noticecontent")))
        , headImage(record.indexOf(QStringLiteral("headImage")))
        , isOpenBarCode(record.indexOf(QStringLiteral("isOpenBarCode")))
        , isOpenJoinValidate(record.indexOf(QStringLiteral("isOpenJoinValidate")))
        , isAutoRelease(record.indexOf(QStringLiteral("isAutoRelease")))
        , isOpenWaterMark(record.indexOf(QStringLiteral("isOpenWaterMark")))
        , isInnerMuc(record.indexOf(QStringLiteral("isInnerMuc")))
        , companyCode(record.indexOf(QStringLiteral("companyCode")))
        , namePY(record.indexOf(QStringLiteral("namePY")))
        , maxUsers(record.indexOf(QStringLiteral("maxUsers")))
        , isChatDisable(record.indexOf(QStringLiteral("isChatDisable")))
        , subOwners(record.indexOf(QStringLiteral("subOwners")))
        , roomnumber(record.indexOf(QStringLiteral("roomnumber")))
        , isnumsearchable(record.indexOf(QStringLiteral("isnumsearchable")))
        , isOwnerAtAll(record.indexOf(QStringLiteral("isOwnerAtAll")))
        , largeRoomType(record.indexOf(QStringLiteral("largeRoomType")))
        , roomRemarks(record.indexOf(QStringLiteral("roomRemarks")))
        , roomRemarksPY(record.indexOf(QStringLiteral("roomRemarksPY")))
        , memberNickName(record.indexOf(QStringLiteral("nickname")))
    {
    }

    int roomJid, roomName, ownerJid, managerJid, memberCount, createTime, version, classify, noticesubject,
        noticecontent, headImage, isOpenBarCode, isOpenJoinValidate, isAutoRelease, isOpenWaterMark, isInnerMuc,
        companyCode, namePY, maxUsers, isChatDisable, subOwners, roomnumber, isnumsearchable, isOwnerAtAll,
        largeRoomType, roomRemarks, roomRemarksPY, memberNickName;
};

// The single-room read counts any isChatDisable other than 0; the list reads
// only 1.
enum class ChatDisable { IsOne, NotZero };

// Reads the current row into room; columns the query lacks leave their field.
void readRoom(const QSqlQuery &query, const RoomColumns &c, MucData &room, ChatDisable chatDisable)
{
    // Only a column missing from the query leaves the field alone. A column that is present but
    // NULL overwrites it with an empty text.
    const auto setText = [&query](int index, QString &field) {
        if (index >= 0)
            field = query.value(index).toString();
    };
    // Two guards work together here: a missing column and, through readFlag, a value that holds no
    // number both keep the default of the record.
    const auto setFlag = [&query](int index, bool &field) {
        if (index >= 0)
            readFlag(query.value(index), field);
    };
    // For the flags where no value means off: a NULL column sets the field to false instead of
    // keeping its default.
    const auto setExactFlag = [&query](int index, bool &field) {
        if (index >= 0)
            field = isOne(query.value(index));
    };

    setText(c.roomJid, room.roomJid);
    setText(c.roomName, room.roomName);
    setText(c.ownerJid, room.ownerJid);
    setText(c.managerJid, room.managerJid);
    setText(c.memberCount, room.memberCount);
    setText(c.createTime, room.createTime);
    setText(c.version, room.version);
    if (c.classify >= 0)
        room.classify = classifyOf(query.value(c.classify));
    setText(c.noticesubject, room.noticesubject);
    setText(c.noticecontent, room.noticecontent);
    // An empty image is not passed on, so the record keeps the head image it already has.
    if (c.headImage >= 0) {
        const QString image = query.value(c.headImage).toString();
        if (!image.isEmpty())
            room.setHeadImage(image);
    }
    setFlag(c.isOpenBarCode, room.isOpenBarCode);
    setFlag(c.isOpenJoinValidate, room.isOpenJoinValidate);
    setFlag(c.isAutoRelease, room.isAutoRelease);
    setFlag(c.isOpenWaterMark, room.isOpenWaterMark);
    setFlag(c.isInnerMuc, room.isInnerMuc);
    setText(c.companyCode, room.companyCode);
    setText(c.namePY, room.namePY);
    if (c.maxUsers >= 0)
        room.maxUsers = query.value(c.maxUsers).toInt();
    if (c.isChatDisable >= 0) {
        const QVariant value = query.value(c.isChatDisable);
        // A stored 2 shows the difference: the single-room read reports chat as disabled, the list
        // reads do not. The stored values 0 and 1, which the writes here produce, read the same
        // both ways.
        room.isChatDisable = chatDisable == ChatDisable::NotZero ? value.toInt() != 0 : isOne(value);
    }
    if (c.subOwners >= 0)
        room.subOwners = splitList(query.value(c.subOwners).toString());
    setText(c.roomnumber, room.roomnumber);
    setExactFlag(c.isnumsearchable, room.isnumsearchable);
    setExactFlag(c.isOwnerAtAll, room.isOwnerAtAll);
    if (c.largeRoomType >= 0)
        room.largeRoomType = query.value(c.largeRoomType).toInt();
    setText(c.roomRemarks, room.roomRemarks);
    setText(c.roomRemarksPY, room.roomRemarksPY);
    // Carries the nickname of a matching member to the caller of searchLocalMucDataByMember, which
    // selects that column from the contact table.
    setText(c.memberNickName, room.roomText3);
}

// The rows of a room query, each into a new record, in row order.
QList<MucData> readRooms(QSqlQuery &query, bool skipEmptyJid)
{
    // The query must already have run, since the columns are taken from its record. An empty list
    // means no rows here; callers return the same empty list when the statement fails.
    QList<MucData> rooms;
    const RoomColumns columns(query.record());
    while (query.next()) {
        // A fresh record for each row matters: readRoom leaves fields unset for missing or
        // unusable values, and a reused record would carry them over from the room before.
        MucData room;
        readRoom(query, columns, room, ChatDisable::IsOne);
        if (skipEmptyJid && room.roomJid.isEmpty())
            continue;
        rooms.append(room);
    }
    return rooms;
}

// A member row of kMemberSelect, with its friend row's display data.
MucMemberData memberFromQuery(const QSqlQuery &query)
{
    // Expects a row of kMemberSelect. For a member without a contact row the joined columns are
    // NULL, so the names come out empty and the flags false; only the jid and the two signature
    // texts from mucmembers are filled.
    MucMemberData member;
    member.jid = query.value(0).toString();
    member.nickname = query.value(1).toString();
    member.mucsignature = query.value(2).toString();
    member.mysetname = query.value(3).toString();
    member.accountno = query.value(5).toString();
    member.setPhotoName(query.value(6).toString());
    // Every negative version becomes -1, so -7 reads as -1, while 0 and NULL both read as 0.
    const int version = query.value(7).toInt();
    member.samllversion = version < 0 ? -1 : version;
    member.ismyfriend = query.value(8).toInt() == 1;
    // Any number but 0 counts as an employee, whereas the two friend flags beside it need exactly
    // 1.
    member.isemployee = query.value(9).toInt() != 0;
    member.companycode = query.value(10).toString();
    member.isoutsidefriend = query.value(11).toInt() == 1;
    member.namePY = query.value(12).toString();
    member.extension2 = query.value(13).toString();
    member.mucsignaturePY = query.value(14).toString();
    return member;
}

// Inserts the member's row or rewrites its signature, on prepared statements
// of one connection; false when a statement failed (logged).
struct SignatureWriter
{
    // The three statements are prepared once and reused by each save. As they share one
    // connection, the look-up sees rows written earlier in the same batch: a member listed twice
    // is inserted the first time and updated the second.
    SignatureWriter(const QSqlDatabase &db, const char *where, const QString &insertStatement)
        : check(db), update(db), insert(db), where(where)
    {
        check.prepare(QStringLiteral("SELECT memberJid FROM mucmembers WHERE roomJid = ? and memberJid = ?"));
        update.prepare(
            QStringLiteral("UPDATE mucmembers SET  mucsignature = ?,mucsignaturePY = ? WHERE roomJid = ? and memberJid = ?"));
        insert.prepare(insertStatement);
    }

    bool save(const QString &roomJid, const QString &memberJid, const QString &signature, const QString &signaturePY)
    {
        // After an exec, addBindValue starts again at the first placeholder, so each save has to
        // bind every value anew and in order.
        check.addBindValue(DBValues::text(roomJid));
        check.addBindValue(DBValues::text(memberJid));
        // A look-up that fails writes nothing: an insert could double the row.
        if (!DBStatement::exec(check, {where, "memberJid", memberJid}))
            return false;
        const bool known = check.next();
        // Closes the look-up before the write; the statement stays prepared for the next member.
        check.finish();
        QSqlQuery &query = known ? update : insert;
        // The two statements take the same four values in different order: the update has the
        // signatures first and the keys last, for its condition, the insert has the keys first.
        if (known) {
            query.addBindValue(DBValues::text(signature));
            query.addBindValue(DBValues::text(signaturePY));
            query.addBindValue(DBValues::text(roomJid));
            query.addBindValue(DBValues::text(memberJid));
        } else {
            query.addBindValue(DBValues::text(roomJid));
            query.addBindValue(DBValues::text(memberJid));
            query.addBindValue(DBValues::text(signature));
            query.addBindValue(DBValues::text(signaturePY));
        }
        return DBStatement::exec(query, {where, "memberJid", memberJid});
    }

    QSqlQuery check;
    QSqlQuery update;
    QSqlQuery insert;
    // Only the pointer is kept, so the text must outlive the writer; the callers pass string
    // literals.
    const char *where;
};

// One single-column update of the room table: values bound in order, the room last.
bool updateRoom(const char *where, const QString &statement, const QVariantList &values, const QString &roomJid)
{
    // The number of values must equal the placeholders that stand before the one for roomJid. A
    // room without a row is not created: the update then matches nothing. If the table holds the
    // room more than once, all its rows change.
    QSqlQuery query(DB::getWriteDB());
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.addBindValue(DBValues::text(roomJid));
    return DBStatement::exec(query, {where, "roomJid", roomJid});
}

} // namespace

// --- Rooms -------------------------------------------------------------

bool DBMuc::updateMuc(const QString &jid, MucData mucData)
{
    // Finds the row by the roomJid of the record, not by the jid argument, which only a new row
    // receives. An update leaves jid, ownerJid, version, isAutoRelease and the two topsign columns
    // as stored; the version of a known room changes through updateMucVersion.
    const char *where = "DBMuc::updateMuc()";
    QSqlDatabase db = DB::getWriteDB();
    // A room without a manager gets its owner as manager, in both branches: with an empty
    // managerJid and owner "a", the column managerJid holds "a".
    const QString manager = mucData.managerJid.isEmpty() ? mucData.ownerJid : mucData.managerJid;
    // Stored as a number in text form, which classifyOf turns back into the enumeration when the
    // room is read.
    const QString classify = QString::number(static_cast<int>(mucData.classify));
    const QString subOwners = mucData.subOwners.join(QLatin1Char(','));
    // Written to both localExist and isExist, so saving a room that was marked 'F' brings it back
    // into the lists and searches.
    const QString exist = QStringLiteral("T");

    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT roomJid FROM mucrecord WHERE roomJid = ?"));
    check.addBindValue(DBValues::text(mucData.roomJid));
    // A look-up that fails writes nothing: the table has no key, so an insert
    // could leave the room twice.
    if (!DBStatement::exec(check, {where, "roomJid", mucData.roomJid}))
        return false;
    const bool known = check.next();
    check.finish();

    QSqlQuery query(db);
    if (known) {
        // The placeholders are filled by position, so a new column needs its addBindValue at the
        // same place in the sequence below. isLargeRoom is a constant here and takes none; roomJid
        // comes last, for the condition.
        query.prepare(QStringLiteral(
            "UPDATE mucrecord SET  roomName = ?, managerJid = ?, memberCount = ?, createTime = ?, classify = ?, "
            "noticesubject = ?, noticecontent = ?, localExist = ?, isExist = ?, headImage = ?, isOpenBarCode = ?, "
            "isOpenJoinValidate = ?, isOpenWaterMark = ?, isInnerMuc = ?, companyCode = ?, namePY = ?, maxUsers = ?, "
            "isChatDisable = ?, subOwners = ?, isLargeRoom = 0, roomnumber = ?, isnumsearchable = ?, "
            "isOwnerAtAll = ?, largeRoomType = ?, roomRemarks = ?, roomRemarksPY = ? WHERE roomJid = ?"));
        // Empty fields of the record overwrite stored values too, so a caller that wants to change
        // one property should use the narrower update methods or pass a completely filled record.
        query.addBindValue(DBValues::text(mucData.roomName));
        query.addBindValue(DBValues::text(manager));
        query.addBindValue(DBValues::text(mucData.memberCount));
        query.addBindValue(DBValues::text(mucData.createTime));
        query.addBindValue(classify);
        query.addBindValue(DBValues::text(mucData.noticesubject));
        query.addBindValue(DBValues::text(mucData.noticecontent));
        query.addBindValue(exist);
        query.addBindValue(exist);
        query.addBindValue(DBValues::text(mucData.headImage));
        query.addBindValue(flag(mucData.isOpenBarCode));
        query.addBindValue(flag(mucData.isOpenJoinValidate));
        query.addBindValue(flag(mucData.isOpenWaterMark));
        query.addBindValue(flag(mucData.isInnerMuc));
        query.addBindValue(DBValues::text(mucData.companyCode));
        query.addBindValue(DBValues::text(mucData.namePY));
        query.addBindValue(mucData.maxUsers);
        query.addBindValue(flag(mucData.isChatDisable));
        query.addBindValue(DBValues::text(subOwners));
        query.addBindValue(DBValues::text(mucData.roomnumber));
        query.addBindValue(flag(mucData.isnumsearchable));
        query.addBindValue(flag(mucData.isOwnerAtAll));
        query.addBindValue(mucData.largeRoomType);
        query.addBindValue(DBValues::text(mucData.roomRemarks));
        query.addBindValue(DBValues::text(mucData.roomRemarksPY));
        query.addBindValue(DBValues::text(mucData.roomJid));
    } else {
        // Named placeholders are used for this long list, so the bind order does not matter, but
        // each name must match its column in both halves of the statement.
        query.prepare(QStringLiteral(
            "INSERT INTO mucrecord(jid, roomJid, roomName, ownerJid, managerJid, memberCount, createTime, version, "
            "topsigntype, topsigndate, classify, noticesubject, noticecontent, localExist, isExist,headImage,"
            "isOpenBarCode,isOpenJoinValidate,isOpenWaterMark,isInnerMuc,companyCode, namePY, maxUsers, "
            "isChatDisable, subOwners,isLargeRoom, roomnumber, isnumsearchable,isOwnerAtAll,largeRoomType,"
            "roomRemarks,roomRemarksPY) VALUES (:jid, :roomJid, :roomName, :ownerJid, :managerJid, :memberCount, "
            ":createTime, :version, :topsigntype, :topsigndate, :classify, :noticesubject, :noticecontent,"
            ":localExist, :isExist, :headImage,:isOpenBarCode,:isOpenJoinValidate,:isOpenWaterMark,:isInnerMuc,"
            ":companyCode,:namePY,:maxUsers,:isChatDisable,:subOwners,:isLargeRoom,:roomnumber,:isnumsearchable, "
            ":isOwnerAtAll, :largeRoomType, :roomRemarks, :roomRemarksPY)"));
        query.bindValue(QStringLiteral(":jid"), DBValues::text(jid));
        query.bindValue(QStringLiteral(":roomJid"), DBValues::text(mucData.roomJid));
        query.bindValue(QStringLiteral(":roomName"), DBValues::text(mucData.roomName));
        query.bindValue(QStringLiteral(":ownerJid"), DBValues::text(mucData.ownerJid));
        query.bindValue(QStringLiteral(":managerJid"), DBValues::text(manager));
        query.bindValue(QStringLiteral(":memberCount"), DBValues::text(mucData.memberCount));
        query.bindValue(QStringLiteral(":createTime"), DBValues::text(mucData.createTime));
        query.bindValue(QStringLiteral(":version"), DBValues::text(mucData.version));
        // A new row starts with a zero type and an empty date here; as the update branch does not
        // name these columns, later saves keep whatever they hold by then.
        query.bindValue(QStringLiteral(":topsigntype"), 0);
        query.bindValue(QStringLiteral(":topsigndate"), QStringLiteral(""));
        query.bindValue(QStringLiteral(":classify"), classify);
        query.bindValue(QStringLiteral(":noticesubject"), DBValues::text(mucData.noticesubject));
        query.bindValue(QStringLiteral(":noticecontent"), DBValues::text(mucData.noticecontent));
        query.bindValue(QStringLiteral(":localExist"), exist);
        query.bindValue(QStringLiteral(":isExist"), exist);
        query.bindValue(QStringLiteral(":headImage"), DBValues::text(mucData.headImage));
        query.bindValue(QStringLiteral(":isOpenBarCode"), flag(mucData.isOpenBarCode));
        query.bindValue(QStringLiteral(":isOpenJoinValidate"), flag(mucData.isOpenJoinValidate));
        query.bindValue(QStringLiteral(":isOpenWaterMark"), flag(mucData.isOpenWaterMark));
        query.bindValue(QStringLiteral(":isInnerMuc"), flag(mucData.isInnerMuc));
        query.bindValue(QStringLiteral(":companyCode"), DBValues::text(mucData.companyCode));
        query.bindValue(QStringLiteral(":namePY"), DBValues::text(mucData.namePY));
        query.bindValue(QStringLiteral(":maxUsers"), mucData.maxUsers);
        query.bindValue(QStringLiteral(":isChatDisable"), flag(mucData.isChatDisable));
        query.bindValue(QStringLiteral(":subOwners"), DBValues::text(subOwners));
        query.bindValue(QStringLiteral(":isLargeRoom"), 0);
        query.bindValue(QStringLiteral(":roomnumber"), DBValues::text(mucData.roomnumber));
        query.bindValue(QStringLiteral(":isnumsearchable"), flag(mucData.isnumsearchable));
        query.bindValue(QStringLiteral(":isOwnerAtAll"), flag(mucData.isOwnerAtAll));
        query.bindValue(QStringLiteral(":largeRoomType"), mucData.largeRoomType);
        query.bindValue(QStringLiteral(":roomRemarks"), DBValues::text(mucData.roomRemarks));
        query.bindValue(QStringLiteral(":roomRemarksPY"), DBValues::text(mucData.roomRemarksPY));
    }
    return DBStatement::exec(query, {where, "roomJid", mucData.roomJid});
}

void DBMuc::updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers)
{
    // Type and limit change in one statement, so a reader never sees the new type with the old
    // maximum. Nothing is returned.
    updateRoom("DBMuc::updateLargRoomType()",
               QStringLiteral("UPDATE mucrecord SET largeRoomType = ?,maxUsers=? WHERE roomJid = ?"),
               {nRoomType, nMaxUsers}, strRoomId);
}

bool DBMuc::updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify)
{
    // Bound as text, in the same form as in updateMuc.
    return updateRoom("DBMuc::updateMucClassify()", QStringLiteral("UPDATE mucrecord SET classify = ? WHERE roomJid = ?"),
                      {QString::number(static_cast<int>(classify))}, strRoomJid);
}

bool DBMuc::updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath)
{
    // An empty path clears the column; readRoom then passes no image on and the record keeps its
    // own default.
    return updateRoom("DBMuc::updateMucHeadImage()", QStringLiteral("UPDATE mucrecord SET headImage = ? WHERE roomJid = ?"),
                      {DBValues::text(strHeadPath)}, strRoomJid);
}

bool DBMuc::updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable)
{
    // Writes 1 or 0 only, so the list reads and the single-room read agree on the value.
    return updateRoom("DBMuc::updateMucIsChatDisable()",
                      QStringLiteral("UPDATE mucrecord SET isChatDisable = ? WHERE roomJid = ?"), {flag(bChatDisable)},
                      strRoomJid);
}

void DBMuc::updateMucIsExit(const QString &strRoomJid, const QString &strExist)
{
    // The text is stored as given, and the queries compare it with 'T' and 'F'. 'F' takes the room
    // out of the lists and into the exit queries, 'T' brings it back. With another text, such as
    // an empty one, the room is in neither, though getMucDataByRoomJid still finds it.
    updateRoom("DBMuc::updateMucIsExit()", QStringLiteral("UPDATE mucrecord SET isExist = ? WHERE roomJid = ?"),
               {DBValues::text(strExist)}, strRoomJid);
}

bool DBMuc::updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen)
{
    return updateRoom("DBMuc::updateMucIsOpenBarCode()",
                      QStringLiteral("UPDATE mucrecord SET isOpenBarCode = ? WHERE roomJid = ?"), {flag(bOpen)},
                      strRoomJid);
}

bool DBMuc::updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen)
{
    return updateRoom("DBMuc::updateMucIsOpenJoinValidate()",
                      QStringLiteral("UPDATE mucrecord SET isOpenJoinValidate = ? WHERE roomJid = ?"), {flag(bOpen)},
                      strRoomJid);
}

bool DBMuc::updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen)
{
    return updateRoom("DBMuc::updateMucIsOpenWaterMark()",
                      QStringLiteral("UPDATE mucrecord SET isOpenWaterMark = ? WHERE roomJid = ?"), {flag(bOpen)},
                      strRoomJid);
}

bool DBMuc::updateMucManager(const QString &strRoomJid, const QString &strManagerJid)
{
    // Stores the jid as given; the fallback from an empty manager to the owner exists only in
    // updateMuc.
    return updateRoom("DBMuc::updateMucManager()", QStringLiteral("UPDATE mucrecord SET managerJid = ? WHERE roomJid = ?"),
                      {DBValues::text(strManagerJid)}, strRoomJid);
}

bool DBMuc::updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent)
{
    // Subject and content are replaced together, so an empty argument clears its column and does
    // not keep the old text.
    return updateRoom("DBMuc::updateMucNotice()",
                      QStringLiteral("UPDATE mucrecord SET noticesubject = ?, noticecontent = ? WHERE roomJid = ?"),
                      {DBValues::text(strSubject), DBValues::text(strContent)}, strRoomJid);
}

void DBMuc::updateMucVersion(const QString &strRoomJid, const QString &strVersion)
{
    // Kept apart from updateMuc, whose update branch does not write the version, so saving the
    // details of a known room does not move it.
    updateRoom("DBMuc::updateMucVersion()", QStringLiteral("UPDATE mucrecord SET version = ? WHERE roomJid = ?"),
               {DBValues::text(strVersion)}, strRoomJid);
}

bool DBMuc::updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable)
{
    return updateRoom("DBMuc::updateRoomNumberEnableSearch()",
                      QStringLiteral("UPDATE mucrecord SET isnumsearchable = ? WHERE roomJid = ?"), {flag(bSearchEnable)},
                      strRoomId);
}

bool DBMuc::updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen)
{
    return updateRoom("DBMuc::updateRoomOwnerAtAll()",
                      QStringLiteral("UPDATE mucrecord SET isOwnerAtAll = ? WHERE roomJid = ?"), {flag(bOpen)}, strRoomId);
}

bool DBMuc::updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks, const QString &strRoomRemarksPY)
{
    // The remark and its pinyin belong together: searchLocalMucData looks in both, and changing
    // only one would let the room be found under its old name.
    return updateRoom("DBMuc::updateRoomRemarks()",
                      QStringLiteral("UPDATE mucrecord SET roomRemarks = ? , roomRemarksPY = ? WHERE roomJid = ?"),
                      {DBValues::text(strRoomRemarks), DBValues::text(strRoomRemarksPY)}, strRoomJid);
}

bool DBMuc::updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList)
{
    // Replaces the whole list, so the caller must pass all sub-owners and not just the added ones.
    // An empty list is stored as an empty text, which splitList reads back as an empty list.
    return updateRoom("DBMuc::updateSubOwners()", QStringLiteral("UPDATE mucrecord SET subOwners = ? WHERE roomJid = ?"),
                      {DBValues::text(subOwnerList.join(QLatin1Char(',')))}, strRoomJid);
}

// --- Room queries --------------------------------------------------------

QList<MucData> DBMuc::getAllMyLocalMucData(bool bWriteDB, bool bSort)
{
    // The condition on roomJid also drops rows where it is NULL, since a comparison with NULL is
    // not true. Both flags must be 'T', so rooms that were left do not appear. Without bSort the
    // order is up to the database.
    QString statement = QString::fromLatin1(kRoomSelect)
        + QStringLiteral("mucrecord where localExist='T' and isExist = 'T' and roomJid !='' ");
    if (bSort)
        statement += QStringLiteral(" order by namePY ");
    QSqlQuery query(connection(bWriteDB));
    query.prepare(statement);
    if (!DBStatement::exec(query, {"DBMuc::getAllMyLocalMucData()", "bSort",
                                   bSort ? QStringLiteral("true") : QStringLiteral("false")}))
        return {};
    return readRooms(query, true);
}

QMap<QString, MucData> DBMuc::getExitMucDataByJid(const QString &strJid)
{
    QMap<QString, MucData> rooms;
    QSqlQuery query(DB::getReadDB());
    // Only four columns are selected, so all other fields of the returned rooms hold defaults and
    // must not be taken for stored values. The jid compared here is the one that updateMuc wrote
    // when it inserted the room.
    query.prepare(QStringLiteral("SELECT roomJid,roomName,headImage,namePY FROM mucrecord where jid = ? and isExist='F' "));
    query.addBindValue(DBValues::text(strJid));
    if (!DBStatement::exec(query, {"DBMuc::getExitMucDataByJid()", "jid", strJid}))
        return rooms;
    const RoomColumns columns(query.record());
    while (query.next()) {
        MucData room;
        readRoom(query, columns, room, ChatDisable::IsOne);
        // Rows with the same room jid collapse into one entry, the later row replacing the
        // earlier.
        rooms.insert(room.roomJid, room);
    }
    return rooms;
}

QStringList DBMuc::getExitMucJidList(const QString &strJid)
{
    QStringList jids;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT roomJid FROM mucrecord where isExist='F' and jid = ?"));
    query.addBindValue(DBValues::text(strJid));
    if (!DBStatement::exec(query, {"DBMuc::getExitMucJidList()", "jid", strJid}))
        return jids;
    while (query.next()) {
        const QString roomJid = query.value(0).toString();
        // The table has no key, so the same room can come up twice; the check keeps the first
        // occurrence and the row order.
        if (!roomJid.isEmpty() && !jids.contains(roomJid))
            jids.append(roomJid);
    }
    return jids;
}

QString DBMuc::getMucVersion(const QString &strRoomJid)
{
    // "-1" stands for a room without a row and also for a failed query. A room whose version
    // column is empty returns the empty text instead, so callers have to expect both.
    QString version = QStringLiteral("-1");
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT version FROM mucrecord WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    if (!DBStatement::exec(query, {"DBMuc::getMucVersion()", "roomJid", strRoomJid}))
        return version;
    while (query.next())
        version = query.value(0).toString();
    return version;
}

MucData DBMuc::getMucDataByRoomJid(const QString &strRoomJid)
{
    MucData room;
    QSqlQuery query(DB::getReadDB());
    // The condition shuts out rooms marked 'F' and also rows where isExist is NULL. It does not
    // look at localExist, unlike the list queries. Selecting every column lets RoomColumns pick up
    // what the table has.
    query.prepare(QStringLiteral("SELECT * FROM mucrecord WHERE roomJid = ? and isExist != 'F' "));
    query.addBindValue(DBValues::text(strRoomJid));
    if (!DBStatement::exec(query, {"DBMuc::getMucDataByRoomJid()", "roomJid", strRoomJid}))
        return room;
    const RoomColumns columns(query.record());
    while (query.next()) {
        readRoom(query, columns, room, ChatDisable::NotZero);
        // Set only when a row was read, so without a match the record comes back just as it was
        // constructed.
        room.roomJid = strRoomJid;
    }
    return room;
}

QMap<QString, MucData> DBMuc::getMucDataByRoomJidList(const QStringList &listRoomJid)
{
    QMap<QString, MucData> rooms;
    QSqlDatabase db = DB::getReadDB();
    // A list of 1200 jids runs as three queries of 500, 500 and 200 values. isExist is not
    // checked, so rooms that were left are returned as well, and jids without a row are simply
    // absent from the map.
    for (int start = 0; start < listRoomJid.size(); start += kInListChunk) {
        const QStringList chunk = listRoomJid.mid(start, kInListChunk);
        QSqlQuery query(db);
        query.prepare(QString::fromLatin1(kRoomSelect) + QStringLiteral("mucrecord where roomJid in (")
                      + placeholders(chunk.size()) + QStringLiteral(")"));
        for (const QString &roomJid : chunk)
            query.addBindValue(DBValues::text(roomJid));
        // A piece that fails is skipped and the others still count, so the map can be incomplete.
        // The first jid of the piece only identifies it in the error context.
        if (!DBStatement::exec(query, {"DBMuc::getMucDataByRoomJidList()", "roomJid", chunk.first()}))
            continue;
        for (const MucData &room : readRooms(query, true))
            rooms.insert(room.roomJid, room);
    }
    return rooms;
}

QStringList DBMuc::getSubOwners(const QString &strRoomJid)
{
    QString subOwners;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT subOwners FROM mucrecord WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    if (!DBStatement::exec(query, {"DBMuc::getSubOwners()", "roomJid", strRoomJid}))
        return {};
    while (query.next())
        subOwners = query.value(0).toString();
    // A room without a row leaves the text empty and so gives an empty list, the same as a room
    // without sub-owners or a failed query.
    return splitList(subOwners);
}

bool DBMuc::isExitMuc(const QString &strRoomJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT roomJid FROM mucrecord where isExist='F' and roomJid = ?"));
    query.addBindValue(DBValues::text(strRoomJid));
    // False covers an unknown room and a failed query too, so it does not prove that the user is
    // still in the room.
    return DBStatement::exec(query, {"DBMuc::isExitMuc()", "roomJid", strRoomJid}) && query.next();
}

QList<MucData> DBMuc::searchLocalMucData(QString strText)
{
    const QString pattern = containsPattern(strText);
    QSqlQuery query(DB::getReadDB());
    // The parentheses around the four comparisons are needed: AND binds tighter than OR, and
    // without them a room that was left would show up as soon as its pinyin or remark matched.
    query.prepare(QStringLiteral(
        "SELECT roomJid,roomName,ownerJid,managerJid,memberCount,createTime,version,classify,noticesubject,"
        "noticecontent,headImage,isOpenBarCode,isOpenJoinValidate,isAutoRelease, isOpenWaterMark, isInnerMuc,"
        "companyCode,namePY,maxUsers, isChatDisable, subOwners,isLargeRoom, roomnumber, isnumsearchable,isOwnerAtAll,"
        "largeRoomType,roomRemarks,roomRemarksPY FROM mucrecord where localExist='T' and isExist = 'T' and "
        "(roomName like ? ESCAPE '\\' or namePY like ? ESCAPE '\\' or roomRemarks like ? ESCAPE '\\' "
        "or roomRemarksPY like ? ESCAPE '\\')"));
    // The count must equal the number of LIKE placeholders above.
    for (int i = 0; i < 4; ++i)
        query.addBindValue(pattern);
    if (!DBStatement::exec(query, {"DBMuc::searchLocalMucData()", "text", strText}))
        return {};
    return readRooms(query, false);
}

// --- Members -------------------------------------------------------------

void DBMuc::saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList)
{
    const char *where = "DBMuc::saveMucMember()";
    // Adds members and rewrites signatures but removes nobody: a member missing from dataList
    // keeps the row, and departures have to go through the delete methods.
    DBBatch batch(DB::getWriteDB(), {where, "roomJid", roomJid});
    {
        // The inner block ends the writer, and with it its three prepared statements, before the
        // batch is committed.
        SignatureWriter writer(batch.db(), where, QString::fromLatin1(kMemberInsert));
        // A member that fails is logged and the batch goes on with the next.
        for (const MucMemberData &member : dataList)
            writer.save(roomJid, member.jid, member.mucsignature, member.mucsignaturePY);
    }
    batch.commit();
}

void DBMuc::updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                              const QString &strMucSignPY)
{
    // Goes through the same look-up as the batch saves, so a member who is not yet in the room's
    // list is added with this signature.
    SignatureWriter writer(DB::getWriteDB(), "DBMuc::updateMuSignature()", QString::fromLatin1(kMemberInsert));
    writer.save(strRoomJid, strFriendJid, strMucSign, strMucSignPY);
}

void DBMuc::updateMuSignatureList(const QString &roomJid, const QMap<QString, MucMemberSignatureData> &updateSignatureMap)
{
    const char *where = "DBMuc::updateMuSignatureList()";
    DBBatch batch(DB::getWriteDB(), {where, "roomJid", roomJid});
    {
        // The member is taken from the key of the map. The insert must keep the column order of
        // kMemberInsert, because the writer binds by position.
        SignatureWriter writer(
            batch.db(), where,
            QStringLiteral("INSERT INTO mucmembers (roomJid, memberJid, mucsignature, mucsignaturePY) VALUES (?, ?, ?, ?)"));
        for (auto it = updateSignatureMap.cbegin(); it != updateSignatureMap.cend(); ++it)
            writer.save(roomJid, it.key(), it.value().mucsignature, it.value().mucsignaturePY);
    }
    batch.commit();
}

void DBMuc::deleteMucMember(const QString &roomJid, const QString &memberJid)
{
    QSqlQuery query(DB::getWriteDB());
    // Removes the membership only; the person's contact row in localfriendNew is not touched.
    query.prepare(QStringLiteral("DELETE FROM mucmembers WHERE roomJid = ? AND memberJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    query.addBindValue(DBValues::text(memberJid));
    DBStatement::exec(query, {"DBMuc::deleteMucMember()", "memberJid", memberJid});
}

void DBMuc::batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid)
{
    // Returns before a batch is opened, as there is nothing to delete.
    if (listMemberJid.isEmpty())
        return;
    const char *where = "DBMuc::batchDeleteMucMember()";
    // A long list goes in pieces, all in one transaction.
    DBBatch batch(DB::getWriteDB(), {where, "roomJid", roomJid}, listMemberJid.size() > kInListChunk);
    for (int start = 0; start < listMemberJid.size(); start += kInListChunk) {
        const QStringList chunk = listMemberJid.mid(start, kInListChunk);
        QSqlQuery query(batch.db());
        query.prepare(QStringLiteral("DELETE FROM mucmembers WHERE roomJid = ? AND memberJid in ( ")
                      + placeholders(chunk.size()) + QStringLiteral(" ) "));
        // The room is bound first, since its placeholder stands before the IN list.
        query.addBindValue(DBValues::text(roomJid));
        for (const QString &memberJid : chunk)
            query.addBindValue(DBValues::text(memberJid));
        // The result is not checked, so a piece that fails does not stop the next ones, and the
        // commit keeps what was deleted.
        DBStatement::exec(query, {where, "roomJid", roomJid});
    }
    batch.commit();
}

void DBMuc::deleteMuc(const QString &roomJid)
{
    QSqlQuery query(DB::getWriteDB());
    // Empties the member list of the room and leaves its mucrecord row in place. Afterwards
    // isExistRoom, which asks the member table, answers false for it.
    query.prepare(QStringLiteral("DELETE FROM mucmembers WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    DBStatement::exec(query, {"DBMuc::deleteMuc()", "roomJid", roomJid});
}

QMap<QString, MucMemberData> DBMuc::getRoomMemberByJid(const QString &roomJid, bool bWriteDB)
{
    QMap<QString, MucMemberData> members;
    QSqlQuery query(connection(bWriteDB));
    query.prepare(QString::fromLatin1(kMemberSelect));
    query.addBindValue(DBValues::text(roomJid));
    if (!DBStatement::exec(query, {"DBMuc::getRoomMemberByJid()", "roomJid", roomJid}))
        return members;
    while (query.next()) {
        // The jid becomes the key of the map, so rows without one are left out.
        if (query.value(0).toString().isEmpty())
            continue;
        const MucMemberData member = memberFromQuery(query);
        members.insert(member.jid, member);
    }
    return members;
}

QMap<QString, MucMemberData> DBMuc::searchMucMember(const QString &roomJid, const QString &text)
{
    QMap<QString, MucMemberData> members;
    const QString pattern = containsPattern(text);
    QSqlQuery query(DB::getReadDB());
    // For a member without a contact row all comparisons on b are NULL, so such a member is found
    // only by the signature or its pinyin. The parentheses keep the search inside the room named
    // by the first condition.
    query.prepare(QString::fromLatin1(kMemberSelect)
                  + QStringLiteral(" and (b.mysetname like ? ESCAPE '\\' or b.extension2 like ? ESCAPE '\\' "
                                   "or b.nickname like ? ESCAPE '\\' or b.namePY like ? ESCAPE '\\' "
                                   "or b.accountno like ? ESCAPE '\\' or a.mucsignature like ? ESCAPE '\\' "
                                   "or a.mucsignaturePY like ? ESCAPE '\\'  or b.systemmobile like ? ESCAPE '\\')"));
    // The room belongs to the placeholder inside kMemberSelect and so comes before the eight
    // patterns of the appended part.
    query.addBindValue(DBValues::text(roomJid));
    for (int i = 0; i < 8; ++i)
        query.addBindValue(pattern);
    if (!DBStatement::exec(query, {"DBMuc::searchMucMember()", "roomJid", roomJid}))
        return members;
    while (query.next()) {
        const MucMemberData member = memberFromQuery(query);
        members.insert(member.jid, member);
    }
    return members;
}

QString DBMuc::getMucMemberSignature(const QString &roomJid, const QString &memberJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT mucsignature FROM mucmembers WHERE roomJid = ? and memberJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    query.addBindValue(DBValues::text(memberJid));
    if (DBStatement::exec(query, {"DBMuc::getMucMemberSignature()", "memberJid", memberJid}) && query.next())
        return query.value(0).toString();
    // Reached when the member has no row and when the query fails, so a caller cannot tell the two
    // apart.
    return QString();
}

QStringList DBMuc::getMucMemberJids(const QString &roomJid)
{
    QStringList jids;
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT memberJid FROM mucmembers WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    if (!DBStatement::exec(query, {"DBMuc::getMucMemberJids()", "roomJid", roomJid}))
        return jids;
    while (query.next()) {
        const QString memberJid = query.value(0).toString();
        // Only empty jids are dropped. Duplicates are kept, unlike in getExitMucJidList.
        if (!memberJid.isEmpty())
            jids.append(memberJid);
    }
    return jids;
}

QStringList DBMuc::getRoomMemberJids(const QString &roomJid)
{
    return getMucMemberJids(roomJid);
}

int DBMuc::getMucMemberCount(const QString &roomJid, const QString &exceptJid)
{
    QSqlQuery query(DB::getReadDB());
    // Rows whose memberJid is NULL are not counted, because the comparison with exceptJid is not
    // true for them. With three members of whom one is exceptJid, the result is 2.
    query.prepare(QStringLiteral("SELECT count(1) as number FROM mucmembers WHERE roomJid = ? and memberJid != ?"));
    query.addBindValue(DBValues::text(roomJid));
    query.addBindValue(DBValues::text(exceptJid));
    if (DBStatement::exec(query, {"DBMuc::getMucMemberCount()", "roomJid", roomJid}) && query.next())
        return query.value(QStringLiteral("number")).toInt();
    // The aggregate always yields a row, so this value comes from a failed statement.
    return 0;
}

bool DBMuc::isExistRoom(const QString &roomJid)
{
    QSqlQuery query(DB::getReadDB());
    // Asks the member table: a room that has its mucrecord row but no stored members counts as not
    // existing here.
    query.prepare(QStringLiteral("SELECT roomJid FROM mucmembers WHERE roomJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    if (!query.exec()) {
        LOG_ERROR << "DBMuc::isExistRoom,ERROR:失败.roomJid=" << roomJid << "，数据库错误:" << query.lastError().text();
        return false;
    }
    return query.next() && !query.value(QStringLiteral("roomJid")).toString().isEmpty();
}

bool DBMuc::isExistRoomMember(const QString &roomJid, const QString &memberJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT memberJid FROM mucmembers WHERE roomJid = ? AND memberJid = ?"));
    query.addBindValue(DBValues::text(roomJid));
    query.addBindValue(DBValues::text(memberJid));
    return DBStatement::exec(query, {"DBMuc::isExistRoomMember()", "memberJid", memberJid}) && query.next();
}

QStringList DBMuc::getAllMyLocalMucJids()
{
    QStringList jids;
    QSqlQuery query(DB::getReadDB());
    // isExist is not part of the condition, so rooms marked 'F' are included, unlike in
    // getAllMyLocalMucData. DISTINCT is there because the table can hold a room twice.
    query.prepare(QStringLiteral("SELECT DISTINCT roomJid FROM mucrecord WHERE localExist = 'T' AND roomJid != ''"));
    if (!DBStatement::exec(query, {"DBMuc::getAllMyLocalMucJids()", "localExist", QStringLiteral("T")}))
        return jids;
    while (query.next())
        jids.append(query.value(0).toString());
    return jids;
}

QList<MucData> DBMuc::searchLocalMucDataByMember(const QString &strText, bool bWriteDB)
{
    const QString pattern = containsPattern(strText);
    QSqlQuery query(connection(bWriteDB));
    // Starts from the members and joins their rooms and contacts. The conditions on a and c
    // discard rows where a join found nothing, and only contacts with isemployee 1 are considered.
    // Grouping gives one row per room, so with several matching members the nickname is that of
    // one of them. roomnumber and isnumsearchable are not selected and keep their defaults.
    query.prepare(QStringLiteral(
        "SELECT distinct a.roomJid,a.roomName,a.ownerJid,a.managerJid,a.memberCount,a.createTime,a.version,"
        "a.classify,a.noticesubject,a.noticecontent,a.headImage,a.isOpenBarCode,a.isOpenJoinValidate,"
        "a.isAutoRelease, a.isOpenWaterMark, a.isInnerMuc,a.companyCode,a.namePY,c.nickname,a.maxUsers, "
        "a.isChatDisable, a.subOwners,a.isOwnerAtAll,a.largeRoomType,a.roomRemarks,a.roomRemarksPY FROM mucmembers b "
        "left join mucrecord a on b.[roomJid] = a.roomJid left join localfriendNew c on b.[memberJid] = c.jid "
        "where a.localExist = 'T' and a.isExist = 'T' and c.isemployee = 1  and (c.mysetname like ? ESCAPE '\\' "
        "or c.extension2 like ? ESCAPE '\\' or c.nickname like ? ESCAPE '\\' or c.namePY like ? ESCAPE '\\' "
        "or c.firstNameLatterPY like ? ESCAPE '\\') group by a.roomJid"));
    for (int i = 0; i < 5; ++i)
        query.addBindValue(pattern);
    if (!DBStatement::exec(query, {"DBMuc::searchLocalMucDataByMember()", "text", strText}))
        return {};
    return readRooms(query, false);
}

// --- Room-id version ---------------------------------------------------------

void DBMuc::saveRoomIdVersion(const QString &strMyJid, const QString &strVersion)
{
    // The column versiontype holds the user's own jid, so each account has its own version. When
    // the look-up fails nothing is written, since an insert could add a second row for the
    // account.
    const char *where = "DBMuc::saveRoomIdVersion()";
    QSqlDatabase db = DB::getWriteDB();
    QSqlQuery check(db);
    check.prepare(QStringLiteral("SELECT version FROM mucroomidversion WHERE versiontype = ?"));
    check.addBindValue(DBValues::text(strMyJid));
    if (!DBStatement::exec(check, {where, "versiontype", strMyJid}))
        return;
    // The row decides, not its value: a row with an empty version is updated.
    const bool known = check.next();
    // Closes the look-up before the write on the same connection.
    check.finish();
    QSqlQuery query(db);
    if (known) {
        query.prepare(QStringLiteral("UPDATE mucroomidversion SET version = ? WHERE versiontype = ?"));
        query.addBindValue(DBValues::text(strVersion));
        query.addBindValue(DBValues::text(strMyJid));
    } else {
        query.prepare(QStringLiteral("INSERT INTO mucroomidversion (versiontype, version) VALUES (?, ?)"));
        query.addBindValue(DBValues::text(strMyJid));
        query.addBindValue(DBValues::text(strVersion));
    }
    DBStatement::exec(query, {where, "versiontype", strMyJid});
}

QString DBMuc::getRoomIdVersion(const QString &strMyJid)
{
    QSqlQuery query(DB::getReadDB());
    query.prepare(QStringLiteral("SELECT version FROM mucroomidversion WHERE versiontype = ?"));
    query.addBindValue(DBValues::text(strMyJid));
    if (DBStatement::exec(query, {"DBMuc::getRoomIdVersion()", "versiontype", strMyJid}) && query.next())
        return query.value(0).toString();
    // The answer for an account without a row and for a failed query. A row with an empty version
    // returns the empty text, and note that getMucVersion uses "-1" in the same role.
    return QStringLiteral("0");
}
