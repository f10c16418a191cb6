#include "db/contacts/DBLocalFriend.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtGlobal>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "env/LogLine.h"

namespace {

// The 40 columns every friend read selects; the indexes below name them.
const QString kFriendSelect = QStringLiteral(
    "SELECT a.jid, a.mysetname, a.nickname, a.accountuid, a.accountno, a.issys, a.signature, a.samllversion, "
    "a.birthday, a.sex, a.photoname, a.groupid, a.department, a.fulldepartment, a.profession, a.systemmobile, "
    "a.otherphone, a.extensionnum, a.mail, a.leadername, a.leaderuid, a.worklocation, a.isemployee, a.isadmin, "
    "a.iscooperate, a.companycode, a.ismyfriend, a.fullversion, a.extension1, a.extension2, b.groupName, "
    "a.isoutsidefriend, c.groupName, a.namePY, a.authType, a.shopName, a.lableObjectID, a.firstNameLatterPY, "
    "a.gloryLevel, a.userMedalId "
    "FROM localfriendNew a "
    "LEFT JOIN grouptable b ON a.groupid = b.groupId "
    "LEFT JOIN friendGrouptable c ON a.extension1 = c.groupId ");

// A friend that belongs to a group and is an inner or an outside friend.
const QString kGroupedFriend =
    QStringLiteral("a.groupid != '-1' AND (a.ismyfriend = 1 OR a.isoutsidefriend = 1)");

enum FriendColumn {
    ColJid = 0,
    ColMysetname = 1,
    ColNickname = 2,
    ColAccountuid = 3,
    ColAccountno = 4,
    ColSignature = 6,
    ColSamllversion = 7,
    ColSex = 9,
    ColPhotoname = 10,
    ColGroupid = 11,
    ColDepartment = 12,
    ColFulldepartment = 13,
    ColProfession = 14,
    ColSystemmobile = 15,
    ColOtherphone = 16,
    ColExtensionnum = 17,
    ColMail = 18,
    ColLeadername = 19,
    ColLeaderuid = 20,
    ColWorklocation = 21,
    ColIsemployee = 22,
    ColIsadmin = 23,
    ColCompanycode = 25,
    ColIsmyfriend = 26,
    ColFullversion = 27,
    ColExtension1 = 28,
    ColExtension2 = 29,
    ColGroupName = 30,
    ColIsoutsidefriend = 31,
    ColOutsideGroupName = 32,
    ColNamePY = 33,
    ColAuthType = 34,
    ColShopName = 35,
    ColLableObjectID = 36,
    ColFirstNameLatterPY = 37,
    ColGloryLevel = 38,
    ColUserMedalId = 39,
};

const QString kInsertFriend = QStringLiteral(
    "INSERT INTO localfriendNew (jid, mysetname, nickname, accountuid, accountno, signature, samllversion, sex, "
    "photoname, groupid, department, fulldepartment, profession, systemmobile, otherphone, extensionnum, mail, "
    "isemployee, leaderuid, leadername, worklocation, isAdmin, iscooperate, companycode, fullversion, ismyfriend, "
    "isoutsidefriend, extension1, extension2, namePY, authType, shopName, lableObjectID, firstNameLatterPY, "
    "gloryLevel, userMedalId) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");

// Every column but jid, issys, birthday and iscooperate.
const QString kUpdateFriend = QStringLiteral(
    "UPDATE localfriendNew SET mysetname = ?, nickname = ?, accountuid = ?, accountno = ?, signature = ?, sex = ?, "
    "photoName = ?, groupid = ?, department = ?, fulldepartment = ?, profession = ?, systemmobile = ?, "
    "otherphone = ?, extensionnum = ?, mail = ?, isemployee = ?, leadername = ?, leaderuid = ?, worklocation = ?, "
    "isAdmin = ?, companycode = ?, ismyfriend = ?, samllversion = ?, fullversion = ?, isoutsidefriend = ?, "
    "extension1 = ?, extension2 = ?, namePY = ?, authType = ?, shopName = ?, lableObjectID = ?, "
    "firstNameLatterPY = ?, gloryLevel = ?, userMedalId = ? WHERE jid = ?");

// A saved signature never holds a backslash followed by "n"; the records keep
// what they were given, so the sequence goes here, where friends are stored.
QString storedSignature(const QString &signature)
{
    QString text = DBValues::text(signature);
    // Removing one can join a backslash and an "n" that stood apart.
    while (text.contains(QStringLiteral("\\n")))
        text.remove(QStringLiteral("\\n"));
    return text;
}

// The field is 16 bits wide; the column holds what the field can hold.
int gloryLevelValue(int level)
{
    return static_cast<qint16>(level);
}

QString boolText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

void bindInsert(QSqlQuery &query, const FriendData &friendData)
{
    const VcardInfo &card = friendData.vcard;
    query.addBindValue(DBValues::text(friendData.jid));
    query.addBindValue(DBValues::text(friendData.mysetname));
    query.addBindValue(DBValues::text(card.nickname));
    query.addBindValue(DBValues::text(card.accountuid));
    query.addBindValue(DBValues::text(card.accountno));
    query.addBindValue(storedSignature(card.signature));
    query.addBindValue(card.samllversion);
    query.addBindValue(DBValues::text(card.sex));
    query.addBindValue(DBValues::text(card.photoName));
    query.addBindValue(DBValues::text(friendData.groupid));
    query.addBindValue(DBValues::text(card.department));
    query.addBindValue(DBValues::text(card.fulldepartment));
    query.addBindValue(DBValues::text(card.profession));
    query.addBindValue(DBValues::text(card.systemmobile));
    query.addBindValue(DBValues::text(card.otherphone));
    query.addBindValue(DBValues::text(card.extensionnum));
    query.addBindValue(DBValues::text(card.mail));
    query.addBindValue(DBValues::flag(card.isemployee));
    query.addBindValue(DBValues::text(card.leaderuid));
    query.addBindValue(DBValues::text(card.leadername));
    query.addBindValue(DBValues::text(card.worklocation));
    query.addBindValue(boolText(card.isAdmin));
    query.addBindValue(DBValues::text(card.companycode));
    query.addBindValue(card.fullversion);
    query.addBindValue(DBValues::flag(friendData.ismyfriend));
    query.addBindValue(DBValues::flag(friendData.isoutsidefriend));
    query.addBindValue(DBValues::text(friendData.extension1));
    query.addBindValue(DBValues::text(friendData.extension2));
    query.addBindValue(DBValues::text(card.namePY));
    query.addBindValue(card.authType);
    query.addBindValue(DBValues::text(card.shopName));
    query.addBindValue(DBValues::text(card.lableObjectID));
    query.addBindValue(DBValues::text(card.firstNameLatterPY));
    query.addBindValue(gloryLevelValue(card.gloryLevel));
    query.addBindValue(DBValues::text(card.userMedalId));
}

void bindUpdate(QSqlQuery &query, const FriendData &friendData)
{
    const VcardInfo &card = friendData.vcard;
    query.addBindValue(DBValues::text(friendData.mysetname));
    query.addBindValue(DBValues::text(card.nickname));
    query.addBindValue(DBValues::text(card.accountuid));
    query.addBindValue(DBValues::text(card.accountno));
    query.addBindValue(storedSignature(card.signature));
    query.addBindValue(DBValues::text(card.sex));
    query.addBindValue(DBValues::text(card.photoName));
    query.addBindValue(DBValues::text(friendData.groupid));
    query.addBindValue(DBValues::text(card.department));
    query.addBindValue(DBValues::text(card.fulldepartment));
    query.addBindValue(DBValues::text(card.profession));
    query.addBindValue(DBValues::text(card.systemmobile));
    query.addBindValue(DBValues::text(card.otherphone));
    query.addBindValue(DBValues::text(card.extensionnum));
    query.addBindValue(DBValues::text(card.mail));
    query.addBindValue(DBValues::flag(card.isemployee));
    query.addBindValue(DBValues::text(card.leadername));
    query.addBindValue(DBValues::text(card.leaderuid));
    query.addBindValue(DBValues::text(card.worklocation));
    query.addBindValue(boolText(card.isAdmin));
    query.addBindValue(DBValues::text(card.companycode));
    query.addBindValue(DBValues::flag(friendData.ismyfriend));
    query.addBindValue(card.samllversion);
    query.addBindValue(card.fullversion);
    query.addBindValue(DBValues::flag(friendData.isoutsidefriend));
    query.addBindValue(DBValues::text(friendData.extension1));
    query.addBindValue(DBValues::text(friendData.extension2));
    query.addBindValue(DBValues::text(card.namePY));
    query.addBindValue(card.authType);
    query.addBindValue(DBValues::text(card.shopName));
    query.addBindValue(DBValues::text(card.lableObjectID));
    query.addBindValue(DBValues::text(card.firstNameLatterPY));
    query.addBindValue(gloryLevelValue(card.gloryLevel));
    query.addBindValue(DBValues::text(card.userMedalId));
    query.addBindValue(DBValues::text(friendData.jid));
}

// One row of a friend read. The list reads give the service contact the
// translated "service" as its group name.
FriendData friendFromQuery(const QSqlQuery &query, bool listRead)
{
    VcardInfo card;
    FriendData friendData;
    friendData.jid = query.value(ColJid).toString();
    friendData.setMysetName(query.value(ColMysetname).toString());
    card.nickname = query.value(ColNickname).toString();
    card.accountuid = query.value(ColAccountuid).toString();
    card.accountno = query.value(ColAccountno).toString();
    card.signature = query.value(ColSignature).toString();
    card.samllversion = query.value(ColSamllversion).toInt();
    card.sex = query.value(ColSex).toString();
    card.setPhotoName(query.value(ColPhotoname).toString());
    friendData.groupid = query.value(ColGroupid).toString();
    card.department = query.value(ColDepartment).toString();
    card.fulldepartment = query.value(ColFulldepartment).toString();
    card.profession = query.value(ColProfession).toString();
    card.systemmobile = query.value(ColSystemmobile).toString();
    card.otherphone = query.value(ColOtherphone).toString();
    card.extensionnum = query.value(ColExtensionnum).toString();
    card.mail = query.value(ColMail).toString();
    card.leadername = query.value(ColLeadername).toString();
    card.leaderuid = query.value(ColLeaderuid).toString();
    card.worklocation = query.value(ColWorklocation).toString();
    card.isemployee = query.value(ColIsemployee).toBool();
    card.isAdmin = query.value(ColIsadmin).toBool();
    card.companycode = query.value(ColCompanycode).toString();
    friendData.ismyfriend = query.value(ColIsmyfriend).toInt() != 0;
    card.fullversion = query.value(ColFullversion).toInt();
    friendData.extension1 = query.value(ColExtension1).toString();
    friendData.setExtension2(query.value(ColExtension2).toString());
    if (listRead && friendData.jid == DBLocalFriend::serviceContactJid())
        friendData.groupName = QObject::tr("service");
    else
        friendData.groupName = query.value(ColGroupName).toString();
    friendData.isoutsidefriend = query.value(ColIsoutsidefriend).toInt() != 0;
    friendData.outsideGroupName = query.value(ColOutsideGroupName).toString();
    card.namePY = query.value(ColNamePY).toString();
    card.authType = query.value(ColAuthType).toInt();
    card.shopName = query.value(ColShopName).toString();
    card.lableObjectID = query.value(ColLableObjectID).toString();
    card.firstNameLatterPY = query.value(ColFirstNameLatterPY).toString();
    card.gloryLevel = static_cast<qint16>(query.value(ColGloryLevel).toInt());
    card.userMedalId = query.value(ColUserMedalId).toString();
    friendData.setVcardInfo(card);
    return friendData;
}

// "?, ?, ?" for count values.
QString placeholders(int count)
{
    QString text;
    text.reserve(count * 3);
    for (int i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

} // namespace

QString DBLocalFriend::serviceContactJid()
{
    return QStringLiteral("zm6005626532");
}

void DBLocalFriend::batchSaveFriendInfoList(const QList<FriendData> &listFrddata)
{
    if (listFrddata.isEmpty())
        return;
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBLocalFriend::batchSaveFriendInfoList()", listFrddata.size() > 1);

    QSqlQuery lookup(db);
    QSqlQuery insert(db);
    QSqlQuery update(db);
    lookup.setForwardOnly(true);
    const bool prepared = lookup.prepare(QStringLiteral("SELECT 1 FROM localfriendNew WHERE jid = ?"))
                          && insert.prepare(kInsertFriend) && update.prepare(kUpdateFriend);
    if (!prepared) {
        const QSqlError error = lookup.lastError().isValid()   ? lookup.lastError()
                                : insert.lastError().isValid() ? insert.lastError()
                                                               : update.lastError();
        LOG_ERROR << "DBLocalFriend::batchSaveFriendInfoList() ERROR:" << error.text()
                  << " friends=" << listFrddata.size();
        return;
    }

    for (const FriendData &friendData : listFrddata) {
        lookup.addBindValue(DBValues::text(friendData.jid));
        if (!lookup.exec()) {
            // Without knowing whether the row is there, writing could only go wrong.
            LOG_ERROR << "DBLocalFriend::batchSaveFriendInfoList() ERROR:" << lookup.lastError().text()
                      << " jid=" << friendData.jid;
            continue;
        }
        const bool stored = lookup.next();
        lookup.finish();
        QSqlQuery &write = stored ? update : insert;
        if (stored)
            bindUpdate(update, friendData);
        else
            bindInsert(insert, friendData);
        if (!write.exec())
            LOG_ERROR << "DBLocalFriend::batchSaveFriendInfoList() ERROR:" << write.lastError().text()
                      << " jid=" << friendData.jid;
    }
    batch.commit();
}

bool DBLocalFriend::delFriendInfoByJid(const QString &myjid, const QString &frdjid, bool bInnerFriend)
{
    Q_UNUSED(myjid)
    const QString statement = bInnerFriend ? QStringLiteral("UPDATE localfriendNew SET ismyfriend = 0 WHERE jid = ?")
                                           : QStringLiteral("UPDATE localfriendNew SET isoutsidefriend = 0 WHERE jid = ?");
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, statement, {DBValues::text(frdjid)},
                            {"DBLocalFriend::delFriendInfoByJid()", "jid", frdjid});
}

bool DBLocalFriend::updateFriendMysetName(const QString &strJid, const QString &strMysetName,
                                          const QString &strMysetNamePY)
{
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query,
                            QStringLiteral("UPDATE localfriendNew SET mysetname = ?, extension2 = ? WHERE jid = ?"),
                            {DBValues::text(strMysetName), DBValues::text(strMysetNamePY), DBValues::text(strJid)},
                            {"DBLocalFriend::updateFriendMysetName()", "jid", strJid});
}

bool DBLocalFriend::updateFriendPhotoName(const QString &strJid, const QString &strPhotoName)
{
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::run(query, QStringLiteral("UPDATE localfriendNew SET photoname = ? WHERE jid = ?"),
                            {DBValues::text(strPhotoName), DBValues::text(strJid)},
                            {"DBLocalFriend::updateFriendPhotoName()", "jid", strJid});
}

void DBLocalFriend::updateFriendFirstNamePY(const QMap<QString, QString> &mapData)
{
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBLocalFriend::updateFriendFirstNamePY()");
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE localfriendNew SET firstNameLatterPY = ? WHERE jid = ?"))) {
        LOG_ERROR << "DBLocalFriend::updateFriendFirstNamePY() ERROR:" << query.lastError().text()
                  << " friends=" << mapData.size();
        return;
    }
    for (auto it = mapData.constBegin(); it != mapData.constEnd(); ++it) {
        query.addBindValue(DBValues::text(it.value()));
        query.addBindValue(DBValues::text(it.key()));
        if (!query.exec())
            LOG_ERROR << "DBLocalFriend::updateFriendFirstNamePY() ERROR:" << query.lastError().text()
                      << " jid=" << it.key();
    }
    batch.commit();
}

FriendData DBLocalFriend::getFriendInfoByJid(const QString &myjid, const QString &frdjid)
{
    Q_UNUSED(myjid)
    FriendData result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::hasRow(query, kFriendSelect + QStringLiteral("WHERE a.jid = ?"), {frdjid},
                             {"DBLocalFriend::getFriendInfoByJid()", "jid", frdjid}))
        return result;
    result = friendFromQuery(query, false);
    return result;
}

QList<FriendData> DBLocalFriend::getAllFriendInfo()
{
    QList<FriendData> result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!query.exec(kFriendSelect + QStringLiteral("WHERE ") + kGroupedFriend)) {
        LOG_ERROR << "DBLocalFriend::getAllFriendInfo() ERROR:" << query.lastError().text();
        return result;
    }
    while (query.next())
        result.append(friendFromQuery(query, true));
    return result;
}

QList<FriendData> DBLocalFriend::getFriendInfoByJids(const QStringList &jids)
{
    QList<FriendData> result;
    if (jids.isEmpty())
        return result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // In slices, so that a long list stays under SQLite's limit of bound values.
    constexpr int kSlice = 500;
    for (int start = 0; start < jids.size(); start += kSlice) {
        const QStringList slice = jids.mid(start, kSlice);
        bool ok = query.prepare(kFriendSelect + QStringLiteral("WHERE a.jid IN (") + placeholders(slice.size())
                                + QStringLiteral(")"));
        if (ok) {
            for (const QString &jid : slice)
                query.addBindValue(DBValues::text(jid));
            ok = query.exec();
        }
        if (!ok) {
            LOG_ERROR << "DBLocalFriend::getFriendInfoByJids() ERROR:" << query.lastError().text()
                      << " jid=" << slice.first();
            return result;
        }
        while (query.next())
            result.append(friendFromQuery(query, true));
    }
    return result;
}

QMap<QString, FriendData> DBLocalFriend::searchFriendInfo(const QString &strText)
{
    QMap<QString, FriendData> result;
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    const QString statement =
        kFriendSelect + QStringLiteral("WHERE ") + kGroupedFriend
        + QStringLiteral(" AND (a.mysetname LIKE ? ESCAPE '\\' OR a.extension2 LIKE ? ESCAPE '\\' "
                         "OR a.nickname LIKE ? ESCAPE '\\' OR a.namePY LIKE ? ESCAPE '\\' "
                         "OR a.accountno LIKE ? ESCAPE '\\' OR a.systemmobile LIKE ? ESCAPE '\\' "
                         "OR a.otherphone LIKE ? ESCAPE '\\' OR a.extensionnum LIKE ? ESCAPE '\\')");
    bool ok = query.prepare(statement);
    if (ok) {
        const QString pattern =
            QStringLiteral("%") + CommonFun::escapeLikePattern(strText) + QStringLiteral("%");
        for (int i = 0; i < 8; ++i)
            query.addBindValue(pattern);
        ok = query.exec();
    }
    if (!ok) {
        LOG_ERROR << "DBLocalFriend::searchFriendInfo() ERROR:" << query.lastError().text() << " text=" << strText;
        return result;
    }
    while (query.next()) {
        const FriendData friendData = friendFromQuery(query, true);
        result.insert(friendData.jid, friendData);
    }
    return result;
}

int DBLocalFriend::getFriendFullVersion(const QString &strJid)
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::hasRow(query, QStringLiteral("SELECT fullversion FROM localfriendNew WHERE jid = ?"), {strJid},
                             {"DBLocalFriend::getFriendFullVersion()", "jid", strJid}))
        return -1;
    return query.value(0).toInt();
}

int DBLocalFriend::getFriendSmallVersion(const QString &strJid)
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    if (!DBStatement::hasRow(query, QStringLiteral("SELECT samllversion FROM localfriendNew WHERE jid = ?"), {strJid},
                             {"DBLocalFriend::getFriendSmallVersion()", "jid", strJid}))
        return -1;
    return query.value(0).toInt();
}

bool DBLocalFriend::isExistFriend(const QString &myjid, const QString &frdjid)
{
    Q_UNUSED(myjid)
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    return DBStatement::hasRow(query, QStringLiteral("SELECT jid FROM localfriendNew WHERE jid = ?"), {frdjid},
                               {"DBLocalFriend::isExistFriend()", "jid", frdjid})
           && !query.value(0).toString().isEmpty();
}

bool DBLocalFriend::isNeedUpdateFirstNamePY()
{
    QSqlQuery query(DB::getReadDB());
    query.setForwardOnly(true);
    // A column added to an older file holds NULL in the rows that were there.
    if (!query.exec(QStringLiteral("SELECT jid FROM localfriendNew WHERE IFNULL(nickname, '') != '' "
                                   "AND IFNULL(firstNameLatterPY, '') = '' AND IFNULL(jid, '') != '' LIMIT 1"))) {
        LOG_ERROR << "DBLocalFriend::isNeedUpdateFirstNamePY() ERROR:" << query.lastError().text();
        return false;
    }
    return query.next();
}
