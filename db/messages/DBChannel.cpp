/*
 * Reads and writes channels, top-channel lists, quick replies and list versions, with writes on
 * DB's write connection and plain reads on its read connection. A channel and its work groups are
 * saved in one batch, the groups through DBWorkgroup on the same query. Channel statements share
 * one column order, which channelValues() follows when writing and fillChannel() when reading.
 * Quick replies go through a CannedEntryTable, while the top lists and versions look for their row
 * and then update or insert it.
 */
#include "db/messages/DBChannel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBBatch.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"
#include "db/messages/CannedEntryTable.h"
#include "db/messages/DBQuickReply.h"
#include "db/messages/DBWorkgroup.h"
#include "env/LogLine.h"

namespace {

const QString kChannelExists = QStringLiteral("SELECT channelId FROM cs_channel WHERE channelId = ?");
// Twelve columns to set, then the id. channelValues() supplies the twelve in this order and
// kChannelInsert names them in the same order behind channelId, so a new column has to be added in
// all three places.
const QString kChannelUpdate = QStringLiteral(
    "UPDATE cs_channel SET channelName=?, photoName=?, welcome=?, status=?, allowClose=?, version=?, allowOpen=?, "
    "isAgentFormExist=?, isEnableRobot = ?, namePY = ?, robotNickName = ?, robotICon = ?  WHERE channelId = ?");
const QString kChannelInsert = QStringLiteral(
    "INSERT INTO cs_channel (channelId, channelName, photoName, welcome, status, allowClose, version, allowOpen, "
    "isAgentFormExist, isEnableRobot, namePY,robotNickName,robotICon) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Ten columns, read by fillChannel() as 0 to 9. The readers append their own columns behind these,
// so one added here shifts the indexes they use.
const QString kChannelColumns = QStringLiteral(
    "channelName, photoName, welcome, status, allowClose, version, allowOpen, isAgentFormExist, isEnableRobot,"
    "namePY");

// The table object is built on the first call and shared by the later ones.
const CannedEntryTable &quickReplies()
{
    static const CannedEntryTable table(QStringLiteral("cs_quikrply"), QStringLiteral("quikrply"));
    return table;
}

int flag(bool value)
{
    return value ? 1 : 0;
}

// The values of the channel's columns after channelId, in column order.
QVariantList channelValues(const CSChannelData &channel)
{
    return {DBValues::text(channel.name),
            DBValues::text(channel.photoName),
            DBValues::text(channel.welcome),
            flag(channel.isLoaded),
            flag(channel.agentCloseSession),
            channel.version,
            flag(channel.agentOpenSession),
            flag(channel.agentForm),
            flag(channel.enableRobot),
            DBValues::text(channel.namePY),
            DBValues::text(channel.robotNickName),
            DBValues::text(channel.robotIcon)};
}

// Appends the id behind the twelve column values to meet the WHERE placeholder. An id without a
// row isn't an SQL error: the statement changes nothing and no failure is logged.
bool updateRow(QSqlQuery &query, const CSChannelData &channel)
{
    QVariantList values = channelValues(channel);
    values.append(DBValues::text(channel.channelId));
    const bool ok = DBStatement::run(query, kChannelUpdate, values);
    if (!ok)
        LOG_ERROR << "DBChannel::updateChannel(),ERROR:更新频道信息失败.channelId=" << channel.channelId
                  << DBStatement::errorSeparator() << query.lastError().text();
    return ok;
}

// Takes the same twelve values as updateRow(), but puts the id in front because the INSERT names
// channelId first, which makes 13 values for 13 placeholders.
bool insertRow(QSqlQuery &query, const CSChannelData &channel)
{
    QVariantList values = channelValues(channel);
    values.prepend(DBValues::text(channel.channelId));
    const bool ok = DBStatement::run(query, kChannelInsert, values);
    if (!ok)
        LOG_ERROR << "DBChannel::saveChannel（）,ERROR:保存频道信息失败.channelId=" << channel.channelId
                  << DBStatement::errorSeparator() << query.lastError().text();
    return ok;
}

// The channel columns 0 to 9 of a read (channelName .. namePY); a NULL flag reads as false.
void fillChannel(CSChannelData &channel, const QSqlQuery &query)
{
    channel.name = DBValues::columnText(query.value(0));
    channel.photoName = DBValues::columnText(query.value(1));
    channel.welcome = DBValues::columnText(query.value(2));
    // status, allowClose and allowOpen are true for anything but 0, whereas the form and robot
    // flags below need exactly 1: a stored 2 gives true here and false there. Rows written through
    // flag() hold 0 or 1, where both tests agree.
    channel.isLoaded = query.value(3).toInt() != 0;
    channel.agentCloseSession = query.value(4).toInt() != 0;
    channel.version = query.value(5).toLongLong();
    channel.agentOpenSession = query.value(6).toInt() != 0;
    channel.agentForm = query.value(7).toInt() == 1;
    channel.enableRobot = query.value(8).toInt() == 1;
    channel.namePY = DBValues::columnText(query.value(9));
}

// The version column of a kind; empty for a kind that names none.
QString versionColumn(const QString &kind)
{
    // The result is joined into the SQL text, because a column name can't be bound as a value.
    // Just these three fixed names can come out, and callers must stop on the empty result before
    // they build a statement.
    if (kind == QLatin1String("0"))
        return QStringLiteral("ChatSumVersion");
    if (kind == QLatin1String("1"))
        return QStringLiteral("QuickRplyVersion");
    if (kind == QLatin1String("2"))
        return QStringLiteral("ChnelQuickRplyVersion");
    return QString();
}

} // namespace

void DBChannel::saveChannel(const CSChannelData &channelData)
{
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBChannel::saveChannel()");
    QSqlQuery query(db);
    if (DBStatement::hasRow(query, kChannelExists, {DBValues::text(channelData.channelId)}))
        updateRow(query, channelData);
    else
        insertRow(query, channelData);
    // The groups are replaced as a whole: the old rows go, then those of workgroupList come in, so
    // a group missing from the list disappears. deleteRows() works on the query passed in, which
    // is why lastError() is read from it.
    if (!DBWorkgroup::deleteRows(query, channelData.channelId))
        LOG_ERROR << "DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败" << DBStatement::errorSeparator()
                  << query.lastError().text();
    DBWorkgroup::insertRows(query, channelData.channelId, channelData.workgroupList);
    batch.commit();
}

void DBChannel::updateChannel(const CSChannelData &channelData)
{
    // One transaction, so that the channel is never left without its work groups.
    QSqlDatabase db = DB::getWriteDB();
    DBBatch batch(db, "DBChannel::updateChannel()");
    QSqlQuery query(db);
    // There is no lookup and no insert here. For an id without a row the UPDATE matches nothing,
    // yet the work groups are still stored under that id.
    updateRow(query, channelData);
    if (!DBWorkgroup::deleteRows(query, channelData.channelId))
        LOG_ERROR << "DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败.channelId="
                  << channelData.channelId << DBStatement::errorSeparator() << query.lastError().text();
    DBWorkgroup::insertRows(query, channelData.channelId, channelData.workgroupList);
    batch.commit();
}

void DBChannel::deleteChannel(const QString &channelId)
{
    QSqlQuery query(DB::getWriteDB());
    if (!DBStatement::run(query, QStringLiteral("delete from cs_channel where channelId = ?"),
                          {DBValues::text(channelId)}))
        LOG_ERROR << "DBChannel::deleteChannel(),ERROR:删除频道信息失败.channelId=" << channelId
                  << DBStatement::errorSeparator() << query.lastError().text();
    // Called also when the delete above failed, as the two don't depend on each other.
    DBWorkgroup::deleteWorkgroupByChannel(channelId);
}

CSChannelData DBChannel::getChannelById(const QString &channelId)
{
    CSChannelData channel;
    QSqlQuery query(DB::getReadDB());
    if (DBStatement::hasRow(query,
                            QStringLiteral("SELECT ") + kChannelColumns
                                + QStringLiteral(",robotNickName,robotICon FROM cs_channel WHERE channelId = ?"),
                            {DBValues::text(channelId)})) {
        // Set just when a row was found, so a channelId left as constructed tells the caller that
        // there was none.
        channel.channelId = channelId;
        fillChannel(channel, query);
        channel.robotNickName = DBValues::columnText(query.value(10));
        channel.robotIcon = DBValues::columnText(query.value(11));
    }
    channel.workgroupList = DBWorkgroup::getWorkgroupByChannel(channelId);
    return channel;
}

// A stored version of 0 or NULL reads as 0 too, so the result doesn't tell it from a missing row.
qint64 DBChannel::getChannelVersion(const QString &channelId)
{
    QSqlQuery query(DB::getReadDB());
    if (!DBStatement::hasRow(query, QStringLiteral("SELECT version FROM cs_channel WHERE channelId = ?"),
                             {DBValues::text(channelId)}))
        return 0;
    // hasRow() has left the query on the row it found, so the value is read without next().
    return query.value(0).toLongLong();
}

QList<CSChannelData> DBChannel::searchChannel(QString keyWord)
{
    QList<CSChannelData> channels;
    // Wildcards in the keyword are escaped with the backslash that ESCAPE names: 50% becomes
    // %50\%%, which finds names containing the text 50%. An empty keyword gives %%, which matches
    // each row whose channelName or namePY isn't NULL.
    const QString pattern = QStringLiteral("%") + CommonFun::escapeLikePattern(keyWord) + QStringLiteral("%");
    QSqlQuery query(DB::getReadDB());
    if (!DBStatement::run(query,
                          QStringLiteral("SELECT ") + kChannelColumns
                              + QStringLiteral(",channelId,robotNickName,robotICon FROM cs_channel "
                                               "WHERE channelName like ? ESCAPE '\\' or  namePY like ? ESCAPE '\\'"),
                          {pattern, pattern}))
        return channels;
    while (query.next()) {
        CSChannelData channel;
        fillChannel(channel, query);
        // channelId comes first behind the ten shared columns here, so the robot columns sit at 11
        // and 12, one further than in getChannelById().
        channel.channelId = DBValues::columnText(query.value(10));
        channel.robotNickName = DBValues::columnText(query.value(11));
        channel.robotIcon = DBValues::columnText(query.value(12));
        channels.append(channel);
    }
    return channels;
}

bool DBChannel::saveChannelTopList(QString strUserID, QString channelTopList)
{
    QSqlQuery query(DB::getWriteDB());
    bool ok = false;
    // The lookup decides between update and insert, so a second save for the user overwrites the
    // whole list in the existing row and merges nothing.
    if (DBStatement::hasRow(query, QStringLiteral("SELECT UserID FROM cs_topchannelIdlist WHERE UserID = ?"),
                            {DBValues::text(strUserID)}))
        ok = DBStatement::run(query,
                              QStringLiteral("UPDATE cs_topchannelIdlist SET TopChannelList = ? WHERE UserID = ?"),
                              {DBValues::text(channelTopList), DBValues::text(strUserID)});
    else
        ok = DBStatement::run(query,
                              QStringLiteral("INSERT INTO cs_topchannelIdlist (UserID, TopChannelList) VALUES (? ,?)"),
                              {DBValues::text(strUserID), DBValues::text(channelTopList)});
    if (!ok)
        LOG_ERROR << "DBChannel::saveChannelTopList(),ERROR:保存置顶频道失败.UserID=" << strUserID
                  << DBStatement::errorSeparator() << query.lastError().text();
    return ok;
}

QStringList DBChannel::getChannelTopList(QString strUserID)
{
    QSqlQuery query(DB::getReadDB());
    if (!DBStatement::hasRow(query,
                             QStringLiteral("SELECT UserID, TopChannelList FROM cs_topchannelIdlist WHERE UserID = ?"),
                             {DBValues::text(strUserID)}))
        return QStringList();
    // Index 1, as UserID is column 0. A stored "a,,b," gives the two ids a and b, and an empty
    // text gives an empty list.
    return DBValues::columnText(query.value(1)).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void DBChannel::saveQuickReply(const CstSrvQukRplyData &reply)
{
    if (reply.replyText1.isEmpty())
        return;
    // replyText1 serves as the entry's id. An existing entry is handed to DBQuickReply for the
    // update, and just the insert is done here.
    if (quickReplies().exists(reply.replyText1)) {
        DBQuickReply::updateQuickReply(reply);
        return;
    }
    // The table object runs the statement itself, so the error text comes back through this
    // argument and not from a query's lastError().
    QString error;
    if (!quickReplies().insert(CannedEntryTable::fromReply(reply), &error))
        LOG_ERROR << "DBChannel::saveQuickReply（）,ERROR:保存频道信息失败.QuickReplyId=" << reply.replyText1
                  << DBStatement::errorSeparator() << error;
}

void DBChannel::deleteQuickReply(const QString &quikrplyId)
{
    QString error;
    if (!quickReplies().remove(quikrplyId, &error))
        LOG_ERROR << "DBChannel::deleteQuickReply(),ERROR:删除快捷回复失败.quikrplyId=" << quikrplyId
                  << DBStatement::errorSeparator() << error;
}

QList<CstSrvQukRplyData> DBChannel::getQuickReplyList()
{
    QList<CstSrvQukRplyData> replies;
    for (const CannedEntryTable::Entry &entry : quickReplies().list())
        replies.append(CannedEntryTable::toReply(entry));
    return replies;
}

bool DBChannel::searchQuickReply(const QString &keyWord, QStringList &contents)
{
    return quickReplies().searchContents(keyWord, contents);
}

QString DBChannel::getChatAndQuickVersion(const QString &strJid, const QString &strKind)
{
    const QString column = versionColumn(strKind);
    // An unknown kind gets the same answer as a missing row, before any SQL is built.
    if (column.isEmpty())
        return QStringLiteral("-1");
    QSqlQuery query(DB::getReadDB());
    if (!DBStatement::hasRow(
            query, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM cs_chatandquickversion WHERE jid = ?"),
            {DBValues::text(strJid)}))
        return QStringLiteral("-1");
    // Once a row exists its stored text is what counts: a version never set for this kind comes
    // back as the "0" written when the row was inserted, not as "-1".
    return DBValues::columnText(query.value(0));
}

void DBChannel::saveChatAndQuickVersion(const QString &strJid, const QString &strKind, const QString &version)
{
    const QString column = versionColumn(strKind);
    // An unknown kind is dropped without a log line.
    if (column.isEmpty())
        return;
    QSqlQuery query(DB::getWriteDB());
    bool ok = false;
    // Decided by the row, not by its value: a row holding an empty version is updated too.
    if (DBStatement::hasRow(query, QStringLiteral("SELECT jid FROM cs_chatandquickversion WHERE jid = ?"),
                            {DBValues::text(strJid)})) {
        // Names one column, so the versions of the other two kinds keep their values.
        ok = DBStatement::run(
            query, QStringLiteral("UPDATE cs_chatandquickversion SET ") + column + QStringLiteral(" = ? WHERE jid = ?"),
            {DBValues::text(version), DBValues::text(strJid)});
    } else {
        const QString zero = QStringLiteral("0");
        QVariantList values{DBValues::text(strJid)};
        // Walks the three columns in the order the INSERT names them, since the values are bound
        // by position. Kind "1" with version "7" gives jid, "0", "7", "0".
        for (const QString &each :
             {QStringLiteral("ChatSumVersion"), QStringLiteral("QuickRplyVersion"), QStringLiteral("ChnelQuickRplyVersion")})
            values.append(each == column ? DBValues::text(version) : QVariant(zero));
        ok = DBStatement::run(
            query,
            QStringLiteral("INSERT INTO cs_chatandquickversion (jid, ChatSumVersion, QuickRplyVersion, "
                           "ChnelQuickRplyVersion) VALUES (?, ?, ?, ?)"),
            values);
    }
    if (!ok)
        LOG_ERROR << "DBChannel::saveChatAndQuickVersion(),ERROR:保存版本信息失败.jid=" << strJid
                  << DBStatement::errorSeparator() << query.lastError().text();
}
